// The main window's frame: its making, the places of its controls at the layout's size and when
// the window grows, its timers and "threads", the ruler toggle and the view tab strip.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "controls/StatusBarClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldHost.h"
#include "editor/EditorScrollBars.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "undo/UndoableListbox.h"

namespace {

// The window is made but left hidden: several tests look at it before it shows.
class MainWindowFrame : public mainwindowtest::MainWindowTest {
 protected:
  MainWindowFrame() : MainWindowTest({mainwindowtest::Road::Unshown}) {}
  // The window as the start-up sequence leaves it, shown with its content area at this size.
  void showPrepared(int width = 780, int height = 525) {
    startWindow({mainwindowtest::Road::Prepared, QSize(width, height)});
  }
  QRect at(const QWidget* control) const { return main->windowRect(control); }
};

}  // namespace

TEST_F(MainWindowFrame, ANewWindowIsOneHiddenTellwickWindowOfTheLayoutsSize) {
  EXPECT_EQ(OutlineWindow::instance(), main);
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Tellwick"));
  EXPECT_EQ(main->contentWidth(), 780);
  EXPECT_EQ(main->contentHeight(), 525);
  EXPECT_EQ(main->uMgr.limit(), 0);  // an undo history without a limit

  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  main->resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(main->contentWidth(), 780);
  EXPECT_EQ(main->contentHeight(), 525);
  main->resizeContent(900, 640);
  QApplication::processEvents();
  EXPECT_EQ(main->contentWidth(), 900);
  EXPECT_EQ(main->contentHeight(), 640);
}

TEST_F(MainWindowFrame, TimersStartWithTheirModesAndPeriods) {
  struct {
    WindowTimer* timer;
    const char* name;
    int mode, period;
  } const timers[] = {{main->KeyboardTimer(), "KeyboardTimer", 2, 100},
                      {main->AutoSaveTimer(), "AutoSaveTimer", 0, 600000},
                      {main->GlitchTimer(), "GlitchTimer", 0, 1},
                      {main->SceneListTimer(), "SceneListTimer", 0, 1000},
                      {main->sluglineTimer(), "sluglineTimer", 0, 65}};
  for (const auto& t : timers) {
    ASSERT_NE(t.timer, nullptr) << t.name;
    EXPECT_EQ(t.timer->objectName(), QString::fromLatin1(t.name));
    EXPECT_EQ(t.timer->Mode(), t.mode) << t.name;
    EXPECT_EQ(t.timer->Period(), t.period) << t.name;
    EXPECT_EQ(t.timer->isRunning(), t.mode == 2) << t.name;
  }
  for (WindowThread* thread : {main->startUpThread(), main->spellThread(), main->SceneListThread()}) {
    EXPECT_EQ(thread->Priority, 5);
    EXPECT_EQ(thread->StackSize, 0);
    EXPECT_FALSE(thread->isRunning());
  }
}

TEST_F(MainWindowFrame, ASingleShotTurnsItselfOffAndStopTimersStopsThemAll) {
  WindowTimer* glitch = main->GlitchTimer();
  int fired = 0;
  glitch->Action = [&](WindowTimer*) { ++fired; };
  glitch->setMode(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 1000));
  EXPECT_EQ(glitch->Mode(), 0);
  QTest::qWait(20);
  EXPECT_EQ(fired, 1);

  main->AutoSaveTimer()->setMode(2);
  main->sluglineTimer()->setMode(2);
  main->stopTimers();
  for (WindowTimer* t : {main->KeyboardTimer(), main->AutoSaveTimer(), main->GlitchTimer(), main->SceneListTimer(),
                         main->sluglineTimer()}) {
    EXPECT_EQ(t->Mode(), 0);
    EXPECT_FALSE(t->isRunning());
  }
}

