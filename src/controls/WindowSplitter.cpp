#include "controls/WindowSplitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

WindowSplitterHandle::WindowSplitterHandle(Qt::Orientation orientation, WindowSplitter* parent)
    : QSplitterHandle(orientation, parent), owner_(parent) {
  setMouseTracking(true);
}

void WindowSplitterHandle::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (owner_->Paint)
    owner_->Paint(owner_, g, false);
  else
    g.fillRect(rect(), QColor(200, 200, 200));
}

void WindowSplitterHandle::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (owner_->MouseDown && owner_->MouseDown(owner_, p.x(), p.y())) return;
  if (!owner_->Enabled()) return;
  QSplitterHandle::mousePressEvent(event);
}

void WindowSplitterHandle::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (!owner_->Enabled() || owner_->DoubleClickAction != 2) return;
  if (owner_->IsDocked())
    owner_->Undock();
  else
    owner_->Dock(false);
}

void WindowSplitterHandle::enterEvent(QEnterEvent* event) {
  QSplitterHandle::enterEvent(event);
  if (owner_->MouseEnter) owner_->MouseEnter(owner_);
}

void WindowSplitterHandle::leaveEvent(QEvent* event) {
  QSplitterHandle::leaveEvent(event);
  if (owner_->MouseExit) owner_->MouseExit(owner_);
}

WindowSplitter::WindowSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setHandleWidth(9);
  setChildrenCollapsible(true);
  setOpaqueResize(true);
  connect(this, &QSplitter::splitterMoved, this, [this] { noteMove(); });
}

QSplitterHandle* WindowSplitter::createHandle() { return new WindowSplitterHandle(orientation(), this); }

WindowSplitterHandle* WindowSplitter::divider() const {
  return count() > 1 ? static_cast<WindowSplitterHandle*>(handle(1)) : nullptr;
}

void WindowSplitter::AddControl(QWidget* control, bool beforeSplitter) {
  if (beforeSplitter)
    insertWidget(0, control);
  else
    addWidget(control);
  control->setMinimumSize(0, 0);
  if (count() == 2) {
    // The views take every change of the window's width; the list side keeps its own.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    setCollapsible(0, false);
    setCollapsible(1, true);
  }
}

int WindowSplitter::Position() const {
  if (count() < 2) return 0;
  const QList<int> s = sizes();
  return x() + s.value(0);
}

bool WindowSplitter::IsDocked() const { return count() > 1 && sizes().value(1) == 0; }

void WindowSplitter::applySizes(int position) {
  const int room = width() - handleWidth();
  position = std::clamp(position - x(), 0, std::max(room, 0));
  setSizes({position, room - position});
}

void WindowSplitter::setPosition(int position) {
  if (count() < 2) return;
  applySizes(position);
  noteMove();
}

void WindowSplitter::Dock(bool before) {
  if (before || count() < 2 || IsDocked()) return;
  undockedSide_ = x() + width() - Position();
  applySizes(x() + width());
  noteMove();
}

void WindowSplitter::Undock() {
  if (count() < 2 || !IsDocked()) return;
  // The list side comes back at the width it had, measured from the right edge; one too narrow
  // to show the list, or wider than the window, goes back to the layout's width.
  int side = undockedSide_;
  if (side <= handleWidth() + 10 || side > width()) side = 257;
  applySizes(x() + width() - side);
  noteMove();
}

bool WindowSplitter::Enabled() const { return divider() ? divider()->isEnabled() : true; }

void WindowSplitter::setEnabled(bool enabled) {
  if (WindowSplitterHandle* d = divider()) d->setEnabled(enabled);
}

void WindowSplitter::openAndPlace() {
  if (opened_) return;
  opened_ = true;
  lastPosition_ = Position();
  lastDocked_ = IsDocked();
  if (Open) Open(this);
  if (InitialPosition) InitialPosition(this);
}

void WindowSplitter::noteMove() {
  const int position = Position();
  const bool docked = IsDocked();
  if (position == lastPosition_ && docked == lastDocked_) return;
  lastPosition_ = position;
  lastDocked_ = docked;
  if (!docked) undockedSide_ = x() + width() - position;
  if (SplitterMoved) SplitterMoved(this, position, 0);
}

void WindowSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  // Following the window's edge is no move of the divider's own.
  lastPosition_ = Position();
  lastDocked_ = IsDocked();
}
