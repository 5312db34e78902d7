// Text handed to an editor by dialogs, palettes, menus and drops (Insert), and a field's whole
// text replaced by a plain text (setText). An insertion is cleaned for the field, clipped to a
// one-line page-view field, trimmed of carriage returns that would break the script's paragraph
// structure, and goes in as one undoable step with one re-wrap and one redraw.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "platform/ScopedFlag.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

using edittext::CR;

}  // namespace

void CanvasField::Insert(const QString& given, const QString& actionName, bool focus) {
  TW_TRAIL("CanvasField.Insert");
  struct TakeFocus {
    CanvasField* f;
    bool focus;
    ~TakeFocus() {
      if (focus && f->focusPolicy() != Qt::NoFocus) f->setFocus(Qt::OtherFocusReason);
    }
  } takeFocus{this, focus};
  if (ReadOnly || given.isEmpty()) return;

  // Preparation.
  if (Undoable) EndCurrentAction();
  if (ScriptFormat && TextSelected) checkParenthetical(QString());
  if (TextSelected && SelLength <= 0) DeselectText();
  const int s0 = SelStart;
  ScopedFlag pasteState(pasting);

  // Cleaning and clipping.
  QString text = given;
  text.remove(QChar(10));
  if (!Multiline) text.replace(CR, QLatin1Char(' '));
  text.replace(QChar(9), QLatin1Char(' '));
  if (PageView && !Multiline && !checkWidth(currentline, text)) text = chopText(text);
  if (text.isEmpty()) return;
  CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;
  text = UtilityModule::convertText(text);
  if (text.isEmpty()) return;

  // Carriage returns at the ends that would break the paragraph structure.
  if (ScriptFormat) applyParagraphEndRules(text);
  if (text.isEmpty() && !(TextSelected && SelLength > 0)) return;

  // The "Insert" step.
  ChangeActionRef record;
  UndoStack* stack = Undoable ? undoStack() : nullptr;
  const bool selected = TextSelected && SelLength > 0;
  if (Undoable) {
    record = std::make_shared<ChangeAction>(this, SelStart, selected ? SelText : QString(), text);
    record->menuText = actionName.isEmpty() ? QStringLiteral("Insert") : actionName;
    record->isSelected = selected;
    if (selected) record->oldStyle = styleCopies(SelStart, SelLength);
  }

  // The typing rules replace a selection of a script editor themselves when they must.
  bool insert = true;
  if (selected && ScriptFormat) {
    ScopedFlag noSpace(NoSpaceAfter);
    insert = typeAllowed(text, &record);
  }
  if (insert) {
    saveStepMarkers(nullptr);
    {
      ScopedFlag quiet(noRenderAction);
      ScopedFlag noSpace(NoSpaceAfter);  // with the word-break marks cleared: no smart space at all
      addText(text);
    }
    if (record) {
      record->newContents = lastInserted;
      record->newStyle = styleCopies(record->pos, int(lastInserted.size()));
    }
    putBackStepMarkers(record);
  }
  if (record && stack) stack->Record(record, QString());
  if (!insert) return;

  // One re-wrap from the first inserted character through the paragraph of the last one.
  if (TextSelected) DeselectText();
  const int lastInsertedPosition = SelStart - 1;
  currentline = getLine(std::min(s0, std::max(SelStart - int(lastInserted.size()), 1)));
  wrapText(QString(), QString(), false, getBreakAfter(std::max(lastInsertedPosition, 1)));
  showCaretAfterEdit();
  SetPic();
}

void CanvasField::setText(const QString& text, bool fullRedraw) {
  TW_TRAIL("CanvasField.setText");
  {
    ScopedFlag holdDrawing(dataChange);
    resetForData();
    const QString converted = UtilityModule::convertText(text);
    if (!converted.isEmpty()) {
      // The whole text goes in as it is: no overtype, smart spaces or typing rules.
      ScopedFlag plain(OverType, false, OverType);
      addText(converted);
    }
  }
  if (fullRedraw && myVerticalScrollbar) {
    myVerticalScrollbar->setValue(1);
    redrawField(false);
  } else {
    drawTextPic();
  }
}
