#include "controls/ListBox.h"

ListBox::ListBox(int columns, QWidget* parent) : QTreeView(parent), model_(new QStandardItemModel(0, columns, this)) {
  setModel(model_);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ListBox::ListCount() const { return model_->rowCount(); }

int ListBox::ListIndex() const {
  const QModelIndex current = selectionModel()->currentIndex();
  if (!current.isValid() || !selectionModel()->isRowSelected(current.row(), QModelIndex())) return -1;
  return current.row();
}

void ListBox::setListIndex(int row) {
  if (row < 0 || row >= ListCount()) {
    selectionModel()->clear();
    return;
  }
  selectionModel()->setCurrentIndex(model_->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString ListBox::Cell(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item ? item->text() : QString();
}

void ListBox::setCell(int row, int column, const QString& text) {
  if (QStandardItem* item = cellItem(row, column)) item->setText(text);
}

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kTypeRole = Qt::UserRole + 2;
}  // namespace

QStandardItem* ListBox::cellItem(int row, int column) {
  if (row < 0 || row >= ListCount() || column < 0) return nullptr;
  if (column >= model_->columnCount()) model_->setColumnCount(column + 1);
  QStandardItem* item = model_->item(row, column);
  if (!item) {
    item = new QStandardItem;
    item->setEditable(false);
    model_->setItem(row, column, item);
    applyType(row, column);
  }
  return item;
}

int ListBox::InsertRow(int row, const QString& first) {
  if (row < 0 || row >= ListCount()) return AddRow(first);
  QList<QStandardItem*> items;
  for (int c = 0; c < model_->columnCount(); ++c) {
    auto* item = new QStandardItem(c == 0 ? first : QString());
    item->setEditable(false);
    items.append(item);
  }
  model_->insertRow(row, items);
  for (int c = 0; c < model_->columnCount(); ++c) applyType(row, c);
  return row;
}

int ListBox::ColumnType(int column) const { return columnTypes_.value(column, TypeDefault); }

void ListBox::setColumnType(int column, int type) {
  if (column < 0) return;
  while (columnTypes_.size() <= column) columnTypes_.append(TypeDefault);
  columnTypes_[column] = type;
  for (int row = 0; row < ListCount(); ++row) applyType(row, column);
}

int ListBox::CellType(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item ? item->data(kTypeRole).toInt() : TypeDefault;
}

void ListBox::setCellType(int row, int column, int type) {
  if (QStandardItem* item = cellItem(row, column)) {
    item->setData(type, kTypeRole);
    applyType(row, column);
  }
}

bool ListBox::isCheckboxCell(int row, int column) const {
  const int own = CellType(row, column);
  return own == TypeCheckbox || (own == TypeDefault && ColumnType(column) == TypeCheckbox);
}

void ListBox::applyType(int row, int column) {
  QStandardItem* item = model_->item(row, column);
  if (!item) return;
  const int own = item->data(kTypeRole).toInt();
  const int type = own == TypeDefault ? ColumnType(column) : own;
  item->setCheckable(type == TypeCheckbox);
  if (type == TypeCheckbox && !item->data(Qt::CheckStateRole).isValid()) item->setCheckState(Qt::Unchecked);
  item->setEditable(type == TypeEditable);
}

bool ListBox::CellCheck(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item && item->checkState() == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool checked) {
  if (QStandardItem* item = cellItem(row, column)) item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QString ListBox::CellForm(int row, int column) const {
  if (isCheckboxCell(row, column)) return CellCheck(row, column) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
  return Cell(row, column);
}

QVariant ListBox::CellTag(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item ? item->data(kTagRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant& tag) {
  if (QStandardItem* item = cellItem(row, column)) item->setData(tag, kTagRole);
}

int ListBox::AddRow(const QString& first) {
  QList<QStandardItem*> items;
  for (int c = 0; c < model_->columnCount(); ++c) {
    auto* item = new QStandardItem(c == 0 ? first : QString());
    item->setEditable(false);
    items.append(item);
  }
  model_->appendRow(items);
  const int row = model_->rowCount() - 1;
  for (int c = 0; c < model_->columnCount(); ++c) applyType(row, c);
  return row;
}

void ListBox::RemoveRow(int row) {
  if (row >= 0 && row < ListCount()) model_->removeRow(row);
}

void ListBox::DeleteAllRows() { model_->removeRows(0, model_->rowCount()); }
