// Moving a scene to another place in the same script as one undoable step, like an internal drag
// of its text: the scene is selected, cut with its records kept aside, inserted at the target,
// and the paragraph formats at both seams and the step end markers are put right. The text is
// re-wrapped and drawn once, with the moved scene selected.
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/DragAction.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

namespace {

using edittext::CR;

using edittext::charAt;

// The paragraph format a seam takes: element, alignment, indents, line spacing, space before.
void applyFormat(charProps& to, int element, const charProps& format) {
  to.element = element;
  copyParagraphLayout(to, format);
}

}  // namespace

// A scene on its way: the formats its seams take, its records as it was cut, and how its text
// was fitted to the place it goes.
struct CanvasField::SceneMoveState {
  int target = 0;
  int targetElement = 0, openingElement = 0;
  charProps targetFormat, openingFormat;
  charPropsArray kept;
  QString moved;  // the text inserted at the target
  int sceneLength = 0;
  int markerCount = 0;  // step end markers the cut left behind
  bool breakAppended = false, trailingDropped = false, leadingDropped = false, leadingAdded = false;
};

void CanvasField::moveScene(int scenePosition, int target, int viewNumber) {
  TW_TRAIL("CanvasField.moveScene");
  if (!ScriptFormat) {
    Methods::showMsgBox(QStringLiteral("Move Scene Disabled"), QStringLiteral("Move Scene Disabled"),
                        QStringLiteral("You cannot move a scene unless the script field is in Script Mode."), 0,
                        QStringLiteral("&OK"), window(), false);
    return;
  }
  target = selectSceneToMove(scenePosition, target);

  const bool before = target < SelStart || (target == SelStart && SelStart == 1 && isEmptyStep(1));
  const bool behind = SelStart + SelLength < target;
  if (!(before || behind) || SelText.size() == EditableTextLength() || !TextSelected) {
    if (TextSelected) {
      renderSelection();
      dragSelected = QStringLiteral("RightToLeft");
      if (Undoable) EndCurrentAction();
      SetPic();
    }
    return;
  }

  // Every working mode of the move is given back on every exit.
  ScopedFlag smartReplace(SmartReplace, false, SmartReplace);
  ScopedFlag scenes(Methods::updatingScenes);

  DragActionRef record;
  const QString textBefore = Text;
  DragAction::Snapshot imageBefore;
  if (Undoable) {
    record = std::make_shared<DragAction>(this, SelStart, target, Text, QString());
    record->oldlength = SelLength;
    record->menuText = viewNumber == 1 ? QStringLiteral("Move Scene") : QStringLiteral("Move Scene Card");
    imageBefore = DragAction::snapshot(props);
  }

  {
    ScopedFlag moving(DragInsert);
    SceneMoveState M;
    M.target = target;
    M.targetElement = dragTextSetBreakProps(QStringLiteral("lastElement"), M.targetFormat, target);
    M.openingElement = dragTextSetBreakProps(QStringLiteral("firstSelection"), M.openingFormat, originalselstart);
    M.kept = props.mid(SelStart, SelLength);
    M.moved = SelText;
    M.sceneLength = SelLength;
    cutAndInsertScene(M);
    restoreMovedRecords(M);
    mendSceneSeams(M);
    if (imageBefore.isEmpty()) {
      Pages = 0;
      wrapText(QString(), QString(), false, int(Text.size()));
    } else {
      // Only the stretch the move changed is laid out again, from its first line.
      const auto changed = DragAction::changedStretch(textBefore, imageBefore, Text, props);
      currentline = startline = getLine(changed.from);
      wrapText(QString(), QString(), false, getBreakAfter(std::max(changed.from + changed.newLength - 1, 1)));
    }
    showMovedScene();
  }

  if (record) {
    record->newpos = SelStart;
    record->newlength = SelLength;
    // Measured again after the layout, which gives each character its paragraph's element.
    record->keepStretch(DragAction::changedStretch(textBefore, imageBefore, Text, props), textBefore, imageBefore,
                        Text, props);
    if (UndoStack* stack = undoStack()) stack->Record(record, QString());
  }
  raise(TextChange);
  Methods::updatingScenes = false;
  if (FullContentMode) requestSceneListUpdate();
}

// Selects the scene and returns where it goes.
int CanvasField::selectSceneToMove(int scenePosition, int target) {
  // A selection that starts at the break opening a heading moves the scene after that break.
  if (TextSelected && charAt(Text, SelStart) == QString(CR) && props.value(SelStart) &&
      props.at(SelStart)->element == 1 && SelStart + 1 <= EditableTextLength() && target < SelStart) {
    scenePosition = SelStart + 1;
    target = getPreviousSceneStart(SelStart + 1);
  }
  // In a single step the text has no closing marker: its length means after its last character.
  if (!FullContentMode && target == Text.size()) target = int(Text.size()) + 1;

  selectScene(scenePosition, true);

  // A target inside a paragraph of another element moves on to a scene start. The element is the
  // paragraph's: only break records carry it reliably.
  auto paragraphElement = [this](int p) {
    const charProps* r = props.value(getLastBreak(p)).get();
    return r ? r->element : 0;
  };
  if (target == SelStart || target == SelStart + SelLength ||
      (target > 1 && target <= propsUBound() && paragraphElement(target) != 1)) {
    if (originalselstart < target)
      target = getNextSceneStart(target + 1);
    else
      target = getPreviousSceneStart(target - 1);
    if (!FullContentMode && target == Text.size()) target = int(Text.size()) + 1;
  }
  return target;
}

