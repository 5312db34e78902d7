#include "undo/UndoableListbox.h"

#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

#include "app/Methods.h"
#include "app/UtilityWindows.h"
#include "mainwindow/ToolWindows.h"
#include "editor/ChangeAction.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/ListActions.h"
#include "undo/UndoWindow.h"

const QString UndoableListbox::kCellSeparator = QStringLiteral("^") + QChar(0) + QStringLiteral("^");
const QString UndoableListbox::kNoteSeparator = QStringLiteral("<") + QChar(0) + QStringLiteral(">");
const QString UndoableListbox::kMergeSeparator = QStringLiteral("<<\t>>");
const QString UndoableListbox::kContentsRowEnd = QStringLiteral("$$\t$$");

namespace {

constexpr int kExpandedRole = Qt::UserRole + 3;
constexpr int kTriangleWidth = 14;

const QString kOutlineList = QStringLiteral("OutlineList");
const QString kScratchPadList = QStringLiteral("ScratchPadList");

// The window whose views show the list's rows; a list on a window that is not undo-aware has none.
UndoWindow* viewsHost(const QWidget* list) { return dynamic_cast<UndoWindow*>(list->window()); }

// Remembers Methods::ProcessingData, optionally sets it, and puts it back however the scope ends.
ScopedFlag processingScope(bool set) {
  return ScopedFlag(Methods::ProcessingData, set || Methods::ProcessingData, Methods::ProcessingData);
}

// Sets a flag for the scope and puts back the value it had.
ScopedFlag raised(bool& flag) { return ScopedFlag(flag, true, flag); }

}  // namespace

// Draws folder rows with their disclosure triangle, lets the host paint cell backgrounds, and
// reports check-box clicks.
class UndoableListboxDelegate : public ListBoxDelegate {
 public:
  explicit UndoableListboxDelegate(UndoableListbox* list) : ListBoxDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    if (paintBackground(painter, option, index)) {
      // The host drew the background: keep it.
      opt.backgroundBrush = Qt::NoBrush;
      opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
    if (index.column() == 0 && list_->IsFolder(index.row())) {
      const QRect r = option.rect;
      const double cx = r.left() + kTriangleWidth / 2.0, cy = r.center().y() + 0.5;
      QPainterPath triangle;
      if (list_->Expanded(index.row())) {
        triangle.moveTo(cx - 4, cy - 2);
        triangle.lineTo(cx + 4, cy - 2);
        triangle.lineTo(cx, cy + 3);
      } else {
        triangle.moveTo(cx - 2, cy - 4);
        triangle.lineTo(cx + 3, cy);
        triangle.lineTo(cx - 2, cy + 4);
      }
      triangle.closeSubpath();
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->fillPath(triangle, option.palette.color(QPalette::Text));
      painter->restore();
      opt.rect.setLeft(r.left() + kTriangleWidth);
    }
    paintContent(painter, opt, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (list_->rowheight > 0) size.setHeight(list_->rowheight);
    return size;
  }

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && before.isValid() && index.data(Qt::CheckStateRole) != before)
      list_->Event_CellAction(index.row(), index.column());
    return handled;
  }

 private:
  UndoableListbox* list_;
};

UndoableListbox::UndoableListbox(const QString& name, int columns, QWidget* parent) : ListBox(columns, parent) {
  setObjectName(name);
  setItemDelegate(new UndoableListboxDelegate(this));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  rowheight = QFontMetrics(font()).height() + 2;
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Rows inserted or removed around the selected row move it without changing the selection.
    const int selected = ListIndex();
    const QModelIndex now = selected >= 0 ? model()->index(selected, 0) : QModelIndex();
    if (quietSelection_) {
      selectedRow_ = now;
      return;
    }
    if (now == QModelIndex(selectedRow_) && (now.isValid() || !selectedRow_.isValid())) return;
    selectedRow_ = now;
    Event_Change();
  });
}

// ---- Text forms ----

QStringList UndoableListbox::fields(const QVariant& text, const QString& separator) {
  if (text.typeId() == QMetaType::QStringList) return text.toStringList();
  return text.toString().split(separator);
}

QStringList UndoableListbox::rowCells(int row) const {
  requireRow(row, "row");
  QStringList cells;
  for (int c = 0; c < ColumnCount(); ++c) cells.append(CellForm(row, c));
  return cells;
}

QStringList UndoableListbox::columnCells(int column) const {
  QStringList cells;
  for (int r = 0; r < ListCount(); ++r) cells.append(CellForm(r, column));
  return cells;
}

QString UndoableListbox::Row2String(int row) const {
  TW_TRAIL("UndoableListBox.Row2String");
  return rowCells(row).join(QLatin1Char('\t'));
}

QString UndoableListbox::Col2String(int column, const ListBox* list) {
  QStringList cells;
  if (list)
    for (int r = 0; r < list->ListCount(); ++r) cells.append(list->CellForm(r, column));
  return cells.join(QLatin1Char('\t'));
}

