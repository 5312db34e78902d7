// Typing at the caret: addText is the one road by which text enters an editor at the caret. It
// replaces the selection or overwrites the character at the caret, gives pasted text its smart
// spaces, keeps typed text within the field's limit, makes the new characters' records, re-wraps
// the paragraph, moves the caret behind the text, redraws and raises TextChange.
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

const QChar CR(13);

using edittext::charAt;

// White space for the smart-spacing test: spaces, tabs, line ends and other Unicode blanks.
bool blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

bool CanvasField::ValidInput(const QString& key) {
  TW_TRAIL("CanvasField.ValidInput");
  if (key.isEmpty()) return false;
  const QChar c = key.at(0);
  if (c == CR) return Multiline;
  // Any printable character: the program is Unicode throughout.
  return c.unicode() >= 32 && c.unicode() != Keyboard::Char::Delete;
}

int CanvasField::overtypeCount(const QString& text) const {
  // Overtype replaces the one character at the caret with one typed character. A paragraph break
  // is never written over (typing there inserts, so paragraphs never join by accident), nor half
  // of a surrogate pair.
  if (!OverType || pasting || TextSelected || text.size() != 1 || text.at(0) == CR) return 0;
  if (SelStart < 1 || SelStart > Text.size()) return 0;
  const QChar at = Text.at(SelStart - 1);
  if (at == CR || at.isSurrogate()) return 0;
  return 1;
}

