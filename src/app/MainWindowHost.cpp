#include "app/MainWindowHost.h"

#include <QMainWindow>

namespace {
MainWindowHost* theHost = nullptr;
}

MainWindowHost* MainWindowHost::current() { return theHost; }

QWidget* MainWindowHost::currentWidget() { return theHost ? theHost->mainWindow() : nullptr; }

void MainWindowHost::install(MainWindowHost* host) { theHost = host; }

void MainWindowHost::remove(const MainWindowHost* host) {
  if (theHost == host) theHost = nullptr;
}
