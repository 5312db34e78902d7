// A text drag once the text is in: the moved characters take back the records they had at their
// old place, the first character of the text and of every paragraph stays a break record, and in
// a script the paragraphs around both places take the formats they must have (the moved
// paragraphs their own, the rest of the drop paragraph the drop's, the gap the one it kept, a
// speaker's cue the Character format).
#include "editor/DragMove.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

void writeFormat(charProps& r, int element, const charProps& layout) {
  r.element = element;
  copyParagraphLayout(r, layout);
}

// A fixed paragraph format: left-aligned, the element's own margins, single spacing.
void writeFixedFormat(charProps& r, int element, int spaceBefore) {
  r.element = element;
  r.alignment = 0;
  r.LM = r.RM = QStringLiteral("0.00");
  r.linespacing = 0;
  r.spacebefore = spaceBefore;
}

}  // namespace

void CanvasField::repairDraggedFormats(DragMove& M) {
  TW_TRAIL("CanvasField.repairDraggedFormats");
  const QString cr(CR);
  auto ch = [this](int p) { return edittext::charAt(Text, p); };
  auto rec = [this](int p) { return p >= 1 && p <= propsUBound() ? props.at(p).get() : nullptr; };
  const int ETL = EditableTextLength();
  int& S = SelStart;
  int& L = SelLength;

  // Where the first character with a record of its own stands: behind what was put in front.
  int c = S;
  if (ScriptFormat) {
    if (M.speakerCueAdded) c += int(M.speakerCue.size());
    if (M.breakPrepended) ++c;
    if (M.parensAdded || M.openParenAdded || M.closeParenPrepended) ++c;
    if (M.closeParenPrepended && M.openParenAdded) ++c;
  }
  int k = int(M.movedProps.size()) - 1;
  if (addbefore) {
    ++c;
    ++S;
  }
  // A space added in front of underlined text between underlined text is underlined too.
  if (addbefore && !M.movedProps.isEmpty() && M.movedProps.first() && M.movedProps.first()->underline && S - 2 >= 1 &&
      rec(S - 2) && rec(S - 2)->underline && rec(S - 1)) {
    charProps& r = *rec(S - 1);
    r.underline = true;
    r.bold = M.movedProps.first()->bold;
    r.hasStyle = true;
  }
  // The records of characters that did not arrive are passed over; so are those of the breaks
  // the source range took in front of the moved text, which has no character for them.
  int f = removebefore || M.spaceBeforeRemoved || M.parensStripped ? 1 : 0;
  f += M.leftWidening;
  if (removeafter || M.spaceAfterRemoved || M.closeParenTaken || M.trailingBreakCut) --k;
  if (M.parensStripped) k -= M.parensStrippedAtEnd;
  for (int i = f; i <= k; ++i) {
    if (c > ETL) continue;
    if (charProps* r = rec(c); r && M.movedProps.value(i)) copyStyleAndFormat(*r, *M.movedProps.at(i));
    ++c;
  }
  L = k - f + 1;

  // Break records at the edges of the moved text and at position 1.
  if (S + L <= ETL && S == 1 && ch(S + L) != cr && rec(S + L) && rec(S + L)->isLineBreak)
    rec(S + L)->isLineBreak = false;
  if (S > 1 && ch(S) != cr && rec(S)) rec(S)->isLineBreak = false;
  if (M.breakPrepended && S + 1 <= ETL && ch(S + 1) != cr && rec(S + 1)) rec(S + 1)->isLineBreak = false;
  if (charProps* one = rec(1); one && !one->isLineBreak) {
    one->isLineBreak = true;
    one->spacebefore = getSpaceBefore(one->element);
    one->linespacing = float(getLineSpacing(one->element));
    one->LM = one->RM = QStringLiteral("0.00");
    one->stepNumber = 1;
  }
  if (charProps* one = rec(1); one && ((originalselstart == 1 && !M.markersRestored) || (S == 1 && ch(1) != cr))) {
    one->alignment = M.savedFirstAlignment;
    one->element = M.savedFirstElement;
    one->spacebefore = getSpaceBefore(one->element);
    one->linespacing = float(getLineSpacing(one->element));
    one->LM = one->RM = QStringLiteral("0.00");
    one->stepNumber = 1;
  }
  if (!ScriptFormat) return;

  // The paragraphs of a script at both places.
  const int a = S + (M.speakerCueAdded ? int(M.speakerCue.size()) : 0) + (M.closeParenPrepended ? 1 : 0);
  L = int(M.moved.size());
  int b = 0;
  if (M.breakPrepended) {
    if (charProps* r = rec(a)) {
      r->isLineBreak = true;
      writeFormat(*r, M.firstSelElement, M.firstSelProps);
    }
    b = a;
  } else if (M.keepFormat) {
    const int p = a == 1 ? 1 : getLastBreak(a - 1);
    if (charProps* r = rec(p)) {
      r->isLineBreak = true;
      writeFormat(*r, M.firstSelElement, M.firstSelProps);
    }
    b = p;
  }
  // The last moved character (S counts from where the text really went in).
  int e = M.openParenAppended ? S + L - 2 : S + L - 1;
  if (M.closeParenAdded) ++e;
  if (M.breakAppended) {
    if (2 <= e && e <= ETL && ch(e) == cr && rec(e)) {
      rec(e)->isLineBreak = true;
      writeFormat(*rec(e), M.dropElement, M.dropProps);
    }
  } else if (!M.dropMovedBack && (e < ETL || (e == ETL && ch(e) == cr))) {
    const int p = getLastBreak(e);
    if (p != b && ch(e + 1) != cr && rec(p)) writeFormat(*rec(p), M.dropElement, M.dropProps);
  } else if (M.dropMovedBack && M.trailingBreakCut && (S + L < ETL || (S + L == ETL && ch(S + L) == cr))) {
    if (charProps* r = rec(getLastBreak(e + 1))) writeFormat(*r, M.oldDropElement, M.savedDropProps);
  }

  // The paragraph at the old place: where its gap text now stands.
  if (!M.markersRestored && M.gapFormat) {
    int g = M.gapStart + (M.dropAfterSource ? 0 : M.insertedShift);
    if ((M.cueBreakAtGap || M.gapFormatPos > 0 || M.gapBreakAdded) && !M.gapHoldsCue) ++g;
    if (M.gapCloseParenAdded) ++g;
    if (M.gapHoldsCue) g += int(M.gapCue.size());
    if (charProps* r = rec(getLastBreak(g))) writeFormat(*r, M.gapFormat->element, *M.gapFormat);
  }

  if (M.speakerCueAdded && !(M.closeParenPrepended && M.openParenAppended)) {
    if (charProps* r = rec(S > 1 && !M.breakPrepended ? S - 1 : S)) writeFixedFormat(*r, 3, 1);
  }
  const QString closing = M.rightParen + cr;
  if (M.dropAfterSource && M.lastSelElement == 4 && Text.endsWith(FullContentMode ? closing + cr : closing) &&
      M.moved.endsWith(closing))
    if (charProps* r = rec(ETL)) writeFixedFormat(*r, 5, 0);
  if (M.dropCueAdded && !M.markersRestored)
    if (charProps* r = rec(getLastBreak(M.openParenAppended ? S + L - 3 : S + L - 2))) writeFixedFormat(*r, 3, 1);
}
