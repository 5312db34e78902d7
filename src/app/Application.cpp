#include "app/Application.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/App.h"

namespace {
[[noreturn]] void onTerminate() {
  if (std::exception_ptr error = std::current_exception()) Application::reportUnhandled(error, false);
  std::abort();
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tellwick"));
  setOrganizationName(QStringLiteral("Tellwick"));
  setApplicationVersion(QStringLiteral("%1.%2.%3").arg(TELLWICK_MAJOR_VERSION).arg(TELLWICK_MINOR_VERSION).arg(TELLWICK_BUG_VERSION));
  std::set_terminate(onTerminate);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportUnhandled(std::current_exception(), true);
    return false;
  }
}

void Application::reportUnhandled(std::exception_ptr error, bool showMessage) {
  static bool reporting = false;
  if (reporting) return;  // a failure inside the report itself is not reported again
  reporting = true;
  platform::RuntimeException failure = platform::toRuntimeException(error);
  try {
    App::instance()->Event_UnhandledException(failure);
  } catch (...) {
    // The log could not be written; the user still sees the message.
  }
  const QString message = failure.message();
  std::fprintf(stderr, "Tellwick: unhandled failure: %s\n", message.toLocal8Bit().constData());
  if (showMessage) {
    QString shown = message;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox::critical(nullptr, QStringLiteral("Tellwick"), shown);
  }
  reporting = false;
}
