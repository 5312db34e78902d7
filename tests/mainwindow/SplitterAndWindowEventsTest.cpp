// The divider between the views and the lists (its stored place, docking, its moves and its
// drawing) and the window's own events (closing stores the window's settings, maximising, the
// undo buttons, the mouse wheel).
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/WindowSplitter.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/WindowMembers.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableAction.h"

namespace {

class Divider : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::loadKnownFonts();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::startingUp = false;
    Methods::setTitlePageFromFile = false;
    main = OutlineWindow::instance();
    main->setControls();
  }
  void TearDown() override {
    OutlineWindow::destroy();
    App::destroy();
    Methods::startingUp = false;
    Methods::setTitlePageFromFile = false;
    Methods::Controls = false;
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }
  // Opens the window with the stored divider settings, its content area 780 wide.
  void open(int splitterPos, bool docked) {
    prefs().PutInteger(QStringLiteral("SplitterPos"), splitterPos);
    prefs().PutBoolean(QStringLiteral("SplitterDocked"), docked);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QApplication::processEvents();
  }
  WindowSplitter* divider() const { return main->WindowSplitter1(); }

  testsupport::TempFolders folders;
  OutlineWindow* main = nullptr;
};

class Opening : public Divider, public ::testing::WithParamInterface<std::tuple<int, bool, int, bool>> {};

}  // namespace

TEST_F(Divider, DefaultsAreAListSideOf257Undocked) {
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("SplitterPos")), 257);
  EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("SplitterDocked")));
  open(257, false);
  EXPECT_EQ(divider()->Position(), 523);
  EXPECT_FALSE(divider()->IsDocked());
  EXPECT_TRUE(main->topToolbar()->ButtonSelected(QStringLiteral("splitscreen")));
}

