#pragma once
// Undo records of list rows. Positions are row indexes from 0. Row snapshots are held as a
// QStringList of cell forms (check-box cells "TRUE" / "FALSE"), so a cell holding a Tab or a NUL
// comes back unchanged; a QString in the row text form (cells joined by Tab) is read as well.

#include <QList>
#include <QVariant>

#include "undo/UndoableAction.h"

class UndoableListbox;

// A row was inserted at pos.
class InsertAction : public UndoableAction {
 public:
  InsertAction() = default;
  explicit InsertAction(UndoProvider* sender) : UndoableAction(sender) {}
  InsertAction(UndoProvider* sender, int pos) : UndoableAction(sender), pos(pos) {}
  InsertAction(UndoProvider* sender, int pos, int oldPos) : UndoableAction(sender), pos(pos), oldPos(oldPos) {}
  void Inserted(int p) { pos = p; }
  QString ClassName() const override { return QStringLiteral("InsertAction"); }

  int pos = 0;
  QVariant oldColContents;  // with a target list: its column before the change
  QVariant newColContents;  // and after
  int column = 0;
  UndoableListbox* target = nullptr;
  int oldPos = -1;  // the row selected before the insertion; -1 none
};

// A row was removed from pos.
class RemoveAction : public UndoableAction {
 public:
  RemoveAction() = default;
  explicit RemoveAction(UndoProvider* sender) : UndoableAction(sender) {}
  RemoveAction(UndoProvider* sender, int pos, const QVariant& oldContents)
      : UndoableAction(sender), pos(pos), oldContents(oldContents) {}
  RemoveAction(UndoProvider* sender, int pos, int oldPos, const QVariant& oldContents)
      : UndoableAction(sender), pos(pos), oldContents(oldContents), oldPos(oldPos) {}
  void Removed(int p, const QVariant& contents) {
    pos = p;
    oldContents = contents;
  }
  QString ClassName() const override { return QStringLiteral("RemoveAction"); }

  int pos = 0;
  QVariant oldContents;  // the removed row
  UndoableListbox* target = nullptr;
  int column = 0;
  QVariant oldColContents;
  QVariant newColContents;
  int oldPos = -1;
};

// The row now at newPos stood at oldPos.
class MoveAction : public UndoableAction {
 public:
  MoveAction() = default;
  explicit MoveAction(UndoProvider* sender) : UndoableAction(sender) {}
  MoveAction(UndoProvider* sender, const QVariant& oldParent, int oldPos, const QVariant& newParent, int newPos)
      : UndoableAction(sender), oldParent(oldParent), oldPos(oldPos), newParent(newParent), newPos(newPos) {}
  MoveAction(UndoProvider* sender, int oldPos, int newPos, int originalPos)
      : UndoableAction(sender), oldPos(oldPos), newPos(newPos), originalPos(originalPos) {}
  MoveAction(UndoProvider* sender, int oldPos, int newPos) : UndoableAction(sender), oldPos(oldPos), newPos(newPos) {}
  void Moved(int from, int to) {
    oldPos = from;
    newPos = to;
  }
  void Moved(const QVariant& fromParent, int from, const QVariant& toParent, int to) {
    oldParent = fromParent;
    oldPos = from;
    newParent = toParent;
    newPos = to;
  }
  QString ClassName() const override { return QStringLiteral("MoveAction"); }

  QVariant oldParent;
  int oldPos = 0;
  QVariant newParent;
  int newPos = 0;
  int originalPos = -1;  // the row selected when the move is undone; -1: the row at its old place
};

// The selection moved from oldPos to newPos.
class ChangeRowAction : public UndoableAction {
 public:
  ChangeRowAction() = default;
  explicit ChangeRowAction(UndoProvider* sender) : UndoableAction(sender) {}
  ChangeRowAction(UndoProvider* sender, int oldPos, int newPos)
      : UndoableAction(sender), oldPos(oldPos), newPos(newPos) {}
  QString ClassName() const override { return QStringLiteral("ChangeRowAction"); }

  int oldPos = 0;
  int newPos = 0;
};

// Rows merged into one (merge) or split out again (!merge). oldContents: the rows before the
// merge, the kept row first (a text of row texts each followed by "<<" Tab ">>", or a list of
// row snapshots); newContents: the merged row; rowArray: the merged rows, ascending, the kept
// row first.
class MergeAction : public UndoableAction {
 public:
  MergeAction() = default;
  MergeAction(UndoProvider* sender, int oldPos, int newPos, const QVariant& oldContents,
              const QVariant& newContents, const QList<int>& rows, bool merge)
      : UndoableAction(sender),
        oldPos(oldPos),
        newPos(newPos),
        oldContents(oldContents),
        newContents(newContents),
        rowArray(rows),
        merge(merge) {}
  QString ClassName() const override { return QStringLiteral("MergeAction"); }

  int oldPos = 0;
  int newPos = 0;
  QVariant oldContents;
  QVariant newContents;
  QList<int> rowArray;
  bool merge = false;
};

// A folder row opened (expand) or closed; the contents are collapsed-folder texts.
class FolderAction : public UndoableAction {
 public:
  FolderAction() = default;
  FolderAction(UndoProvider* sender, int oldPos, int newPos, const QVariant& oldContents,
               const QVariant& newContents, int folderRow, bool expand)
      : UndoableAction(sender),
        expand(expand),
        newContents(newContents),
        oldContents(oldContents),
        newPos(newPos),
        oldPos(oldPos),
        folderRow(folderRow) {}
  QString ClassName() const override { return QStringLiteral("FolderAction"); }

  bool expand = false;
  QVariant newContents;
  QVariant oldContents;
  int newPos = 0;
  int oldPos = 0;
  int folderRow = 0;
};
