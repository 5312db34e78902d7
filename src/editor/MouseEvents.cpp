// The mouse on an editor: the press puts the caret under the pointer (or extends the selection
// with Shift), a drag selects or carries the selected text and scrolls at the edges, the release
// counts clicks into word and paragraph selections, the hover shows where the selection can be
// taken from, and text dropped from outside goes in at the caret.
//
// Qt sends no move events while the pointer rests, so while the button is held in a scroll zone
// a single-shot timer repeats the drag pass at the resting point; it never waits inside a pass.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/Sounds.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

Q_LOGGING_CATEGORY(lcEditorMouse, "tellwick.editor.mouse")

namespace {

using edittext::CR;

// Ticks (sixtieths of a second) an automatic scroll step waits near the edge and further out.
constexpr int kEdgePauseTicks = 5;
constexpr int kFarPauseTicks = 1;

qint64 runningTicks() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed() * 60 / 1000;
}

// Qt follows the second press of a double click with a double-click event, which QWidget turns
// into one more press. The editor counts clicks itself, on the releases: that extra press is
// dropped.
class DoubleClickEater : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};

}  // namespace

void installDoubleClickEater(CanvasField* field) { field->installEventFilter(new DoubleClickEater(field)); }

// The count starts far from 0, so that the first click of a run is never taken for the second
// half of a double click with the never-made click at tick 0.
int CanvasFieldGlobals::tickCount() {
  return tickSource ? tickSource() : int((runningTicks() + (1 << 20)) & 0x7fffffff);
}

// ---- Press ----

bool CanvasField::Event_MouseDown(int X, int Y) {
  TW_TRAIL("CanvasField.MouseDown");
  const int oldStart = SelStart, oldLength = SelLength;
  const bool shift = Keyboard::AsyncShiftKey();
  if (!shift) dragSelected.clear();
  if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) CanvasFieldGlobals::ACOff();
  if (Undoable) EndCurrentAction();
  updateSpell = true;
  NoSetStyle = true;
  StartDragX = X;
  StartDragY = Y;
  if ((acceptDrops() || focusPolicy() != Qt::NoFocus) && !hasFocus()) setFocus(Qt::MouseFocusReason);

  const bool contextual = contextualPress;
  if (!(contextual && TextSelected)) {
    if (!textOnline.isEmpty() && !Text.isEmpty()) {
      if (!pointToCharPos(X, Y)) {
        lineKeyLost(QStringLiteral("Line key not found on MouseDown."));
        setCaret();
        return false;
      }
      GetSelStart();
      if (FullContentMode && SelStart > Text.size()) {
        SelStart = int(Text.size());
        currentline = getLine(SelStart);
        setCharPos();
      }
    } else {
      if (!FullContentMode)
        currentline = lines;
      else if (lines - 1 >= 1)
        currentline = lines - 1;
      scrollCheck(0);
    }
    ForceDraw = true;
    setCaret();
    SetPic();
  }

  if (!contextual && !shift && TextSelected) {
    bool keep = false;
    if (selectionDict.contains(currentline)) {
      const QStringList extent = selectionDict.value(currentline).split(QLatin1Char(':'));
      const int sl = layout::toPixels(extent.value(0).toDouble()) + pictureOriginX();
      const int sw = layout::toPixels(extent.value(1).toDouble());
      keep = X == SelStartX || (sl < X && X < sl + sw);
    }
    if (!keep) DeselectText();
  }

  if (MouseDown) MouseDown(this, X, Y);

  if (contextual && ContextMenu) {
    contextMenuAction = true;
    return true;
  }
  if (shift && AllowSelection) return MouseSelect(oldStart, oldLength);
  return true;
}

bool CanvasField::MouseSelect(int oldStart, int oldLength) {
  TW_TRAIL("CanvasField.MouseSelect");
  const int a = oldStart, b = oldLength, P = SelStart;
  const QString leftToRight = QStringLiteral("LeftToRight"), rightToLeft = QStringLiteral("RightToLeft");
  if (P == a) return true;
  if (P < a) {
    const bool dropOld = b <= 0 || dragSelected == leftToRight;
    dragSelected = rightToLeft;
    setSelection(P, dropOld ? a - P : a + b - P, true);
    return false;
  }
  if (b <= 0 || dragSelected != rightToLeft) {
    dragSelected = leftToRight;
    setSelection(a, P - a, true);
  } else if (P > a + b - 1) {
    dragSelected = leftToRight;
    setSelection(a + b - 1, P - (a + b - 1), true);
  } else {
    setSelection(P, a + b - P, true);
  }
  return false;
}

