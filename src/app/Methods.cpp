#include "app/Methods.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/App.h"
#include "mainwindow/OutlineWindow.h"

namespace Methods {

void setDisplayFont() {
  // The desktop's interface font, unless the user chose one of the installed fonts instead.
  const QFont system = QApplication::font();
  DisplayTextFont = QFontInfo(system).family();
  DisplayTextSize = system.pointSize() > 0 ? system.pointSize() : 12;
  if (App::exists() && App::instance()->mPrefs &&
      !App::instance()->mPrefs->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) {
    const QString chosen = App::instance()->mPrefs->GetString(QStringLiteral("DSFont"));
    if (FontsArray.contains(chosen)) DisplayTextFont = chosen;
  }
}

void showWindow(QWidget* window, bool modal) {
  if (!window) return;
  QWidget* main = OutlineWindow::instance();
  QRect area = main->isVisible() ? main->frameGeometry() : QRect();
  if (area.isEmpty()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
  }
  window->adjustSize();
  QRect frame = window->frameGeometry();
  frame.moveCenter(area.center());
  window->move(frame.topLeft());
  if (modal) {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
  } else {
    window->show();
  }
}

}  // namespace Methods
