// The deletion rules of script editors. A selection that Backspace, Delete, word deletion, Cut or
// Clear would remove across paragraphs of different elements, or through Parenthetical
// paragraphs, is replaced by a paragraph break (with the brackets a Parenthetical keeps) so that
// the following paragraph keeps its element; under "retainFormat" a speech keeps its speaker.
// Without a selection, Backspace and Delete never join paragraphs of different elements, and an
// empty neighbouring paragraph goes instead of the current paragraph's break.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

namespace {

namespace Char = Keyboard::Char;

using edittext::CR;

using edittext::charAt;
using edittext::isCR;

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

}  // namespace

bool CanvasField::checkDelete(const QString& key) {
  TW_TRAIL("CanvasField.checkDelete");
  scrollCheck(0);
  if (FullContentMode && !TextSelected) {
    const bool backspace = is(key, Char::Backspace);
    if ((backspace && isStepEnd(SelStart - 1)) || (!backspace && isStepEnd(SelStart))) {
      EndCurrentAction();
      if (backspace)
        Left();
      else
        Right();
      updatePic(false);
      return false;
    }
  }
  return true;
}

bool CanvasField::deleteAllowed(const QString& key, const QString& actionName) {
  TW_TRAIL("CanvasField.deleteAllowed");
  // A step end marker is never deleted by a key.
  if (FullContentMode && !TextSelected) {
    if (is(key, Char::Backspace) && isStepEnd(SelStart - 1)) return false;
    if (is(key, Char::Delete) && isStepEnd(SelStart)) return false;
  }
  if (TextSelected && SelLength > 0) {
    const int length = int(Text.size());
    if (length == 0) return true;
    SelStart = std::clamp(SelStart, 1, length);
    SelLength = std::min(SelLength, length - SelStart + 1);
    SelText = Text.mid(SelStart - 1, SelLength);
    // A selection that runs to the end of the text leaves no paragraph to keep apart.
    if (SelStart + SelLength > length) return true;
    return deleteSelectionRules(actionName);
  }
  return deleteKeyRules(key);
}

// A selection removed across paragraphs of different elements, and what the rules put in its place.
struct CanvasField::SelectionDeletion {
  QString open, close, cr;
  int previous = 0, current = 0;  // the elements before the selection and in it
  int newElement = -1;
  int caretTarget = 0;
  QString replacement;
  int breakOffset = 1;  // the replacement's break, counted back from its end
  QString speaker;      // the Character paragraph put back in front, with its format
  charProps speakerFormat;
};

bool CanvasField::deleteSelectionRules(const QString& actionName) {
  TW_TRAIL("CanvasField.deleteSelectionRules");
  SelectionDeletion D;
  D.open = UtilityModule::convertText(QStringLiteral("("));
  D.close = UtilityModule::convertText(QStringLiteral(")"));
  D.cr = QString(CR);
  startline = getLine(SelStart);

  // The selection takes in the paragraph break after it (once per word deletion).
  growOverNextBreak();
  endline = getLine(SelStart + SelLength - 1);

  D.caretTarget = SelStart;
  D.previous = getPreviousElement();
  D.current = lastBreakElementIn(SelStart, SelStart + SelLength - 1);
  if (D.current <= 0) D.current = D.previous;
  if (!(D.current != D.previous || (D.current == 4 && D.previous == 4 && startline != endline))) return true;
  D.newElement = deletionElement(D);
  if (D.newElement < 0) {
    if (SelStart == 1) growOverNextBreak();
    return true;
  }

  if (Undoable) EndCurrentAction();
  composeDeletionReplacement(D);
  putSpeakerBeforeReplacement(D);
  replaceSelectionByRules(D, actionName);
  return false;
}

// ---- The steps of deleteSelectionRules, in the order it takes them ----

void CanvasField::growOverNextBreak() {
  if (!isCR(charAt(Text, SelStart + SelLength)) || (wordDeleting && grewOverBreak)) return;
  ++SelLength;
  SelText = Text.mid(SelStart - 1, SelLength);
  grewOverBreak = true;
}

