#pragma once
// The undo record of a new paragraph started by Return, Tab or an element key. It undoes and
// redoes as a text change; newPos is the caret between inserted parentheses (0 when none).

#include "editor/ChangeAction.h"

class ElementAction : public ChangeAction {
 public:
  ElementAction(UndoProvider* sender, int position, const QVariant& oldContents, const QVariant& newContents)
      : ChangeAction(sender, position, oldContents, newContents) {}
  QString ClassName() const override { return QStringLiteral("ElementAction"); }
  int newPos = 0;
};
