// The tip of the day: the tips the program carries, and the window that shows one, modal, with the
// floating palettes out of the way, until a person closes it in any of the usual ways; closing
// ends the window, so the next one is new.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/Methods.h"
#include "dialogs/TipWindow.h"

TEST(TipWindow, TheProgramCarriesTipsOfOneParagraphEach) {
  const QStringList tips = TipWindow::builtInTips();
  ASSERT_GE(tips.size(), 3);
  for (const QString& tip : tips) {
    EXPECT_EQ(tip, tip.trimmed()) << tip.toStdString();
    EXPECT_GT(tip.size(), 60) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QLatin1Char('\n')) || tip.contains(QLatin1Char('\r'))) << tip.toStdString();
  }
  QStringList distinct = tips;
  EXPECT_EQ(distinct.removeDuplicates(), 0);
}

TEST(TipWindow, ShowsATipModallyUntilClosedAndEndsWithIt) {
  const struct {
    const char* how;
    std::function<void(TipWindow*)> close;
  } ways[] = {
      {"Close button", [](TipWindow* w) { QTest::mouseClick(w->closePushButton, Qt::LeftButton); }},
      {"Return", [](TipWindow* w) { QTest::keyClick(w, Qt::Key_Return); }},
      {"Escape", [](TipWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"close box", [](TipWindow* w) { w->close(); }},
  };
  QWidget palette(nullptr, Qt::Tool);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    palette.show();
    EXPECT_FALSE(TipWindow::exists());
    TipWindow* window = TipWindow::instance();
    EXPECT_TRUE(TipWindow::exists());
    EXPECT_EQ(TipWindow::instance(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tip Of The Day"));
    EXPECT_EQ(window->size(), QSize(450, 282));
    EXPECT_EQ(window->tipInfo->text(), TipWindow::builtInTips().first());
    EXPECT_TRUE(window->tipInfo->wordWrap());
    QPointer<TipWindow> guard(window);
    bool seen = false;
    testsupport::whenModal([&](QWidget* modal) {
      // The floating palettes stand aside while the tip shows.
      seen = modal == window && window->tipInfo->isVisible() && !palette.isVisible();
      way.close(window);
    });
    Methods::showWindow(window, true);
    EXPECT_TRUE(seen);
    QApplication::processEvents();
    EXPECT_FALSE(TipWindow::exists());
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(palette.isVisible());
  }
}
