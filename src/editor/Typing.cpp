// Typing at the caret: addText is the one road by which text enters an editor at the caret. It
// replaces the selection or overwrites the character at the caret, gives pasted text its smart
// spaces, keeps typed text within the field's limit, makes the new characters' records, re-wraps
// the paragraph, moves the caret behind the text, redraws and raises TextChange.
#include "app/Sounds.h"
#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoWindow.h"

namespace {

using edittext::CR;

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

// Text on its way in at the caret, and what it replaces.
struct CanvasField::AddedText {
  QString text;
  int length = 0;  // of the whole text before the insertion
  bool selection = false;
  int replacedBySelection = 0;
  QString before, after, following;  // the characters before and at the caret, and after the selection
  int overwritten = 0;               // by overtype
  int replaced = 0;
};

void CanvasField::addText(const QString& given) {
  TW_TRAIL("CanvasField.addText");
  if (const QCursor* hidden = Sounds::blank()) setCursor(*hidden);  // shown again when the mouse moves
  addbefore = addafter = removebefore = removeafter = false;
  if (props.isEmpty()) createProps(0);
  AddedText A;
  A.text = given;
  A.length = int(Text.size());
  SelStart = std::clamp(SelStart, 1, A.length + 1);
  A.selection = TextSelected && SelLength > 0;
  if (A.selection) SelLength = std::min(SelLength, A.length - SelStart + 1);
  if (!A.selection) SelLength = 0;
  A.replacedBySelection = A.selection ? SelLength : 0;
  A.before = charAt(Text, SelStart - 1);
  A.after = charAt(Text, SelStart);
  A.following = charAt(Text, SelStart + A.replacedBySelection);

  if (pasting && SmartReplace && !blank(A.text)) smartSpacePastedText(A);
  A.overwritten = A.selection ? 0 : overtypeCount(A.text);
  A.replaced = A.selection ? A.replacedBySelection : A.overwritten;

  if (DragInsert) {
    // Only Text and props: the drag completes the edit.
    Text.replace(SelStart - 1, A.replaced, A.text);
    buildAddedProps(A);
    lastInserted = A.text;
    return;
  }
  if (Limit > 0 && !fitAddedTextToLimit(A)) {
    if (KeyPress && Undoable) takeBackKey();
    if (closeTypingAfterKey) closeTypingRun();
    return;
  }
  insertAddedText(A);
  showAddedText();
}

// ---- The steps of addText, in the order it takes them ----

void CanvasField::smartSpacePastedText(AddedText& A) {
  using CanvasFieldGlobals::breakLeft;
  using CanvasFieldGlobals::breakRight;
  QString& text = A.text;
  if (A.length == 0) {
    if (text.startsWith(QLatin1Char(' '))) {
      text.remove(0, 1);
      removebefore = true;
    }
    if (text.endsWith(QLatin1Char(' '))) {
      text.chop(1);
      removeafter = true;
    }
    return;
  }
  const QString &before = A.before, &following = A.following;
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
  } else if (!A.after.isEmpty() && !isSplit(QString(text.back())) && !following.isEmpty() && !isBreak(following)) {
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

void CanvasField::buildAddedProps(const AddedText& A) {
  // The records are built as overtype or insertion by what this text actually does.
  ScopedFlag overtype(OverType, A.overwritten > 0, OverType);
  buildCharProps(A.text, QStringLiteral("add"));
}

bool CanvasField::fitAddedTextToLimit(AddedText& A) {
  QString& text = A.text;
  const int remaining = A.length - A.replaced;
  if (KeyPress) {
    // Typed text goes in whole or not at all; overtyping does not make room.
    if (A.length - A.replacedBySelection + int(text.size()) > Limit) return false;
    return !(PageView && !Multiline && !checkWidth(currentline, text));
  }
  if (remaining + text.size() > Limit) {
    // What the program inserts is cut to the room left, never inside a surrogate pair.
    int keep = std::max(Limit - remaining, 0);
    if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
    text.truncate(keep);
    if (addafter && !text.endsWith(QLatin1Char(' '))) addafter = false;
    return !(text.isEmpty() && A.replaced == 0);
  }
  return true;
}

void CanvasField::insertAddedText(const AddedText& A) {
  const QString& text = A.text;
  const int oldCharPos = charPos;
  const int oldLineLength = lenOnCurrentline;
  Text.replace(SelStart - 1, A.replaced, text);
  SelStart += int(text.size());
  buildAddedProps(A);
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
      text == QString(CR) && Multiline && !A.selection &&
      ((oldCharPos == 1 && A.before == QString(CR)) || oldLineLength < oldCharPos ||
       (oldCharPos == oldLineLength && A.after == QString(CR)));
  wrapText(QStringLiteral("add"), text, returnAtLineEnd, 0);
}

void CanvasField::showAddedText() {
  const bool render = !std::exchange(noRenderAction, false);
  // A keystroke renews or ends the completion before the field is drawn.
  if (render) AutoComplete::afterKeyEdit(*this, QString());
  redrawAfterEdit(render);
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
