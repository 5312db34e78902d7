// The render pass: lays the display lines on screen out in the text picture textpic, one picture
// per line (new, or reused from the line cache), with the page edges and gaps of page view, the
// dotted page-break and step strips, and records per line its text, its band and its picture for
// the caret, the mouse and the next pass. It draws nothing on screen and never yields to the event
// loop: nothing may change the text while it holds positions into it.
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

QString band(int line, int top, int bottom) {
  return QString::number(line) + QLatin1Char(':') + QString::number(top) + QLatin1Char(':') + QString::number(bottom);
}

// A strip one pixel high with every second pixel set: a dotted line over whatever lies below.
QImage dottedStrip(int width, const QColor& colour) {
  QImage strip(std::max(width, 1), 1, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  for (int x = 0; x < strip.width(); x += 2) strip.setPixelColor(x, 0, colour);
  return strip;
}

// Draws a line picture with its background colour left out, so that what lies below its blank
// parts (the page's left edge, a separator drawn first) stays visible.
void drawWithoutBackground(QImage& target, const QImage& source, int x, int y, QRgb background) {
  const QImage src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  const QImage::Format targetFormat = target.format();
  if (targetFormat != QImage::Format_RGB32) {
    QPainter g(&target);
    g.drawImage(x, y, src);
    return;
  }
  const QRgb bg = background | 0xFF000000u;
  const int x0 = std::max(x, 0), x1 = std::min(x + src.width(), target.width());
  const int y0 = std::max(y, 0), y1 = std::min(y + src.height(), target.height());
  for (int ty = y0; ty < y1; ++ty) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(ty - y));
    QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(ty));
    for (int tx = x0; tx < x1; ++tx) {
      const QRgb c = in[tx - x] | 0xFF000000u;
      if (c != bg) out[tx] = c;
    }
  }
}

}  // namespace

struct CanvasField::RenderPassState {
  bool full = false;
  int topMargin = 0, bottomMargin = 0;
  int propsU = 0, pageU = 0;
  int W = 0;
  int descent = 0;
  int prevBandBottom = 0;
  int firstDrawnLine = 1, firstDrawnPos = 1;
  int drawnLines = 0, spareRows = 0, trailingRows = 0;
  bool counted = false;
  int lastCountedLine = 0, lastCountedBaseline = 0;
  int third = 0;
  QStringList texts;
  QList<QImage> pics;
  QList<int> tops;
  QImage breakStrip, stepStrip;
  bool separatorDrawn = false;
  int pageBreakRoom = 0;
  int H = 0;         // the control's height
  int current = 1;   // the line being laid down
  int baseline = 0;  // its baseline
  int spaceBefore = 0, spacingExtra = 0;  // the gap above it: paragraph space and line spacing

  int pageAt(const CanvasField& f, int line) const {
    return line >= 0 && line < f.PageAtLine.size() ? f.PageAtLine.at(line) : 0;
  }
  int lineStart(const CanvasField& f, int line) const {
    return line >= 1 && line < f.nLines.size() ? f.nLines.at(line) : int(f.Text.size()) + 1;
  }
};

// ---- Neighbouring look-ups the pass reads ----

bool CanvasField::isStepEnd(int position) const {
  TW_TRAIL("CanvasField.isStepEnd");
  if (position < 1 || position > propsUBound() || position > Text.size()) return false;
  if (Text.at(position - 1) != CR) return false;
  if (position == propsUBound()) return true;
  const charProps* here = props.at(position).get();
  const charProps* next = props.at(position + 1).get();
  return here && next && next->stepNumber > here->stepNumber;
}

bool CanvasField::isEmptyStep(int position) const {
  TW_TRAIL("CanvasField.isEmptyStep");
  const int length = int(Text.size());
  if (position < 1 || position > length || position > propsUBound()) return false;
  if (Text.at(position - 1) != CR) return false;
  const charProps* here = props.at(position).get();
  if (!here) return false;
  const bool opens = position == 1 || (props.at(position - 1) && props.at(position - 1)->stepNumber < here->stepNumber);
  const bool ends = position == length || position == propsUBound() ||
                    (props.at(position + 1) && props.at(position + 1)->stepNumber > here->stepNumber);
  return opens && ends;
}

