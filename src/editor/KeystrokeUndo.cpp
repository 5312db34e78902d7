// Keystroke undo records: a run of typed keys is one "Typing" step of the window's undo history
// and a run of Backspace and Delete presses one "Delete" step. setUndo sorts each key before the
// key's edit is made; typed and deleted open or extend the records; closing a typing record
// replaces it in the history by a copy that shares no style record with the text.
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/DragAction.h"
#include "editor/FormatAction.h"
#include "editor/ScopedFlag.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "mainwindow/OutlineWindow.h"
#include "editor/FormatElementsAction.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

const QChar CR(13);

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
                         (key.at(0) == CR || (key.at(0).unicode() >= 32 && key.at(0).unicode() != 127));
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

  const bool backspace = is(key, 8), forwardDelete = is(key, 127);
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

// ---- Applying an editor record ----

void CanvasField::Undo(const UndoableActionRef& action) {
  TW_TRAIL("CanvasField.Undo");
  if (!action) return;
  // Held for the whole call and given back on every exit: a stuck updatingScenes would keep the
  // main window from ever copying the script's edits back into the step rows.
  ScopedFlag applying(undoCall);
  ScopedFlag spelling(updateSpell);
  ScopedFlag scenes(Methods::updatingScenes);
  const int entryPageCount = lastPageCount;
  if ((CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) && !std::dynamic_pointer_cast<FormatAction>(action))
    CanvasFieldGlobals::ACOff();

  if (const auto format = std::dynamic_pointer_cast<FormatAction>(action)) {
    undoFormat(format);
  } else if (const auto elements = std::dynamic_pointer_cast<FormatElementsAction>(action)) {
    undoFormatElements(elements);
  } else if (const auto change = std::dynamic_pointer_cast<ChangeAction>(action)) {
    undoChange(change);
  } else if (const auto drag = std::dynamic_pointer_cast<DragAction>(action)) {
    undoDrag(drag, entryPageCount);
  }

  // The common end.
  if (TextSelected) {
    checkStyle();
    lastselstart = SelStart;
    lastbold = SelBold;
    lastunderline = SelUnderline;
    lastitalic = SelItalic;
    lastcolor = SelColor;
    laststrikeout = SelStrikeOut;
  }
  Methods::updatingScenes = false;
  if (FullContentMode) requestSceneListUpdate();
  raise(SelChange);
  if (OutlineWindow::exists() && window() == OutlineWindow::instance()) OutlineWindow::instance()->SaveData();
  undoCall = false;
  updateSpell = false;
  if (UndoAction) UndoAction(this, action->menuText);
}