TEST_F(MainWindowFrame, AutoSaveTimerFollowsItsSettings) {
  PrefContainer& prefs = *App::instance()->mPrefs;
  struct {
    int index;
    bool on;
    int mode, period;
  } const cases[] = {{0, true, 2, 300000}, {6, true, 2, 3600000}, {3, false, 0, 1200000},
                     {7, true, 2, 1200000},  // outside the table: the period stays
                     {-1, true, 2, 1200000}};
  for (const auto& c : cases) {
    prefs.PutInteger(QStringLiteral("AutoSaveIndex"), c.index);
    prefs.PutBoolean(QStringLiteral("AutoSave"), c.on);
    main->setAutoSave();
    EXPECT_EQ(main->AutoSaveTimer()->Mode(), c.mode) << c.index;
    EXPECT_EQ(main->AutoSaveTimer()->Period(), c.period) << c.index;
  }
}

TEST_F(MainWindowFrame, ThreadsRunTheirWorkOnTheGuiThreadAsAStepOfTheEventLoop) {
  // The start-up sequence touches widgets (setControls, the editors' styles); it must never run
  // beside the event loop.
  QThread* ranOn = nullptr;
  int runs = 0;
  main->SceneListThread()->RunHandler = [&](WindowThread*) {
    ranOn = QThread::currentThread();
    ++runs;
  };
  main->SceneListThread()->Run();
  main->SceneListThread()->Run();  // already queued: runs once
  EXPECT_EQ(runs, 0);              // not inside the caller
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 1000));
  EXPECT_EQ(ranOn, qApp->thread());
  QTest::qWait(10);
  EXPECT_EQ(runs, 1);

  main->startUpThread()->Run();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->startUpThread()->runs() == 1; }, 2000));
  EXPECT_FALSE(Methods::startingUp);
  EXPECT_TRUE(main->consoleEnabled);
  EXPECT_TRUE(main->ShowHighlights);
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Untitled Project"));
  // The start-up sequence placed the status bar at the bottom of the layout.
  EXPECT_EQ(main->locksOf(main->StatusBar()),
            OutlineWindow::LockLeft | OutlineWindow::LockRight | OutlineWindow::LockBottom);
  // As after File > New: the Outline view holds step 1; the others fill from it when shown.
  EXPECT_TRUE(Methods::setViews.value(0));
  EXPECT_FALSE(Methods::setViews.value(1) || Methods::setViews.value(2));
}

TEST_F(MainWindowFrame, DeferredActionsRunInTheirOrderAndASceneListRequestIsDropped) {
  QStringList ran;
  for (const char* name : {"first", "second"})
    main->setDeferredAction(QString::fromLatin1(name), [&ran, name] { ran << QString::fromLatin1(name); });
  main->runGlitchTimer(QStringLiteral("updateSceneList"));
  EXPECT_TRUE(main->pendingActions().isEmpty());
  EXPECT_EQ(main->GlitchTimer()->Mode(), 0);
  main->runGlitchTimer(QStringLiteral("first"));
  main->runGlitchTimer(QStringLiteral("second"));
  EXPECT_EQ(main->GlitchAction, QStringLiteral("second"));
  EXPECT_EQ(main->GlitchTimer()->Period(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 1000));
  EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
  EXPECT_TRUE(main->GlitchAction.isEmpty());
}

TEST_F(MainWindowFrame, BeforeTheStartUpSequenceTheStatusBarLiesBelowTheWindow) {
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  EXPECT_EQ(at(main->StatusBar()), QRect(339, 642, 404, 15));
  EXPECT_EQ(at(main->topToolbar()), QRect(0, 0, 785, 29));
  EXPECT_EQ(at(main->TabsPanel()), QRect(0, 50, 523, 464));
}