// Cuts the selected scene, leaving its step end markers in place, and inserts it at the target
// with a paragraph break added or dropped at either end as the seams need.
void CanvasField::cutAndInsertScene(SceneMoveState& M) {
  ScopedFlag paste(pasting);
  saveStepMarkers(nullptr);
  {
    ScopedFlag cut(Cutting);
    Delete();
  }
  TextSelected = false;
  M.markerCount = hasStepEndMarkers() ? int(stepBreakProps.size()) : 0;
  putBackStepMarkers(nullptr);

  SelStart = M.target;
  const bool movedDown = originalselstart < M.target;
  if (movedDown) SelStart = M.target - M.sceneLength + M.markerCount;

  QString& moved = M.moved;
  const QString c = charAt(Text, SelStart);
  const bool atEnd = SelStart > Text.size();
  if (!moved.endsWith(CR) && c != QString(CR) && !atEnd) {
    moved += CR;
    M.breakAppended = true;
  } else if (moved.endsWith(CR) && (c == QString(CR) || atEnd) && moved.size() > 1) {
    // Nothing follows at the very end: a closing break would leave an empty paragraph.
    moved.chop(1);
    M.trailingDropped = true;
  }
  if (SelStart == 1 && moved.startsWith(CR) && M.sceneLength > 1) {
    moved.remove(0, 1);
    --M.sceneLength;
    M.leadingDropped = true;
  } else if (SelStart > 1 && !moved.startsWith(CR) &&
             ((props.value(SelStart - 1) && !props.at(SelStart - 1)->isLineBreak) ||
              (SelStart == 2 && !Text.startsWith(CR)))) {
    moved.prepend(CR);
    M.leadingAdded = true;
  }

  SelText = moved;
  SelLength = M.sceneLength;
  addText(moved);
  SelLength = M.sceneLength;
  TextSelected = true;
}

// A moved character takes back its style and paragraph format; its step is the one the insertion
// gave it.
void CanvasField::restoreMovedRecords(const SceneMoveState& M) {
  const int limit = EditableTextLength();
  int r = SelStart + (M.leadingAdded ? 1 : 0);
  const int firstKept = M.leadingDropped ? 1 : 0;
  const int lastKept = int(M.kept.size()) - (M.trailingDropped ? 2 : 1);
  for (int i = firstKept; i <= lastKept; ++i) {
    if (r > limit) break;
    if (M.kept.at(i) && props.value(r)) copyStyleAndFormat(*props.at(r), *M.kept.at(i));
    ++r;
  }
}

// Paragraph starts and formats where the scene left and where it went in.
void CanvasField::mendSceneSeams(const SceneMoveState& M) {
  const int limit = EditableTextLength();
  if (SelStart == 1 && SelStart + SelLength <= limit && charAt(Text, SelStart + SelLength) != QString(CR) &&
      props.value(SelStart + SelLength) && props.at(SelStart + SelLength)->isLineBreak)
    props.at(SelStart + SelLength)->isLineBreak = false;
  if (SelStart > 1 && charAt(Text, SelStart) != QString(CR) && props.value(SelStart))
    props.at(SelStart)->isLineBreak = false;
  if (originalselstart == 1 && M.leadingAdded && SelStart + 1 <= limit && charAt(Text, SelStart + 1) != QString(CR) &&
      props.value(SelStart + 1))
    props.at(SelStart + 1)->isLineBreak = false;
  if (charProps* first = props.value(1).get();
      first && (!first->isLineBreak || (originalselstart == 1 && charAt(Text, 1) != QString(CR)))) {
    // The character that now opens the text opens its first paragraph.
    first->isLineBreak = true;
    // After the opening scene went, the heading that followed it opens the text.
    if (originalselstart == 1 && !M.kept.isEmpty() && M.kept.last() && M.kept.last()->isLineBreak)
      applyFormat(*first, M.kept.last()->element, *M.kept.last());
    first->spacebefore = getSpaceBefore(first->element);
    first->linespacing = float(getLineSpacing(first->element));
    first->LM = first->RM = QStringLiteral("0.00");
    first->stepNumber = 1;
  }

  SelLength = int(M.moved.size());
  const int b = SelStart == 1 ? 1 : M.leadingAdded ? getLastBreak(SelStart) : getLastBreak(SelStart - 1);
  if (charProps* opening = props.value(b).get()) {
    opening->isLineBreak = true;
    applyFormat(*opening, M.openingElement, M.openingFormat);
  }
  // The first position after the inserted text (the markers left behind are already in
  // SelStart when the scene moved down).
  int e = SelStart + SelLength;
  if (M.breakAppended) {
    if (1 < e - 1 && e - 1 <= limit && props.value(e - 1)) {
      props.at(e - 1)->isLineBreak = true;
      applyFormat(*props.at(e - 1), M.targetElement, M.targetFormat);
    }
  } else if (e < limit || (e == limit && charAt(Text, e) == QString(CR))) {
    e = getLastBreak(e);
    if (e != b && charAt(Text, e + 1) != QString(CR) && props.value(e))
      applyFormat(*props.at(e), M.targetElement, M.targetFormat);
  }
}

// The moved scene, laid out already, shown once and selected.
void CanvasField::showMovedScene() {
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
}
