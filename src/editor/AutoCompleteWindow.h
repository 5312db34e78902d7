#pragma once
// The floating choices window under an editor's caret: a title and a list of rows. It never takes
// the keyboard focus; the editor that owns the completion routes its arrow and page keys (and, in
// the element chooser, the element letters) to setIndex, and a click on a row accepts that row.
// In list mode the highlighted row is the suggestion drawn after the caret.

#include <QFrame>

class QLabel;
class QListWidget;

class AutoCompleteWindow : public QFrame {
 public:
  // The one window, made on first use.
  static AutoCompleteWindow* instance();
  static bool exists();
  // The row list; its current row is the highlighted one (-1 for none).
  QListWidget* ACListbox = nullptr;
  QLabel* title = nullptr;

  // Accepts row `index`: the element chooser applies that element, a list completes the row.
  void complete(int index);
  // Makes row `index` the suggestion drawn in the editor.
  void updateAC(int index);
  // One key routed from the editor (a one-character key code).
  void setIndex(const QString& key);
  // Binds the window to an editor when no completion has named one yet.
  void checkField();

 private:
  AutoCompleteWindow();
  void rowChanged(int row);
  // The element rule of the chooser: element `k` for the owning editor.
  void applyElement(int k);
};

namespace CanvasFieldGlobals {
// Fills the window from ACList with the first row highlighted (unless `moveOnly`), sizes it to
// its rows (`preferredWidth` between 150 and 300 wins, else the texts decide), titles it and
// places its top-left corner at (x, y) from the top-left of the owning editor's window; shows it
// when it fits the owning editor and closes it when it no longer does.
void showACWin(int x, int y, int preferredWidth, bool moveOnly);
}  // namespace CanvasFieldGlobals
