// Drawing one display line into its own picture. Every character is placed at the x that the
// width tables give (never by measuring the drawn text), so the screen, the line breaks, the
// caret and the mouse all agree; the font of each character comes from the same makeFont path
// the tables were measured with.
#include <QFontMetricsF>
#include <QPainter>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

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

void CanvasField::drawLine(QImage& pic, int startPos, int lineNo, int baseline, bool forSelection, bool drawText) {
  TW_TRAIL("CanvasField.drawLine");
  const QString T = textOnline.value(lineNo);
  const LineGeometry geo = lineGeometry(startPos, lineNo, T);
  const charPropsRef record = props.value(geo.par);
  const charProps P = record ? *record : charProps();
  const int W = geo.width, LM = geo.LM, right = W - geo.RM, avail = right - LM;
  const int H = pic.height();
  const int A = ascent;
  const double zr = zoomratio;
  const bool U = geo.upper;
  const double x0 = geo.x0;
  const double gap = geo.gap;
  const bool justified = geo.justified;
  const int length = int(T.size());

  // Scene number of a scene heading's first line.
  int sceneNumber = 0;
  const bool firstOfParagraph = (startPos == 1 && geo.par == 1) || (startPos > 1 && startPos == geo.par + 1);
  if (ScriptFormat && (sceneNumberLeft || sceneNumberRight) && P.element == 1 && firstOfParagraph) {
    if (lineNo == 2 && Text.startsWith(CR))
      sceneNumber = FullContentMode && Text.size() == 1 ? 0 : 2;
    else
      sceneNumber = getSceneNumber(geo.par);
  }

  xOffset.insert(lineNo, justified ? QString::number(gap) + QStringLiteral(":3")
                                   : QString::number(int(x0)) + QLatin1Char(':') + QString::number(geo.alignment));

  QPainter g(&pic);
  const int selFirst = originalselstart, selLast = originalselstart + SelLength - 1;
  auto selected = [&](int p) { return forSelection && p >= selFirst && p <= selLast; };

  // Selection geometry and fill.
  int sx = 0;
  double sw = 0;
  bool lineHasSelection = false;
  if (forSelection) {
    const bool multi = startline != endline;
    const bool lastSelLine = lineNo == endline;
    const int measured = geo.alignment == 2 && !T.endsWith(CR) ? trimmedLength(T) : length;
    double x = x0;
    bool lastSelected = false;
    for (int i = 0; i < measured; ++i) {
      const int p = startPos + i;
      const QChar ch = T.at(i);
      const double cw = justified && ch == QLatin1Char(' ') && gap > 0 ? gap : getStringWidth(p, U);
      lastSelected = selected(p);
      if (lastSelected) {
        if (!lineHasSelection) sx = int(x);
        lineHasSelection = true;
        if (ScriptFormat && T == QString(CR) && multi && !lastSelLine) {
          sw = W;
        } else if (ScriptFormat && i == measured - 1 && !lastSelLine) {
          sw = W - x;
        } else {
          double add = cw;
          if (ScriptFormat && multi && i == 0) add += x0;
          if (!(sw + add > avail && ch == QLatin1Char(' ') && !PrintWrap)) sw += add;
        }
      }
      x += cw;
    }
    if (lineHasSelection) {
      if (ScriptFormat && multi) {
        if (sx == int(x0)) sx = 0;
        if (!lastSelLine) sw = W - sx;
      }
      if (!ScriptFormat && justified && lastSelected && !T.endsWith(CR) && lineNo < lines) sw = W - LM - sx;
      if (!ScriptFormat && geo.alignment == 2 && sx + sw > right) {
        if (T == QString(CR))
          sx = right - getStringWidth(startPos, U);
        else if (SelStart >= 1 && SelStart <= Text.size() && Text.at(SelStart - 1) == CR)
          sx = right;
        sw = right - sx;
      }
      selectionDict.insert(lineNo, QString::number(sx) + QLatin1Char(':') + QString::number(sw));
      g.fillRect(QRectF(sx, 0, sw, H), Qt::black);
    }
  }

  // The bar that stands for an outline step without script text.
  bool bar = false;
  if (FullContentMode && (EmptyStepHighlight || startPos == SelStart) && isEmptyStep(startPos)) {
    bar = true;
    const int L = getLeftMargin(), R = getRightMargin();
    const int bw = W - L - R;
    const int top = H - Lineheight;
    QColor from(185, 185, 185), to(145, 145, 145), edge(110, 110, 110), frame(128, 128, 128);
    if (selected(startPos)) {
      frame = Qt::white;
    } else if (startPos == SelStart && EmptyStepHighlight) {
      from = QColor(233, 159, 105);
      to = QColor(235, 140, 71);
      edge = QColor(232, 111, 23);
      frame = QColor(89, 89, 89);
    }
    drawGradient(g, top, Lineheight - 1, from, to, edge, L, bw - 2, W);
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
    g.drawText(QPointF(int(bw / 2.0 - labelWidth / 2 + L), zr > 1 ? baseline + zr : baseline), label);
  }

  // Scene numbers left and right of a scene heading.
  const QFont numberFont = makeFont(TextSize * double(Zoom), sceneNumberBold, false, false);
  double xr = W - sceneNumberRM * zr;
  if (justified ? xr < right + 10 * zr : xr < x0 + geo.textWidth + 10 * zr)
    xr = justified ? right + 10 * zr : x0 + geo.textWidth + 10 * zr;
  if (sceneNumber >= 1) {
    g.setFont(numberFont);
    const QString number = QString::number(sceneNumber);
    if (sceneNumberLeft) {
      double xl = sceneNumberLM * zr;
      if (LM - 15 * zr < xl) xl = LM - 15 * zr;
      const bool inverse = forSelection && sx < xl && sw > 0;
      if (updateSceneNumbers && !bar) g.fillRect(QRectF(0, 0, x0, H), inverse ? Qt::black : Qt::white);
      g.setPen(inverse ? QColor(Qt::white) : TextColor);
      g.drawText(QPointF(int(xl), baseline), number);
      if (startPos == slugStartPos) slugSceneLeftX = int(xl);
    }
    if (sceneNumberRight) {
      const bool inverse = forSelection && sx + sw >= W;
      if (updateSceneNumbers && !bar) g.fillRect(QRectF(xr, 0, W - xr, H), inverse ? Qt::black : Qt::white);
      g.setPen(inverse ? QColor(Qt::white) : TextColor);
      g.drawText(QPointF(int(xr), baseline), number);
      if (startPos == slugStartPos) slugSceneRightX = int(xr);
    }
  } else if (updateSceneNumbers && lineNo == lines && T.isEmpty()) {
    // A last line that lost its scene heading keeps no stale number.
    if (sceneNumberLeft) g.fillRect(QRectF(0, 0, x0, H), Qt::white);
    if (sceneNumberRight) g.fillRect(QRectF(xr, 0, W - xr, H), Qt::white);
  }

  // The scene heading that the floating heading shows: the line's rows before its characters.
  if (startPos == slugStartPos) {
    sluglineText = U ? T.toUpper() : T;
    sluglineYPos = A;
    sluglineXPos = int(x0);
    slugSceneNumber = (sceneNumberLeft || sceneNumberRight) && sceneNumber > 0 ? QString::number(sceneNumber) : QString();
    sluglinePic = pic.copy(0, baseline - A, pic.width(), Lineheight);
  }

  // Characters with their marks.
  double x = x0;
  if (drawText || (!updateSceneNumbers && startPos != slugStartPos)) {
    const bool suggestionLine = CanvasFieldGlobals::autoCompleting && lineNo == currentline;
    const int strikeHeight = std::max(1, int(Zoom));
    const int strikeY = H - (Lineheight - A) - A / 3;
    const int firstStop = useCustomFont ? int(T.indexOf(QLatin1Char('.'))) : -1;
    bool wordOpen = false;
    int wordStart = 0, wordStartX = 0;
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
      g.setPen(selected(p) ? QColor(Qt::white) : Styled ? r.textcolor : TextColor);

      double advance = cw;
      if (justified && c == QLatin1Char(' ') && gap > 0 && x + gap < right) {
        advance = gap;
        g.drawText(QPointF(int(x), baseline), glyph);
        if (r.underline || r.strikeout) {
          if (r.strikeout) g.fillRect(QRectF(int(x), strikeY, gap, strikeHeight), g.pen().color());
          // Carry the underline across the widened space.
          const QImage strip = pic.copy(int(x), baseline, std::max(cw, 1), Lineheight);
          const bool selectionEdge = forSelection && (p == selLast || p + 1 == selFirst);
          g.drawImage(QRectF(int(x), baseline, selectionEdge ? gap : gap + 1, Lineheight), strip);
        }
      } else if (!secondHalf && c != CR && !(c == QLatin1Char(' ') && x + cw >= right)) {
        g.drawText(QPointF(int(x), baseline), glyph);
        if (Styled && r.strikeout) g.fillRect(QRectF(int(x), strikeY, cw, strikeHeight), g.pen().color());
      }
      if (suggestionLine && c == CR) advance = 0;

      if (wordOpen && (!r.misSpelled || i == length - 1)) {
        const bool caretInWord = inWord(wordStart);
        const double endX = r.misSpelled && i == length - 1 ? x + cw : x;
        if (!(caretInWord && !forSelection && !updateSpell)) {
          const int my = baseline + (Lineheight - A) / 2;
          bool up = true;
          for (int step = wordStartX; step + 2 <= endX; step += 2, up = !up) {
            const bool inverse = lineHasSelection && step >= sx && step <= sx + sw;
            g.setPen(inverse ? QColor(128, 255, 255) : QColor(255, 0, 0));
            g.drawLine(step, up ? my : my - 2, step + 2, up ? my - 2 : my);
          }
        }
        wordOpen = false;
      }
      x += advance;
    }
  }

  // The completion suggestion after the caret line's last character.
  if (CanvasFieldGlobals::autoCompleting && CanvasFieldGlobals::ACField == this && lineNo == currentline &&
      !CanvasFieldGlobals::ACText.isEmpty()) {
    const QFont font = makeFont(TextSize * double(Zoom), Bold, Italic, Underline);
    g.setFont(font);
    g.setPen(CanvasFieldGlobals::ACColor);
    g.drawText(QPointF(int(x), baseline), CanvasFieldGlobals::ACText);
    const int last = std::max(startPos + length - 1, 1);
    if (Styled && last <= propsUBound() && props.at(last) && props.at(last)->strikeout) {
      const double w = QFontMetricsF(font).horizontalAdvance(CanvasFieldGlobals::ACText);
      g.fillRect(QRectF(int(x), H - (Lineheight - A) - A / 3, w, std::max(1, int(Zoom))), CanvasFieldGlobals::ACColor);
    }
  }
}
