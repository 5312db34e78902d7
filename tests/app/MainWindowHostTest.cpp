// The services reach the main window only through the window that registered itself: with none
// they do nothing and create none; with a small stand-in window they act on it alone.
#include <QDate>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "app/CrashReport.h"
#include "app/HPSocket.h"
#include "app/MainWindowHost.h"
#include "app/RecentMenuItem.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"

using namespace servicetest;

namespace {

// A main window with just what the services ask for.
struct FakeWindow : QMainWindow, MainWindowHost {
  FakeWindow() {
    setCentralWidget(new QWidget);
    bar = new StatusBarClass(centralWidget());
    bar->resize(900, 22);
    tabs = new PagePanel(centralWidget());
    for (int i = 0; i < 6; ++i) tabs->addWidget(new QWidget);
    lists = new PagePanel(centralWidget());
    for (int i = 0; i < 4; ++i) lists->addWidget(new QWidget);
    steps = new ListBox(10, centralWidget());
    glossary = new ListBox(3, centralWidget());
    notes = new ListBox(3, centralWidget());
    fileMenu = new QMenu(this);
    socket = new HPSocket(this);
    install(this);
  }
  ~FakeWindow() override { remove(this); }

  QMainWindow* mainWindow() override { return this; }
  StatusBarClass* StatusBar() const override { return bar; }
  PagePanel* TabsPanel() const override { return tabs; }
  PagePanel* ListPanel() const override { return lists; }
  ListBox* OutlineList() const override { return steps; }
  ListBox* GlossaryList() const override { return glossary; }
  ListBox* ScratchPadList() const override { return notes; }
  QMenu* FileMenu() const override { return fileMenu; }
  HPSocket* HPSocket1() const override { return socket; }
  EditorPort* editorPort(EditorRole role) const override { return role == EditorRole::TitlePage ? titlePage : nullptr; }
  QString documentFile() const override { return document; }
  void OpenFile(const QString& path, const QString& source, bool sibling) override {
    opened << path + QLatin1Char('|') + source + QLatin1Char('|') + (sibling ? QLatin1Char('1') : QLatin1Char('0'));
  }
  void fillCrashState(CrashReport::ProgramState& state) const override {
    state.view = 3;
    state.scenes = 7;
  }

  StatusBarClass* bar;
  PagePanel* tabs;
  PagePanel* lists;
  ListBox* steps;
  ListBox* glossary;
  ListBox* notes;
  QMenu* fileMenu;
  HPSocket* socket;
  FakeEditor* titlePage = nullptr;
  QString document;
  QStringList opened;
};

class MainWindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OutlineWindow::destroy();
    freshPrefs();
    savedControls = Methods::Controls;
    Methods::Controls = true;
  }
  void TearDown() override {
    Methods::Controls = savedControls;
    Methods::ProjectModified = false;
    App::destroy();
  }
  bool savedControls = false;
};

TEST_F(MainWindowHostTest, WithoutAWindowEveryServiceDoesNothingAndCreatesNone) {
  ASSERT_EQ(MainWindowHost::current(), nullptr);
  PrefContainer& prefs = *App::prefs();
  prefs.PutString(QStringLiteral("updateChecked"), QString());
  prefs.PutBoolean(QStringLiteral("checkUpdate"), true);
  RecentMenuItem recent(QStringLiteral("/nowhere/Script.twk"));

  const std::pair<const char*, std::function<void()>> services[] = {
      {"ShowStatusBar(true)", [] { Methods::ShowStatusBar(true); }},
      {"ShowStatusBar(false)", [] { Methods::ShowStatusBar(false); }},
      {"setStatusBar", [] { Methods::setStatusBar(QStringLiteral("message")); }},
      {"updateProgressBar", [] { Methods::updateProgressBar(3); }},
      {"setProxyIcon", [] { Methods::setProxyIcon(true); }},
      {"buildRecentMenu", [] { Methods::buildRecentMenu(); }},
      {"checkUpdate", [] { Methods::checkUpdate(QDateTime(QDate(2024, 5, 1), QTime(12, 0))); }},
      {"recent file chosen", [&recent] { EXPECT_FALSE(recent.Event_Action()); }},
      {"open document", [] { App::instance()->Event_OpenDocument(QStringLiteral("/nowhere/Script.twk")); }},
      {"crash state", [] { EXPECT_EQ(CrashReport::gatherProgramState().outlineIndex, -1); }},
  };
  for (const auto& [name, call] : services) {
    call();
    EXPECT_FALSE(OutlineWindow::exists()) << name;
    EXPECT_EQ(MainWindowHost::current(), nullptr) << name;
  }
  // With no window to start the check on, the day is not taken as checked.
  EXPECT_EQ(prefs.GetString(QStringLiteral("updateChecked")), QString());
}

