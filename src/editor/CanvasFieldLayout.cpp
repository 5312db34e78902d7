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

namespace {
const QChar CR(13);
}  // namespace

// ---- Element formats ----

QString CanvasField::elementPrefix(int element) {
  static const char* const prefixes[8] = {"General",       "Slug",     "Action",     "Character",
                                          "Parenthetical", "Dialogue", "Transition", "Shot"};
  return element >= 0 && element < 8 ? QString::fromLatin1(prefixes[element]) : QString();
}

namespace {
// The line-break records of the paragraphs that hold the characters from `first` to `last`.
QList<int> paragraphBreaks(const CanvasField& field, int first, int last) {
  QList<int> breaks{field.getLastBreak(std::max(first - 1, 1))};
  for (int q = std::max(first, breaks.first() + 1); q <= last - 1 && q <= field.Text.size(); ++q)
    if (field.Text.at(q - 1) == CR) breaks.append(q);
  return breaks;
}
}  // namespace

void CanvasField::setAlignment(int alignment) {
  TW_TRAIL("CanvasField.setAlignment");
  if (propsUBound() < 1) return;
  alignment = std::clamp(alignment, 0, 3);
  const int last = TextSelected ? SelStart + SelLength - 1 : SelStart;
  for (int b : paragraphBreaks(*this, SelStart, last))
    if (b <= propsUBound() && props.at(b)) {
      if (FullContentMode) saveParagraphStepChanges(b);
      props.at(b)->alignment = alignment;
    }
  SelAlignment = alignment;
  formatCall = true;
  wrapText(QString(), QString(), false, int(Text.size()));
  renderText(true);
  drawTextPic();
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
  // One undo step: the range's text stands again with its records as they were.
  ChangeActionRef action;
  const int spanLength = std::max(rangeEnd - rangeStart, 0);
  if (Undoable) {
    EndCurrentAction();
    const QString span = Text.mid(rangeStart - 1, spanLength);
    action = std::make_shared<ChangeAction>(this, rangeStart, span, span);
    action->menuText = QStringLiteral("Element Change");
    action->oldStyle = styleCopies(rangeStart, std::max(spanLength, 1));
    action->oldStartPos = action->newStartPos = SelStart;
  }
  const int last = TextSelected ? SelStart + SelLength - 1 : SelStart;
  for (int b : paragraphBreaks(*this, SelStart, last)) {
    if (b > propsUBound() || !props.at(b)) continue;
    if (FullContentMode) saveParagraphStepChanges(b);
    charProps& r = *props.at(b);
    r.element = element;
    r.alignment = getAlignment(element);
    r.spacebefore = getSpaceBefore(element);
    r.linespacing = float(getLineSpacing(element));
    r.LM = r.RM = QStringLiteral("0.00");
    // The characters of the paragraph carry its element too.
    const int end = std::min(getNextBreak(b), propsUBound() + 1);
    for (int q = b + 1; q < end; ++q)
      if (props.at(q)) {
        props.at(q)->element = element;
        props.at(q)->alignment = r.alignment;
      }
  }
  SelElement = element;
  SelAlignment = getAlignment(element);
  SelSpaceBefore = getSpaceBefore(element);
  SelLineSpacing = getLineSpacing(element);
  SelLM = SelRM = QStringLiteral("0.00");
  if (action) {
    action->newStyle = styleCopies(rangeStart, std::max(spanLength, 1));
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());
  }
  wrapText(QString(), QString(), false, int(Text.size()));
  renderText(true);
  drawTextPic();
  raise(FieldModified);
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
  font.setPixelSize(std::max(1, qRound(pixelSize)));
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
