#pragma once
// A list of rows of text cells on a Qt model/view pair: the rows are data that readers and
// writers use without painting anything.

#include <QStandardItemModel>
#include <QTreeView>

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

 protected:
  // The cell's item, made when missing; null outside the list.
  QStandardItem* cellItem(int row, int column);
  void applyType(int row, int column);

 private:
  QStandardItemModel* model_;
  QList<int> columnTypes_;
};