TEST_F(MainWindowHostTest, ServicesActOnTheRegisteredWindowUntilItGoes) {
  QTemporaryDir folder;
  const QString project = folder.filePath(QStringLiteral("Script.twk"));
  {
    FakeWindow window;
    ASSERT_EQ(MainWindowHost::current(), &window);
    EXPECT_EQ(MainWindowHost::currentWidget(), &window);

    FakeEditor titlePage;
    titlePage.pageInfo = QStringLiteral("Page 2 of 3");
    titlePage.zoom = 1.5;
    window.titlePage = &titlePage;
    window.tabs->setValue(4);
    Methods::ShowStatusBar(true);
    EXPECT_EQ(window.bar->label(), QStringLiteral("Title Page"));
    ASSERT_EQ(window.bar->sectionCount(), 2);
    EXPECT_EQ(window.bar->section(1).label, QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(window.bar->section(2).label, QStringLiteral("150%"));

    Methods::ShowStatusBar(false);
    EXPECT_TRUE(window.bar->ProgressActive);
    window.bar->setMaximum(10);
    Methods::updateProgressBar(4);
    EXPECT_EQ(window.bar->value(), 4);
    Methods::setStatusBar(QStringLiteral("Saving"));
    EXPECT_EQ(window.bar->label(), QStringLiteral("Saving"));

    const CrashReport::ProgramState state = CrashReport::gatherProgramState();
    EXPECT_EQ(state.view, 3);
    EXPECT_EQ(state.scenes, 7);

    RecentMenuItem recent(project);
    recent.Event_Action();
    EXPECT_EQ(window.opened, QStringList{QFileInfo(project).absoluteFilePath() + QStringLiteral("|Recent|0")});

    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    window.document = project;
    Methods::ProjectModified = true;
    Methods::setProxyIcon(true);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_EQ(window.windowFilePath(), QFileInfo(project).absoluteFilePath());
    EXPECT_FALSE(OutlineWindow::exists());
  }
  // The window has gone: so has its registration.
  EXPECT_EQ(MainWindowHost::current(), nullptr);
  Methods::ShowStatusBar(true);
  EXPECT_FALSE(OutlineWindow::exists());
}

TEST_F(MainWindowHostTest, TheMainWindowRegistersItselfAndClearsItOnItsWay) {
  OutlineWindow* main = OutlineWindow::instance();
  EXPECT_EQ(MainWindowHost::current(), static_cast<MainWindowHost*>(main));
  EXPECT_EQ(MainWindowHost::currentWidget(), static_cast<QWidget*>(main));
  OutlineWindow::destroy();
  EXPECT_EQ(MainWindowHost::current(), nullptr);
}

TEST(PreferenceLookups, AnswerTheFallbackWithoutAStoreOrAValue) {
  App::destroy();
  EXPECT_EQ(App::prefs(), nullptr);
  EXPECT_TRUE(App::prefBoolean(QStringLiteral("PlaySound"), true));
  EXPECT_EQ(App::prefInteger(QStringLiteral("SplitterPos"), 257), 257);
  EXPECT_EQ(App::prefString(QStringLiteral("FilePassword"), QStringLiteral("x")), QStringLiteral("x"));
  EXPECT_EQ(App::prefColor(QStringLiteral("ACColor"), Qt::red), QColor(Qt::red));
  EXPECT_FALSE(App::exists());  // asking never makes the application object

  PrefContainer& prefs = freshPrefs();
  prefs.PutBoolean(QStringLiteral("PlaySound"), false);
  prefs.PutInteger(QStringLiteral("SplitterPos"), 300);
  prefs.PutColor(QStringLiteral("ACColor"), QColor(1, 2, 3));
  EXPECT_EQ(App::prefs(), &prefs);
  EXPECT_FALSE(App::prefBoolean(QStringLiteral("PlaySound"), true));
  EXPECT_EQ(App::prefInteger(QStringLiteral("splitterpos"), 257), 300);  // names match without case
  EXPECT_EQ(App::prefColor(QStringLiteral("ACColor"), Qt::red), QColor(1, 2, 3));
  EXPECT_TRUE(App::prefBoolean(QStringLiteral("NoSuchSetting"), true));
  EXPECT_EQ(App::prefString(QStringLiteral("NoSuchSetting"), QStringLiteral("x")), QStringLiteral("x"));
  App::destroy();
}

}  // namespace
