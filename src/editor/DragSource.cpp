// A text drag taking its source out and putting the text in: what the old place keeps (the
// speaker of the dialogue left behind, a break between paragraphs that now meet, the parentheses
// of a cut parenthetical, a smart space, the step end markers), the snapshot for undo, and the
// insertion at the drop position counted in the text as it now stands.
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/DragMove.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace {

using edittext::CR;

bool isDialogue(int element) { return element == 4 || element == 5; }

// The paragraph format of a speaker's cue put back by a move.
void writeCueFormat(charProps& r) {
  r.element = 3;
  r.alignment = 0;
  r.LM = r.RM = QStringLiteral("0.00");
  r.linespacing = 0;
  r.spacebefore = 1;
}

}  // namespace

// ---- Before the text changes ----

void CanvasField::prepareDragMove(DragMove& M) {
  TW_TRAIL("CanvasField.prepareDragMove");
  const QString cr(CR);
  auto ch = [this](int p) { return edittext::charAt(Text, p); };
  auto brk = [this](int p) { return p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak; };
  auto dialogueBreak = [&](int p) { return brk(p) && isDialogue(props.at(p)->element); };
  auto stepOf = [this](int p) { return props.value(p) ? props.value(p)->stepNumber : 0; };
  auto E = [this] { return EditableTextLength(); };
  int& start = M.start;
  int& length = M.length;
  auto last = [&] { return start + length - 1; };
  auto after = [&] { return start + length; };
  const int drop = M.drop;
  const int first = M.firstSelElement, lastSel = M.lastSelElement;

  if (ScriptFormat) {
    // A selection that ends with a Character cue leaves its dialogue behind: that dialogue gets
    // the cue back.
    if (lastSel == 3 && ((last() <= E() && dialogueBreak(last())) || (after() <= E() && dialogueBreak(after())))) {
      int cueBegin = M.lastBreak;
      if (cueBegin == 1 && ch(1) != cr) cueBegin = 0;
      const int cueEnd = brk(last()) ? last() : after();
      M.speakerCue = Text.mid(cueBegin, std::max(cueEnd - cueBegin, 0)).trimmed();
      if (brk(last())) M.speakerCue += CR;
      if (E() < drop && M.moved.endsWith(CR)) {
        M.moved.chop(1);
        M.trailingBreakCut = true;
      }
    }
    // The format the paragraph at the old place keeps.
    int source = getLastBreak(last());
    if (after() <= E() && brk(after())) {
      if (first == 4 && lastSel == 5 && drop == after() + 1) {
        M.gapFormat = newCharProps();
        M.gapFormat->element = 4;
        M.gapFormat->LM = M.gapFormat->RM = QStringLiteral("0.00");
      } else {
        source = after();
      }
    } else if (E() < after() && start - 1 >= 1) {
      source = getLastBreak(start - 1);
    }
    if (!M.gapFormat) {
      M.gapFormat = newCharProps();
      if (const charProps* r = props.value(source).get()) copyParagraphFormat(*M.gapFormat, *r);
    }
  }

  // A block that ends with a step end marker takes the break in front of it along.
  if (FullContentMode && isStepEnd(last()) && start - 1 >= 1 && ch(start - 1) == cr && !isStepEnd(start - 1) &&
      drop > 1) {
    --start;
    ++length;
    ++M.leftWidening;
  }
  M.dropPos = drop;

  M.textBefore = Text;
  M.recordsBefore = DragAction::snapshot(props);
  if (Undoable) {
    M.undoRecord = std::make_shared<DragAction>(this, start, drop, Text, QString());
    M.undoRecord->oldlength = length;
    M.undoRecord->menuText = QStringLiteral("Drag Text");
  }

  DragInsert = true;
  if (const charProps* r = props.value(1).get()) {
    M.savedFirstAlignment = r->alignment;
    M.savedFirstElement = r->element;
  }
  for (int p = start; p <= last(); ++p) M.movedProps.append(props.value(p));
  SelStart = start;
  pasting = true;

  // Whether the dialogue left behind gets its speaker back.
  if (ScriptFormat && (lastSel == 3 || isDialogue(lastSel)) && !M.speakerCue.isEmpty()) {
    const bool atParagraphStart = start == 1 || ch(start - 1) == cr;
    if (FullContentMode && first != 3 && isDialogue(lastSel) && last() <= E() && stepOf(start) != stepOf(last()) &&
        !isStepEnd(last())) {
      M.reinsertCue = M.cueAcrossSteps = true;
    } else if (first != 3 && !isDialogue(first) && last() <= E()) {
      if (brk(last()))
        M.reinsertCue = dialogueBreak(last());
      else if (after() <= E())
        M.reinsertCue = dialogueBreak(after()) || !brk(after());
    } else if (first == 3 && M.moved.endsWith(CR)) {
      if (M.breakAppended && atParagraphStart && lastSel != 3)
        M.reinsertCue = after() <= E();
      else if (!M.breakAppended && atParagraphStart)
        M.reinsertCue = last() <= E() && dialogueBreak(last());
    } else if (first == 3) {
      M.reinsertCue = (!M.breakAppended || M.openParenAppended) && (atParagraphStart || lastSel != 3);
    }
  }

  // A space beside the block goes with it.
  if (SmartReplace) {
    bool leftSpaceTaken = false;
    if (start - 1 >= 1 && ch(start - 1) == QStringLiteral(" ") &&
        ((after() <= E() && isBreak(ch(after()))) || after() > E() || M.openParenAdded ||
         (first == 4 && M.dropElement == 4 && lastSel != 4))) {
      --start;
      ++length;
      SelStart = start;
      leftSpaceTaken = true;
    }
    if (after() <= E() && ch(after()) == QStringLiteral(" ") && (!leftSpaceTaken || M.cutInsideParenthetical) &&
        ((start - 1 >= 1 && isBreak(ch(start - 1))) || M.cutInsideParenthetical))
      ++length;
  }

  // Whether the block begins and ends at word boundaries, for the spacing at the drop.
  if (start == 1 || isBreak(ch(start)) || isBreak(ch(start - 1))) CanvasFieldGlobals::breakLeft = true;
  if (last() >= E() || isBreak(ch(last())) || isBreak(ch(after()))) CanvasFieldGlobals::breakRight = true;
  Methods::updatingScenes = true;
  M.sourceSpansSteps = last() <= E() && stepOf(start) != stepOf(last());

  originalselstart = start;
  SelLength = length;
  SelText = M.moved;
  const bool retained = ScriptFormat && preferenceValue(QStringLiteral("retainFormat"), true);
  if (retained && M.reinsertCue &&
      (start == 1 || brk(start - 1) || (first != 3 && first != 4) || M.cueAcrossSteps))
    saveStepMarkers(M.speakerProps);
  else
    saveStepMarkers(nullptr);
  M.keepScriptFormat = ScriptFormat && preferenceValue(QStringLiteral("retainFormat"), true);
}

