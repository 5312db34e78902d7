// Start-up of the program: preferences over defaults, the hand-over to the main window, projects
// given on the command line, and a second launch handing over to the running copy.
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/SplashWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Folders.h"

namespace {

void resetStartState() {
  Methods::MustQuit = false;
  Methods::PreferenceFile.clear();
  Methods::ClickedFile.clear();
  Methods::ApplicationLaunched = false;
  Methods::startingUp = false;
  Methods::windowSettings.clear();
  Methods::ProjectModified = false;
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStartState();
    // Openings queued by start-up may report on files the tests only name.
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  }
  void TearDown() override {
    OutlineWindow::destroy();
    if (SplashWindow::exists()) delete SplashWindow::instance();
    App::destroy();
    resetStartState();
    Methods::msgBoxHook = nullptr;
    // A test that moved the program's folders away must not leave the next one without them.
    for (auto folder : {platform::SpecialFolder::Application, platform::SpecialFolder::Applications})
      platform::setSpecialFolderOverride(folder, QString());
  }
  testsupport::TempFolders folders;
  QString ours() const { return QDir(folders.preferences()).filePath(QStringLiteral("Tellwick")); }
};

}  // namespace

TEST_F(Startup, FirstRunKeepsTheDefaultsAndShowsTheMainWindow) {
  QStringList ran;
  for (const char* name : {"GettingStarted", "OpenLastProject"})
    OutlineWindow::instance()->setDeferredAction(QString::fromLatin1(name),
                                                 [&ran, name] { ran << QString::fromLatin1(name); });
  App* app = App::instance();
  const App::StartResult result = app->Event_Open();
  EXPECT_FALSE(result.quit);
  EXPECT_TRUE(Methods::PreferenceFile.isEmpty());  // no folder yet: nothing is read
  EXPECT_FALSE(QFileInfo::exists(ours()));
  ASSERT_TRUE(app->mPrefs);
  EXPECT_EQ(app->mPrefs->GetInteger(QStringLiteral("SplitterPos")), 257);
  EXPECT_EQ(Methods::windowSettings, QStringLiteral("-1:-1:780:525"));
  EXPECT_FALSE(Methods::MacApplicationFolder.isEmpty());
  EXPECT_TRUE(SplashWindow::exists());

  ASSERT_TRUE(QTest::qWaitFor([] { return Methods::ApplicationLaunched; }, 5000));
  OutlineWindow* main = OutlineWindow::instance();
  EXPECT_TRUE(main->isVisible());
  EXPECT_GE(main->width(), 780);
  EXPECT_GE(main->height(), 525);
  // A first run (no preference file yet) introduces the program after queueing the last project.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 2000));
  EXPECT_EQ(ran, QStringList({QStringLiteral("OpenLastProject"), QStringLiteral("GettingStarted")}));
}

TEST_F(Startup, EditorTextStaysUnicodeWhateverTheLanguage) {
  Methods::DefaultSystemEncoding = QStringLiteral("x-mac-ce");
  ASSERT_FALSE(App::instance()->Event_Open().quit);
  EXPECT_EQ(Methods::DefaultSystemEncoding, QStringLiteral("UTF-8"));
}

