#include "controls/CellClickListbox.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kGrey(128, 128, 128);

// Every row is as high as the list's default row height.
class CellClickDelegate : public ListBoxDelegate {
 public:
  explicit CellClickDelegate(CellClickListbox* list) : ListBoxDelegate(list), grid_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {ListBoxDelegate::sizeHint(option, index).width(), grid_->DefaultRowHeight()};
  }

 private:
  CellClickListbox* grid_;
};

}  // namespace

CellClickListbox::CellClickListbox(int columns, QWidget* parent) : ListBox(columns, parent) {
  QAbstractItemDelegate* plain = itemDelegate();
  setItemDelegate(new CellClickDelegate(this));
  delete plain;
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  ListBox::CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    return paintCellBackground(g, row, column);
  };
  ListBox::CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
    return paintCellText(g, row, column, x, y);
  };
}

void CellClickListbox::setDefaultRowHeight(int height) {
  rowHeight_ = std::max(height, 1);
  // Uniform rows are measured once; a new height needs them measured again.
  scheduleDelayedItemsLayout();
}

void CellClickListbox::setColumnAlignmentOffset(int column, int offset) {
  offsets_[column] = offset;
  viewport()->update();
}

bool CellClickListbox::rowSelected(int row) const {
  return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

bool CellClickListbox::paintCellBackground(QPainter& g, int row, int column) const {
  const QSize cell = cellSize(g);
  const int w = cell.width(), h = cell.height();
  if (isSelectedCell(row, column) && !Cell(row, column).isEmpty()) {
    g.fillRect(0, 0, w, h, kGrey);
  } else if (rowSelected(row)) {
    // Everything but the left column and the bottom row, so the row highlight never shows.
    g.fillRect(1, 0, w - 1, h - 1, Qt::white);
  }
  // Each cell draws its left and bottom edges; the last column and the first row close the grid.
  g.fillRect(0, 0, 1, h + 1, kGrey);
  if (column == ColumnCount() - 1) g.fillRect(w - 1, 0, 1, h, kGrey);
  g.fillRect(0, h - 1, w, 1, kGrey);
  if (row == 0) g.fillRect(0, 0, w, 1, kGrey);
  return true;
}

bool CellClickListbox::paintCellText(QPainter& g, int row, int column, int x, int y) {
  if (isSelectedCell(row, column)) {
    g.setPen(Qt::white);
  } else if (rowSelected(row)) {
    g.setPen(Qt::black);
  }
  if (CellTextPaint && CellTextPaint(g, row, column, x, y)) return true;
  // The list's own drawing, from the column's alignment offset.
  const int offset = ColumnAlignmentOffset(column);
  const QFontMetrics metrics(g.font());
  const int room = std::max(0, cellSize(g).width() - offset);
  g.drawText(offset, y, metrics.elidedText(Cell(row, column), Qt::ElideRight, room));
  return true;
}

void CellClickListbox::showEvent(QShowEvent* event) {
  ListBox::showEvent(event);
  if (opened_) return;
  opened_ = true;
  if (Open) Open();
}

void CellClickListbox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  if (index.isValid()) {
    const int row = index.row(), column = index.column();
    if (!Cell(row, column).isEmpty()) {
      SelectedRow = row;
      SelectedColumn = column;
    }
    // The old block may lie in a row whose selection does not change.
    viewport()->update();
    const QRect cell = visualRect(index);
    if (CellClick && CellClick(row, column, at.x() - cell.left(), at.y() - cell.top())) {
      event->accept();
      return;
    }
  }
  ListBox::mousePressEvent(event);
}

void CellClickListbox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The column by x and the row by y, each 0 beyond the grid. Rows are the list's own, so a
  // scrolled list reports the row under the pointer.
  const int column = std::max(columnAt(at.x()), 0);
  const QModelIndex index = indexAt(QPoint(columnViewportPosition(0), at.y()));
  if (MouseOverCell) MouseOverCell(index.isValid() ? index.row() : 0, column);
  if (MouseMove) MouseMove(at.x(), at.y());
  ListBox::mouseMoveEvent(event);
}
