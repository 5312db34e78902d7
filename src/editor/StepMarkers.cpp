// The script field holding every outline step at once (full-content mode): each step's text is
// closed by its step end marker, a carriage return, and every record names its step. An edit
// that removes a selection across steps keeps the markers inside it aside and puts them back as
// one block at the caret, so no step disappears and every step keeps its number.
#include "app/UtilityModule.h"
#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/StepCopies.h"
#include "platform/ScopedFlag.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

}  // namespace

int CanvasField::getStepNumber(int position) const {
  TW_TRAIL("CanvasField.getStepNumber");
  if (position == 0) position = SelStart;
  if (position < 1) return 1;
  const int U = propsUBound();
  if (position > U) {
    if (position - 1 > U || position - 1 < 1) return 1;
    --position;  // just past the end, where the caret after the last character stands
  }
  const charProps* r = props.at(position).get();
  return r ? r->stepNumber : 1;
}

QString CanvasField::getStepText(int step) const {
  TW_TRAIL("CanvasField.getStepText");
  return stepcopy::text(*this, stepcopy::boundsOf(props, step));
}

void CanvasField::saveStepChanges(int position) {
  TW_TRAIL("CanvasField.saveStepChanges");
  const int step = getStepNumber(position == 0 ? SelStart : position);
  if (!stepsEdited.contains(step)) stepsEdited.insert(step, true);
}

void CanvasField::saveParagraphStepChanges(int breakPosition) {
  saveStepChanges(breakPosition);
  // A step end marker carries the format of the next step's first paragraph, which that step's
  // style string takes from it.
  if (isStepEnd(breakPosition) && breakPosition < propsUBound()) saveStepChanges(breakPosition + 1);
}

bool CanvasField::multiStepSelection() const {
  TW_TRAIL("CanvasField.multiStepSelection");
  if (!FullContentMode || !TextSelected || SelLength < 1 || SelStart < 1) return false;
  const int last = SelStart + SelLength - 1;
  if (last > propsUBound()) return false;
  return getStepNumber(SelStart) != getStepNumber(last);
}

void CanvasField::saveStepMarkers(const charPropsRef& paragraphProps) {
  TW_TRAIL("CanvasField.saveStepMarkers");
  if (!TextSelected || !FullContentMode) return;
  stepBreakText.clear();
  stepBreakProps.clear();
  const int first = SelStart;
  const int last = std::min(SelStart + SelLength - 1, propsUBound());
  int lastMarker = 0;
  for (int p = std::max(first, 1); p <= last; ++p)
    if (isStepEnd(p)) lastMarker = p;
  const int breakPos = getLastBreak(last);
  // The last marker opens the paragraph the selection ended in only when text follows it.
  const bool lastOpensParagraph = SelStart + SelLength < EditableTextLength();
  for (int j = std::max(first, 1); j <= last; ++j) {
    if (!isStepEnd(j)) continue;
    const charProps& marker = *props.at(j);
    charPropsRef R = newCharProps();
    if (lastMarker > 0 && j == lastMarker && lastOpensParagraph) {
      if (paragraphProps) {
        R->element = 3;
        R->alignment = paragraphProps->alignment;
        R->isLineBreak = marker.isLineBreak;
        R->spacebefore = paragraphProps->spacebefore;
        R->linespacing = paragraphProps->linespacing;
        R->LM = paragraphProps->LM;
        R->RM = paragraphProps->RM;
      } else {
        const charProps& b = *props.at(breakPos);
        R->element = b.element;
        R->alignment = b.alignment;
        R->bold = b.bold;
        R->italic = b.italic;
        R->underline = b.underline;
        R->strikeout = b.strikeout;
        R->hasStyle = b.hasStyle;
        R->textcolor = b.textcolor;
        R->isLineBreak = b.isLineBreak;
        R->spacebefore = b.spacebefore;
        R->linespacing = b.linespacing;
        R->LM = b.LM;
        R->RM = b.RM;
      }
    } else {
      // A marker that comes back as an empty step: the format an empty step has when loaded.
      R->element = 1;
      R->alignment = getAlignment(1);
      R->isLineBreak = marker.isLineBreak;
      R->spacebefore = getSpaceBefore(1);
      R->linespacing = float(getLineSpacing(1));
      R->LM = R->RM = QStringLiteral("0.00");
    }
    R->stepNumber = marker.stepNumber;
    stepBreakProps.append(R);
    stepBreakText += CR;
  }
}