TEST_F(Startup, StoredPreferencesReplaceTheDefaults) {
  QDir(folders.preferences()).mkdir(QStringLiteral("Tellwick"));
  QFile file(QDir(ours()).filePath(QStringLiteral("Prefs.dat")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A size that fits the test screen (800 wide): a larger one is kept to the screen.
  file.write("SplitterPos = 300\nWINSETTINGS = 10:20:790:600\nOpenLastProject = 0\nResetHeaders = 0\n"
             "ScriptHLM = 7\n");
  file.close();

  App* app = App::instance();
  ASSERT_FALSE(app->Event_Open().quit);
  EXPECT_EQ(Methods::PreferenceFile, file.fileName());
  EXPECT_EQ(app->mPrefs->GetInteger(QStringLiteral("SplitterPos")), 300);
  EXPECT_EQ(Methods::windowSettings, QStringLiteral("10:20:790:600"));
  ASSERT_TRUE(QTest::qWaitFor([] { return Methods::ApplicationLaunched; }, 5000));
  const OutlineWindow* main = OutlineWindow::instance();
  EXPECT_EQ(QSize(main->contentWidth(), main->contentHeight()), QSize(790, 600));
  // With "ResetHeaders" off the header margins stay as stored; nothing is queued to open.
  EXPECT_EQ(app->mPrefs->GetInteger(QStringLiteral("ScriptHLM")), 7);
  EXPECT_FALSE(OutlineWindow::instance()->pendingActions().contains(QStringLiteral("OpenLastProject")));
}

TEST_F(Startup, ResetHeadersRewritesTheHeaderPreferences) {
  QDir(folders.preferences()).mkdir(QStringLiteral("Tellwick"));
  QFile file(QDir(ours()).filePath(QStringLiteral("Prefs.dat")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("ScriptHLM = 7\nScriptHeader = custom\n");
  file.close();
  App* app = App::instance();
  ASSERT_FALSE(app->Event_Open().quit);
  ASSERT_TRUE(QTest::qWaitFor([] { return Methods::ApplicationLaunched; }, 5000));
  // Rewritten as File > New writes them: the header starts at the script's left margin.
  EXPECT_EQ(app->mPrefs->GetInteger(QStringLiteral("ScriptHLM")), OutlineWindow::instance()->ScriptField()->LeftMargin);
  EXPECT_NE(app->mPrefs->GetInteger(QStringLiteral("ScriptHLM")), 7);
  EXPECT_EQ(app->mPrefs->GetString(QStringLiteral("ScriptHeader")), QStringLiteral("<Page>."));
}

TEST_F(Startup, OnlyProjectFilesAreTakenFromTheCommandLine) {
  App* app = App::instance();
  app->Event_OpenDocument(QStringLiteral("/tmp/notes.txt"));
  app->Event_OpenDocument(QStringLiteral("/tmp/script.TWK"));
  EXPECT_TRUE(Methods::ClickedFile.isEmpty());
  app->Event_OpenDocument(QStringLiteral("/tmp/first.twk"));
  app->Event_OpenDocument(QStringLiteral("/tmp/second.twk"));
  EXPECT_EQ(Methods::ClickedFile, QStringLiteral("/tmp/second.twk"));  // a later one replaces an earlier one

  ASSERT_FALSE(app->Event_Open().quit);
  ASSERT_TRUE(QTest::qWaitFor([] { return Methods::ApplicationLaunched; }, 5000));
  // The start-up sequence opens the handed-over project in place of the last one.
  const QStringList pending = OutlineWindow::instance()->pendingActions();
  EXPECT_FALSE(pending.contains(QStringLiteral("OpenLastProject")));
}

TEST_F(Startup, TheStartUpSequenceQueuesTheProjectToOpen) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  OutlineWindow* main = OutlineWindow::instance();
  QStringList ran;
  for (const char* name : {"OpenClickedFile", "OpenLastProject"})
    main->setDeferredAction(QString::fromLatin1(name), [&ran, name] { ran << QString::fromLatin1(name); });

  main->startUpThread_Run();
  EXPECT_FALSE(Methods::startingUp);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 2000));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenLastProject")});

  ran.clear();
  Methods::ClickedFile = QStringLiteral("/tmp/x.twk");
  main->startUpThread_Run();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 2000));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenClickedFile")});
}

TEST_F(Startup, OpeningAMissingRecentFileSaysSoAndQueuesNothing) {
  OutlineWindow* main = OutlineWindow::instance();
  QString shown;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { shown = r.message + QLatin1Char('|') + r.explanation; };
  main->OpenFile(QDir(folders.documents()).filePath(QStringLiteral("gone.twk")), QStringLiteral("Recent"), false);
  Methods::msgBoxHook = nullptr;
  EXPECT_EQ(shown, QStringLiteral("Can't Open File.|The file path no longer exists."));
  EXPECT_TRUE(main->pendingActions().isEmpty());

  const QString real = QDir(folders.documents()).filePath(QStringLiteral("here.twk"));
  QFile(real).open(QIODevice::WriteOnly);
  main->OpenFile(real, QStringLiteral("Recent"), false);
  EXPECT_EQ(Methods::FiletoLoad, real);
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("OpenFile")});
}

