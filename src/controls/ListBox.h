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

  QStandardItemModel* listModel() const { return model_; }

 private:
  QStandardItemModel* model_;
};