void CanvasField::lineKeyLost(const QString& explanation) {
  // A visible line without its layout entry is the layout's fault, not the writer's: it is
  // logged, and the caret goes to the start of the first visible line instead of stopping the
  // writer with a box while the button is held.
  qCWarning(lcEditorMouse) << "Text Field Error:" << explanation << "first line" << firstline << "of" << lines;
  if (!textOnline.contains(firstline)) return;
  currentline = firstline;
  charPos = 1;
  if (myVerticalScrollbar) myVerticalScrollbar->setValue(currentline);
}

// ---- Drag ----

void CanvasField::Event_MouseDrag(int X, int Y) {
  TW_TRAIL("CanvasField.MouseDrag");
  if (contextMenuAction) return;
  const bool moved = X != StartDragX || Y != StartDragY;
  const bool belowWithRoom = Y > height() - Padding && currentline < lines;
  const bool aboveWithRoom = Y < Padding && currentline > 1;
  if (AllowSelection && !Text.isEmpty() && (moved || belowWithRoom || aboveWithRoom)) {
    if (!dragPass(X, Y)) return;
  }
  if (MouseDrag) MouseDrag(this, X, Y);
}

bool CanvasField::dragPass(int& X, int Y) {
  if (!Dragging) {
    Dragging = true;
    oldcurrentline = currentline;
    oldselstart = SelStart;
    oldcharPos = charPos;
    oldXPos = XPos;
    lastX = X;
  }
  // The caret blink stays frozen while the button is held.
  NoUpdate = true;
  XValue = X;
  const int S0 = SelStart;
  lastDragX = X;
  lastDragY = Y;
  int h = dragHitIndex(X, Y);
  try {
    if (TextSelected)
      trackTextDrag(X, Y, h);
    else
      extendDragSelection(X, Y, h);
  } catch (const platform::KeyNotFoundException&) {
    dragLineLost();
    return false;
  }
  if (SelStart == S0) {
    StartDragX = X;
    StartDragY = Y;
  }
  scheduleAutoScroll(Y);
  return true;
}

void CanvasField::dragLineLost() {
  lineKeyLost(QStringLiteral("Dragged Line Key Not Found."));
  XPos = getLM(1);
  setYPos();
}

void CanvasField::extendDragSelection(int& X, int Y, int h) {
  setCursor(Qt::IBeamCursor);
  DragSelection = true;
  if (!(h > 0 || Y > height() - Padding || Y < Padding)) return;
  if (X > lastX) {
    if (ForwardSelection && !BackwardSelection) lastX = X;
    ForwardSelection = true;
    BackwardSelection = false;
    dragSelected = QStringLiteral("LeftToRight");
  } else if (X < lastX) {
    if (BackwardSelection && !ForwardSelection) lastX = X;
    BackwardSelection = true;
    ForwardSelection = false;
    dragSelected = QStringLiteral("RightToLeft");
  }
  if (h == 0) h = 1;
  const int pageX = X - pictureOriginX();
  auto span = [&](int from, int to) {
    // The characters from `from` up to, not including, `to`.
    SelText = Text.mid(from - 1, std::max(0, to - from));
    SelLength = int(SelText.size());
  };
  if (currentline < oldcurrentline || (currentline == oldcurrentline && pageX < XPos)) {
    charPos = h;
    GetSelStart();
    span(SelStart, oldselstart);
    startline = currentline;
    endline = oldcurrentline;
    setCaret();
    XPos = oldXPos;
  } else if (currentline > oldcurrentline || (currentline == oldcurrentline && pageX > XPos)) {
    charPos = h + 1;
    GetSelStart();
    if (FullContentMode && (SelStart >= Text.size() || Y >= height() - Padding)) {
      if (textOnline.contains(currentline)) {
        charPos = int(textOnline.value(currentline).size()) - 1;
        GetSelStart();
      }
      span(oldselstart, int(Text.size()));
    } else {
      span(oldselstart, SelStart);
    }
    startline = oldcurrentline;
    endline = currentline;
    setCaret();
    XPos = oldXPos;
    charPos = oldcharPos;
    SelStart = oldselstart;
  }
  originalselstart = SelStart;
  renderSelection();
  TextSelected = false;
  autoScrollStep(X, Y, true);
  TextSelected = false;
}

