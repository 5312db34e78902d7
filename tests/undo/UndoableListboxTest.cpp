// The undoable list on a real list control: row, cell, column and contents records, folders,
// merges and moves, and undoing and redoing each through the window's history.
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "UndoTestSupport.h"
#include "app/Methods.h"
#include "editor/ChangeAction.h"
#include "undo/ListActions.h"
#include "undo/UndoableListbox.h"

namespace {

const QChar kNul(0);

class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Methods::ProjectModified = false;
    Methods::ProcessingData = false;
    Methods::searching = false;
  }
  void TearDown() override { Methods::Steps = 0; }

  // A list of `rows` rows whose cells read "r<row>c<column>".
  UndoableListbox* makeList(const QString& name, int columns, int rows) {
    auto* list = new UndoableListbox(name, columns, &window);
    list->setGeometry(0, 0, 300, 260);
    for (int r = 0; r < rows; ++r) {
      list->AddRow();
      for (int c = 0; c < columns; ++c) list->setCell(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    return list;
  }
  static QStringList column(const UndoableListbox* list, int c) { return list->columnCells(c); }
  static QStringList titles(const UndoableListbox* list) { return column(list, 0); }

  MenuItems menu;
  TestWindow window;
  UndoStack& stack = window.uMgr;
};

TEST_F(ListTest, RowTextWritesCheckBoxesAndReadsThemBack) {
  UndoableListbox* list = makeList(QStringLiteral("List"), 3, 2);
  list->setColumnType(1, ListBox::TypeCheckbox);
  list->setCell(0, 0, QStringLiteral("A"));
  list->setCellCheck(0, 1, true);
  list->setCell(0, 2, QString());
  EXPECT_EQ(list->Row2String(0), QStringLiteral("A\tTRUE\t"));
  list->setCellCheck(0, 1, false);
  EXPECT_EQ(list->Row2String(0), QStringLiteral("A\tFALSE\t"));
  // A cell of its own normal type in a check-box column writes its text.
  list->setCellType(1, 1, ListBox::TypeNormal);
  EXPECT_EQ(list->Row2String(1), QStringLiteral("r1c0\tr1c1\tr1c2"));

  struct {
    const char* text;
    bool checked;
    QString first, last;
  } cases[] = {{"x\ttrue\ty", true, QStringLiteral("x"), QStringLiteral("y")},
               {"x\tTrue", true, QStringLiteral("x"), QString()},
               {"x\tyes\ty\tignored", false, QStringLiteral("x"), QStringLiteral("y")},
               {"", false, QString(), QString()}};
  for (const auto& c : cases) {
    list->uInsertRow(0, QString::fromUtf8(c.text), QStringLiteral("Insert"));
    EXPECT_EQ(list->CellCheck(0, 1), c.checked) << c.text;
    EXPECT_EQ(list->Cell(0, 0), c.first) << c.text;
    EXPECT_EQ(list->Cell(0, 2), c.last) << c.text;
  }
  EXPECT_EQ(UndoableListbox::Col2String(0, list), list->columnCells(0).join(QLatin1Char('\t')));
  UndoableListbox empty(QStringLiteral("Empty"), 2);
  EXPECT_EQ(UndoableListbox::Col2String(0, &empty), QString());
}

TEST_F(ListTest, AddStepUndoRemovesRenumbersAndRedoBringsItBack) {
  UndoableListbox* steps = makeList(QStringLiteral("OutlineList"), 10, 3);
  Methods::Steps = 3;
  steps->reNumberRows();
  steps->setListIndex(1);
  steps->uInsertRow(2, QStringLiteral("\tNew step"), QStringLiteral("Add Step"));
  Methods::Steps = 4;
  steps->reNumberRows();
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo Add Step"));

  stack.Undo();
  EXPECT_EQ(steps->ListCount(), 3);
  EXPECT_EQ(Methods::Steps, 3);
  EXPECT_EQ(titles(steps), (QStringList{"1.", "2.", "3."}));
  EXPECT_EQ(steps->Cell(2, 1), QStringLiteral("r2c1"));
  EXPECT_EQ(steps->ListIndex(), 1);  // the row above the removed one
  EXPECT_EQ(menu.redo.text(), QStringLiteral("Redo Add Step"));
  ASSERT_TRUE(std::dynamic_pointer_cast<RemoveAction>(stack.actions[0]));

  stack.Redo();
  EXPECT_EQ(steps->ListCount(), 4);
  EXPECT_EQ(Methods::Steps, 4);
  EXPECT_EQ(steps->Cell(2, 1), QStringLiteral("New step"));
  EXPECT_EQ(titles(steps), (QStringList{"1.", "2.", "3.", "4."}));
  EXPECT_EQ(steps->ListIndex(), 2);

  // Removing the first row and undoing: row 0 comes back, and the undo of that selects row 0.
  steps->uRemoveRow(0, QStringLiteral("Delete Step"), -1);
  Methods::Steps = 3;
  stack.Undo();
  EXPECT_EQ(steps->Cell(0, 1), QStringLiteral("r0c1"));
  EXPECT_EQ(steps->ListIndex(), 0);
  stack.Redo();
  EXPECT_EQ(steps->ListCount(), 3);
  EXPECT_EQ(steps->ListIndex(), 0);
}

TEST_F(ListTest, AddScratchPadItemUndoReselectsThePreviousRow) {
  UndoableListbox* pad = makeList(QStringLiteral("ScratchPadList"), 3, 4);
  pad->setListIndex(3);
  pad->uChangeRowAndInsert(1, QStringLiteral("Note\tText\tStyle"), QStringLiteral("Add Scratch Pad Item"));
  auto insert = std::dynamic_pointer_cast<InsertAction>(stack.actions.last());
  ASSERT_TRUE(insert);
  EXPECT_EQ(insert->oldPos, 3);
  stack.Undo();
  EXPECT_EQ(pad->ListCount(), 4);
  EXPECT_EQ(pad->ListIndex(), 3);
  auto removal = std::dynamic_pointer_cast<RemoveAction>(stack.actions.last());
  ASSERT_TRUE(removal);
  EXPECT_EQ(removal->oldPos, 3);
  pad->setListIndex(0);
  stack.Redo();  // inserted again, remembering the selection of that moment
  EXPECT_EQ(pad->Cell(1, 0), QStringLiteral("Note"));
  EXPECT_EQ(pad->ListIndex(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<InsertAction>(stack.actions.last())->oldPos, 0);
  // With no row selected the insertion remembers none, and undoing selects the row above.
  pad->setListIndex(-1);
  pad->uChangeRowAndInsert(3, QStringLiteral("Other"), QStringLiteral("Add Scratch Pad Item"));
  EXPECT_EQ(std::dynamic_pointer_cast<InsertAction>(stack.actions.last())->oldPos, -1);
  stack.Undo();
  EXPECT_EQ(pad->ListIndex(), 2);
}

TEST_F(ListTest, MovesSwapsAndSelectionChangesUndoAndRedo) {
  UndoableListbox* steps = makeList(QStringLiteral("OutlineList"), 10, 6);
  Methods::Steps = 6;
  steps->setCellCheck(5, 9, true);  // data besides the texts moves with the row
  // The caller moved row 2 to 5, then recorded the drag.
  steps->setListIndex(5);
  steps->uMoveRow(2, 5, QStringLiteral("Drag Step"), -1);
  stack.Undo();
  EXPECT_EQ(steps->Cell(2, 1), QStringLiteral("r5c1"));
  EXPECT_TRUE(steps->CellCheck(2, 9));
  EXPECT_EQ(steps->ListIndex(), 2);
  auto inverse = std::dynamic_pointer_cast<MoveAction>(stack.actions.last());
  ASSERT_TRUE(inverse);
  EXPECT_EQ(inverse->oldPos, 5);
  EXPECT_EQ(inverse->newPos, 2);
  EXPECT_EQ(inverse->originalPos, 5);
  EXPECT_EQ(titles(steps), (QStringList{"1.", "2.", "3.", "4.", "5.", "6."}));  // renumbered
  stack.Redo();
  EXPECT_EQ(steps->Cell(5, 1), QStringLiteral("r5c1"));
  EXPECT_EQ(steps->ListIndex(), 5);

  // Swapping adjacent rows selects the second; undoing restores the order.
  steps->uSwapRows(2, 3, QStringLiteral("Move Step Down"));
  EXPECT_EQ(steps->Cell(2, 1), QStringLiteral("r3c1"));
  EXPECT_EQ(steps->ListIndex(), 3);
  stack.Undo();
  EXPECT_EQ(steps->Cell(2, 1), QStringLiteral("r2c1"));
  EXPECT_EQ(steps->Cell(3, 1), QStringLiteral("r3c1"));

  // Selection changes, recorded from the host's Change handler while lastSetIndex is the old row.
  steps->setListIndex(1);
  steps->Change = [steps] { steps->uChangeRow(QStringLiteral("Change Step")); };
  steps->setListIndex(4);
  steps->Change = nullptr;
  auto change = std::dynamic_pointer_cast<ChangeRowAction>(stack.actions.last());
  ASSERT_TRUE(change);
  EXPECT_EQ(change->oldPos, 1);
  EXPECT_EQ(change->newPos, 4);
  const QStringList rows = column(steps, 1);
  stack.Undo();
  EXPECT_EQ(steps->ListIndex(), 1);
  EXPECT_EQ(column(steps, 1), rows);
  stack.Redo();
  EXPECT_EQ(steps->ListIndex(), 4);

  // A move back to the end appends the row.
  steps->uMoveRow(5, 0, QStringLiteral("Drag Step"), -1);  // records a move the caller made from 5 to 0
  stack.Undo();
  EXPECT_EQ(steps->Cell(5, 1), QStringLiteral("r0c1"));
}

TEST_F(ListTest, RowRecordsRestoreEveryCellAndCheckBoxClicksKeepTheSelection) {
  UndoableListbox* list = makeList(QStringLiteral("List"), 3, 3);
  list->setColumnType(2, ListBox::TypeCheckbox);
  list->setListIndex(0);
  list->uModifyRow(1, QStringLiteral("Delete Step"));
  for (int c = 0; c < 3; ++c) list->setCell(1, c, QString());
  list->setCellCheck(1, 2, false);
  stack.Undo();
  EXPECT_EQ(list->Cell(1, 0), QStringLiteral("r1c0"));
  EXPECT_EQ(list->ListIndex(), 1);
  stack.Redo();
  EXPECT_EQ(list->Cell(1, 0), QString());

  // A real click on a check box records "Checkbox" with the box as it was and as clicked.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  list->setListIndex(0);
  const QRect box = list->visualRect(list->model()->index(2, 2));
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.rect = box;
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect indicator = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, indicator.center());
  ASSERT_TRUE(list->CellCheck(2, 2));
  auto click = std::dynamic_pointer_cast<ChangeAction>(stack.actions.last());
  ASSERT_TRUE(click);
  EXPECT_EQ(click->menuText, QStringLiteral("Checkbox"));
  EXPECT_EQ(click->oldContents.toStringList().value(2), QStringLiteral("FALSE"));
  EXPECT_EQ(click->newContents.toStringList().value(2), QStringLiteral("TRUE"));
  list->setListIndex(0);
  stack.Undo();
  EXPECT_FALSE(list->CellCheck(2, 2));
  EXPECT_EQ(list->ListIndex(), 0);  // a check box changed: the selection stays
}

TEST_F(ListTest, TypingInACellRecordsTheWholeRowOnce) {
  UndoableListbox* list = makeList(QStringLiteral("List"), 2, 2);
  list->setColumnType(1, ListBox::TypeEditable);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QModelIndex cell = list->model()->index(1, 1);
  auto editCell = [&](const QString& typed) {
    list->setCurrentIndex(cell);
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    if (!typed.isEmpty()) {
      editor->selectAll();
      QTest::keyClicks(editor, typed);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits and closes the editor through a queued call
    EXPECT_EQ(list->indexWidget(cell), nullptr);
  };
  editCell(QString());  // opened and closed without a change: nothing recorded
  EXPECT_TRUE(stack.actions.isEmpty());
  editCell(QStringLiteral("Edited"));
  EXPECT_EQ(list->Cell(1, 1), QStringLiteral("Edited"));
  ASSERT_EQ(stack.actions.size(), 1);
  EXPECT_EQ(stack.actions[0]->menuText, QStringLiteral("Typing"));
  stack.Undo();
  EXPECT_EQ(list->Cell(1, 1), QStringLiteral("r1c1"));
  stack.Redo();
  EXPECT_EQ(list->Cell(1, 1), QStringLiteral("Edited"));
}

// Snapshots keep cells as they are: a Tab or a NUL inside a cell survives undo unchanged.
TEST_F(ListTest, CellsHoldingTabOrNulSurviveEveryUndo) {
  const QString tabbed = QStringLiteral("left\tright");
  const QString nulled = QStringLiteral("a") + kNul + QStringLiteral("b");
  UndoableListbox* list = makeList(QStringLiteral("List"), 3, 3);
  list->setCell(1, 0, tabbed);
  list->setCell(1, 1, nulled);
  list->setCell(2, 2, tabbed);
  const QStringList row1 = list->rowCells(1);
  const QStringList col0 = column(list, 0), col2 = column(list, 2);

  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"row", [&] { list->uModifyRow(1, QStringLiteral("Typing")); list->setCell(1, 0, QStringLiteral("x")); }},
      {"removal", [&] { list->uRemoveRow(1, QStringLiteral("Delete"), -1); }},
      {"column", [&] { list->uModifyColumn(0, QStringLiteral("Replace All")); list->setCell(1, 0, QStringLiteral("x")); }},
      {"columns",
       [&] {
         list->uModifyColumns({0, 2}, QStringLiteral("Replace All"));
         list->setCell(1, 0, QStringLiteral("x"));
         list->setCell(2, 2, QStringLiteral("y"));
       }},
      {"contents", [&] { list->uChangeContents(QString(), QStringLiteral("Clear")); }},
      {"swap", [&] { list->uSwapRows(1, 2, QStringLiteral("Swap")); }},
  };
  for (const auto& c : cases) {
    c.change();
    stack.Undo();
    EXPECT_EQ(list->rowCells(1), row1) << c.name;
    EXPECT_EQ(column(list, 0), col0) << c.name;
    EXPECT_EQ(column(list, 2), col2) << c.name;
    stack.Redo();
    stack.Undo();
    EXPECT_EQ(list->rowCells(1), row1) << c.name << " after redo";
  }
}

