#include "mainwindow/InfoWindows.h"

#include "app/Methods.h"
#include "dialogs/ProjectWindow.h"
#include "mainwindow/OutlineWindow.h"

namespace InfoWindows {

void registerOn(OutlineWindow& main) {
  main.setDeferredAction(QStringLiteral("ProjectInfo"), [] { Methods::showWindow(ProjectWindow::instance(), true); });
}

}  // namespace InfoWindows