void UndoableListbox::requireRow(int row, const char* what) const {
  if (row < 0 || row >= ListCount())
    throw platform::OutOfBoundsException(QStringLiteral("No %1 %2 in a list of %3 rows")
                                             .arg(QLatin1String(what))
                                             .arg(row)
                                             .arg(ListCount()));
}

bool UndoableListbox::restoreRow(int row, const QStringList& cells) {
  bool checkChanged = false;
  for (int c = 0; c < ColumnCount(); ++c) {
    const QString field = cells.value(c);
    if (isCheckboxCell(row, c)) {
      const bool checked = field.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
      if (CellCheck(row, c) != checked) checkChanged = true;
      setCellCheck(row, c, checked);
    } else {
      setCell(row, c, field);
    }
  }
  return checkChanged;
}

bool UndoableListbox::restoreColumn(int column, const QStringList& cells) {
  bool checkChanged = false;
  for (int r = 0; r < ListCount(); ++r) {
    const QString field = cells.value(r);
    if (isCheckboxCell(r, column)) {
      const bool checked = field.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
      if (CellCheck(r, column) != checked) checkChanged = true;
      setCellCheck(r, column, checked);
    } else {
      setCell(r, column, field);
    }
  }
  return checkChanged;
}

void UndoableListbox::insertFilledRow(int pos, const QStringList& cells) {
  if (pos < 0 || pos > ListCount())
    throw platform::OutOfBoundsException(QStringLiteral("No place %1 in a list of %2 rows").arg(pos).arg(ListCount()));
  const int row = pos == ListCount() ? AddRow() : InsertRow(pos);
  restoreRow(row, cells);
}

// ---- Recording ----

void UndoableListbox::FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) {
  TW_TRAIL("UndoableListBox.FireModifiedEvent");
  if (!action) return;
  action->menuText = menuText;
  auto* host = dynamic_cast<UndoWindow*>(window());
  if (!host) throw platform::NilObjectException(QStringLiteral("The list is on no undo-aware window"));
  host->uMgr.Record(action, QString());
  Methods::ProjectModified = true;
}

void UndoableListbox::recordDirect(const UndoableActionRef& action, const QString& menuText) {
  action->menuText = menuText;
  auto* host = dynamic_cast<UndoWindow*>(window());
  if (!host) throw platform::NilObjectException(QStringLiteral("The list is on no undo-aware window"));
  host->uMgr.Record(action, QString());
}

// ---- Row operations ----

void UndoableListbox::uAddRow(const QVariant& rowText) {
  TW_TRAIL("UndoableListBox.uAddRow");
  uInsertRow(ListCount(), rowText, QStringLiteral("Insert"));
}

void UndoableListbox::uInsertRow(int pos, const QVariant& rowText, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uInsertRow");
  const ScopedFlag remembered = processingScope(false);
  insertFilledRow(pos, fields(rowText));
  Methods::ProcessingData = true;
  FireModifiedEvent(std::make_shared<InsertAction>(this, pos), menuText);
}

void UndoableListbox::uChangeRowAndInsert(int pos, const QVariant& rowText, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uChangeRowAndInsert");
  const int selected = ListIndex();
  insertFilledRow(pos, fields(rowText));
  FireModifiedEvent(std::make_shared<InsertAction>(this, pos, selected), menuText);
}

void UndoableListbox::uRemoveRow(int pos, const QString& menuText, int oldPos) {
  TW_TRAIL("UndoableListBox.uRemoveRow");
  const ScopedFlag processing = processingScope(true);
  const QStringList cells = rowCells(pos);
  auto action = oldPos < 0 ? std::make_shared<RemoveAction>(this, pos, cells)
                           : std::make_shared<RemoveAction>(this, pos, oldPos, cells);
  FireModifiedEvent(action, menuText);
  RemoveRow(pos);
}

void UndoableListbox::uChangeRow(const QString& menuText) {
  FireModifiedEvent(std::make_shared<ChangeRowAction>(this, lastSetIndex, ListIndex()), menuText);
}

void UndoableListbox::uMoveRow(int oldPos, int newPos, const QString& menuText, int originalPos) {
  FireModifiedEvent(std::make_shared<MoveAction>(this, oldPos, newPos, originalPos), menuText);
}

void UndoableListbox::uModifyRow(int row, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uModifyRow");
  const QStringList cells = rowCells(row);
  oldContents = cells;
  auto action = std::make_shared<ChangeAction>();
  action->sender = this;
  action->pos = row;
  action->oldContents = cells;
  action->newContents = cells;
  FireModifiedEvent(action, menuText);
}

void UndoableListbox::reNumberRows() {
  for (int i = 1; i <= Methods::Steps && i <= ListCount(); ++i)
    setCell(i - 1, 0, QString::number(i) + QLatin1Char('.'));
}

