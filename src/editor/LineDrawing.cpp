// Drawing one display line into its own picture. Every character is placed at the x that the
// width tables give (never by measuring the drawn text), so the screen, the line breaks, the
// caret and the mouse all agree; the font of each character comes from the same makeFont path
// the tables were measured with.
#include <QFontMetricsF>
#include <QPainter>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

bool isTrailingBlank(QChar c) { return c == QLatin1Char(' ') || c == CR || c == QLatin1Char('\t') || c == QChar(10); }

int trimmedLength(const QString& text) {
  int n = int(text.size());
  while (n > 0 && isTrailingBlank(text.at(n - 1))) --n;
  return n;
}

// Horizontal lines from `from` at the top to `to` at the bottom, then the top line in `edge`.
void drawGradient(QPainter& g, int top, int height, const QColor& from, const QColor& to, const QColor& edge,
                  int left, int width, int pictureWidth) {
  height = std::max(height, 1);
  const int right = width < 1 ? pictureWidth : left + width;
  for (int i = 0; i <= height; ++i) {
    const double t = double(i) / height;
    const QColor c(int(t * to.red() + (1 - t) * from.red()), int(t * to.green() + (1 - t) * from.green()),
                   int(t * to.blue() + (1 - t) * from.blue()));
    g.setPen(c);
    g.drawLine(left, top + i, right, top + i);
  }
  g.setPen(edge);
  g.drawLine(left, top, width < 1 ? pictureWidth : left + width, top);
}

}  // namespace

bool CanvasField::inWord(int position) {
  TW_TRAIL("CanvasField.inWord");
  if (position < 1 || position > propsUBound() || !props.at(position)) return false;
  const int length = props.at(position)->wordLength;
  if (SelStart < position || SelStart > position + length) return false;
  for (int p = position; p <= position + length - 1 && p <= propsUBound(); ++p)
    if (props.at(p)) props.at(p)->unMarked = true;
  return true;
}

CanvasField::LineGeometry CanvasField::lineGeometry(int startPos, int lineNo, const QString& text) {
  TW_TRAIL("CanvasField.lineGeometry");
  LineGeometry g;
  g.par = startPos <= 1 ? getLastBreak(1) : getLastBreak(startPos - 1);
  const charPropsRef record = props.value(g.par);
  const charProps P = record ? *record : charProps();
  g.upper = (ScriptFormat && (P.element == 1 || P.element == 3 || P.element == 6 || P.element == 7)) ||
            (!Multiline && SlugFormat);
  g.width = getWidth();
  g.LM = getLM(g.par);
  g.RM = getRM(g.par);
  g.alignment = P.alignment;
  const int right = g.width - g.RM;
  const int avail = right - g.LM;
  const int n = trimmedLength(text);
  for (int i = 0; i < n; ++i) g.textWidth += getStringWidth(startPos + i, g.upper);

  if (P.alignment == 1)
    g.x0 = PrintWrap ? (avail - g.textWidth) / 2.0 + g.LM : (g.width - g.textWidth) / 2.0;
  else if (P.alignment == 2)
    g.x0 = right - g.textWidth;
  else
    g.x0 = g.LM;

  const double zr = zoomratio;
  const bool firstOfParenthetical = lineNo == P.linenum + 1;
  if (ScriptFormat && lineNo > 1 && P.element == 4 && (P.alignment == 0 || P.alignment == 3) &&
      (!firstOfParenthetical || (g.par == 1 && P.linenum == 1 && lineNo == 2)))
    g.x0 += bracketWidth * zr;  // continuation lines hang under the text after the bracket

  g.justified = P.alignment == 3;
  if (g.justified && !text.endsWith(CR) && lineNo < lines) {
    const QString trimmed = text.left(n);
    const int words = int(trimmed.split(QLatin1Char(' ')).size());
    double room = avail;
    if (ScriptFormat && P.element == 4 && firstOfParenthetical) room += bracketWidth * zr;
    int inked = 0;
    for (int i = 0; i < n; ++i)
      if (trimmed.at(i) != QLatin1Char(' ')) inked += getStringWidth(startPos + i, g.upper);
    // A single word has no gap to spread into: it stays at the margin, unspread.
    g.gap = words > 1 ? (room - inked) / (words - 1) : 0;
  }
  return g;
}

