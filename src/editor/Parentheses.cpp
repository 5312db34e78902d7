// A Parenthetical's parentheses added around or taken from a range of whole paragraphs, each as
// one undo step "Element Change". A failure part-way puts the editor back as it was, so no
// half-made change is left and no caret-less drawing state stays behind.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ChangeAction.h"
#include "editor/EditText.h"
#include "platform/ScopedFlag.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

using edittext::CR;

// The style fields carried from an old record to a new one: all but the element.
void takeStyle(charProps& to, const charProps& from) {
  copyCharStyle(to, from);
  copyParagraphLayout(to, from);
}

}  // namespace

// What an edit of the parentheses may change, kept to put back after a failure: the text, the
// array of shared records (the replaced ones stay alive through it) and the values of the records
// the edit writes into in place.
struct ParenthesesSnapshot {
  CanvasField& f;
  QString text;
  charPropsArray records;
  QList<QPair<charPropsRef, charProps>> values;
  int selStart, selLength;
  QString selText;
  bool selected;
  int line;
  bool noRender, keyPress, paste, overtype;
  bool sb, si, su, ss;
  QColor sc;

  explicit ParenthesesSnapshot(CanvasField& field, bool keyPressNow, bool pasteNow, bool noRenderNow)
      : f(field),
        text(field.Text),
        records(field.props),
        selStart(field.SelStart),
        selLength(field.SelLength),
        selText(field.SelText),
        selected(field.TextSelected),
        line(field.currentline),
        noRender(noRenderNow),
        keyPress(keyPressNow),
        paste(pasteNow),
        overtype(field.OverType),
        sb(field.SelBold),
        si(field.SelItalic),
        su(field.SelUnderline),
        ss(field.SelStrikeOut),
        sc(field.SelColor) {
    for (const charPropsRef& r : field.props)
      if (r) values.append({r, *r});
  }
};

void CanvasField::restoreParentheses(const ParenthesesSnapshot& s) {
  Text = s.text;
  props = s.records;
  for (const auto& [record, value] : s.values) *record = value;
  SelStart = s.selStart;
  SelLength = s.selLength;
  SelText = s.selText;
  TextSelected = s.selected;
  noRenderAction = s.noRender;
  KeyPress = s.keyPress;
  pasting = s.paste;
  OverType = s.overtype;
  SelBold = s.sb;
  SelItalic = s.si;
  SelUnderline = s.su;
  SelStrikeOut = s.ss;
  SelColor = s.sc;
  // Markers saved from the range must not turn up in a later edit.
  stepBreakText.clear();
  stepBreakProps.clear();
  wrapText(QString(), QString(), false, int(Text.size()));
  if (TextSelected) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  currentline = getLine(SelStart);
  setCharPos();
  Redraw = true;
  renderText(true);
}

void CanvasField::insertParenthesesText(const QString& text) {
  // The new text goes in as it is: no overtype, smart spaces or typing limit.
  ScopedFlag noOvertype(OverType, false, OverType);
  ScopedFlag noKey(KeyPress, false, KeyPress);
  ScopedFlag noPaste(pasting, false, pasting);
  noRenderAction = true;
  addText(text);
}

// The markers saved from the replaced range go back after the new text, and the edit's one undo
// step takes them along.
// Selects the range a parentheses command changes, clamped to the text. A step end marker in
// front of it stays where it is and takes the paragraph's format (recorded in the undo record).
void CanvasField::selectParenthesesRange(int& start, int end, int element, const ChangeActionRef& action) {
  const int length = int(Text.size());
  start = std::clamp(start, 1, length);
  end = std::clamp(end, start, length + 1);
  if (FullContentMode && isStepEnd(start) && start + 1 <= EditableTextLength() && props.value(start)) {
    if (action) action->posBeforeOldProps = ChangeAction::styleCopy(props.at(start));
    writeElementFormat(*props.at(start), element);
    if (action) action->posBeforeNewProps = ChangeAction::styleCopy(props.at(start));
    ++start;
  }
  SelStart = start;
  SelLength = end - start;
  SelText = Text.mid(SelStart - 1, SelLength);
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);
  currentline = getLine(SelStart);
  setCharPos();
  TextSelected = SelLength > 0;
}

