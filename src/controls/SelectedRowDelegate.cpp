#include "controls/SelectedRowDelegate.h"

#include <QPainter>

#include "app/UtilityModule.h"

void SelectedRowDelegate::paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  const bool selected = o.state & QStyle::State_Selected;
  o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  if (stripes_ && index.row() % 2 == 0) g->fillRect(o.rect, QColor(232, 235, 255));
  if (selected) {
    g->save();
    g->translate(o.rect.topLeft());
    g->setClipRect(QRect(QPoint(0, 0), o.rect.size()));
    UtilityModule::DrawGradient(*g, 0, o.rect.height(), QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224),
                                -1, o.rect.width() + 1);
    g->restore();
    o.palette.setColor(QPalette::Text, Qt::white);
  }
  QStyledItemDelegate::paint(g, o, index);
}