// One display line being drawn: where it goes, its text and paragraph, and what the steps
// before have left for the ones after (the selection's extent, the empty-step bar, the pen's x).
struct CanvasField::LineDrawState {
  LineDrawState(QImage& picture, int start, int line, int base, bool selection)
      : pic(picture), g(&picture), startPos(start), lineNo(line), baseline(base), forSelection(selection) {}
  QImage& pic;
  QPainter g;
  const int startPos, lineNo, baseline;
  const bool forSelection;
  QString T;
  LineGeometry geo;
  charProps P;  // the paragraph's record
  int W = 0, LM = 0, right = 0, avail = 0, H = 0;
  int sceneNumber = 0;
  int selFirst = 0, selLast = 0;
  int sx = 0;  // the selection's fill on this line
  double sw = 0;
  bool lineHasSelection = false;
  bool bar = false;  // the empty-step bar stands in for the text
  double x = 0;      // where the next character goes

  bool selected(int p) const { return forSelection && p >= selFirst && p <= selLast; }
};

void CanvasField::drawLine(QImage& pic, int startPos, int lineNo, int baseline, bool forSelection, bool drawText) {
  TW_TRAIL("CanvasField.drawLine");
  LineDrawState D(pic, startPos, lineNo, baseline, forSelection);
  D.T = textOnline.value(lineNo);
  // The line's marks are worked out afresh each time it is drawn.
  if (liveSpell) checkSpelling(D.T, startPos);
  D.geo = lineGeometry(startPos, lineNo, D.T);
  const charPropsRef record = props.value(D.geo.par);
  D.P = record ? *record : charProps();
  D.W = D.geo.width;
  D.LM = D.geo.LM;
  D.right = D.W - D.geo.RM;
  D.avail = D.right - D.LM;
  D.H = pic.height();
  D.selFirst = originalselstart;
  D.selLast = originalselstart + SelLength - 1;
  D.sceneNumber = lineSceneNumber(D);
  xOffset.insert(lineNo, D.geo.justified ? QString::number(D.geo.gap) + QStringLiteral(":3")
                                         : QString::number(int(D.geo.x0)) + QLatin1Char(':') +
                                               QString::number(D.geo.alignment));
  if (forSelection) fillLineSelection(D);
  drawEmptyStepBar(D);
  drawSceneNumbers(D);
  if (startPos == slugStartPos) keepSlugline(D);
  D.x = D.geo.x0;
  if (drawText || (!updateSceneNumbers && startPos != slugStartPos)) drawLineCharacters(D);
  drawCompletionSuggestion(D);
}

// ---- The steps of drawLine, in the order it takes them ----

int CanvasField::lineSceneNumber(const LineDrawState& D) {
  const bool firstOfParagraph =
      (D.startPos == 1 && D.geo.par == 1) || (D.startPos > 1 && D.startPos == D.geo.par + 1);
  if (!ScriptFormat || !(sceneNumberLeft || sceneNumberRight) || D.P.element != 1 || !firstOfParagraph) return 0;
  if (D.lineNo == 2 && Text.startsWith(CR)) return FullContentMode && Text.size() == 1 ? 0 : 2;
  return getSceneNumber(D.geo.par);
}

