// Clearing a selection: the common end of Cut, Clear and word deletion. The selection first takes
// a neighbouring space under smart replace and keeps clear of a Parenthetical's brackets (or
// takes the whole Parenthetical paragraph); in a script editor with "retainFormat" the deletion
// rules may take over. What is removed is one undo step named after the command.
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/ScopedFlag.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

using edittext::charAt;
using edittext::isCR;
using edittext::shortStyleCopy;

void takeFocus(CanvasField& f) {
  if (f.focusPolicy() != Qt::NoFocus) f.setFocus(Qt::OtherFocusReason);
}

}  // namespace

void CanvasField::ClearSelection(const QString& actionName) {
  TW_TRAIL("CanvasField.ClearSelection");
  const int length = int(Text.size());
  if (!TextSelected || SelLength <= 0 || ReadOnly || length == 0) {
    takeFocus(*this);
    return;
  }
  if (Undoable) EndCurrentAction();
  SelStart = std::clamp(SelStart, 1, length);
  SelLength = std::min(SelLength, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);

  const bool retain = preferenceValue(QStringLiteral("retainFormat"), true);
  const int current = getCurrentElement();
  const int start = getPreviousElement();
  if (SmartReplace) takeSpaceBesideSelection(current, start, retain);
  fitSelectionToParenthetical(current, start);

  // The deletion rules of the script editor may keep the paragraphs apart themselves.
  if (SelLength > 0 && retain && ScriptFormat && !deleteAllowed(QString(), actionName)) {
    takeFocus(*this);
    return;
  }
  if (SelLength <= 0 || !TextSelected) {
    // Nothing is left to remove: no step, no change.
    DeselectText();
    takeFocus(*this);
    return;
  }
  removeSelectionAsStep(actionName);
  takeFocus(*this);
}

// ---- The steps of ClearSelection, in the order it takes them ----

// Smart spaces: one space beside the selection goes with it.
void CanvasField::takeSpaceBesideSelection(int current, int start, bool retain) {
  const int length = int(Text.size());
  const QString space = QStringLiteral(" ");
  auto before = [this] { return charAt(Text, SelStart - 1); };
  auto after = [this] { return charAt(Text, SelStart + SelLength); };
  bool trailing = false;
  if (SelStart + SelLength <= length && after() == space && SelStart >= 2 &&
      (isBreak(before()) || (current == 4 && start != 4 && retain && ScriptFormat))) {
    ++SelLength;
    SelText = Text.mid(SelStart - 1, SelLength);
    trailing = true;
  }
  const bool leavesParenthetical = start == 4 && current != 4;
  if (SelStart >= 2 && before() == space && (!trailing || leavesParenthetical)) {
    const bool reachesEnd = SelStart + SelLength > length;
    const bool beside = !reachesEnd && (isBreak(after()) || leavesParenthetical);
    const bool closesParenthetical = current == 4 && startline == endline && SelText.endsWith(QStringLiteral(")") + CR);
    if (beside || reachesEnd || closesParenthetical) {
      --SelStart;
      ++SelLength;
      SelText = Text.mid(SelStart - 1, SelLength);
    }
  }
}

// Parenthetical brackets stay, or the whole Parenthetical paragraph goes.
void CanvasField::fitSelectionToParenthetical(int current, int start) {
  const int length = int(Text.size());
  const QString open = QStringLiteral("("), close = QStringLiteral(")");
  auto reselect = [this] { SelText = Text.mid(SelStart - 1, SelLength); };
  if (current == 4 && startline == endline) {
    if (SelText.startsWith(open) &&
        (charAt(Text, SelStart + SelLength) == close || SelText.endsWith(close) || SelText.endsWith(close + CR))) {
      const int p = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
      // The break that ends the paragraph: the first from the last selected character on.
      const int from = std::max(SelStart + SelLength - 1, p + 1);
      const int found = int(Text.indexOf(CR, from - 1));
      const int q = found < 0 ? length + 1 : found + 1;
      SelStart = p;
      SelLength = q - p;
      reselect();
      startline = getLine(SelStart);
      endline = getLine(SelStart + SelLength - 1);
      currentline = getLine(SelStart);
      setCharPos();
    } else if (SelText.startsWith(open)) {
      ++SelStart;
      --SelLength;
      reselect();
      setCharPos();
    } else if (SelText.endsWith(close + CR)) {
      SelLength -= 2;
      reselect();
    }
  } else if (current == 4 && start == 4 && startline != endline && isCR(charAt(Text, SelStart - 1))) {
    --SelStart;
    ++SelLength;
    reselect();
    setCharPos();
  }
}

// What is removed is one undo step named after the command.
void CanvasField::removeSelectionAsStep(const QString& actionName) {
  const QString oneSpace = QStringLiteral(" ");
  ChangeActionRef record;
  if (Undoable) {
    record = std::make_shared<ChangeAction>(this, SelStart, SelText, QString());
    record->isSelected = true;
    record->oldStyle = styleCopies(SelStart, SelLength);
  }
  ScopedFlag scenes(Methods::updatingScenes);
  // Steps the selection reaches over keep their end markers, put back where it was.
  saveStepMarkers(nullptr);
  {
    ScopedFlag cutting(Cutting);
    AddSpace = false;
    Delete();
    if (record && space) {
      // The space that went with the selection belongs to the removed text.
      if (RemoveDirection == QLatin1String("before")) {
        record->oldContents = oneSpace + record->oldContents.toString();
        record->oldStyle.prepend(shortStyleCopy(space));
        record->pos -= 1;
      } else {
        record->oldContents = record->oldContents.toString() + oneSpace;
        record->oldStyle.append(shortStyleCopy(space));
      }
    }
    if (AddSpace) {
      // The words on either side would run together: one space takes the text's place.
      AddSpace = false;
      TextSelected = false;
      SelLength = 0;
      addText(oneSpace);
      if (record) {
        record->newContents = oneSpace;
        record->newStyle = {shortStyleCopy(props.value(SelStart - 1))};
      }
    }
    if (TextSelected) DeselectText();
  }
  addStepMarkers(record, true, false, QString(), 0, 0, nullptr);
  if (record) {
    FireModifiedEvent(record, edittext::deletionMenuText(actionName));
  }
}
