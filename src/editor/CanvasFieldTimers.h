#pragma once
// The two timers every editor owns: the caret blink and the deferred redraw after typing. Both
// tick every 100 ms and run only while their editor has the focus.

#include <QPointer>
#include <QTimer>

#include "platform/TimerMode.h"

class CanvasField;

class CanvasFieldTimer : public QTimer {
 public:
  explicit CanvasFieldTimer(CanvasField* canvas);
  // Multiple while the caret blinks, Off while its editor is out of focus.
  int Mode() const {
    return !isActive() ? TimerMode::Off : isSingleShot() ? TimerMode::Single : TimerMode::Multiple;
  }
  QPointer<CanvasField> myCanvas;
  void Action();
};

class typingTimer : public QTimer {
 public:
  explicit typingTimer(CanvasField* canvas);
  QPointer<CanvasField> myCanvas;
  void Action();
};