void UndoableListbox::uSwapRows(int row, int otherRow, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uSwapRows");
  const QStringList first = rowCells(row), second = rowCells(otherRow);
  restoreRow(row, second);
  restoreRow(otherRow, first);
  setListIndex(otherRow);
  FireModifiedEvent(std::make_shared<MoveAction>(this, row, otherRow), menuText);
}

void UndoableListbox::uModifyCell(int row, int column, const QString& menuText) {
  requireRow(row, "row");
  auto action = std::make_shared<ChangeAction>();
  action->sender = this;
  action->action = QStringLiteral("Cell");
  action->row = row;
  action->column = column;
  action->oldContents = Cell(row, column);
  action->newContents = action->oldContents;
  recordDirect(action, menuText);
}

void UndoableListbox::uModifyColumn(int column, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uModifyCoulmn");
  auto action = std::make_shared<ChangeAction>();
  action->sender = this;
  action->action = QStringLiteral("Column");
  action->column = column;
  action->oldContents = columnCells(column);
  action->newContents = action->oldContents;
  recordDirect(action, menuText);
}

void UndoableListbox::uModifyColumns(const QList<int>& columns, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uModifyCoulmns");
  auto action = std::make_shared<ChangeAction>();
  action->sender = this;
  action->action = QStringLiteral("Columns");
  for (int column : columns) {
    action->columns.append(column);
    action->oldColData.append(columnCells(column));
    action->newColData.append(columnCells(column));
  }
  recordDirect(action, menuText);
}

void UndoableListbox::uRemoveModify(int pos, UndoableListbox* target, int column, const QVariant& oldColText,
                                    const QVariant& newColText, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uRemoveModify");
  const ScopedFlag processing = processingScope(true);
  auto action = std::make_shared<RemoveAction>(this, pos, rowCells(pos));
  action->target = target;
  action->oldColContents = oldColText;
  action->newColContents = newColText;
  action->column = column;
  recordDirect(action, menuText);
  RemoveRow(pos);
}

void UndoableListbox::uInsertModify(int pos, const QVariant& rowText, UndoableListbox* target, int column,
                                    const QVariant& oldColText, const QVariant& newColText,
                                    const QString& menuText) {
  TW_TRAIL("UndoableListBox.uInsertModify");
  const ScopedFlag processing = processingScope(true);
  insertFilledRow(pos, fields(rowText));
  auto action = std::make_shared<InsertAction>(this, pos);
  action->target = target;
  action->oldColContents = oldColText;
  action->newColContents = newColText;
  action->column = column;
  recordDirect(action, menuText);
}

namespace {
// The merge text's rows: a text of row texts each followed by "<<" Tab ">>", or a list of rows.
QList<QStringList> mergeRows(const QVariant& text) {
  QList<QStringList> rows;
  if (text.typeId() == QMetaType::QVariantList) {
    for (const QVariant& row : text.toList())
      rows.append(row.typeId() == QMetaType::QStringList ? row.toStringList() : row.toString().split(QLatin1Char('\t')));
    return rows;
  }
  for (const QString& row : text.toString().split(UndoableListbox::kMergeSeparator)) rows.append(row.split(QLatin1Char('\t')));
  return rows;
}
}  // namespace

void UndoableListbox::uMergeRows(int oldPos, int newPos, const QVariant& oldText, const QVariant& newText,
                                 const QList<int>& rows, bool merge, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uMergeRows");
  // Rows out of order or outside the list would remove the wrong rows: refuse before changing any.
  requireRow(newPos, "merge target");
  for (int i = 0; i < rows.size(); ++i) {
    requireRow(rows[i], "merged row");
    if (i > 0 && rows[i] <= rows[i - 1])
      throw platform::OutOfBoundsException(QStringLiteral("Merged rows must be in ascending order"));
  }
  const ScopedFlag processing = processingScope(true);
  for (int i = 1; i < rows.size(); ++i) RemoveRow(rows[i] - (i - 1));
  const QStringList merged = fields(newText);
  for (int c = 0; c < ColumnCount(); ++c) setCell(newPos, c, merged.value(c));
  FireModifiedEvent(std::make_shared<MergeAction>(this, oldPos, newPos, oldText, newText, rows, merge), menuText);
  viewport()->update();
}

void UndoableListbox::uExpandRows(int oldPos, int newPos, const QVariant& oldText, const QVariant& newText,
                                  const QList<int>& rows, bool merge, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uExpandRows");
  const ScopedFlag processing = processingScope(true);
  const QList<QStringList> saved = mergeRows(oldText);
  for (int i = 1; i < rows.size(); ++i) insertFilledRow(rows[i], saved.value(i));
  requireRow(newPos, "merge target");
  const QStringList kept = saved.value(0);
  for (int c = 0; c < ColumnCount(); ++c) setCell(newPos, c, kept.value(c));
  FireModifiedEvent(std::make_shared<MergeAction>(this, oldPos, newPos, oldText, newText, rows, merge), menuText);
}