TEST_F(MainWindowFrame, ControlsTakeTheirPlacesAtTheLayoutsSizeAndWhenTheWindowGrows) {
  showPrepared();
  EXPECT_EQ(at(main->TabsPanel()), QRect(0, 50, 523, 450));
  EXPECT_EQ(at(main->ListPanel()), QRect(532, 50, 248, 450));
  EXPECT_EQ(at(main->StatusBar()), QRect(0, 500, 780, 25));
  EXPECT_EQ(at(main->WindowSplitter1()), QRect(523, 50, 9, 450));

  main->resizeContent(1000, 700);
  QApplication::processEvents();
  // Controls on the panels' pages other than the first are placed when their page shows.
  auto view = [&](int v) {
    main->TabsPanel()->setValue(v);
    QApplication::processEvents();
  };
  struct Expect {
    int view;
    const QWidget* control;
    QRect rect;
  };
  const int W = 1000, H = 700, R = 743;
  const Expect frame[] = {
      {0, main->topToolbar(), {0, 0, W + 5, 29}},
      {0, main->panelToolbar(), {0, 29, W, 21}},
      {0, main->TabsPanel(), {0, 50, R, H - 75}},
      {0, main->WindowSplitter1(), {R, 50, 9, H - 75}},
      {0, main->ListPanel(), {R + 9, 50, W - R - 9, H - 75}},
      {0, main->StatusBar(), {0, H - 25, W, 25}},
      {0, main->StepCanvas(), {0, 50, 40, 40}},
      {0, main->TitleField(), {40, 50, R - 76, 40}},
      {0, main->ACIcon(), {R - 36, 50, 20, 40}},
      {0, main->SceneField(), {0, 90, R - 16, H - 115}},
      {0, main->OutlineScrollbar(), {R - 16, 50, 16, H - 75}},
      {0, main->OutlineList(), {752, 50, 248, 595}},
      {0, main->bottomToolbar(), {R + 9, H - 55, 249, 29}},
      {1, main->ScriptRuler(), {0, 50, R - 16, 16}},
      {1, main->ScriptField(), {0, 66, 727, 593}},
      {1, main->ScriptvScrollbar(), {R - 16, 50, 16, H - 75}},
      {1, main->ScripthScrollbar(), {0, H - 41, R - 16, 16}},
      {2, main->SpiralCanvas(), {0, 50, 51, H - 75}},
      {2, main->NotesField(), {51, 50, R - 78, H - 75}},
      {2, main->EdgeCanvas(), {R - 27, 50, 11, H - 75}},
      {3, main->GlossaryField(), {0, 50, R - 16, H - 75}},
      {3, main->GlossaryList(), {R + 9, 50, 248, H - 75}},
      // The title page docks the lists away: its view takes the width up to the divider at W - 9.
      {4, main->TPRuler(), {0, 50, W - 9 - 16, 16}},
      {4, main->TPField(), {0, 66, W - 9 - 16, H - 107}},
      {4, main->TPhScrollbar(), {0, H - 41, W - 9 - 16, 16}},
      {5, main->ScratchPadHeader(), {0, 50, R - 16, 37}},
      {5, main->ScratchPadField(), {0, 87, R - 16, H - 128}},
      {5, main->ScratchPadvScrollbar(), {R - 16, 50, 16, H - 75}},
      {5, main->ScratchPadList(), {R + 9, 50, 248, H - 120}},
      {5, main->SPTitleField(), {R + 9, H - 70, 248, 24}},
      {5, main->ScratchPadToolbar(), {R + 9, H - 46, 248, 21}},
  };
  for (const Expect& e : frame) {
    view(e.view);
    QApplication::processEvents();
    EXPECT_EQ(at(e.control), e.rect) << e.control->objectName().toStdString() << " in view " << e.view;
  }
}

