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
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include <QCheckBox>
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
      {"Escape", [](TipWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"close box", [](TipWindow* w) { w->close(); }},
  };
  QWidget palette(nullptr, Qt::Tool);
  testsupport::TempFolders folders;
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::tipArray = TipWindow::builtInTips();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    palette.show();
    EXPECT_FALSE(TipWindow::exists());
    TipWindow* window = TipWindow::instance();
    EXPECT_TRUE(TipWindow::exists());
    EXPECT_EQ(TipWindow::instance(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tip Of The Day"));
    EXPECT_EQ(window->size(), QSize(450, 282));
    EXPECT_EQ(window->tipInfo->text(), TipWindow::displayText(TipWindow::builtInTips().at(window->currentTip)));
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

namespace {

// A fresh preference store and a tip list of our own for each case.
class TipSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::tipArray = {QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
  }
  void TearDown() override {
    if (TipWindow::exists()) delete TipWindow::instance();
    Methods::tipArray.clear();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }
  TipWindow* open() {
    TipWindow* w = TipWindow::instance();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  void closeDown() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  testsupport::TempFolders folders;
};

TEST_F(TipSteps, OpeningShowsTheTipAfterTheStoredOneWrappingBadNumbers) {
  struct {
    const char* stored;
    int shown;
  } cases[] = {{"0", 1}, {"2", 3}, {"3", 0}, {"99", 0}, {"-1", 0}, {"-2", 3}, {"-50", 3}, {"many", 1}, {"", 1}};
  for (const auto& c : cases) {
    prefs().PutString(QStringLiteral("Tip#"), QString::fromLatin1(c.stored));
    TipWindow* w = TipWindow::instance();
    EXPECT_EQ(w->currentTip, c.shown) << c.stored;
    EXPECT_EQ(w->tipInfo->text(), Methods::tipArray.at(c.shown)) << c.stored;
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("Tip#")), c.shown) << c.stored;
    delete w;
  }
}

TEST_F(TipSteps, NextBackAndReturnWrapAroundTheList) {
  TipWindow* w = open();
  ASSERT_EQ(w->currentTip, 1);
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(w->tipInfo->text(), QStringLiteral("two"));
  QTest::mouseClick(w->nextButton, Qt::LeftButton);
  QTest::mouseClick(w->nextButton, Qt::LeftButton);
  EXPECT_EQ(w->tipInfo->text(), QStringLiteral("zero"));
  QTest::mouseClick(w->backButton, Qt::LeftButton);
  EXPECT_EQ(w->tipInfo->text(), QStringLiteral("three"));
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("Tip#")), 3);
  EXPECT_TRUE(w->isVisible());

  delete w;
  Methods::tipArray = {QStringLiteral("only")};
  w = open();
  for (QPushButton* b : {w->nextButton, w->backButton, w->nextButton}) {
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(w->tipInfo->text(), QStringLiteral("only"));
  }
}

TEST_F(TipSteps, TheCloseButtonPassesOverOneTipTheCloseBoxDoesNot) {
  TipWindow* w = open();  // shows 1
  QTest::mouseClick(w->closePushButton, Qt::LeftButton);
  closeDown();
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("Tip#")), 2);
  EXPECT_EQ(open()->currentTip, 3);
  TipWindow::instance()->close();
  closeDown();
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("Tip#")), 3);
  EXPECT_EQ(open()->currentTip, 0);
}

TEST_F(TipSteps, TheCheckBoxGoesIntoTipsHoweverTheWindowCloses) {
  for (bool viaButton : {true, false}) {
    TipWindow* w = open();
    EXPECT_TRUE(w->startupCheckbox->isChecked());
    QTest::mouseClick(w->startupCheckbox, Qt::LeftButton, {}, QPoint(8, 12));
    ASSERT_FALSE(w->startupCheckbox->isChecked());
    if (viaButton)
      QTest::mouseClick(w->closePushButton, Qt::LeftButton);
    else
      w->close();
    closeDown();
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("Tips")));
    EXPECT_FALSE(open()->startupCheckbox->isChecked());
    TipWindow::instance()->startupCheckbox->setChecked(true);
    TipWindow::instance()->close();
    closeDown();
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("Tips")));
  }
}

TEST(TipText, TwoBlanksBecomeOneInOnePass) {
  const std::pair<const char*, const char*> cases[] = {
      {"Press Ctrl+K.  Then", "Press Ctrl+K. Then"}, {"a   b", "a  b"}, {"a    b", "a  b"}, {"a b", "a b"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(TipWindow::displayText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

}  // namespace
