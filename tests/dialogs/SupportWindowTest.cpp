// The Support window: the running version, the links to support, and the Error Log button that
// shows only while a crash report is under 30 whole days old.
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QPushButton>

#include "../mainwindow/MainWindowFixture.h"
#include "DialogTestSupport.h"
#include "mainwindow/OutlineWindow.h"
#include "dialogs/SupportWindow.h"
#include "mainwindow/MenuCommands.h"

TEST(SupportWindowRules, VersionLineAndLogAge) {
  EXPECT_EQ(SupportWindow::versionLine(3, 0, 12), QStringLiteral("Version:   3.0.12"));
  EXPECT_EQ(SupportWindow::versionLine(2, 1, 4), QStringLiteral("Version:   2.1.4"));

  const QDateTime now(QDate(2026, 6, 1), QTime(12, 0));
  const struct {
    const char* age;
    qint64 secondsAgo;
    bool recent;
  } cases[] = {
      {"just now", 0, true},
      {"29 days 23 hours", (29 * 24 + 23) * 3600, true},
      {"exactly 30 days", 30 * 86400, false},
      {"45 days", 45 * 86400, false},
      {"in the future", -3 * 86400, true},
      // Too far back for 32 bits: still old, never wrapped round to recent.
      {"a century", qint64(100) * 365 * 86400, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    EXPECT_EQ(SupportWindow::logIsRecent(now.addSecs(-c.secondsAgo), now), c.recent);
  }
}

namespace {

class SupportWindowTest : public DialogTest<SupportWindow> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    MenuCommands::openUrlHook = [this](const QUrl& url) { opened << url.toString(); };
  }
  void TearDown() override {
    MenuCommands::openUrlHook = nullptr;
    DialogTest::TearDown();
  }
  QString productFolder() const { return QDir(folders->applicationData()).filePath(QStringLiteral("Tellwick")); }
  // Writes "Error.log" dated `secondsAgo` back; without a date only the folder is made.
  void writeLog(std::optional<qint64> secondsAgo) {
    QDir().mkpath(productFolder());
    if (!secondsAgo) return;
    QFile log(productFolder() + QStringLiteral("/Error.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("Report Created:\n");
    log.flush();  // a later flush would date the file anew
    ASSERT_TRUE(log.setFileTime(QDateTime::currentDateTime().addSecs(-*secondsAgo), QFileDevice::FileModificationTime));
  }
  QStringList opened;
};

}  // namespace

TEST_F(SupportWindowTest, ShowsTheRunningVersionInItsLayout) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Support"));
  EXPECT_EQ(w->size(), QSize(484, 325));
  EXPECT_EQ(w->VersionText->text(), SupportWindow::versionLine(TELLWICK_MAJOR_VERSION, TELLWICK_MINOR_VERSION,
                                                                 TELLWICK_BUG_VERSION));
  EXPECT_TRUE(w->StaticText5->wordWrap());
  EXPECT_TRUE(w->OKButton->isDefault());
  EXPECT_EQ(w->OKButton->font().pixelSize(), w->StaticText1->font().pixelSize() + 1);
  EXPECT_EQ(w->LogButton->geometry(), QRect(390, 243, 75, 23));
  QTest::keyClick(w, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(SupportWindow::exists());
}

TEST_F(SupportWindowTest, TheErrorLogButtonShowsOnlyForARecentLog) {
  const struct {
    const char* log;
    bool folder;
    std::optional<qint64> secondsAgo;
    bool shows;
  } cases[] = {
      {"no folder", false, std::nullopt, false},
      {"folder without a log", true, std::nullopt, false},
      {"29 days 23 hours", true, (29 * 24 + 23) * 3600, true},
      {"45 days", true, 45 * 86400, false},
      {"written tomorrow", true, -86400, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    QDir(productFolder()).removeRecursively();
    if (c.folder) writeLog(c.secondsAgo);
    // Each opening is a fresh window that looks again.
    open();
    EXPECT_EQ(w->LogButton->isVisible(), c.shows);
    delete w;
  }
}

TEST_F(SupportWindowTest, LinksLightUpUnderThePointerAndOpenWithoutClosingTheWindow) {
  prefs().PutString(QStringLiteral("UpdateURL"), QStringLiteral("https://updates.example.org:8443/v/current.txt"));
  open();
  EXPECT_EQ(w->WebText->text(), QStringLiteral("updates.example.org"));
  for (LinkLabel* link : {w->EmailText, w->WebText}) {
    SCOPED_TRACE(link->objectName().toStdString());
    const QColor blue(0, 0, 255), purple(142, 0, 142);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), blue);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), purple);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // The other link stays as it was.
    LinkLabel* other = link == w->EmailText ? w->WebText : w->EmailText;
    EXPECT_EQ(other->palette().color(QPalette::WindowText), blue);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), blue);
    EXPECT_FALSE(link->font().underline());
  }
  QTest::mouseClick(w->WebText, Qt::LeftButton);
  EXPECT_EQ(opened, QStringList{QStringLiteral("https://updates.example.org:8443/contact.aspx?Product=Tellwick")});
  EXPECT_TRUE(w->isVisible());

  opened.clear();
  QTest::mouseClick(w->EmailText, Qt::LeftButton);
  if (SupportWindow::supportAddress().isEmpty()) {
    EXPECT_TRUE(w->EmailText->text().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
  } else {
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:") + SupportWindow::supportAddress()});
  }
  EXPECT_TRUE(w->isVisible());
}

TEST_F(SupportWindowTest, WithoutAnUpdateAddressTheWebLineIsBlankAndOpensNothing) {
  for (const char* address : {"", "file:///etc/passwd", "ftp://example.org/v.txt"}) {
    SCOPED_TRACE(address);
    prefs().PutString(QStringLiteral("UpdateURL"), QString::fromLatin1(address));
    open();
    EXPECT_TRUE(w->WebText->text().isEmpty());
    QTest::mouseClick(w->WebText, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    delete w;
  }
}

namespace {
using SupportFromTheMenu = mainwindowtest::MainWindowTest;
}

TEST_F(SupportFromTheMenu, CustomerSupportOpensItModalAndItsErrorLogButtonOpensTheViewerOnTop) {
  const QString folder = QDir(folders->applicationData()).filePath(QStringLiteral("Tellwick"));
  QDir().mkpath(folder);
  QFile log(folder + QStringLiteral("/Error.log"));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.close();
  bool supportUnderneath = false;
  main->commandWindows[QStringLiteral("LogWindow")] = [&] {
    supportUnderneath = SupportWindow::exists() && QApplication::activeModalWidget() == SupportWindow::instance();
  };
  bool modal = false;
  testsupport::whenModal([&](QWidget* dialog) {
    auto* support = qobject_cast<SupportWindow*>(dialog);
    ASSERT_NE(support, nullptr);
    modal = support->isModal();
    ASSERT_TRUE(support->LogButton->isVisible());
    QTest::mouseClick(support->LogButton, Qt::LeftButton);
    EXPECT_TRUE(support->isVisible());
    QTest::mouseClick(support->OKButton, Qt::LeftButton);
  });
  item("HelpSupport")->trigger();
  settle();
  EXPECT_TRUE(modal);
  EXPECT_TRUE(supportUnderneath);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(SupportWindow::exists());
}
