#pragma once
// The undo record of a paragraph format command ("Space Before", "Paragraph Indent"): copies of
// each changed break record before and after the change, in ascending position order.

#include <QList>

#include "editor/charProps.h"
#include "undo/UndoableAction.h"

class FormatAction : public UndoableAction {
 public:
  FormatAction(UndoProvider* sender, int pos, int length) : UndoableAction(sender), pos(pos), length(length) {}
  QString ClassName() const override { return QStringLiteral("FormatAction"); }

  int pos = 0;
  int length = 0;
  int firstBreak = 0;
  // The position of each changed break, so undo restores exactly the records that changed
  // whatever rule chose them.
  QList<int> positions;
  charPropsArray oldStyle;
  charPropsArray newStyle;
};

using FormatActionRef = std::shared_ptr<FormatAction>;
