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

void installDoubleClickEater(CanvasField* field);  // MouseEvents.cpp

CanvasField::CanvasField(QWidget* parent) : QWidget(parent) {
  Keyboard::install();
  installDoubleClickEater(this);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);  // the set-up makes the control take the focus
  setAttribute(Qt::WA_InputMethodEnabled, true);
}

CanvasField::~CanvasField() = default;

// ---- Framework hooks ----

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
  // A window that takes the focus mid-press (a dialog) also takes the release.
  if (event->reason() != Qt::MouseFocusReason) mouseHeld = false;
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