QString UndoableListbox::ContentsText() const {
  QString text;
  for (int r = 0; r < ListCount(); ++r) {
    for (int c = 0; c < ColumnCount(); ++c) text += Cell(r, c) + QChar(0);
    text += kContentsRowEnd;
  }
  return text;
}

QVariant UndoableListbox::ContentsSnapshot() const {
  // Each row: its column-0 tag, its cell texts, its check states, its open state.
  QVariantList rows;
  for (int r = 0; r < ListCount(); ++r) {
    QStringList texts;
    QVariantList checks;
    for (int c = 0; c < ColumnCount(); ++c) {
      texts.append(Cell(r, c));
      checks.append(CellCheck(r, c));
    }
    rows.append(QVariant(QVariantList{CellTag(r, 0), texts, checks, Expanded(r)}));
  }
  return QVariant(QVariantMap{{QStringLiteral("rows"), rows}});
}

void UndoableListbox::uChangeContents(const QVariant& contents, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uChangeContents");
  auto action = std::make_shared<ChangeAction>();
  action->sender = this;
  action->action = QStringLiteral("Contents");
  action->oldContents = ContentsSnapshot();
  action->newContents = contents;
  FireModifiedEvent(action, menuText);
  DeleteAllRows();
  if (contents.typeId() == QMetaType::QVariantMap) {
    for (const QVariant& entry : contents.toMap().value(QStringLiteral("rows")).toList()) {
      const QVariantList row = entry.toList();
      const QStringList texts = row.value(1).toStringList();
      const QVariantList checks = row.value(2).toList();
      const int r = AddRow();
      for (int c = 0; c < ColumnCount(); ++c) {
        setCell(r, c, texts.value(c));
        if (isCheckboxCell(r, c)) setCellCheck(r, c, checks.value(c).toBool());
      }
      setCellTag(r, 0, row.value(0));
      if (row.value(3).toBool()) model()->setData(model()->index(r, 0), true, kExpandedRole);
    }
    return;
  }
  for (const QString& piece : contents.toString().split(kContentsRowEnd)) {
    if (piece.isEmpty()) continue;
    const QStringList cells = piece.split(QChar(0));
    const int r = AddRow();
    for (int c = 0; c < ColumnCount(); ++c) setCell(r, c, cells.value(c));
    if (piece.contains(QLatin1Char('\t'))) setCellTag(r, 0, QStringLiteral("folder"));
  }
}

bool UndoableListbox::IsFolder(int row) const {
  return row >= 0 && row < ListCount() && !CellTag(row, 0).toString().isEmpty();
}

int UndoableListbox::ParentRowIndex(int row) const {
  if (row <= 0 || row >= ListCount() || IsFolder(row)) return -1;
  for (int r = row - 1; r >= 0; --r)
    if (IsFolder(r)) return r;
  return -1;
}

bool UndoableListbox::IsRowVisible(int row) const { return UtilityModule::IsRowVisible(*this, row); }

bool UndoableListbox::Expanded(int row) const {
  return row >= 0 && row < ListCount() && model()->index(row, 0).data(kExpandedRole).toBool();
}

void UndoableListbox::setExpanded(int row, bool expanded) {
  if (!IsFolder(row) || Expanded(row) == expanded) return;
  model()->setData(model()->index(row, 0), expanded, kExpandedRole);
  if (expanded)
    Event_ExpandRow(row);
  else
    Event_CollapseRow(row);
  viewport()->update();
}

void UndoableListbox::uExpandFolder(int oldPos, int newPos, const QVariant& oldContents_, const QVariant& newContents,
                                    int folderRow, bool expand, const QString& menuText) {
  TW_TRAIL("UndoableListBox.uExpandFolder");
  requireRow(folderRow, "folder row");
  const ScopedFlag processing = processingScope(true);
  const QString packed = Cell(folderRow, 1);
  int at = folderRow + 1;
  if (!packed.isEmpty()) {
    for (const QString& note : packed.split(kNoteSeparator)) {
      if (note.isEmpty()) continue;
      insertFilledRow(at, note.split(kCellSeparator));
      ++at;
    }
  }
  FireModifiedEvent(std::make_shared<FolderAction>(this, oldPos, newPos, oldContents_, newContents, folderRow, expand),
                    menuText);
}

void UndoableListbox::uCollapseFolder(int oldPos, int newPos, const QVariant& oldContents_,
                                      const QVariant& newContents, int folderRow, bool expand,
                                      const QString& menuText) {
  TW_TRAIL("UndoableListBox.uCollapseFolder");
  requireRow(folderRow, "folder row");
  const ScopedFlag processing = processingScope(true);
  while (folderRow + 1 < ListCount() && !IsFolder(folderRow + 1)) RemoveRow(folderRow + 1);
  setCell(folderRow, 1, newContents.toString());
  FireModifiedEvent(std::make_shared<FolderAction>(this, oldPos, newPos, oldContents_, newContents, folderRow, expand),
                    menuText);
  viewport()->update();
}

