// Showing windows around the main window, floating palettes, the main window's modified mark.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "platform/RuntimeException.h"

namespace Methods {

namespace {
// Ends a local event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) loop_->quit();
    return false;
  }

 private:
  QWidget* window_;
  QEventLoop* loop_;
};

bool isFloating(const QWidget* w) { return w->isWindow() && w->windowType() == Qt::Tool; }

// Windows a user sees as windows: not menus, tooltips or the desktop.
bool isOrdinaryWindow(const QWidget* w) {
  if (!w->isWindow()) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

QList<QPointer<QWidget>> windowList() {
  QList<QPointer<QWidget>> list;
  for (QWidget* w : QApplication::topLevelWidgets()) list.append(w);
  return list;
}
}  // namespace

void showWindow(QWidget* window, bool modal) {
  TW_TRAIL("Methods.showWindow");
  if (!window) return;
  // The main window's content area, below its menu bar, is what the dialog centres over. Before
  // the main window is built or placed (its frame is then Qt's guess) the screen serves instead.
  QRect over;
  const QMainWindow* main = MainWindowHost::current() ? MainWindowHost::current()->mainWindow() : nullptr;
  if (main && main->isVisible() && main->centralWidget())
    over = QRect(main->centralWidget()->mapToGlobal(QPoint(0, 0)), main->centralWidget()->size());
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    over = screen->availableGeometry();
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  const int left = int(over.x() + over.width() / 2.0 - window->width() / 2.0);
  const int top = int(over.y() + over.height() / 2.0 - window->height() / 2.0);
  window->setGeometry(left, top, window->width(), window->height());
  if (!modal) {
    window->show();
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    return;
  }
  QPointer<QWidget> guard(window);
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  HideWatcher watcher(window, &loop);
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window->show();
  if (guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
  if (guard) guard->removeEventFilter(&watcher);
}

void hideFloating() {
  TW_TRAIL("Methods.hideFloating");
  for (const QPointer<QWidget>& w : windowList()) {
    if (w && isFloating(w) && w->isVisible()) w->hide();
    QCoreApplication::processEvents();
  }
}

void showFloating() {
  TW_TRAIL("Methods.showFloating");
  for (const QPointer<QWidget>& w : windowList()) {
    if (w && isFloating(w)) w->show();
    QCoreApplication::processEvents();
  }
}

void closeWindows() {
  TW_TRAIL("Methods.closeWindows");
  const QWidget* main = MainWindowHost::currentWidget();
  for (const QPointer<QWidget>& w : windowList()) {
    if (w && w != main && isOrdinaryWindow(w)) w->close();
    QCoreApplication::processEvents();
  }
}

void setProxyIcon(bool force) {
  TW_TRAIL("Methods.setProxyIcon");
  if (windowModified == ProjectModified && !force) return;
  MainWindowHost* host = MainWindowHost::current();
  if (!host) return;
  QMainWindow* main = host->mainWindow();
  UtilityModule::SetWindowModified(main);
  const QString document = host->documentFile();
  if (!document.isEmpty())
    UtilityModule::SetProxyAlias(main, document);
  else
    UtilityModule::SetProxyCreatorAndType(main);
  windowModified = ProjectModified;
}

}  // namespace Methods
