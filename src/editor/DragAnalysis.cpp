// A text drag in a script editor, before anything changes: the source range, the travelling text
// and the drop position are fitted to the paragraphs at both places (which breaks go along, stay
// or are added, whether the text keeps its own paragraph formats), to the parentheses of
// parentheticals and to the speakers of dialogue, so that both places still read as a screenplay
// once the text has moved.
#include "app/UtilityModule.h"
#include "editor/DragMove.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

bool isDialogue(int element) { return element == 4 || element == 5; }
bool isSpeech(int element) { return element == 3 || isDialogue(element); }

}  // namespace

// ---- The selection at its paragraphs ----

bool CanvasField::analyseDraggedSelection(DragMove& M) {
  TW_TRAIL("CanvasField.analyseDraggedSelection");
  const QString cr(CR);
  auto ch = [this](int p) { return edittext::charAt(Text, p); };
  auto brk = [this](int p) { return p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak; };
  auto elementAt = [this](int p) { return props.value(p) ? props.value(p)->element : 0; };
  const int ETL = EditableTextLength();
  int& P = M.drop;
  int& os = M.start;
  int& SL = M.length;
  QString& ST = M.moved;
  M.leftParen = UtilityModule::convertText(QStringLiteral("("));
  M.rightParen = UtilityModule::convertText(QStringLiteral(")"));
  const QString &open = M.leftParen, &close = M.rightParen;

  // Dropped at the end of a paragraph: it goes in at the start of the next one; right in front
  // of the selection it changes nothing.
  if (ch(P) == cr && P + 1 <= ETL && !(FullContentMode && isStepEnd(P))) {
    if (P + 1 == os) {
      DeselectText();
      if (P - 1 >= 1 && P - 1 <= ETL) takeTypingStyleAt(P - 1);
      return false;
    }
    moveDropTo(M, P + 1);
  }
  // A leading break stays where it is.
  if (ST.startsWith(CR) && SL > 1) {
    ST.remove(0, 1);
    --SL;
    ++os;
  }

  putDragSelection(M);
  M.dropElement = dragTextSetBreakProps(QStringLiteral("lastElement"), M.dropProps, 0);
  M.firstSelElement = dragTextSetBreakProps(QStringLiteral("firstSelection"), M.firstSelProps, 0);
  M.lastSelElement = dragTextSetBreakProps(QStringLiteral("lastSelection"), M.lastSelProps, 0);
  M.sameElement = M.firstSelElement == M.lastSelElement;
  const int first = M.firstSelElement, last = M.lastSelElement;
  M.firstBreak = os == 1 ? 1 : getLastBreak(os - 1);
  M.lastBreak = ST.endsWith(CR) && SL > 1 ? getLastBreak(os + SL - 2) : getLastBreak(os + SL - 1);

  // Whole paragraphs always keep their formats; parts of them by the writer's preference, or
  // when they run over paragraphs of two elements.
  const bool wholeParagraphs = (brk(os) || (os > 1 && brk(os - 1))) && (ST.endsWith(CR) || (os + SL <= ETL && brk(os + SL)));
  M.keepFormat = wholeParagraphs || preferenceValue(QStringLiteral("retainFormat"), true) || !M.sameElement;

  // Parentheticals.
  if (M.sameElement && first == 4) {
    putDragSelection(M);
    dragTextParenthetical(M.spaceBeforeRemoved, M.spaceAfterRemoved, M.ownParagraph, M.parensAdded, M.keepFormat,
                          M.dropElement);
    takeDragSelection(M);
  } else if (first == 4 && last != 4 && ST.startsWith(QLatin1Char(' ')) && SL > 1) {
    ST.remove(0, 1);
    M.spaceBeforeRemoved = true;
  } else if (first == 4 && M.dropElement == 4 && ch(P) != cr && ch(P) != open && ST.startsWith(open) &&
             !ST.endsWith(close) && !ST.endsWith(close + cr) && SL - 1 >= 1) {
    // The opening parenthesis stays behind.
    ++os;
    --SL;
    ST.remove(0, 1);
  }

  // At the start of a paragraph that follows one of the moved text's own element, the text goes
  // onto the end of that paragraph instead.
  if (M.keepFormat && P - 2 >= 1 && ch(P - 1) == cr && first != M.dropElement) {
    const int prevElement = elementAt(getLastBreak(P - 2));
    if (((first != 4 && prevElement == first) || (first == 4 && (prevElement == 3 || prevElement == 5))) &&
        !(FullContentMode && isStepEnd(P - 1))) {
      M.dropMovedBack = true;
      moveDropTo(M, P - 1);
      if (ST.endsWith(CR)) {
        ST.chop(1);
        M.trailingBreakCut = true;
      }
      M.oldDropElement = M.dropElement;
      copyParagraphLayout(M.savedDropProps, M.dropProps);
      putDragSelection(M);
      M.dropElement = dragTextSetBreakProps(QStringLiteral("lastElement"), M.dropProps, P - 2);
    }
  }
  const int dropElement = M.dropElement;

  // A break in front of the text when it lands inside a paragraph of another element.
  if (M.keepFormat && P > 1 && (!brk(P - 1) || (P == 2 && ch(1) != cr)) && (!brk(os) || ch(os) != cr)) {
    if (FullContentMode && isStepEnd(P) && (first != dropElement || first == 4))
      M.breakPrepended = first == 4 || elementAt(getLastBreak(P - 1)) != first;
    else if (first != dropElement)
      M.breakPrepended = true;
    else if (!M.sameElement && first == 4 && dropElement == 4 && ETL < P && ch(P - 1) == close)
      M.breakPrepended = true;
    if (M.breakPrepended) ST.prepend(CR);
  }

  // A selection up to a paragraph's end takes that paragraph's break along.
  if (M.keepFormat && !ST.endsWith(CR) && ch(os + SL) == cr && (!FullContentMode || os + SL <= ETL)) {
    const bool take = os == 1 || (os > 1 && brk(os - 1)) || (!M.sameElement && os > 1 && ch(os - 1) != cr);
    if (take) {
      ST += CR;
      ++SL;
      M.followingBreakTaken = true;
      if ((os + SL == P && !(FullContentMode && isEmptyStep(os + SL))) || os == P) {
        // The drop touches the widened selection: nothing moves.
        currentline = getLine(P);
        setCharPos();
        setCaret();
        DeselectText();
        if (charPos == 1 && P <= ETL) takeTypingStyleAt(P);
        return false;
      }
    }
  }

  // A final break stays in place.
  if (!M.followingBreakTaken) {
    if (ST.endsWith(CR) && last == dropElement && !M.breakPrepended && !ST.startsWith(CR) && os > 1 && !brk(os - 1) &&
        !M.parensAdded) {
      --SL;
      ST.chop(1);
      M.trailingBreakCut = true;
    } else if (!M.trailingBreakCut && ST.endsWith(CR) && (ETL < P || (FullContentMode && isStepEnd(P))) &&
               !(M.ownParagraph && dropElement == 4)) {
      // Nothing follows the drop: the break goes with the source but is not inserted.
      ST.chop(1);
      M.trailingBreakCut = true;
    }
  }

  // The break before the selection goes with it when the selection takes the last paragraph or
  // runs over a step end.
  if (os - 1 >= 1 && ch(os - 1) == cr && P > 1 &&
      ((os + SL - 1 == ETL && ch(os + SL - 1) == cr) ||
       (FullContentMode && os + SL - 1 <= ETL && props.value(os) && props.value(os + SL - 1) &&
        props.at(os)->stepNumber != props.at(os + SL - 1)->stepNumber))) {
    if (!ST.startsWith(CR) || M.breakPrepended) {
      --os;
      ++SL;
      ++M.leftWidening;
    }
  }

  // A break after the text when it lands inside a paragraph of another element.
  if (M.keepFormat && !ST.endsWith(CR) && P <= ETL && ch(P) != cr) {
    if (last != dropElement || !M.sameElement || (M.ownParagraph && dropElement == 4 && ch(P) == open)) {
      ST += CR;
      M.breakAppended = true;
    }
  }
  putDragSelection(M);
  return true;
}