// ---- The source out, the gap filled, the markers back ----

void CanvasField::removeDragSource(DragMove& M) {
  TW_TRAIL("CanvasField.removeDragSource");
  const QString cr(CR);
  auto ch = [this](int p) { return edittext::charAt(Text, p); };
  auto brk = [this](int p) { return p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak; };
  const QString open = M.leftParen.isEmpty() ? QStringLiteral("(") : M.leftParen;
  const QString close = M.rightParen.isEmpty() ? QStringLiteral(")") : M.rightParen;
  const int os = M.start, SL = M.length;
  const int E = EditableTextLength();
  const int first = M.firstSelElement, lastSel = M.lastSelElement;
  const bool retain = [&] { return preferenceValue(QStringLiteral("retainFormat"), true); }();
  const bool gapCueFormat = M.gapFormat && M.gapFormat->element != 3;

  QString gapText, gapTextAfterMarkers;
  bool sourceRemoved = false, gapSpaceWanted = false, cueUsesBreakBefore = false;
  auto removeSource = [&](bool stepTest) {
    // A space between two words that would otherwise run together: a word character on each side.
    const QString following = ch(SelStart + SelLength);
    if (ch(SelStart) == QStringLiteral(" ") && SelStart > 1 && !isBreak(ch(SelStart - 1)) && SelStart <= E &&
        !following.isEmpty() && !isBreak(following) && !(stepTest && M.sourceSpansSteps))
      gapSpaceWanted = true;
    {
      ScopedFlag cutting(Cutting);
      Delete();
    }
    sourceRemoved = true;
  };
  const int lengthBefore = int(Text.size());

  if (M.keepScriptFormat && M.reinsertCue) {
    // The dialogue left behind gets its speaker back.
    const bool atParagraphStart = os == 1 || (os >= 2 && brk(os - 1));
    if (atParagraphStart || (first != 4 && first != 3) || M.cueAcrossSteps) {
      M.gapCue = M.speakerCue;
      if (!M.gapCue.endsWith(CR) && os + SL <= E && ch(os + SL) != cr) M.gapCue += CR;
      if (M.gapCue.startsWith(CR) && atParagraphStart) M.gapCue.remove(0, 1);
      if (!M.gapCue.startsWith(CR) && gapCueFormat) {
        if (os >= 2 && !brk(os - 1)) {
          M.gapCue.prepend(CR);
          M.cueBreakAtGap = true;
        } else if (os >= 2) {
          cueUsesBreakBefore = true;
        }
      } else if (M.gapCue.startsWith(CR)) {
        M.cueBreakAtGap = true;
      }
      gapText = M.gapCue + (M.cutInsideParenthetical ? open : QString());
      M.gapFormatPos = os + int(M.gapCue.size()) - 1 - (removebefore ? 1 : 0) + (M.closeParenAdded ? 1 : 0);
      M.gapHoldsCue = true;
    } else {
      gapText = cr + (M.cutInsideParenthetical ? open : QString());
      M.gapFormatPos = os;
    }
  } else if (M.keepScriptFormat) {
    const bool breakNeeded = (!M.sameElement || (ch(os + SL - 1) == cr && props.value(os + SL - 1) &&
                                                 props.at(os + SL - 1)->element != first)) &&
                             os > 1 && ch(os - 1) != cr && os + SL <= E && ch(os + SL) != cr;
    if (breakNeeded) {
      gapText = cr + (M.cutInsideParenthetical ? open : QString());
      M.gapBreakAdded = true;
    } else if (M.cutInsideParenthetical) {
      gapText = open;
    } else {
      removeSource(true);
    }
  } else {
    if (!retain && M.cutInsideParenthetical && !M.sourceSpansSteps) gapSpaceWanted = true;
    removeSource(false);
  }
  M.removedLength = SelLength;

  // A closing parenthesis or a space completes the gap text.
  const bool closeConsidered = M.openParenAdded || (FullContentMode && first == 4 && lastSel == 4 && M.sourceSpansSteps);
  if (closeConsidered && retain) {
    if (ch(SelStart) != close) {
      gapText.prepend(close);
      M.gapCloseParenAdded = true;
    }
  } else if (M.gapBreakAdded && first == 4 && SelStart > 1 && ch(SelStart - 1) != close && ch(os) != open &&
             !(ch(os) == cr && ch(os + 1) == open)) {
    gapText = close + cr;
    M.gapCloseParenAdded = true;
  } else if (SmartReplace && gapText.isEmpty() && gapSpaceWanted) {
    gapText = QStringLiteral(" ");
    M.gapSpaceAdded = true;
  }

  M.gapStart = SelStart;
  const bool gapTextGiven = !gapText.isEmpty();
  if (gapTextGiven) {
    if ((gapText.endsWith(open) && lastSel == 4) || isStepEnd(os + SL - 1)) NoSpaceAfter = true;
    if (!hasStepEndMarkers()) {
      if (sourceRemoved) TextSelected = false;
      addText(gapText);
      if (M.gapFormatPos > 0)
        if (charProps* r = props.value(M.gapFormatPos).get()) {
          r->element = lastSel;
          copyParagraphLayout(*r, M.lastSelProps);
        }
      if (M.cueBreakAtGap) {
        if (charProps* r = props.value(os).get()) writeCueFormat(*r);
      } else if (cueUsesBreakBefore) {
        if (charProps* r = props.value(os - 1).get()) writeCueFormat(*r);
      }
      sourceRemoved = true;
    } else {
      // The markers come back at the gap; a break of the gap text gives way to them.
      M.markersRestored = true;
      M.markerShift = int(stepBreakProps.size());
      if (!M.gapCue.isEmpty()) {
        if (M.gapCue.startsWith(CR)) {
          --M.markerShift;
          if (M.gapCloseParenAdded) {
            gapTextAfterMarkers = gapText.mid(2);
            gapText = close;
          } else {
            gapTextAfterMarkers = gapText.mid(1);
            gapText.clear();
          }
        } else {
          gapTextAfterMarkers = gapText;
          gapText.clear();
        }
      } else if (gapText.endsWith(CR)) {
        gapText.chop(1);
        --M.markerShift;
      } else if (gapText.endsWith(cr + open)) {
        gapText.chop(2);
        gapTextAfterMarkers = open;
      }
      if (!gapText.isEmpty()) {
        if (sourceRemoved) TextSelected = false;
        addText(gapText);
        SelStart += int(lastInserted.size());
        sourceRemoved = true;
      }
    }
  } else if (hasStepEndMarkers()) {
    M.markerShift = int(stepBreakProps.size());
    M.markersRestored = true;
  }

  if (sourceRemoved) TextSelected = false;
  const int count = M.gapCue.startsWith(CR) ? int(M.gapCue.size()) - 1 : int(M.gapCue.size());
  addStepMarkers(nullptr, true, false, gapTextAfterMarkers, 0, count, M.gapFormat);
  TextSelected = false;
  stepBreakProps.clear();
  stepBreakText.clear();

  // Every change so far lies in front of a drop after the source: the drop moves by what the
  // text before it really gained or lost.
  SelStart = M.dropPos;
  if (os < M.dropPos) {
    M.dropAfterSource = true;
    SelStart = M.dropPos + int(Text.size()) - lengthBefore;
  }
}

