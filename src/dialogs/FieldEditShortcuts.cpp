#include "dialogs/FieldEditShortcuts.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <functional>

#include "editor/CanvasField.h"
#include "undo/UndoWindow.h"

namespace FieldEditShortcuts {

void install(QWidget* dialog, UndoWindow* history) {
  auto bind = [dialog](const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, dialog);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, dialog, std::move(action));
  };
  // The focused field of this dialog, or none.
  auto field = [dialog]() -> CanvasField* {
    auto* f = dynamic_cast<CanvasField*>(QApplication::focusWidget());
    return f && f->window() == dialog && !f->ReadOnly ? f : nullptr;
  };
  bind(QKeySequence(Qt::CTRL | Qt::Key_X), [field] {
    if (CanvasField* f = field(); f && f->TextSelected) f->_EditCut_Action();
  });
  bind(QKeySequence(Qt::CTRL | Qt::Key_C), [field] {
    if (CanvasField* f = field(); f && f->TextSelected) f->_EditCopy_Action();
  });
  bind(QKeySequence(Qt::CTRL | Qt::Key_V), [field] {
    if (CanvasField* f = field()) f->_EditPaste_Action();
  });
  bind(QKeySequence(Qt::CTRL | Qt::Key_A), [field] {
    if (CanvasField* f = field(); f && f->AllowSelection && !f->Text.isEmpty()) f->_EditSelectAll_Action();
  });
  if (!history) return;
  // A typing run still open is closed first, so that Undo takes back what was typed last.
  bind(QKeySequence(Qt::CTRL | Qt::Key_Z), [history] {
    history->endOpenActions();
    history->_EditUndo_Action();
  });
  bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [history] {
    history->endOpenActions();
    history->_EditRedo_Action();
  });
}

}  // namespace FieldEditShortcuts
