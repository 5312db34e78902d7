#pragma once
// The undo record of a paragraph format command ("Alignment Change", "Element Change", "Line
// Spacing", "Space Before", "Paragraph Indent"): a copy of each changed paragraph break record
// before and after the change, in ascending position order from firstBreak on.

#include <QList>

#include "editor/ChangeAction.h"
#include "undo/UndoableAction.h"

class FormatAction : public UndoableAction {
 public:
  FormatAction(UndoProvider* sender, int pos, int length) : UndoableAction(sender), pos(pos), length(length) {}
  // Copies both arrays; firstBreak stays 0 for the builder to set.
  FormatAction(UndoProvider* sender, int pos, int length, const charPropsArray& oldArray,
               const charPropsArray& newArray)
      : FormatAction(sender, pos, length) {
    for (const charPropsRef& r : oldArray) oldStyle.append(ChangeAction::styleCopy(r));
    for (const charPropsRef& r : newArray) newStyle.append(ChangeAction::styleCopy(r));
  }
  QString ClassName() const override { return QStringLiteral("FormatAction"); }

  int pos = 0;
  int length = 0;
  int firstBreak = 0;  // the break opening the paragraph where the changed range begins
  charPropsArray newStyle;
  charPropsArray oldStyle;
};

using FormatActionRef = std::shared_ptr<FormatAction>;
