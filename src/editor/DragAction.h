#pragma once
// The undo record of a move of text inside one editor (a text drag, a scene move): complete
// images of the text and of every style record before and after the move, so undo puts the whole
// before-image back and no position needs correcting.

#include <QVariant>

#include "editor/ChangeAction.h"
#include "editor/charProps.h"
#include "undo/UndoableAction.h"

class DragAction : public UndoableAction {
 public:
  DragAction(UndoProvider* sender, int oldpos, int newpos, const QVariant& oldContents, const QVariant& newContents)
      : UndoableAction(sender), oldpos(oldpos), newpos(newpos), oldContents(oldContents), newContents(newContents) {}
  // Fresh copies of both images, so the record shares no style record with any text.
  DragAction(UndoProvider* sender, int oldpos, int newpos, const QVariant& oldContents, const QVariant& newContents,
             const charPropsArray& oldImage, const charPropsArray& newImage, int oldlength, int newlength)
      : DragAction(sender, oldpos, newpos, oldContents, newContents) {
    this->oldlength = oldlength;
    this->newlength = newlength;
    for (const charPropsRef& r : oldImage) oldstyle.append(ChangeAction::styleCopy(r));
    for (const charPropsRef& r : newImage) newStyle.append(ChangeAction::styleCopy(r));
  }
  QString ClassName() const override { return QStringLiteral("DragAction"); }

  // An image of a text's records: element 0 a blank record, then a copy of each record.
  static charPropsArray image(const charPropsArray& props) {
    charPropsArray out;
    out.append(newCharProps());
    for (qsizetype i = 1; i < props.size(); ++i) out.append(ChangeAction::styleCopy(props.at(i)));
    return out;
  }

  int oldpos = 0;
  int newpos = 0;
  QVariant oldContents;
  QVariant newContents;
  charPropsArray oldstyle;
  charPropsArray newStyle;
  int oldlength = 0;
  int newlength = 0;
};

using DragActionRef = std::shared_ptr<DragAction>;
