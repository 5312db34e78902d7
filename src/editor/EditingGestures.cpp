// Three endings of editing gestures: whether a key typed in overtype mode may write over the
// character at the caret, Command-Backspace and Command-Delete deleting a word (with Shift the
// paragraph) as one "Delete" step, and a text drag dropped with Command held leaving a copy.
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/ScopedFlag.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

namespace Char = Keyboard::Char;

using edittext::CR;

using edittext::charAt;

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

}  // namespace

bool CanvasField::overtypeAllowed(const QString& key) {
  TW_TRAIL("CanvasField.overtypeAllowed");
  if (key.isEmpty()) return true;
  const ushort k = key.at(0).unicode();
  if (FullContentMode && isStepEnd(SelStart) && k != Char::Help && k != Char::Backspace && k != Char::Delete &&
      !navigationKey(key))
    return false;
  if ((k >= 200 && k <= 211) || k == Char::Delete || key <= QStringLiteral(" ")) return true;
  if (charAt(Text, SelStart) != QString(CR)) return true;
  // Over a paragraph break: only between paragraphs of one element.
  int before = 0, after = 0;
  for (int p = std::min(SelStart - 1, propsUBound()); p >= 1; --p)
    if (props.at(p) && props.at(p)->isLineBreak) {
      before = props.at(p)->element;
      break;
    }
  for (int p = SelStart; p <= Text.size() && p <= propsUBound(); ++p)
    if (props.at(p) && props.at(p)->isLineBreak) {
      after = props.at(p)->element;
      break;
    }
  return before == after;
}

bool CanvasField::ControlDelete(const QString& key) {
  TW_TRAIL("CanvasField.ControlDelete");
  const bool retain = preferenceValue(QStringLiteral("retainFormat"), true);
  if (Keyboard::AsyncOptionKey() || ReadOnly) return false;
  const bool backspace = is(key, Char::Backspace), forwardDelete = is(key, Char::Delete);
  if (!backspace && !forwardDelete) return false;
  const QString& T = Text;
  const int length = int(T.size());
  const int caret = std::clamp(SelStart, 1, length + 1);
  auto breakAt = [&T](int p) { return isBreak(charAt(T, p)); };
  int S = 1, E = caret;
  const bool paragraph = Keyboard::AsyncShiftKey();
  if (paragraph) {
    // The caret's paragraph with the carriage return before it.
    S = 1;
    for (int j = caret; j >= 1; --j)
      if (charAt(T, j) == QString(CR) && j <= caret - 2) {
        S = j;
        break;
      }
    E = length + 1;
    for (int i = caret; i <= length; ++i)
      if (charAt(T, i) == QString(CR) && i > S) {
        E = i == length ? i + 1 : i;
        break;
      }
  } else if (backspace) {
    // The word before the caret with the break characters that follow it.
    S = 1;
    for (int j = caret; j >= 1; --j)
      if (breakAt(j) && j <= caret - 2 && (j == 1 || !breakAt(j + 1))) {
        S = j + 1;
        break;
      }
    E = TextSelected && SelLength > 0 ? std::min(caret + SelLength, length + 1) : caret;
  } else {
    // From the caret through the end of the next run of break characters.
    int v = length;
    for (int p = caret; p <= length; ++p)
      if (breakAt(p) && p > caret && (p == length || !breakAt(p + 1))) {
        v = p;
        break;
      }
    S = caret;
    E = std::max(v + 1, caret);
  }
  // Whole characters only: a surrogate pair is never cut at either end.
  if (S > 1 && S <= length && T.at(S - 1).isLowSurrogate()) --S;
  if (E >= 2 && E <= length && T.at(E - 1).isLowSurrogate()) ++E;

  if (Undoable) EndCurrentAction();
  SelStart = S;
  SelLength = E - S;
  SelText = T.mid(S - 1, SelLength);
  startline = getLine(S);
  endline = getLine(std::max(E - 1, S));
  originalselstart = S;
  TextSelected = true;
  if (SelText.isEmpty()) {
    DeselectText();
    updateCharPos(backspace || paragraph ? S : E, false);
    return !paragraph;
  }
  {
    // The deletion rules are asked twice (here and by the clearing); the selection grows over a
    // following paragraph break on the first question only.
    ScopedFlag oneGrowth(wordDeleting);
    grewOverBreak = false;
    if (ScriptFormat && retain && !deleteAllowed(QString(), QString()))
      DeselectText();
    else
      ClearSelection(QStringLiteral("Delete"));
  }
  grewOverBreak = false;
  return !paragraph;
}

void CanvasField::insertSelection() {
  TW_TRAIL("CanvasField.insertSelection");
  GetSelStart();
  const int drop = SelStart;
  const int dragged = originalselstart;
  const bool outside = drop < dragged || drop > dragged + SelLength;
  if (outside && SelText.size() != Text.size() && SelLength > 0) {
    SelStart = dragged;
    TextSelected = true;
    SelText = Text.mid(SelStart - 1, SelLength);
    Copy();
    DeselectText();
    ScopedFlag copying(dragCopying);
    SelStart = drop;
    currentline = getLine(drop);
    setCharPos();
    Paste();
    return;
  }
  DeselectText();
  if (charPos == 1 && SelStart >= 1 && SelStart <= propsUBound() && props.at(SelStart) && props.at(SelStart)->hasStyle) {
    const charProps& r = *props.at(SelStart);
    SelBold = r.bold;
    SelUnderline = r.underline;
    SelItalic = r.italic;
    SelColor = r.textcolor;
    SelStrikeOut = r.strikeout;
  }
}
