#include "mainwindow/InfoWindows.h"

#include "app/Methods.h"
#include "app/HPSocket.h"
#include "dialogs/ProjectWindow.h"
#include "dialogs/SupportWindow.h"
#include "dialogs/SymbolWindow.h"
#include "dialogs/UpdateWindow.h"
#include "mainwindow/OutlineWindow.h"

namespace InfoWindows {

void registerOn(OutlineWindow& main) {
  main.setDeferredAction(QStringLiteral("ProjectInfo"), [] { Methods::showWindow(ProjectWindow::instance(), true); });
  auto showUpdate = [] { Methods::showWindow(UpdateWindow::instance(), true); };
  main.commandWindows[QStringLiteral("UpdateWindow")] = showUpdate;
  main.commandWindows[QStringLiteral("SymbolWindow")] = [] { SymbolWindow::instance()->showOverMainWindow(); };
  main.commandWindows[QStringLiteral("SupportWindow")] = [] { Methods::showWindow(SupportWindow::instance(), true); };
  // The automatic check opens the window only for a newer version; the window asks again itself.
  main.HPSocket1()->OfferUpdate = showUpdate;
}

}  // namespace InfoWindows