// The element the paragraph after the removal takes; -1 when the rules leave the selection alone.
int CanvasField::deletionElement(const SelectionDeletion& D) {
  const int last = SelStart + SelLength - 1;
  if (D.previous != 4) return D.current;
  if (props.value(last) && props.at(last)->isLineBreak) return props.at(last)->element;
  if (D.current != 4 || (SelStart == 1 && SelText.startsWith(CR))) return D.current;
  return -1;
}

// The text that takes the selection's place.
void CanvasField::composeDeletionReplacement(SelectionDeletion& D) {
  const QString &open = D.open, &close = D.close, &cr = D.cr;
  const QString next = charAt(Text, SelStart + SelLength);
  QString& replacement = D.replacement;
  int& breakOffset = D.breakOffset;
  int& caretTarget = D.caretTarget;
  const QString S = SelText;
  if (D.current == 4 && D.previous == 4) {
    if (S.endsWith(close + cr) && S.startsWith(cr + open))
      replacement = cr;
    else if (S.endsWith(close + cr))
      replacement = close + cr;
    else if (SelStart == 1 && S.startsWith(CR))
      replacement = cr + open, breakOffset = 2, caretTarget += 2;
    else if (next == open)
      replacement = close + cr;
    else
      replacement = close + cr + open, breakOffset = 2, caretTarget += 3;
  } else if (D.current == 4) {
    if (S.startsWith(CR) && next == open) {
      replacement = cr, caretTarget += 2;
    } else if (S.startsWith(close)) {
      leaveFirstSelectedCharacter();
      replacement = cr + open, breakOffset = 2, caretTarget += 3;
    } else if (next != open) {
      replacement = cr + open, breakOffset = 2;
    } else {
      replacement = cr;
    }
  } else if (D.previous == 4) {
    // The bracket that opens the Parenthetical stays where it is.
    if (SelText.startsWith(open) && !SelText.trimmed().endsWith(close)) {
      leaveFirstSelectedCharacter();
      caretTarget += 1;
    }
    const QString before = charAt(Text, SelStart - 1);
    if (!SelText.trimmed().startsWith(open) && (SelStart == 1 || before != close))
      replacement = close + cr;
    else
      replacement = cr;
  } else {
    replacement = cr;
  }
}

// The speaker put back in front when the speech would lose its Character paragraph.
void CanvasField::putSpeakerBeforeReplacement(SelectionDeletion& D) {
  const int selectionLast = SelStart + SelLength - 1;
  const int previous = D.previous;
  if (!(preferenceValue(QStringLiteral("retainFormat"), true) && ScriptFormat && (D.current == 4 || D.current == 5) &&
        selectionLast >= 1 && previous != 3 && previous != 4 && previous != 5))
    return;
  int b = 0;
  QString name;
  // An empty Character paragraph gives nothing to put back.
  if (findSpeaker(selectionLast, b, name) && !QString(name).remove(CR).isEmpty()) {
    D.speaker = D.cr + name;
    copyParagraphLayout(D.speakerFormat, *props.at(b));
    D.replacement = D.speaker + D.replacement;
  }
}

