// A toolbar's customisation written as text and put back on a bar built afresh, as the main window
// does between sessions; damaged or foreign text changes nothing.
#include <QImage>
#include <gtest/gtest.h>

#include "controls/KillerToolBar.h"
#include "controls/ToolbarLayout.h"

namespace {

// Entries a, b, a spacer and c, as a window's Open builds them.
void build(KillerToolBar& bar) {
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::black);
  bar.resize(400, 30);
  bar.Setup(QStringLiteral("Top Toolbar"), KillerToolBar::LargeIcons, true, 16);
  bar.CreateButton(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("A"), icon, true, true, nullptr, false);
  bar.CreateButton(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("B"), icon, true, true, nullptr, false);
  bar.CreateSpacer(true);
  bar.CreateButton(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("C"), icon, true, true, nullptr, false);
  bar.Update();
}

QStringList shown(const KillerToolBar& bar) {
  QStringList names;
  for (const KTBList& e : bar.ButtonsAvail) names << (e.IsSpace ? QStringLiteral("-") : e.Name) + (e.Visible ? "" : "?");
  return names;
}

TEST(ToolbarLayout, ACustomisedBarComesBackOnAFreshOne) {
  KillerToolBar before;
  build(before);
  before.ReplaceArrayItem(3, 0);  // c first
  before.ButtonsAvail[2].Visible = false;  // b hidden
  before.SetToolbarStyle(KillerToolBar::SmallIcons);
  const QString text = ToolbarLayout::text(before);
  EXPECT_EQ(text, QStringLiteral("3;3+,0+,1-,2+"));

  KillerToolBar after;
  build(after);
  ASSERT_TRUE(ToolbarLayout::apply(after, text));
  EXPECT_EQ(shown(after), (QStringList{"c", "a", "b?", "-"}));
  EXPECT_EQ(after.ToolbarStyle, int(KillerToolBar::SmallIcons));
  for (int i = 0; i < after.buttonCount(); ++i) EXPECT_EQ(after.button(i).Index, i);
  EXPECT_EQ(after.button(0).DefaultIndex, 3);  // Reset Defaults still knows the first order
  EXPECT_EQ(after.ButtonsUsed.size(), 3);
  EXPECT_EQ(ToolbarLayout::text(after), text);
  EXPECT_EQ(ToolbarLayout::prefName(after.Name), QStringLiteral("Top Toolbar Layout"));
}

TEST(ToolbarLayout, DamagedOrForeignTextLeavesTheBarAsBuilt) {
  const char* const damaged[] = {
      "",           "2",           "9;0+,1+,2+,3+", "x;0+,1+,2+,3+", "2;0+,1+,2+",  // one entry short
      "2;0+,1+,2+,3+,4+", "2;0+,0+,2+,3+", "2;0+,1+,2+,7+", "2;0+,1*,2+,3+", "2;0+,1+,2+,-3+",
  };
  for (const char* text : damaged) {
    KillerToolBar bar;
    build(bar);
    const QString builtLayout = ToolbarLayout::text(bar);
    EXPECT_FALSE(ToolbarLayout::apply(bar, QString::fromLatin1(text))) << text;
    EXPECT_EQ(ToolbarLayout::text(bar), builtLayout) << text;
    EXPECT_EQ(shown(bar), (QStringList{"a", "b", "-", "c"})) << text;
  }
}

}  // namespace
