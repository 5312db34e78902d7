#pragma once
// A list whose row changes are undoable: every change made through the list itself (typing in a
// cell, a check-box click, opening or closing a folder row, dragging a row) and every change that
// code makes through its row operations records one undo record in the history of the
// UndoWindow that holds the list; Undo reverses a record and records its inverse.
//
// Rows stay flat in the model. A folder row is a row whose column-0 cell tag is a non-empty text;
// its notes are the rows under it up to the next folder row. A closed folder keeps its notes in
// its column-1 cell, cells joined by "^" NUL "^", each note followed by "<" NUL ">". The list
// draws folder rows with a disclosure triangle of its own.

#include <QVariant>
#include <functional>

#include "controls/ListBox.h"
#include "undo/UndoableAction.h"

class QPainter;
class ChangeAction;
class ChangeRowAction;
class FolderAction;
class InsertAction;
class MergeAction;
class MoveAction;
class RemoveAction;

class UndoableListbox : public ListBox, public UndoProvider {
  Q_OBJECT
 public:
  // `name` is the control name the list's handlers compare with "OutlineList" and "ScratchPadList".
  UndoableListbox(const QString& name, int columns, QWidget* parent = nullptr);

  QString Name() const { return objectName(); }

  // ---- Events raised to the users; an unset slot does nothing (false where a result is asked) ----
  std::function<void(int row, int column)> CellGotFocus;
  std::function<void(int row, int column)> CellLostFocus;
  std::function<void(int row, int column)> CellAction;
  std::function<bool(int newPosition)> DragReorderRows;
  std::function<bool(int x, int y)> MouseDown;
  std::function<void()> Change;
  std::function<void()> Open;
  std::function<void(int row)> CollapseRow;
  std::function<void(int row)> ExpandRow;
  std::function<void()> DoubleClick;

  // ---- Handlers of the list control's events ----
  void Event_MouseExit();
  void Event_Open();
  bool Event_MouseDown(int x, int y);
  void Event_CellLostFocus(int row, int column);
  void Event_CellGotFocus(int row, int column);
  void Event_Change();
  bool Event_CellBackgroundPaint(QPainter& g, int row, int column);
  void Event_CellAction(int row, int column);
  void Event_CollapseRow(int row);
  void Event_DoubleClick();
  void Event_ExpandRow(int row);
  bool Event_DragReorderRows(int newPosition, int parentRow);

