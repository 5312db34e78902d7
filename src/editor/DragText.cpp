// Moving dragged text inside the editor: the release of a drag that carried the selection (with
// Command held it is copied instead, by insertSelection). The move runs in steps that hand one
// DragMove on: the drop is accepted or refused, a script's selection is fitted to its paragraphs,
// speakers and parentheses, the source is taken out and its gap filled, the text goes in at the
// drop, its records and the paragraph formats around both places are put right, and the result
// is laid out, selected and recorded as one "Drag Text" step.
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/DragMove.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

void CanvasField::dragText() {
  TW_TRAIL("CanvasField.dragText");
  DragMove M;
  beginDragMove(M);
  if (!M.dropValid) {
    refuseDrop();
    return;
  }
  M.savedSmartReplace = SmartReplace;
  try {
    if (ScriptFormat) {
      if (!analyseDraggedSelection(M)) return;
      if (M.keepFormat) fitDraggedDialogue(M);
    }
    prepareDragMove(M);
    removeDragSource(M);
    insertDraggedText(M);
    repairDraggedFormats(M);
    finishDragMove(M);
  } catch (...) {
    abandonDragMove(M);
    throw;
  }
}

// ---- Entry: the drop position and whether the drop is taken ----

void CanvasField::beginDragMove(DragMove& M) {
  GetSelStart();
  M.drop = SelStart;
  M.start = originalselstart;
  M.length = SelLength;
  M.moved = Text.mid(originalselstart - 1, std::max(SelLength, 0));
  DragRemoveBefore = DragRemoveAfter = NoSpaceAfter = false;
  // What an earlier insertion left in the smart-spacing flags says nothing about this move.
  addbefore = addafter = removebefore = removeafter = false;
  CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;

  const int P = M.drop, os = M.start, SL = M.length;
  const bool outside = P < os || os + SL < P;
  // Right behind the selection only into the empty step that follows it.
  const bool intoEmptyStep = !outside && FullContentMode && P == os + SL && isEmptyStep(os + SL);
  // A selection as long as the editable text has nowhere to go.
  M.dropValid = SL > 0 && os >= 1 && (outside || intoEmptyStep) && M.moved.size() != EditableTextLength();
}

void CanvasField::refuseDrop() {
  DeselectText();
  if (charPos == 1 && SelStart <= EditableTextLength()) takeTypingStyleAt(SelStart);
}

void CanvasField::takeTypingStyleAt(int position) {
  if (position < 1 || position > propsUBound() || !props.at(position) || !props.at(position)->hasStyle) return;
  const charProps& r = *props.at(position);
  SelBold = r.bold;
  SelUnderline = r.underline;
  SelItalic = r.italic;
  SelColor = r.textcolor;
  SelStrikeOut = r.strikeout;
}

void CanvasField::moveDropTo(DragMove& M, int position) {
  M.drop = position;
  SelStart = position;
  currentline = getLine(position);
  setCharPos();
}

void CanvasField::putDragSelection(const DragMove& M) {
  SelStart = M.drop;
  originalselstart = M.start;
  SelLength = M.length;
  SelText = M.moved;
}

void CanvasField::takeDragSelection(DragMove& M) {
  M.start = originalselstart;
  M.length = SelLength;
  M.moved = SelText;
}

// ---- The end of an accepted move: layout, selection, undo step ----

void CanvasField::finishDragMove(DragMove& M) {
  using edittext::charAt;
  const QString space = QStringLiteral(" ");
  {
    // Only the stretch the move changed is laid out again, from its first line, as a typed
    // change is: before and after it the text and every record are as they were.
    const auto changed = DragAction::changedStretch(M.textBefore, M.recordsBefore, Text, props);
    currentline = startline = getLine(changed.from);
    wrapText(QString(), QString(), false, getBreakAfter(std::max(changed.from + changed.newLength - 1, 1)));
  }

  // The selection covers the moved text without the separating spaces the insertion kept, added
  // or left out around it; it never shrinks to nothing.
  if (SmartReplace && !M.moved.trimmed().isEmpty()) {
    if (charAt(Text, SelStart) == space && SelLength > 1 && !removebefore) {
      ++SelStart;
      --SelLength;
    }
    if (M.gapSpaceAdded && SelLength > 1 &&
        ((M.moved.endsWith(space) && charAt(Text, SelStart + SelLength - 1) != space) ||
         M.moved.endsWith(space + edittext::CR)))
      --SelLength;
    if (removebefore && !addafter && !M.gapSpaceAdded && SelLength > 1) --SelLength;
    if (removeafter && !M.breakPrepended && charAt(Text, SelStart + SelLength - 1) != space && SelLength > 1)
      --SelLength;
  }
  SelStart = std::clamp(SelStart, 1, int(Text.size()) + 1);
  SelLength = std::clamp(SelLength, 0, int(Text.size()) - SelStart + 1);
  originalselstart = SelStart;
  currentline = getLine(SelStart);
  setCharPos();
  scrollCheck(0);
  renderText(true);
  startline = currentline;
  endline = getLine(SelStart + SelLength - 1);
  setCaret();
  seltextOnLine.clear();
  selLinePics.clear();
  oldSelectionDict.clear();
  renderSelection();
  SelText = Text.mid(SelStart - 1, SelLength);
  DragInsert = false;
  AddSpace = false;
  M.laidOut = true;
  // A one-shot request no insertion of the move used must not reach the next paste.
  NoSpaceAfter = false;
  // The move may have changed the text or a paragraph format of any step it passed.
  if (FullContentMode) saveAllSteps = true;

  if (M.undoRecord) {
    M.undoRecord->newpos = SelStart;
    M.undoRecord->newlength = SelLength;
    // Measured again after the layout, which gives each character its paragraph's element.
    M.undoRecord->keepStretch(DragAction::changedStretch(M.textBefore, M.recordsBefore, Text, props), M.textBefore,
                              M.recordsBefore, Text, props);
    if (UndoStack* stack = undoStack()) stack->Record(M.undoRecord, QString());
  }
  raise(TextChange);
  Methods::updatingScenes = false;
  if (FullContentMode) requestSceneListUpdate();
}

// ---- A failure part way ----

void CanvasField::abandonDragMove(const DragMove& M) {
  DragInsert = false;
  pasting = false;
  Cutting = false;
  AddSpace = false;
  NoSpaceAfter = false;
  noRenderAction = false;
  noNewProps = false;
  SmartReplace = M.dropValid ? M.savedSmartReplace : SmartReplace;
  Methods::updatingScenes = false;
  stepBreakText.clear();
  stepBreakProps.clear();
  // Not touched yet, or already complete.
  if (M.recordsBefore.isEmpty() || M.laidOut) return;
  charPropsArray rebuilt;
  rebuilt.reserve(M.recordsBefore.size());
  rebuilt.append(props.isEmpty() ? charPropsRef() : props.at(0));
  for (qsizetype i = 1; i < M.recordsBefore.size(); ++i) rebuilt.append(M.recordsBefore.record(i));
  Text = M.textBefore;
  props.swap(rebuilt);
  TextSelected = false;
  SelLength = 0;
  SelText.clear();
  SelStart = std::clamp(M.dropPos, 1, int(Text.size()) + 1);
  originalselstart = SelStart;
  try {
    Pages = 0;
    wrapText(QString(), QString(), false, int(Text.size()));
    currentline = getLine(SelStart);
    setCharPos();
    refreshField(true);
  } catch (...) {
    // The text and records are back; the drawing catches up with the next change.
  }
}