int CanvasField::getSceneNumber(int position) const {
  TW_TRAIL("CanvasField.getSceneNumber");
  const int index = int(sceneNumbers.indexOf(position));
  return index > 0 ? index : 0;
}

int CanvasField::getYStart(int line) {
  TW_TRAIL("CanvasField.getYStart");
  NoBorder = false;
  ascent = layout::toPixels(QFontMetricsF(makeFont(TextSize * double(Zoom), Bold, Italic, Underline)).ascent());
  if (line == 0) line = firstline;
  const int pageU = int(PageAtLine.size()) - 1;
  if (PrintWrap && line > 0 && line <= pageU && PageAtLine.at(line - 1) < PageAtLine.at(line)) {
    if (height() - getTopMargin() - Padding < Lineheight) {
      NoBorder = true;
      return Padding + ascent;
    }
    return getTopMargin() + BorderOffset + ascent;
  }
  if (!Multiline && CenterVertical)
    return int((height() - 2.0 * Padding) / 2 + ascent / 2.0 + (Lineheight - ascent) / 2.0);
  return Padding + ascent;
}

// Headers, footers and continued labels are drawn in PageDecorations.cpp.

// ---- The pass ----

void CanvasField::renderText(bool all) {
  TW_TRAIL("CanvasField.renderText");
  if (Multiline && double(height()) < double(zoomlineheight) + double(zoomratio) + 2.0 * Padding) {
    Redraw = false;
    return;
  }
  RenderPassState S;
  S.full = textpic.isNull() || !typing;
  if (!S.full && all) updateTyping = true;
  prepareTextPicture(S);
  measureRenderPass(S);
  placeFirstLine(S);
  lastLineVisible = false;
  for (;;) {
    S.separatorDrawn = false;
    renderCurrentLine(S);
    if (stepToNextLine(S)) break;
  }
  if (PrintWrap && S.full) endLastPage(S);
  if (!PrintWrap && !watermark.isEmpty()) drawWatermark();
  setViewMetrics(S, S.current);
  rebuildLineCache(S);
  setScrollBars(S);
  Redraw = false;
}

// ---- The steps of the pass, in the order it takes them ----

void CanvasField::prepareTextPicture(RenderPassState& S) {
  heightAvailable = height() - Padding;
  S.bottomMargin = getBottomMargin();
  S.topMargin = getTopMargin();
  S.propsU = propsUBound();
  S.pageU = int(PageAtLine.size()) - 1;
  const int H = S.H = height();

  if (S.full) {
    if (PageView && Multiline) {
      createPic(textpic, getWidth() + 4, H);
      QPainter g(&textpic);
      g.setPen(TextColor);
      g.drawLine(0, 0, 0, H);
      g.fillRect(textpic.width() - 4, 0, 4, H, TextColor);  // the page's right edge and shadow
    } else if (PageView) {
      createPic(textpic, getWidth(), H);
      QPainter g(&textpic);
      g.setPen(TextColor);
      g.drawLine(0, 0, 0, H);
      g.drawLine(textpic.width() - 1, -1, textpic.width() - 1, H);
    } else {
      const bool narrow = Multiline && !PrintWrap && width() < MinWrapWidth;
      createPic(textpic, narrow ? getWidth() + Padding : getWidth(), H);
    }
    if (PrintWrap && !PageView && ShowPageBreak) S.breakStrip = dottedStrip(textpic.width(), QColor(255, 0, 0));
    if (FullContentMode) S.stepStrip = dottedStrip(textpic.width(), QColor(129, 88, 179));
  }
  S.W = textpic.width();

  textOnline.clear();
  temptextOnLine.clear();
  xOffset.clear();
  yOffset.clear();
  picsToRender.clear();
  linesToRender.clear();
}

