// The toolbar control: named buttons with enabled and selected states, clicks reported by name,
// and redraws only when a state really changes.
#include <QTest>
#include <gtest/gtest.h>

#include "controls/KillerToolBar.h"

namespace {

struct Bar {
  Bar() {
    bar.resize(400, 29);
    bar.Open = [](KillerToolBar* b) {
      b->addButton(QStringLiteral("bold"), QStringLiteral("Bold"));
      b->addButton(QStringLiteral("color"), QStringLiteral("Text Color"));
    };
    bar.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
  }
  KillerToolBar bar;
};

}  // namespace

TEST(KillerToolBar, ButtonsAreFoundByNameAndUnknownNamesChangeNothing) {
  Bar b;
  ASSERT_EQ(b.bar.buttonCount(), 2);
  EXPECT_TRUE(b.bar.ButtonEnabled(QStringLiteral("bold")));
  EXPECT_FALSE(b.bar.ButtonEnabled(QStringLiteral("none")));
  b.bar.EnableButton(QStringLiteral("none"), false, true);
  b.bar.SelectButton(QStringLiteral("none"), true, true);
  EXPECT_FALSE(b.bar.ButtonSelected(QStringLiteral("none")));
  b.bar.SelectButton(QStringLiteral("bold"), true, false);
  EXPECT_TRUE(b.bar.ButtonSelected(QStringLiteral("bold")));
}

TEST(KillerToolBar, EnablingRedrawsAtOnceOnlyWhenAskedAndChanged) {
  Bar b;
  const int before = b.bar.paintCount();
  b.bar.EnableButton(QStringLiteral("bold"), true, true);  // no change
  EXPECT_EQ(b.bar.paintCount(), before);
  b.bar.EnableButton(QStringLiteral("bold"), false, false);  // changed, no redraw asked
  EXPECT_EQ(b.bar.paintCount(), before);
  b.bar.EnableButton(QStringLiteral("bold"), true, true);
  EXPECT_EQ(b.bar.paintCount(), before + 1);
}

TEST(KillerToolBar, AClickReportsTheButtonUnlessItIsDisabled) {
  Bar b;
  QStringList clicked;
  b.bar.Action = [&](KillerToolBar*, const QString& name, const QString& caption) { clicked << name + '|' + caption; };
  const QPoint color = b.bar.buttonRect(QStringLiteral("color")).center();
  QTest::mouseClick(&b.bar, Qt::LeftButton, {}, color);
  EXPECT_EQ(clicked, QStringList{QStringLiteral("color|Text Color")});
  b.bar.EnableButton(QStringLiteral("color"), false, false);
  QTest::mouseClick(&b.bar, Qt::LeftButton, {}, color);
  EXPECT_EQ(clicked.size(), 1);
}