TEST_F(MainWindowFrame, TheRulerToggleMovesBothEditorsAndStoresTheSetting) {
  showPrepared();
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  const QRect script = at(main->ScriptField());
  PrefContainer& prefs = *App::instance()->mPrefs;

  main->ToggleRuler();
  QApplication::processEvents();
  EXPECT_EQ(main->ScriptRuler()->height(), 0);
  EXPECT_EQ(main->TPRuler()->height(), 0);
  EXPECT_EQ(at(main->ScriptField()), script.adjusted(0, -16, 0, 0));
  EXPECT_FALSE(prefs.GetBoolean(QStringLiteral("ShowRuler")));
  // The title page's editor moved too, although its view is hidden.
  main->TabsPanel()->setValue(4);
  QApplication::processEvents();
  EXPECT_EQ(at(main->TPField()), QRect(0, 50, 780 - 9 - 16, 434));

  main->ToggleRuler();
  QApplication::processEvents();
  EXPECT_EQ(at(main->TPField()), QRect(0, 66, 780 - 9 - 16, 418));
  EXPECT_EQ(main->TPRuler()->height(), 16);
  EXPECT_TRUE(prefs.GetBoolean(QStringLiteral("ShowRuler")));
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  EXPECT_EQ(at(main->ScriptField()), script);
}

TEST_F(MainWindowFrame, TheTabStripHoldsTheSixViewsAndAClickTurnsTheViewPanel) {
  showPrepared();
  PanelTabClass* strip = main->panelToolbar();
  ASSERT_EQ(strip->Tabs.size(), 6);
  const char* captions[] = {"Outline", "Script", "Notes", "Glossary", "Title Page", "Scratch Pad"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(strip->Tabs[i].Text, QString::fromLatin1(captions[i]));
    EXPECT_EQ(strip->Tabs[i].Index, i);
    EXPECT_EQ(strip->Tabs[i].BoundTo, main->TabsPanel());
    EXPECT_EQ(strip->Tabs[i].ImageOff.size(), QSize(78, 20));
  }
  strip->repaint();
  const pTabClass& titlePage = strip->Tabs[4];
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(titlePage.x + 30, titlePage.y + 10));
  EXPECT_EQ(main->TabsPanel()->Value(), 4);
  EXPECT_EQ(strip->selectedTab(), 4);
}

TEST_F(MainWindowFrame, EditorsAndListsCarryTheirLayoutSettings) {
  CanvasField* title = main->TitleField();
  EXPECT_FALSE(title->Multiline);
  EXPECT_EQ(title->Limit, 300);
  EXPECT_EQ(title->TextFont, QStringLiteral("Arial"));
  CanvasField* glossary = main->GlossaryField();
  EXPECT_TRUE(glossary->ReadOnly);
  EXPECT_FALSE(glossary->AllowOverType);
  EXPECT_FALSE(glossary->SmartReplace);
  EXPECT_FALSE(glossary->UndoRedoMenu || glossary->EditMenu || glossary->StyleMenu || glossary->AlignmentMenu ||
               glossary->spellMenu);
  CanvasField* script = main->ScriptField();
  EXPECT_TRUE(script->ScriptFormat && script->PageView && script->PrintWrap && script->hasHeader);
  EXPECT_EQ(script->Header, QStringLiteral("<Page>."));
  EXPECT_EQ(script->TextFont, QStringLiteral("Courier"));
  CanvasField* noteTitle = main->SPTitleField();
  EXPECT_EQ(noteTitle->Limit, 300);
  EXPECT_FALSE(noteTitle->Styled || noteTitle->ContextMenu || noteTitle->Multiline);
  for (CanvasField* f : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(), main->TPField(),
                         main->GlossaryField(), main->ScratchPadField()})
    EXPECT_EQ(f->TextSize, 12) << f->objectName().toStdString();

  // Ten columns in the step list of which the number and the title show.
  UndoableListbox* steps = main->OutlineList();
  EXPECT_EQ(steps->ColumnCount(), 10);
  EXPECT_FALSE(steps->isColumnHidden(0) || steps->isColumnHidden(1));
  for (int c = 2; c < 10; ++c) EXPECT_TRUE(steps->isColumnHidden(c));
  EXPECT_EQ(steps->columnWidth(0), 35);
  EXPECT_EQ(main->SceneList()->ColumnCount(), 6);
  EXPECT_EQ(main->GlossaryList()->ColumnCount(), 3);
  EXPECT_EQ(main->ScratchPadList()->ColumnCount(), 3);
  EXPECT_TRUE(main->ScratchPadList()->Hierarchical);
}