// ---- Speakers and parentheses of the moved text ----

void CanvasField::fitDraggedDialogue(DragMove& M) {
  TW_TRAIL("CanvasField.fitDraggedDialogue");
  const QString cr(CR);
  auto ch = [this](int p) { return edittext::charAt(Text, p); };
  auto brk = [this](int p) { return p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak; };
  auto elementAt = [this](int p) { return props.value(p) ? props.value(p)->element : 0; };
  const int E = EditableTextLength();
  int& P = M.drop;
  int& O = M.start;
  int& N = M.length;
  QString& S = M.moved;
  const QString &open = M.leftParen, &close = M.rightParen;
  const int first = M.firstSelElement, last = M.lastSelElement, drop = M.dropElement;

  // The speaker of the moved dialogue.
  if (isDialogue(first) || isDialogue(last)) {
    int pos = 0, end = 0;
    if (M.sameElement) {
      pos = O == 1 ? 1 : M.firstBreak - 1;
    } else if (last == 3 && E >= M.lastBreak + 1) {
      pos = M.lastBreak;
      for (int k = M.lastBreak + 1; k <= E; ++k)
        if (brk(k)) {
          end = k - 1;
          break;
        }
    } else {
      pos = M.lastBreak - 1;
    }
    const QString cue = getCharacterName(pos, *M.speakerProps, end);
    if (!cue.isEmpty()) M.speakerCue = M.breakPrepended ? cr + cue : cue + cr;
  }

  // The speaker at the drop position.
  if (isDialogue(drop) && !isSpeech(last)) {
    M.dropSpeakerCue = getCharacterName(P, *M.speakerProps, 0);
    if (!M.dropSpeakerCue.isEmpty()) {
      M.dropSpeakerCue += cr;
      if (!S.endsWith(CR)) M.dropSpeakerCue.prepend(cr);
    }
  }

  // A parenthetical dropped into a parenthetical.
  if (M.ownParagraph && drop == 4) {
    const bool whole = S.startsWith(open) && N > 3 && ch(P) != open &&
                       (S.endsWith(close + cr) || (S.endsWith(close) && O + N - 1 == E));
    const bool beforeOpening = ch(P) == cr && ch(P + 1) == open;
    if (whole && !beforeOpening) {
      if (S.endsWith(close + cr)) {
        S = S.mid(1, S.size() - 3);
        M.parensStrippedAtEnd = 2;
      } else {
        S = S.mid(1, S.size() - 2);
        M.parensStrippedAtEnd = 1;
      }
      if (SmartReplace && P <= E && ch(P) != QStringLiteral(" ")) S += QLatin1Char(' ');
      M.parensStripped = true;
      if (!M.dropMovedBack && P - 1 >= 1 && ch(P - 1) == close) {
        M.dropMovedBack = true;
        moveDropTo(M, P - 1);
      }
    } else if (whole) {
      if (S.endsWith(CR) && ch(P) == cr) {
        S.chop(1);
        M.trailingBreakCut = true;
      }
    } else if (!M.dropMovedBack && P - 1 >= 1 && ch(P - 1) == close && !S.startsWith(open) &&
               !S.startsWith(cr + open)) {
      M.dropMovedBack = true;
      moveDropTo(M, P - 1);
    }
  } else if (M.sameElement && first == 4 && drop == 4) {
    if (ch(P) == open && P + 1 <= E && !S.startsWith(open) && !S.endsWith(close) && !S.endsWith(close + cr)) {
      moveDropTo(M, P + 1);
    } else if (!M.dropMovedBack && P - 1 == E && ch(P - 1) == close && !S.startsWith(open) &&
               !S.startsWith(cr + open)) {
      M.dropMovedBack = true;
      moveDropTo(M, P - 1);
      if (M.breakPrepended && FullContentMode) {
        S.remove(0, 1);
        M.breakPrepended = false;
      }
    }
  }

  // A selection that starts inside a parenthetical opens one; else one that ends inside one
  // closes it.
  const bool opens = first == 4 &&
                     (drop != 4 || (M.breakPrepended && ch(P - 1) == close) || (M.breakAppended && ch(P - 1) == cr)) &&
                     !S.startsWith(open) && !S.startsWith(cr + open) && O - 1 >= 1;
  if (opens) {
    if (ch(O - 1) == open) {
      --O;
      ++N;
    } else {
      M.openParenAdded = true;
    }
    if (M.breakPrepended)
      S = cr + open + S.mid(1);
    else
      S.prepend(open);
  } else if (last == 4 && !S.endsWith(close) && !S.endsWith(close + cr) &&
             (drop != 4 || (!M.sameElement && (M.breakAppended || P > E)))) {
    if (ch(O + N) == close && ch(O + N + 1) == cr) {
      N += 2;
      M.closeParenTaken = true;
    } else {
      M.closeParenAdded = true;
    }
    if (M.breakAppended)
      S = S.left(S.size() - 1) + close + cr;
    else
      S += close;
  }
  const bool spansSteps = FullContentMode && first == 4 && last == 4 && O + N - 1 <= E && props.value(O) &&
                          props.value(O + N - 1) && props.at(O)->stepNumber != props.at(O + N - 1)->stepNumber;
  M.cutInsideParenthetical = ((first != 4 && last == 4) || spansSteps) && (O == 1 || ch(O - 1) != open) &&
                             !(ch(O + N - 2) == close && ch(O + N - 1) == cr) && O + N <= E;

  // Speakers at the drop position.
  const bool retain = preferenceValue(QStringLiteral("retainFormat"), true);
  if (isDialogue(drop)) {
    if (retain) M.dropCueAdded = !isSpeech(last) && S.endsWith(CR) && !M.dropSpeakerCue.isEmpty();
    if (drop == 4) {
      // A parenthetical split by the drop is closed before the text and opened again after it.
      if (M.dropCueAdded) S += M.dropSpeakerCue;
      if (S.startsWith(CR) && ch(P - 1) != close) {
        S.prepend(close);
        M.closeParenPrepended = true;
      }
      if (S.endsWith(CR) && ch(P) != open && !(ch(P) == cr && ch(P + 1) == open) && P <= E) {
        S += open;
        M.openParenAppended = true;
      }
    } else if (M.dropCueAdded) {
      S += M.dropSpeakerCue;
    }
  } else {
    const bool qualifies = drop != 3 || (FullContentMode && M.breakPrepended) || P == 1 || (P > 2 && brk(P - 1)) ||
                           (P == 2 && ch(1) == cr);
    if (qualifies && retain && isDialogue(first) && !M.speakerCue.isEmpty()) {
      const int prev = P <= 2 ? 1 : getLastBreak(P - 2);
      if (drop == 3 || !isSpeech(elementAt(prev))) {
        M.speakerCueAdded = true;
        S.prepend(M.speakerCue);
      }
    }
  }
  putDragSelection(M);
}
