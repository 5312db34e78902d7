// Backspace and Delete: the two low-level removals of the editor, and the removal of a selection
// by Cut, Clear and word deletion. Removing a paragraph break drops the second paragraph's break
// record, so the joined paragraph keeps the first one's format.
#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::charAt;
using edittext::isCR;

}  // namespace

void CanvasField::Backspace() {
  TW_TRAIL("CanvasField.Backspace");
  if (props.isEmpty()) createProps(0);
  const bool selection = TextSelected && SelLength > 0;
  if (Text.isEmpty() || (!selection && SelStart < 2) || (selection && SelStart < 1)) return;
  SelStart = std::min(SelStart, int(Text.size()) + 1);
  const QString B1 = charAt(Text, SelStart - 1), B2 = charAt(Text, SelStart - 2), A1 = charAt(Text, SelStart);
  scrollCheck(0);

  if (selection) {
    SelLength = std::min(SelLength, int(Text.size()) - SelStart + 1);
    Text.remove(SelStart - 1, SelLength);
    buildCharProps(QString(), QStringLiteral("delete"));
  } else {
    // A surrogate pair goes whole: its two halves are removed like a selection of two.
    const bool pair = SelStart >= 3 && Text.at(SelStart - 2).isLowSurrogate() && Text.at(SelStart - 3).isHighSurrogate();
    const int count = pair ? 2 : 1;
    SelStart -= count;
    Text.remove(SelStart - 1, count);
    TextSelected = pair;
    SelLength = pair ? 2 : 0;
    buildCharProps(QString(), QStringLiteral("delete"));
    TextSelected = false;
    SelLength = 0;
  }

  const bool emptyJoin = !selection && charPos == 1 && isCR(B1) && (isCR(B2) || isCR(A1));
  if (emptyJoin && Multiline)
    wrapText(QStringLiteral("backspace"), QString(), true, 0);
  else
    wrapText(QStringLiteral("delete"), QString(), false, 0);
  AutoComplete::afterKeyEdit(*this, QStringLiteral("backspace"));
  redrawAfterEdit();
}

void CanvasField::Delete() {
  TW_TRAIL("CanvasField.Delete");
  space.reset();
  if (props.isEmpty()) createProps(0);
  const int length = int(Text.size());
  if (Text.isEmpty() || SelStart > length || SelStart < 1) return;
  const bool selection = TextSelected && SelLength > 0;
  const QString C0 = charAt(Text, SelStart), C1 = charAt(Text, SelStart + 1);

  if (selection) {
    SelLength = std::min(SelLength, length - SelStart + 1);
    SelText = Text.mid(SelStart - 1, SelLength);
    if (Cutting && SmartReplace) {
      const QString before = charAt(Text, SelStart - 1);
      const QString after = charAt(Text, SelStart + SelLength);
      const bool runsToEnd = SelStart + SelLength > length;
      if (before == QStringLiteral(" ") && (isSplit(after) || runsToEnd)) {
        --SelStart;
        ++SelLength;
        space = edittext::shortStyleCopy(props.value(SelStart));
        RemoveDirection = QStringLiteral("before");
        if (DragInsert) DragRemoveBefore = true;
      } else if ((SelStart == 1 || isCR(before)) && after == QStringLiteral(" ")) {
        ++SelLength;
        space = edittext::shortStyleCopy(props.value(SelStart + SelLength - 1));
        RemoveDirection = QStringLiteral("after");
        if (DragInsert) DragRemoveAfter = true;
      } else if (!SelText.trimmed().isEmpty() &&
                 (SelText.startsWith(QLatin1Char(' ')) || SelText.endsWith(QLatin1Char(' '))) && SelStart >= 2 &&
                 !isBreak(before) && SelStart + SelLength < length && !isBreak(after)) {
        // Without the selected space the words on either side would run together.
        AddSpace = true;
      }
      SelText = Text.mid(SelStart - 1, SelLength);
    }
    Text.remove(SelStart - 1, SelLength);
    buildCharProps(QString(), QStringLiteral("delete"));
  } else {
    const bool pair = SelStart < length && Text.at(SelStart - 1).isHighSurrogate() && Text.at(SelStart).isLowSurrogate();
    Text.remove(SelStart - 1, pair ? 2 : 1);
    TextSelected = pair;
    SelLength = pair ? 2 : 0;
    buildCharProps(QString(), QStringLiteral("delete"));
    TextSelected = false;
    SelLength = 0;
  }

  // A drag or a cut that puts a space back completes the edit itself.
  if (DragInsert || AddSpace) return;

  const bool emptyJoin =
      !selection && isCR(C0) && ((charPos == 1 && Text.size() >= 2) || (charPos >= 2 && isCR(C1)));
  wrapText(QStringLiteral("delete"), QString(), emptyJoin && Multiline, 0);
  AutoComplete::afterKeyEdit(*this, QStringLiteral("delete"));
  redrawAfterEdit();
}
