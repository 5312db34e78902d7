#pragma once
// The undo history of one window. Undoing asks the entry's sender to reverse it; the sender
// records the reverse, which takes the entry's place and later serves for redo.

#include <QList>
#include <QPointer>

#include "undo/UndoableAction.h"

class QAction;
class UndoWindow;

class UndoStack {
 public:
  explicit UndoStack(UndoWindow* window = nullptr, int limit = 0);

  // Enters a finished change. An empty menu text keeps the action's own. While an undo or redo
  // runs, the action replaces the current entry and takes over its menu text.
  void Record(const UndoableActionRef& action, const QString& menuText);
  void Undo();
  void Redo();
  // Whether there is something to undo / redo; both also set the Edit menu item's text.
  bool HasUndo();
  bool HasRedo();
  // Empties the history; every control of the window first closes its open record.
  void Reset();
  // Entries over a lower limit go at the next new change. 0 or less: no limit.
  void SetUndoLimit(int limit);
  // Marks the current position as the saved one.
  void SavedChanges();
  // The history has moved since it was last marked as saved, or the saved point was lost.
  bool HasChanged() const;
  // Takes back the last `count` entries (a change recorded before it was known to change anything).
  void resizeUndo(int count);

  // A fresh id for the records of one change made through two providers (see UndoableAction).
  quint64 newChangeId() { return ++lastChangeId_; }

  bool isUndoing() const { return undoing; }
  int limit() const { return undoLimit; }
  int savedIndex() const { return saveIndex; }

  QList<UndoableActionRef> actions;  // oldest first
  int index = -1;                    // the entry Undo reverses next; -1 for none
  bool dirty = false;                // the saved position can no longer be reached

  // The Edit menu's "EditUndo" and "EditRedo" items and the File menu's "FileSave" item, which
  // every history writes to; the main window registers its own. Null items are skipped.
  static void setMenuItems(QAction* editUndo, QAction* editRedo, QAction* fileSave);
  static QAction* EditUndo();
  static QAction* EditRedo();
  static QAction* FileSave();

 protected:
  bool undoing = false;
  UndoWindow* myWindow = nullptr;  // owns this stack
  int undoLimit = 0;
  int saveIndex = -1;

 private:
  void showSender(const UndoableActionRef& action);
  void changed();
  bool isPairedFontChange(const UndoableActionRef& action, const char* editorName) const;
  quint64 lastChangeId_ = 0;
};
