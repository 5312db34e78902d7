#pragma once
// The undo record of a text change of an editor. The open "Typing" record collects in newStyle
// the very records that typing places in the editor's props.

#include <QList>
#include <QVariant>

#include "editor/charProps.h"
#include "undo/UndoableAction.h"

class ChangeAction : public UndoableAction {
 public:
  QString ClassName() const override { return QStringLiteral("ChangeAction"); }
  charPropsArray newStyle;

  // The fields a list's change records use. `action`: "Contents", "Cell", "Column", "Columns", or
  // empty for a row. A list keeps its row and column snapshots as QStringLists of cells.
  QString action;
  QVariant oldContents;
  QVariant newContents;
  int pos = 0;
  int row = 0;
  int column = 0;
  QList<int> columns;
  QVariantList oldColData;
  QVariantList newColData;
};

using ChangeActionRef = std::shared_ptr<ChangeAction>;
