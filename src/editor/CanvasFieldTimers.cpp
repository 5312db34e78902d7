#include "editor/CanvasFieldTimers.h"

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

CanvasFieldTimer::CanvasFieldTimer(CanvasField* canvas) : QTimer(canvas), myCanvas(canvas) {
  setInterval(100);
  connect(this, &QTimer::timeout, this, &CanvasFieldTimer::Action);
}

void CanvasFieldTimer::Action() {
  CanvasField* c = myCanvas;
  if (!c || c->NoUpdate || c->dataChange || c->typing) return;
  c->timercounter += 100;
  if (c->timercounter < 500) return;
  c->timercounter = 0;
  // Each toggle composes the caret or the bare text into the editor's picture and repaints.
  if (c->cursorOn) {
    c->cursorOn = false;
    if (!c->TextSelected) c->drawTextPic();
  } else if (!c->TextSelected && c->lineVisible(c->currentline) && !c->ReadOnly) {
    c->cursorOn = true;
    c->drawCaretPic();
  } else if (!c->TextSelected) {
    c->drawTextPic();
  }
}

typingTimer::typingTimer(CanvasField* canvas) : QTimer(canvas), myCanvas(canvas) {
  setInterval(100);
  connect(this, &QTimer::timeout, this, &typingTimer::Action);
}

void typingTimer::Action() {
  CanvasField* c = myCanvas;
  // Never inside a key event, nor while the main window works through a bulk operation.
  if (!c || c->typing || Methods::ProcessingData) return;
  if (c->updateTyping) {
    c->updateTyping = false;
    c->renderText(true);
    c->SetPic();
    // The selection change a key owed while it was being handled.
    if (c->selChangeUpdate) {
      c->selChangeUpdate = false;
      if (c->SelChange) c->SelChange(c);
    }
  } else if (c->updateWrapPos > 0) {
    c->updateWrapPos = 0;
    c->redrawField(false);
  }
}

// ---- Switches hosts use ----

void CanvasField::setTimer(bool on) {
  TW_TRAIL("CanvasField.setTimer");
  if (myTimer) {
    if (on)
      myTimer->start();
    else
      myTimer->stop();
  }
  SetPic();
}

void CanvasField::setFieldFocus() {
  TW_TRAIL("CanvasField.setFieldFocus");
  setFocus(Qt::OtherFocusReason);
  scrollCheck(0);
  renderText(true);
  setCaret();
}

void CanvasField::callFieldChange() { raise(ChangeField); }