// Undoing a column change leaves the selection where it was, never past the last row.
TEST_F(ListTest, ColumnUndoKeepsTheSelectionInsideTheList) {
  UndoableListbox* list = makeList(QStringLiteral("OutlineList"), 10, 3);
  Methods::Steps = 3;
  for (const char* kind : {"Column", "Columns", "Columns (none)"}) {
    list->setListIndex(1);
    if (QLatin1String(kind) == QLatin1String("Column"))
      list->uModifyColumn(3, QStringLiteral("Replace All"));
    else
      list->uModifyColumns(QLatin1String(kind) == QLatin1String("Columns") ? QList<int>{3, 4} : QList<int>{},
                           QStringLiteral("Replace All"));
    list->setCell(0, 3, QStringLiteral("changed"));
    list->setListIndex(2);
    stack.Undo();
    EXPECT_EQ(list->ListIndex(), 2) << kind;
    const bool restores = QLatin1String(kind) != QLatin1String("Columns (none)");
    EXPECT_EQ(list->Cell(0, 3), restores ? QStringLiteral("r0c3") : QStringLiteral("changed")) << kind;
    stack.Redo();
    EXPECT_EQ(list->ListIndex(), 2) << kind;
    list->setCell(0, 3, QStringLiteral("r0c3"));
  }
  // An empty column list records an inverse with no columns.
  auto inverse = std::dynamic_pointer_cast<ChangeAction>(stack.actions.last());
  ASSERT_TRUE(inverse);
  EXPECT_TRUE(inverse->columns.isEmpty());
}

