#include "controls/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The first repeat waits a little longer, so that a click is one step.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;
}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  connect(&repeat_, &QTimer::timeout, this, [this] {
    repeat_.setInterval(kRepeatMs);
    step();
  });
}

void UpDownArrows::step() {
  if (pressed_ > 0 && Up) Up(this);
  if (pressed_ < 0 && Down) Down(this);
}

void UpDownArrows::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal half = frame.height() / 2.0;
  const QColor face = palette().color(QPalette::Button);
  const QColor pressedFace = face.darker(125);
  g.setPen(palette().color(QPalette::Mid));
  g.setBrush(pressed_ > 0 ? pressedFace : face);
  g.drawRoundedRect(QRectF(frame.left(), frame.top(), frame.width(), half), 2, 2);
  g.setBrush(pressed_ < 0 ? pressedFace : face);
  g.drawRoundedRect(QRectF(frame.left(), frame.top() + half, frame.width(), half), 2, 2);
  // Two small triangles, one in each half.
  const qreal cx = frame.center().x(), w = std::max<qreal>(2.0, frame.width() / 2.0 - 1.5), h = w * 0.8;
  auto triangle = [&](qreal cy, bool up) {
    QPainterPath p;
    p.moveTo(cx - w, cy + (up ? h / 2 : -h / 2));
    p.lineTo(cx + w, cy + (up ? h / 2 : -h / 2));
    p.lineTo(cx, cy + (up ? -h / 2 : h / 2));
    p.closeSubpath();
    g.fillPath(p, isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
  };
  triangle(frame.top() + half / 2.0, true);
  triangle(frame.top() + half * 1.5, false);
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = event->position().y() < height() / 2.0 ? 1 : -1;
  update();
  step();
  repeat_.start(kFirstRepeatMs);
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  repeat_.stop();
  pressed_ = 0;
  update();
}

void UpDownArrows::mouseMoveEvent(QMouseEvent* event) {
  if (MouseMove) MouseMove(this, int(event->position().x()), int(event->position().y()));
}

void UpDownArrows::leaveEvent(QEvent*) {
  // A drag off the arrows stops the repeat, as a released button would.
  if (!repeat_.isActive()) return;
  repeat_.stop();
  pressed_ = 0;
  update();
}
