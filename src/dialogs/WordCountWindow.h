#pragma once
// The word statistics: words and characters of the selection, of the selected step's outline,
// script and notes, and of the whole project's, in a table drawn over a picture.

#include <QImage>

#include "dialogs/PaletteHidingDialog.h"

class Canvas;
class QLabel;
class QPushButton;

class WordCountWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  explicit WordCountWindow(QWidget* parent = nullptr);

  // The table's background, drawn by the one who fills the numbers.
  Canvas* Canvas1;
  QLabel* OStepLabel;
  QLabel* SStepLabel;
  QLabel* NStepLabel;
  QLabel* SelectedWords;
  QLabel* OStepWords;
  QLabel* SStepWords;
  QLabel* NStepWords;
  QLabel* OutlineWords;
  QLabel* ScriptWords;
  QLabel* NotesWords;
  QLabel* SelectedCharacters;
  QLabel* OStepCharacters;
  QLabel* SStepCharacters;
  QLabel* NStepCharacters;
  QLabel* OutlineCharacters;
  QLabel* ScriptCharacters;
  QLabel* NotesCharacters;
  QPushButton* OKButton;

  // The canvas's picture: kept without drawing, then drawn.
  void setPic(const QImage& picture) { picture_ = picture; }
  void drawPic();
  const QImage& pic() const { return picture_; }

 private:
  QImage picture_;
};