TEST_F(ListTest, CellRecordsAndWhichRecordsMarkTheProjectModified) {
  UndoableListbox* list = makeList(QStringLiteral("List"), 6, 2);
  list->setColumnType(5, ListBox::TypeCheckbox);
  list->setCell(1, 5, QStringLiteral("red"));
  list->setCellCheck(1, 5, true);
  list->uModifyCell(1, 5, QStringLiteral("Step Highlight"));
  EXPECT_FALSE(Methods::ProjectModified);
  auto cell = std::dynamic_pointer_cast<ChangeAction>(stack.actions.last());
  EXPECT_EQ(cell->oldContents.toString(), QStringLiteral("red"));  // the text, not "TRUE"
  list->setCell(1, 5, QStringLiteral("blue"));
  list->setListIndex(0);
  stack.Undo();
  EXPECT_EQ(list->Cell(1, 5), QStringLiteral("red"));
  EXPECT_TRUE(list->CellCheck(1, 5));
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_TRUE(Methods::ProjectModified);
  stack.Redo();
  EXPECT_EQ(list->Cell(1, 5), QStringLiteral("blue"));

  Methods::ProjectModified = false;
  list->uModifyColumn(1, QStringLiteral("Replace All"));
  list->uModifyColumns({1}, QStringLiteral("Replace All"));
  EXPECT_FALSE(Methods::ProjectModified);
  list->uModifyRow(0, QStringLiteral("Typing"));
  EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(ListTest, ContentsTextAndItsUndo) {
  UndoableListbox* list = makeList(QStringLiteral("List"), 2, 0);
  list->AddRow(QStringLiteral("a"));
  list->setCell(0, 1, QStringLiteral("b"));
  list->AddRow(QStringLiteral("c"));
  list->setCell(1, 1, QStringLiteral("d"));
  list->setCellTag(1, 0, QStringLiteral("key"));
  EXPECT_EQ(list->ContentsText(), QStringLiteral("a") + kNul + QStringLiteral("b") + kNul + QStringLiteral("$$\t$$c") +
                                      kNul + QStringLiteral("d") + kNul + QStringLiteral("$$\t$$"));
  const QString text = QStringLiteral("x") + kNul + QStringLiteral("y\tz") + kNul + QStringLiteral("$$\t$$") +
                       QStringLiteral("plain") + kNul + QStringLiteral("$$\t$$");
  list->uChangeContents(text, QStringLiteral("Replace All"));
  EXPECT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->Cell(0, 1), QStringLiteral("y\tz"));
  EXPECT_TRUE(list->IsFolder(0));  // a field with a Tab comes back as a folder row
  EXPECT_FALSE(list->IsFolder(1));
  EXPECT_TRUE(Methods::ProjectModified);
  stack.Undo();
  EXPECT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->Cell(1, 0), QStringLiteral("c"));
  EXPECT_EQ(list->CellTag(1, 0).toString(), QStringLiteral("key"));
  stack.Redo();
  EXPECT_EQ(list->Cell(1, 0), QStringLiteral("plain"));
  list->uChangeContents(QString(), QStringLiteral("Clear"));
  EXPECT_EQ(list->ListCount(), 0);
  stack.Undo();
  EXPECT_EQ(list->ListCount(), 2);
}

