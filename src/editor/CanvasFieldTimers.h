#pragma once
// The two timers every editor owns: the caret blink and the deferred redraw after typing. Both
// tick every 100 ms and run only while their editor has the focus.

#include <QPointer>
#include <QTimer>

class CanvasField;

class CanvasFieldTimer : public QTimer {
 public:
  explicit CanvasFieldTimer(CanvasField* canvas);
  QPointer<CanvasField> myCanvas;
  void Action();
};

class typingTimer : public QTimer {
 public:
  explicit typingTimer(CanvasField* canvas);
  QPointer<CanvasField> myCanvas;
  void Action();
};