void CanvasField::fillLineSelection(LineDrawState& D) {
  const QString& T = D.T;
  const bool U = D.geo.upper, justified = D.geo.justified;
  const double x0 = D.geo.x0, gap = D.geo.gap;
  const bool multi = startline != endline;
  const bool lastSelLine = D.lineNo == endline;
  const int measured = D.geo.alignment == 2 && !T.endsWith(CR) ? trimmedLength(T) : int(T.size());
  double x = x0;
  bool lastSelected = false;
  for (int i = 0; i < measured; ++i) {
    const int p = D.startPos + i;
    const QChar ch = T.at(i);
    const double cw = justified && ch == QLatin1Char(' ') && gap > 0 ? gap : getStringWidth(p, U);
    lastSelected = D.selected(p);
    if (lastSelected) {
      if (!D.lineHasSelection) D.sx = int(x);
      D.lineHasSelection = true;
      if (ScriptFormat && T == QString(CR) && multi && !lastSelLine) {
        D.sw = D.W;
      } else if (ScriptFormat && i == measured - 1 && !lastSelLine) {
        D.sw = D.W - x;
      } else {
        const double add = cw;
        if (!(D.sw + add > D.avail && ch == QLatin1Char(' ') && !PrintWrap)) D.sw += add;
      }
    }
    x += cw;
  }
  if (!D.lineHasSelection) return;
  // Every line's highlight starts at its own text, a wrapped paragraph's middle lines too.
  if (ScriptFormat && multi && !lastSelLine) D.sw = D.W - D.sx;
  if (!ScriptFormat && justified && lastSelected && !T.endsWith(CR) && D.lineNo < lines) D.sw = D.W - D.LM - D.sx;
  if (!ScriptFormat && D.geo.alignment == 2 && D.sx + D.sw > D.right) {
    if (T == QString(CR))
      D.sx = D.right - getStringWidth(D.startPos, U);
    else if (SelStart >= 1 && SelStart <= Text.size() && Text.at(SelStart - 1) == CR)
      D.sx = D.right;
    D.sw = D.right - D.sx;
  }
  selectionDict.insert(D.lineNo, QString::number(D.sx) + QLatin1Char(':') + QString::number(D.sw));
  D.g.fillRect(QRectF(D.sx, 0, D.sw, D.H), Qt::black);
}

void CanvasField::drawEmptyStepBar(LineDrawState& D) {
  const int startPos = D.startPos;
  if (!FullContentMode || !(EmptyStepHighlight || startPos == SelStart) || !isEmptyStep(startPos)) return;
  D.bar = true;
  QPainter& g = D.g;
  const double zr = zoomratio;
  const int L = getLeftMargin(), R = getRightMargin();
  const int bw = D.W - L - R;
  const int top = D.H - Lineheight;
  QColor from(185, 185, 185), to(145, 145, 145), edge(110, 110, 110), frame(128, 128, 128);
  if (D.selected(startPos)) {
    frame = Qt::white;
  } else if (startPos == SelStart && EmptyStepHighlight) {
    from = QColor(233, 159, 105);
    to = QColor(235, 140, 71);
    edge = QColor(232, 111, 23);
    frame = QColor(89, 89, 89);
  }
  drawGradient(g, top, Lineheight - 1, from, to, edge, L, bw - 2, D.W);
  g.setPen(frame);
  g.setBrush(Qt::NoBrush);
  g.drawRect(L, top, bw - 1, Lineheight - 1);
  const int step = startPos <= propsUBound() && props.at(startPos) ? props.at(startPos)->stepNumber : 0;
  const QString label = QStringLiteral("Step ") + QString::number(step) + QStringLiteral(" has no script");
  QFont labelFont(Methods::DisplayTextFont.isEmpty() ? TextFont : Methods::DisplayTextFont);
  labelFont.setPixelSize(std::max(1, int(10 * zr)));
  labelFont.setBold(true);
  g.setFont(labelFont);
  g.setPen(Qt::white);
  const double labelWidth = QFontMetricsF(labelFont).horizontalAdvance(label);
  g.drawText(QPointF(int(bw / 2.0 - labelWidth / 2 + L), zr > 1 ? D.baseline + zr : D.baseline), label);
}