// The replacement as one undo step named after the command, laid out and shown.
void CanvasField::replaceSelectionByRules(const SelectionDeletion& D, const QString& actionName) {
  const QString& replacement = D.replacement;
  ChangeActionRef record;
  if (Undoable) {
    record = std::make_shared<ChangeAction>(this, SelStart, SelText, replacement);
    // A scene deleted by the rules is named like any other deletion of a scene.
    record->menuText = edittext::deletionMenuText(actionName);
    record->isSelected = true;
    record->oldStyle = styleCopies(SelStart, SelLength);
  }
  const int replacementStart = SelStart;
  ScopedFlag holdDrawing(dataChange);
  ForceDraw = false;
  saveStepMarkers(nullptr);
  {
    ScopedFlag quiet(noRenderAction);
    addText(replacement);
  }
  formatRuleBreak(SelStart - D.breakOffset, D.newElement, true);
  if (!D.speaker.isEmpty())
    formatSpeakerBreak(SelStart - D.breakOffset - int(D.speaker.size()), D.speakerFormat);
  if (record) {
    record->newContents = lastInserted;
    record->newStyle = styleCopies(record->pos, int(lastInserted.size()));
  }
  // Steps the selection reached over keep their end markers, after the replacement.
  addStepMarkers(record, true, false, QString(), 0, 0, nullptr);

  SelStart = std::clamp(D.caretTarget, 1, int(Text.size()) + 1);
  // From the start of the replacement: the put-back speaker is laid out as well.
  currentline = getLine(replacementStart);
  wrapText(QString(), QString(), false, getBreakAfter(std::max(SelStart, replacementStart + int(replacement.size()) - 1)));
  if (record) record->oldStartPos = record->newStartPos = SelStart;
  showCaretAfterEdit();
  if (record)
    if (UndoStack* stack = undoStack()) stack->Record(record, QString());
  dataChange = false;
  SetPic();
}

bool CanvasField::deleteKeyRules(const QString& key) {
  TW_TRAIL("CanvasField.deleteKeyRules");
  const bool backspace = is(key, Char::Backspace), forwardDelete = is(key, Char::Delete);
  if (!backspace && !forwardDelete) return false;
  scrollCheck(0);
  const int length = int(Text.size());
  const QString lineText = textOnline.value(currentline);
  const bool lineHasText = !lineText.isEmpty() && lineText != QString(CR);
  auto breakAt = [this](int p) { return p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak; };
  // A paragraph whose break record is at `breakPos` and whose next break is at `nextBreak` holds
  // no text. Record 1 opens the first paragraph whether or not it is a carriage return.
  auto emptyBetween = [this](int breakPos, int nextBreak) {
    return nextBreak == breakPos + 1 && isCR(charAt(Text, breakPos));
  };
  auto stepBack = [this] {
    --SelStart;
    currentline = getLine(SelStart);
    setCharPos();
    EndCurrentAction();
  };

  if (backspace && charPos == 1 && lineHasText) {
    int Pc = 0, Ec = 0, Pp = 0, Ep = 0;
    for (int p = std::min(SelStart - 1, propsUBound()); p >= 1; --p) {
      if (!breakAt(p)) continue;
      if (Pc == 0) {
        Pc = p, Ec = props.at(p)->element;
      } else {
        Pp = p, Ep = props.at(p)->element;
        break;
      }
    }
    if (Pp != 0 && Ep != Ec && SelStart == Pc + 1) {
      // Paragraphs of different elements never join; an empty one before goes instead.
      if (!emptyBetween(Pp, Pc)) return false;
      stepBack();
    }
    return true;
  }
  if (forwardDelete && charPos >= lenOnCurrentline && lineHasText && !charAt(Text, SelStart + 1).isEmpty() &&
      !isCR(charAt(Text, SelStart + 1))) {
    int Pc = 0, Ec = 0;
    for (int p = std::min(SelStart - 1, propsUBound()); p >= 1; --p)
      if (breakAt(p)) {
        Pc = p, Ec = props.at(p)->element;
        break;
      }
    int Pn = 0, En = 0;
    for (int p = std::max(SelStart, 1); p <= length; ++p)
      if (breakAt(p) && (p > 1 || isCR(charAt(Text, 1)))) {
        Pn = p, En = props.at(p)->element;
        break;
      }
    if (Pn != 0 && En != Ec && SelStart == Pn && !(Pc != 0 && emptyBetween(Pc, Pn))) return false;
    return true;
  }
  if (forwardDelete) {
    if (lineText == QString(CR) && isCR(charAt(Text, SelStart - 1))) stepBack();
    return true;
  }
  if (lineText == QString(CR)) EndCurrentAction();
  return true;
}