void UndoableListbox::moveRow(int from, int to) {
  const ScopedFlag quiet = raised(quietSelection_);
  const bool wasSelected = ListIndex() == from;
  QList<QStandardItem*> items = listModel()->takeRow(from);
  if (to >= ListCount())
    listModel()->appendRow(items);
  else
    listModel()->insertRow(to, items);
  if (wasSelected) {
    setListIndex(to);
    lastSetIndex = to;
  }
}

int UndoableListbox::uDragReorderHierarchical(int dropRow) {
  TW_TRAIL("UndoableListBox.uDragReorderHierarchical");
  int source = ListIndex();
  int drop = dropRow;
  int look;
  if (drop <= 0) {
    drop = 1;
    look = 0;
  } else {
    look = drop < source ? drop - 1 : drop;
  }
  if (source == drop) return drop;
  if (source < 0) return -1;
  if (IsFolder(look) && !Expanded(look)) {
    const bool above = drop < source;
    setExpanded(look, true);
    int notes = 0;
    for (int r = look + 1; r < ListCount() && !IsFolder(r); ++r) ++notes;
    if (above) source += notes;
    drop += notes;
  }
  if (IsFolder(source)) return -1;
  requireRow(source, "dragged row");
  if (drop > ListCount() - 1) drop = ListCount() - 1;
  moveRow(source, drop);
  setListIndex(drop);
  FireModifiedEvent(std::make_shared<MoveAction>(this, source, drop), QStringLiteral("Move Scratch Pad Item"));
  return drop;
}

// ---- Handlers ----

void UndoableListbox::Event_Open() {
  rowheight = QFontMetrics(font()).height() + 2;
  if (Open) Open();
}

void UndoableListbox::showEvent(QShowEvent* event) {
  ListBox::showEvent(event);
  if (!opened_) {
    opened_ = true;
    Event_Open();
  }
}

bool UndoableListbox::Event_MouseDown(int x, int y) {
  TW_TRAIL("UndoableListBox.MouseDown");
  return MouseDown ? MouseDown(x, y) : false;
}

void UndoableListbox::Event_MouseExit() { Dragged = false; }

void UndoableListbox::Event_CellGotFocus(int row, int column) {
  TW_TRAIL("UndoableListBox.CellGotFocus");
  oldContents = rowCells(row);
  if (CellGotFocus) CellGotFocus(row, column);
}

void UndoableListbox::Event_CellLostFocus(int row, int column) {
  TW_TRAIL("UndoableListBox.CellLostFocus");
  const QStringList now = rowCells(row);
  if (now != fields(oldContents)) {
    auto action = std::make_shared<ChangeAction>();
    action->sender = this;
    action->pos = row;
    action->oldContents = oldContents;
    action->newContents = now;
    FireModifiedEvent(action, QStringLiteral("Typing"));
  }
  if (CellLostFocus) CellLostFocus(row, column);
}

void UndoableListbox::Event_CellAction(int row, int column) {
  TW_TRAIL("UndoableListBox.CellAction");
  if (isCheckboxCell(row, column)) {
    const bool clicked = CellCheck(row, column);
    setCellCheck(row, column, !clicked);
    oldContents = rowCells(row);
    setCellCheck(row, column, clicked);
    auto action = std::make_shared<ChangeAction>();
    action->sender = this;
    action->pos = row;
    action->oldContents = oldContents;
    action->newContents = rowCells(row);
    FireModifiedEvent(action, QStringLiteral("Checkbox"));
  }
  if (CellAction) CellAction(row, column);
}

void UndoableListbox::Event_Change() {
  if (Change) Change();
  lastSetIndex = ListIndex();
  if (Dragged && Name() == kOutlineList) reNumberRows();
}

bool UndoableListbox::Event_CellBackgroundPaint(QPainter& g, int row, int column) {
  return CellBackgroundPaint ? CellBackgroundPaint(g, row, column) : false;
}

void UndoableListbox::Event_CollapseRow(int row) {
  TW_TRAIL("UndoableListBox.CollapseRow");
  if (noFolderChange) return;
  if (!Methods::ProcessingData)
    if (UndoWindow* host = viewsHost(this)) host->SaveData();
  const QString oldText = Cell(row, 1);
  QString newText;
  int notes = 0, nextFolder = -1;
  for (int i = row + 1; i < ListCount(); ++i) {
    if (IsFolder(i)) {
      nextFolder = i;
      break;
    }
    for (int c = 0; c < ColumnCount(); ++c) {
      if (c > 0) newText += kCellSeparator;
      newText += CellForm(i, c);
    }
    newText += kNoteSeparator;
    ++notes;
  }
  const QString menuText = Name() == kScratchPadList ? QStringLiteral("Collapse Scratch Pad Category")
                                                     : QStringLiteral("Collapse Folder");
  const int selected = ListIndex();
  const int newSelection = row < selected ? selected - notes : selected;
  if (row < selected && (nextFolder < 0 || selected < nextFolder))
    setListIndex(row);
  else
    lastSetIndex = newSelection;
  uCollapseFolder(ListIndex(), newSelection, oldText, newText, row, false, menuText);
  if (CollapseRow) CollapseRow(row);
}

