// Switching between the six views: the list beside each view, the toolbar buttons and the step
// console, the title-page layout with its docked divider and the window title, and where the
// keyboard focus goes.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

class ViewSwitching : public mainwindowtest::MainWindowTest {
 protected:
  ViewSwitching() : MainWindowTest({mainwindowtest::Road::Unshown}) {}
  void SetUp() override {
    Methods::noWindowUpdate = false;
    Methods::CurrentProject = QStringLiteral("Untitled Project");
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    // The step console as the start-up sequence leaves it: enabled.
    main->consoleEnabled = true;
    startWindow({mainwindowtest::Road::Prepared});
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Methods::noWindowUpdate = false;
  }
  bool enabled(const char* button) const { return main->topToolbar()->ButtonEnabled(QString::fromLatin1(button)); }
  bool console() const { return main->bottomToolbar()->ButtonEnabled(QStringLiteral("home")); }
};

const char* const kFormat[] = {"bold", "italic", "underline", "color", "strikeout",
                               "left", "center", "right",     "justified"};

}  // namespace

TEST_F(ViewSwitching, EachViewShowsItsListButtonsConsoleAndFocus) {
  struct {
    int view;
    int listPage;
    bool format, splitscreen, highlight, console;
    CanvasField* (OutlineWindow::*focus)() const;
  } const cases[] = {
      {1, 0, true, true, true, true, &OutlineWindow::ScriptField},
      {2, 0, true, true, true, true, &OutlineWindow::NotesField},
      {3, 1, false, true, false, false, &OutlineWindow::GlossaryField},
      {5, 3, true, true, false, false, &OutlineWindow::ScratchPadField},
      {4, 0, true, false, false, false, &OutlineWindow::TPField},
      {0, 0, true, true, true, true, &OutlineWindow::TitleField},
  };
  for (const auto& c : cases) {
    view(c.view);
    SCOPED_TRACE(c.view);
    EXPECT_EQ(main->ListPanel()->Value(), c.listPage);
    for (const char* b : kFormat) EXPECT_EQ(enabled(b), c.format) << b;
    EXPECT_EQ(enabled("splitscreen"), c.splitscreen);
    EXPECT_EQ(enabled("highlight"), c.highlight);
    EXPECT_EQ(console(), c.console);
    EXPECT_EQ(main->consoleEnabled, c.console);
    EXPECT_EQ(QApplication::focusWidget(), (main->*c.focus)());
    EXPECT_EQ(main->panelToolbar()->selectedTab(), c.view);
    EXPECT_EQ(main->lastTabIndex, c.view);
  }
}

TEST_F(ViewSwitching, TheGlossaryDisablesPasteAndLeavingItLeavesPasteAlone) {
  main->topToolbar()->EnableButton(QStringLiteral("paste"), true, false);
  view(3);
  EXPECT_FALSE(enabled("paste"));
  view(1);
  EXPECT_FALSE(enabled("paste"));
  for (const char* b : kFormat) EXPECT_TRUE(enabled(b)) << b;
  EXPECT_EQ(main->ListPanel()->Value(), 0);
}

TEST_F(ViewSwitching, TheTitlePageDocksTheDividerAndRetitlesTheWindowUntilItIsLeft) {
  WindowSplitter* divider = main->WindowSplitter1();
  ASSERT_FALSE(divider->IsDocked());
  view(4);
  EXPECT_TRUE(main->TitlePage);
  EXPECT_TRUE(divider->IsDocked());
  EXPECT_FALSE(divider->Enabled());
  EXPECT_EQ(divider->DoubleClickAction, 0);
  EXPECT_EQ(divider->WinStyle, 2);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Untitled Project - Title Page"));
  // A move while the title page shows docks the divider again.
  divider->Undock();
  EXPECT_TRUE(divider->IsDocked());

  view(2);
  EXPECT_FALSE(main->TitlePage);
  EXPECT_FALSE(divider->IsDocked());
  EXPECT_TRUE(divider->Enabled());
  EXPECT_EQ(divider->DoubleClickAction, 2);
  EXPECT_EQ(divider->WinStyle, 0);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Tellwick - Untitled Project"));
}

