#pragma once
// Pieces the undo tests share: an undo-aware test window, a provider that changes one number,
// and the Edit menu items every history writes to.

#include <QAction>
#include <QString>
#include <QWidget>
#include <memory>
#include <ostream>

#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TestWindow : public QWidget, public UndoWindow {
 public:
  TestWindow() { resize(400, 300); }
  int changedCount = 0;
};

// Sets `value` from `from` to `to`.
class ValueAction : public UndoableAction {
 public:
  ValueAction(UndoProvider* sender, int from, int to) : UndoableAction(sender), from(from), to(to) {}
  int from, to;
};

// A control that changes a number and reverses its changes the way every provider does.
class ValueControl : public QWidget, public UndoProvider {
 public:
  explicit ValueControl(QWidget* parent, const QString& name = {}) : QWidget(parent) { setObjectName(name); }
  int value = 0;
  int endCalls = 0;
  bool failUndo = false;

  UndoWindow* host() const { return dynamic_cast<UndoWindow*>(window()); }
  std::shared_ptr<ValueAction> set(int to, const QString& menuText) {
    auto action = std::make_shared<ValueAction>(this, value, to);
    value = to;
    FireModifiedEvent(action, menuText);
    return action;
  }
  void Undo(const UndoableActionRef& action) override {
    if (failUndo) throw platform::RuntimeException(QStringLiteral("cannot undo"));
    auto change = std::dynamic_pointer_cast<ValueAction>(action);
    if (!change) return;
    value = change->from;
    FireModifiedEvent(std::make_shared<ValueAction>(this, change->to, change->from), QString());
  }
  void FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) override {
    action->menuText = menuText;
    host()->uMgr.Record(action, QString());
  }
  void EndCurrentAction() override { ++endCalls; }
  QString ClassName() const override { return QStringLiteral("ValueControl"); }
};

// The Edit menu's two items and File > Save, registered for the life of a test.
struct MenuItems {
  MenuItems() { UndoStack::setMenuItems(&undo, &redo, &save); }
  ~MenuItems() { UndoStack::setMenuItems(nullptr, nullptr, nullptr); }
  QAction undo{QStringLiteral("Undo")}, redo{QStringLiteral("Redo")}, save{QStringLiteral("Save")};
};
