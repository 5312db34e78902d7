// The Edit menu while an editor has the focus: the editor enables Cut, Copy, Paste, Clear and
// Select All for its own state and handles them; Undo and Redo belong to the window. The menu
// bar registers its items once; a missing item is passed over.
#include <QAction>
#include <QPointer>

#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<QAction> editCut, editCopy, editPaste, editClear, editSelectAll;

void enable(QAction* item, bool on) {
  if (item) item->setEnabled(on);
}

}  // namespace

void CanvasField::setEditMenuItems(QAction* cut, QAction* copy, QAction* paste, QAction* clear, QAction* selectAll) {
  editCut = cut;
  editCopy = copy;
  editPaste = paste;
  editClear = clear;
  editSelectAll = selectAll;
}

void CanvasField::Event_EnableMenuItems() {
  TW_TRAIL("CanvasField.EnableMenuItems");
  const bool selection = TextSelected && AllowSelection;
  enable(editCut, selection);
  enable(editClear, selection);
  enable(editCopy, selection);
  enable(editSelectAll, !Text.isEmpty() && AllowSelection);
  enable(editPaste, !ReadOnly && !systemClipboardText().isEmpty());
}

bool CanvasField::_EditCut_Action() {
  Cut();
  return false;
}

bool CanvasField::_EditCopy_Action() {
  Copy();
  return false;
}

bool CanvasField::_EditPaste_Action() {
  // Text from another program is parsed as screenplay in a script editor; the program's own
  // copy keeps its styles.
  if (!clipboardIsOwnCopy() && ScriptFormat && preferenceValue(QStringLiteral("scriptPaste"), true))
    pasteScript();
  else
    Paste();
  return false;
}

bool CanvasField::_EditClear_Action() {
  Clear();
  return false;
}

bool CanvasField::_EditSelectAll_Action() {
  SelectAll();
  return false;
}

void CanvasField::Cut() {
  TW_TRAIL("CanvasField.Cut");
  Copy();
  ClearSelection(QStringLiteral("Cut"));
}

void CanvasField::Clear() {
  TW_TRAIL("CanvasField.Clear");
  ClearSelection(QStringLiteral("Clear"));
}