void CanvasField::drawSceneNumbers(LineDrawState& D) {
  QPainter& g = D.g;
  const double zr = zoomratio, x0 = D.geo.x0;
  const bool justified = D.geo.justified;
  const int W = D.W, H = D.H;
  const QFont numberFont = makeFont(TextSize * double(Zoom), sceneNumberBold, false, false);
  double xr = W - sceneNumberRM * zr;
  if (justified ? xr < D.right + 10 * zr : xr < x0 + D.geo.textWidth + 10 * zr)
    xr = justified ? D.right + 10 * zr : x0 + D.geo.textWidth + 10 * zr;
  if (D.sceneNumber >= 1) {
    g.setFont(numberFont);
    const QString number = QString::number(D.sceneNumber);
    if (sceneNumberLeft) {
      double xl = sceneNumberLM * zr;
      if (D.LM - 15 * zr < xl) xl = D.LM - 15 * zr;
      const bool inverse = D.forSelection && D.sx < xl && D.sw > 0;
      if (updateSceneNumbers && !D.bar) g.fillRect(QRectF(0, 0, x0, H), inverse ? Qt::black : Qt::white);
      g.setPen(inverse ? QColor(Qt::white) : TextColor);
      g.drawText(QPointF(int(xl), D.baseline), number);
      if (D.startPos == slugStartPos) slugSceneLeftX = int(xl);
    }
    if (sceneNumberRight) {
      const bool inverse = D.forSelection && D.sx + D.sw >= W;
      if (updateSceneNumbers && !D.bar) g.fillRect(QRectF(xr, 0, W - xr, H), inverse ? Qt::black : Qt::white);
      g.setPen(inverse ? QColor(Qt::white) : TextColor);
      g.drawText(QPointF(int(xr), D.baseline), number);
      if (D.startPos == slugStartPos) slugSceneRightX = int(xr);
    }
  } else if (updateSceneNumbers && D.lineNo == lines && D.T.isEmpty()) {
    // A last line that lost its scene heading keeps no stale number.
    if (sceneNumberLeft) g.fillRect(QRectF(0, 0, x0, H), Qt::white);
    if (sceneNumberRight) g.fillRect(QRectF(xr, 0, W - xr, H), Qt::white);
  }
}

// The scene heading that the floating heading shows: the line's rows before its characters.
void CanvasField::keepSlugline(const LineDrawState& D) {
  sluglineText = D.geo.upper ? D.T.toUpper() : D.T;
  sluglineYPos = ascent;
  sluglineXPos = int(D.geo.x0);
  slugSceneNumber =
      (sceneNumberLeft || sceneNumberRight) && D.sceneNumber > 0 ? QString::number(D.sceneNumber) : QString();
  sluglinePic = D.pic.copy(0, D.baseline - ascent, D.pic.width(), Lineheight);
}

