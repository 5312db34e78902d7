// Element formats, the style at the caret, fonts, the page report and the caret's place.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"
#include "editor/ChangeAction.h"
#include "platform/ScopedFlag.h"

// ---- Element formats ----

QString CanvasField::elementPrefix(int element) {
  static const char* const prefixes[8] = {"General",       "Slug",     "Action",     "Character",
                                          "Parenthetical", "Dialogue", "Transition", "Shot"};
  return element >= 0 && element < 8 ? QString::fromLatin1(prefixes[element]) : QString();
}

void CanvasField::setAlignment(int alignment) {
  TW_TRAIL("CanvasField.setAlignment");
  if (propsUBound() < 1) return;
  alignment = std::clamp(alignment, 0, 3);
  SelAlignment = alignment;
  ScopedFlag formatting(formatCall);
  applyParagraphFormat(QStringLiteral("Alignment Change"), false,
                       [alignment](charProps& r) { r.alignment = alignment; });
  SetPic();
}

void CanvasField::setElement(int element) {
  TW_TRAIL("CanvasField.setElement");
  if (propsUBound() < 1) return;
  element = std::clamp(element, 0, 7);
  const bool selected = TextSelected && SelLength > 0;
  // The paragraphs at the caret or touched by the selection: from the break that opens the first
  // to the break that opens the one after the last.
  const int anchor = selected ? SelStart + SelLength - 1 : std::max(SelStart - 1, 1);
  const int rangeStart = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
  const int rangeEnd = getNextBreak(std::max(rangeStart, anchor - 1));
  if (ScriptFormat && Multiline && !ReadOnly) {
    const QString trimmed = Text.mid(rangeStart - 1, rangeEnd - rangeStart).trimmed();
    const int cur = selected ? getPreviousElement() : getCurrentElement();
    const bool opens = trimmed.startsWith(QLatin1Char('(')), closes = trimmed.endsWith(QLatin1Char(')'));
    bool done = false;
    if (element == 4 && Text.isEmpty()) {
      addParenthetical(1, 1);
      done = true;
    } else if (element == 4 && !(cur == 4 && opens && closes)) {
      addParenthetical(rangeStart, rangeEnd);
      done = true;
    } else if (element != 4 && cur == 4 && (opens || closes)) {
      removeParenthetical(element, rangeStart, rangeEnd);
      done = true;
    }
    if (done) {
      SelElement = element;
      raise(FieldModified);
      return;
    }
  }
  // Every other switch changes the paragraph break records only.
  SelElement = element;
  SelAlignment = getAlignment(element);
  SelSpaceBefore = getSpaceBefore(element);
  SelLineSpacing = getLineSpacing(element);
  SelLM = SelRM = QStringLiteral("0.00");
  applyParagraphFormat(QStringLiteral("Element Change"), false,
                       [this, element](charProps& r) { writeElementFormat(r, element); });
  SetPic();
}

void CanvasField::setLineSpacing(int spacing) {
  TW_TRAIL("CanvasField.setLineSpacing");
  spacing = std::clamp(spacing, 0, 2);
  if (ReadOnly || !(Multiline || PageView) || spacing == SelLineSpacing) return;
  SelLineSpacing = spacing;
  applyParagraphFormat(QStringLiteral("Line Spacing"), true,
                       [spacing](charProps& r) { r.linespacing = float(spacing); });
  SetPic();
}

// ---- Style at the caret ----

void CanvasField::setStyle() {
  TW_TRAIL("CanvasField.setStyle");
  const bool moved = SelStart != lastselstart;
  if ((moved || ForcesetStyle) && !Dragging && !JustDragged && propsUBound() >= 1) {
    const int before = std::clamp(SelStart - 1, 1, propsUBound());
    if (const charProps* r = props.at(before).get(); r && !linebreak) {
      SelBold = r->bold;
      SelItalic = r->italic;
      SelUnderline = r->underline;
      SelColor = r->textcolor;
      SelStrikeOut = r->strikeout;
    }
    if (const charProps* b = props.at(getLastBreak(before)).get()) {
      SelElement = b->element;
      SelAlignment = b->alignment;
      SelSpaceBefore = b->spacebefore;
      SelLineSpacing = qRound(b->linespacing);
      SelLM = b->LM;
      SelRM = b->RM;
    }
    updateRuler(getLastBreak(before));
  }
  linebreak = false;
  if ((moved && !NoSetStyle) || ForcesetStyle) {
    if (typing)
      selChangeUpdate = true;
    else
      raise(SelChange);
  }
  ForcesetStyle = false;
  lastselstart = SelStart;
}

// ---- Fonts and pictures ----

QFont CanvasField::makeFont(double pixelSize, bool bold, bool italic, bool underline) const {
  // Geometry is pixels at 72 dots per inch, where a point is a pixel.
  QFont font(TextFont);
  font.setPixelSize(std::max(1, layout::toPixels(pixelSize)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

QString CanvasField::getPageInfo() {
  TW_TRAIL("CanvasField.getPageInfo");
  if (!Multiline || !PrintWrap) return QString();
  const bool caretVisible = currentline >= firstline && currentline <= lastline;
  const int line = caretVisible ? currentline : firstline;
  // Scrolled past the text, or a line the layout does not hold: the last page.
  Page = lines >= firstline && line >= 1 && line < PageAtLine.size() ? PageAtLine.at(line) : Pages;
  return QStringLiteral("Page ") + QString::number(Page) + QStringLiteral(" of ") + QString::number(Pages);
}

void CanvasField::showWaterMark(const QString& text) {
  TW_TRAIL("CanvasField.showWaterMark");
  watermark = text;
  refreshField(false);
}

void CanvasField::redrawField(bool full) {
  TW_TRAIL("CanvasField.redrawField");
  Pages = 0;
  currentline = 1;
  wrapText(QString(), QString(), false, int(Text.size()));
  currentline = getLine(SelStart);
  setCharPos();
  if (TextSelected) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  Redraw = true;  // changed settings must not come back from the line-picture cache
  if (full) scrollCheck(0);
  renderText(true);
  setCaret();
  if (full) {
    SetPic();
    if (focusPolicy() != Qt::NoFocus) setFocus();
  } else {
    drawTextPic();
  }
}
