#pragma once
// Base of every undo record, and the interface of everything that records and applies them.

#include <QString>
#include <memory>

class UndoProvider;

// One undoable change. `sender` recorded it and will undo it; `menuText` follows "Undo " or
// "Redo " in the Edit menu.
class UndoableAction {
 public:
  virtual ~UndoableAction() = default;
  UndoProvider* sender = nullptr;
  QString menuText;
};

using UndoableActionRef = std::shared_ptr<UndoableAction>;

class UndoProvider {
 public:
  virtual ~UndoProvider() = default;
  // Applies the action: the stack calls it both to undo and to redo.
  virtual void Undo(const UndoableActionRef& action) = 0;
  // Records an action of this provider in its window's undo stack.
  virtual void FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) = 0;
  // Closes the provider's open, still growing action.
  virtual void EndCurrentAction() = 0;
  virtual QString ClassName() const = 0;
};
