#pragma once
// The undo record of a text change of an editor. The open "Typing" record collects in newStyle
// the very records that typing places in the editor's props.

#include "editor/charProps.h"
#include "undo/UndoableAction.h"

class ChangeAction : public UndoableAction {
 public:
  charPropsArray newStyle;
};

using ChangeActionRef = std::shared_ptr<ChangeAction>;
