#include "controls/SelectColorBevel.h"

#include <QColorDialog>
#include <QPainter>

SelectColorBevel::SelectColorBevel(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    const QColor chosen = pickColor ? pickColor(ButtonColor, this) : QColorDialog::getColor(ButtonColor, this);
    if (chosen.isValid() && chosen != ButtonColor) SetColor(chosen);
  });
}

void SelectColorBevel::SetColor(const QColor& color) {
  ButtonColor = color;
  update();
}

void SelectColorBevel::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter g(this);
  const int side = std::max(std::min(width(), height()) - 8, 4);
  const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
  g.fillRect(square, ButtonColor);
  g.setPen(Qt::black);
  g.drawRect(square.adjusted(0, 0, -1, -1));
}
