// Toggle Case: every selected letter changes case by the program's case tables, lower case to
// upper and upper to lower, while every character keeps its formats, every paragraph break its
// record, and the selection its range. The change goes in through the editor's one insertion
// road, as one undo step "Toggle Case".
#include <utility>

#include "editor/CanvasField.h"
#include "editor/ChangeAction.h"
#include "editor/UnicodeStuff.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

namespace {

// The toggled text, and for each of its characters the index in the selected text of the
// character it came from. A few case forms are longer than their character (the ligature "ﬀ"
// upper-cases to "FF"); each of their characters comes from that one character.
struct ToggledText {
  QString text;
  QList<int> source;
};

ToggledText toggled(const QString& selected) {
  ToggledText out;
  for (qsizetype i = 0; i < selected.size();) {
    // A surrogate pair is one character to the case tables.
    const qsizetype units =
        selected.at(i).isHighSurrogate() && i + 1 < selected.size() && selected.at(i + 1).isLowSurrogate() ? 2 : 1;
    const QString c = selected.mid(i, units);
    const QString upper = UnicodeStuff::Upper(c);
    // A character that is its own upper case goes through the lower-case table, which leaves
    // everything without a case (digits, spaces, paragraph breaks) as it is.
    const QString form = upper == c ? UnicodeStuff::Lower(c) : upper;
    for (qsizetype j = 0; j < form.size(); ++j) out.source.append(int(i + std::min(j, units - 1)));
    out.text += form;
    i += units;
  }
  return out;
}

// The insertion's typing limit is no measure for a case change: a form that grows must never
// cut the text.
class NoLimit {
 public:
  explicit NoLimit(int& limit) : limit_(limit), kept_(std::exchange(limit, 0)) {}
  ~NoLimit() { limit_ = kept_; }
  NoLimit(const NoLimit&) = delete;
  NoLimit& operator=(const NoLimit&) = delete;

 private:
  int& limit_;
  int kept_;
};

}  // namespace

void CanvasField::ToggleCase() {
  TW_TRAIL("CanvasField.ToggleCase");
  if (!ReadOnly && TextSelected && SelLength > 0) toggleSelectedCase();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::toggleSelectedCase() {
  const int length = int(Text.size());
  const int start = std::clamp(SelStart, 1, std::max(length, 1));
  const int count = std::min(SelLength, length - start + 1);
  if (count <= 0) return;
  if (Undoable) EndCurrentAction();

  const QString before = Text.mid(start - 1, count);
  const ToggledText after = toggled(before);
  const charPropsArray oldFormats = styleCopies(start, count);
  charPropsArray newFormats;
  for (int i = 0; i < after.source.size(); ++i) {
    const int from = after.source.at(i);
    charPropsRef copy = ChangeAction::styleCopy(oldFormats.at(from));
    // The further characters of a longer form are never paragraph breaks.
    if (i > 0 && after.source.at(i - 1) == from) copy->isLineBreak = false;
    newFormats.append(copy);
  }

  // Recorded before the text changes, with copies of its own of both format lists.
  auto action = std::make_shared<ChangeAction>(this, start, before, after.text, oldFormats, newFormats, true, 0, 0,
                                               nullptr, nullptr);
  action->menuText = QStringLiteral("Toggle Case");
  if (Undoable)
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());

  SelStart = start;
  SelLength = count;
  {
    ScopedFlag holdDrawing(dataChange);
    // The insertion leaves scrolling, redrawing and the caret to the end of this command.
    ScopedFlag quiet(noRenderAction);
    NoLimit whole(Limit);
    addText(after.text);
  }

  // Only the characters the insertion placed take formats back: never a record past the text.
  const int placed = std::min(int(after.text.size()), int(Text.size()) - (length - count));
  for (int i = 0; i < placed; ++i) {
    const int at = start + i;
    if (at > propsUBound() || !props.at(at)) break;
    copyStyleAndFormat(*props.at(at), *newFormats.at(i));
    props.at(at)->stepNumber = newFormats.at(i)->stepNumber;
    if (FullContentMode) saveStepChanges(at);
  }
  if (placed <= 0) return;

  currentline = getLine(start);
  wrapText(QString(), QString(), false, getBreakAfter(start + placed - 1));
  setSelection(start, placed, false);
  currentline = getLine(start);
  setCharPos();
  scrollCheck(0);
  renderText(true);
  setCaret();
  SetPic();
}