void CanvasField::addStepMarkers(const ChangeActionRef& editAction, bool caretBack, bool restartAutoComplete,
                                 const QString& followingText, int caretPos, int newParagraphIndex,
                                 const charPropsRef& newParagraphProps) {
  TW_TRAIL("CanvasField.addStepMarkers");
  if (!FullContentMode || stepBreakProps.isEmpty()) return;
  ScopedFlag keepOverType(OverType, false, OverType);
  const int m = int(stepBreakProps.size());
  // The block is built from the saved records themselves, so that every record meets exactly one
  // carriage return this call inserted.
  const QString block = QString(m, CR) + followingText;
  const int blockLength = int(block.size());

  int followingStep = 1;
  if (!followingText.isEmpty()) {
    const int after = SelStart + SelLength;
    if (TextSelected)
      followingStep = getStepNumber(after <= Text.size() ? after : after - 1);
    else
      followingStep = SelStart >= 1 && SelStart <= propsUBound() ? getStepNumber(SelStart) : 1;
  }

  const int insertionPoint = SelStart;
  {
    ScopedFlag quiet(noRenderAction);
    ScopedFlag ownStyle(noNewProps);
    ScopedFlag notTyped(KeyPress, false, KeyPress);
    ScopedFlag noSmartSpaces(SmartReplace, false, SmartReplace);
    addText(UtilityModule::convertText(block));
  }
  const int U = propsUBound();

  for (int k = 0; k < blockLength; ++k) {
    const int p = insertionPoint + k;
    if (p < 1 || p > U || !props.at(p)) break;
    charProps& r = *props.at(p);
    if (k < m) {
      // A marker takes back its style, its paragraph format and its step.
      copyStyleAndFormat(r, *stepBreakProps.at(k));
      r.stepNumber = stepBreakProps.at(k)->stepNumber;
    } else {
      r.stepNumber = followingStep;
      const int i = k - m + 1;
      if (newParagraphIndex > 0 && i == newParagraphIndex && newParagraphProps)
        copyParagraphFormat(r, *newParagraphProps);
    }
  }

  if (!DragInsert) {
    const int q = SelStart;
    int caret = q;
    bool placed = true;
    if (caretPos == 0 && (caretBack || q > U))
      caret = insertionPoint;
    else if (caretPos >= 1 && caretPos <= U)
      caret = caretPos;
    else
      placed = false;

    if (Undoable && editAction) {
      QString contents = editAction->newContents.toString();
      for (int k = 0; k < blockLength; ++k) {
        const int p = insertionPoint + k;
        if (k < m) {
          editAction->newStyle.append(ChangeAction::styleCopy(stepBreakProps.at(k)));
          contents += CR;
        } else {
          charPropsRef c = p >= 1 && p <= U ? ChangeAction::styleCopy(props.at(p)) : newCharProps();
          c->stepNumber = followingStep;
          editAction->newStyle.append(c);
        }
      }
      editAction->newContents = contents + followingText;
      if (placed) editAction->oldStartPos = caret;
    }

    SelStart = caret;
    currentline = getLine(SelStart);
    setCharPos();
    wrapText(QString(), QString(), false, getBreakAfter(insertionPoint + blockLength));
    showCaretAfterEdit();
    if (restartAutoComplete) {
      // The markers moved the text the completion looked at: it looks again.
      AutoComplete::autoComplete(*this, QString());
      if (CanvasFieldGlobals::autoCompleting) refreshField(false);
    }
  }

  stepBreakText.clear();
  if (!pasting) stepBreakProps.clear();
}

// Puts the saved markers back after an edit's own text and forgets them, also while a paste is
// under way: nothing of this edit may wait for a later one.
void CanvasField::putBackStepMarkers(const ChangeActionRef& action) {
  addStepMarkers(action, true, false, QString(), 0, 0, nullptr);
  stepBreakProps.clear();
}