// Metrics, once per pass.
void CanvasField::measureRenderPass(RenderPassState& S) {
  Lineheight = std::max(1, layout::toPixels(zoomlineheight + double(zoomratio)));
  if (hfPic.isNull()) hfPic = QImage(1, 1, QImage::Format_RGB32);
  auto textHeight = [this](double size) { return QFontMetricsF(makeFont(size, false, false, false)).height(); };
  hOffset = ShowHeader ? layout::toPixels(20 * double(zoomratio) + textHeight(HFontSize * double(zoomratio))) : 0;
  fOffset = ShowFooter ? layout::toPixels(25 * double(zoomratio) + textHeight(FFontSize * double(zoomratio))) : 0;
  const QFontMetricsF metrics(makeFont(TextSize * double(Zoom), Bold, Italic, Underline));
  CaretHeight = layout::toPixels(metrics.height());
  ascent = layout::toPixels(metrics.ascent());
  S.descent = Lineheight - ascent;
  pagebottom = PrintWrap ? int(std::ceil((S.bottomMargin + BorderOffset * double(Zoom)) / Lineheight)) : 1;
}

bool CanvasField::opensRealParagraph(int breakPosition) const {
  return breakPosition > 1 || (breakPosition == 1 && Text.startsWith(CR));
}

int CanvasField::paragraphSpaceOf(int breakPosition) const {
  const charProps* r = props.value(breakPosition).get();
  return r ? r->spacebefore * Lineheight : 0;
}

// The first visible line, its baseline and the gap above it; the line above it, partly visible,
// when nothing separates the two.
void CanvasField::placeFirstLine(RenderPassState& S) {
  if (!Multiline || !myVerticalScrollbar)
    firstline = 1;
  else
    firstline = newScrollValue != 0 ? newScrollValue : myVerticalScrollbar->value();
  firstline = std::max(firstline, 1);
  S.baseline = getYStart(0);
  S.prevBandBottom = 0;
  S.firstDrawnLine = firstline;
  S.firstDrawnPos = S.lineStart(*this, firstline);

  if (firstline <= lines) {
    const int p = S.lineStart(*this, firstline);
    S.spacingExtra = getlsValue(p >= 2 ? p - 1 : p);
    const int b = getLastBreak(p >= 2 ? p - 1 : p);
    const bool opens = getLine(b) == firstline - 1 && opensRealParagraph(b);
    if (opens && (!PrintWrap || S.pageAt(*this, firstline - 1) == S.pageAt(*this, firstline)))
      S.spaceBefore = paragraphSpaceOf(b);
  }
  int spaceAbove = 0, spacingAbove = 0;
  if (firstline >= 2 && firstline - 1 <= lines) {
    const int q = S.lineStart(*this, firstline - 1);
    spacingAbove = getlsValue(q >= 2 ? q - 1 : q);
    const int b2 = getLastBreak(q);
    if (getLine(b2) == firstline - 2 && opensRealParagraph(b2) &&
        (!PrintWrap || S.pageAt(*this, firstline - 2) == S.pageAt(*this, firstline)))
      spaceAbove = paragraphSpaceOf(b2);
  }

  const bool leadIn = firstline <= lines &&
                      (PrintWrap ? S.pageAt(*this, firstline - 1) == S.pageAt(*this, firstline) : firstline >= 2) &&
                      S.spaceBefore == 0 && S.spacingExtra == 0;
  firstLineVisible = leadIn;
  if (leadIn) {
    const int n = firstline - 1;
    const int s = S.lineStart(*this, n);
    const QString text = Text.mid(s - 1, S.lineStart(*this, n + 1) - s);
    textOnline.insert(n, text);
    S.texts.append(text);
    renderLine(S, LineHandling::LeadIn, n, S.baseline - Lineheight, spaceAbove, spacingAbove);
    S.firstDrawnLine = n;
    S.firstDrawnPos = s;
  }
  S.current = firstline;
}

