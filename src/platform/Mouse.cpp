#include "platform/Mouse.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace Mouse {

namespace {

struct State {
  Qt::MouseButtons buttons;
  QPoint global;
};

State& state() {
  static State s;
  return s;
}

class MouseStateFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        // A mouse event also reaches the filter for each parent it is passed on to; following it
        // again changes nothing.
        track(*static_cast<QMouseEvent*>(event));
        break;
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) clear();
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

void install() {
  static MouseStateFilter* filter = nullptr;
  if (filter || !QCoreApplication::instance()) return;
  filter = new MouseStateFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

void track(const QMouseEvent& event) {
  // The event's own list of held buttons is after the press or release it reports.
  state().buttons = event.buttons();
  state().global = event.globalPosition().toPoint();
}

bool ButtonDown() { return state().buttons != Qt::NoButton; }

QPoint GlobalPosition() { return state().global; }

void clear() { state().buttons = Qt::NoButton; }

}  // namespace Mouse
