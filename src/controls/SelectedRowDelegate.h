#pragma once
// Rows of the program's lists: the selected row in the program's blue gradient with white text,
// optionally the even rows striped light blue; the view draws no highlight of its own.
#include <QStyledItemDelegate>

class SelectedRowDelegate : public QStyledItemDelegate {
 public:
  explicit SelectedRowDelegate(QObject* parent, bool stripes = false) : QStyledItemDelegate(parent), stripes_(stripes) {}
  void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  bool stripes_;
};
