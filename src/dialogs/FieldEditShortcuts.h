#pragma once
// A modal dialog blocks the main window's menu bar, so the Edit menu's keys never reach the text
// fields inside it. These shortcuts give the dialog's own CanvasFields the same keys: Cut, Copy,
// Paste and Select All act on the field that has the focus, and Undo and Redo on the dialog's own
// history when it keeps one.

class QWidget;
class UndoWindow;

namespace FieldEditShortcuts {

// `history` may be null: a dialog without an undo history gets no Undo and Redo keys.
void install(QWidget* dialog, UndoWindow* history);

}  // namespace FieldEditShortcuts