void CanvasField::addParenthetical(int start, int end) {
  TW_TRAIL("CanvasField.addParenthetical");
  const ParenthesesSnapshot snapshot(*this, KeyPress, pasting, noRenderAction);
  try {
    ScopedFlag busy(dataChange);
    const QString open = UtilityModule::convertText(QStringLiteral("("));
    const QString close = UtilityModule::convertText(QStringLiteral(")"));
    ChangeActionRef action;
    if (Undoable) {
      EndCurrentAction();
      action = std::make_shared<ChangeAction>(this, 0, QString(), QString());
      action->menuText = QStringLiteral("Element Change");
      action->isSelected = TextSelected;
    }
    const int E = SelStart;
    int X = 0, o = 0, c = 0;
    bool wasSelected = false;
    QString newText;
    charPropsArray oldCopies;
    if (Text.isEmpty()) {
      newText = open + close;
      c = 1;
      start = 1;
      SelStart = 1;
      oldCopies = styleCopies(1, 1);
    } else {
      wasSelected = TextSelected && SelLength > 0;
      if (wasSelected) X = SelStart + SelLength - 1;
      selectParenthesesRange(start, end, 4, action);
      const bool leadingBreak = SelText.startsWith(CR);
      QString body = SelText.trimmed();
      if (!body.startsWith(open)) {
        body.prepend(open);
        o = c = 1;
      }
      if (!body.endsWith(close)) body.append(close);
      if (leadingBreak) body.prepend(CR);
      newText = body;
      oldCopies = styleCopies(SelStart, SelLength);
    }
    if (action) {
      action->oldContents = TextSelected ? SelText : QString();
      action->newContents = newText;
      action->pos = SelStart;
      action->oldStyle = oldCopies;
    }
    const int P = SelStart;
    SelBold = Bold;
    SelUnderline = Underline;
    SelItalic = Italic;
    SelColor = TextColor;
    SelStrikeOut = StrikeOut;
    // Step end markers inside the range would go with it and merge their steps.
    saveStepMarkers(nullptr);
    insertParenthesesText(newText);
    const int lastNew = P + int(newText.size()) - 1;
    for (int k = 0; k < oldCopies.size(); ++k) {
      const int q = P + o + k;
      if (q > lastNew || q > propsUBound()) break;
      if (props.at(q) && oldCopies.at(k)) takeStyle(*props.at(q), *oldCopies.at(k));
    }
    if (wasSelected) {
      for (int q = P; q <= lastNew && q <= propsUBound(); ++q)
        if (props.at(q) && props.at(q)->isLineBreak) writeElementFormat(*props.at(q), 4);
    } else if (props.value(start)) {
      writeElementFormat(*props.at(start), 4);
    }
    if (action) action->newStyle = styleCopies(action->pos, int(newText.size()));
    putBackStepMarkers(action);
    SelStart = std::clamp(E + c, 1, int(Text.size()) + 1);
    if (action) {
      action->oldStartPos = SelStart;
      action->newStartPos = E;
      if (UndoStack* stack = undoStack()) stack->Record(action, QString());
    }
    currentline = getLine(E);
    wrapText(QString(), QString(), false, getBreakAfter(X));
    showCaretAfterEdit();
    setFocus(Qt::OtherFocusReason);
    drawCaretPic();
  } catch (...) {
    restoreParentheses(snapshot);
    throw;
  }
  if (CanvasFieldGlobals::ACOpen || CanvasFieldGlobals::autoCompleting) CanvasFieldGlobals::ACOff();
}

void CanvasField::removeParenthetical(int element, int start, int end) {
  TW_TRAIL("CanvasField.removeParenthetical");
  if (Text.isEmpty()) return;
  element = std::clamp(element, 0, 7);
  const ParenthesesSnapshot snapshot(*this, KeyPress, pasting, noRenderAction);
  try {
    ScopedFlag busy(dataChange);
    const QString open = QStringLiteral("("), close = QStringLiteral(")");
    ChangeActionRef action;
    if (Undoable) {
      EndCurrentAction();
      action = std::make_shared<ChangeAction>(this, 0, QString(), QString());
      action->menuText = QStringLiteral("Element Change");
      action->isSelected = TextSelected;
    }
    const int length = int(Text.size());
    const int E = SelStart;
    const bool wasSelected = TextSelected && SelLength > 0;
    auto at = [&](int p) { return p >= 1 && p <= length ? QString(Text.at(p - 1)) : QString(); };
    int K = E, X = 0, o = 0, c = 0;
    if ((wasSelected && SelText.startsWith(open)) || (!wasSelected && at(E) == open))
      K = E + 1;
    else if (!wasSelected && at(E - 1) == close)
      K = E - 1;
    if (wasSelected) X = E + SelLength - 1;
    selectParenthesesRange(start, end, element, action);
    const int L = SelLength;
    const bool leadingBreak = SelText.startsWith(CR);
    QString newText = SelText.trimmed();
    if (newText.startsWith(open)) {
      newText.remove(0, 1);
      o = 1;
    }
    if (newText.endsWith(close)) {
      newText.chop(1);
      c = 1;
    }
    if (leadingBreak) newText.prepend(CR);
    const charPropsArray oldCopies = styleCopies(SelStart, L);
    if (action) {
      action->oldContents = SelText;
      action->newContents = newText;
      action->pos = SelStart;
      action->oldStyle = oldCopies;
    }
    const int P = SelStart;
    saveStepMarkers(nullptr);
    insertParenthesesText(newText);
    const int lastNew = P + int(newText.size()) - 1;
    for (int k = 0; o + k <= L - 1 - c; ++k) {
      const int q = P + k;
      if (q > lastNew || q > propsUBound()) break;
      if (props.at(q) && oldCopies.at(o + k)) takeStyle(*props.at(q), *oldCopies.at(o + k));
    }
    if (!wasSelected || Text.isEmpty()) {
      const int b = Text.isEmpty() ? 1 : start;
      if (props.value(b)) writeElementFormat(*props.at(b), element);
    } else {
      for (int q = P; q <= lastNew && q <= propsUBound(); ++q)
        if (props.at(q) && props.at(q)->isLineBreak) writeElementFormat(*props.at(q), element);
    }
    if (action) action->newStyle = Text.isEmpty() ? styleCopies(1, 1) : styleCopies(action->pos, int(newText.size()));
    putBackStepMarkers(action);
    const int after = int(Text.size()) + 1;
    if (K - o >= 1 && K <= after)
      SelStart = K - o;
    else if (K >= 1 && K <= after)
      SelStart = K;
    if (action) {
      action->oldStartPos = SelStart;
      action->newStartPos = K;
      if (UndoStack* stack = undoStack()) stack->Record(action, QString());
    }
    currentline = getLine(K);
    wrapText(QString(), QString(), false, getBreakAfter(X));
    showCaretAfterEdit();
  } catch (...) {
    restoreParentheses(snapshot);
    throw;
  }
  setFocus(Qt::OtherFocusReason);
  drawCaretPic();
  if (CanvasFieldGlobals::ACOpen || CanvasFieldGlobals::autoCompleting) CanvasFieldGlobals::ACOff();
}
