#pragma once
// A floating tool window over the main window (find, spelling, thesaurus): a Qt::Tool window that
// stays above its parent while the writer works on, fixed in size with a close box only, deleted
// when it closes. It keeps an undo history of its own for the editors inside it. The main
// window's Edit menu keys reach it (Undo and Redo act on the undo-aware window in front, the
// editing items on the focused field); without a parent it carries those keys itself.

#include <QWidget>

#include "undo/UndoWindow.h"

class FloatingWindow : public QWidget, public UndoWindow {
  Q_OBJECT
 public:
  // `undoLimit` 0 keeps every change.
  FloatingWindow(QWidget* parent, const QString& title, QSize size, int undoLimit = 0);
  ~FloatingWindow() override;

  // Centred over the main window (or the screen), shown, brought to the front and made active.
  void showOverMainWindow();

 protected:
  // The window became the active one.
  virtual void Event_Activate() {}
  // Closing runs the history's close handling once (never refused: UndoWindow::CancelClose unset).
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool closed_ = false;
};