// The current line as a page's first or last line or an ordinary one; below the text, its band.
void CanvasField::renderCurrentLine(RenderPassState& S) {
  const int current = S.current, baseline = S.baseline;
  if (current > lines) {
    yOffset.insert(current, band(lines, S.prevBandBottom, S.H));
  } else {
    const int s = S.lineStart(*this, current);
    const QString text = Text.mid(s - 1, S.lineStart(*this, current + 1) - s);
    textOnline.insert(current, text);
    ++S.drawnLines;
    S.texts.append(text);
    if (PrintWrap && current == firstline && S.pageAt(*this, firstline - 1) < S.pageAt(*this, firstline) &&
        !NoBorder) {
      if (S.full) openPageTop(S, current, baseline);
      renderLine(S, LineHandling::PageTop, current, baseline, S.spaceBefore, S.spacingExtra);
    } else if (PrintWrap && current + 1 <= S.pageU && S.pageAt(*this, current) < S.pageAt(*this, current + 1)) {
      renderLine(S, LineHandling::PageFoot, current, S.baseline, S.spaceBefore, S.spacingExtra);
      closePage(S, current, S.baseline, S.pageBreakRoom);
    } else {
      renderLine(S, LineHandling::Ordinary, current, baseline, S.spaceBefore, S.spacingExtra);
    }
    if (current < lines && !S.separatorDrawn) drawStepSeparator(S, s, S.baseline, S.spaceBefore);
  }

  if (current <= lines + blanklines) {
    S.counted = true;
    S.lastCountedLine = current;
    S.lastCountedBaseline = S.baseline;
  }
  if (!PrintWrap && current >= lines && heightAvailable - S.baseline > Lineheight) ++S.spareRows;
}

// The gap above the next line and its baseline; a partly visible line at the bottom is drawn
// here. True when the pass has filled the control.
bool CanvasField::stepToNextLine(RenderPassState& S) {
  const int current = S.current;
  const int N = S.lineStart(*this, current + 1);
  const bool nextOpensPage =
      PrintWrap && current < lines && current + 1 <= S.pageU && S.pageAt(*this, current) < S.pageAt(*this, current + 1);
  const bool continuesPage = !PrintWrap ? current <= lines
                                        : current < lines && current + 1 <= S.pageU &&
                                              S.pageAt(*this, current + 1) == S.pageAt(*this, current);
  const bool breakBefore = N - 1 >= 1 && opensRealParagraph(N - 1) && N - 1 <= S.propsU && props.at(N - 1) &&
                           props.at(N - 1)->isLineBreak;
  int nextSpace = 0;
  if (continuesPage) {
    if (N == 1)
      nextSpace = paragraphSpaceOf(1);
    else if (breakBefore)
      nextSpace = paragraphSpaceOf(N - 1);
  }
  if (current < lines) {
    if (N == 1)
      S.spacingExtra = getlsValue(1);
    else if (breakBefore)
      S.spacingExtra = getlsValue(N - 1);
  } else {
    S.spacingExtra = 0;
  }
  S.spaceBefore = nextSpace;

  const int old = S.baseline;
  S.baseline += Lineheight + S.spaceBefore + S.spacingExtra;
  if (nextOpensPage) S.baseline -= S.spacingExtra;  // a page's first line has no spacing above it
  const int advance = S.baseline - old;

  ++S.current;
  if (lines + blanklines < S.current && S.trailingRows < pagebottom) ++S.trailingRows;

  const bool ends = S.baseline >= heightAvailable || heightAvailable + advance - S.baseline < Lineheight;
  if (ends && S.current <= lines) {
    const int s = S.lineStart(*this, S.current);
    const QString text = Text.mid(s - 1, S.lineStart(*this, S.current + 1) - s);
    S.texts.append(text);
    renderLine(S, LineHandling::Partial, S.current, S.baseline, S.spaceBefore, S.spacingExtra);
    lastLineVisible = true;
  }
  return ends;
}