TEST_F(ViewSwitching, ADividerDockedBeforeTheTitlePageStaysDockedAfterIt) {
  main->WindowSplitter1()->Dock(false);
  view(4);
  view(0);
  EXPECT_TRUE(main->WindowSplitter1()->IsDocked());
  EXPECT_FALSE(main->TitlePage);
}

// Entering the Title Page from a view whose list is not the step list turns the list panel,
// and the list panel's change must not take the window on to the Outline view.
TEST_F(ViewSwitching, TheTitlePageEnteredFromTheGlossaryOrTheScratchPadStays) {
  for (int from : {3, 5}) {
    view(from);
    ASSERT_NE(main->ListPanel()->Value(), 0);
    view(4);
    EXPECT_EQ(main->TabsPanel()->Value(), 4) << from;
    EXPECT_TRUE(main->TitlePage) << from;
    EXPECT_EQ(main->ListPanel()->Value(), 0) << from;
    EXPECT_FALSE(main->PanelChange) << from;
    view(0);
  }
}

TEST_F(ViewSwitching, ChoosingAListShowsItsViewAndTheStepListLeavesTheFullScript) {
  main->ListPanel()->setValue(1);
  EXPECT_EQ(main->TabsPanel()->Value(), 3);
  main->ListPanel()->setValue(3);
  EXPECT_EQ(main->TabsPanel()->Value(), 5);

  view(1);
  main->ScriptField()->FullContentMode = true;
  view(2);
  view(1);
  EXPECT_EQ(main->ListPanel()->Value(), 2);  // the scene list goes with the full script
  EXPECT_FALSE(enabled("highlight"));
  main->ListPanel()->setValue(0);
  EXPECT_EQ(main->TabsPanel()->Value(), 0);
  main->ScriptField()->FullContentMode = false;
}

TEST_F(ViewSwitching, TheOutlineViewFocusesTheTitleOrTheOutlineText) {
  view(1);
  main->TitleField()->setText(QStringLiteral("Opening"), false);
  main->ActiveField = 2;
  view(0);
  EXPECT_EQ(QApplication::focusWidget(), main->SceneField());

  view(1);
  main->ActiveField = 1;
  view(0);
  EXPECT_EQ(QApplication::focusWidget(), main->TitleField());

  view(1);
  main->TitleField()->setText(QString(), false);
  main->ActiveField = 2;
  view(0);
  EXPECT_EQ(QApplication::focusWidget(), main->TitleField());
}

TEST_F(ViewSwitching, ABulkOperationKeepsTheFocusWhereItIs) {
  view(2);
  main->OutlineList()->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), main->OutlineList());
  Methods::ProcessingData = true;
  view(1);
  EXPECT_EQ(QApplication::focusWidget(), main->OutlineList());
  Methods::ProcessingData = false;
  view(2);
  EXPECT_EQ(QApplication::focusWidget(), main->NotesField());
}

TEST_F(ViewSwitching, ADividerSqueezedToTheLeftComesBackOnASwitch) {
  main->WindowSplitter1()->setPosition(150);
  ASSERT_EQ(main->WindowSplitter1()->Position(), 150);
  view(2);
  EXPECT_EQ(main->WindowSplitter1()->Position(), main->contentWidth() - 258);

  main->WindowSplitter1()->setPosition(150);
  view(4);
  view(0);
  EXPECT_EQ(main->WindowSplitter1()->Position(), main->contentWidth() - 258);
}

TEST_F(ViewSwitching, AStaleStepViewIsLoadedOnceAndTheToolWindowsFollow) {
  QList<int> retargeted;
  main->updateToolWindows = [&](int v) { retargeted << v; };
  Methods::setViews = {{0, true}, {1, false}, {2, true}};
  Methods::noWindowUpdate = true;
  view(1);
  EXPECT_TRUE(retargeted.isEmpty());  // minimising hid the tool windows just now
  EXPECT_FALSE(Methods::noWindowUpdate);
  view(2);
  EXPECT_EQ(retargeted, QList<int>{2});
}

