// The styled paste: text copied inside the program goes back in with every character's style and,
// where the field allows, every paragraph's element and format. In a screenplay editor it mends
// the seams where the pasted paragraphs meet the text around the paste point: breaks are neither
// doubled nor lost, a speech split by the paste gets its speaker again, a Parenthetical keeps its
// brackets, and the step end markers of a replaced selection survive. One paste, one undo step.
//
// The phases run in a fixed order and share one set of working values (struct StyledPaste). The
// styled clipboard is read, never changed: paste-text character k takes clipboard record
// clipOffset + k - 1.
#include <algorithm>
#include <exception>
#include <functional>

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ChangeAction.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

const QChar CR(13);

struct Format {
  int element = 0, alignment = 0, spaceBefore = 0, lineSpacing = 0;
  QString LM, RM;
};

Format formatOf(const charProps* r) {
  Format f;
  if (!r) return f;
  f.element = r->element;
  f.alignment = r->alignment;
  f.spaceBefore = r->spacebefore;
  f.lineSpacing = int(r->linespacing);
  f.LM = r->LM;
  f.RM = r->RM;
  return f;
}

void applyFormat(charProps& r, const Format& f) {
  r.alignment = f.alignment;
  r.element = f.element;
  r.spacebefore = f.spaceBefore;
  r.linespacing = float(f.lineSpacing);
  r.LM = f.LM;
  r.RM = f.RM;
}

void plainStyle(charProps& r, const QColor& textColor) {
  r.bold = r.italic = r.underline = false;
  r.textcolor = textColor;
  r.strikeout = r.hasStyle = false;
}

bool isSpeech(int element) { return element == 3 || element == 4 || element == 5; }

}  // namespace