TEST_F(ListTest, PairedListRecordsCarryTheOtherListsColumn) {
  UndoableListbox* steps = makeList(QStringLiteral("OutlineList"), 10, 3);
  UndoableListbox* scenes = makeList(QStringLiteral("Scenes"), 2, 2);
  Methods::Steps = 3;
  const QString oldColumn = UndoableListbox::Col2String(1, scenes), newColumn = QStringLiteral("x\ty");
  steps->uRemoveModify(1, scenes, 1, oldColumn, newColumn, QStringLiteral("Delete Step"));
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_EQ(steps->ListCount(), 2);
  Methods::Steps = 2;
  scenes->setCell(0, 1, QStringLiteral("x"));
  stack.Undo();
  EXPECT_EQ(steps->ListCount(), 3);
  EXPECT_EQ(Methods::Steps, 3);
  EXPECT_EQ(steps->Cell(1, 1), QStringLiteral("r1c1"));
  EXPECT_EQ(scenes->Cell(0, 1), QStringLiteral("r0c1"));
  EXPECT_EQ(steps->ListIndex(), 1);
  stack.Redo();  // removed again, the scenes' column as it was after the change
  EXPECT_EQ(steps->ListCount(), 2);
  EXPECT_EQ(scenes->Cell(0, 1), QStringLiteral("x"));
  EXPECT_EQ(scenes->Cell(1, 1), QStringLiteral("y"));
}

