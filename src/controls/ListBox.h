#pragma once
// A list of rows of text cells on a Qt model/view pair: the rows are data that readers and
// writers use without painting anything.

#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>

class ListBox;
class QPainter;

// Paints a list's cells: the host may paint a cell's background and set (or draw) its text.
// While a host handler runs, the painter's origin is the cell's top left corner and its clip is
// the cell (see ListBox::cellSize).
class ListBoxDelegate : public QStyledItemDelegate {
 public:
  explicit ListBoxDelegate(ListBox* list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  // Raises CellBackgroundPaint; true when the host painted the background, which then stays as
  // painted: the list draws neither its own background nor its selection colour for the cell.
  bool paintBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
  // The rest of the cell: its text goes through CellTextPaint when the host listens to it.
  void paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

  ListBox* list_;
};

class ListBox : public QTreeView {
  Q_OBJECT
 public:
  explicit ListBox(int columns = 1, QWidget* parent = nullptr);

  int ListCount() const;
  // The selected row counted from 0; -1 when none.
  int ListIndex() const;
  void setListIndex(int row);
  QString Cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  // A value kept with a cell and never shown; the scratch pad marks its category rows with one.
  QVariant CellTag(int row, int column) const;
  void setCellTag(int row, int column, const QVariant& tag);
  // Adds a row with the given first cell and returns its index.
  int AddRow(const QString& first = {});
  // The picture shown at the start of a row; a null picture removes it.
  QImage RowPicture(int row) const;
  void setRowPicture(int row, const QImage& picture);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ColumnCount() const { return model_->columnCount(); }
  // Inserts a row before `row` (appends when it is the row count) and returns its index.
  int InsertRow(int row, const QString& first = {});

  // Cell and column types: a cell of the default type takes its column's type.
  enum CellKind { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };
  int ColumnType(int column) const;
  void setColumnType(int column, int type);
  int CellType(int row, int column) const;
  void setCellType(int row, int column, int type);
  // A check-box cell: its own type, or the default type in a check-box column.
  bool isCheckboxCell(int row, int column) const;
  bool CellCheck(int row, int column) const;
  void setCellCheck(int row, int column, bool checked);
  // The cell as the text forms write it: a check-box cell "TRUE" or "FALSE", else its text.
  QString CellForm(int row, int column) const;

  QStandardItemModel* listModel() const { return model_; }

  // ---- Events raised to the host; an unset slot does nothing ----
  // Paints the background of a cell; true: painted, the list adds nothing (no selection colour).
  std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaint;
  // Before the list draws a cell's text at x, y (the baseline) with the painter's pen and font,
  // which the handler may change; true: the handler drew the text itself.
  std::function<bool(QPainter& g, int row, int column, int x, int y)> CellTextPaint;
  // Compares two rows in a column for sorting: true when it set `result` (negative: row1 goes
  // first, positive: row2 goes first, 0: keep their order); false leaves the list's own
  // comparison of the texts.
  std::function<bool(int row1, int row2, int column, int& result)> CompareRows;
  // A press on a column heading; true keeps the list from sorting by that column.
  std::function<bool(int column)> HeaderPressed;

  // The size of the cell a painter of the two paint events draws into.
  static QSize cellSize(const QPainter& g);

  // ---- Sorting ----
  // The column Sort orders by; -1 for none. A heading press sets it.
  int SortedColumn() const { return sortedColumn_; }
  void setSortedColumn(int column) { sortedColumn_ = column; }
  // 1 ascending, -1 descending.
  int ColumnSortDirection() const { return sortDirection_; }
  void setColumnSortDirection(int direction) { sortDirection_ = direction < 0 ? -1 : 1; }
  // Orders the rows by the sorted column; the selected row stays selected. Rows that compare equal
  // keep their order.
  void Sort();

 protected:
  // The cell's item, made when missing; null outside the list.
  QStandardItem* cellItem(int row, int column);
  void applyType(int row, int column);

 private:
  QStandardItemModel* model_;
  QList<int> columnTypes_;
  int sortedColumn_ = -1;
  int sortDirection_ = 1;
  // The order of two rows by the host's comparison or by their texts.
  int compareRows(int row1, int row2, int column);
  void headerPressed(int column);
};
