#include "controls/CustomSlider.h"

#include <QMouseEvent>

#include "platform/Mouse.h"

MouseUpTimer::MouseUpTimer(QObject* parent) : QTimer(parent) {
  setInterval(200);
  connect(this, &QTimer::timeout, this, &MouseUpTimer::Event_Action);
}

void MouseUpTimer::Start(DragControl* owner) {
  Owner = owner;
  start();
}

void MouseUpTimer::Stop() {
  Owner = nullptr;
  stop();
}

void MouseUpTimer::Event_Action() {
  if (!Owner) {
    stop();
    return;
  }
  if (Mouse::ButtonDown()) return;
  stop();
  DragControl* owner = Owner;
  owner->MouseUpAction();
  Owner = nullptr;
}

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent), endTimer_(new MouseUpTimer(this)) {
  Mouse::install();
  setMouseTracking(true);
  // Queued or not, Qt reports a value change before setValue returns, as Set and the abort need.
  connect(this, &QSlider::valueChanged, this, &CustomSlider::onValueChanged);
}

void CustomSlider::showEvent(QShowEvent* event) {
  QSlider::showEvent(event);
  if (opened_) return;
  opened_ = true;
  InitialValue = value();
  if (Open) Open();
}

void CustomSlider::Set(int v) {
  if (v == value()) return;
  updating_ = true;
  InitialValue = v;
  setValue(v);
  updating_ = false;
}

void CustomSlider::RemoteUpdate(int v) {
  if (v == value()) return;
  isRemoteUpdate = true;
  setValue(v);
  DoMouseUp(-99999, -99999, true);
  isRemoteUpdate = false;
}

void CustomSlider::MouseUpAction() {
  const QPoint at = mapFromGlobal(Mouse::GlobalPosition());
  DoMouseUp(at.x(), at.y(), changed_);
}

void CustomSlider::DoMouseUp(int x, int y, bool changed) {
  inControlRect = x >= 0 && x < width() && y >= 0 && y < height();
  if (LiveScroll() && AllowAbort && !inControlRect && !isRemoteUpdate && !HandleDrag && value() != InitialValue) {
    updating_ = true;
    setValue(InitialValue);
    updating_ = false;  // a value the slider clamps raises no notification to clear it
    changed_ = false;
    if (ValueChanged) ValueChanged();
    isDown_ = false;
    return;
  }
  isDown_ = false;
  HandleDrag = false;
  if (MouseUp) MouseUp(x, y, changed);
}

void CustomSlider::onValueChanged() {
  if (updating_) {
    updating_ = false;
    return;
  }
  changed_ = isRemoteUpdate ? value() != InitialValue : LiveScroll() || value() != InitialValue;
  if (changed_ && ValueChanged) ValueChanged();
}

void CustomSlider::mousePressEvent(QMouseEvent* event) {
  Mouse::track(*event);
  const QPoint at = event->position().toPoint();
  changed_ = false;
  isDown_ = true;
  InitialValue = value();
  if (MouseDown && MouseDown(at.x(), at.y())) {
    HandleDrag = true;
    event->accept();
    return;
  }
  endTimer_->Start(this);
  QSlider::mousePressEvent(event);
}

void CustomSlider::mouseMoveEvent(QMouseEvent* event) {
  Mouse::track(*event);
  const QPoint at = event->position().toPoint();
  if (isDown_) {
    if (HandleDrag || Mouse::ButtonDown()) {
      QSlider::mouseMoveEvent(event);
      return;
    }
    isDown_ = false;
    endTimer_->Stop();
    DoMouseUp(at.x(), at.y(), changed_);
    return;
  }
  if (MouseMove) MouseMove(at.x(), at.y());
  QSlider::mouseMoveEvent(event);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event) {
  Mouse::track(*event);
  const QPoint at = event->position().toPoint();
  if (HandleDrag) {
    isDown_ = false;
    DoMouseUp(at.x(), at.y(), changed_);
    HandleDrag = false;
    event->accept();
    return;
  }
  // Qt's slider reports the release of a press it tracked; the press ends here unless the poller
  // or a move already ended it.
  QSlider::mouseReleaseEvent(event);
  if (!isDown_) return;
  isDown_ = false;
  endTimer_->Stop();
  DoMouseUp(at.x(), at.y(), changed_);
}

void CustomSlider::leaveEvent(QEvent* event) {
  QSlider::leaveEvent(event);
  if (!isDown_) {
    if (MouseExit) MouseExit();
    return;
  }
  if (HandleDrag || Mouse::ButtonDown()) return;
  endTimer_->Stop();
  MouseUpAction();
}
