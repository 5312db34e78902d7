#include "platform/ModalFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ModalFocus {

namespace {

bool isModalWindow(const QWidget* w) {
  if (!w->isWindow() || !w->isModal()) return false;
  const Qt::WindowType type = w->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

class ModalFocusFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide) return false;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    if (type == QEvent::Show) {
      if (isModalWindow(w)) opened(w);
    } else {
      closed(w);
    }
    return false;
  }

 private:
  struct Open {
    QPointer<QWidget> modal;
    QPointer<QWidget> returnTo;
  };

  void opened(QWidget* modal) {
    open_.removeIf([](const Open& o) { return !o.modal; });
    for (const Open& o : open_)
      if (o.modal == modal) return;
    // The window in front now; while the window system has not yet settled after a dialog that
    // just closed, the window that dialog returns to.
    QWidget* before = QApplication::activeWindow();
    if (!before || before == modal || !before->isVisible()) before = pending_;
    if (!before && modal->parentWidget()) before = modal->parentWidget()->window();
    open_.append(Open{modal, before});
  }

  void closed(QWidget* window) {
    for (qsizetype i = 0; i < open_.size(); ++i) {
      if (open_[i].modal != window) continue;
      pending_ = open_[i].returnTo;
      open_.removeAt(i);
      // After the dialog's own closing work, and after the caller has gone on (it may open the
      // next dialog at once).
      QTimer::singleShot(0, this, [this] { giveBack(); });
      return;
    }
  }

  void giveBack() {
    QWidget* target = pending_;
    if (!target) return;
    // Another modal window is up: it has the keyboard, and its closing gives it back.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != target) return;
    pending_ = nullptr;
    if (!target->isVisible() || target->isMinimized()) return;
    // A visible window the user has gone to in the meantime keeps the keyboard.
    QWidget* active = QApplication::activeWindow();
    if (active && active != target && active->isVisible() && !isModalWindow(active)) return;
    target->activateWindow();
  }

  QList<Open> open_;
  QPointer<QWidget> pending_;
};

}  // namespace

void install() {
  static ModalFocusFilter* filter = nullptr;
  if (filter || !QCoreApplication::instance()) return;
  filter = new ModalFocusFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace ModalFocus
