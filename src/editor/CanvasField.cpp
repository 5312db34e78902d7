// The editor control: construction, the framework hooks and the events they raise, and its face
// as an undo provider.
#include "editor/CanvasField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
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
  drawTextPic();
  OverType = false;
  if (Undoable && !CanvasFieldGlobals::ACOpen) EndCurrentAction();
  if (CanvasFieldGlobals::ActiveCanvasField == this) CanvasFieldGlobals::ActiveCanvasField = nullptr;
  if (CanvasFieldGlobals::WorkingCanvasField == this) CanvasFieldGlobals::WorkingCanvasField = nullptr;
  raise(LostFocus);
}

bool CanvasField::Event_KeyDown(const QString& key) {
  TW_TRAIL("CanvasField.KeyDown");
  if (KeyNotValid && KeyNotValid(this, key)) return false;
  if (key.isEmpty()) return false;
  const QChar first = key.at(0);
  const bool isReturn = first == QChar(13) || first == QChar(3);
  const bool isTab = first == QChar(9);
  if (ReadOnly) {
    if (!isTab) return false;
    if (KeyDown) KeyDown(this, key);
    return true;
  }
  if (!Multiline && (isReturn || isTab)) {
    raise(ChangeField);
    if (KeyDown) KeyDown(this, key);
    return true;
  }
  if (first == QChar(8)) {
    Backspace();
  } else if (first == QChar(127)) {
    Delete();
  } else if (isReturn) {
    addText(QString(QChar(13)));
  } else if (first.unicode() >= 32 || first.isSurrogate()) {
    addText(key);
  } else {
    return false;
  }
  if (KeyDown) KeyDown(this, key);
  return true;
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

void CanvasField::keyPressEvent(QKeyEvent* event) {
  // The key as the dispatcher knows it: Return as CR, the deletion keys as their old codes.
  QString key;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key = QString(QChar(13));
      break;
    case Qt::Key_Tab:
      key = QString(QChar(9));
      break;
    case Qt::Key_Backspace:
      key = QString(QChar(8));
      break;
    case Qt::Key_Delete:
      key = QString(QChar(127));
      break;
    default:
      key = event->text();
      break;
  }
  if (key.isEmpty() || !Event_KeyDown(key)) QWidget::keyPressEvent(event);
}

bool CanvasField::focusNextPrevChild(bool next) {
  // Tab belongs to the editor while it can take it.
  if (hasFocus() && !ReadOnly) return false;
  return QWidget::focusNextPrevChild(next);
}

// ---- UndoProvider ----

void CanvasField::Undo(const UndoableActionRef& action) {
  TW_TRAIL("CanvasField.Undo");
  // Applying editor undo records belongs to the editor's undo; the host still hears of it.
  if (action && UndoAction) UndoAction(this, action->menuText);
}

void CanvasField::FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) {
  TW_TRAIL("CanvasField.FireModifiedEvent");
  EndCurrentAction();
  if (!action) return;
  action->sender = this;
  action->menuText = menuText;
  if (auto* host = dynamic_cast<UndoWindow*>(window())) host->uMgr.Record(action, menuText);
}

void CanvasField::EndCurrentAction() {
  TW_TRAIL("CanvasField.EndCurrentAction");
  typingAction.reset();
  deletingAction.reset();
}