// ---- One line's picture ----

void CanvasField::renderLine(RenderPassState& S, LineHandling handling, int n, int baseline, int spaceBefore,
                             int spacingExtra) {
  TW_TRAIL("CanvasField.renderLine");
  const int s = S.lineStart(*this, n);
  const bool inLoop = handling == LineHandling::PageTop || handling == LineHandling::PageFoot ||
                      handling == LineHandling::Ordinary;
  // A line that opens a page is one line high; any other also covers the gap above its text.
  const bool opensPage =
      handling == LineHandling::PageTop || (PrintWrap && n > 1 && S.pageAt(*this, n - 1) < S.pageAt(*this, n));
  const int extra = opensPage ? 0 : spaceBefore + spacingExtra;
  const int lineTop = baseline - ascent;
  const int top = lineTop - extra;
  const int pictureHeight = Lineheight + extra;
  const int textBaseline = ascent + extra;

  if (handling == LineHandling::Partial) {
    const QString text = S.texts.last();
    textOnline.insert(n, text);
    temptextOnLine.insert(n, text);
    drawStepSeparator(S, s, baseline, spaceBefore);
  }
  const bool slugLine = inLoop && s == slugStartPos;
  if (slugLine) sluglineCanvasYPos = lineTop;

  bool fresh = doRender(n, s);
  const linePropsRef cached = fresh ? nullptr : oldLineProps.value(n);
  if (!fresh && (!cached || cached->linePic.height() != pictureHeight)) {
    // A cached picture of another shape would put the text off its baseline.
    fresh = true;
    linesToRender.insert(n, n);
  }
  QImage pic;
  if (fresh || updateSceneNumbers || slugLine) {
    if (fresh) {
      createPic(pic, getWidth(), pictureHeight);
      drawLine(pic, s, n, textBaseline, false, true);
    } else {
      pic = cached->linePic;
      drawLine(pic, s, n, textBaseline, false, false);
    }
    if (inLoop) picsToRender.insert(top, pic);
  } else {
    pic = cached->linePic;
    xOffset.insert(n, cached->XOffset);
  }
  S.pics.append(pic);
  S.tops.append(top);

  if (handling == LineHandling::PageFoot) {
    S.pageBreakRoom = getPageBreak(n);
    // Its own separator, also on the last line of the text.
    drawStepSeparator(S, s, baseline, spaceBefore);
  }
  if (S.full) drawWithoutBackground(textpic, pic, 0, top, BackColor.rgb());

  if (handling == LineHandling::PageTop || handling == LineHandling::Ordinary) {
    const int bottom = baseline + S.descent;
    yOffset.insert(n, band(n, S.prevBandBottom, bottom));
    S.prevBandBottom = bottom;
  }
  if (handling == LineHandling::LeadIn || handling == LineHandling::Partial) textOnline.remove(n);
}

// ---- Page and step decorations ----

void CanvasField::drawStepSeparator(RenderPassState& S, int lineStart, int baseline, int spaceBefore) {
  TW_TRAIL("CanvasField.drawStepSeparator");
  if (S.stepStrip.isNull() || !FullContentMode || !showStepMarker || !isStepEnd(lineStart - 1)) return;
  const double lineTop = baseline - Lineheight + S.descent;
  const int y = layout::toPixels(spaceBefore > 0 ? lineTop - spaceBefore / 2.0 : lineTop - double(zoomratio));
  QPainter g(&textpic);
  g.drawImage(0, y, S.stepStrip);
  S.separatorDrawn = true;
}

void CanvasField::openPageTop(RenderPassState& S, int n, int baseline) {
  TW_TRAIL("CanvasField.openPageTop");
  const int B = BorderOffset, W = S.W;
  if (PageView) {
    QPainter g(&textpic);
    g.fillRect(0, 0, W, B, bgColor);
    g.fillRect(W - 3, B, 4, 3, bgColor);
    g.setPen(Qt::black);
    g.drawLine(0, B, W - 4, B);
  }
  drawPageTop(textpic, baseline - (S.topMargin + ascent), S.lineStart(*this, n), n);
  drawHeader(textpic, S.pageAt(*this, firstline), B + hOffset);
}

