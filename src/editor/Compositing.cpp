// Offscreen pictures and what the control shows. Everything the editor shows is first composed
// into bgPic, the control-sized picture; the control then asks for a repaint and its paint event
// copies bgPic in one go, so the screen never shows a half-drawn state.
#include <QPainter>
#include <QPaintEvent>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace {

int horizontalScrollValue(const HorizontalScrollBar* bar) {
  return bar && bar->value() >= 0 ? bar->value() : 0;
}

// Draws the part of `image` from (sx, sy), at most w x h, with its top left at (x, y), unscaled;
// only the image's own pixels are drawn.
void drawPart(QPainter& g, int x, int y, const QImage& image, int sx, int sy, int w, int h) {
  const QRect source = QRect(sx, sy, w, h) & image.rect();
  if (source.isEmpty()) return;
  g.drawImage(QPoint(x + source.x() - sx, y + source.y() - sy), image, source);
}

}  // namespace

void CanvasField::createPic(QImage& pic, int width, int height) {
  TW_TRAIL("CanvasField.createPic");
  width = std::max(width, 1);
  height = std::max(height, 1);
  // The text and selection pictures are kept while their size holds; any other picture is new, so
  // a line picture held by the line cache is never drawn over by a later pass.
  const bool own = &pic == &textpic || &pic == &seltextpic;
  if (pic.isNull() || !own || pic.size() != QSize(width, height))
    pic = QImage(width, height, QImage::Format_RGB32);
  pic.fill(BackColor);
}

void CanvasField::createBGPic(bool force) {
  TW_TRAIL("CanvasField.createBGPic");
  const int W = std::max(width(), 1), H = std::max(height(), 1);
  if (bgPic.isNull() || bgPic.size() != QSize(W, H) || updateBackground) {
    if (bgPic.size() != QSize(W, H)) bgPic = QImage(W, H, QImage::Format_RGB32);
    bgPic.fill(BackColor);
    force = true;
  }
  updateBackground = false;
  if (!force) return;
  QPainter g(&bgPic);
  g.setPen(QPen(BorderColor, 1));
  if (borderLeft) g.drawLine(0, 0, 0, H);
  if (borderRight) g.drawLine(W - 1, -1, W - 1, H);
  if (borderTop) g.drawLine(-1, 0, W, 0);
  if (borderBottom) g.drawLine(-1, H - 1, W, H - 1);
  bgPenWidth = 3;
}

void CanvasField::showComposition() {
  // Composed while answering a paint request: that paint copies it; otherwise ask for one.
  if (inPaint) return;
  ownRepaint = true;
  update();
}

void CanvasField::composeText() {
  TW_TRAIL("CanvasField.drawTextPic");
  composeFrom(textpic);
}

void CanvasField::composeSelection() {
  TW_TRAIL("CanvasField.drawSelPic");
  // Before the first selection picture exists the plain text stands in for it.
  composeFrom(seltextpic.isNull() ? textpic : seltextpic);
}

void CanvasField::composeFrom(const QImage& pic) {
  TW_TRAIL("CanvasField.composeFrom");
  const int W = width(), H = height();
  const int hScroll = horizontalScrollValue(myHorizontalScrollbar);
  createBGPic(false);
  if (PageView) {
    composePage(pic, false);
    return;
  }
  QPainter g(&bgPic);
  const int sourceX = PrintWrap && myHorizontalScrollbar && myVerticalScrollbar ? hScroll : XPageOffset;
  // The one-pixel inset keeps the frame visible.
  drawPart(g, 1, 1, pic, sourceX, 0, W - 2, H - 2);
  if (!Styled) {
    g.setPen(QPen(QColor(190, 190, 190), bgPenWidth, Qt::SolidLine, Qt::FlatCap));
    g.drawLine(1, 1, W - 4, 1);
    g.setPen(QPen(QColor(230, 230, 230), bgPenWidth, Qt::SolidLine, Qt::FlatCap));
    g.drawLine(1, 2, W - 4, 2);
  }
}

void CanvasField::composePage(const QImage& pic, bool caret) {
  TW_TRAIL("CanvasField.drawPage");
  const int W = width(), H = height();
  createBGPic(true);
  const int x = setOffsets(pic.width());
  QPainter g(&bgPic);
  if (x > 0) g.fillRect(1, 1, x, H - 2, bgColor);
  if (x + pic.width() < W) g.fillRect(x + pic.width(), 1, W - x - pic.width(), H - 2, bgColor);
  // Clipped at the control's last column and row.
  drawPart(g, x, 0, pic, 0, 0, W - x - 1, H - 1);
  if (caret) {
    const int top = layout::toPixels((YPos - CaretHeight) + TextSize * 0.34 * double(Zoom));
    const int bottom = layout::toPixels((top + CaretHeight) - 2 * double(Zoom));
    g.setPen(QPen(TextColor, 2, Qt::SolidLine, Qt::FlatCap));
    if (SelItalic)
      g.drawLine(x + XPos + layout::pointsToPixels(3, double(Zoom)), top - 1, x + XPos, bottom - 1);
    else
      g.drawLine(x + XPos, top - 1, x + XPos, bottom - 1);
    bgPenWidth = 2;
  }
}

