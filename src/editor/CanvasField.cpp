// The editor control: construction, the framework hooks and the events they raise, and its face
// as an undo provider.
#include "editor/CanvasField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

void ElementDictionary::insert(const QString& key, const QVariant& value) {
  if (!values_.contains(key)) keys_.append(key);
  values_.insert(key, value);
}

void ElementDictionary::clear() {
  keys_.clear();
  values_.clear();
}

CanvasField::CanvasField(QWidget* parent) : QWidget(parent) {
  Keyboard::install();
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);  // the set-up makes the control take the focus
  setAttribute(Qt::WA_InputMethodEnabled, true);
}

CanvasField::~CanvasField() = default;

// ---- Framework hooks ----

void CanvasField::Event_MouseEnter() {
  CanvasFieldGlobals::ActiveCanvasField = this;
  setCursor(Qt::IBeamCursor);
  raise(MouseEnter);
}

void CanvasField::Event_MouseExit() {
  if (CanvasFieldGlobals::ActiveCanvasField == this) CanvasFieldGlobals::ActiveCanvasField = nullptr;
  raise(MouseExit);
}

void CanvasField::Event_MouseMove(int X, int Y) {
  TW_TRAIL("CanvasField.MouseMove");
  if (cursor().shape() == Qt::BlankCursor) setCursor(Qt::IBeamCursor);  // hidden while typing
  if (MouseMove) MouseMove(this, X, Y);
}

bool CanvasField::Event_MouseDown(int X, int Y) {
  TW_TRAIL("CanvasField.MouseDown");
  StartDragX = X;
  StartDragY = Y;
  if (MouseDown) MouseDown(this, X, Y);
  return true;
}

void CanvasField::Event_MouseDrag(int X, int Y) {
  TW_TRAIL("CanvasField.MouseDrag");
  if (MouseDrag) MouseDrag(this, X, Y);
}

void CanvasField::Event_MouseUp(int X, int Y) {
  TW_TRAIL("CanvasField.MouseUp");
  if (MouseUp) MouseUp(this, X, Y);
}

void CanvasField::Event_GotFocus() {
  TW_TRAIL("CanvasField.GotFocus");
  CanvasFieldGlobals::ActiveCanvasField = this;
  CanvasFieldGlobals::WorkingCanvasField = this;
  if (!ReadOnly) {
    if (myTimer) myTimer->start();
    if (myTypingTimer) myTypingTimer->start();
    SetPic();
  }
  raise(SelChange);
  raise(GotFocus);
}

void CanvasField::Event_LostFocus() {
  TW_TRAIL("CanvasField.LostFocus");
  if (myTimer) myTimer->stop();
  if (myTypingTimer) myTypingTimer->stop();
  cursorOn = false;
  // Shown again without the caret.
  if (textpic.isNull())
    update();
  else if (updateTyping)
    updatePic(true);
  else if (TextSelected)
    renderSelection();
  else
    drawTextPic();
  OverType = false;
  if (Undoable && !CanvasFieldGlobals::ACOpen) EndCurrentAction();
  if (CanvasFieldGlobals::ActiveCanvasField == this) CanvasFieldGlobals::ActiveCanvasField = nullptr;
  if (CanvasFieldGlobals::WorkingCanvasField == this) CanvasFieldGlobals::WorkingCanvasField = nullptr;
  raise(LostFocus);
}

// ---- Qt event mapping ----

void CanvasField::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!opened_) Event_Open();
}

void CanvasField::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  Event_GotFocus();
}

void CanvasField::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  Event_LostFocus();
}

void CanvasField::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Event_MouseEnter();
}

void CanvasField::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Event_MouseExit();
}

void CanvasField::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (acceptDrops() || focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  if (Event_MouseDown(p.x(), p.y())) event->accept();
}

void CanvasField::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton)
    Event_MouseDrag(p.x(), p.y());
  else
    Event_MouseMove(p.x(), p.y());
}

void CanvasField::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Event_MouseUp(p.x(), p.y());
}

bool CanvasField::focusNextPrevChild(bool next) {
  // Tab belongs to the editor while it can take it.
  if (hasFocus() && AcceptTabs && !ReadOnly) return false;
  return QWidget::focusNextPrevChild(next);
}

// ---- UndoProvider ----

void CanvasField::FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) {
  TW_TRAIL("CanvasField.FireModifiedEvent");
  EndCurrentAction();
  if (!action) return;
  action->sender = this;
  action->menuText = menuText;
  if (auto* host = dynamic_cast<UndoWindow*>(window())) host->uMgr.Record(action, menuText);
}