bool CanvasField::autoScrollStep(int& X, int Y, bool selecting) {
  if (!Multiline || !myVerticalScrollbar) return false;
  VerticalScrollbar* bar = myVerticalScrollbar;
  const bool down = Y > height() - Padding && (FullContentMode ? currentline + 1 < lines : currentline + 1 <= lines);
  const bool up = !down && Y < Padding && currentline - 1 > 0;
  if (!down && !up) return false;
  // The pause since the last step: longer near the edge, a tick once the pointer is well outside.
  const int pause = Y < -9 || Y > height() + 9 ? kFarPauseTicks : kEdgePauseTicks;
  const int now = CanvasFieldGlobals::tickCount();
  if (now - lastAutoScrollTicks < pause) return false;
  lastAutoScrollTicks = now;
  const int step = down ? 1 : -1;
  if (newScrollValue > 0) {
    newScrollValue += step;
    bar->setValue(newScrollValue);
  } else {
    bar->setValue(bar->value() + step);
  }
  currentline += step;
  if (!selecting) return true;
  if (down) {
    if (Y > height() && currentline == lines) X -= 1;
    charPos = textOnline.contains(currentline) ? int(textOnline.value(currentline).size()) : 1;
    GetSelStart();
    SelText = Text.mid(oldselstart - 1, std::max(0, SelStart - oldselstart));
    SelLength = int(SelText.size());
    endline = currentline;
    XPos = oldXPos;
    charPos = oldcharPos;
    SelStart = oldselstart;
    originalselstart = oldselstart;
  } else {
    if (!textOnline.contains(currentline)) throw platform::KeyNotFoundException();
    SelStart = std::max(1, SelStart - int(textOnline.value(currentline).size()));
    SelText = Text.mid(SelStart - 1, std::max(0, oldselstart - SelStart));
    SelLength = int(SelText.size());
    startline = currentline;
    originalselstart = SelStart;
  }
  renderSelection();
  return true;
}

void CanvasField::scheduleAutoScroll(int Y) {
  // While the pointer rests in a scroll zone with a line to go to, the pass repeats on its own.
  const bool zone = Multiline && myVerticalScrollbar &&
                    ((Y > height() - Padding && currentline < lines) || (Y < Padding && currentline > 1));
  if (!zone || !mouseHeld) {
    if (autoScrollTimer) autoScrollTimer->stop();
    return;
  }
  if (!autoScrollTimer) {
    autoScrollTimer = new QTimer(this);
    autoScrollTimer->setSingleShot(true);
    connect(autoScrollTimer, &QTimer::timeout, this, [this] {
      if (mouseHeld && Dragging) Event_MouseDrag(lastDragX, lastDragY);
    });
  }
  const int pause = Y < -9 || Y > height() + 9 ? kFarPauseTicks : kEdgePauseTicks;
  autoScrollTimer->start(pause * 1000 / 60 + 1);
}

void CanvasField::trackTextDrag(int X, int Y, int h) {
  if (ReadOnly) return;
  const bool inner = Padding <= X && X <= width() - Padding && Padding <= Y && Y <= height() - Padding;
  if (const QCursor* shown = PrintWrap || inner ? Sounds::DragArrow() : Sounds::NoDrag())
    setCursor(*shown);
  int x = X;
  autoScrollStep(x, Y, false);
  TextSelected = false;
  scrollCheck(0);
  TextSelected = true;
  renderSelection();
  if (h > 0) {
    if (!textOnline.contains(currentline)) throw platform::KeyNotFoundException();
    charPos = std::min(h, int(textOnline.value(currentline).size()) + 1);
    setCaret();
    bool draw = true;
    if (selectionDict.contains(currentline)) {
      const QStringList extent = selectionDict.value(currentline).split(QLatin1Char(':'));
      const int left = layout::toPixels(extent.value(0).toDouble()) + pictureOriginX();
      const int width = layout::toPixels(extent.value(1).toDouble());
      draw = X < left || X > left + width;
    }
    if (draw && !seltextpic.isNull()) {
      QPainter g(&seltextpic);
      g.setPen(QPen(TextColor, 3));
      const double z = Zoom;
      g.drawLine(QPointF(XPos, YPos + 3.5 * z), QPointF(XPos, YPos - CaretHeight + 6 * z));
      g.end();
      drawSelPic();
    }
  }
  JustDragged = true;
}

// ---- Release ----

void CanvasField::Event_MouseUp(int X, int Y) {
  TW_TRAIL("CanvasField.MouseUp");
  if (autoScrollTimer) autoScrollTimer->stop();
  if (contextMenuAction) {
    // The contextual press ends in the menu, and in nothing else: no click counting, no drop,
    // no release to the host. A misspelt word at the caret gets the spelling form.
    contextMenuAction = false;
    NoSetStyle = false;
    OpenMenu(spellMenu ? isMisspelled() : false);
    return;
  }
  const bool command = Keyboard::AsyncCommandKey();
  if (!DragSelection && !JustDragged) {
    clickRelease(X, Y);
  } else if (JustDragged && !DragSelection && !ReadOnly) {
    if (command)
      insertSelection();
    else
      dragText();
    JustDragged = false;
  } else {
    if (SelLength > 0) TextSelected = true;
    DragSelection = false;
    raise(SingleClick);
  }
  Dragging = false;
  JustDragged = false;
  if (TextSelected) checkStyle();
  NoSetStyle = false;
  raise(SelChange);
  lastselstart = SelStart;
  lastbold = SelBold;
  lastunderline = SelUnderline;
  lastitalic = SelItalic;
  lastcolor = SelColor;
  laststrikeout = SelStrikeOut;
  NoUpdate = false;
  updateSpell = false;
  if (MouseUp) MouseUp(this, X, Y);
}