TEST_F(MainWindowFrame, OpenedEditorsTakeTheirBorderColourScrollBarsAndRuler) {
  showPrepared();
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  CanvasField* script = main->ScriptField();
  ASSERT_TRUE(script->isOpened());
  EXPECT_EQ(script->BorderColor, QColor(127, 157, 185));
  EXPECT_EQ(script->myVerticalScrollbar.data(), main->ScriptvScrollbar());
  EXPECT_EQ(script->myHorizontalScrollbar.data(), main->ScripthScrollbar());
  EXPECT_EQ(script->myRuler.data(), main->ScriptRuler());
}

TEST_F(MainWindowFrame, AResizeLaysOutTheShownViewAndLeavesTheOthersForTheirNextShowing) {
  showPrepared();
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  main->resizeFields();
  ASSERT_TRUE(main->resizeDict.has_value());
  for (int v = 0; v <= 5; ++v) EXPECT_EQ(main->resizeDict->value(v), v == 1) << v;
  main->TabsPanel()->setValue(0);
  EXPECT_TRUE(main->resizeDict->value(0));
  EXPECT_FALSE(main->resizeDict->value(2));
}

TEST_F(MainWindowFrame, TheSluglineTimerHandsEachTickToTheScriptEditorsHook) {
  int frames = 0;
  CanvasField* drawnOn = nullptr;
  main->drawSlugLineFrame = [&](CanvasField* f) {
    ++frames;
    drawnOn = f;
  };
  main->sluglineTimer()->setPeriod(5);
  main->sluglineTimer()->setMode(2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 2; }, 1000));
  EXPECT_EQ(drawnOn, main->ScriptField());
  // Scrolling the script ends the animation.
  ASSERT_TRUE(main->ScriptvScrollbar()->ValueChanged);
  main->ScriptvScrollbar()->ValueChanged(main->ScriptvScrollbar());
  EXPECT_EQ(main->sluglineTimer()->Mode(), 0);
}

// As its editors' host the window animates only its script editor's headings, and gives the
// step list as their step rows.
TEST_F(MainWindowFrame, AsTheEditorsHostTheWindowAnimatesOnlyTheScriptEditor) {
  EXPECT_EQ(main->stepRows(), static_cast<ListBox*>(main->OutlineList()));
  EXPECT_EQ(CanvasFieldHost::of(main->NotesField()), static_cast<CanvasFieldHost*>(main));
  main->runSlugLineTimer(main->NotesField(), 5);
  EXPECT_EQ(main->sluglineTimer()->Mode(), 0);
  EXPECT_FALSE(main->drawSlugLineFrame);
  main->runSlugLineTimer(main->ScriptField(), 7);
  EXPECT_EQ(main->sluglineTimer()->Mode(), 2);
  EXPECT_EQ(main->sluglineTimer()->Period(), 7);
  EXPECT_TRUE(main->drawSlugLineFrame);
  main->runSlugLineTimer(main->ScriptField(), 0);
  EXPECT_EQ(main->sluglineTimer()->Mode(), 0);
  EXPECT_EQ(main->sluglineTimer()->Period(), 7);
}

TEST_F(MainWindowFrame, AHiddenViewsEditorTakesTheNewSizeWhenItsViewShows) {
  showPrepared();
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  main->TabsPanel()->setValue(2);
  QApplication::processEvents();
  main->resizeContent(1000, 700);
  QApplication::processEvents();
  EXPECT_EQ(main->NotesField()->width(), 743 - 78);
  EXPECT_EQ(main->ScriptField()->width(), 507);  // hidden: not laid out yet
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  EXPECT_EQ(main->ScriptField()->width(), 727);
  EXPECT_TRUE(main->resizeDict->value(1));
}
