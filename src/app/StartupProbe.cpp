#include "app/StartupProbe.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "app/Methods.h"
#include "mainwindow/OutlineWindow.h"

namespace StartupProbe {

void installFromEnvironment() {
  if (qEnvironmentVariableIsEmpty("TELLWICK_STARTUP_PROBE")) return;
  auto* clock = new QElapsedTimer;
  clock->start();
  auto* poll = new QTimer(QCoreApplication::instance());
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, clock] {
    // Never creates the window: it only looks once start-up has made it.
    if (!Methods::ApplicationLaunched || !OutlineWindow::exists()) return;
    OutlineWindow* main = OutlineWindow::instance();
    if (!main->isVisible() || !main->pendingActions().isEmpty()) return;
    poll->stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "shown %lld %ld\n", static_cast<long long>(clock->elapsed()), usage.ru_maxrss);
    std::fflush(stderr);
    delete clock;
    QCoreApplication::exit(0);
  });
  poll->start();
}

}  // namespace StartupProbe
