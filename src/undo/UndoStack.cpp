#include "undo/UndoStack.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoWindow.h"

namespace {

QPointer<QAction> editUndoItem, editRedoItem, fileSaveItem;

const QString kFontChange = QStringLiteral("Font Change");

// The step title and outline text editors of a paired font change: once both halves are undone
// or redone, the title takes the outline text's zoom again, since its font change re-measured it.
struct PairedEditors {
  QPointer<CanvasField> title, scene;
  PairedEditors(UndoProvider* t, UndoProvider* s)
      : title(dynamic_cast<CanvasField*>(t)), scene(dynamic_cast<CanvasField*>(s)) {}
  void matchTitleZoom() const {
    if (title && scene) title->setZoom(scene->Zoom);
  }
};

}  // namespace

UndoStack::UndoStack(UndoWindow* window, int limit) : myWindow(window), undoLimit(limit) {}

void UndoStack::setMenuItems(QAction* editUndo, QAction* editRedo, QAction* fileSave) {
  editUndoItem = editUndo;
  editRedoItem = editRedo;
  fileSaveItem = fileSave;
}

QAction* UndoStack::EditUndo() { return editUndoItem; }
QAction* UndoStack::EditRedo() { return editRedoItem; }
QAction* UndoStack::FileSave() { return fileSaveItem; }

void UndoStack::changed() {
  if (myWindow) myWindow->SetAquaChangeFlag();
}

void UndoStack::Record(const UndoableActionRef& action, const QString& menuText) {
  TW_TRAIL("UndoStack.Record");
  if (!action) return;
  if (!menuText.isEmpty()) action->menuText = menuText;
  if (index >= 0 && index < actions.size()) {
    const UndoableActionRef& current = actions.at(index);
    if (current && current != action && current->sender != action->sender && current->sender)
      current->sender->EndCurrentAction();
  }
  if (undoing && index >= 0 && index < actions.size()) {
    // The reverse of the entry being undone or redone takes its place and its words.
    const UndoableActionRef current = actions.at(index);
    if (current) {
      action->menuText = current->menuText;
      action->changeId = current->changeId;
    }
    actions[index] = action;
  } else {
    dirty = index < saveIndex;
    while (actions.size() > index + 1) actions.removeLast();
    actions.append(action);
    ++index;
  }
  if (undoLimit > 0) {
    while (index >= undoLimit) {
      actions.removeFirst();
      --index;
      dirty = true;
    }
  }
  changed();
  UndoWindow::refreshMenus(myWindow);
}

bool UndoStack::HasUndo() {
  TW_TRAIL("UndoStack.HasUndo");
  const bool has = index >= 0 && index < actions.size();
  if (QAction* item = EditUndo())
    item->setText(has ? QStringLiteral("Undo ") + actions.at(index)->menuText : QStringLiteral("Can't Undo"));
  return has;
}

bool UndoStack::HasRedo() {
  TW_TRAIL("UndoStack.HasRedo");
  const bool has = index + 1 < actions.size();
  if (QAction* item = EditRedo())
    item->setText(has ? QStringLiteral("Redo ") + actions.at(index + 1)->menuText : QStringLiteral("Can't Redo"));
  return has;
}

bool UndoStack::isPairedFontChange(const UndoableActionRef& action, const char* editorName) const {
  if (!action || action->menuText != kFontChange || action->changeId == 0) return false;
  const auto* widget = dynamic_cast<const QWidget*>(action->sender);
  return widget && widget->objectName() == QLatin1String(editorName) &&
         widget->window() == dynamic_cast<const QWidget*>(myWindow);
}

void UndoStack::showSender(const UndoableActionRef& action) {
  auto* control = dynamic_cast<QWidget*>(action->sender);
  if (!control || control->isWindow()) return;  // a window sender has nothing to bring into view
  QWidget* window = control->window();
  window->show();
  if (!window->isActiveWindow()) {
    window->raise();
    window->activateWindow();
  }
  // The control's page: the control itself when it is a page, else the page it sits on.
  QWidget* page = control;
  auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  if (!stack && page->parentWidget()) {
    page = page->parentWidget();
    stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  }
  if (!stack || stack->currentWidget() == page) return;
  if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
    tabs->setCurrentWidget(page);
    return;
  }
  static const QStringList keepView = {QStringLiteral("Script Mode Change"), QStringLiteral("Scene Mode Change"),
                                       QStringLiteral("Move Scene Card"), QStringLiteral("Delete Scene Card")};
  if (!keepView.contains(action->menuText)) stack->setCurrentWidget(page);
}

void UndoStack::Undo() {
  TW_TRAIL("UndoStack.Undo");
  if (HasUndo()) {
    const UndoableActionRef entry = actions.at(index);
    {
      const ScopedFlag guard(undoing);  // cleared however the provider's Undo ends
      showSender(entry);
      if (entry->sender) entry->sender->Undo(entry);
      --index;
    }
    UndoWindow::refreshMenus(myWindow);
    // The title editor's half of a font change goes with the outline editor's half just undone.
    if (index >= 0 && isPairedFontChange(actions.at(index + 1), "SceneField") &&
        isPairedFontChange(actions.at(index), "TitleField") &&
        actions.at(index)->changeId == actions.at(index + 1)->changeId) {
      const PairedEditors pair{actions.at(index)->sender, actions.at(index + 1)->sender};
      Undo();
      pair.matchTitleZoom();
    }
  }
  changed();
}

void UndoStack::Redo() {
  TW_TRAIL("UndoStack.Redo");
  if (HasRedo()) {
    {
      const ScopedFlag guard(undoing);  // cleared however the provider's Undo ends
      ++index;
      const UndoableActionRef entry = actions.at(index);
      showSender(entry);
      if (entry->sender) {
        try {
          entry->sender->Undo(entry);
        } catch (...) {
          --index;  // the entry was not re-applied: it stays a redo entry
          throw;
        }
      }
    }
    UndoWindow::refreshMenus(myWindow);
    if (index + 1 < actions.size() && isPairedFontChange(actions.at(index), "TitleField") &&
        isPairedFontChange(actions.at(index + 1), "SceneField") &&
        actions.at(index)->changeId == actions.at(index + 1)->changeId) {
      const PairedEditors pair{actions.at(index)->sender, actions.at(index + 1)->sender};
      Redo();
      pair.matchTitleZoom();
    }
  }
  changed();
}

void UndoStack::Reset() {
  TW_TRAIL("UndoStack.Reset");
  // An editor's open typing record must not outlive the history it belongs to.
  if (myWindow) myWindow->endOpenActions();
  actions.clear();
  index = -1;
  saveIndex = -1;
  if (QAction* item = EditUndo()) item->setText(QStringLiteral("Can't Undo"));
  if (QAction* item = EditRedo()) item->setText(QStringLiteral("Can't Redo"));
  changed();
}

void UndoStack::SetUndoLimit(int limit) {
  TW_TRAIL("UndoStack.setUndoLimit");
  undoLimit = limit;
}

void UndoStack::SavedChanges() {
  TW_TRAIL("UndoStack.savedChanges");
  saveIndex = index;
  dirty = false;
}

bool UndoStack::HasChanged() const {
  TW_TRAIL("UndoStack.hasChanged");
  return index != saveIndex || dirty;
}

void UndoStack::resizeUndo(int count) {
  if (count < 1 || count > actions.size() || count > index + 1) return;
  for (int i = 0; i < count; ++i) actions.removeLast();
  index -= count;
  changed();
}