  // ---- UndoProvider ----
  void Undo(const UndoableActionRef& action) override;
  void FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) override;
  void EndCurrentAction() override {}
  QString ClassName() const override { return QStringLiteral("UndoableListbox"); }

  // ---- Row operations. A row argument is a row text (cells joined by Tab) or a QStringList of
  // cells; a column argument likewise (cells of rows 0, 1, ... joined by Tab, or a list). ----
  void uAddRow(const QVariant& rowText);
  void uInsertRow(int pos, const QVariant& rowText, const QString& menuText);
  void uRemoveRow(int pos, const QString& menuText, int oldPos);
  QString Row2String(int row) const;
  void uChangeRow(const QString& menuText);
  void uMoveRow(int oldPos, int newPos, const QString& menuText, int originalPos);
  void uModifyRow(int row, const QString& menuText);
  void reNumberRows();
  void uSwapRows(int row, int otherRow, const QString& menuText);
  void uModifyCell(int row, int column, const QString& menuText);
  void uModifyColumn(int column, const QString& menuText);
  static QString Col2String(int column, const ListBox* list);
  void uRemoveModify(int pos, UndoableListbox* target, int column, const QVariant& oldColText,
                     const QVariant& newColText, const QString& menuText);
  void uInsertModify(int pos, const QVariant& rowText, UndoableListbox* target, int column,
                     const QVariant& oldColText, const QVariant& newColText, const QString& menuText);
  void uMergeRows(int oldPos, int newPos, const QVariant& oldText, const QVariant& newText, const QList<int>& rows,
                  bool merge, const QString& menuText);
  void uExpandRows(int oldPos, int newPos, const QVariant& oldText, const QVariant& newText, const QList<int>& rows,
                   bool merge, const QString& menuText);
  // `contents`: the list contents text (cells each followed by NUL, rows by "$$" Tab "$$"), or a
  // snapshot that ContentsSnapshot made.
  void uChangeContents(const QVariant& contents, const QString& menuText);
  void uModifyColumns(const QList<int>& columns, const QString& menuText);
  void uExpandFolder(int oldPos, int newPos, const QVariant& oldContents, const QVariant& newContents,
                     int folderRow, bool expand, const QString& menuText);
  void uCollapseFolder(int oldPos, int newPos, const QVariant& oldContents, const QVariant& newContents,
                       int folderRow, bool expand, const QString& menuText);
  int uDragReorderHierarchical(int dropRow);
  int ParentRowIndex(int row) const;
  bool IsFolder(int row) const;
  void uChangeRowAndInsert(int pos, const QVariant& rowText, const QString& menuText);
  bool IsRowVisible(int row) const;

  // The list contents text of the list as it is (check states are not written).
  QString ContentsText() const;
  // The whole list as undo keeps it: texts, check states and folder tags, exactly.
  QVariant ContentsSnapshot() const;
  // The cells of a row / of a column in the forms the text forms write.
  QStringList rowCells(int row) const;
  QStringList columnCells(int column) const;

  // Folder rows open and close like a click on their triangle when this changes.
  bool Hierarchical = false;
  bool Expanded(int row) const;
  void setExpanded(int row, bool expanded);

  int lastSetIndex = -1;
  bool Dragged = false;
  int rowheight = 0;

  // The separators of the text forms.
  static const QString kCellSeparator;    // "^" NUL "^"
  static const QString kNoteSeparator;    // "<" NUL ">"
  static const QString kMergeSeparator;   // "<<" Tab ">>"
  static const QString kContentsRowEnd;   // "$$" Tab "$$"

 protected:
  QVariant oldContents;
  bool noFolderChange = false;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  // Runs the platform's drag of the selected row; the drop comes back to dropEvent meanwhile.
  virtual void runDrag(Qt::DropActions supportedActions);
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class UndoableListboxDelegate;
  static QStringList fields(const QVariant& text, const QString& separator = QStringLiteral("\t"));
  // Writes the fields into the row's cells: a check-box cell is ticked by "TRUE" (any case).
  // True when a check state changed.
  bool restoreRow(int row, const QStringList& cells);
  bool restoreColumn(int column, const QStringList& cells);
  void insertFilledRow(int pos, const QStringList& cells);
  void recordDirect(const UndoableActionRef& action, const QString& menuText);
  // Moves the row's items as they are; a selected row stays selected at its new place.
  void moveRow(int from, int to);
  bool onTriangle(const QPoint& pos, int* row) const;
  void requireRow(int row, const char* what) const;
  // The branches of Undo, one per record class, and what follows every one of them.
  void undoFolder(const FolderAction& folder);
  void undoMerge(const MergeAction& merge);
  void undoChange(const ChangeAction& change);
  void undoCellChange(const ChangeAction& change);
  void undoColumnChange(const ChangeAction& change);
  void undoRowChange(const ChangeAction& change);
  void undoMove(const MoveAction& move);
  void undoInsert(const InsertAction& insert);
  void undoSelection(const ChangeRowAction& row);
  void undoRemove(const RemoveAction& remove);
  void afterUndo();

  bool opened_ = false;
  bool quietSelection_ = false;
  bool dragging_ = false;  // a drag of this list's row is running
  QPersistentModelIndex selectedRow_;  // the row the last Change was about
  int editRow_ = -1, editColumn_ = -1;
};

// The ten cells of a step row of the step list ("OutlineList"), in the order the project file
// stores them: the 1-based step number followed by ".", then text and style string of each of the
// step's editors, with the highlight colour between outline and script.
namespace StepRow {
enum Column : int {
  Number = 0,
  Title = 1,
  TitleStyle = 2,
  Outline = 3,
  OutlineStyle = 4,
  Colour = 5,
  Script = 6,
  ScriptStyle = 7,
  Notes = 8,
  NotesStyle = 9,
  ColumnCount = 10
};
}  // namespace StepRow
