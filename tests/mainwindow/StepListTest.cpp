// The step list on the real main window: moving from step to step with the mouse and the keyboard
// keeps every editor's text in the row it came from, only the visible view is loaded, the user's
// moves are undoable, and the list paints stripes, the selection, highlights and content icons.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

// The window as a writer meets it: through the start-up sequence, editors ready.
class StepList : public mainwindowtest::MainWindowTest {
 protected:
  StepList() : MainWindowTest({mainwindowtest::Road::StartUp, QSize(780, 525)}) {}
  // Steps titled "Title n", outline "Outline n", script "Script n", notes "Notes n", loaded as
  // a bulk operation loads them, step 1 selected, with an empty history.
  void steps(int n) {
    Methods::ProcessingData = true;
    list->DeleteAllRows();
    for (int i = 1; i <= n; ++i) {
      const QString k = QString::number(i);
      const int row = list->AddRow(k + QLatin1Char('.'));
      list->setCell(row, StepRow::Title, QStringLiteral("Title ") + k);
      list->setCell(row, StepRow::Outline, QStringLiteral("Outline ") + k);
      list->setCell(row, StepRow::Script, QStringLiteral("Script ") + k);
      list->setCell(row, StepRow::Notes, QStringLiteral("Notes ") + k);
    }
    list->setListIndex(0);
    Methods::ProcessingData = false;
    main->loadStepEditors();
    main->setStepCanvas(1);
    main->ResetUndo();
    QApplication::processEvents();
  }
  // A cell as far as it shows: the title column runs on past the list's right edge.
  QRect cellRect(int row, int column) const {
    return list->visualRect(list->listModel()->index(row, column)) & list->viewport()->rect();
  }
  QPoint rowPoint(int row, int column = 1) const { return cellRect(row, column).center(); }
  void click(int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(row));
    QApplication::processEvents();
  }
  // Types into the editor that has the focus, as a person would.
  void type(CanvasField* expected, const QString& text) {
    ASSERT_EQ(QApplication::focusWidget(), expected);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
  }
  QString undoText() {
    QAction* undo = main->findChild<QAction*>(QStringLiteral("EditUndo"));
    return undo ? undo->text() : QString();
  }
  QImage shot() { return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QColor pixelIn(const QImage& image, int row, int column, int dx = 4) {
    const QRect r = cellRect(row, column);
    return image.pixelColor(r.left() + dx, r.top() + 1);
  }
};

}  // namespace

