#include "mainwindow/WindowMembers.h"

#include "mainwindow/OutlineWindow.h"

WindowTimer::WindowTimer(OutlineWindow* window, const QString& name, int mode, int period)
    : QObject(window), window_(window), mode_(TimerMode::Off), period_(period) {
  setObjectName(name);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &WindowTimer::fire);
  setMode(mode);
}

void WindowTimer::setMode(int mode) {
  mode_ = mode;
  timer_.stop();
  if (mode != TimerMode::Single && mode != TimerMode::Multiple) return;
  timer_.setSingleShot(mode == TimerMode::Single);
  timer_.start(std::max(period_, 0));
}

void WindowTimer::setPeriod(int period) {
  period_ = period;
  if (timer_.isActive()) timer_.start(std::max(period_, 0));
}

void WindowTimer::fire() {
  if (mode_ == TimerMode::Single) mode_ = TimerMode::Off;  // a single shot turns itself off
  if (Action) Action(this);
}

WindowThread::WindowThread(OutlineWindow* window, const QString& name) : QObject(window), window_(window) {
  setObjectName(name);
}

void WindowThread::Run() {
  if (state_ != State::Idle) return;
  state_ = State::Queued;
  QTimer::singleShot(0, this, [this] {
    state_ = State::Running;
    struct Done {
      WindowThread* t;
      ~Done() {
        t->state_ = State::Idle;
        ++t->runs_;
      }
    } done{this};
    if (RunHandler) RunHandler(this);
  });
}
