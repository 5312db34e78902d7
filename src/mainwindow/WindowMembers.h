#pragma once
// The main window's timers and threads. A timer has a Mode (a TimerMode: off, one shot, repeating) and a
// Period in milliseconds and hands its Action to the window. A "thread" runs its window handler
// as a step of the GUI event loop: widgets live on the GUI thread only, so the window's start-up
// and scene-list work never leaves it.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/TimerMode.h"

class OutlineWindow;

class WindowTimer : public QObject {
  Q_OBJECT
 public:
  WindowTimer(OutlineWindow* window, const QString& name, int mode, int period);

  int Mode() const { return mode_; }
  // Setting a mode other than Off (re)starts the count from now.
  void setMode(int mode);
  int Period() const { return period_; }
  void setPeriod(int period);
  bool isRunning() const { return timer_.isActive(); }

  OutlineWindow* window() const { return window_; }
  std::function<void(WindowTimer*)> Action;

 private:
  void fire();
  QTimer timer_;
  OutlineWindow* window_;
  int mode_;
  int period_;
};

class WindowThread : public QObject {
  Q_OBJECT
 public:
  WindowThread(OutlineWindow* window, const QString& name);

  int Priority = 5;
  int StackSize = 0;
  // Queues the Run handler on the event loop; a thread already queued or running is not queued twice.
  void Run();
  bool isRunning() const { return state_ != State::Idle; }
  // How often the handler has run to its end.
  int runs() const { return runs_; }

  OutlineWindow* window() const { return window_; }
  std::function<void(WindowThread*)> RunHandler;

 private:
  enum class State { Idle, Queued, Running };
  OutlineWindow* window_;
  State state_ = State::Idle;
  int runs_ = 0;
};