TEST_F(StepList, MovingFromStepToStepKeepsEachEditorsTextInItsOwnRow) {
  steps(3);
  // Outline view: clicking a step gives the focus back to the title, where typing goes on.
  main->TitleField()->setFocus();
  QApplication::processEvents();
  type(main->TitleField(), QStringLiteral(" one"));
  click(1);
  EXPECT_EQ(list->Cell(0, StepRow::Title), QStringLiteral("Title 1 one"));
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 2"));
  type(main->TitleField(), QStringLiteral(" two"));
  // The keyboard in the list moves on too; the title typed last goes into its own row.
  list->setFocus();
  QApplication::processEvents();
  QTest::keyClick(list, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(list->Cell(1, StepRow::Title), QStringLiteral("Title 2 two"));
  EXPECT_EQ(list->Cell(2, StepRow::Title), QStringLiteral("Title 3"));
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 3"));

  // Script and Notes views the same way, with the style string beside the text.
  struct {
    int view;
    CanvasField* (OutlineWindow::*editor)() const;
    int column;
    const char* start;
  } const cases[] = {{1, &OutlineWindow::ScriptField, StepRow::Script, "Script "},
                     {2, &OutlineWindow::NotesField, StepRow::Notes, "Notes "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    click(0);
    view(c.view);
    CanvasField* editor = (main->*c.editor)();
    editor->setFocus();
    QApplication::processEvents();
    editor->updateCharPos(editor->Text.size() + 1, true);
    type(editor, QStringLiteral(" typed"));
    const QString style = editor->getStyle();
    click(2);
    EXPECT_EQ(list->Cell(0, c.column), QLatin1String(c.start) + QStringLiteral("1 typed"));
    EXPECT_EQ(list->Cell(0, c.column + 1), style);
    EXPECT_FALSE(style.isEmpty());
    EXPECT_EQ(editor->Text, QLatin1String(c.start) + QStringLiteral("3"));
    click(0);
    EXPECT_EQ(editor->Text, QLatin1String(c.start) + QStringLiteral("1 typed"));
    EXPECT_EQ(editor->getStyle(), style);
    view(0);
  }
  EXPECT_EQ(list->Cell(1, StepRow::Title), QStringLiteral("Title 2 two"));
}

TEST_F(StepList, AnEditorWritesBackIntoTheRowItWasLoadedFromAfterTheSelectionMovedOn) {
  steps(3);
  main->TitleField()->setFocus();
  QApplication::processEvents();
  type(main->TitleField(), QStringLiteral(" kept"));
  // A bulk operation moves the selection and puts a new step in front; the editors are not
  // reloaded before the title editor loses the focus.
  Methods::ProcessingData = true;
  list->InsertRow(0, QStringLiteral("0."));
  list->setListIndex(3);
  Methods::ProcessingData = false;
  main->SceneField()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(list->Cell(1, StepRow::Title), QStringLiteral("Title 1 kept"));
  EXPECT_EQ(list->Cell(3, StepRow::Title), QStringLiteral("Title 3"));
  EXPECT_EQ(list->Cell(0, StepRow::Title), QString());
  // Saving before a command goes the same way.
  type(main->SceneField(), QStringLiteral("More. "));
  main->SaveData();
  EXPECT_TRUE(list->Cell(1, StepRow::Outline).contains(QStringLiteral("More."))) << list->Cell(1, StepRow::Outline).toStdString();
  EXPECT_EQ(list->Cell(3, StepRow::Outline), QStringLiteral("Outline 3"));
}

TEST_F(StepList, OnlyTheVisibleViewLoadsAndTheOthersLoadWhenTheyComeForward) {
  steps(3);
  view(1);
  click(2);
  EXPECT_EQ(main->ScriptField()->Text, QStringLiteral("Script 3"));
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 1"));
  EXPECT_EQ(main->NotesField()->Text, QStringLiteral("Notes 1"));
  EXPECT_FALSE(Methods::setViews.value(0));
  EXPECT_TRUE(Methods::setViews.value(1));
  EXPECT_FALSE(Methods::setViews.value(2));
  view(0);
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 3"));
  EXPECT_EQ(main->SceneField()->Text, QStringLiteral("Outline 3"));
  EXPECT_TRUE(Methods::setViews.value(0));
  EXPECT_EQ(Methods::CurrentStep, 3);
  // The focus comes back to the editor that had it.
  main->SceneField()->setFocus();
  QApplication::processEvents();
  click(1);
  EXPECT_EQ(QApplication::focusWidget(), main->SceneField());
  EXPECT_EQ(main->ActiveField, 2);
  // A step chosen while the Title Page view shows (its layout hides the list, so by a command)
  // brings the Outline view back.
  view(4);
  main->ChangeSignal = true;
  list->setListIndex(0);
  QApplication::processEvents();
  EXPECT_EQ(main->TabsPanel()->Value(), 0);
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 1"));
}

TEST_F(StepList, TheUsersMovesAreUndoableStepChanges) {
  steps(3);
  click(2);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Change Step"));
  EXPECT_FALSE(main->ChangeSignal);
  main->ResetUndo();
  // The selected step again: nothing recorded, nothing reloaded.
  main->TitleField()->setText(QStringLiteral("unsaved"), false);
  main->TitleField()->clearFocus();
  click(2);
  EXPECT_FALSE(main->uMgr.HasUndo());
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("unsaved"));
  main->TitleField()->setText(QStringLiteral("Title 3"), false);
  click(1);
  ASSERT_TRUE(main->uMgr.HasUndo());
  main->_EditUndo_Action();
  QApplication::processEvents();
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 3"));
  EXPECT_EQ(Methods::CurrentStep, 3);
  // Code moving the selection records nothing; a bulk operation only counts the rows.
  main->ResetUndo();
  list->setListIndex(0);
  EXPECT_FALSE(main->uMgr.HasUndo());
  Methods::ProcessingData = true;
  main->ChangeSignal = true;
  list->AddRow(QStringLiteral("4."));
  list->setListIndex(3);
  Methods::ProcessingData = false;
  EXPECT_EQ(Methods::Steps, 4);
  EXPECT_FALSE(main->ChangeSignal);
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 1"));
  EXPECT_FALSE(main->uMgr.HasUndo());
}

TEST_F(StepList, ASingleStepNeverRecordsAMoveAndALostSelectionComesBack) {
  steps(1);
  list->clearSelection();
  QApplication::processEvents();
  EXPECT_EQ(list->ListIndex(), 0);
  click(0);
  EXPECT_FALSE(main->uMgr.HasUndo());
  steps(3);
  main->setStepCanvas(2);
  list->clearSelection();
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Title 2"));
}

TEST_F(StepList, TheFindWindowsGoToListFollowsEveryStepChangeWhileItIsOpen) {
  steps(3);
  int refills = 0;
  main->refreshGotoList = [&refills] { ++refills; };
  const struct {
    const char* what;
    bool findOpen;
    bool bulk;
    std::function<void()> change;
    int refills;
  } cases[] = {
      {"a click, Find closed", false, false, [this] { click(1); }, 0},
      {"a click, Find open", true, false, [this] { click(2); }, 1},
      {"a key in the list, Find open", true, false,
       [this] {
         list->setFocus();
         QTest::keyClick(list, Qt::Key_Up);
       },
       1},
      {"a step added, Find open", true, false, [this] { main->addStep(); }, 1},
      {"a bulk change, Find open", true, true, [this] { list->setListIndex(0); }, 0},
  };
  for (const auto& c : cases) {
    refills = 0;
    Methods::FindOpen = c.findOpen;
    Methods::ProcessingData = c.bulk;
    c.change();
    QApplication::processEvents();
    Methods::ProcessingData = false;
    EXPECT_EQ(refills, c.refills) << c.what;
  }
}

TEST_F(StepList, RowsSortByTheNumberBeforeTheirPoint) {
  Methods::ProcessingData = true;
  list->DeleteAllRows();
  for (const char* n : {"10.", "9.", "x", "2."}) list->AddRow(QString::fromLatin1(n));
  Methods::ProcessingData = false;
  list->Sort();
  QStringList order;
  for (int row = 0; row < list->ListCount(); ++row) order << list->Cell(row, 0);
  EXPECT_EQ(order, (QStringList{"x", "2.", "9.", "10."}));
  int result = 0;
  EXPECT_TRUE(list->CompareRows(0, 1, 0, result));
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(list->CompareRows(3, 2, 0, result));
  EXPECT_EQ(result, 1);
  // Equal numbers keep their order both ways round.
  EXPECT_TRUE(list->HeaderPressed(0));
}

TEST_F(StepList, RowsShowStripesTheSelectionAndHighlights) {
  steps(4);
  list->setCell(2, StepRow::Colour, QStringLiteral("253227192"));
  list->setCell(1, StepRow::Colour, QStringLiteral("200100050"));
  click(1);
  QImage image = shot();
  EXPECT_EQ(pixelIn(image, 0, 1), QColor(232, 235, 255));       // even row: stripe
  EXPECT_EQ(pixelIn(image, 2, 1), QColor(253, 227, 192));       // highlight over the stripe
  EXPECT_EQ(pixelIn(image, 3, 1), list->palette().color(QPalette::Base));
  // The selected row is the blue gradient, whatever its highlight, with white text.
  const QRect sel = cellRect(1, 1);
  EXPECT_EQ(image.pixelColor(sel.left() + 4, sel.top()), QColor(15, 145, 224));
  const QColor low = image.pixelColor(sel.right() - 2, sel.bottom());
  EXPECT_LT(low.red(), 20);
  EXPECT_GT(low.blue(), 200);
  int white = 0;
  for (int x = sel.left(); x < sel.right(); ++x)
    for (int y = sel.top(); y <= sel.bottom(); ++y) white += image.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_GT(white, 5);
  main->ShowHighlights = false;
  list->viewport()->update();
  image = shot();
  EXPECT_EQ(pixelIn(image, 2, 1), QColor(232, 235, 255));
}

TEST_F(StepList, TheIconColumnTurnsOnAndOffAndIsRemembered) {
  steps(2);
  list->setCell(1, StepRow::Script, QStringLiteral("INT. HALL"));
  const bool start = main->IconsVisible;
  for (int round = 0; round < 2; ++round) {
    main->ToggleListbox();
    QApplication::processEvents();
    const bool on = main->IconsVisible;
    SCOPED_TRACE(on);
    EXPECT_NE(on, round == 0 ? start : !start);
    EXPECT_EQ(list->columnWidth(0), on ? 85 : 35);
    EXPECT_EQ(main->SceneList()->isColumnHidden(0), !on);
    if (on) {
      EXPECT_EQ(main->SceneList()->columnWidth(0), 75);
    }
    EXPECT_EQ(App::prefs()->GetBoolean(QStringLiteral("contentIcons")), on);
    // Row 1 (odd, unselected) has a plain ground: with the icons on, its icon stands left of
    // the number, which moves right; with them off, the number "2." ends well before x 20.
    const QImage image = shot();
    const QRect cell = cellRect(1, 0);
    const QColor base = list->palette().color(QPalette::Base);
    auto marked = [&](int from, int to) {
      int n = 0;
      for (int x = cell.left() + from; x < cell.left() + to; ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y) n += image.pixelColor(x, y) != base;
      return n;
    };
    if (on) {
      EXPECT_GT(marked(0, 45), 10);
      EXPECT_GT(marked(50, 85), 5);
    } else {
      EXPECT_GT(marked(0, 20), 5);
      EXPECT_EQ(marked(22, 34), 0);
    }
  }
}
