#include "undo/UndoWindow.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "platform/RuntimeException.h"
#include "undo/SavePrompt.h"

UndoWindow::UndoWindow(int limit) : uMgr(this, limit) {}

QWidget* UndoWindow::asWidget() const { return dynamic_cast<QWidget*>(const_cast<UndoWindow*>(this)); }

void UndoWindow::Event_Open() {
  if (Open) Open();
}

bool UndoWindow::Event_CancelClose(bool quitting) {
  TW_TRAIL("UndoWindow.CancelClose");
  return CancelClose ? CancelClose(quitting) : false;
}

void UndoWindow::Event_Close() {
  TW_TRAIL("UndoWindow.Close");
  if (QAction* item = UndoStack::EditUndo()) item->setText(QStringLiteral("Can't Undo"));
  if (QAction* item = UndoStack::EditRedo()) item->setText(QStringLiteral("Can't Redo"));
  if (Close) Close();
}

bool UndoWindow::closeRequested(bool quitting) {
  if (Event_CancelClose(quitting)) return false;
  Event_Close();
  return true;
}

void UndoWindow::Event_EnableMenuItems() {
  TW_TRAIL("UndoWindow.EnableMenuItems");
  const bool canUndo = uMgr.HasUndo();
  const bool canRedo = uMgr.HasRedo();
  if (QAction* item = UndoStack::EditUndo()) item->setEnabled(canUndo);
  if (QAction* item = UndoStack::EditRedo()) item->setEnabled(canRedo);
  if (QAction* item = UndoStack::FileSave()) item->setEnabled(canUndo);
  if (EnableMenuItems) EnableMenuItems();
}

bool UndoWindow::_EditUndo_Action() {
  TW_TRAIL("UndoWindow.EditUndo");
  uMgr.Undo();
  return false;
}

bool UndoWindow::_EditRedo_Action() {
  TW_TRAIL("UndoWindow.EditRedo");
  uMgr.Redo();
  return false;
}

void UndoWindow::ClearChangeFlags() {
  TW_TRAIL("UndoWindow.ClearChangeFlags");
  uMgr.SavedChanges();
  SetAquaChangeFlag();
}

void UndoWindow::SetAquaChangeFlag() {
  TW_TRAIL("UndoWindow.SetAquaChangeFlag");
  if (Changed) Changed();
}

void UndoWindow::SaveWindowChanges() {
  TW_TRAIL("UndoWindow.SaveWindowChanges");
  ClearChangeFlags();
}

void UndoWindow::ResetUndo() {
  TW_TRAIL("UndoWindow.ResetUndo");
  uMgr.Reset();
  ClearChangeFlags();
}

bool UndoWindow::PromptToSaveChanges() {
  TW_TRAIL("UndoWindow.PromptToSaveChanges");
  if (!uMgr.HasChanged()) return false;
  QWidget* window = asWidget();
  if (window) window->show();
  SavePrompt prompt(window);
  prompt.showModal();
  switch (prompt.ButtonPressed) {
    case 0:
      SaveWindowChanges();
      return false;
    case 1:
      ClearChangeFlags();
      return false;
    default:
      return true;
  }
}

void UndoWindow::SetUndoLimit(int limit) {
  TW_TRAIL("UndoWindow.setUndoLimit");
  uMgr.SetUndoLimit(limit);
}

void UndoWindow::endOpenActions() {
  QWidget* window = asWidget();
  if (!window) return;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // A control of another undo-aware window (a child dialog) belongs to that window's history.
    if (child->window() != window) continue;
    if (auto* provider = dynamic_cast<UndoProvider*>(child)) provider->EndCurrentAction();
  }
}

UndoWindow* UndoWindow::frontWindow() { return dynamic_cast<UndoWindow*>(QApplication::activeWindow()); }

void UndoWindow::refreshMenus(UndoWindow* fallback) {
  UndoWindow* front = frontWindow();
  if (!front) front = fallback;
  if (front) front->Event_EnableMenuItems();
}
