#pragma once
// The splash window: shows while the main window is prepared, with a blue ball running along a
// row of grey ones, then places and shows the main window. Help > About makes a new one as the
// About box (no balls), which any click or key closes.

#include <QImage>
#include <QTimer>
#include <QWidget>

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static SplashWindow* instance();
  static bool exists();
  ~SplashWindow() override;

  static constexpr int kWidth = 500;
  static constexpr int kHeight = 325;
  // Where the ball strip lies on the picture, and where its first ball lies in the strip.
  static constexpr QPoint kStripAt{45, 205};
  static constexpr QPoint kFirstBall{40, 10};

  // The blue ball, 1 to 10; 0 and 11 show every ball grey.
  int ballCounter = 0;
  // Made while Methods::About was set: no balls, and a click or key closes it.
  bool aboutBox() const { return about_; }

  // The start-up picture with the balls for ballCounter, shown at once.
  void createBallPic();
  // The About picture: no balls.
  void createSplash();
  void startAnimation();
  void animate();
  const QImage& picture() const { return picture_; }

  static QString versionLine();
  static QString noticeLine();
  // The row of ten balls, white where no ball is, for a given blue ball.
  static QImage ballStrip(int blueBall);

  // Fired once by start-up: runs the main window's start-up sequence and arms startUpTimer.
  QTimer SplashTimer;
  QTimer animationTimer;
  // Waits for the start-up sequence, then places and shows the main window.
  QTimer startUpTimer;

  void SplashTimer_Action();
  void animationTimer_Action();
  void startUpTimer_Action();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  SplashWindow();
  // The splash picture with the version and notice lines, and the balls when `withBalls`.
  QImage compose(bool withBalls) const;
  QImage picture_;
  bool about_ = false;
  bool palettesHidden_ = false;
};
