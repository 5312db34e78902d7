#pragma once
// The tip of the day: a short hint on writing or on the program, shown modally. Adding or pasting
// a step brings it up once a run while the preference "Tips" is on.

#include <QStringList>

#include "dialogs/PaletteHidingDialog.h"

class Canvas;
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
  QLabel* StaticText2;
  QLabel* tipInfo;
  QPushButton* closePushButton;

 private:
  TipWindow();
  ~TipWindow() override;
};
