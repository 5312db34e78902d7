#pragma once
// The undo record of a new paragraph started by Return, Tab or an element key: at pos the text
// oldContents was replaced by newContents, with copies of both runs' records. newPos is the caret
// between inserted parentheses (0 when none).

#include <QVariant>

#include "editor/ChangeAction.h"
#include "undo/UndoableAction.h"

class ElementAction : public UndoableAction {
 public:
  ElementAction(UndoProvider* sender, int position, const QVariant& oldContents, const QVariant& newContents)
      : UndoableAction(sender), oldContents(oldContents), newContents(newContents), pos(position) {}
  ElementAction(UndoProvider* sender, int position, const QVariant& oldContents, const QVariant& newContents,
                const charPropsArray& oldArray, const charPropsArray& newArray, int newPos)
      : ElementAction(sender, position, oldContents, newContents) {
    this->newPos = newPos;
    for (const charPropsRef& r : oldArray) oldStyle.append(ChangeAction::styleCopy(r));
    for (const charPropsRef& r : newArray) newStyle.append(ChangeAction::styleCopy(r));
  }
  QString ClassName() const override { return QStringLiteral("ElementAction"); }

  QVariant oldContents;
  QVariant newContents;
  int pos = 0;
  charPropsArray newStyle;
  charPropsArray oldStyle;
  int newPos = 0;
};

using ElementActionRef = std::shared_ptr<ElementAction>;