void UndoableListbox::Event_ExpandRow(int row) {
  TW_TRAIL("UndoableListBox.ExpandRow");
  if (noFolderChange) return;
  if (!Methods::ProcessingData)
    if (UndoWindow* host = viewsHost(this)) host->SaveData();
  const QString contents = Cell(row, 1);
  int notes = 0;
  if (!contents.isEmpty())
    for (const QString& note : contents.split(kNoteSeparator))
      if (!note.isEmpty()) ++notes;
  const QString menuText =
      Name() == kScratchPadList ? QStringLiteral("Expand Scratch Pad Category") : QStringLiteral("Expand Folder");
  const int selected = ListIndex();
  const int newSelection = row < selected ? selected + notes : selected;
  uExpandFolder(selected, newSelection, contents, contents, row, true, menuText);
  if (ExpandRow) ExpandRow(row);
}

void UndoableListbox::Event_DoubleClick() {
  const int selected = ListIndex();
  if (Hierarchical && selected >= 0 && selected < ListCount()) setExpanded(selected, !Expanded(selected));
  if (DoubleClick) DoubleClick();
}

bool UndoableListbox::Event_DragReorderRows(int newPosition, int /*parentRow*/) {
  TW_TRAIL("UndoableListBox.DragReorderRows");
  Dragged = true;
  const int selected = ListIndex();
  if (Name() == kOutlineList) {
    if (selected != lastSetIndex)
      FireModifiedEvent(std::make_shared<ChangeRowAction>(this, lastSetIndex, selected), QStringLiteral("Change Step"));
    if (newPosition != selected)
      FireModifiedEvent(std::make_shared<MoveAction>(this, selected, newPosition, -1), QStringLiteral("Drag Step"));
  } else if (Name() == kScratchPadList && selected != lastSetIndex) {
    FireModifiedEvent(std::make_shared<ChangeRowAction>(this, lastSetIndex, selected),
                      QStringLiteral("Change Scratch Pad Item"));
  }
  if (Hierarchical) {
    newPosition = IsFolder(selected) ? -1 : uDragReorderHierarchical(newPosition);
    // A flat list selects the row when it moves it, after this handler.
    if (newPosition >= 0) setListIndex(newPosition);
  }
  return DragReorderRows ? DragReorderRows(newPosition) : false;
}

// ---- Undo ----

void UndoableListbox::Undo(const UndoableActionRef& action) {
  TW_TRAIL("UndoableListBox.Undo");
  const ScopedFlag remembered = processingScope(false);
  if (UndoWindow* host = viewsHost(this)) host->SaveData();

  if (const auto folder = std::dynamic_pointer_cast<FolderAction>(action))
    undoFolder(*folder);
  else if (const auto merge = std::dynamic_pointer_cast<MergeAction>(action))
    undoMerge(*merge);
  else if (const auto change = std::dynamic_pointer_cast<ChangeAction>(action))
    undoChange(*change);
  else if (const auto move = std::dynamic_pointer_cast<MoveAction>(action))
    undoMove(*move);
  else if (const auto insert = std::dynamic_pointer_cast<InsertAction>(action))
    undoInsert(*insert);
  else if (const auto row = std::dynamic_pointer_cast<ChangeRowAction>(action))
    undoSelection(*row);
  else if (const auto remove = std::dynamic_pointer_cast<RemoveAction>(action))
    undoRemove(*remove);

  afterUndo();
}

void UndoableListbox::undoFolder(const FolderAction& folder) {
  oldContents = folder.oldContents.toString();
  if (folder.expand)
    uCollapseFolder(folder.oldPos, folder.newPos, oldContents, folder.newContents.toString(), folder.folderRow, false,
                    folder.menuText);
  else
    uExpandFolder(folder.oldPos, folder.newPos, oldContents, folder.newContents.toString(), folder.folderRow, true,
                  folder.menuText);
  const ScopedFlag quiet = raised(noFolderChange);
  setExpanded(folder.folderRow, !Expanded(folder.folderRow));
}

void UndoableListbox::undoMerge(const MergeAction& merge) {
  oldContents = merge.oldContents;
  // The editors still show the row as it was: the selection moving must not store them over the
  // rows just put back. What follows every undo loads them from the selected row.
  const ScopedFlag quiet = processingScope(true);
  if (merge.merge) {
    uExpandRows(merge.oldPos, merge.newPos, merge.oldContents, merge.newContents, merge.rowArray, false,
                merge.menuText);
    setListIndex(merge.oldPos);
  } else {
    uMergeRows(merge.oldPos, merge.newPos, merge.oldContents, merge.newContents, merge.rowArray, true, merge.menuText);
    setListIndex(merge.newPos);
  }
}