TEST_F(ListTest, MergeRemovesTheMergedRowsAndUndoPutsThemBack) {
  UndoableListbox* steps = makeList(QStringLiteral("OutlineList"), 10, 7);
  Methods::Steps = 7;
  steps->reNumberRows();
  steps->setListIndex(6);
  const QList<int> rows{2, 4, 5};
  QString mergeText;
  for (int r : rows) mergeText += steps->Row2String(r) + UndoableListbox::kMergeSeparator;
  QStringList merged = steps->rowCells(2);
  merged[1] = QStringLiteral("merged title");
  steps->uMergeRows(6, 2, mergeText, merged.join(QLatin1Char('\t')), rows, true, QStringLiteral("Merge Steps"));
  Methods::Steps = 5;
  EXPECT_EQ(steps->ListCount(), 5);
  EXPECT_EQ(column(steps, 1), (QStringList{"r0c1", "r1c1", "merged title", "r3c1", "r6c1"}));
  stack.Undo();
  EXPECT_EQ(column(steps, 1), (QStringList{"r0c1", "r1c1", "r2c1", "r3c1", "r4c1", "r5c1", "r6c1"}));
  EXPECT_EQ(steps->ListIndex(), 6);
  stack.Redo();
  EXPECT_EQ(steps->ListCount(), 5);
  EXPECT_EQ(steps->Cell(2, 1), QStringLiteral("merged title"));
  EXPECT_EQ(steps->ListIndex(), 2);
  // One entry rewrites only the target; rows out of order change nothing.
  steps->uMergeRows(0, 1, steps->Row2String(1) + UndoableListbox::kMergeSeparator, QStringLiteral("1.\tone"), {1},
                    true, QStringLiteral("Merge Steps"));
  EXPECT_EQ(steps->ListCount(), 5);
  EXPECT_EQ(steps->Cell(1, 1), QStringLiteral("one"));
  const QStringList before = column(steps, 1);
  EXPECT_THROW(steps->uMergeRows(0, 1, QString(), QString(), {1, 3, 2}, true, QStringLiteral("Merge Steps")),
               platform::RuntimeException);
  EXPECT_EQ(column(steps, 1), before);
}

// The offscreen platform has no drag loop: this list plays the platform's part and delivers the
// drag's enter, move and drop events to its viewport, as a real drag does.
class DragList : public UndoableListbox {
 public:
  using UndoableListbox::UndoableListbox;
  QPoint dropAt;
  int drags = 0;

 protected:
  void runDrag(Qt::DropActions supported) override {
    ++drags;
    QMimeData* data = model()->mimeData(selectionModel()->selectedIndexes());
    QDragEnterEvent enter(dropAt, supported, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &enter);
    QDragMoveEvent move(dropAt, supported, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &move);
    QDropEvent drop(QPointF(dropAt), supported, data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &drop);
    delete data;
  }
};

