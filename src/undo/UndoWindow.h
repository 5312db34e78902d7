#pragma once
// The undo-aware window base. A window class derives from its Qt window class and from this
// (class X : public QMainWindow, public UndoWindow), so that the controls inside it find its
// undo history through window() and a dynamic_cast. The window owns one history, uMgr; it drives
// Edit > Undo and Edit > Redo from it and can ask Save / Don't Save / Cancel about it.

#include <functional>

#include "undo/UndoStack.h"
#include "undo/UndoableAction.h"

class QWidget;

class UndoWindow : public UndoProvider {
 public:
  explicit UndoWindow(int limit = 0);
  ~UndoWindow() override = default;
  UndoWindow(const UndoWindow&) = delete;
  UndoWindow& operator=(const UndoWindow&) = delete;

  UndoStack uMgr;

  // Events raised to the concrete window; an unset slot does nothing (CancelClose: false).
  std::function<void()> Close;
  std::function<bool(bool quitting)> CancelClose;  // true cancels the close
  std::function<void()> EnableMenuItems;
  std::function<void()> Open;
  std::function<void()> Changed;  // after every change of the history

  // Handlers of the window's framework events; the concrete window calls them from its Qt ones.
  void Event_Open();
  bool Event_CancelClose(bool quitting);
  void Event_Close();
  void Event_EnableMenuItems();
  // The close of a Qt window: asks CancelClose and, unless cancelled, runs Close. True: close.
  bool closeRequested(bool quitting);

  // Edit > Undo and Edit > Redo of this window.
  bool _EditUndo_Action();
  bool _EditRedo_Action();

  // Marks the history as saved.
  void ClearChangeFlags();
  // Raises Changed.
  void SetAquaChangeFlag();
  // The save step of PromptToSaveChanges: here only marks the history as saved.
  virtual void SaveWindowChanges();
  // Empties the history and marks the empty history as saved.
  void ResetUndo();
  // Save / Don't Save / Cancel about the history; true when the user cancelled.
  bool PromptToSaveChanges();
  void SetUndoLimit(int limit);

  // Every undo provider among the window's controls closes its open record.
  void endOpenActions();

  // Runs the menu update of the front window when it is undo-aware, else of `fallback`.
  static void refreshMenus(UndoWindow* fallback);
  // The undo-aware window in front, or null.
  static UndoWindow* frontWindow();

  // ---- What a list's undo asks of the window's views; a window without views ignores it ----
  // Takes the text of the view on show back into the current row.
  virtual void SaveData() {}
  virtual void setFieldsData(bool, bool) {}
  virtual void resetFieldsData() {}
  // Shows step `step` (1-based) in the step views.
  virtual void setStepCanvas(int) {}
  virtual void UpdateListbox() {}
  // Gives the focus back to the editor that last had it.
  virtual void setFieldFocus() {}

  // ---- UndoProvider: a window records nothing of its own ----
  void Undo(const UndoableActionRef&) override {}
  void FireModifiedEvent(const UndoableActionRef&, const QString&) override {}
  void EndCurrentAction() override {}
  QString ClassName() const override { return QStringLiteral("UndoWindow"); }

 protected:
  QWidget* asWidget() const;
};
