#pragma once
// The tip of the day: a short hint on writing or on the program, shown modally. Adding or pasting
// a step brings it up once a run while the preference "Tips" is on.

#include <QStringList>

#include "dialogs/PaletteHidingDialog.h"

class Canvas;
class QCheckBox;
class QLabel;
class QPushButton;

class TipWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  // The one window, made on first use; closing it ends it, so the next use starts afresh.
  static TipWindow* instance();
  static bool exists();

  // The tips the program carries, in their order.
  static QStringList builtInTips();

  Canvas* RoundRectangle1;
  Canvas* Canvas1;
  QLabel* StaticText2;
  QLabel* tipInfo;
  QCheckBox* startupCheckbox;
  QPushButton* closePushButton;
  QPushButton* backButton;
  QPushButton* nextButton;

  // The last index of the tip list, taken on opening, and the index on screen.
  int tipCount = -1;
  int currentTip = 0;

  // Loads "Tips" and "Tip#" and shows the tip after the last one seen.
  void Event_Open();
  // Brings currentTip into the list (past the end: the first; before it: the last), shows it and
  // stores it under "Tip#".
  void showTips();
  // A tip as the window shows it.
  static QString displayText(const QString& tip);
  void nextButton_Action();
  void backButton_Action();
  void closePushButton_Action();

 protected:
  // However the window closes, the check box goes into "Tips".
  void done(int result) override;

 public:
  ~TipWindow() override;

 private:
  TipWindow();
};
