#include "controls/KillerToolBar.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

KillerToolBar::KillerToolBar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
}

void KillerToolBar::Event_Open() {
  if (opened_) return;
  opened_ = true;
  if (Open) Open(this);
  layoutButtons();
}

void KillerToolBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Event_Open();
}

void KillerToolBar::addButton(const QString& name, const QString& caption) {
  Button b;
  b.name = name;
  b.caption = caption;
  buttons_.append(b);
  layoutButtons();
}

int KillerToolBar::indexOf(const QString& name) const {
  for (int i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].name == name) return i;
  return -1;
}

void KillerToolBar::EnableButton(const QString& name, bool enabled, bool refresh) {
  const int i = indexOf(name);
  if (i < 0 || buttons_[i].enabled == enabled) return;
  buttons_[i].enabled = enabled;
  if (refresh) repaint();
}

bool KillerToolBar::ButtonEnabled(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && buttons_[i].enabled;
}

void KillerToolBar::SelectButton(const QString& name, bool selected, bool update) {
  const int i = indexOf(name);
  if (i < 0) return;
  buttons_[i].selected = selected;
  if (update) Update();
}

bool KillerToolBar::ButtonSelected(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && buttons_[i].selected;
}

void KillerToolBar::setButtonColor(const QString& name, const QColor& color, bool update) {
  const int i = indexOf(name);
  if (i < 0) return;
  buttons_[i].swatch = color;
  if (update) repaint();
}

void KillerToolBar::setButtonMenu(const QString& name, QMenu* menu) {
  const int i = indexOf(name);
  if (i >= 0) buttons_[i].menu = menu;
}

void KillerToolBar::Update() {
  layoutButtons();
  repaint();
}

void KillerToolBar::LostFocus(bool lost) {
  hasLostFocus = lost;
  update();
}

QRect KillerToolBar::buttonRect(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && i < rects_.size() ? rects_[i] : QRect();
}

void KillerToolBar::layoutButtons() {
  rects_.clear();
  const QFontMetrics fm(font());
  int x = 4;
  for (const Button& b : buttons_) {
    const int w = fm.horizontalAdvance(b.caption) + (b.swatch.isValid() ? 26 : 14);
    rects_.append(QRect(x, 3, w, std::max(height() - 6, 10)));
    x += w + 3;
  }
}

int KillerToolBar::buttonAt(const QPoint& p) const {
  for (int i = 0; i < rects_.size(); ++i)
    if (rects_[i].contains(p)) return i;
  return -1;
}

void KillerToolBar::paintEvent(QPaintEvent*) {
  ++paintCount_;
  if (rects_.size() != buttons_.size()) layoutButtons();
  QPainter p(this);
  const QPalette pal = palette();
  QLinearGradient bg(0, 0, 0, height());
  bg.setColorAt(0, hasLostFocus ? QColor(236, 236, 236) : QColor(226, 230, 236));
  bg.setColorAt(1, hasLostFocus ? QColor(224, 224, 224) : QColor(196, 203, 212));
  p.fillRect(rect(), bg);
  p.setPen(QColor(150, 150, 150));
  p.drawLine(0, height() - 1, width(), height() - 1);
  for (int i = 0; i < buttons_.size(); ++i) {
    const Button& b = buttons_[i];
    const QRect r = rects_[i].adjusted(0, 0, -1, -1);
    if (b.selected || (i == pressed_ && b.enabled)) {
      p.fillRect(r, QColor(170, 182, 198));
      p.setPen(QColor(110, 120, 135));
      p.drawRect(r);
    } else if (i == hovered_ && b.enabled) {
      p.setPen(QColor(150, 160, 175));
      p.drawRect(r);
    }
    QRect text = r;
    if (b.swatch.isValid()) {
      p.fillRect(QRect(r.left() + 5, r.center().y() - 5, 11, 11), b.swatch);
      text.setLeft(r.left() + 12);
    }
    p.setPen(b.enabled && !hasLostFocus ? pal.color(QPalette::WindowText) : QColor(150, 150, 150));
    p.drawText(text, Qt::AlignCenter, b.caption);
  }
}

void KillerToolBar::mousePressEvent(QMouseEvent* event) {
  pressed_ = buttonAt(event->position().toPoint());
  if (pressed_ >= 0 && buttons_[pressed_].enabled && buttons_[pressed_].menu) {
    const QRect cell = rects_[pressed_];
    pressed_ = -1;
    buttons_[buttonAt(cell.center())].menu->popup(mapToGlobal(cell.bottomLeft()));
    return;
  }
  update();
}

void KillerToolBar::mouseReleaseEvent(QMouseEvent* event) {
  const int i = buttonAt(event->position().toPoint());
  const int was = pressed_;
  pressed_ = -1;
  update();
  if (i >= 0 && i == was && buttons_[i].enabled && Action) Action(this, buttons_[i].name, buttons_[i].caption);
}

void KillerToolBar::mouseMoveEvent(QMouseEvent* event) {
  const int i = buttonAt(event->position().toPoint());
  if (i == hovered_) return;
  hovered_ = i;
  update();
  if (HelpTagText) HelpTagText(this, i >= 0 ? buttons_[i].caption : QString());
}

void KillerToolBar::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (MouseEnter) MouseEnter(this);
}

void KillerToolBar::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hovered_ = -1;
  update();
  if (MouseExit) MouseExit(this);
}
