#include "undo/UndoStack.h"

#include "platform/RuntimeException.h"

void UndoStack::Record(const UndoableActionRef& action, const QString& menuText) {
  TW_TRAIL("UndoStack.Record");
  if (!action) return;
  if (currentIndex >= 0 && currentIndex < actions.size()) {
    const UndoableActionRef& latest = actions.at(currentIndex);
    if (latest && latest != action && latest->sender && latest->sender != action->sender)
      latest->sender->EndCurrentAction();
  }
  action->menuText = menuText;
  while (actions.size() > currentIndex + 1) actions.removeLast();
  actions.append(action);
  currentIndex = int(actions.size()) - 1;
  dirty = true;
}
