// Undo and redo of every record an editor makes. The window's history hands the record back to
// the editor that made it; the editor records the inverse first (it takes the record's place in
// the history under the same menu text, so the next redo or undo finds it there), applies the
// record, and tells its host. The same code serves undo and redo.
//
// Nothing here yields to the event loop: a text and its style records are only ever seen whole,
// never half restored.
#include <algorithm>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldHost.h"
#include "editor/ChangeAction.h"
#include "editor/DragAction.h"
#include "editor/EditText.h"
#include "editor/ElementAction.h"
#include "editor/FontAction.h"
#include "editor/FormatAction.h"
#include "editor/FormatElementsAction.h"
#include "platform/ScopedFlag.h"
#include "editor/StyleAction.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

namespace {

// The paragraph and character fields an undo writes back; which of isLineBreak and stepNumber
// go along depends on the record kind.
void copyFormat(charProps& to, const charProps& from, bool lineBreak, bool step) {
  copyCharStyle(to, from);
  copyParagraphFormat(to, from);
  if (lineBreak) to.isLineBreak = from.isLineBreak;
  if (step) to.stepNumber = from.stepNumber;
}

}  // namespace

// Leaves the one-shot drawing and selection flags of an undo branch at rest however it ends.
struct CanvasField::UndoBranchFlags {
  explicit UndoBranchFlags(CanvasField& f) : f(f) {}
  ~UndoBranchFlags() {
    f.NoSelChange = false;
    f.dataChange = false;
    f.noRenderAction = false;
    f.updateSceneNumbers = false;
  }
  CanvasField& f;
};

// The text a record puts back goes in as it was: no overtype, smart spaces, typing limit or move.
struct CanvasField::PlainInsertion {
  explicit PlainInsertion(CanvasField& f)
      : f(f),
        overType(std::exchange(f.OverType, false)),
        keyPress(std::exchange(f.KeyPress, false)),
        pasting(std::exchange(f.pasting, false)),
        dragInsert(std::exchange(f.DragInsert, false)),
        limit(std::exchange(f.Limit, 0)) {}
  ~PlainInsertion() {
    f.OverType = overType;
    f.KeyPress = keyPress;
    f.pasting = pasting;
    f.DragInsert = dragInsert;
    f.Limit = limit;
  }
  CanvasField& f;
  bool overType, keyPress, pasting, dragInsert;
  int limit;
};