// The stored list side, the stored docked state, and where the divider ends (-1: docked).
TEST_P(Opening, PlacesOrDocksTheDividerFromTheStoredSettings) {
  const auto [pos, docked, expected, expectDocked] = GetParam();
  open(pos, docked);
  EXPECT_EQ(divider()->IsDocked(), expectDocked);
  if (!expectDocked) {
    EXPECT_EQ(divider()->Position(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(StoredSettings, Opening,
                         ::testing::Values(std::make_tuple(10, false, -1, true),    // 10 or less always docks
                                           std::make_tuple(11, false, 769, false),  // 780 - 11
                                           std::make_tuple(300, true, -1, true),    // docked whatever the width
                                           std::make_tuple(580, false, 200, false),  // exactly 200 is applied
                                           std::make_tuple(581, false, 523, false)   // below 200 keeps the layout's
                                           ));

TEST_F(Divider, DockingAndUndockingByDoubleClickAndTheSplitScreenButton) {
  open(257, false);
  QWidget* grip = divider()->divider();
  QTest::mouseDClick(grip, Qt::LeftButton, {}, QPoint(4, 100));
  EXPECT_TRUE(divider()->IsDocked());
  EXPECT_EQ(divider()->Position(), main->contentWidth() - 9);
  EXPECT_FALSE(main->topToolbar()->ButtonSelected(QStringLiteral("splitscreen")));
  EXPECT_EQ(main->splitterHelpText(), QStringLiteral("Double-Click to reveal or drag to resize"));

  QTest::mouseDClick(grip, Qt::LeftButton, {}, QPoint(4, 100));
  EXPECT_FALSE(divider()->IsDocked());
  EXPECT_EQ(divider()->Position(), 523);
  EXPECT_TRUE(main->topToolbar()->ButtonSelected(QStringLiteral("splitscreen")));
  EXPECT_EQ(main->splitterHelpText(), QStringLiteral("Double-Click to collapse or drag to resize"));

  // The toolbar's commands wait for the window's start-up to end.
  main->topToolbar_Action(main->topToolbar(), QStringLiteral("splitscreen"), QStringLiteral("Split Screen"));
  EXPECT_FALSE(divider()->IsDocked());
  Methods::Controls = true;
  main->topToolbar_Action(main->topToolbar(), QStringLiteral("splitscreen"), QStringLiteral("Split Screen"));
  EXPECT_TRUE(divider()->IsDocked());
  main->topToolbar_Action(main->topToolbar(), QStringLiteral("splitscreen"), QStringLiteral("Split Screen"));
  EXPECT_FALSE(divider()->IsDocked());
}

TEST_F(Divider, MovesRaiseOneEventAndAreLeftAloneWhileTheWindowStartsUp) {
  open(257, false);
  int moves = 0;
  const auto handler = divider()->SplitterMoved;
  divider()->SplitterMoved = [&](WindowSplitter* s, int a, int b) {
    ++moves;
    handler(s, a, b);
  };
  divider()->setPosition(400);
  EXPECT_EQ(moves, 1);
  divider()->setPosition(400);  // no change: no event
  EXPECT_EQ(moves, 1);
  divider()->Dock(false);
  divider()->Dock(false);
  EXPECT_EQ(moves, 2);

  divider()->Undock();
  main->topToolbar()->SelectButton(QStringLiteral("splitscreen"), false, false);
  Methods::startingUp = true;
  divider()->setPosition(450);
  EXPECT_FALSE(main->topToolbar()->ButtonSelected(QStringLiteral("splitscreen")));
  Methods::startingUp = false;
  divider()->setPosition(460);
  EXPECT_TRUE(main->topToolbar()->ButtonSelected(QStringLiteral("splitscreen")));
}

TEST_F(Divider, AProjectSavedOnItsTitlePageOpensThereOnce) {
  Methods::setTitlePageFromFile = true;
  open(257, false);
  EXPECT_EQ(main->TabsPanel()->Value(), 4);
  EXPECT_FALSE(Methods::setTitlePageFromFile);
  EXPECT_TRUE(divider()->IsDocked());
}

TEST_F(Divider, TheGripSitsOnePixelRightOfCentreAndNotOnTheTitlePage) {
  open(257, false);
  const QImage bar = main->splitterPicture(9, 450);
  const QImage plain = [&] {
    main->TitlePage = true;
    QImage p = main->splitterPicture(9, 450);
    main->TitlePage = false;
    return p;
  }();
  // Grip of 7 pixels: x from int(4.5 - 3.5 + 1) = 2, y from int(225 - 3.5) = 221.
  EXPECT_NE(bar.pixel(5, 224), plain.pixel(5, 224));
  EXPECT_EQ(bar.pixel(5, 100), plain.pixel(5, 100));
  EXPECT_EQ(bar.pixel(5, 218), plain.pixel(5, 218));
  EXPECT_EQ(main->WindowSplitter1_MouseDown(divider(), 1, 1), false);
}

TEST_F(Divider, ClosingStoresTheWindowsSettingsAndWritesThePreferenceFile) {
  open(257, false);
  main->resizeContent(900, 600);
  main->move(40, 30);
  QApplication::processEvents();
  divider()->Dock(false);
  const QString prefsFile = QDir(folders.preferences()).filePath(QStringLiteral("Tellwick/Prefs.dat"));
  QDir(folders.preferences()).mkpath(QStringLiteral("Tellwick"));
  Methods::PreferenceFile = prefsFile;
  App::instance()->mPrefs->SetPrefFileName(QStringLiteral("Prefs.dat"));
  ASSERT_TRUE(main->close());

  PrefContainer& p = prefs();
  const QStringList geometry = p.GetString(QStringLiteral("winSettings")).split(QLatin1Char(':'));
  ASSERT_EQ(geometry.size(), 4);
  EXPECT_EQ(geometry[0].toInt(), main->pos().y());
  EXPECT_EQ(geometry[1].toInt(), main->pos().x());
  EXPECT_EQ(geometry[2], QStringLiteral("900"));
  EXPECT_EQ(geometry[3], QStringLiteral("600"));
  EXPECT_EQ(p.GetInteger(QStringLiteral("SplitterPos")), 9);
  EXPECT_TRUE(p.GetBoolean(QStringLiteral("SplitterDocked")));
  EXPECT_FALSE(p.GetString(QStringLiteral("Version")).isEmpty());
  EXPECT_EQ(p.GetString(QStringLiteral("Version")).count(QLatin1Char('.')), 2);
  EXPECT_TRUE(QFileInfo::exists(prefsFile));
  // All timers stopped as the window went.
  EXPECT_EQ(main->KeyboardTimer()->Mode(), 0);
}

TEST_F(Divider, AMaximisedWindowKeepsTheLastPlainGeometry) {
  open(257, false);
  prefs().PutString(QStringLiteral("winSettings"), QStringLiteral("1:2:800:600"));
  main->Event_Maximize();
  EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("maximized")));
  main->OutlineWindow_Close();
  EXPECT_EQ(prefs().GetString(QStringLiteral("winSettings")), QStringLiteral("1:2:800:600"));
  main->Event_Restore();
  EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("maximized")));
  main->Event_Resized();
  EXPECT_EQ(prefs().GetString(QStringLiteral("winSettings")), main->windowSettingsText());
}

TEST_F(Divider, MaximisingWithTheDividerAtTheLeftEdgePutsItAtOne) {
  open(257, false);
  for (const auto& [at, expected] : {std::pair{5, 1}, std::pair{6, 6}}) {
    divider()->setPosition(at);
    main->Event_Maximize();
    main->Event_Resized();
    EXPECT_EQ(divider()->Position(), expected) << at;
    EXPECT_FALSE(main->dockSplitterLeft);
  }
}

TEST_F(Divider, RestoringQueuesAPostponedAutoSavePromptOnce) {
  open(257, false);
  main->askAutoSave = true;
  main->Event_Restore();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("askAutoSave")});
  main->Event_Restore();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("askAutoSave")});
  EXPECT_FALSE(main->askAutoSave);
}

