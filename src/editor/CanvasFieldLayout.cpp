// Element formats, the style at the caret, fonts, the page report and the caret's place.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"
#include "editor/ChangeAction.h"
#include "editor/FormatAction.h"
#include "platform/ScopedFlag.h"

// ---- Element formats ----

QString CanvasField::elementPrefix(int element) {
  static const char* const prefixes[8] = {"General",       "Slug",     "Action",     "Character",
                                          "Parenthetical", "Dialogue", "Transition", "Shot"};
  return element >= 0 && element < 8 ? QString::fromLatin1(prefixes[element]) : QString();
}

// The paragraph commands find their paragraphs alike: from the break that opens the caret's
// paragraph (a caret right after a carriage return belongs to the paragraph it opens) to the
// last selected position.
int CanvasField::formatParagraphBreaks(const QString& menuText, bool includeLast,
                                       const std::function<void(charProps&)>& change) {
  FormatActionRef action;
  if (Undoable) {
    EndCurrentAction();
    action = std::make_shared<FormatAction>(this, SelStart, SelLength);
    action->menuText = menuText;
  }
  const int first = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
  const bool selected = TextSelected && SelLength > 0;
  const int last = selected ? SelStart + SelLength - 1 : first;
  for (int i = first; i <= last && i <= propsUBound(); ++i) {
    const charPropsRef& r = props.at(i);
    if (!r || !r->isLineBreak) continue;
    // Without includeLast a selection ending just after a break leaves the paragraph that break
    // opens alone.
    if (selected && !includeLast && i == last) continue;
    if (FullContentMode) saveParagraphStepChanges(i);
    if (action) action->oldStyle.append(ChangeAction::styleCopy(r));
    change(*r);
    if (action) action->newStyle.append(ChangeAction::styleCopy(r));
  }
  // Recorded even when no record changed, so that every command is one step of the history.
  if (action) {
    action->firstBreak = first;
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());
  }
  return first;
}

