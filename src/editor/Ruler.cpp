// The ruler control: its set-up, the marker drag with the mouse and the events it raises to its
// host. The drawing side is RulerPicture.cpp.
#include "editor/Ruler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace {

int whole(double v) { return layout::toPixels(v); }

// Sixtieths of a second from an input event's time in milliseconds.
int eventTicks(quint64 milliseconds) { return int(qint64(milliseconds * 60 / 1000) & 0x7fffffff); }

}  // namespace

Ruler::Ruler(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  // The scale is 16 rows; a taller control would only show more background.
  setMaximumHeight(16);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// ---- Set-up ----

void Ruler::Event_Open() {
  TW_TRAIL("ruler.Open");
  if (opened_) return;
  opened_ = true;
  if (rulerDPI == 0) rulerDPI = 72;
  if (zoom == 0) zoom = 1;
  if (rulerWidth == 0) rulerWidth = whole(rulerDPI * 8.5);
  LeftPos = whole(double(DefaultLeft) * rulerDPI);
  RightPos = whole(rulerWidth - double(DefaultRight) * rulerDPI);
  // Given in inches; from here on unzoomed pixels.
  LeftMaxRight = float(double(LeftMaxRight) * rulerDPI);
  RightMaxLeft = float(double(RightMaxLeft) * rulerDPI);
  buildTabs();
  buildDragLine();
  if (Open) Open(this);
}

// ---- Mouse ----

bool Ruler::Event_MouseDown(int x, int) {
  TW_TRAIL("ruler.MouseDown");
  const double p = x + XOffset;
  const double w = rulertab.width();
  const double z = zoom;
  // Each marker's hit zone is the marker picture's width, centred on the marker.
  auto hit = [&](int position) {
    const double left = position * z - w / 2;
    return left <= p && p <= left + w;
  };
  if (LeftTab && hit(LeftPos)) {
    // The left marker stays at least an inch left of the right one.
    LeftMaxRight = float(RightPos - rulerDPI);
    DraggingLeft = true;
  } else if (RightTab && hit(RightPos)) {
    RightMaxLeft = float(rulerWidth - LeftPos - rulerDPI);
    DraggingRight = true;
  }
  if (dragging()) {
    buildRuler();
    drawDrag(int(p));
    // The marker jumps to the mouse.
    lastX = whole(p / (z > 0 ? z : 1));
    if (myCanvas) updateCanvas(x - 1);
    lastPos = x - 1;
  }
  return true;
}

void Ruler::Event_MouseDrag(int x, int y) {
  TW_TRAIL("ruler.MouseDrag");
  const int p = x + XOffset;
  const double w = rulertab.width();
  const double z = zoom;
  const double dpi = rulerDPI;

  if (AutoScroll && myScrollbar) {
    HorizontalScrollBar* bar = myScrollbar;
    if (x < 1) {
      if (DraggingLeft || (DraggingRight && p >= (rulerWidth - double(RightMaxLeft)) * z - 2 * w))
        bar->setValue(bar->value() - 5);
    } else if (x >= width()) {
      if (DraggingRight || (DraggingLeft && p <= double(LeftMaxRight) * z + 2 * w)) bar->setValue(bar->value() + 5);
    }
  }

  if (AutoScroll || (0 < x && x < width())) {
    const double lmin = double(DefaultLeft) * dpi * z, lmax = double(LeftMaxRight) * z;
    const double rmin = (rulerWidth - double(RightMaxLeft)) * z;
    const double rmax = rulerWidth * z - double(DefaultRight) * dpi * z;
    const bool inRange = (DraggingLeft && lmin <= p && p <= lmax) || (DraggingRight && rmin <= p && p <= rmax);
    if (inRange) {
      if (!Snap || checkInterval(p)) {
        drawDrag(p);
        lastX = whole(p / (z > 0 ? z : 1));
        if (x - 1 != lastPos) {
          if (Dragging) Dragging(this, x - 1);
          if (myCanvas) updateCanvas(x - 1);
        }
        lastPos = x - 1;
      }
      NoUpdate = false;
    } else {
      dragHeld(p, lmin, lmax, rmin, rmax);
    }
  }
  if (MouseDrag) MouseDrag(this, x, y);
}

// The pointer is beyond the limit of the dragged marker: the marker stays at that limit, and the
// line over the field is drawn there once.
void Ruler::dragHeld(int p, double lmin, double lmax, double rmin, double rmax) {
  const double z = zoom;
  enum { AtDefault, AtOtherMarker } kind;
  double C = 0;  // the held marker's picture column
  if (DraggingLeft && p < lmin) {
    kind = AtDefault;
    lastX = whole(double(DefaultLeft) * rulerDPI);
    C = lastX * z;
  } else if (DraggingLeft && p > lmax) {
    kind = AtOtherMarker;
    lastX = whole(double(LeftMaxRight));
    C = lastX * z;
  } else if (DraggingRight && p > rmax) {
    kind = AtDefault;
    lastX = whole(rulerWidth - double(DefaultRight) * rulerDPI);
    C = rmax;
  } else if (DraggingRight && p < rmin) {
    kind = AtOtherMarker;
    lastX = whole(rulerWidth - double(RightMaxLeft));
    C = rmin;
  } else {
    return;
  }
  drawDrag(whole(lastX * z));
  const int L = whole(C - 1 + getOffset());
  if (myCanvas) {
    if (kind == AtDefault) {
      // Held at the page's margin: while the scroll bar can still move toward that edge the view
      // may move under the line, so it follows; at the bar's end it is drawn once.
      const HorizontalScrollBar* bar = myScrollbar;
      const bool atEnd = bar && (DraggingLeft ? bar->value() <= 0 : bar->value() >= bar->maximum());
      if (!atEnd) {
        if (L != lastPos) updateCanvas(L);
      } else if (!NoUpdate) {
        updateCanvas(L);
        NoUpdate = true;
      }
    } else if (L != lastPos && !NoUpdate) {
      updateCanvas(L);
      NoUpdate = true;
    }
  }
  lastPos = L;
}

void Ruler::Event_MouseUp(int x, int y, int ticks) {
  TW_TRAIL("ruler.MouseUp");
  // The release always commits: there is no cancelling a drag.
  if (DraggingLeft) {
    DraggingLeft = false;
    const int old = LeftPos;
    LeftPos = lastX;
    if (MovedLeftTab) MovedLeftTab(this, float(LeftPos), float(old));
  } else if (DraggingRight) {
    DraggingRight = false;
    const int old = RightPos;
    RightPos = lastX;
    if (MovedRightTab) MovedRightTab(this, float(RightPos), float(old));
  }
  NoUpdate = false;
  renderRuler();
  restorePic();
  // Two releases close together in time and place make a double click, a drag's release included.
  if (qint64(ticks) - lastClickTicks <= Methods::doubleClickTime && std::abs(x - lastClickX) <= 5 &&
      std::abs(y - lastClickY) <= 5) {
    if (DoubleClickAction) DoubleClickAction(this);
  }
  lastClickTicks = ticks;
  lastClickX = x;
  lastClickY = y;
  if (MouseUp) MouseUp(this, x, y);
}

// ---- Forwarded events ----

bool Ruler::Event_KeyDown(const QString& key) { return KeyDown ? KeyDown(this, key) : false; }
void Ruler::Event_LostFocus() {
  if (LostFocus) LostFocus(this);
}
void Ruler::Event_GotFocus() {
  if (GotFocus) GotFocus(this);
}
void Ruler::Event_MouseExit() {
  if (MouseExit) MouseExit(this);
}
void Ruler::Event_MouseEnter() {
  if (MouseEnter) MouseEnter(this);
}
void Ruler::Event_MouseMove(int x, int y) {
  if (MouseMove) MouseMove(this, x, y);
}

// ---- Qt event mapping ----

void Ruler::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!opened_) Event_Open();
}

void Ruler::mousePressEvent(QMouseEvent* event) {
  // Where the scale stands depends on the field: without one there is nothing to press.
  if (event->button() != Qt::LeftButton || !myCanvas || !opened_) {
    event->ignore();
    return;
  }
  const QPoint at = event->position().toPoint();
  pressed_ = Event_MouseDown(at.x(), at.y());
  event->accept();
}

void Ruler::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressed_ && (event->buttons() & Qt::LeftButton))
    Event_MouseDrag(at.x(), at.y());
  else if (event->buttons() == Qt::NoButton)
    Event_MouseMove(at.x(), at.y());
}

void Ruler::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const QPoint at = event->position().toPoint();
  Event_MouseUp(at.x(), at.y(), eventTicks(event->timestamp()));
}

void Ruler::keyPressEvent(QKeyEvent* event) {
  if (Event_KeyDown(event->text()))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void Ruler::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  Event_GotFocus();
}

void Ruler::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  Event_LostFocus();
}

void Ruler::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Event_MouseEnter();
}

void Ruler::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Event_MouseExit();
}