void CanvasField::closePage(RenderPassState& S, int n, int& baseline, int pageBreakRoom) {
  TW_TRAIL("CanvasField.closePage");
  const int B = BorderOffset, W = S.W;
  const int pageBottom = baseline + pageBreakRoom + S.bottomMargin;
  if (S.full) {
    drawPageBottom(textpic, baseline, pageBottom, S.lineStart(*this, n + 1), n + 1);
    QPainter g(&textpic);
    if (PageView) {
      g.fillRect(0, pageBottom, W, B + 3, bgColor);
      g.fillRect(W - 3, pageBottom + B + 3, 4, 3, bgColor);
      g.setPen(Qt::black);
      g.drawLine(0, pageBottom, W, pageBottom);
      g.fillRect(3, pageBottom + 1, W, 3, Qt::black);  // the shadow under the page
      g.drawLine(0, pageBottom + B + 3, W - 4, pageBottom + B + 3);
    } else if (!S.breakStrip.isNull()) {
      g.drawImage(0, pageBottom, S.breakStrip);
    }
  }
  yOffset.insert(n, band(n, S.prevBandBottom, pageBottom + S.descent));
  S.prevBandBottom = pageBottom + S.descent;
  const int nextHeaderY = pageBottom + B + 3 + hOffset;
  if (S.full) {
    drawFooter(textpic, S.pageAt(*this, n), pageBottom - fOffset);
    drawPageTop(textpic, pageBottom + B + 3, S.lineStart(*this, n + 1), n + 1);
  }
  baseline = pageBottom + B + 3 + S.topMargin - Lineheight + ascent;
  if (S.full) drawHeader(textpic, S.pageAt(*this, n + 1), nextHeaderY);
}

void CanvasField::endLastPage(RenderPassState& S) {
  TW_TRAIL("CanvasField.endLastPage");
  const int W = S.W;
  if (!S.counted || lines < 1) {
    // Scrolled below every page: only the background shows.
    if (PageView) textpic.fill(bgColor);
    return;
  }
  // Rows past the text advance one line height each; the page ends where its last line's room ends.
  const int line = std::min(S.lastCountedLine, lines);
  const int lineBaseline = S.lastCountedBaseline - (S.lastCountedLine - line) * Lineheight;
  const int y0 = lineBaseline + getPageBreak(line) + S.bottomMargin;
  if (y0 - fOffset >= height()) return;
  {
    QPainter g(&textpic);
    if (PageView) {
      g.fillRect(0, y0, W, textpic.height() - y0, bgColor);
      g.setPen(Qt::black);
      g.drawLine(0, y0, W, y0);
      g.fillRect(3, y0 + 1, W, 3, Qt::black);
    } else if (!S.breakStrip.isNull()) {
      g.drawImage(0, y0, S.breakStrip);
    }
  }
  drawFooter(textpic, Pages, y0 - fOffset);
}

void CanvasField::drawWatermark() {
  TW_TRAIL("CanvasField.drawWatermark");
  const int W = textpic.width(), H = textpic.height();
  QFont font = makeFont(16, true, false, false);
  const double textWidth = QFontMetricsF(font).horizontalAdvance(watermark);
  const int wrapWidth = std::max(1, W - 40 < textWidth ? W - 40 : layout::toPixels(textWidth + 10));
  auto heightAt = [&](const QFont& f) {
    return QFontMetricsF(f).boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, watermark).height();
  };
  const int limit = H - 30;
  for (int size = 16; limit < heightAt(font);) {
    --size;
    font.setPixelSize(std::max(size, 1));
    if (size <= 1) break;
  }
  const double textHeight = heightAt(font);
  const int x = layout::toPixels((W - wrapWidth) / 2.0);
  const int y = std::max(30, layout::toPixels((H - textHeight) / 2.0));
  QPainter g(&textpic);
  g.setFont(font);
  g.setPen(QColor(128, 128, 128));
  g.drawText(QRectF(x, y, wrapWidth, std::max(textHeight, 1.0)), Qt::TextWordWrap, watermark);
}