void CanvasField::Undo(const UndoableActionRef& given) {
  TW_TRAIL("CanvasField.Undo");
  // The history replaces its entry while we work; keep the record alive.
  const UndoableActionRef action = given;
  ScopedFlag calling(undoCall);
  ScopedFlag spelling(updateSpell);
  ScopedFlag scenes(Methods::updatingScenes);
  undoEntryPageCount = lastPageCount;

  const bool paragraphFormat = std::dynamic_pointer_cast<FormatAction>(action) != nullptr;
  if ((CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) && !paragraphFormat)
    CanvasFieldGlobals::ACOff();

  if (const auto change = std::dynamic_pointer_cast<ChangeAction>(action)) {
    const QString name = change->menuText;
    if (name.compare(QLatin1String("Script Mode Change"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Scene Mode Change"), Qt::CaseInsensitive) == 0)
      undoModeSwitch(*change);
    else
      undoChange(*change, false);
    // An undo that leaves the caret in an emptied cue offers the character names.
    AutoComplete::showACCharacters(*this);
  } else if (const auto drag = std::dynamic_pointer_cast<DragAction>(action)) {
    undoDrag(*drag);
  } else if (const auto style = std::dynamic_pointer_cast<StyleAction>(action)) {
    undoStyle(*style);
  } else if (const auto format = std::dynamic_pointer_cast<FormatAction>(action)) {
    undoFormat(*format);
  } else if (const auto element = std::dynamic_pointer_cast<ElementAction>(action)) {
    undoElement(*element);
  } else if (const auto elements = std::dynamic_pointer_cast<FormatElementsAction>(action)) {
    undoFormatElements(*elements);
  } else if (const auto font = std::dynamic_pointer_cast<FontAction>(action)) {
    setFontAndSize(font->oldFont, font->oldSize);
  }

  // ---- Common end ----
  if (TextSelected) {
    checkStyle();
    lastselstart = SelStart;
    lastbold = SelBold;
    lastunderline = SelUnderline;
    lastitalic = SelItalic;
    lastcolor = SelColor;
    laststrikeout = SelStrikeOut;
  }
  // Cleared before the window saves, which leaves a whole script alone while it is set.
  Methods::updatingScenes = false;
  if (FullContentMode) requestSceneListUpdate();
  raise(SelChange);
  if (CanvasFieldHost* host = CanvasFieldHost::of(this)) host->undoEnded(this);
  undoCall = false;
  updateSpell = false;
  if (UndoAction) UndoAction(this, action ? action->menuText : QString());
}

void CanvasField::undoCaretAndRedraw() {
  currentline = getLine(SelStart);
  setCharPos();
  if (TextSelected && SelLength > 0) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  if (ScriptFormat && (sceneNumberLeft || sceneNumberRight)) updateSceneNumbers = true;
  scrollCheck(0);
  // Only the lines whose text or styles changed are drawn again; the others come from the line
  // picture cache, as after typing.
  renderText(true);
  updateSceneNumbers = false;
  setCaret();
  dataChange = false;
}

// ---- Text changes ----

void CanvasField::undoModeSwitch(const ChangeAction& record) {
  const bool sceneSwitch = record.menuText.compare(QLatin1String("Scene Mode Change"), Qt::CaseInsensitive) == 0;
  if (FullContentMode) {
    FullContentMode = false;
  } else {
    if (sceneSwitch && !Methods::setViews.value(1)) {
      // The view was never filled from its step: fill it first. Without a current step there is
      // nothing to fill it from.
      ListBox* rows = stepRows();
      const int row = rows ? rows->ListIndex() : -1;
      if (rows && row >= 0 && row < rows->ListCount()) {
        setTextAndStyle(rows->Cell(row, StepRow::Script), rows->Cell(row, StepRow::ScriptStyle));
        Methods::setViews.insert(1, true);
      }
    }
    FullContentMode = true;
  }
  undoChange(record, true);
}

void CanvasField::putBackRun(int p, const QString& newText, const QString& oldText, const charPropsArray& oldStyle,
                             bool lineBreak) {
  // Select the new run and put the old one in its place.
  SelStart = p;
  originalselstart = p;
  SelLength = int(newText.size());
  SelText = newText;
  if (SelLength > 0) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  TextSelected = true;
  NoSelChange = true;
  dataChange = true;
  noRenderAction = true;
  {
    PlainInsertion plain(*this);
    addText(oldText);
  }
  for (int i = 0; i < int(oldStyle.size()); ++i) {
    const int at = p + i;
    const charProps* from = oldStyle.at(i).get();
    if (from && at >= 1 && at <= propsUBound() && props.at(at)) copyFormat(*props.at(at), *from, lineBreak, true);
    saveStepChanges(at);
  }
}

void CanvasField::undoChange(const ChangeAction& R, bool modeSwitch) {
  UndoBranchFlags rest(*this);
  const QString oldText = R.oldContents.toString();
  const QString newText = R.newContents.toString();
  const int p = R.pos;
  const int n = int(R.oldStyle.size()) - 1;

  auto inverse = std::make_shared<ChangeAction>(this, p, newText, oldText, R.newStyle, R.oldStyle, TextSelected,
                                                R.newStartPos, R.oldStartPos, R.posBeforeNewProps,
                                                R.posBeforeOldProps);
  FireModifiedEvent(inverse, QString());

  putBackRun(p, newText, oldText, R.oldStyle, false);
  if (FullContentMode && !modeSwitch && p - 1 >= 1 && R.posBeforeOldProps && p - 1 <= propsUBound() &&
      props.at(p - 1)) {
    copyFormat(*props.at(p - 1), *R.posBeforeOldProps, false, false);
    saveStepChanges(p - 1);
  }

  currentline = getLine(p);
  wrapText(QString(), QString(), false, getBreakAfter(p + n));

  const int length = int(Text.size());
  if (R.isSelected && !modeSwitch) {
    SelStart = std::clamp(p, 1, length + 1);
    SelLength = std::min(int(oldText.size()), length - SelStart + 1);
    SelText = Text.mid(SelStart - 1, SelLength);
    if (!oldText.isEmpty() && SelLength > 0) {
      startline = getLine(SelStart);
      endline = getLine(SelStart + SelLength - 1);
      TextSelected = true;
    }
  } else {
    if (!oldText.isEmpty() && R.newStartPos >= 1 && R.newStartPos <= length + 1) SelStart = R.newStartPos;
    ForcesetStyle = true;
    NoSelChange = false;
  }
  lastPageCount = undoEntryPageCount;
  // The caret never stands behind the final step end marker.
  if (FullContentMode && !modeSwitch && SelStart > length && length > 0) SelStart = length;

  undoCaretAndRedraw();
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// ---- Drags and scene moves ----

void CanvasField::undoDrag(const DragAction& R) {
  UndoBranchFlags rest(*this);
  // A recorded image is never changed (restoring below copies its entries), so the inverse shares
  // the two images instead of copying every record of the script again.
  auto inverse = std::make_shared<DragAction>(this, R.newpos, R.oldpos, R.newContents, R.oldContents);
  inverse->oldstyle = R.newStyle;
  inverse->newStyle = R.oldstyle;
  inverse->oldlength = R.newlength;
  inverse->newlength = R.oldlength;
  inverse->from = R.from;
  FireModifiedEvent(inverse, QString());
  if (R.from >= 1) {
    // A record narrowed to the stretch the move changed: that stretch is exchanged in place and
    // laid out again from its first line, as a text change is.
    const QString now = R.newContents.toString();
    const QString back = R.oldContents.toString();
    const int length = int(Text.size());
    const int p = std::clamp(R.from, 1, length + 1);
    const int gone = std::min(int(now.size()), length - p + 1);

    charPropsArray records;
    records.reserve(back.size());
    for (int i = 0; i < back.size(); ++i) {
      charPropsRef r = ChangeAction::styleCopy(R.oldstyle.value(i));
      // A damaged record with too few entries still leaves one record per character.
      if (i >= R.oldstyle.size() || !R.oldstyle.at(i)) r->stepNumber = 1;
      r->isLineBreak = p + i == 1 || back.at(i) == edittext::CR;
      records.append(std::move(r));
    }

    dataChange = true;
    TextSelected = false;
    Text.replace(p - 1, gone, back);
    if (gone == int(records.size())) {
      for (int i = 0; i < gone; ++i) props[p + i] = records.at(i);
    } else {
      props.remove(p, std::min<qsizetype>(gone, props.size() - p));
      props.insert(p, records.size(), charPropsRef());
      for (int i = 0; i < records.size(); ++i) props[p + i] = records.at(i);
    }
    // A move may carry text from one step to another.
    saveAllSteps = true;

    const int newLength = int(Text.size());
    SelStart = std::clamp(R.oldpos, 1, newLength + 1);
    originalselstart = SelStart;
    SelLength = std::clamp(R.oldlength, 0, newLength - SelStart + 1);
    SelText = Text.mid(SelStart - 1, SelLength);

    currentline = getLine(p);
    wrapText(QString(), QString(), false, getBreakAfter(p + std::max(int(back.size()) - 1, 0)));
    lastPageCount = undoEntryPageCount;
    TextSelected = SelLength > 0;
    undoCaretAndRedraw();
    raise(TextChange);
    SetPic();
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
    return;
  }

  // The whole before-image is built aside and then swapped in with its text in one step, so no
  // pass ever sees a text and records that do not belong together.
  const QString text = R.oldContents.toString();
  const int wanted = std::max(int(text.size()), 1) + 1;
  charPropsArray rebuilt;
  rebuilt.reserve(wanted);
  rebuilt.append(props.isEmpty() ? charPropsRef() : props.at(0));
  for (int i = 1; i < R.oldstyle.size() && i < wanted; ++i) rebuilt.append(ChangeAction::styleCopy(R.oldstyle.at(i)));
  // A damaged record with too few entries still leaves one record per character, and the
  // first record and every carriage return's open a paragraph.
  while (rebuilt.size() < wanted) {
    charPropsRef blank = newCharProps();
    blank->stepNumber = 1;
    rebuilt.append(blank);
  }
  for (int i = 1; i < wanted; ++i)
    if (rebuilt.at(i)) rebuilt.at(i)->isLineBreak = i == 1 || (i <= text.size() && text.at(i - 1) == edittext::CR);

  dataChange = true;
  TextSelected = false;
  Text = text;
  props.swap(rebuilt);
  const int length = int(Text.size());
  SelStart = std::clamp(R.oldpos, 1, length + 1);
  originalselstart = SelStart;
  SelLength = std::clamp(R.oldlength, 0, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  // Any step may have changed.
  saveAllSteps = true;

  Pages = 0;
  wrapText(QString(), QString(), false, length);
  lastPageCount = undoEntryPageCount;
  TextSelected = SelLength > 0;
  undoCaretAndRedraw();
  raise(TextChange);
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// ---- Character styles ----

void CanvasField::undoStyle(const StyleAction& R) {
  UndoBranchFlags rest(*this);
  const int n = int(R.oldStyle.size());
  const int length = int(Text.size());
  SelStart = std::clamp(R.pos, 1, length + 1);
  originalselstart = SelStart;
  SelLength = std::clamp(n, 0, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  TextSelected = SelLength > 0;

  for (int i = 0; i < n; ++i) {
    const int at = R.pos + i;
    const charProps* from = R.oldStyle.at(i).get();
    if (!from || at < 1 || at > propsUBound() || !props.at(at)) continue;
    copyFormat(*props.at(at), *from, true, false);
    saveStepChanges(at);
  }
  auto inverse = std::make_shared<StyleAction>(this, R.pos, R.newStyle, R.oldStyle);
  FireModifiedEvent(inverse, QString());

  currentline = getLine(SelStart);
  wrapText(QString(), QString(), false, getBreakAfter(R.pos + n - 1));
  lastPageCount = undoEntryPageCount;
  undoCaretAndRedraw();
  raise(FieldModified);
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// ---- Paragraph formats ----

void CanvasField::undoFormat(const FormatAction& R) {
  UndoBranchFlags rest(*this);
  auto inverse = std::make_shared<FormatAction>(this, R.pos, R.length, R.newStyle, R.oldStyle);
  inverse->firstBreak = R.firstBreak;
  if (UndoStack* stack = undoStack()) stack->Record(inverse, QString());

  const int length = int(Text.size());
  SelStart = std::clamp(R.pos, 1, length + 1);
  originalselstart = SelStart;
  SelLength = std::clamp(R.length, 0, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);

  const int first = std::max(R.firstBreak, 1);
  int lastScan = first, wrapAt = 0;
  bool keepPopup = false;
  if (R.length != 0) {
    lastScan = R.pos + R.length - 1;
    wrapAt = lastScan;
  } else {
    // At a bare caret the completion stays open while the caret paragraph keeps its element. A
    // record without copies changes nothing and has nothing to compare.
    keepPopup = !R.oldStyle.isEmpty() && R.oldStyle.at(0) && first <= propsUBound() && props.at(first) &&
                props.at(first)->element == R.oldStyle.at(0)->element;
  }
  int k = 0;
  for (int j = first; j <= lastScan && j <= propsUBound() && k < R.oldStyle.size(); ++j) {
    if (!props.at(j) || !props.at(j)->isLineBreak) continue;
    if (const charProps* from = R.oldStyle.at(k).get()) copyFormat(*props.at(j), *from, true, false);
    saveStepChanges(j);
    ++k;
  }

  currentline = getLine(first);
  wrapText(QString(), QString(), false, getBreakAfter(wrapAt));
  lastPageCount = undoEntryPageCount;
  TextSelected = SelLength >= 1;
  ForcesetStyle = true;  // the caret's paragraph format and the ruler follow the restored records
  undoCaretAndRedraw();
  raise(FieldModified);
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
  if (keepPopup)
    rePosAC();
  else if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen)
    CanvasFieldGlobals::ACOff();
}

// ---- Element changes ----

void CanvasField::undoElement(const ElementAction& R) {
  UndoBranchFlags rest(*this);
  const QString oldText = R.oldContents.toString();
  const QString newText = R.newContents.toString();
  const int m = int(R.oldStyle.size()) - 1;
  auto inverse =
      std::make_shared<ElementAction>(this, R.pos, newText, oldText, R.newStyle, R.oldStyle, R.newPos);
  FireModifiedEvent(inverse, QString());

  putBackRun(R.pos, newText, oldText, R.oldStyle, true);
  if (!oldText.isEmpty() && R.newPos >= 1 && R.newPos <= Text.size() + 1) SelStart = R.newPos;

  currentline = getLine(R.pos);
  wrapText(QString(), QString(), false, getBreakAfter(R.pos + m));
  lastPageCount = undoEntryPageCount;
  ForcesetStyle = true;
  NoSelChange = false;
  undoCaretAndRedraw();
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// ---- Element table changes ----

void CanvasField::undoFormatElements(const FormatElementsAction& R) {
  UndoBranchFlags rest(*this);
  auto inverse = std::make_shared<FormatElementsAction>(this, R.pos, R.length, R.newStyle, R.oldStyle);
  for (int e = 0; e < 8; ++e) {
    inverse->format(e, true) = R.format(e, false);
    inverse->format(e, false) = R.format(e, true);
  }
  if (UndoStack* stack = undoStack()) stack->Record(inverse, QString());

  ListBox* rows = stepRows();
  if (rows)
    for (int i = 0; i < R.oldStyle.size(); ++i)
      if (i < rows->ListCount()) rows->setCell(i, StepRow::ScriptStyle, R.oldStyle.at(i));

  PrefContainer* prefs = App::prefs();
  static const char* const keys[5] = {"Alignment", "LS", "SB", "Return", "SK"};
  for (int e = 0; e < 8; ++e) {
    const FormatElementsAction::ElementFormat& f = R.format(e, true);
    const QString prefix = elementPrefix(e);
    const int values[5] = {f.alignment, f.lineSpacing, f.spaceBefore, f.returnElement, f.shortcut};
    for (int k = 0; k < 5; ++k) elementDict.insert(prefix + QLatin1String(keys[k]), double(values[k]));
    elementDict.insert(prefix + QStringLiteral("LM"), f.lm);
    elementDict.insert(prefix + QStringLiteral("RM"), f.rm);
    if (prefs) {
      for (int k = 0; k < 5; ++k) prefs->PutInteger(prefix + QLatin1String(keys[k]), values[k]);
      prefs->PutString(prefix + QStringLiteral("LM"), f.lm);
      prefs->PutString(prefix + QStringLiteral("RM"), f.rm);
    }
  }
  if (prefs) prefs->Write();

  // The formats come back from the current step's style string; with no step selected there is
  // no string that belongs to this text, and the field keeps what it shows.
  const int row = rows ? rows->ListIndex() : -1;
  if (rows && row >= 0 && row < rows->ListCount()) {
    ScopedFlag updating(updatingElements);
    const QString current = Text;
    setTextAndStyle(current, rows->Cell(row, StepRow::ScriptStyle));
  }

  const int length = int(Text.size());
  SelStart = std::clamp(R.pos, 1, length + 1);
  originalselstart = SelStart;
  SelLength = std::clamp(R.length, 0, length - SelStart + 1);
  SelText = Text.mid(SelStart - 1, SelLength);
  TextSelected = SelLength > 0;
  if (TextSelected) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  currentline = getLine(SelStart);
  setCharPos();
  firstline = 1;
  scrollCheck(0);
  Redraw = true;
  renderText(true);
  ForcesetStyle = true;
  setCaret();
  raise(FieldModified);
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}
