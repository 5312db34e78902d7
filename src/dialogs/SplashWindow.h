#pragma once
// The splash window: shows while the main window is prepared, then hands over to it. Help > About
// shows it again as the About box, which a click closes.

#include <QImage>
#include <QTimer>
#include <QWidget>

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static SplashWindow* instance();
  static bool exists();
  ~SplashWindow() override;

  // Draws the splash picture.
  void createBallPic();

  // Fired once by start-up: runs the main window's start-up sequence and arms startUpTimer.
  QTimer SplashTimer;
  // Waits for the start-up sequence, then places and shows the main window.
  QTimer startUpTimer;

  void SplashTimer_Action();
  void startUpTimer_Action();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  SplashWindow();
  QImage picture_;
};