void CanvasField::clickRelease(int X, int Y) {
  if (X != StartDragX && Y != StartDragY) {
    DoubleClicked = 0;
    DeselectText();
  }
  const int now = CanvasFieldGlobals::tickCount();
  const QString lineText = textOnline.value(currentline);
  const bool wordLine = !lineText.isEmpty() && lineText != QString(CR);
  const bool near = std::abs(X - lastClickX) <= 5 && std::abs(Y - lastClickY) <= 5;
  if (selectClickable && AllowSelection && !Text.isEmpty() && wordLine) {
    if (!TextSelected) {
      DoubleClicked = 1;
      selectText(false);
      SelStartX = X;
      raise(SingleClick);
    } else if (near && DoubleClicked == 1) {
      DoubleClicked = 0;
      raise(DoubleClickAction);
    }
  } else if (Methods::doubleClickTime > 0 && qint64(now) - lastClickTicks <= Methods::doubleClickTime &&
             !Text.isEmpty()) {
    if (near) {
      if (AllowSelection && !TextSelected && DoubleClicked == 0 && wordLine) {
        DoubleClicked = 1;
        selectText(false);
        SelStartX = X;
      } else if (AllowSelection && !selectClickable) {
        DoubleClicked = 2;
        selectText(true);
        SelStartX = X;
      }
      raise(DoubleClickAction);
    } else {
      DeselectText();
      raise(SingleClick);
    }
  } else {
    DeselectText();
    raise(SingleClick);
  }
  lastClickTicks = now;
  lastClickX = X;
  lastClickY = Y;
}

// ---- Hover, enter and leave ----

void CanvasField::Event_MouseMove(int X, int Y) {
  TW_TRAIL("CanvasField.MouseMove");
  Qt::CursorShape shape = Qt::IBeamCursor;
  if (!Dragging && SelectionVisible && !JustDragged) {
    for (int slot = firstline; slot <= lastline; ++slot) {
      if (!yOffset.contains(slot)) continue;
      const QStringList band = yOffset.value(slot).split(QLatin1Char(':'));
      const int line = band.value(0).toInt(), top = band.value(1).toInt(), bottom = band.value(2).toInt();
      if (!(top <= Y && Y <= bottom)) continue;
      if (line >= 1 && selectionDict.contains(line)) {
        const QStringList extent = selectionDict.value(line).split(QLatin1Char(':'));
        const int left = layout::toPixels(extent.value(0).toDouble()) + pictureOriginX();
        const int width = layout::toPixels(extent.value(1).toDouble());
        if (left <= X && X <= left + width) shape = Qt::ArrowCursor;
      }
      break;
    }
  }
  if (cursor().shape() != shape) setCursor(shape);
  if (MouseMove) MouseMove(this, X, Y);
}

void CanvasField::Event_MouseEnter() {
  CanvasFieldGlobals::ActiveCanvasField = this;
  setCursor(Qt::IBeamCursor);
  raise(MouseEnter);
}

void CanvasField::Event_MouseExit() {
  CanvasFieldGlobals::ActiveCanvasField = nullptr;
  raise(MouseExit);
}

// ---- Text dropped from outside ----

void CanvasField::Event_DropObject(const QMimeData* data) {
  if (!data || !data->hasText()) return;
  Insert(lineEndsToCR(data->text()), QString(), true);
}

// ---- Qt event mapping ----

void CanvasField::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A contextual click: the secondary button, or Control (Meta on Linux) with the primary one.
  contextualPress = event->button() == Qt::RightButton ||
                    (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
  Keyboard::followModifiers(event->modifiers());
  mouseHeld = true;
  lastAutoScrollTicks = CanvasFieldGlobals::tickCount();
  pressTracked = Event_MouseDown(p.x(), p.y());
  // No release follows an untracked press: caret moves report their style again from now on.
  if (!pressTracked) NoSetStyle = false;
  event->accept();
}

void CanvasField::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The press's own record says whether the button is held: synthetic moves do not always
  // carry the buttons.
  if (mouseHeld) {
    if (pressTracked) Event_MouseDrag(p.x(), p.y());
  } else {
    Event_MouseMove(p.x(), p.y());
  }
}

void CanvasField::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Keyboard::followModifiers(event->modifiers());
  mouseHeld = false;
  const bool tracked = pressTracked;
  pressTracked = false;
  if (tracked) Event_MouseUp(p.x(), p.y());
  contextualPress = false;
}

void CanvasField::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData() && event->mimeData()->hasText() && !ReadOnly) event->acceptProposedAction();
}

void CanvasField::dropEvent(QDropEvent* event) {
  Event_DropObject(event->mimeData());
  event->acceptProposedAction();
}
