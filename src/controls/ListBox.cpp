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
  if (row < 0 || row >= ListCount() || column < 0) return;
  if (column >= model_->columnCount()) model_->setColumnCount(column + 1);
  QStandardItem* item = model_->item(row, column);
  if (!item) {
    item = new QStandardItem;
    item->setEditable(false);
    model_->setItem(row, column, item);
  }
  item->setText(text);
}

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
}

QVariant ListBox::CellTag(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item ? item->data(kTagRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant& tag) {
  if (row < 0 || row >= ListCount() || column < 0) return;
  if (column >= model_->columnCount()) model_->setColumnCount(column + 1);
  QStandardItem* item = model_->item(row, column);
  if (!item) {
    item = new QStandardItem;
    item->setEditable(false);
    model_->setItem(row, column, item);
  }
  item->setData(tag, kTagRole);
}

int ListBox::AddRow(const QString& first) {
  QList<QStandardItem*> items;
  for (int c = 0; c < model_->columnCount(); ++c) {
    auto* item = new QStandardItem(c == 0 ? first : QString());
    item->setEditable(false);
    items.append(item);
  }
  model_->appendRow(items);
  return model_->rowCount() - 1;
}

void ListBox::RemoveRow(int row) {
  if (row >= 0 && row < ListCount()) model_->removeRow(row);
}

void ListBox::DeleteAllRows() { model_->removeRows(0, model_->rowCount()); }