void CanvasField::PasteStyled(const QString& text) {
  TW_TRAIL("CanvasField.PasteStyled");
  using namespace CanvasFieldGlobals;
  if (text.isEmpty()) return;

  // ---- Working values ----
  QString paste = text;
  const bool retain = preferenceValue(QStringLiteral("retainFormat"), true);
  const QString leftBracket = UtilityModule::convertText(QStringLiteral("("));
  const QString rightBracket = UtilityModule::convertText(QStringLiteral(")"));
  bool hadSelection = TextSelected;
  int insertPos = SelStart;
  int firstElement = 0, lastElement = 0;
  bool selectionShifted = false, leadingBreakDropped = false, breakSelected = false;
  int formatBreakPos = 0, clipOffset = 0, startBreak = 0, endBreak = 0;
  Format target, end;
  bool appendBreak = false, precedingCharSelected = false, speechEndPaste = false;
  bool multiStep = false, recueSpeaker = false;
  QString recueText;
  charPropsRef recueFormat;
  bool leftBracketAppended = false, rightBracketPrepended = false;
  QString heldTail;
  charPropsRef heldTailFormat;
  ChangeActionRef pasteAction;
  Format firstParagraphFormat;
  int firstClipIndex = 0, lastClipIndex = -1, targetPos = 0, markerCaretPos = 0;

  // ---- Reading the field and the clipboard, every position guarded ----
  const int editable = EditableTextLength();
  auto ch = [this](int p) { return p >= 1 && p <= Text.size() ? Text.at(p - 1) : QChar(); };
  auto rec = [this](int p) -> charProps* { return p >= 1 && p <= propsUBound() ? props.at(p).get() : nullptr; };
  auto isBreakAt = [&rec](int p) { return rec(p) && rec(p)->isLineBreak; };
  auto elementAt = [&rec](int p) { return rec(p) ? rec(p)->element : 0; };
  auto clipRecord = [](int k) -> const charProps* {
    return k >= 0 && k < clipProps.size() ? clipProps.at(k).get() : nullptr;
  };
  auto clipElement = [&clipRecord](int k) { return clipRecord(k) ? clipRecord(k)->element : 0; };
  auto caretToSelStart = [this] {
    currentline = getLine(SelStart);
    setCharPos();
  };
  auto selectionLines = [this] {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  };
  auto cut = [&paste, &clipOffset](int n) {
    n = std::clamp(n, 0, int(paste.size()));
    paste.remove(0, n);
    clipOffset += n;
  };

  // A failure after the text changed still leaves one undo step that takes the paste back.
  const int uncaught = std::uncaught_exceptions();
  bool textChanged = false, recorded = false;
  const int lengthBefore = int(Text.size());
  int replacedLength = 0;
  struct RecordOnFailure {
    std::function<void()> run;
    ~RecordOnFailure() { run(); }
  } recordOnFailure{[&] {
    if (std::uncaught_exceptions() <= uncaught || !textChanged || recorded || !pasteAction) return;
    try {
      const int inserted = std::max(int(Text.size()) - (lengthBefore - replacedLength), 0);
      pasteAction->newContents = Text.mid(pasteAction->pos - 1, inserted);
      pasteAction->newStyle = styleCopies(pasteAction->pos, inserted);
      if (UndoStack* stack = undoStack()) stack->Record(pasteAction, QString());
    } catch (...) {
    }
  }};

  if (ScriptFormat) {
    // ---- Paste point and paragraph context ----
    firstElement = clipAddedCharacter ? clipElement(int(clipAddedText.size())) : clipElement(0);
    lastElement = clipElement(int(clipProps.size()) - 1);

    if (retain && TextSelected && SelText.startsWith(CR)) {
      if (SelLength == 1) {
        SelText.clear();
        SelLength = 0;
        TextSelected = false;
        hadSelection = false;
      } else if (firstElement == 5) {
        const int e = elementAt(getLastBreak(SelStart + SelLength - 1));
        if (e == 4 || (e == 5 && elementAt(SelStart) == 5)) {
          --SelLength;
          ++SelStart;
          SelText.remove(0, 1);
          if (e == 4 && SelText.startsWith(leftBracket) && SelLength > 1) {
            ++SelStart;
            --SelLength;
            SelText.remove(0, 1);
          }
          selectionLines();
          caretToSelStart();
          selectionShifted = true;
        }
      }
    }

    if (!selectionShifted && retain && SelStart - 1 > 1 && SelStart <= editable && isBreakAt(SelStart - 1) &&
        paste.size() > 1) {
      const int prev = elementAt(getLastBreak(SelStart - 2)), cur = elementAt(SelStart - 1);
      const bool move = prev == firstElement || cur != firstElement ||
                        ((prev == 3 || prev == 5) && cur == 4 && firstElement == 4);
      if (move && (!FullContentMode || !isStepEnd(SelStart - 1))) {
        --SelStart;
        caretToSelStart();
        if (TextSelected) {
          SelText = CR + SelText;
          ++SelLength;
          selectionLines();
        }
      }
    }

    if (SelStart == 1 && paste.startsWith(CR) && paste.size() > 1) {
      leadingBreakDropped = true;
      formatBreakPos = 1;
    } else if (FullContentMode && !TextSelected && SelStart - 1 >= 1 && paste.startsWith(CR) && paste.size() > 1 &&
               isStepEnd(SelStart - 1)) {
      leadingBreakDropped = true;
      formatBreakPos = SelStart - 1;
    }

    if (paste.endsWith(CR) && (retain || SelStart > editable || ch(SelStart) == CR)) {
      paste.chop(1);
      if (clipProps.size() > 1) lastElement = clipElement(int(clipProps.size()) - 2);
    }

    if (leadingBreakDropped) {
      paste.remove(0, 1);
      clipOffset = 1;
    }

    if (!TextSelected && retain) {
      if (elementAt(getLastBreak(SelStart - 1)) != firstElement && SelStart + 1 <= editable && ch(SelStart) == CR &&
          elementAt(SelStart) == firstElement) {
        if (!FullContentMode || !isStepEnd(SelStart)) {
          ++SelStart;
          caretToSelStart();
        }
      } else if (SelStart <= editable && ch(SelStart) == CR && elementAt(SelStart) == lastElement) {
        SelLength = 1;
        SelText = QString(CR);
        TextSelected = true;
        breakSelected = true;
      }
    }

    startBreak = TextSelected && SelText.startsWith(CR) ? getLastBreak(SelStart) : getLastBreak(SelStart - 1);
    target = formatOf(rec(startBreak));
    if (TextSelected) {
      endBreak = getLastBreak(SelStart + SelLength - 1);
      end = formatOf(rec(endBreak));
    }

    if (retain) {
      // ---- The break after the paste ----
      if (!TextSelected) {
        if (lastElement != target.element && SelStart < editable && ch(SelStart) != CR && !paste.endsWith(CR))
          appendBreak = true;
      } else if (lastElement != end.element && SelStart + SelLength < editable && !paste.endsWith(CR)) {
        if (SelText.endsWith(CR) || ch(SelStart + SelLength) != CR) {
          appendBreak = true;
        } else {
          ++SelLength;
          SelText += CR;
          endBreak = getLastBreak(SelStart + SelLength - 1);
          end = formatOf(rec(endBreak));
          appendBreak = lastElement != end.element;
        }
      }

      if (isSpeech(target.element) && clipAddedCharacter) {
        // ---- The speaker cue of a paste into a speech ----
        const int L = int(clipAddedText.size()), a = clipOffset;
        const bool cueEndsWithBreak = clipAddedText.endsWith(CR);
        const bool insideParenthetical = target.element == 4 && SelStart <= editable && ch(SelStart) != CR;
        // False when the paste replaces a selection that begins a Character paragraph.
        auto dropSpeaker = [&]() {
          if (!TextSelected) return true;
          if (SelText.startsWith(CR)) return elementAt(SelStart) != 3;
          if (SelStart - 1 >= 1) {
            if (isBreakAt(SelStart - 1) && elementAt(SelStart - 1) == 3) {
              --SelStart;
              caretToSelStart();
              SelText = CR + SelText;
              ++SelLength;
              selectionLines();
              return false;
            }
            return true;
          }
          return false;
        };
        if (clipAddedLeftBracket) {
          if (insideParenthetical) {
            if (firstElement == 4 && SelStart > 2 && !isBreakAt(SelStart - 1))
              cut(L - a);
            else
              cut(L - 1 - a);
          } else if (dropSpeaker()) {
            cut(L - 2);
          }
        } else if (firstElement == 4 && insideParenthetical) {
          cut(cueEndsWithBreak ? L - a : L + 1 - a);
        } else if (firstElement == 4 || (firstElement == 5 && target.element != 5)) {
          if (!cueEndsWithBreak) {
            cut(L);
          } else if (dropSpeaker()) {
            if (TextSelected && SelText.startsWith(CR) && SelStart - 1 >= 1 &&
                elementAt(getLastBreak(SelStart - 1)) == firstElement)
              cut(L - a);
            else if (!TextSelected && firstElement == 5 && SelStart - 1 >= 1 && isBreakAt(SelStart - 1))
              cut(L - a);
            else
              cut(L - 1);
          }
        } else if (firstElement == 5 && target.element == 5) {
          if (!cueEndsWithBreak)
            cut(L + 1 - a);
          else if (!TextSelected || !SelText.startsWith(CR))
            cut(L - a);
          else
            cut(L - 1);
        }
      } else {
        // ---- Edge rules outside a speaker block ----
        auto selectPreceding = [&] {
          --SelStart;
          caretToSelStart();
          SelLength = 1;
          SelText = QString(ch(SelStart));
          TextSelected = true;
          precedingCharSelected = true;
        };
        auto atParagraphStart = [&] { return SelStart == 2 || !isBreakAt(SelStart - 1); };
        const bool rule1 = firstElement == target.element && paste.startsWith(CR) && !leadingBreakDropped;
        if (rule1 && (!TextSelected || !SelText.startsWith(CR))) {
          paste.remove(0, 1);
          leadingBreakDropped = true;
          clipOffset = 1;
        }
        bool rule2 = false;
        if (!rule1) {
          rule2 = !TextSelected && paste.startsWith(CR) && !leadingBreakDropped && SelStart - 1 >= 1 &&
                  ch(SelStart - 1) == CR && (!FullContentMode || !isStepEnd(SelStart - 1));
          if (rule2) selectPreceding();
        }
        if (!rule1 && !rule2 && TextSelected && firstElement != target.element && SelText.startsWith(CR) &&
            paste.startsWith(CR) && !leadingBreakDropped && SelStart - 1 >= 1 &&
            elementAt(getLastBreak(SelStart - 1)) == firstElement) {
          paste.remove(0, 1);
          leadingBreakDropped = true;
          clipOffset = 1;
        }
        if (TextSelected && SelText.endsWith(CR) && end.element == 4 && lastElement == 4 &&
            SelStart + SelLength <= editable && QString(ch(SelStart + SelLength)) == leftBracket) {
          ++SelLength;
          SelText += leftBracket;
          endline = getLine(SelStart + SelLength - 1);
        }
        if (clipAddedRightBracket && SelStart <= editable) {
          const bool inside = TextSelected ? end.element == 4 && SelStart + SelLength <= editable &&
                                                 ch(SelStart + SelLength) != CR
                                           : target.element == 4 && ch(SelStart) != CR;
          const bool away = TextSelected || (SelStart > 2 && !isBreakAt(SelStart - 1));
          if (inside && away && (!multiStepSelection() || end.element != 4) && paste.endsWith(rightBracket))
            paste.chop(1);
        }
        if (target.element == 4 && firstElement == 4 && paste.startsWith(leftBracket) &&
            (TextSelected || (SelStart >= 2 && atParagraphStart()))) {
          paste.remove(0, 1);
          ++clipOffset;
        }
        if (lastElement == 4 && !clipAddedRightBracket && paste.endsWith(rightBracket) && SelStart <= editable &&
            ch(SelStart) != CR && (TextSelected ? end.element == 4 : target.element == 4) &&
            (TextSelected || (SelStart >= 2 && atParagraphStart())) && (!multiStepSelection() || end.element != 4))
          paste.chop(1);
        if (!TextSelected && target.element == 4 && firstElement == 4 && (SelStart == 1 || isBreakAt(SelStart - 1)) &&
            !paste.endsWith(CR)) {
          appendBreak = true;
        } else if (!TextSelected && !paste.endsWith(CR) && SelStart <= editable && isBreakAt(SelStart) &&
                   elementAt(SelStart) != lastElement && isSpeech(target.element) && !isSpeech(lastElement)) {
          appendBreak = true;
          speechEndPaste = true;
        }
        if (!TextSelected && target.element == 4 && firstElement == 4 && !paste.startsWith(CR) && SelStart - 1 >= 1 &&
            QString(ch(SelStart - 1)) == rightBracket)
          selectPreceding();
      }
    }

    // ---- The appended break and the speaker of a split speech ----
    if (appendBreak) paste += CR;
    multiStep = multiStepSelection();
    if (retain) {
      if (multiStep && (end.element == 4 || end.element == 5) && SelStart + SelLength <= editable) {
        recueSpeaker = true;
      } else if (!multiStep && !isSpeech(lastElement) && paste.endsWith(CR)) {
        if (!TextSelected && (target.element == 4 || target.element == 5 || (target.element == 3 && speechEndPaste))) {
          if (SelStart <= editable && isBreakAt(SelStart) && (target.element == 4 || target.element == 5)) {
            if (elementAt(SelStart) == 4 || elementAt(SelStart) == 5) {
              recueSpeaker = true;
            } else if (appendBreak) {
              appendBreak = false;
              paste.chop(1);
            }
          } else {
            recueSpeaker = true;
          }
        } else if (TextSelected && (end.element == 4 || end.element == 5)) {
          recueSpeaker = true;
        }
      }
    }
    if (recueSpeaker) {
      int p = TextSelected ? SelStart + SelLength - 1
                           : (target.element == 3 && speechEndPaste ? SelStart : startBreak - 1);
      int b = 0;
      while (p >= 1) {
        b = getLastBreak(p);
        const int e = elementAt(b);
        if (e == 3) {
          if (b == 1) {
            // The first paragraph has no break of its own in front: leading blanks and an empty
            // first paragraph's CR are no part of the name.
            QString name = Text.left(p);
            qsizetype lead = 0;
            while (lead < name.size() && (name.at(lead).isSpace() || name.at(lead) == CR)) ++lead;
            recueText = name.mid(lead);
          } else {
            recueText = Text.mid(b, p - b);
          }
          if (!speechEndPaste) recueText += CR;
          break;
        }
        if ((e != 4 && e != 5) || b <= 1) break;
        p = b - 1;
      }
      if (!recueText.isEmpty()) {
        paste += recueText;
        recueFormat = newCharProps();
        if (const charProps* speaker = rec(b)) {
          recueFormat->alignment = speaker->alignment;
          recueFormat->spacebefore = speaker->spacebefore;
          recueFormat->linespacing = speaker->linespacing;
          recueFormat->LM = speaker->LM;
          recueFormat->RM = speaker->RM;
        }
      }
    }

    // ---- The brackets of a split Parenthetical, or the copy's additions taken off ----
    if (retain) {
      if (!precedingCharSelected && (target.element == 4 || (TextSelected && end.element == 4))) {
        const bool endsInside = TextSelected ? end.element == 4 && SelStart + SelLength <= editable &&
                                                   QString(ch(SelStart + SelLength)) != leftBracket
                                             : target.element == 4 && SelStart <= editable &&
                                                   QString(ch(SelStart)) != leftBracket;
        if (endsInside && (lastElement != 4 || multiStep) && (TextSelected || ch(SelStart) != CR)) {
          leftBracketAppended = true;
          paste += multiStep && lastElement == 4 && !paste.endsWith(CR) ? CR + leftBracket : leftBracket;
        }
        if (SelStart - 1 >= 1 && QString(ch(SelStart - 1)) != rightBracket && ch(SelStart - 1) != CR &&
            firstElement != 4 && (!TextSelected || (target.element == 4 && !SelText.startsWith(CR)))) {
          rightBracketPrepended = true;
          paste = rightBracket + paste;
        }
      }
    } else {
      const int n = int(clipAddedText.size());
      if (n > 0) cut(leadingBreakDropped ? n - 1 : n);
      if (clipAddedRightBracket && paste.endsWith(rightBracket)) paste.chop(1);
    }
  }

  // A one-line field holds no paragraph breaks; the field's limit holds as for typed text.
  if (!Multiline) paste.replace(CR, QLatin1Char(' '));
  if (Limit > 0) {
    const int selected = TextSelected ? SelLength : 0;
    if (int(Text.size()) - selected + int(paste.size()) > Limit) {
      int keep = std::max(Limit - (int(Text.size()) - selected), 0);
      if (keep > 0 && paste.at(keep - 1).isHighSurrogate()) --keep;
      paste.truncate(keep);
    }
  }
  if (paste.isEmpty() && (!TextSelected || precedingCharSelected || breakSelected)) {
    // Nothing is left to insert; a character the rules picked to be replaced stays.
    if (TextSelected) DeselectText();
    return;
  }

  // ---- Smart-replace widening, step end markers and the held-back tail ----
  if (TextSelected && SmartReplace) {
    if (SelStart + SelLength <= editable && ch(SelStart + SelLength) == QLatin1Char(' ')) {
      ++SelLength;
      SelText += QLatin1Char(' ');
    }
    if (SelStart - 1 >= 1 && ch(SelStart - 1) == QLatin1Char(' ')) {
      --SelStart;
      ++SelLength;
      SelText = QLatin1Char(' ') + SelText;
    }
  }
  saveStepMarkers(recueFormat);
  if (hasStepEndMarkers()) {
    const QString breakBracket = CR + leftBracket;
    if (!recueText.isEmpty()) {
      if (paste.endsWith(CR)) {
        paste.chop(recueText.size());
        if (paste.endsWith(CR)) paste.chop(1);
        heldTail = recueText;
      } else if (paste.endsWith(breakBracket)) {
        paste.chop(recueText.size() + 1);
        if (paste.endsWith(CR)) paste.chop(1);
        heldTail = recueText.endsWith(CR) ? recueText + leftBracket : recueText + breakBracket;
      }
      heldTailFormat = newCharProps();
      if (const charProps* r = rec(getLastBreak(SelStart + SelLength - 1))) {
        heldTailFormat->element = r->element;
        copyParagraphLayout(*heldTailFormat, *r);
      }
    } else if (paste.endsWith(CR)) {
      paste.chop(1);
    } else if (paste.endsWith(breakBracket)) {
      paste.chop(2);
      heldTail = leftBracket;
    }
  }
  insertPos = SelStart;

  // ---- The undo record, made while the replaced text still stands ----
  if (Undoable) {
    pasteAction = std::make_shared<ChangeAction>(this, SelStart, SelText, paste);
    pasteAction->menuText = dragCopying ? QStringLiteral("Copy") : QStringLiteral("Paste");
    pasteAction->isSelected = precedingCharSelected || breakSelected ? false : TextSelected;
    if (TextSelected) pasteAction->oldStyle = styleCopies(SelStart, SelLength);
  }

  // ---- Insertion and the clipboard's formats ----
  if (formatBreakPos > 0) {
    int source = 0;
    if (clipOffset > 1) {
      source = -1;
      for (int k = insertPos == 1 ? 0 : 1; k < clipProps.size(); ++k)
        if (clipProps.at(k) && clipProps.at(k)->isLineBreak) {
          source = k;
          break;
        }
      if (source < 0) source = 0;
    }
    firstParagraphFormat = formatOf(clipRecord(source));
  }
  lastClipIndex = int(paste.size()) - 1 + clipOffset;
  if (!hasStepEndMarkers()) {
    if (appendBreak) --lastClipIndex;
    if (!recueText.isEmpty()) lastClipIndex -= int(recueText.size());
  }
  if (leftBracketAppended) --lastClipIndex;
  targetPos = SelStart;
  if (rightBracketPrepended) {
    --lastClipIndex;
    targetPos = SelStart + 1;
  }
  noRenderAction = true;
  if (leftBracketAppended || hasStepEndMarkers()) NoSpaceAfter = true;
  replacedLength = TextSelected ? SelLength : 0;
  textChanged = true;
  addText(paste);
  if (TextSelected) DeselectText();
  const bool droppedLeading = removebefore;
  if (addbefore) {
    ++targetPos;
    if (pasteAction) pasteAction->newContents = QLatin1Char(' ') + pasteAction->newContents.toString();
  }
  if (removebefore) {
    removebefore = false;
    if (pasteAction) pasteAction->newContents = pasteAction->newContents.toString().mid(1);
  }
  if (removeafter) {
    removeafter = false;
    --lastClipIndex;
    if (pasteAction) pasteAction->newContents = pasteAction->newContents.toString().chopped(1);
  }
  firstClipIndex = clipOffset + (droppedLeading ? 1 : 0);
  // Never beyond the clipboard's records or the inserted text.
  lastClipIndex = std::min(lastClipIndex, int(clipProps.size()) - 1);
  for (int k = firstClipIndex; k <= lastClipIndex; ++k, ++targetPos) {
    const charProps* C = clipRecord(k);
    charProps* P = rec(targetPos);
    if (!C || !P || targetPos > Text.size()) break;
    if ((k > firstClipIndex || P->isLineBreak) && (retain || targetPos > 1 || C->isLineBreak)) P->element = C->element;
    if (!Multiline && !PageView) {
      P->alignment = 0;
      P->spacebefore = 0;
      P->linespacing = 0;
      P->LM = P->RM = QStringLiteral("0.00");
    } else if (retain || targetPos > 1 || C->isLineBreak) {
      copyParagraphLayout(*P, *C);
    }
    copyCharStyle(*P, *C);
    // The text decides what is a paragraph break, so text and records always agree.
    P->isLineBreak = targetPos == 1 || Text.at(targetPos - 1) == CR;
  }

  // ---- Formats of the break, speaker cue and brackets the rules added ----
  if (appendBreak && !hasStepEndMarkers()) {
    const int p = targetPos;
    if (!recueText.isEmpty()) {
      if (charProps* r = rec(p)) {
        r->element = 3;
        if (recueFormat) copyParagraphLayout(*r, *recueFormat);
      }
      const int last = p + int(recueText.size()) + (leftBracketAppended ? 1 : 0);
      for (int k = p; k <= last; ++k)
        if (charProps* r = rec(k)) plainStyle(*r, TextColor);
    } else if (leftBracketAppended) {
      if (charProps* r = rec(p + 1)) plainStyle(*r, TextColor);
    }
    if (charProps* r = rec(p + int(recueText.size()))) applyFormat(*r, hadSelection ? end : target);
  }
  if (rightBracketPrepended)
    if (charProps* r = rec(insertPos)) plainStyle(*r, TextColor);

  // ---- Paragraph-start records ----
  if (formatBreakPos > 0 && retain) {
    if (charProps* r = rec(formatBreakPos)) {
      const bool keepCopies = Undoable && FullContentMode && pasteAction;
      if (keepCopies) pasteAction->posBeforeOldProps = ChangeAction::styleCopy(props.at(formatBreakPos));
      applyFormat(*r, firstParagraphFormat);
      if (keepCopies) pasteAction->posBeforeNewProps = ChangeAction::styleCopy(props.at(formatBreakPos));
    }
  }
  {
    const int copied = lastClipIndex - firstClipIndex + 1;
    const int f = SelStart - copied;
    if (copied > 0 && f >= 1 && f <= Text.size() && Text.at(f - 1) != CR)
      if (charProps* r = rec(f)) r->isLineBreak = false;
  }
  if (charProps* first = rec(1)) {
    first->isLineBreak = true;
    if (first->LM.isEmpty() || first->RM.isEmpty()) first->LM = first->RM = QStringLiteral("0.00");
    if (PageView && !Multiline) first->alignment = 0;
  }

  // ---- Added spaces, re-wrap and caret ----
  auto plainButUnderline = [this](const charProps& r) {
    return !r.bold && !r.italic && !r.strikeout && r.textcolor == TextColor;
  };
  if (addafter && SelStart - 1 <= editable && SelStart - 2 >= 1 && rec(SelStart - 2) && rec(SelStart - 1) &&
      !rec(SelStart - 2)->underline && rec(SelStart - 1)->underline) {
    charProps& space = *rec(SelStart - 1);
    space.underline = false;
    if (plainButUnderline(space)) space.hasStyle = false;
  }
  if (addbefore && insertPos >= 1 && propsUBound() >= insertPos + 1 && ch(insertPos) == QLatin1Char(' ') &&
      rec(insertPos)->underline && !rec(insertPos + 1)->underline) {
    charProps& space = *rec(insertPos);
    space.underline = false;
    if (plainButUnderline(space)) space.hasStyle = false;
  }
  const bool endsInBracket = paste.endsWith(rightBracket) && lastElement == 4;
  if (hasStepEndMarkers()) {
    markerCaretPos = endsInBracket && SelStart - 1 >= 1 ? SelStart - 1 : SelStart;
  } else {
    if (SelStart - 1 >= 1 && rec(SelStart - 1) && rec(SelStart - 1)->hasStyle) {
      const charProps& last = *rec(SelStart - 1);
      lastbold = SelBold = last.bold;
      lastunderline = SelUnderline = last.underline;
      lastitalic = SelItalic = last.italic;
      lastcolor = SelColor = last.textcolor;
      laststrikeout = SelStrikeOut = last.strikeout;
      raise(SelChange);
    }
    currentline = getLine(insertPos);
    int n = int(paste.size());
    if (addbefore) {
      ++n;
      addbefore = false;
    }
    wrapText(QString(), QString(), false, getBreakAfter(insertPos + n));
    if (endsInBracket && SelStart - 1 >= 1) {
      --SelStart;
    } else if (paste.endsWith(rightBracket + CR) && lastElement == 4 && SelStart - 2 >= 1) {
      SelStart -= 2;
    } else if (appendBreak) {
      if (!recueText.isEmpty() && SelStart - int(recueText.size()) - 1 >= 1) SelStart -= int(recueText.size()) + 1;
      if (leftBracketAppended && SelStart - 1 >= 1) --SelStart;
    }
    caretToSelStart();
    renderText(true);
    scrollCheck(0);
    ForcesetStyle = true;
    setCaret();
    SetPic();
  }

  // ---- Completing and recording ----
  if (pasteAction) {
    if (addafter) pasteAction->newContents = pasteAction->newContents.toString() + QLatin1Char(' ');
    pasteAction->newStyle = styleCopies(pasteAction->pos, int(pasteAction->newContents.toString().size()));
    if (appendBreak && !hasStepEndMarkers() && !pasteAction->newStyle.isEmpty() &&
        pasteAction->newStyle.last()->isLineBreak)
      applyFormat(*pasteAction->newStyle.last(), hadSelection ? end : target);
    if (!hasStepEndMarkers()) {
      pasteAction->oldStartPos = SelStart + SelLength;
      pasteAction->newStartPos = insertPos + SelLength;
    }
  }
  if (hasStepEndMarkers() && end.element == 4 && heldTail.endsWith(leftBracket)) NoSpaceAfter = true;
  addStepMarkers(pasteAction, true, true, heldTail, markerCaretPos, int(recueText.size()), heldTailFormat);
  stepBreakProps.clear();
  if (pasteAction)
    if (UndoStack* stack = undoStack()) {
      stack->Record(pasteAction, QString());
      recorded = true;
    }
  if ((ScriptFormat && (sceneNumberLeft || sceneNumberRight)) || FullContentMode) updateTyping = true;
}