void CanvasField::composeCaret() {
  TW_TRAIL("CanvasField.drawCaretPic");
  if (PageView) {
    composePage(textpic, true);
    return;
  }
  composeText();
  const int x = XPos + setOffsets(textpic.width());
  const int top = layout::toPixels((YPos - CaretHeight) + TextSize * 0.34 * double(Zoom));
  const int bottom = layout::toPixels((top + CaretHeight) - 2 * double(Zoom));
  QPainter g(&bgPic);
  g.setPen(QPen(TextColor, 2, Qt::SolidLine, Qt::FlatCap));
  // Here the text picture lies one row lower than in page view, so the caret's rows are the same
  // rows of the text.
  if (SelItalic)
    g.drawLine(x + layout::pointsToPixels(3, double(Zoom)), top, x, bottom);
  else
    g.drawLine(x, top, x, bottom);
  bgPenWidth = 2;
}

void CanvasField::drawTextPic() {
  TW_TRAIL("CanvasField.drawTextPic");
  composeText();
  showComposition();
}

void CanvasField::drawCaretPic() {
  TW_TRAIL("CanvasField.drawCaretPic");
  composeCaret();
  showComposition();
  // The caret stays on for 300 ms after it was drawn: the blink toggles at 500.
  timercounter = 200;
}

void CanvasField::drawSelPic() {
  TW_TRAIL("CanvasField.drawSelPic");
  composeSelection();
  showComposition();
}

void CanvasField::drawPage(const QImage& pic, bool caret) {
  TW_TRAIL("CanvasField.drawPage");
  composePage(pic, caret);
  showComposition();
}

int CanvasField::setOffsets(int pictureWidth) {
  TW_TRAIL("CanvasField.setOffsets");
  const int hScroll = horizontalScrollValue(myHorizontalScrollbar);
  const int W = width();
  if (PageView) {
    // Only the print-wrap page follows the horizontal scroll bar.
    const int s = PrintWrap ? hScroll : 0;
    if (pictureWidth < W - 2 * BorderOffset) {
      XPageOffset = layout::toPixels(s - (W - pictureWidth) / 2.0);
      return layout::toPixels((W - pictureWidth) / 2.0 - s);
    }
    XPageOffset = s - BorderOffset;
    return BorderOffset - s;
  }
  return PrintWrap ? -hScroll : 1 - XPageOffset;
}

bool CanvasField::lineVisible(int line) const {
  TW_TRAIL("CanvasField.lineVisible");
  if (line >= firstline && line <= lastline) return true;
  if (line <= lines && line == firstline - 1 && firstLineVisible) return true;
  return line <= lines && line == lastline + 1 && lastLineVisible;
}

void CanvasField::SetPic() {
  TW_TRAIL("CanvasField.SetPic");
  const int hScroll = horizontalScrollValue(myHorizontalScrollbar);
  if (Multiline) XPageOffset = PrintWrap && myHorizontalScrollbar ? hScroll : 0;
  if (!dataChange) {
    if (TextSelected) {
      renderSelection();
    } else if (lineVisible(currentline)) {
      const bool blinking = myTimer && myTimer->Mode() == TimerMode::Multiple;
      if (CanvasFieldGlobals::WorkingCanvasField == this && !ReadOnly && blinking)
        drawCaretPic();
      else
        drawTextPic();
    } else if (currentline < firstline - 1 || currentline > lastline + 1) {
      drawTextPic();
    }
  }
  if (PrintWrap) {
    if (lines < firstline)
      Page = Pages;
    else if (firstline >= 1 && firstline < PageAtLine.size())
      Page = PageAtLine.at(firstline);
  }
  if (UpdateStatusBar) UpdateStatusBar(this, getPageInfo());
  // Markers that moved while the writer typed are drawn with the text.
  if (rulerUpdate && myRuler) {
    rulerUpdate = false;
    myRuler->renderRuler();
  }
}

void CanvasField::refreshField(bool full) {
  TW_TRAIL("CanvasField.refreshField");
  if (full) Redraw = true;
  renderText(true);
  setCharPos();
  setCaret();
  SetPic();
}

void CanvasField::Event_Paint(QPainter& g) {
  TW_TRAIL("CanvasField.Paint");
  if (!dataChange) {
    ScopedFlag composing(inPaint);
    if (!TextSelected && lineVisible(currentline)) {
      // The host window reports a splitter drag through a property of that name.
      const bool dragging = window() && window()->property("draggingSplitter").toBool();
      if (CanvasFieldGlobals::WorkingCanvasField == this && !ReadOnly && !dragging)
        composeCaret();
      else
        composeText();
    } else if (TextSelected) {
      composeSelection();
    } else if (currentline < firstline - 1 || currentline > lastline + 1) {
      composeText();
    }
  }
  // With a data change in progress the control keeps what it showed.
  if (!bgPic.isNull()) g.drawImage(0, 0, bgPic);
  if (Paint) Paint(this, g);
}

void CanvasField::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (ownRepaint && bgPic.size() == size()) {
    // A composition of the editor's own asked for this paint: copy it as it is.
    ownRepaint = false;
    if (!bgPic.isNull()) g.drawImage(0, 0, bgPic);
    if (Paint) Paint(this, g);
    return;
  }
  ownRepaint = false;
  Event_Paint(g);
}
