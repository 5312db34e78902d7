// Keystroke undo records: a run of typed keys is one "Typing" step of the window's undo history
// and a run of Backspace and Delete presses one "Delete" step. setUndo sorts each key before the
// key's edit is made; typed and deleted open or extend the records; closing a typing record
// replaces it in the history by a copy that shares no style record with the text.
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

namespace Char = Keyboard::Char;

using edittext::CR;

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

}  // namespace

UndoStack* CanvasField::undoStack() const {
  auto* host = dynamic_cast<UndoWindow*>(window());
  return host ? &host->uMgr : nullptr;
}

charPropsArray CanvasField::styleCopies(int from, int count) const {
  charPropsArray copies;
  for (int p = from; p < from + count; ++p) copies.append(ChangeAction::styleCopy(props.value(p)));
  return copies;
}

void CanvasField::setUndo(const QString& key) {
  TW_TRAIL("CanvasField.setUndo");
  closeTypingAfterKey = false;
  const bool command = Keyboard::AsyncCommandKey() || Keyboard::AsyncControlKey();
  const bool typingKey = !command && !key.isEmpty() &&
                         (key.at(0) == CR || (key.at(0).unicode() >= 32 && key.at(0).unicode() != Char::Delete));
  if (typingKey) {
    typed(key);
    // The first Return after other typed characters belongs to the run and ends it; the record
    // is closed once the Return's own record exists (addText).
    if (key.at(0) == CR && typingAction) {
      const QString run = typingAction->newContents.toString();
      for (const QChar c : run)
        if (c != CR) {
          closeTypingAfterKey = true;
          break;
        }
    }
    return;
  }

  resaveUndo();
  typingAction.reset();

  const bool backspace = is(key, Char::Backspace), forwardDelete = is(key, Char::Delete);
  const int L = int(Text.size());
  // Smart delete: a selected word takes one neighbouring space with it.
  if (SmartReplace && TextSelected && SelLength > 0 && (backspace || forwardDelete)) {
    const int s = SelStart, n = SelLength;
    auto at = [this](int p) { return p >= 1 && p <= Text.size() ? QString(Text.at(p - 1)) : QString(); };
    if (at(s + n) == QStringLiteral(" ") && s >= 2 && isBreak(at(s - 1))) {
      ++SelLength;
      SelText = Text.mid(SelStart - 1, SelLength);
    } else if (s >= 2 && at(s - 1) == QStringLiteral(" ") && ((s + n <= L && isBreak(at(s + n))) || s + n > L)) {
      --SelStart;
      ++SelLength;
      SelText = Text.mid(SelStart - 1, SelLength);
      originalselstart = SelStart;
    }
  }

  const bool selected = TextSelected && SelLength > 0;
  if (backspace && (selected || SelStart >= 2)) {
    if (selected) {
      deleted(SelStart + 1, SelLength, false);
    } else {
      // A surrogate pair goes whole.
      const int count = SelStart >= 3 && Text.at(SelStart - 2).isLowSurrogate() &&
                                Text.at(SelStart - 3).isHighSurrogate()
                            ? 2
                            : 1;
      deleted(SelStart - count + 1, count, false);
    }
  } else if (forwardDelete && SelStart <= L) {
    if (selected) {
      deleted(SelStart + 1, SelLength, true);
    } else {
      const int count = SelStart < L && Text.at(SelStart - 1).isHighSurrogate() && Text.at(SelStart).isLowSurrogate()
                            ? 2
                            : 1;
      deleted(SelStart + 1, count, true);
    }
  } else {
    deletingAction.reset();
  }
}

void CanvasField::typed(const QString& key) {
  TW_TRAIL("CanvasField.Typed");
  deletingAction.reset();
  UndoStack* stack = undoStack();
  if (!stack) return;
  const bool selected = TextSelected && SelLength > 0;
  // A selection met inside a run starts a run of its own, so the record always describes what
  // the key replaces.
  if (typingAction && selected) {
    resaveUndo();
    typingAction.reset();
  }
  const bool overtype = overtypeCount(key) == 1;
  overtypedKey = overtype;
  if (typingAction) {
    AddedKey = true;
    typingAction->newContents = typingAction->newContents.toString() + key;
    if (overtype) {
      typingAction->oldContents = typingAction->oldContents.toString() + Text.at(SelStart - 1);
      typingAction->oldStyle.append(ChangeAction::styleCopy(props.value(SelStart)));
    }
    return;
  }
  const QString old = overtype ? QString(Text.at(SelStart - 1)) : (selected ? Text.mid(SelStart - 1, SelLength) : QString());
  auto record = std::make_shared<ChangeAction>(this, SelStart, old, key);
  if (overtype) record->oldStyle.append(ChangeAction::styleCopy(props.value(SelStart)));
  if (selected) record->oldStyle = styleCopies(SelStart, SelLength);
  record->menuText = QStringLiteral("Typing");
  record->isSelected = selected;
  typingAction = record;
  stack->Record(record, QString());
  AddedAction = true;
}

void CanvasField::deleted(int position, int count, bool forward) {
  TW_TRAIL("CanvasField.Deleted");
  typingAction.reset();
  UndoStack* stack = undoStack();
  if (!stack) return;
  const bool selected = TextSelected && SelLength > 0;
  if (deletingAction && selected) deletingAction.reset();
  const int first = position - 1;
  const QString removed = Text.mid(first - 1, count);
  const charPropsArray styles = styleCopies(first, int(removed.size()));
  if (deletingAction) {
    if (forward) {
      deletingAction->oldContents = deletingAction->oldContents.toString() + removed;
      deletingAction->oldStyle.append(styles);
    } else {
      deletingAction->oldContents = removed + deletingAction->oldContents.toString();
      deletingAction->pos = first;
      deletingAction->oldStyle = styles + deletingAction->oldStyle;
    }
    return;
  }
  auto record = std::make_shared<ChangeAction>(this, first, removed, QString());
  record->oldStyle = styles;
  record->menuText = QStringLiteral("Delete");
  record->isSelected = selected;
  deletingAction = record;
  stack->Record(record, QString());
}

void CanvasField::resaveUndo() {
  TW_TRAIL("CanvasField.resaveUndo");
  if (!typingAction) return;
  UndoStack* stack = undoStack();
  if (!stack || stack->index < 0 || stack->index >= stack->actions.size() ||
      stack->actions.at(stack->index) != typingAction)
    return;
  const ChangeAction& open = *typingAction;
  auto copy = std::make_shared<ChangeAction>(this, open.pos, open.oldContents, open.newContents, open.oldStyle,
                                             open.newStyle, open.isSelected, open.oldStartPos, open.newStartPos,
                                             nullptr, nullptr);
  copy->menuText = open.menuText;
  copy->changeId = open.changeId;
  stack->actions[stack->index] = copy;
}

void CanvasField::EndCurrentAction() {
  TW_TRAIL("CanvasField.EndCurrentAction");
  resaveUndo();
  typingAction.reset();
  deletingAction.reset();
  closeTypingAfterKey = false;
}

void CanvasField::closeTypingRun() {
  closeTypingAfterKey = false;
  resaveUndo();
  typingAction.reset();
}