TEST_F(ViewSwitching, ABoldSelectionSelectsBoldAndAPlainOneLeavesItSelected) {
  // The editor that had the focus when the switch began is the working one.
  view(1);
  ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), main->ScriptField());
  main->ScriptField()->SelBold = true;
  view(2);
  EXPECT_TRUE(main->topToolbar()->ButtonSelected(QStringLiteral("bold")));
  main->NotesField()->SelBold = false;
  view(1);
  EXPECT_TRUE(main->topToolbar()->ButtonSelected(QStringLiteral("bold")));
}

TEST_F(ViewSwitching, TabMovesOnFromTheNotesAndTitlePageEditorsAndIsTypedElsewhere) {
  struct {
    int view;
    CanvasField* (OutlineWindow::*editor)() const;
    bool keepsFocus;
  } const cases[] = {{1, &OutlineWindow::ScriptField, true},
                     {5, &OutlineWindow::ScratchPadField, false},  // a plain note hands it to its title
                     {2, &OutlineWindow::NotesField, false},
                     {4, &OutlineWindow::TPField, false},
                     {3, &OutlineWindow::GlossaryField, false}};
  for (const auto& c : cases) {
    view(c.view);
    CanvasField* editor = (main->*c.editor)();
    ASSERT_EQ(QApplication::focusWidget(), editor) << c.view;
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget() == editor, c.keepsFocus) << c.view;
  }
}

TEST_F(ViewSwitching, TheFocusGoesBackToTheEditorActiveFieldNamesAndToNoneBeforeAny) {
  main->OutlineList()->setFocus();
  QApplication::processEvents();
  main->ActiveField = 0;
  main->setFieldFocus();
  EXPECT_EQ(QApplication::focusWidget(), main->OutlineList());
  main->ActiveField = 2;
  main->setFieldFocus();
  EXPECT_EQ(QApplication::focusWidget(), main->SceneField());
  EXPECT_EQ(main->ActiveField, 2);
  // Each view editor names itself when it takes the focus.
  view(2);
  EXPECT_EQ(main->ActiveField, 4);
  view(5);
  EXPECT_EQ(main->ActiveField, 7);
}

TEST_F(ViewSwitching, AClickInAListMarksTheNextRowChangeAsTheUsers) {
  main->OutlineList()->AddRow(QStringLiteral("1."));
  main->ChangeSignal = false;
  const QRect row = main->OutlineList()->visualRect(main->OutlineList()->listModel()->index(0, 1));
  QTest::mouseClick(main->OutlineList()->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(main->ChangeSignal);
}

// Text reaches an editor that never had the focus (a window no window manager activated gets no
// focus changes): leaving its view still writes it into the step, and the save finds it there.
TEST_F(ViewSwitching, TheViewLeftWritesItsTextBackWithoutAFocusChange) {
  main->OutlineList()->setFocus();
  QApplication::processEvents();
  const struct {
    int from, to;
    CanvasField* editor;
    int column;
  } cases[] = {{0, 2, main->TitleField(), StepRow::Title},   {0, 1, main->SceneField(), StepRow::Outline},
               {1, 2, main->ScriptField(), StepRow::Script}, {2, 0, main->NotesField(), StepRow::Notes}};
  for (const auto& c : cases) {
    view(c.from);
    main->OutlineList()->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(c.editor, QStringLiteral("Kept"));
    ASSERT_NE(QApplication::focusWidget(), c.editor);
    view(c.to);
    ASSERT_GE(main->OutlineList()->ListCount(), 1);
    EXPECT_EQ(main->OutlineList()->Cell(0, c.column).toStdString(), "Kept") << c.from << "->" << c.to;
    main->OutlineList()->setCell(0, c.column, QString());
  }
}