void UndoableListbox::undoChange(const ChangeAction& change) {
  if (change.action == QLatin1String("Contents"))
    uChangeContents(change.oldContents, change.menuText);
  else if (change.action == QLatin1String("Cell"))
    undoCellChange(change);
  else if (change.action == QLatin1String("Column") || change.action == QLatin1String("Columns"))
    undoColumnChange(change);
  else
    undoRowChange(change);
}

void UndoableListbox::undoCellChange(const ChangeAction& change) {
  const int r = change.row, c = change.column;
  requireRow(r, "row");
  oldContents = change.oldContents.toString();
  auto inverse = std::make_shared<ChangeAction>();
  inverse->sender = this;
  inverse->action = QStringLiteral("Cell");
  inverse->oldContents = Cell(r, c);
  inverse->newContents = oldContents;
  inverse->row = r;
  inverse->column = c;
  recordDirect(inverse, QString());
  Methods::ProjectModified = true;
  setCell(r, c, oldContents.toString());
  setListIndex(r);
}

// One column ("Column") or several ("Columns") put back.
void UndoableListbox::undoColumnChange(const ChangeAction& change) {
  const bool one = change.action == QLatin1String("Column");
  auto inverse = std::make_shared<ChangeAction>();
  inverse->sender = this;
  inverse->action = change.action;
  if (one) {
    oldContents = change.oldContents;
    inverse->oldContents = columnCells(change.column);
    inverse->newContents = oldContents;
    inverse->column = change.column;
  } else {
    for (int i = 0; i < change.columns.size(); ++i) {
      inverse->columns.append(change.columns[i]);
      inverse->oldColData.append(columnCells(change.columns[i]));
      inverse->newColData.append(change.newColData.value(i));
    }
  }
  recordDirect(inverse, QString());
  Methods::ProjectModified = true;
  // The selection stays where it is: no row of the list is the one a column change is about.
  if (one) {
    restoreColumn(change.column, fields(oldContents));
  } else {
    for (int i = 0; i < change.columns.size(); ++i) {
      oldContents = change.oldColData.value(i);
      restoreColumn(change.columns[i], fields(oldContents));
    }
  }
}

void UndoableListbox::undoRowChange(const ChangeAction& change) {
  const int p = change.pos;
  requireRow(p, "row");
  oldContents = change.oldContents;
  auto inverse = std::make_shared<ChangeAction>();
  inverse->sender = this;
  inverse->pos = p;
  inverse->oldContents = rowCells(p);
  inverse->newContents = oldContents;
  FireModifiedEvent(inverse, QString());
  const bool checkChanged = restoreRow(p, fields(oldContents));
  Methods::Play(QStringLiteral("click2"));
  if (!checkChanged) setListIndex(p);
}

void UndoableListbox::undoMove(const MoveAction& move) {
  const int n = move.newPos, o = move.oldPos;
  requireRow(n, "moved row");
  if (o < 0 || o > ListCount() - 1)
    throw platform::OutOfBoundsException(QStringLiteral("No place %1 to move row %2 back to").arg(o).arg(n));
  {
    const ScopedFlag processing = processingScope(true);
    auto inverse = move.originalPos >= 0 ? std::make_shared<MoveAction>(this, n, o)
                                         : std::make_shared<MoveAction>(this, n, o, ListIndex());
    FireModifiedEvent(inverse, QString());
    moveRow(n, o);
  }
  Methods::Play(QStringLiteral("rattle"));
  setListIndex(move.originalPos >= 0 ? move.originalPos : o);
}

void UndoableListbox::undoInsert(const InsertAction& insert) {
  const int p = insert.pos;
  if (Name() == kOutlineList) --Methods::Steps;
  if (insert.target) {
    uRemoveModify(p, insert.target, insert.column, insert.newColContents, insert.oldColContents, insert.menuText);
    insert.target->restoreColumn(insert.column, fields(insert.oldColContents));
  } else {
    uRemoveRow(p, insert.menuText, insert.oldPos >= 0 ? insert.oldPos : -1);
  }
  setListIndex(insert.oldPos >= 0 ? insert.oldPos : p > 0 ? p - 1 : 0);
}

void UndoableListbox::undoSelection(const ChangeRowAction& row) {
  Methods::Play(QStringLiteral("console"));
  FireModifiedEvent(std::make_shared<ChangeRowAction>(this, row.newPos, row.oldPos), QString());
  setListIndex(row.oldPos);
}

