#pragma once
// A slider that tells its owner once when a press on it has ended, with the pointer's place and
// whether the press changed the value, and that can undo a live drag released outside it. The
// slider's own tracking may end a press before or after the poller sees the button up; either way
// the owner hears of each press once: one MouseUp, or one abort.

#include <QSlider>
#include <QTimer>
#include <functional>

// What the poller calls back when it finds the mouse button up.
class DragControl {
 public:
  virtual ~DragControl() = default;
  virtual void MouseUpAction() = 0;
};

// Polls the mouse button every 200 ms while a press is tracked.
class MouseUpTimer : public QTimer {
  Q_OBJECT
 public:
  explicit MouseUpTimer(QObject* parent = nullptr);
  // Repeats every period for `owner` until Stop or the tick that finds the button up.
  void Start(DragControl* owner);
  void Stop();
  // One tick.
  void Event_Action();

  DragControl* Owner = nullptr;
};

class CustomSlider : public QSlider, public DragControl {
  Q_OBJECT
 public:
  explicit CustomSlider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

  // Every value the thumb passes reaches the owner (Qt's tracking).
  bool LiveScroll() const { return hasTracking(); }
  void setLiveScroll(bool live) { setTracking(live); }

  // A silent change: Value and InitialValue become v and the owner hears nothing.
  void Set(int v);
  // A change made elsewhere, reported as a finished press at (-99999, -99999).
  void RemoteUpdate(int v);
  // The poller found the button up: ends the press where the pointer is now.
  void MouseUpAction() override;

  int InitialValue = 0;     // the value when the current press began; an abort returns to it
  bool HandleDrag = false;  // the owner took the present press over
  bool isRemoteUpdate = false;
  bool inControlRect = false;  // the last press ended inside the control
  bool AllowAbort = false;     // with LiveScroll, a drag released outside is undone

  MouseUpTimer* EndTimer() const { return endTimer_; }
  // The present press: still being tracked, and whether it changed the value.
  bool isDown() const { return isDown_; }
  bool changed() const { return changed_; }

  // ---- Events raised to the owner; an unset slot does nothing ----
  std::function<void()> Open;
  std::function<void(int x, int y, bool changed)> MouseUp;
  std::function<void()> ValueChanged;
  std::function<void(int x, int y)> MouseMove;
  std::function<void()> MouseExit;
  // True: the owner takes the press over and the slider leaves the thumb alone.
  std::function<bool(int x, int y)> MouseDown;

 protected:
  void DoMouseUp(int x, int y, bool changed);

  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void onValueChanged();

  MouseUpTimer* endTimer_;
  bool changed_ = false;
  bool isDown_ = false;
  bool updating_ = false;
  bool opened_ = false;
};