// ---- After the loop ----

void CanvasField::setViewMetrics(RenderPassState& S, int lineCounter) {
  TW_TRAIL("CanvasField.setViewMetrics");
  lastline = lines + blanklines < lineCounter ? lines + blanklines : lineCounter - 1;
  if (PrintWrap) {
    linesperscreen = lastline - firstline + S.trailingRows;
    S.third = layout::toPixels(double(height()) / Lineheight / 3);
  } else {
    linesperscreen = S.drawnLines + S.spareRows;
  }
  int top = S.prevBandBottom;
  if (yOffset.contains(lastline)) {
    top = yOffset.value(lastline).section(QLatin1Char(':'), 1, 1).toInt();
  } else if (!Multiline) {
    lastline = 1;
    linesperscreen = 1;
    top = 0;
    yOffset.insert(1, band(1, 0, height()));
  }
  // The last band reaches the bottom of the control, so clicks below the text land on it.
  yOffset.insert(lastline, band(lines < lastline ? lines : lastline, top, height()));
}

void CanvasField::rebuildLineCache(RenderPassState& S) {
  TW_TRAIL("CanvasField.rebuildLineCache");
  QHash<int, linePropsRef> cache;
  int position = S.firstDrawnPos;
  for (int k = 0; k < S.texts.size() && k < S.pics.size(); ++k) {
    const int n = S.firstDrawnLine + k;
    const QString& text = S.texts.at(k);
    charPropsArray records;
    records.reserve(text.size());
    for (int j = 0; j < text.size(); ++j) records.append(props.value(position + j));
    const bool emptyStep = FullContentMode && isEmptyStep(position);
    position += int(text.size());
    const charProps* b = props.value(getLastBreak(S.lineStart(*this, n))).get();
    const bool AC = CanvasFieldGlobals::autoCompleting && n == currentline;
    cache.insert(n, std::make_shared<lineProps>(text, S.pics.at(k), records, xOffset.value(n),
                                                b ? int(b->linespacing) : 0, b ? b->spacebefore : 0,
                                                b ? b->LM : QString(), b ? b->RM : QString(), AC, S.tops.at(k),
                                                emptyStep));
  }
  oldLineProps = cache;
}

void CanvasField::setScrollBars(const RenderPassState& S) {
  TW_TRAIL("CanvasField.setScrollBars");
  if (myRuler) myRuler->rulerWidth = PageWidth;
  if (textpic.isNull()) return;
  // Ranges are set whole: a maximum below the minimum would pull the minimum down with it, and
  // the bar would keep that minimum after the window narrows again (a negative value shows the
  // page unscrolled while the thumb stands anywhere).
  if (HorizontalScrollBar* bar = myHorizontalScrollbar) {
    bar->setSingleStep(20);
    bar->setPageStep(getWidth());
    if (PrintWrap && PageView) {
      bar->setRange(0, textpic.width() + 2 * BorderOffset + 3 - width());
    } else if (PrintWrap) {
      bar->setRange(0, textpic.width() - width());
    } else {
      bar->setValue(0);
      bar->setRange(0, 0);
    }
  }
  if (VerticalScrollbar* bar = myVerticalScrollbar) {
    bar->setSingleStep(1);
    bar->setPageStep(5 * Pages < linesperscreen ? linesperscreen : 5 * Pages);
    if (PrintWrap)
      bar->setRange(1, lines + blanklines + pagebottom - S.third);
    else
      bar->setRange(1, lines + S.spareRows - linesperscreen + 1);
  }
}
