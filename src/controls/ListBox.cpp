#include "controls/ListBox.h"
#include "controls/ListBoxRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kTypeRole = Qt::UserRole + 2;
// The place of a row in the order Sort computed.
constexpr int kSortRole = Qt::UserRole + 4;

// The list's model, able to take a whole list of rows as one reset.
class ListModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  // Runs `fill` with the model's own signals held back, then lets the views read it afresh: one
  // reset costs far less than a signal for every row and cell.
  template <typename Fill>
  void resetWith(Fill fill) {
    beginResetModel();
    {
      const QSignalBlocker quiet(this);
      fill();
    }
    endResetModel();
  }
};

// Puts the painter's origin at the cell's top left and clips it to the cell.
void enterCell(QPainter& g, const QRect& cell) {
  g.translate(cell.topLeft());
  g.setClipRect(QRect(QPoint(0, 0), cell.size()));
}
}  // namespace

ListBoxDelegate::ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  if (paintBackground(painter, option, index)) {
    opt.backgroundBrush = Qt::NoBrush;
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
  paintContent(painter, opt, index);
}

bool ListBoxDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  if (!list_->CellBackgroundPaint) return false;
  painter->save();
  enterCell(*painter, option.rect);
  const bool painted = list_->CellBackgroundPaint(*painter, index.row(), index.column());
  painter->restore();
  return painted;
}

void ListBoxDelegate::paintContent(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  // Check boxes keep the style's drawing.
  if (!list_->CellTextPaint || (opt.features & QStyleOptionViewItem::HasCheckIndicator)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  const QString text = opt.text;
  // The style draws the background and the selection as for any cell; the text is drawn here.
  QStyleOptionViewItem plain(opt);
  plain.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;

  painter->save();
  enterCell(*painter, opt.rect);
  painter->setFont(opt.font);
  const bool selected = opt.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  const QFontMetrics before(painter->font());
  const int x = textRect.left() - opt.rect.left() + margin;
  const int y = (opt.rect.height() - before.height()) / 2 + before.ascent();
  if (!list_->CellTextPaint(*painter, index.row(), index.column(), x, y)) {
    // With the font the handler left: a bold font is wider.
    const QFontMetrics metrics(painter->font());
    const int room = std::max(0, opt.rect.width() - x - margin);
    painter->drawText(x, y, metrics.elidedText(text, Qt::ElideRight, room));
  }
  painter->restore();
}

ListBox::ListBox(int columns, QWidget* parent) : QTreeView(parent), model_(new ListModel(0, columns, this)) {
  setModel(model_);
  setItemDelegate(new ListBoxDelegate(this));
  // Headings report presses; the list sorts by them itself (see headerPressed).
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, &ListBox::headerPressed);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without a horizontal scroll bar the list never scrolls sideways: selecting a row, or a key,
  // would otherwise bring a wide column's start into view and push the first columns out of it
  // with no way back.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (value != 0 && horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) horizontalScrollBar()->setValue(0);
  });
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

QImage ListBox::RowPicture(int row) const {
  const QStandardItem* item = model_->item(row, 0);
  return item ? item->data(Qt::DecorationRole).value<QImage>() : QImage();
}

void ListBox::setRowPicture(int row, const QImage& picture) {
  if (QStandardItem* item = cellItem(row, 0)) item->setData(picture.isNull() ? QVariant() : QVariant(picture), Qt::DecorationRole);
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

void setListRows(ListBox& list, const QList<QStringList>& rows) {
  list.DeleteAllRows();
  QStandardItemModel* model = list.listModel();
  int columns = model->columnCount();
  for (const QStringList& cells : rows) columns = std::max(columns, int(cells.size()));
  if (columns > model->columnCount()) model->setColumnCount(columns);
  static_cast<ListModel*>(model)->resetWith([&] {
    model->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
      const QStringList& cells = rows.at(row);
      for (int c = 0; c < columns; ++c) {
        // The cell's kind set before it goes in, as applyType would set it after.
        auto* item = new QStandardItem(cells.value(c));
        const int type = list.ColumnType(c);
        item->setCheckable(type == ListBox::TypeCheckbox);
        if (type == ListBox::TypeCheckbox) item->setCheckState(Qt::Unchecked);
        item->setEditable(type == ListBox::TypeEditable);
        model->setItem(row, c, item);
      }
    }
  });
}

QSize ListBox::cellSize(const QPainter& g) { return g.clipBoundingRect().toAlignedRect().size(); }

int ListBox::compareRows(int row1, int row2, int column) {
  int result = 0;
  if (CompareRows && CompareRows(row1, row2, column, result)) return result;
  return Cell(row1, column).compare(Cell(row2, column), Qt::CaseInsensitive);
}

void ListBox::Sort() {
  const int column = sortedColumn_;
  const int rows = ListCount();
  if (column < 0 || column >= model_->columnCount() || rows < 2) return;
  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  // A row goes first only when the comparison says so both ways round, so a comparison that never
  // answers 0 still leaves equal rows in their order, and one that contradicts itself cannot upset
  // the sort.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (sortDirection_ < 0) std::swap(a, b);
    return compareRows(a, b, column) < 0 && compareRows(b, a, column) > 0;
  });
  for (int place = 0; place < rows; ++place)
    if (QStandardItem* item = cellItem(order[size_t(place)], column)) item->setData(place, kSortRole);
  // The model's own sort moves the rows as one layout change: the selection follows its row.
  const int oldRole = model_->sortRole();
  model_->setSortRole(kSortRole);
  model_->sort(column, Qt::AscendingOrder);
  model_->setSortRole(oldRole);
  for (int row = 0; row < rows; ++row)
    if (QStandardItem* item = model_->item(row, column)) item->setData(QVariant(), kSortRole);
}

void ListBox::headerPressed(int column) {
  if (HeaderPressed && HeaderPressed(column)) return;
  // A second press on the sorted column turns the order round.
  if (column == sortedColumn_)
    sortDirection_ = -sortDirection_;
  else
    sortDirection_ = 1;
  sortedColumn_ = column;
  Sort();
}
