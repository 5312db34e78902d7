#include "dialogs/FloatingWindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "app/Methods.h"
#include "dialogs/FieldEditShortcuts.h"

FloatingWindow::FloatingWindow(QWidget* parent, const QString& title, QSize size, int undoLimit)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      UndoWindow(undoLimit) {
  setWindowTitle(title);
  setFixedSize(size);
  setAttribute(Qt::WA_DeleteOnClose);
  // Over the main window its menu bar's keys reach this window too (Qt counts a tool window as
  // part of its parent's): Undo and Redo serve the window in front, the editing items the
  // focused field. A window of its own carries the keys itself.
  if (!parent) FieldEditShortcuts::install(this, this);
}

FloatingWindow::~FloatingWindow() = default;

void FloatingWindow::showOverMainWindow() {
  Methods::showWindow(this, false);
  raise();
  activateWindow();
}

void FloatingWindow::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!closeRequested(false)) {
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
}

void FloatingWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}