// ---- The text in at the drop position ----

void CanvasField::insertDraggedText(DragMove& M) {
  TW_TRAIL("CanvasField.insertDraggedText");
  auto ch = [this](int p) { return edittext::charAt(Text, p); };
  QString& S = M.moved;
  if (M.followingBreakTaken && M.removedLength > 1 && S.endsWith(CR) &&
      (M.lastSelElement == M.dropElement || (FullContentMode && !M.trailingBreakCut && isStepEnd(SelStart)))) {
    S.chop(1);
    M.trailingBreakCut = true;
  }
  M.movedLength = int(S.size());

  TextSelected = false;
  SelLength = 0;
  if (SmartReplace && M.closeParenPrepended && M.openParenAppended) {
    // The text splits a parenthetical: it takes the place of the space at the drop.
    SmartReplace = false;
    if (SelStart >= 2 && ch(SelStart - 1) == QStringLiteral(" ")) {
      --SelStart;
      SelLength = 1;
      TextSelected = true;
    } else if (SelStart <= EditableTextLength() && ch(SelStart) == QStringLiteral(" ")) {
      SelLength = 1;
      TextSelected = true;
    }
  }
  if (M.openParenAppended) NoSpaceAfter = true;
  SelText = S;
  const int lengthBefore = int(Text.size());
  addText(S);
  M.insertedShift = int(Text.size()) - lengthBefore;
  SmartReplace = M.savedSmartReplace;
  SelLength = M.movedLength;
  TextSelected = true;
  pasting = false;
}
