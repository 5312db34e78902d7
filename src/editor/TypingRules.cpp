// The typing rules of script editors: a text typed, pasted or inserted over a selection that
// crosses into a paragraph of another element, or that touches a Parenthetical paragraph, is
// replaced so that the paragraph structure survives: the following paragraph keeps its element,
// a Parenthetical keeps its brackets and, under "retainFormat", a speech keeps its speaker. The
// replacement is one undo step and one redraw.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/ScopedFlag.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

const QChar CR(13);

using edittext::charAt;
using edittext::isCR;

bool onlyBreaks(const QString& text) {
  for (const QChar c : text)
    if (c != CR) return false;
  return true;
}

}  // namespace

// ---- Elements around the selection ----

int CanvasField::getPreviousElement() const {
  TW_TRAIL("CanvasField.getPreviousElement");
  if (SelStart <= 1) return propsUBound() >= 1 && props.at(1) ? props.at(1)->element : 0;
  const int element = lastBreakElementIn(1, SelStart - 1);
  return element < 0 ? 0 : element;
}

int CanvasField::getCurrentElement() const {
  TW_TRAIL("CanvasField.getCurrentElement");
  int from;
  if (TextSelected && SelLength > 0) {
    // The break that ends the selection belongs to the paragraph it closes.
    const int last = SelStart + SelLength - 1;
    from = SelStart == 1 && SelLength == 1 ? 1 : last - 1;
  } else {
    from = std::max(SelStart - 1, 1);
  }
  const int element = lastBreakElementIn(1, from);
  return element < 0 ? 0 : element;
}

int CanvasField::lastBreakElementIn(int from, int to) const {
  for (int p = std::min(to, propsUBound()); p >= std::max(from, 1); --p)
    if (props.at(p) && props.at(p)->isLineBreak) return props.at(p)->element;
  return -1;
}

bool CanvasField::findSpeaker(int last, int& breakPos, QString& name) const {
  TW_TRAIL("CanvasField.findSpeaker");
  int p = std::min(last, propsUBound());
  if (p < 1) return false;
  if (props.at(p) && props.at(p)->isLineBreak && p - 1 >= 1) --p;
  while (true) {
    const int b = getLastBreak(p);
    const charProps* r = b >= 1 && b <= propsUBound() ? props.at(b).get() : nullptr;
    if (!r) return false;
    if (r->element == 3) {
      const int start = b == 1 && !Text.startsWith(CR) ? 1 : b + 1;
      name = Text.mid(start - 1, std::max(p - start + 1, 0));
      breakPos = b;
      return true;
    }
    if ((r->element != 4 && r->element != 5) || b <= 1) return false;
    // Over the whole Dialogue or Parenthetical paragraph at once: to the character before its break.
    p = b - 1;
  }
}

void CanvasField::formatRuleBreak(int position, int element, bool elementMargins) {
  if (position < 1 || position > propsUBound() || !props.at(position)) return;
  charProps& r = *props.at(position);
  r.element = element;
  r.alignment = getAlignment(element);
  r.spacebefore = getSpaceBefore(element);
  r.linespacing = float(getLineSpacing(element));
  if (elementMargins) r.LM = r.RM = QStringLiteral("0.00");
  r.forceBreak = true;
}

void CanvasField::formatSpeakerBreak(int position, const charProps& format) {
  if (position < 1 || position > propsUBound() || !props.at(position)) return;
  charProps& r = *props.at(position);
  r.element = 3;
  r.alignment = format.alignment;
  r.spacebefore = format.spacebefore;
  r.linespacing = format.linespacing;
  r.LM = format.LM;
  r.RM = format.RM;
  r.forceBreak = true;
}

QString CanvasField::checkExtension() {
  TW_TRAIL("CanvasField.checkExtension");
  const QString open = UtilityModule::convertText(QStringLiteral("("));
  const int length = int(Text.size());
  const int breakPos = getLastBreak(std::max(SelStart - 1, 1));
  const charProps* paragraph = breakPos <= propsUBound() && props.value(breakPos) ? props.at(breakPos).get() : nullptr;
  if (!paragraph || paragraph->element != 3) return open;
  bool atEnd;
  if (TextSelected && SelLength > 0)
    atEnd = isCR(charAt(Text, SelStart + SelLength - 1)) || SelStart + SelLength > length;
  else
    atEnd = isCR(charAt(Text, SelStart)) || SelStart > length;
  if (!atEnd) return open;
  const QString before = charAt(Text, SelStart - 1);
  if (before == QStringLiteral("(")) return QString();
  if (before.isEmpty() || before == QStringLiteral(" ") || isCR(before)) return open;
  return UtilityModule::convertText(QStringLiteral(" ("));
}