// Dragging a step to a new place with the mouse: the step list records the move, renumbers, and
// undoing puts the step back.
TEST_F(ListTest, DraggingAStepReordersRenumbersAndUndoes) {
  auto* steps = new DragList(QStringLiteral("OutlineList"), 10, &window);
  steps->setGeometry(0, 0, 300, 260);
  for (int r = 0; r < 5; ++r) steps->setCell(steps->AddRow(), 1, QStringLiteral("r%1c1").arg(r));
  Methods::Steps = 5;
  steps->reNumberRows();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* viewport = steps->viewport();
  const QPoint from = steps->visualRect(steps->model()->index(1, 1)).center();
  const QRect row3 = steps->visualRect(steps->model()->index(3, 1));
  steps->dropAt = QPoint(row3.center().x(), row3.bottom() - 1);  // the lower half of row 3: the gap after it
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  ASSERT_EQ(steps->ListIndex(), 1);
  QTest::mouseMove(viewport, from + QPoint(0, 2));
  QTest::mouseMove(viewport, steps->dropAt);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, steps->dropAt);
  ASSERT_EQ(steps->drags, 1);

  EXPECT_TRUE(steps->Dragged);
  EXPECT_EQ(column(steps, 1), (QStringList{"r0c1", "r2c1", "r3c1", "r1c1", "r4c1"}));
  EXPECT_EQ(titles(steps), (QStringList{"1.", "2.", "3.", "4.", "5."}));
  EXPECT_EQ(steps->ListIndex(), 3);
  ASSERT_EQ(stack.actions.size(), 1);
  EXPECT_EQ(stack.actions[0]->menuText, QStringLiteral("Drag Step"));
  stack.Undo();
  EXPECT_EQ(column(steps, 1), (QStringList{"r0c1", "r1c1", "r2c1", "r3c1", "r4c1"}));
  EXPECT_EQ(titles(steps), (QStringList{"1.", "2.", "3.", "4.", "5."}));
  EXPECT_EQ(steps->ListIndex(), 1);
  stack.Redo();
  EXPECT_EQ(steps->Cell(3, 1), QStringLiteral("r1c1"));
  EXPECT_EQ(steps->ListIndex(), 3);

  // Dropping a step on its own place records nothing.
  steps->dropAt = steps->visualRect(steps->model()->index(3, 1)).center();
  const QPoint own = steps->dropAt;
  QTest::mousePress(viewport, Qt::LeftButton, {}, own);
  QTest::mouseMove(viewport, own + QPoint(0, 2));
  QTest::mouseMove(viewport, own + QPoint(0, QApplication::startDragDistance() + 4));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, own);
  EXPECT_EQ(steps->drags, 2);
  EXPECT_EQ(stack.actions.size(), 1);
  EXPECT_EQ(steps->Cell(3, 1), QStringLiteral("r1c1"));

  // Leaving the list ends the drag's renumbering.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(steps, &leave);
  EXPECT_FALSE(steps->Dragged);
}

// A drop that did not start in the list moves nothing.
TEST_F(ListTest, DropsFromElsewhereAreRefused) {
  UndoableListbox* steps = makeList(QStringLiteral("OutlineList"), 10, 3);
  steps->setListIndex(0);
  QMimeData* data = steps->model()->mimeData({steps->model()->index(0, 0)});
  const QPoint at = steps->visualRect(steps->model()->index(2, 0)).center();
  QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, {});
  QApplication::sendEvent(steps->viewport(), &drop);
  delete data;
  EXPECT_EQ(column(steps, 1), (QStringList{"r0c1", "r1c1", "r2c1"}));
  EXPECT_TRUE(stack.actions.isEmpty());
}

// The scratch pad: category folders that close into their column-1 text and open again.
class FolderTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    pad = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, &window);
    pad->Hierarchical = true;
    pad->setGeometry(0, 0, 300, 260);
    // Characters (open): Maggie, Tom; Places (open): Harbour; Ideas (closed): Storm, Rain.
    addFolder(QStringLiteral("Characters"), true);
    addNote(QStringLiteral("Maggie"));
    addNote(QStringLiteral("Tom"));
    addFolder(QStringLiteral("Places"), true);
    addNote(QStringLiteral("Harbour"));
    const int ideas = addFolder(QStringLiteral("Ideas"), false);
    pad->setCell(ideas, 1, packed({"Storm", "Rain"}));
  }
  int addFolder(const QString& title, bool open) {
    const int row = pad->AddRow(title);
    pad->setCellTag(row, 0, title.toLower());
    if (open) {
      FlagScope quiet(this);
      pad->setExpanded(row, true);
    }
    return row;
  }
  void addNote(const QString& title) {
    const int row = pad->AddRow(title);
    pad->setCell(row, 1, title + QStringLiteral(" text"));
    pad->setCell(row, 2, QStringLiteral("1|0¬"));
  }
  static QString packed(std::initializer_list<const char*> notes) {
    QString text;
    for (const char* note : notes) {
      const QString title = QString::fromUtf8(note);
      text += title + UndoableListbox::kCellSeparator + title + QStringLiteral(" text") +
              UndoableListbox::kCellSeparator + QStringLiteral("1|0¬") + UndoableListbox::kNoteSeparator;
    }
    return text;
  }
  // Opens a folder row without a record, as loading a project does.
  struct FlagScope {
    explicit FlagScope(FolderTest* t) : t(t) { t->stack.Reset(); }
    ~FlagScope() { t->stack.Reset(); }
    FolderTest* t;
  };
  QRect triangle(int row) const {
    const QRect r = pad->visualRect(pad->model()->index(row, 0));
    return QRect(r.left() + 2, r.top(), 8, r.height());
  }
  UndoableListbox* pad = nullptr;
};