namespace {
class Recorder : public UndoProvider {
 public:
  void Undo(const UndoableActionRef&) override {}
  void FireModifiedEvent(const UndoableActionRef&, const QString&) override {}
  void EndCurrentAction() override {}
  QString ClassName() const override { return QStringLiteral("Recorder"); }
};
}  // namespace

TEST_F(Divider, TheUndoButtonsFollowTheHistory) {
  open(257, false);
  KillerToolBar* bar = main->topToolbar();
  main->Event_Changed();
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("undo")));
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("redo")));
  Recorder recorder;
  auto action = std::make_shared<UndoableAction>();
  action->sender = &recorder;
  main->uMgr.Record(action, QStringLiteral("Typing"));
  EXPECT_TRUE(bar->ButtonEnabled(QStringLiteral("undo")));
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("redo")));
  main->uMgr.Undo();
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("undo")));
  EXPECT_TRUE(bar->ButtonEnabled(QStringLiteral("redo")));
}

TEST_F(Divider, TheWheelScrollsTheEditorUnderTheMouseAndIsAlwaysTaken) {
  open(257, false);
  CanvasFieldGlobals::ActiveCanvasField = nullptr;
  EXPECT_TRUE(main->Event_MouseWheel(0, 0, 0, 3));
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  CanvasField* script = main->ScriptField();
  CanvasFieldGlobals::ActiveCanvasField = script;
  HorizontalScrollBar* across = main->ScripthScrollbar();
  across->setRange(0, 500);
  across->setValue(0);
  EXPECT_TRUE(main->Event_MouseWheel(0, 0, 2, 0));
  EXPECT_EQ(across->value(), 2 * across->singleStep());
  CanvasFieldGlobals::ActiveCanvasField = nullptr;
}

TEST_F(Divider, MinimisingHidesTheChoicesAndRestoringShowsThemOnlyWhereTheyBelong) {
  open(257, false);
  CanvasField* script = main->ScriptField();
  AutoCompleteWindow* choices = AutoCompleteWindow::instance();
  choices->show();
  CanvasFieldGlobals::ACOpen = true;
  CanvasFieldGlobals::ACField = script;
  script->firstline = 1;
  script->currentline = 3;
  script->lastline = 10;

  main->Event_Minimize();
  EXPECT_FALSE(choices->isVisible());
  script->TextSelected = true;
  main->Event_Restore();
  EXPECT_FALSE(choices->isVisible());  // a selection in the editor: the choices stay away

  main->Event_Minimize();
  script->TextSelected = false;
  script->currentline = 12;  // the caret line scrolled out of view
  main->Event_Restore();
  EXPECT_FALSE(choices->isVisible());
  EXPECT_TRUE(CanvasFieldGlobals::ACOpen);

  script->currentline = 4;
  main->Event_Restore();
  EXPECT_TRUE(choices->isVisible());
  choices->hide();
  CanvasFieldGlobals::ACOpen = false;
  CanvasFieldGlobals::ACField = nullptr;
}

TEST_F(Divider, TheStoredListSideIsMeasuredFromTheRightEdgeOfTheWindowAsPlaced) {
  main->resizeContent(1000, 700);
  open(300, false);
  EXPECT_EQ(main->contentWidth(), 1000);
  EXPECT_EQ(divider()->Position(), 700);
  EXPECT_EQ(main->windowRect(main->ListPanel()).left(), 709);
}

TEST_F(Divider, ActivationAndTheClipboardReachTheToolbars) {
  open(257, false);
  main->Event_Deactivate();
  EXPECT_FALSE(main->OutlineWindowActive);
  EXPECT_TRUE(main->topToolbar()->hasLostFocus);
  EXPECT_TRUE(main->bottomToolbar()->hasLostFocus);
  main->Event_Activate();
  EXPECT_TRUE(main->OutlineWindowActive);
  EXPECT_FALSE(main->topToolbar()->hasLostFocus || main->bottomToolbar()->hasLostFocus);

  const QString paste = QStringLiteral("paste");
  QGuiApplication::clipboard()->setText(QStringLiteral("INT. HOUSE - DAY"));
  main->Event_MouseEnter();
  EXPECT_TRUE(main->topToolbar()->ButtonEnabled(paste));
  QGuiApplication::clipboard()->clear();
  main->Event_MouseEnter();
  EXPECT_FALSE(main->topToolbar()->ButtonEnabled(paste));
  // In the Glossary view the clipboard leaves Paste alone.
  main->TabsPanel()->setValue(3);
  QGuiApplication::clipboard()->setText(QStringLiteral("text"));
  main->Event_MouseEnter();
  EXPECT_FALSE(main->topToolbar()->ButtonEnabled(paste));
  QGuiApplication::clipboard()->clear();
}