void CanvasField::undoChange(const ChangeActionRef& change) {
  TW_TRAIL("CanvasField.Undo");
  const bool modeSwitch = change->menuText == QLatin1String("Script Mode Change") ||
                          change->menuText == QLatin1String("Scene Mode Change");
  if (modeSwitch) {
    if (FullContentMode) {
      FullContentMode = false;
    } else {
      if (change->menuText == QLatin1String("Scene Mode Change") && !Methods::setViews.value(1)) {
        // The script view was never filled: the current step goes in first.
        if (ListBox* rows = stepRows(); rows && rows->ListIndex() >= 0)
          setTextAndStyle(rows->Cell(rows->ListIndex(), 6), rows->Cell(rows->ListIndex(), 7));
        Methods::setViews.insert(1, true);
      }
      FullContentMode = true;
    }
  }
  {
    const QString oldText = change->oldContents.toString();
    const QString newText = change->newContents.toString();
    // The reverse takes the record's place; redo applies it the same way.
    auto inverse = std::make_shared<ChangeAction>(this, change->pos, newText, oldText, change->newStyle,
                                                  change->oldStyle, TextSelected, change->newStartPos,
                                                  change->oldStartPos, change->posBeforeNewProps,
                                                  change->posBeforeOldProps);
    inverse->isSelected = change->isSelected;
    FireModifiedEvent(inverse, QString());

    const int length = int(Text.size());
    const int at = std::clamp(change->pos, 1, length + 1);
    const int span = std::min(int(newText.size()), length - at + 1);
    if (TextSelected) DeselectText();
    SelStart = at;
    if (span > 0) {
      SelLength = span;
      SelText = Text.mid(at - 1, span);
      TextSelected = true;
      startline = getLine(SelStart);
      endline = getLine(SelStart + SelLength - 1);
      originalselstart = SelStart;
    }
    {
      // The restored text goes back as it was: no overtype, smart spacing or typing limit.
      const bool overtype = std::exchange(OverType, false);
      const bool keyPress = std::exchange(KeyPress, false);
      const bool paste = std::exchange(pasting, false);
      noRenderAction = true;
      try {
        addText(oldText);
      } catch (...) {
        OverType = overtype;
        KeyPress = keyPress;
        pasting = paste;
        throw;
      }
      OverType = overtype;
      KeyPress = keyPress;
      pasting = paste;
    }
    for (int i = 0; i < change->oldStyle.size() && at + i <= propsUBound(); ++i) {
      const charProps* from = change->oldStyle.at(i).get();
      charProps* to = props.value(at + i).get();
      if (!from || !to) continue;
      const bool lineBreak = to->isLineBreak;
      to->bold = from->bold;
      to->italic = from->italic;
      to->underline = from->underline;
      to->textcolor = from->textcolor;
      to->hasStyle = from->hasStyle;
      to->alignment = from->alignment;
      to->element = from->element;
      to->linespacing = from->linespacing;
      to->strikeout = from->strikeout;
      to->LM = from->LM;
      to->RM = from->RM;
      to->spacebefore = from->spacebefore;
      to->stepNumber = from->stepNumber;
      to->isLineBreak = lineBreak;
      if (FullContentMode) saveStepChanges(at + i);
    }
    if (!change->oldStyle.isEmpty()) {
      // Restored paragraph formats may change the layout of the paragraph.
      wrapText(QString(), QString(), false, getBreakAfter(at + int(oldText.size())));
      currentline = getLine(SelStart);
      setCharPos();
    }
    if (modeSwitch) {
      // A switch of view ends with a caret where the other view had it.
      if (!oldText.isEmpty() && change->newStartPos >= 1 && change->newStartPos <= int(Text.size()) + 1)
        SelStart = change->newStartPos;
      ForcesetStyle = true;
      NoSelChange = false;
      currentline = getLine(SelStart);
      setCharPos();
    } else if (change->isSelected && !oldText.isEmpty()) {
      setSelection(at, int(oldText.size()), false);
      currentline = getLine(SelStart);
      setCharPos();
    }
    scrollCheck(0);
    Redraw = true;
    renderText(true);
    setCaret();
    SetPic();
  }
}

void CanvasField::undoDrag(const std::shared_ptr<DragAction>& R, int entryPageCount) {
  TW_TRAIL("CanvasField.Undo");
  // The inverse first, while the field still holds R's after-image.
  FireModifiedEvent(std::make_shared<DragAction>(this, R->newpos, R->oldpos, R->newContents, R->oldContents,
                                                 R->newStyle, R->oldstyle, R->newlength, R->oldlength),
                    QString());
  if (TextSelected) DeselectText();
  Text = R->oldContents.toString();
  const int L = int(Text.size());
  props.resize(1);
  saveAllSteps = true;
  for (qsizetype i = 1; i < R->oldstyle.size(); ++i) props.append(ChangeAction::styleCopy(R->oldstyle.at(i)));
  // A damaged image never leaves the text without one record per character.
  while (propsUBound() < std::max(L, 1)) props.append(newCharProps());
  if (propsUBound() > std::max(L, 1)) props.resize(std::max(L, 1) + 1);
  SelStart = std::clamp(R->oldpos, 1, L + 1);
  originalselstart = SelStart;
  SelLength = std::clamp(R->oldlength, 0, L - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  Pages = 0;
  wrapText(QString(), QString(), false, L);
  lastPageCount = entryPageCount;
  currentline = getLine(SelStart);
  setCharPos();
  if (SelLength > 0) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
    TextSelected = true;
  }
  scrollCheck(0);
  renderText(true);
  setCaret();
  raise(TextChange);
  if (TextSelected) renderSelection();
  SetPic();
  setFocus();
}
