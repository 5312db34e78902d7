#pragma once
// A grid list in which one cell, not a row, is the selection: a click on a cell with text selects
// it, the selected cell is a grey block with white text, and the list draws its own thin grid.
// It also reports the cell under the pointer.

#include <QHash>
#include <functional>

#include "controls/ListBox.h"

class CellClickListbox : public ListBox {
  Q_OBJECT
 public:
  explicit CellClickListbox(int columns = 1, QWidget* parent = nullptr);

  // The selected cell; (0, 0) until a click or the owner changes it. -1 selects no cell.
  int SelectedRow = 0;
  int SelectedColumn = 0;

  // Height of every row; 18 unless the owner sets another.
  int DefaultRowHeight() const { return rowHeight_; }
  void setDefaultRowHeight(int height);
  // Where a column's text starts within its cell; 3 for every column unless the owner sets another.
  int ColumnAlignmentOffset(int column) const { return offsets_.value(column, 3); }
  void setColumnAlignmentOffset(int column, int offset);

  // ---- Events raised to the owner; an unset slot does nothing ----
  // Raised once, when the list first shows: the owner may change the row height and offsets.
  std::function<void()> Open;
  // A press on a cell, x and y within the cell; true keeps the list from selecting the row.
  std::function<bool(int row, int column, int x, int y)> CellClick;
  // The cell under the pointer on every move, then the move itself (viewport coordinates).
  std::function<void(int row, int column)> MouseOverCell;
  std::function<void(int x, int y)> MouseMove;
  // Before a cell's text is drawn with the colour the list chose; true: the owner drew it.
  std::function<bool(QPainter& g, int row, int column, int x, int y)> CellTextPaint;

  // The list paints every background itself; the owner cannot take that over.
 private:
  using ListBox::CellBackgroundPaint;

 public:
  // The two paint steps, as the list's delegate runs them in the cell's own coordinates.
  bool paintCellBackground(QPainter& g, int row, int column) const;
  bool paintCellText(QPainter& g, int row, int column, int x, int y);

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool isSelectedCell(int row, int column) const { return row == SelectedRow && column == SelectedColumn; }
  bool rowSelected(int row) const;

  int rowHeight_ = 18;
  QHash<int, int> offsets_;
  bool opened_ = false;
};