// Characters with their marks. The loop stays in one piece: it runs for every character drawn.
void CanvasField::drawLineCharacters(LineDrawState& D) {
  QPainter& g = D.g;
  const QString& T = D.T;
  const int length = int(T.size()), startPos = D.startPos, baseline = D.baseline, H = D.H, A = ascent;
  const bool U = D.geo.upper, justified = D.geo.justified;
  const double gap = D.geo.gap;
  const bool suggestionLine = CanvasFieldGlobals::autoCompleting && D.lineNo == currentline;
  const int strikeHeight = std::max(1, int(Zoom));
  const int strikeY = H - (Lineheight - A) - A / 3;
  const int firstStop = useCustomFont ? int(T.indexOf(QLatin1Char('.'))) : -1;
  bool wordOpen = false;
  int wordStart = 0, wordStartX = 0;
  double& x = D.x;
  for (int i = 0; i < length; ++i) {
    const int p = startPos + i;
    const charPropsRef held = props.value(p);
    const charProps r = held ? *held : charProps();
    if (liveSpell && r.misSpelled && !wordOpen) {
      wordOpen = true;
      wordStart = p;
      wordStartX = int(x);
    }
    const QChar c = T.at(i);
    QString glyph(c);
    if (c.isHighSurrogate() && i + 1 < length && T.at(i + 1).isLowSurrogate()) glyph += T.at(i + 1);
    const bool secondHalf = c.isLowSurrogate() && i > 0 && T.at(i - 1).isHighSurrogate();
    if (U) glyph = glyph.toUpper();
    const int cw = getStringWidth(p, U);

    const bool bold = Styled ? r.bold : Bold, italic = Styled ? r.italic : Italic;
    const bool underline = Styled ? r.underline : Underline;
    QFont font = makeFont(TextSize * double(Zoom), bold, italic, underline);
    if (i == firstStop) font.setFamily(QStringLiteral("System"));
    g.setFont(font);
    g.setPen(D.selected(p) ? QColor(Qt::white) : Styled ? r.textcolor : TextColor);

    double advance = cw;
    if (justified && c == QLatin1Char(' ') && gap > 0 && x + gap < D.right) {
      advance = gap;
      g.drawText(QPointF(int(x), baseline), glyph);
      if (r.underline || r.strikeout) {
        if (r.strikeout) g.fillRect(QRectF(int(x), strikeY, gap, strikeHeight), g.pen().color());
        // Carry the underline across the widened space.
        const QImage strip = D.pic.copy(int(x), baseline, std::max(cw, 1), Lineheight);
        const bool selectionEdge = D.forSelection && (p == D.selLast || p + 1 == D.selFirst);
        g.drawImage(QRectF(int(x), baseline, selectionEdge ? gap : gap + 1, Lineheight), strip);
      }
    } else if (!secondHalf && c != CR && !(c == QLatin1Char(' ') && x + cw >= D.right)) {
      g.drawText(QPointF(int(x), baseline), glyph);
      if (Styled && r.strikeout) g.fillRect(QRectF(int(x), strikeY, cw, strikeHeight), g.pen().color());
    }
    if (suggestionLine && c == CR) advance = 0;

    if (wordOpen && (!r.misSpelled || i == length - 1)) {
      const double endX = r.misSpelled && i == length - 1 ? x + cw : x;
      drawMisspelledWave(D, wordStart, wordStartX, endX);
      wordOpen = false;
    }
    x += advance;
  }
}

// The wavy line under a misspelled word, left out while the caret is in it and only typing moved.
void CanvasField::drawMisspelledWave(LineDrawState& D, int wordStart, int fromX, double toX) {
  const bool caretInWord = inWord(wordStart);
  if (caretInWord && !D.forSelection && !updateSpell) return;
  const int my = D.baseline + (Lineheight - ascent) / 2;
  bool up = true;
  for (int step = fromX; step + 2 <= toX; step += 2, up = !up) {
    const bool inverse = D.lineHasSelection && step >= D.sx && step <= D.sx + D.sw;
    D.g.setPen(inverse ? QColor(128, 255, 255) : QColor(255, 0, 0));
    D.g.drawLine(step, up ? my : my - 2, step + 2, up ? my - 2 : my);
  }
}

// The completion suggestion after the caret line's last character.
void CanvasField::drawCompletionSuggestion(LineDrawState& D) {
  if (!CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACField != this || D.lineNo != currentline ||
      CanvasFieldGlobals::ACText.isEmpty())
    return;
  const QFont font = makeFont(TextSize * double(Zoom), Bold, Italic, Underline);
  D.g.setFont(font);
  D.g.setPen(CanvasFieldGlobals::ACColor);
  D.g.drawText(QPointF(int(D.x), D.baseline), CanvasFieldGlobals::ACText);
  const int last = std::max(D.startPos + int(D.T.size()) - 1, 1);
  if (Styled && last <= propsUBound() && props.at(last) && props.at(last)->strikeout) {
    const double w = QFontMetricsF(font).horizontalAdvance(CanvasFieldGlobals::ACText);
    D.g.fillRect(QRectF(int(D.x), D.H - (Lineheight - ascent) - ascent / 3, w, std::max(1, int(Zoom))),
                 CanvasFieldGlobals::ACColor);
  }
}
