#pragma once
// The tip of the day: a short hint on writing or on the program, shown modally. Adding or pasting
// a step brings it up once a run while the preference "Tips" is on.

#include <QDialog>
#include <QStringList>

class Canvas;
class QLabel;
class QPushButton;

class TipWindow : public QDialog {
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

  // The floating palettes and the completion popup stay out of the way while it shows.
  void setVisible(bool visible) override;

 private:
  TipWindow();
  ~TipWindow() override;
  bool hidPalettes_ = false;
};