// ---- The Parenthetical rule for a selection ----

bool CanvasField::checkParenthetical(const QString& key) {
  TW_TRAIL("CanvasField.checkParenthetical");
  // Backspace and Delete keep a Parenthetical's brackets whole, and a selection that is typed
  // over, pasted over or replaced is kept clear of them.
  if (!Multiline || ReadOnly || Text.isEmpty()) return false;
  if (!TextSelected || SelLength <= 0) return parentheticalKeyRules(key);
  // A character typed over a whole parenthetical is left to the typing rules, which keep its
  // brackets; Backspace, Delete, pastes and insertions take the whole paragraph.
  const bool typedCharacter = key.size() == 1 && key.at(0).unicode() != 8 && key.at(0).unicode() != 127;
  const int length = int(Text.size());
  SelStart = std::clamp(SelStart, 1, length);
  SelLength = std::min(SelLength, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  if (getCurrentElement() != 4) return false;
  const QString open = QStringLiteral("("), close = QStringLiteral(")");
  const QString closeCR = close + CR;
  const int last = SelStart + SelLength - 1;
  const QString next = charAt(Text, last + 1);
  const bool oneLine = getLine(SelStart) == getLine(last);
  int start = SelStart, count = SelLength;
  if (oneLine) {
    if (SelText.startsWith(open) && (SelText.endsWith(close) || SelText.endsWith(closeCR) || next == close)) {
      if (typedCharacter) return false;
      // The whole paragraph, from its break record up to the break that ends it.
      start = SelStart > 1 ? getLastBreak(SelStart - 1) : 1;
      const int end = int(Text.indexOf(CR, last - 1)) + 1;  // first break from the last selected character
      count = (end > start ? end : length + 1) - start;
    } else if (SelText.startsWith(open)) {
      ++start;
      --count;
    } else if (SelText.endsWith(closeCR)) {
      count -= 2;
    } else if (SelText.endsWith(close)) {
      --count;
    }
  } else if (getPreviousElement() == 4) {
    if (SelText.endsWith(close) && !SelText.startsWith(open) && !SelText.startsWith(CR)) {
      --count;
    } else if (isCR(charAt(Text, SelStart - 1))) {
      --start;
      ++count;
    }
  }
  if (count <= 0) {
    DeselectText();
    return true;
  }
  SelStart = start;
  SelLength = count;
  SelText = Text.mid(start - 1, count);
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);
  return false;
}

bool CanvasField::parentheticalKeyRules(const QString& key) {
  TW_TRAIL("CanvasField.checkParenthetical");
  const bool backspace = key.size() == 1 && key.at(0).unicode() == 8;
  const bool forwardDelete = key.size() == 1 && key.at(0).unicode() == 127;
  if ((!backspace && !forwardDelete) || getCurrentElement() != 4) return false;
  const int length = int(Text.size());
  const QString before = charAt(Text, SelStart - 1), after = charAt(Text, SelStart);
  const QString line = textOnline.value(currentline);
  const QString open = QStringLiteral("("), close = QStringLiteral(")");
  if (line == QStringLiteral("()") || line == QStringLiteral("()") + CR) {
    // The whole paragraph goes, with the break in front of it.
    if (Undoable) EndCurrentAction();
    const int start = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
    const int end = getNextBreak(start);
    SelStart = start;
    SelLength = end - start;
    SelText = Text.mid(SelStart - 1, SelLength);
    startline = currentline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
    setCharPos();
    TextSelected = SelLength > 0;
    return false;
  }
  const bool closesParagraph = [&] {
    const int p = backspace ? SelStart - 1 : SelStart;  // the ")" in question
    return p == length || isCR(charAt(Text, p + 1));
  }();
  if (backspace && charPos == 2 && before == open && after != close && !isCR(after) && SelStart < length) return true;
  if (forwardDelete && charPos == 1 && after == open && charAt(Text, SelStart + 1) != close &&
      !isCR(charAt(Text, SelStart + 1)))
    return true;
  if (backspace && charPos >= 3 && Text.mid(SelStart - 3, 2) != open + close && before == close && closesParagraph) {
    if (Undoable) EndCurrentAction();
    --SelStart;
    setCharPos();
    setCaret();
    SetPic();
    return true;
  }
  if (forwardDelete && charPos >= 2 && before + after != open + close && after == close && closesParagraph) return true;
  return false;
}

