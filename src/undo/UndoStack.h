#pragma once
// A window's undo history. For now it only keeps what is recorded; undoing and redoing, the
// limit and the save point are added with the undo framework proper.

#include <QList>

#include "undo/UndoableAction.h"

class UndoStack {
 public:
  // Appends the action with its menu text, dropping any redo tail. Before an action of another
  // sender is recorded, the sender of the latest action closes its open action.
  void Record(const UndoableActionRef& action, const QString& menuText);

  QList<UndoableActionRef> actions;  // oldest first
  int currentIndex = -1;             // the action Undo would apply; -1 for none
  bool undoing = false;
  int undoLimit = 0;  // 0: no limit
  int saveIndex = -1;
  bool dirty = false;
};
