// The editor's scroll bars: the vertical bar scrolls by display lines through the editor's scroll
// clamp, the horizontal bar by pixels of the page picture; both hand the result to the host.
#include "editor/EditorScrollBars.h"

#include <QMouseEvent>

#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/Ruler.h"
#include "platform/ScopedFlag.h"

namespace {

// The caret blinks only while its editor has the keyboard focus.
bool hasFocus(const CanvasField& c) {
  return c.myTimer && c.myTimer->Mode() == TimerMode::Multiple;
}

void focusOnClick(CanvasField* c) {
  if (c && !hasFocus(*c)) c->setFocus(Qt::MouseFocusReason);
}

}  // namespace

// ---- Vertical ----

VerticalScrollbar::VerticalScrollbar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  connect(this, &QScrollBar::valueChanged, this, &VerticalScrollbar::Event_ValueChanged);
  connect(this, &QAbstractSlider::actionTriggered, this, &VerticalScrollbar::pageStepAction);
}

void VerticalScrollbar::pageStepAction(int action) {
  CanvasField* c = myCanvas;
  if (!c || !c->PrintWrap || c->linesperscreen <= 0) return;
  // The page step is kept large so that the thumb stays a usable size on a long script; only a
  // click in the track is turned into a screen of lines, never a value set from code.
  if (action == QAbstractSlider::SliderPageStepAdd)
    setSliderPosition(value() + c->linesperscreen);
  else if (action == QAbstractSlider::SliderPageStepSub)
    setSliderPosition(value() - c->linesperscreen);
}

void VerticalScrollbar::Event_ValueChanged(int value) {
  CanvasField* c = myCanvas;
  if (!c || handling_ || !c->isOpened()) return;
  // The view shows that first line already (a range change brought the bar back to it), or the
  // editor is too low to show a line at all: nothing to draw.
  const bool tooLow =
      c->Multiline && double(c->height()) < double(c->zoomlineheight) + double(c->zoomratio) + 2.0 * c->Padding;
  if ((value == c->firstline && value == c->newScrollValue) || tooLow) {
    lastScrollValue = value;
    return;
  }
  ScopedFlag handling(handling_);
  c->validScroll(value);
  c->renderText(true);
  c->setYPos();
  const bool caretShown = !c->TextSelected && c->firstline <= c->currentline && c->currentline <= c->lastline;
  // An open completion list of this editor follows its caret out of view and back.
  const bool ownsPopup = CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField == c;
  if (caretShown) {
    c->NoSelChange = true;
    c->setCaret();
    if (ownsPopup) {
      AutoCompleteWindow::instance()->setVisible(true);
      c->rePosAC();
    }
  } else if (ownsPopup) {
    AutoCompleteWindow::instance()->setVisible(false);
  }
  c->SetPic();
  lastScrollValue = this->value();
  if (ValueChanged) ValueChanged(this);
}

bool VerticalScrollbar::Event_MouseDown(int, int) {
  focusOnClick(myCanvas);
  return false;
}

void VerticalScrollbar::mousePressEvent(QMouseEvent* event) {
  if (!Event_MouseDown(int(event->position().x()), int(event->position().y()))) QScrollBar::mousePressEvent(event);
}

// ---- Horizontal ----

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  connect(this, &QScrollBar::valueChanged, this, &HorizontalScrollBar::Event_ValueChanged);
}

void HorizontalScrollBar::Event_ValueChanged(int value) {
  CanvasField* c = myCanvas;
  if (!c || !c->isOpened()) return;
  if (value < minimum() || value > maximum() || maximum() < 0) return;
  c->SetPic();
  if (c->myRuler) c->myRuler->renderRuler();
  if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField == c) c->rePosAC();
  if (ValueChanged) ValueChanged(this);
}

bool HorizontalScrollBar::Event_MouseDown(int, int) {
  focusOnClick(myCanvas);
  return false;
}

void HorizontalScrollBar::mousePressEvent(QMouseEvent* event) {
  if (!Event_MouseDown(int(event->position().x()), int(event->position().y()))) QScrollBar::mousePressEvent(event);
}
