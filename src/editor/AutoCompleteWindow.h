#pragma once
// The floating choices window under an editor's caret: a title and a list of rows. It never takes
// the keyboard focus; the editor that owns it moves its highlight and reads it.

#include <QFrame>

class QLabel;
class QListWidget;

class AutoCompleteWindow : public QFrame {
 public:
  // The one window, made on first use.
  static AutoCompleteWindow* instance();
  // The row list; its current row is the highlighted one (-1 for none).
  QListWidget* ACListbox = nullptr;
  QLabel* title = nullptr;

 private:
  AutoCompleteWindow();
};

namespace CanvasFieldGlobals {
// Fills the window from ACList (first row highlighted) unless `keep`, sizes it (width 0: from the
// texts, between 150 and 300 pixels), places it at a global point and shows it.
void showACWin(int x, int y, int width, bool keep);
}  // namespace CanvasFieldGlobals
