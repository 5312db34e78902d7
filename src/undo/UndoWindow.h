#pragma once
// The undo-aware window base. A window class derives from its Qt window class and from this, so
// that the controls inside it find its undo history through window() and a dynamic_cast.

#include "undo/UndoStack.h"
#include "undo/UndoableAction.h"

class UndoWindow : public UndoProvider {
 public:
  UndoStack uMgr;

  void Undo(const UndoableActionRef&) override {}
  void FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) override {
    uMgr.Record(action, menuText);
  }
  void EndCurrentAction() override {}
  QString ClassName() const override { return QStringLiteral("UndoWindow"); }
};