// The real program, twice: the second launch signals the first and ends without a window.
TEST(SecondLaunch, SignalsTheRunningCopyAndEnds) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("config"));
  QDir(dir.path()).mkdir(QStringLiteral("data"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), dir.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
  const QString lock = dir.filePath(QStringLiteral("config/Tellwick.lock"));
  const QString signal = dir.filePath(QStringLiteral("config/btf.tmp"));

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(testsupport::programPath(), {});
  ASSERT_TRUE(first.waitForStarted(10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(lock); }, 15000));

  // Hold the first copy still so the signal file can be seen before it is picked up.
  ::kill(pid_t(first.processId()), SIGSTOP);
  QProcess second;
  second.setProcessEnvironment(env);
  second.start(testsupport::programPath(), {});
  const bool ended = second.waitForFinished(15000);
  ::kill(pid_t(first.processId()), SIGCONT);
  ASSERT_TRUE(ended);
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(QFileInfo::exists(signal));

  // The running copy notices the file on its 100 ms poll and removes it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(signal); }, 10000));
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished(5000);
}

TEST_F(Startup, WithoutItsOwnFolderTheProgramStopsWithAMessageAndAFailureStatus) {
  platform::setSpecialFolderOverride(platform::SpecialFolder::Application, folders.root() + QStringLiteral("/gone"));
  platform::setSpecialFolderOverride(platform::SpecialFolder::Applications, folders.root() + QStringLiteral("/none"));
  QString shown;
  QTimer::singleShot(50, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  const App::StartResult result = App::instance()->Event_Open();
  EXPECT_TRUE(result.quit);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Application Must Quit: Cannot Assign Folders\n\n")));
  EXPECT_FALSE(SplashWindow::exists());
}

TEST_F(Startup, AFirstLaunchOpensTheClickedProjectBeforeTheTour) {
  QStringList ran;
  for (const char* name : {"GettingStarted", "OpenClickedFile", "OpenLastProject"})
    OutlineWindow::instance()->setDeferredAction(QString::fromLatin1(name),
                                                 [&ran, name] { ran << QString::fromLatin1(name); });
  Methods::ClickedFile = QDir(folders.documents()).filePath(QStringLiteral("clicked.twk"));
  ASSERT_FALSE(App::instance()->Event_Open().quit);
  ASSERT_TRUE(QTest::qWaitFor([] { return Methods::ApplicationLaunched; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 2000));
  EXPECT_EQ(ran, QStringList({QStringLiteral("OpenClickedFile"), QStringLiteral("GettingStarted")}));
}

TEST_F(Startup, ALaterLaunchChecksForUpdatesShowsTheWindowAndQueuesNoTour) {
  for (bool maximized : {false, true}) {
    SCOPED_TRACE(maximized);
    App::instance()->mPrefs = App::instance()->MakePreferences();
    PrefContainer& prefs = *App::instance()->mPrefs;
    prefs.PutBoolean(QStringLiteral("checkUpdate"), true);
    prefs.PutString(QStringLiteral("updateChecked"), QString());
    prefs.PutBoolean(QStringLiteral("maximized"), maximized);
    Methods::PreferenceFile = QDir(folders.preferences()).filePath(QStringLiteral("Prefs.dat"));
    QFile file(Methods::PreferenceFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    OutlineWindow* main = OutlineWindow::instance();
    main->startUpThread_Run();
    Methods::windowSettings = QStringLiteral("-1:-1:780:525");
    SplashWindow* splash = SplashWindow::instance();
    splash->startUpTimer.start();
    splash->startUpTimer_Action();
    EXPECT_TRUE(Methods::ApplicationLaunched);
    EXPECT_FALSE(splash->startUpTimer.isActive());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->isMaximized(), maximized);
    EXPECT_FALSE(main->pendingActions().contains(QStringLiteral("GettingStarted")));
    // The automatic check ran: it dates itself today.
    EXPECT_EQ(prefs.GetString(QStringLiteral("updateChecked")), QDate::currentDate().toString(Qt::ISODate));
    // Nothing open on the Outline view: the title takes the keyboard.
    EXPECT_EQ(main->focusWidget(), main->TitleField());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OutlineWindow::destroy();
    Methods::ApplicationLaunched = false;
  }
}
