#pragma once
// Base of every undo record, and the interface of everything that records and applies them.

#include <QString>
#include <memory>

class UndoProvider;

// One undoable change. `sender` recorded it and will reverse it; `menuText` follows "Undo " or
// "Redo " in the Edit menu.
class UndoableAction {
 public:
  UndoableAction() = default;
  explicit UndoableAction(UndoProvider* sender) : sender(sender) {}
  virtual ~UndoableAction() = default;
  virtual QString ClassName() const { return QStringLiteral("UndoableAction"); }

  UndoProvider* sender = nullptr;
  QString menuText;
  // One change made through two providers (the title and outline editors' "Font Change") gives
  // both records the same id from UndoStack::newChangeId(), so one Undo or Redo moves over the
  // pair and never over an unrelated neighbour. 0: a change of its own.
  quint64 changeId = 0;
};

using UndoableActionRef = std::shared_ptr<UndoableAction>;

class UndoProvider {
 public:
  virtual ~UndoProvider() = default;
  // Reverses the action and records the reverse, which takes the action's place in the history:
  // the stack calls it both to undo and to redo.
  virtual void Undo(const UndoableActionRef& action) = 0;
  // Records a finished change of this provider in its window's undo history.
  virtual void FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) = 0;
  // Closes the provider's open, still growing action.
  virtual void EndCurrentAction() = 0;
  virtual QString ClassName() const = 0;
};