// ---- Typing over a selection ----

bool CanvasField::typeAllowed(const QString& text, ChangeActionRef* action) {
  TW_TRAIL("CanvasField.typeAllowed");
  if (!ScriptFormat || !TextSelected || SelLength <= 0 || Text.isEmpty()) return true;
  // 1. A typed key must be input at all.
  if (!pasting && !ValidInput(text)) return true;
  const int length = int(Text.size());
  SelStart = std::clamp(SelStart, 1, length);
  SelLength = std::min(SelLength, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);
  // 2. The brackets the rules put in.
  const QString open = UtilityModule::convertText(QStringLiteral("("));
  const QString close = UtilityModule::convertText(QStringLiteral(")"));
  const QString cr(CR);
  auto reselect = [this] { SelText = Text.mid(SelStart - 1, SelLength); };
  auto next = [this] { return charAt(Text, SelStart + SelLength); };
  auto nothingFollows = [this, length] { return SelStart + SelLength > length; };

  // 3. A typed key takes in the paragraph break after the selection.
  if (!pasting && isCR(next())) {
    ++SelLength;
    reselect();
    endline = getLine(SelStart + SelLength - 1);
  }

  // 4. - 5. Where the selection starts and ends.
  int caretTarget = SelStart + int(text.size());
  const int previous = getPreviousElement();
  int current = lastBreakElementIn(SelStart, SelStart + SelLength - 1);
  if (current <= 0) current = previous;

  // 6. Whether a rule applies.
  const bool applies = (current != previous && !nothingFollows()) ||
                       (current == 4 && (startline != endline || SelStart == 1));
  if (!applies) return true;

  // 7. The element of the new paragraph.
  int newElement = -1;
  const int last = SelStart + SelLength - 1;
  if (previous != 4) {
    newElement = current;
  } else if (last <= length && props.value(last) && props.at(last)->isLineBreak) {
    newElement = props.at(last)->element;
  } else if (last == length) {
    newElement = current;
  } else if (current != 4 || (SelStart == 1 && SelText.startsWith(CR))) {
    newElement = current;
  }
  if (newElement < 0) return true;

  // 8. The insertion text, the place of its paragraph break and the caret after it.
  const QString& K = text;
  QString insertion;
  int breakOffset = 0;
  const QString S = SelText;
  if (current == 4 && previous == 4) {
    if (S.endsWith(close + cr) && S.startsWith(cr + open)) {
      insertion = K + cr, breakOffset = 1;
    } else if (S.endsWith(close + cr) && S.startsWith(open)) {
      insertion = open + K + close + cr, breakOffset = 1, caretTarget += 1;
    } else if (S.endsWith(close + cr)) {
      insertion = K + close + cr, breakOffset = 1;
    } else if (SelStart == 1 && S == cr) {
      insertion = open + K + close + cr, breakOffset = 1, caretTarget += 1;
    } else if ((SelStart == 1 || nothingFollows()) && S.startsWith(CR)) {
      insertion = cr + open + K + close, caretTarget += 2;
    } else if (nothingFollows()) {
      insertion = open + K + close, caretTarget += 1;
    } else if (next() == open) {
      insertion = K + close + cr, breakOffset = 1;
    } else {
      insertion = K + close + cr + open, breakOffset = 2, caretTarget += 3;
    }
  } else if (current == 4) {
    const QString n = next();
    if (n == open) {
      insertion = K + cr, breakOffset = 1;
    } else if (!n.isEmpty() && !isCR(n)) {
      insertion = K + cr + open, breakOffset = 2, caretTarget += (n == close ? 2 : 0);
    } else if (n.isEmpty()) {
      return true;
    } else {
      insertion = K;
    }
  } else if (previous == 4) {
    // The bracket that opens the Parenthetical stays where it is.
    if (SelText.startsWith(open) && !SelText.trimmed().endsWith(close)) {
      leaveFirstSelectedCharacter();
      caretTarget += 1;
    }
    if (!SelText.trimmed().startsWith(open))
      insertion = K + close + cr, breakOffset = 1;
    else if (SelText.startsWith(CR))
      insertion = cr + open + K + close + cr, breakOffset = 1, caretTarget += 2;
    else
      insertion = open + K + close + cr, breakOffset = 1, caretTarget += 1;
  } else {
    insertion = K + cr, breakOffset = 1;
  }

  // ---- Carrying the replacement out ----

  // 1. A bracket typed after a character's name opens the extension with a space.
  if (text == QStringLiteral("(") && insertion.startsWith(open) && checkExtension() == QStringLiteral(" (")) {
    insertion = QStringLiteral(" (") + insertion.mid(1);
    caretTarget += 1;
  }

  // 2. The speaker put back when the speech would lose its Character paragraph.
  QString speaker;
  charProps speakerFormat;
  const int selectionLast = SelStart + SelLength - 1;
  if (preferenceValue(QStringLiteral("retainFormat"), true) && (current == 4 || current == 5) &&
      selectionLast >= 1 && previous != 3 && previous != 4 && previous != 5) {
    int b = 0;
    QString name;
    if (findSpeaker(selectionLast, b, name)) {
      speaker = insertion.endsWith(CR) ? name + cr : cr + name + cr;
      const charProps& from = *props.at(b);
      copyParagraphLayout(speakerFormat, from);
      if (onlyBreaks(speaker)) speaker.clear();
    }
  }
  const bool endsWithOpen = insertion.endsWith(open);
  if (!speaker.isEmpty()) {
    if (endsWithOpen)
      insertion = insertion.left(insertion.size() - 2) + speaker + open;
    else
      insertion += speaker;
  }

  // 3. The undo record: the caller's (paste, insertion) or a "Typing" step of its own.
  ChangeActionRef record;
  const bool callersRecord = pasting && action && *action;
  if (Undoable) {
    if (callersRecord) {
      record = *action;
      // The record describes the selection the rules really replace.
      record->pos = SelStart;
      record->oldContents = SelText;
      record->isSelected = true;
      record->oldStyle.clear();
    } else {
      EndCurrentAction();
      record = std::make_shared<ChangeAction>(this, SelStart, SelText, insertion);
      record->menuText = QStringLiteral("Typing");
      record->isSelected = true;
    }
    record->oldStyle = styleCopies(SelStart, SelLength);
  }

  // 4. - 6. The insertion, drawn once at the end.
  const int insertionStart = SelStart;
  ScopedFlag holdDrawing(dataChange);
  ForceDraw = false;
  saveStepMarkers(nullptr);
  {
    ScopedFlag oneShotSpace(NoSpaceAfter, NoSpaceAfter || (pasting && (current == 4 || previous == 4) &&
                                                           insertion.endsWith(QLatin1Char('('))));
    ScopedFlag quiet(noRenderAction);
    addText(insertion);
  }

  // 7. The record holds what really went in, smart spaces included.
  if (pasting && action && *action) (*action)->newContents = lastInserted;
  if (record) record->newContents = lastInserted;

  // 8. - 9. The formats of the new paragraph and of the speaker's.
  if (breakOffset >= 1) formatRuleBreak(SelStart - breakOffset, newElement, false);
  if (!speaker.isEmpty())
    formatSpeakerBreak(SelStart - breakOffset - int(speaker.size()) + (endsWithOpen ? 1 : 0), speakerFormat);

  // 10. The new styles.
  if (record) record->newStyle = styleCopies(record->pos, int(record->newContents.toString().size()));
  // Steps the selection reached over keep their end markers, after the inserted text.
  putBackStepMarkers(record);

  // 11. Caret and a re-wrap from the start of the inserted text on.
  const int afterInsertion = SelStart;
  if (caretTarget <= Text.size()) {
    SelStart = caretTarget;
    if (pasting && addbefore) ++SelStart;
  }
  // From the first inserted character: every paragraph the insertion made is laid out again.
  currentline = getLine(insertionStart);
  wrapText(QString(), QString(), false, getBreakAfter(std::max(SelStart, afterInsertion - 1)));
  if (record) {
    record->oldStartPos = SelStart;
    record->newStartPos = caretTarget - int(K.size()) + SelLength;
  }
  currentline = getLine(SelStart);
  setCharPos();

  // 12. - 14. Redraw, the "Typing" step, and the result shown in one go.
  scrollCheck(0);
  renderText(true);
  ForcesetStyle = true;
  setCaret();
  if (record && !pasting)
    if (UndoStack* stack = undoStack()) stack->Record(record, QString());
  dataChange = false;
  SetPic();
  return false;
}

void CanvasField::leaveFirstSelectedCharacter() {
  ++SelStart;
  --SelLength;
  SelText = Text.mid(SelStart - 1, SelLength);
  setCharPos();
}