void UndoableListbox::undoRemove(const RemoveAction& remove) {
  const int p = remove.pos;
  oldContents = remove.oldContents;
  if (Name() == kOutlineList) ++Methods::Steps;
  if (remove.target) {
    uInsertModify(p, oldContents, remove.target, remove.column, remove.newColContents, remove.oldColContents,
                  remove.menuText);
    remove.target->restoreColumn(remove.column, fields(remove.oldColContents));
  } else if (remove.oldPos < 0) {
    uInsertRow(p, oldContents, remove.menuText);
  } else {
    uChangeRowAndInsert(p, oldContents, remove.menuText);
  }
  setListIndex(p);
}

// The views show the list as it now is; a search starts afresh.
void UndoableListbox::afterUndo() {
  const bool stepList = Name() == kOutlineList;
  UndoWindow* host = viewsHost(this);
  if (stepList) {
    // Read once the rows are in place: the selection moving off a removed row reports the count
    // from before the removal.
    Methods::Steps = ListCount();
    reNumberRows();
    if (host) host->setStepCanvas(ListIndex() + 1);
  }
  if (host) {
    host->setFieldsData(true, true);
    host->resetFieldsData();
    if (stepList) host->UpdateListbox();
    host->setFieldFocus();
  }
  if (!Methods::searching) {
    if (stepList) ToolWindows::pauseSpelling();
    Methods::NewSearch = true;
    Methods::FoundWord = false;
  }
  viewport()->update();
}

// ---- Qt events ----

bool UndoableListbox::onTriangle(const QPoint& pos, int* row) const {
  const QModelIndex index = indexAt(pos);
  if (!index.isValid() || index.column() != 0 || !IsFolder(index.row())) return false;
  if (pos.x() - visualRect(index).left() >= kTriangleWidth) return false;
  *row = index.row();
  return true;
}

void UndoableListbox::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (Event_MouseDown(pos.x(), pos.y())) return;
  int row = -1;
  if (Hierarchical && event->button() == Qt::LeftButton && onTriangle(pos, &row)) {
    setExpanded(row, !Expanded(row));
    return;
  }
  ListBox::mousePressEvent(event);
}

void UndoableListbox::mouseDoubleClickEvent(QMouseEvent* event) {
  int row = -1;
  if (Hierarchical && event->button() == Qt::LeftButton && onTriangle(event->position().toPoint(), &row)) {
    // A quick second click on the triangle is a second toggle, not a double click on the row.
    setExpanded(row, !Expanded(row));
    return;
  }
  ListBox::mouseDoubleClickEvent(event);
  Event_DoubleClick();
}

void UndoableListbox::leaveEvent(QEvent* event) {
  Event_MouseExit();
  ListBox::leaveEvent(event);
}

void UndoableListbox::startDrag(Qt::DropActions supportedActions) {
  const ScopedFlag dragging = raised(dragging_);
  runDrag(supportedActions);
}

void UndoableListbox::runDrag(Qt::DropActions supportedActions) { ListBox::startDrag(supportedActions); }

void UndoableListbox::dragEnterEvent(QDragEnterEvent* event) {
  if (dragging_ || event->source() == this)
    event->acceptProposedAction();
  else
    event->ignore();
}

void UndoableListbox::dragMoveEvent(QDragMoveEvent* event) {
  if (!dragging_ && event->source() != this) {
    event->ignore();
    return;
  }
  ListBox::dragMoveEvent(event);
  event->accept();
}

void UndoableListbox::dropEvent(QDropEvent* event) {
  // Only a row of this list moves; drops from elsewhere are refused.
  if (!dragging_ && event->source() != this) {
    event->ignore();
    return;
  }
  const int source = ListIndex();
  // The gap the row was dropped into, then the index the row has once it sits there.
  const QPoint pos = event->position().toPoint();
  const QModelIndex at = indexAt(pos);
  int gap = ListCount();
  if (at.isValid()) gap = pos.y() < visualRect(at).center().y() ? at.row() : at.row() + 1;
  // Rows move as a whole: the drop never hands the model anything to insert or remove.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  setState(QAbstractItemView::NoState);
  viewport()->update();
  if (source < 0) return;
  const int target = gap > source ? gap - 1 : gap;
  const bool handled = Event_DragReorderRows(target, -1);
  if (!handled && !Hierarchical && target != source && target >= 0 && target < ListCount()) {
    moveRow(source, target);
    lastSetIndex = target;
    if (Dragged && Name() == kOutlineList) reNumberRows();
  }
}

bool UndoableListbox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool started = ListBox::edit(index, trigger, event);
  if (started && editRow_ < 0 && index.isValid()) {
    editRow_ = index.row();
    editColumn_ = index.column();
    Event_CellGotFocus(editRow_, editColumn_);
  }
  return started;
}

void UndoableListbox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const int row = editRow_, column = editColumn_;
  editRow_ = editColumn_ = -1;
  ListBox::closeEditor(editor, hint);
  // An editor closed while its window goes away has no history left to record into.
  if (row >= 0 && row < ListCount() && dynamic_cast<UndoWindow*>(window())) Event_CellLostFocus(row, column);
}