TEST_F(FolderTest, ClickingTheTriangleClosesAndOpensAFolderWithUndo) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  pad->setListIndex(4);  // Harbour, below the Characters notes
  QTest::mouseClick(pad->viewport(), Qt::LeftButton, {}, triangle(0).center());
  EXPECT_FALSE(pad->Expanded(0));
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Places", "Harbour", "Ideas"}));
  EXPECT_EQ(pad->Cell(0, 1), packed({"Maggie", "Tom"}));
  EXPECT_EQ(pad->ListIndex(), 2);
  EXPECT_EQ(pad->lastSetIndex, 2);
  ASSERT_EQ(stack.actions.size(), 1);
  EXPECT_EQ(stack.actions[0]->menuText, QStringLiteral("Collapse Scratch Pad Category"));

  stack.Undo();  // opened again, without a second record
  EXPECT_TRUE(pad->Expanded(0));
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Maggie", "Tom", "Places", "Harbour", "Ideas"}));
  EXPECT_EQ(pad->Cell(2, 1), QStringLiteral("Tom text"));
  EXPECT_EQ(stack.actions.size(), 1);
  stack.Redo();
  EXPECT_FALSE(pad->Expanded(0));
  EXPECT_EQ(pad->ListCount(), 4);

  // Opening the closed last folder by its triangle unpacks its notes under it.
  QTest::mouseClick(pad->viewport(), Qt::LeftButton, {}, triangle(3).center());
  EXPECT_TRUE(pad->Expanded(3));
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Places", "Harbour", "Ideas", "Storm", "Rain"}));
  EXPECT_EQ(stack.actions.last()->menuText, QStringLiteral("Expand Scratch Pad Category"));
  stack.Undo();
  EXPECT_FALSE(pad->Expanded(3));
  EXPECT_EQ(pad->ListCount(), 4);
  EXPECT_EQ(pad->Cell(3, 1), packed({"Storm", "Rain"}));
}

TEST_F(FolderTest, ClosingSelectsTheFolderOfASelectedNoteAndHandlesEmptyAndLastFolders) {
  pad->setListIndex(2);  // Tom
  pad->setExpanded(0, false);
  EXPECT_EQ(pad->ListIndex(), 0);
  pad->setExpanded(1, false);
  EXPECT_EQ(pad->Cell(1, 1), packed({"Harbour"}));
  // The last folder gathers every row to the end of the list.
  pad->setExpanded(2, true);
  EXPECT_EQ(pad->ListCount(), 5);
  pad->setExpanded(2, false);
  EXPECT_EQ(pad->ListCount(), 3);
  EXPECT_EQ(pad->Cell(2, 1), packed({"Storm", "Rain"}));
  // A folder without notes stores the empty text and still records.
  const int emptyFolder = pad->AddRow(QStringLiteral("Empty"));
  pad->setCellTag(emptyFolder, 0, QStringLiteral("empty"));
  {
    FlagScope quiet(this);
    pad->setExpanded(emptyFolder, true);
  }
  const int before = int(stack.actions.size());
  pad->setExpanded(emptyFolder, false);
  EXPECT_EQ(pad->Cell(emptyFolder, 1), QString());
  EXPECT_EQ(stack.actions.last()->menuText, QStringLiteral("Collapse Scratch Pad Category"));
  EXPECT_GT(stack.actions.size(), before);
  // With no row selected the record's positions are -1.
  pad->setListIndex(-1);
  pad->setExpanded(0, true);
  auto open = std::dynamic_pointer_cast<FolderAction>(stack.actions.last());
  ASSERT_TRUE(open);
  EXPECT_EQ(open->oldPos, -1);
  EXPECT_EQ(open->newPos, -1);
  EXPECT_TRUE(open->expand);
}