void CanvasField::addText(const QString& given) {
  TW_TRAIL("CanvasField.addText");
  setCursor(Qt::BlankCursor);  // the pointer shows again when the mouse moves
  addbefore = addafter = removebefore = removeafter = false;
  if (props.isEmpty()) createProps(0);
  QString text = given;
  const int length = int(Text.size());
  SelStart = std::clamp(SelStart, 1, length + 1);
  const bool selection = TextSelected && SelLength > 0;
  if (selection) SelLength = std::min(SelLength, length - SelStart + 1);
  if (!selection) SelLength = 0;
  const int replacedBySelection = selection ? SelLength : 0;

  const QString before = charAt(Text, SelStart - 1);
  const QString after = charAt(Text, SelStart);
  const int followingPos = SelStart + replacedBySelection;
  const QString following = charAt(Text, followingPos);

  // ---- Smart spacing of pasted text ----
  if (pasting && SmartReplace && !blank(text)) {
    using CanvasFieldGlobals::breakLeft;
    using CanvasFieldGlobals::breakRight;
    if (length == 0) {
      if (text.startsWith(QLatin1Char(' '))) {
        text.remove(0, 1);
        removebefore = true;
      }
      if (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
        removeafter = true;
      }
    } else {
      const bool paragraphStart = SelStart == 1 || before == QString(CR);
      if (!paragraphStart) {
        if (!isBreak(before) && !isBreak(QString(text.at(0))) && breakLeft) addbefore = true;
        if (!following.isEmpty() && !isBreak(following) && !isSplit(QString(text.back())) && breakRight)
          addafter = true;
        if (addbefore) text.prepend(QLatin1Char(' '));
        if (NoSpaceAfter) {
          NoSpaceAfter = false;
          addafter = false;
        } else if (addafter) {
          text.append(QLatin1Char(' '));
        }
      } else if (!after.isEmpty() && !isSplit(QString(text.back())) && !following.isEmpty() && !isBreak(following)) {
        if (NoSpaceAfter) {
          NoSpaceAfter = false;
        } else {
          text.append(QLatin1Char(' '));
          addafter = true;
        }
      }
      if (!addbefore && text.startsWith(QLatin1Char(' ')) && (isBreak(before) || SelStart == 1)) {
        text.remove(0, 1);
        removebefore = true;
      }
      if (!addafter && text.endsWith(QLatin1Char(' ')) && (following.isEmpty() || isBreak(following))) {
        text.chop(1);
        removeafter = true;
      }
    }
  }

  const int overwritten = selection ? 0 : overtypeCount(text);
  const int replaced = selection ? replacedBySelection : overwritten;

  // ---- Drag insert: only Text and props; the drag completes the edit ----
  if (DragInsert) {
    Text.replace(SelStart - 1, replaced, text);
    const bool overtype = std::exchange(OverType, overwritten > 0);
    try {
      buildCharProps(text, QStringLiteral("add"));
    } catch (...) {
      OverType = overtype;
      throw;
    }
    OverType = overtype;
    lastInserted = text;
    return;
  }

  // ---- The field's limit ----
  if (Limit > 0) {
    const int remaining = length - replaced;
    bool refuse = false;
    if (KeyPress) {
      // Typed text goes in whole or not at all; overtyping does not make room.
      refuse = length - replacedBySelection + int(text.size()) > Limit;
      if (!refuse && PageView && !Multiline && !checkWidth(currentline, text)) refuse = true;
    } else if (remaining + text.size() > Limit) {
      // What the program inserts is cut to the room left, never inside a surrogate pair.
      int keep = std::max(Limit - remaining, 0);
      if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
      text.truncate(keep);
      if (addafter && !text.endsWith(QLatin1Char(' '))) addafter = false;
      refuse = text.isEmpty() && replaced == 0;
    }
    if (refuse) {
      if (KeyPress && Undoable) takeBackKey();
      if (closeTypingAfterKey) closeTypingRun();
      return;
    }
  }

  // ---- Insertion ----
  const int oldCharPos = charPos;
  const int oldLineLength = lenOnCurrentline;
  Text.replace(SelStart - 1, replaced, text);
  SelStart += int(text.size());
  {
    const bool overtype = std::exchange(OverType, overwritten > 0);
    try {
      buildCharProps(text, QStringLiteral("add"));
    } catch (...) {
      OverType = overtype;
      throw;
    }
    OverType = overtype;
  }
  lastInserted = text;
  if (closeTypingAfterKey) closeTypingRun();

  // A smart space takes the underline (and weight) of the copied text it stands beside.
  const charPropsArray& clip = CanvasFieldGlobals::clipProps;
  auto styleSpace = [this](int position, const charPropsRef& from) {
    if (position < 1 || position > propsUBound() || !props.at(position) || !from || !from->underline) return;
    charProps& r = *props.at(position);
    r.underline = true;
    r.bold = from->bold;
    r.hasStyle = true;
  };
  if (addafter && !clip.isEmpty()) styleSpace(SelStart - 1, clip.last());
  if (addbefore && !clip.isEmpty()) styleSpace(SelStart - int(text.size()), clip.first());

  // A Return at a line's end lets the layout keep the pictures of the lines below, moved down.
  const bool returnAtLineEnd =
      text == QString(CR) && Multiline && !selection &&
      ((oldCharPos == 1 && before == QString(CR)) || oldLineLength < oldCharPos ||
       (oldCharPos == oldLineLength && after == QString(CR)));
  wrapText(QStringLiteral("add"), text, returnAtLineEnd, 0);
  currentline = getLine(SelStart);
  setCharPos();
  if (TextSelected) DeselectText();
  TextSelected = false;
  SelLength = 0;
  SelText.clear();

  if (noRenderAction) {
    noRenderAction = false;
  } else {
    scrollCheck(0);
    renderText(true);
    setCaret();
    // A keystroke is shown by the dispatcher's redraw; any other caller sees the result now.
    if (!typing) SetPic();
  }
  raise(TextChange);
}

// ---- Taking a refused key back out of its typing record ----

void CanvasField::takeBackKey() {
  TW_TRAIL("CanvasField.takeBackKey");
  if (AddedAction) {
    if (auto* host = dynamic_cast<UndoWindow*>(window())) {
      UndoStack& stack = host->uMgr;
      if (stack.index >= 0 && stack.index < stack.actions.size() && stack.actions.at(stack.index) == typingAction &&
          stack.index == stack.actions.size() - 1)
        stack.resizeUndo(1);
    }
    typingAction.reset();
  } else if (AddedKey && typingAction) {
    QString typedText = typingAction->newContents.toString();
    typedText.chop(1);
    typingAction->newContents = typedText;
    if (overtypedKey) {
      QString old = typingAction->oldContents.toString();
      old.chop(1);
      typingAction->oldContents = old;
      if (!typingAction->oldStyle.isEmpty()) typingAction->oldStyle.removeLast();
    }
  }
  AddedAction = AddedKey = overtypedKey = false;
}
