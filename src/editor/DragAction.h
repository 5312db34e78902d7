#pragma once
// The undo record of a move of text inside one editor ("Drag Text", "Move Scene", "Move Scene
// Card"): the whole text and a snapshot of every style record before and after the move, so that
// undo and redo put one side back whole and never need to correct a position.

#include <QVariant>

#include "editor/ChangeAction.h"
#include "undo/UndoableAction.h"

class DragAction : public UndoableAction {
 public:
  explicit DragAction(UndoProvider* sender = nullptr) : UndoableAction(sender) {}
  // The commands' form: the rest is filled in around the move.
  DragAction(UndoProvider* sender, int oldpos, int newpos, const QVariant& oldContents, const QVariant& newContents)
      : UndoableAction(sender), oldpos(oldpos), newpos(newpos), oldContents(oldContents), newContents(newContents) {}
  // The full form: both snapshots are copied, entry for entry, so the record shares no style
  // record with any editor or other record.
  DragAction(UndoProvider* sender, int oldpos, int newpos, const QVariant& oldContents, const QVariant& newContents,
             const charPropsArray& oldSnapshot, const charPropsArray& newSnapshot, int oldlength, int newlength)
      : DragAction(sender, oldpos, newpos, oldContents, newContents) {
    this->oldlength = oldlength;
    this->newlength = newlength;
    oldstyle.reserve(oldSnapshot.size());
    for (const charPropsRef& r : oldSnapshot) oldstyle.append(ChangeAction::styleCopy(r));
    newStyle.reserve(newSnapshot.size());
    for (const charPropsRef& r : newSnapshot) newStyle.append(ChangeAction::styleCopy(r));
  }
  QString ClassName() const override { return QStringLiteral("DragAction"); }

  // An image of an editor's props: entry 0 blank, entry k the copy of character k's record.
  static charPropsArray image(const charPropsArray& props) {
    charPropsArray out;
    out.reserve(props.size());
    out.append(newCharProps());
    for (qsizetype k = 1; k < props.size(); ++k) out.append(ChangeAction::styleCopy(props.at(k)));
    return out;
  }

  int oldpos = 0;
  int newpos = 0;
  QVariant oldContents;  // the whole text before the move
  QVariant newContents;  // and after
  charPropsArray oldstyle;
  charPropsArray newStyle;
  int oldlength = 0;  // the selection's length before the move
  int newlength = 0;
};

using DragActionRef = std::shared_ptr<DragAction>;