TEST_F(FolderTest, FolderQueries) {
  struct {
    int row, parent;
    bool folder;
  } cases[] = {{-1, -1, false}, {0, -1, true}, {1, 0, false}, {2, 0, false}, {3, -1, true},
               {4, 3, false},   {5, -1, true}, {6, -1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(pad->ParentRowIndex(c.row), c.parent) << c.row;
    EXPECT_EQ(pad->IsFolder(c.row), c.folder) << c.row;
  }
  pad->rowheight = 20;
  pad->resize(300, 100);
  for (int row = -1; row <= 6; ++row) EXPECT_EQ(pad->IsRowVisible(row), row >= 0 && row <= 5) << row;
}

TEST_F(FolderTest, DragReorderMovesNotesAndOpensAClosedFolderFirst) {
  // Tom (2) dropped at 4 lands after Harbour, in Places.
  pad->setListIndex(2);
  EXPECT_EQ(pad->uDragReorderHierarchical(4), 4);
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Maggie", "Places", "Harbour", "Tom", "Ideas"}));
  EXPECT_EQ(pad->Cell(4, 1), QStringLiteral("Tom text"));
  EXPECT_EQ(stack.actions.last()->menuText, QStringLiteral("Move Scratch Pad Item"));
  stack.Undo();
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Maggie", "Tom", "Places", "Harbour", "Ideas"}));
  EXPECT_EQ(pad->ListIndex(), 2);

  // Dropping on the own place records nothing; a folder row does not move.
  int entries = int(stack.actions.size());
  pad->setListIndex(2);
  EXPECT_EQ(pad->uDragReorderHierarchical(2), 2);
  pad->setListIndex(3);
  EXPECT_EQ(pad->uDragReorderHierarchical(1), -1);
  EXPECT_EQ(stack.actions.size(), entries);

  // A note dropped on the closed folder Ideas lands after its last note: two entries, and two
  // undos close the folder again.
  pad->setListIndex(1);  // Maggie
  entries = stack.index + 1;  // the redo entry goes with the next change
  EXPECT_EQ(pad->uDragReorderHierarchical(5), 7);
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Tom", "Places", "Harbour", "Ideas", "Storm", "Rain", "Maggie"}));
  EXPECT_EQ(stack.actions.size(), entries + 2);
  EXPECT_EQ(stack.actions[entries]->menuText, QStringLiteral("Expand Scratch Pad Category"));
  stack.Undo();
  stack.Undo();
  EXPECT_EQ(titles(pad), (QStringList{"Characters", "Maggie", "Tom", "Places", "Harbour", "Ideas"}));
  EXPECT_FALSE(pad->Expanded(5));

  // Drop position 0 puts the note directly under the first, open folder.
  pad->setListIndex(4);
  EXPECT_EQ(pad->uDragReorderHierarchical(0), 1);
  EXPECT_EQ(pad->Cell(1, 0), QStringLiteral("Harbour"));
}

}  // namespace

namespace {

// A window whose views log what a list's undo asks of them.
class ViewsWindow : public QWidget, public UndoWindow {
 public:
  QStringList calls;
  void SaveData() override { calls << QStringLiteral("SaveData"); }
  void setFieldsData(bool, bool) override { calls << QStringLiteral("setFieldsData"); }
  void resetFieldsData() override { calls << QStringLiteral("resetFieldsData"); }
  void setStepCanvas(int step) override { calls << QStringLiteral("setStepCanvas %1").arg(step); }
  void UpdateListbox() override { calls << QStringLiteral("UpdateListbox"); }
  void setFieldFocus() override { calls << QStringLiteral("setFieldFocus"); }
};

// The list undo asks its own window's views, in order; the step list also shows its step and
// repaints the lists, other lists do not.
TEST(ListUndoViews, AnUndoAsksTheListsOwnWindowToRefreshItsViews) {
  MenuItems menu;
  Methods::ProcessingData = false;
  struct Case {
    const char* list;
    QStringList calls;
  };
  const Case cases[] = {
      {"OutlineList",
       {"SaveData", "setStepCanvas 2", "setFieldsData", "resetFieldsData", "UpdateListbox", "setFieldFocus"}},
      {"ScratchPadList", {"SaveData", "setFieldsData", "resetFieldsData", "setFieldFocus"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ViewsWindow window;
    auto* list = new UndoableListbox(QString::fromLatin1(c.list), StepRow::ColumnCount, &window);
    for (int r = 0; r < 3; ++r) list->AddRow(QStringLiteral("%1.").arg(r + 1));
    Methods::Steps = 3;
    list->setListIndex(1);
    list->uInsertRow(2, QStringLiteral("\tNew"), QStringLiteral("Add"));
    window.calls.clear();
    window.uMgr.Undo();
    EXPECT_EQ(window.calls, c.calls);
  }
  Methods::Steps = 0;
}

// A plain undo-aware window has nothing to refresh; the undo itself still runs.
TEST(ListUndoViews, AWindowWithoutViewsIgnoresTheRequests) {
  MenuItems menu;
  Methods::ProcessingData = false;
  TestWindow window;
  auto* list = new UndoableListbox(QStringLiteral("OutlineList"), StepRow::ColumnCount, &window);
  for (int r = 0; r < 3; ++r) list->AddRow(QStringLiteral("%1.").arg(r + 1));
  Methods::Steps = 3;
  list->setListIndex(0);
  list->uInsertRow(1, QStringLiteral("\tNew"), QStringLiteral("Add"));
  window.uMgr.Undo();
  EXPECT_EQ(list->ListCount(), 3);
  Methods::Steps = 0;
}

}  // namespace
