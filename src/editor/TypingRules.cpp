// The typing rules of script editors: a text typed, pasted or inserted over a selection that
// crosses into a paragraph of another element, or that touches a Parenthetical paragraph, is
// replaced so that the paragraph structure survives: the following paragraph keeps its element,
// a Parenthetical keeps its brackets and, under "retainFormat", a speech keeps its speaker. The
// replacement is one undo step and one redraw.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

namespace {

namespace Char = Keyboard::Char;

using edittext::CR;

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
  const bool typedCharacter =
      key.size() == 1 && key.at(0).unicode() != Char::Backspace && key.at(0).unicode() != Char::Delete;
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
  const bool backspace = key.size() == 1 && key.at(0).unicode() == Char::Backspace;
  const bool forwardDelete = key.size() == 1 && key.at(0).unicode() == Char::Delete;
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

// What the rules put in the selection's place.
struct CanvasField::TypedReplacement {
  QString typed;
  QString open, close;            // the brackets the rules put in
  int previous = 0, current = 0;  // the elements where the selection starts and ends
  int newElement = -1;            // the element of the paragraph the insertion opens
  QString insertion;
  int breakOffset = 0;  // the new paragraph's break, counted back from the end of the insertion
  int caretTarget = 0;
  QString speaker;  // the Character paragraph put back, with its breaks
  charProps speakerFormat;
  bool endsWithOpen = false;  // the insertion ends with the bracket of a new Parenthetical
  ChangeActionRef record;     // the "Typing" step, or the caller's record it completes
  int insertionStart = 0;
};

bool CanvasField::typeAllowed(const QString& text, ChangeActionRef* action) {
  TW_TRAIL("CanvasField.typeAllowed");
  if (!ScriptFormat || !TextSelected || SelLength <= 0 || Text.isEmpty()) return true;
  // A typed key must be input at all.
  if (!pasting && !ValidInput(text)) return true;
  fitSelectionForTyping();
  TypedReplacement R;
  R.typed = text;
  R.open = UtilityModule::convertText(QStringLiteral("("));
  R.close = UtilityModule::convertText(QStringLiteral(")"));
  if (!typingRuleApplies(R) || !composeTypedInsertion(R)) return true;
  spaceBeforeExtension(R);
  putBackSpeaker(R);
  openTypingRecord(R, action);
  ScopedFlag holdDrawing(dataChange);
  insertTypedReplacement(R, action);
  showTypedReplacement(R);
  return false;
}

// The selection kept inside the text; a typed key takes in the paragraph break after it.
void CanvasField::fitSelectionForTyping() {
  const int length = int(Text.size());
  SelStart = std::clamp(SelStart, 1, length);
  SelLength = std::min(SelLength, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);
  if (!pasting && isCR(charAt(Text, SelStart + SelLength))) {
    ++SelLength;
    SelText = Text.mid(SelStart - 1, SelLength);
    endline = getLine(SelStart + SelLength - 1);
  }
}

// A rule applies where the selection crosses into a paragraph of another element or touches a
// Parenthetical; it then needs the element of the paragraph the insertion opens.
bool CanvasField::typingRuleApplies(TypedReplacement& R) {
  const int length = int(Text.size());
  R.caretTarget = SelStart + int(R.typed.size());
  const int previous = R.previous = getPreviousElement();
  int current = lastBreakElementIn(SelStart, SelStart + SelLength - 1);
  if (current <= 0) current = previous;
  R.current = current;

  const bool nothingFollows = SelStart + SelLength > length;
  const bool applies =
      (current != previous && !nothingFollows) || (current == 4 && (startline != endline || SelStart == 1));
  if (!applies) return false;

  const int last = SelStart + SelLength - 1;
  if (previous != 4)
    R.newElement = current;
  else if (last <= length && props.value(last) && props.at(last)->isLineBreak)
    R.newElement = props.at(last)->element;
  else if (last == length)
    R.newElement = current;
  else if (current != 4 || (SelStart == 1 && SelText.startsWith(CR)))
    R.newElement = current;
  return R.newElement >= 0;
}

// The insertion text, the place of its paragraph break and the caret after it. False where the
// rules leave the key alone after all.
bool CanvasField::composeTypedInsertion(TypedReplacement& R) {
  const QString& K = R.typed;
  const QString &open = R.open, &close = R.close;
  const QString cr(CR);
  QString& insertion = R.insertion;
  int& breakOffset = R.breakOffset;
  int& caretTarget = R.caretTarget;
  auto next = [this] { return charAt(Text, SelStart + SelLength); };
  auto nothingFollows = [this] { return SelStart + SelLength > Text.size(); };
  const QString S = SelText;
  if (R.current == 4 && R.previous == 4) {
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
  } else if (R.current == 4) {
    const QString n = next();
    if (n == open) {
      insertion = K + cr, breakOffset = 1;
    } else if (!n.isEmpty() && !isCR(n)) {
      insertion = K + cr + open, breakOffset = 2, caretTarget += (n == close ? 2 : 0);
    } else if (n.isEmpty()) {
      return false;
    } else {
      insertion = K;
    }
  } else if (R.previous == 4) {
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
  return true;
}

// A bracket typed after a character's name opens the extension with a space.
void CanvasField::spaceBeforeExtension(TypedReplacement& R) {
  if (R.typed == QStringLiteral("(") && R.insertion.startsWith(R.open) && checkExtension() == QStringLiteral(" (")) {
    R.insertion = QStringLiteral(" (") + R.insertion.mid(1);
    R.caretTarget += 1;
  }
}

// The speaker put back when the speech would lose its Character paragraph.
void CanvasField::putBackSpeaker(TypedReplacement& R) {
  const QString cr(CR);
  const int selectionLast = SelStart + SelLength - 1;
  if (preferenceValue(QStringLiteral("retainFormat"), true) && (R.current == 4 || R.current == 5) &&
      selectionLast >= 1 && R.previous != 3 && R.previous != 4 && R.previous != 5) {
    int b = 0;
    QString name;
    if (findSpeaker(selectionLast, b, name)) {
      R.speaker = R.insertion.endsWith(CR) ? name + cr : cr + name + cr;
      const charProps& from = *props.at(b);
      copyParagraphLayout(R.speakerFormat, from);
      if (onlyBreaks(R.speaker)) R.speaker.clear();
    }
  }
  R.endsWithOpen = R.insertion.endsWith(R.open);
  if (!R.speaker.isEmpty()) {
    if (R.endsWithOpen)
      R.insertion = R.insertion.left(R.insertion.size() - 2) + R.speaker + R.open;
    else
      R.insertion += R.speaker;
  }
}

// The undo record: the caller's (paste, insertion) or a "Typing" step of its own.
void CanvasField::openTypingRecord(TypedReplacement& R, ChangeActionRef* action) {
  if (!Undoable) return;
  if (pasting && action && *action) {
    R.record = *action;
    // The record describes the selection the rules really replace.
    R.record->pos = SelStart;
    R.record->oldContents = SelText;
    R.record->isSelected = true;
    R.record->oldStyle.clear();
  } else {
    EndCurrentAction();
    R.record = std::make_shared<ChangeAction>(this, SelStart, SelText, R.insertion);
    R.record->menuText = QStringLiteral("Typing");
    R.record->isSelected = true;
  }
  R.record->oldStyle = styleCopies(SelStart, SelLength);
}

// The insertion with the formats of the paragraphs it makes, drawn nowhere yet.
void CanvasField::insertTypedReplacement(TypedReplacement& R, ChangeActionRef* action) {
  R.insertionStart = SelStart;
  ForceDraw = false;
  saveStepMarkers(nullptr);
  {
    ScopedFlag oneShotSpace(NoSpaceAfter, NoSpaceAfter || (pasting && (R.current == 4 || R.previous == 4) &&
                                                           R.insertion.endsWith(QLatin1Char('('))));
    ScopedFlag quiet(noRenderAction);
    addText(R.insertion);
  }

  // The record holds what really went in, smart spaces included.
  if (pasting && action && *action) (*action)->newContents = lastInserted;
  if (R.record) R.record->newContents = lastInserted;

  // The formats of the new paragraph and of the speaker's.
  if (R.breakOffset >= 1) formatRuleBreak(SelStart - R.breakOffset, R.newElement, false);
  if (!R.speaker.isEmpty())
    formatSpeakerBreak(SelStart - R.breakOffset - int(R.speaker.size()) + (R.endsWithOpen ? 1 : 0), R.speakerFormat);

  if (R.record) R.record->newStyle = styleCopies(R.record->pos, int(R.record->newContents.toString().size()));
  // Steps the selection reached over keep their end markers, after the inserted text.
  putBackStepMarkers(R.record);
}

// Caret, a re-wrap from the start of the inserted text on, the "Typing" step and the result
// shown in one go.
void CanvasField::showTypedReplacement(TypedReplacement& R) {
  const int afterInsertion = SelStart;
  if (R.caretTarget <= Text.size()) {
    SelStart = R.caretTarget;
    if (pasting && addbefore) ++SelStart;
  }
  // From the first inserted character: every paragraph the insertion made is laid out again.
  currentline = getLine(R.insertionStart);
  wrapText(QString(), QString(), false, getBreakAfter(std::max(SelStart, afterInsertion - 1)));
  if (R.record) {
    R.record->oldStartPos = SelStart;
    R.record->newStartPos = R.caretTarget - int(R.typed.size()) + SelLength;
  }
  showCaretAfterEdit();
  if (R.record && !pasting)
    if (UndoStack* stack = undoStack()) stack->Record(R.record, QString());
  dataChange = false;
  SetPic();
}

void CanvasField::leaveFirstSelectedCharacter() {
  ++SelStart;
  --SelLength;
  SelText = Text.mid(SelStart - 1, SelLength);
  setCharPos();
}