void CanvasField::setAlignment(int alignment) {
  TW_TRAIL("CanvasField.setAlignment");
  // The style string keeps an alignment in one digit: there are four.
  const bool known = alignment >= 0 && alignment <= 3;
  if (known && !ReadOnly && (Multiline || PageView) && propsUBound() >= 1) {
    const bool selected = TextSelected && SelLength > 0;
    formatParagraphBreaks(QStringLiteral("Alignment Change"), false,
                          [alignment](charProps& r) { r.alignment = alignment; });
    if (!Text.isEmpty()) {
      // Alignment moves lines sideways only; the caret stays on its line and column.
      wrapText(QString(), QString(), false, getBreakAfter(selected ? SelStart + SelLength - 1 : 0));
      scrollCheck(0);
      renderText(true);
    } else if (charProps* first = props.at(1).get()) {
      if (first->LM.isEmpty()) first->LM = QStringLiteral("0.00");
      if (first->RM.isEmpty()) first->RM = QStringLiteral("0.00");
    }
    {
      // The caret's own redraw for live spelling would draw the text a second time.
      ScopedFlag formatting(formatCall);
      setCaret();
    }
    SetPic();
    rePosAC();
  }
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::setElement(int element) {
  TW_TRAIL("CanvasField.setElement");
  using namespace CanvasFieldGlobals;
  element = std::max(element, 0);
  // There are eight elements: another number names no format, and changes nothing.
  const bool known = element <= 7;
  if (known && !ReadOnly && Multiline && ScriptFormat && propsUBound() >= 1) {
    if (Text.isEmpty() && element == 4) {
      addParenthetical(1, 1);
      return;
    }
    if (!Text.isEmpty()) {
      const int current = getCurrentElement();
      if (current == element && element != 4) {
        // Nothing to change; a completion the caller is showing stays.
        if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
        return;
      }
      if (elementChangeTakesParentheses(element, current)) return;
    }
    changeParagraphElements(element);
  }
  if ((ACOpen || autoCompleting) && !ACActive) ACOff();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

bool CanvasField::elementChangeTakesParentheses(int element, int current) {
  const bool selected = TextSelected && SelLength > 0;
  const bool wasParenthetical = current == 4 || (selected && getPreviousElement() == 4);
  if (element != 4 && !wasParenthetical) return false;
  // The paragraph at the caret or the selection's start, up to the break after the caret or the
  // selection.
  const int start = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
  const int from = selected ? SelStart + SelLength - 1 : std::max(SelStart - 1, 1);
  const int next = getNextBreak(std::max(start, from - 1));
  const QString examined = Text.mid(start - 1, next - start).trimmed();
  const bool opens = examined.startsWith(QLatin1Char('(')), closes = examined.endsWith(QLatin1Char(')'));
  if (element == 4) {
    if (current == 4 && opens && closes) {
      if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
    } else {
      // Also for a selection from a parenthetical into other paragraphs: the whole range
      // becomes one parenthetical, its parentheses completed.
      addParenthetical(start, next);
    }
    return true;
  }
  if (!opens && !closes) return false;  // words without parentheses keep their text
  removeParenthetical(element, start, next);
  return true;
}

void CanvasField::changeParagraphElements(int element) {
  using namespace CanvasFieldGlobals;
  const bool selected = TextSelected && SelLength > 0;
  const int last = SelStart + SelLength - 1;
  formatParagraphBreaks(QStringLiteral("Element Change"), false,
                        [this, element](charProps& r) { writeElementFormat(r, element); });
  if (!Text.isEmpty()) {
    // A paragraph's element changes its margins and so its lines: every selected paragraph is
    // laid out again.
    wrapText(QString(), QString(), false, selected ? getBreakAfter(last) : 0);
    currentline = getLine(SelStart);
    setCharPos();
    if (selected) {
      startline = currentline;
      endline = getLine(last);
    }
    ScopedFlag numbers(updateSceneNumbers, sceneNumberLeft || sceneNumberRight || updateSceneNumbers);
    scrollCheck(0);
    // A Character paragraph started on a blank line is offered the likely next speaker.
    if (ACGuessCharacter && element == 3 && textOnline.value(currentline).trimmed().isEmpty() && !ACElements)
      AutoComplete::setCharacterAC(*this);
    else
      ACOff();
    renderText(true);
    setCaret();
    raise(FieldModified);
    SetPic();
    return;
  }
  // An empty field has no line to place the caret on: it goes where the element's alignment
  // puts the first character, and the paragraph part of the selection style follows record 1.
  const int alignment = props.at(1) ? props.at(1)->alignment : getAlignment(element);
  const int width = getWidth();
  if (alignment == 0 || alignment == 3) {
    XPos = layout::inchesToPixels(leadingNumber(getElementLM(element)), double(zoomratio));
  } else if (alignment == 1) {
    const int left = getLM(1), room = width - left - getRM(1);
    XPos = PageView ? layout::toPixels(room / 2.0 + left)
           : PrintWrap ? layout::toPixels(room / 2.0 + Padding)
                       : layout::toPixels(width / 2.0);
  } else if (alignment == 2) {
    XPos = width - getRM(1);
  }
  XScrollCheck();
  SelElement = element;
  SelAlignment = getAlignment(element);
  SelSpaceBefore = getSpaceBefore(element);
  SelLineSpacing = getLineSpacing(element);
  SelLM = getElementLM(element);
  SelRM = getElementRM(element);
  updateRuler(1);
  if (sceneNumberLeft || sceneNumberRight) updateTyping = true;
}

void CanvasField::setLineSpacing(int spacing) {
  TW_TRAIL("CanvasField.setLineSpacing");
  // Layout knows single, one and a half and double.
  spacing = std::clamp(spacing, 0, 2);
  if (!ReadOnly && (Multiline || PageView) && spacing != SelLineSpacing && propsUBound() >= 1) {
    const bool selected = TextSelected && SelLength > 0;
    const int first = formatParagraphBreaks(QStringLiteral("Line Spacing"), true,
                                            [spacing](charProps& r) { r.linespacing = float(spacing); });
    if (!Text.isEmpty()) {
      currentline = getLine(first);
      // Every selected paragraph shows its new spacing at once.
      wrapText(QString(), QString(), false, selected ? getBreakAfter(SelStart + SelLength - 1) : 0);
      currentline = getLine(SelStart);
      setCharPos();
      scrollCheck(0);
      renderText(true);
      setCaret();
      raise(TextChange);
    } else {
      SelLineSpacing = spacing;
    }
    SetPic();
    rePosAC();
  }
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// ---- Style at the caret ----

void CanvasField::setStyle() {
  TW_TRAIL("CanvasField.setStyle");
  const bool moved = SelStart != lastselstart;
  if ((moved || ForcesetStyle) && !Dragging && SelStart <= Text.size() + 1) {
    takeCaretStyle();
  } else {
    // The caret has not moved: the style it had stands, also a typing style set since.
    SelBold = lastbold;
    SelItalic = lastitalic;
    SelUnderline = lastunderline;
    SelColor = lastcolor;
    SelStrikeOut = laststrikeout;
  }
  // The paragraph of the caret, from the nearest break record before it.
  for (int k = std::min(std::max(SelStart - 1, 1), propsUBound()); k >= 1; --k) {
    const charProps* b = props.at(k).get();
    if (!b || !b->isLineBreak) continue;
    SelAlignment = b->alignment;
    SelElement = b->element;
    SelSpaceBefore = b->spacebefore;
    SelLineSpacing = int(b->linespacing);
    SelLM = b->LM;
    SelRM = b->RM;
    updateRuler(k);
    break;
  }
  if ((moved && !NoSetStyle) || ForcesetStyle) {
    if (typing)
      selChangeUpdate = true;
    else
      raise(SelChange);
  }
  ForcesetStyle = false;
  lastselstart = SelStart;
  lastbold = SelBold;
  lastitalic = SelItalic;
  lastunderline = SelUnderline;
  lastcolor = SelColor;
  laststrikeout = SelStrikeOut;
  linebreak = false;
}

void CanvasField::takeCaretStyle() {
  auto from = [this](const charProps& r) {
    SelBold = r.bold;
    SelItalic = r.italic;
    SelUnderline = r.underline;
    SelColor = r.textcolor;
    SelStrikeOut = r.strikeout;
  };
  auto plain = [this] {
    SelBold = Bold;
    SelItalic = Italic;
    SelUnderline = Underline;
    SelColor = TextColor;
    SelStrikeOut = StrikeOut;
  };
  const charProps* before = SelStart >= 2 ? props.value(SelStart - 1).get() : nullptr;
  if (charPos > 1 && before && before->hasStyle) {
    // Inside a line: the character before the caret.
    from(*before);
  } else if (charPos > 1) {
    plain();
  } else if (SelStart >= 1 && SelStart <= propsUBound()) {
    // At the start of a display line: the character after the caret, or in an empty paragraph
    // the nearest character before it that is not a paragraph break.
    const charProps* at = props.at(SelStart).get();
    int k = SelStart;
    if (!(at && at->hasStyle))
      while (k != 1 && props.at(k) && props.at(k)->isLineBreak) --k;
    const charProps* r = props.at(k).get();
    if (r && r->hasStyle)
      from(*r);
    else
      plain();
  } else {
    // After the last character: a Return just typed carries the typing style to the new line.
    if (!linebreak) plain();
    if (resetStyle) {
      resetStyle = false;
      plain();
    }
  }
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
