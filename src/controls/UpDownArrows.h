#pragma once
// A pair of small up and down arrows beside a numeric field. A press on the upper half raises Up,
// on the lower half Down; holding the button repeats the step. Moving the pointer over the arrows
// raises MouseMove. The arrows never take the keyboard focus.

#include <QTimer>
#include <QWidget>
#include <functional>

class UpDownArrows : public QWidget {
 public:
  explicit UpDownArrows(QWidget* parent = nullptr);

  std::function<void(UpDownArrows*)> Up;
  std::function<void(UpDownArrows*)> Down;
  std::function<void(UpDownArrows*, int x, int y)> MouseMove;

  // The half pressed: 1 up, -1 down, 0 none.
  int pressed() const { return pressed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void step();
  int pressed_ = 0;
  QTimer repeat_;
};
