#include "app/RecentMenuItem.h"

#include <QFileInfo>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"

RecentMenuItem::RecentMenuItem(const QString& path, QObject* parent) : QAction(menuText(path), parent) {
  SaveInfo = QFileInfo(path).absoluteFilePath();
  connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

RecentMenuItem::RecentMenuItem(QObject* parent, bool separator) : QAction(parent) {
  Separator = separator;
  // No text: a styled menu draws a separator's text as a section title, a stray "-" item.
  setSeparator(separator);
}

RecentMenuItem* RecentMenuItem::makeSeparator(QObject* parent) { return new RecentMenuItem(parent, true); }

QString RecentMenuItem::menuText(const QString& path) {
  QString name = QFileInfo(path).fileName();
  return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool RecentMenuItem::Event_Action() {
  TW_TRAIL("RecentMenuItem.Action");
  MainWindowHost* main = MainWindowHost::current();
  if (!main || !Methods::Controls || Separator) return false;
  CanvasFieldGlobals::ACOff();
  main->OpenFile(SaveInfo, QStringLiteral("Recent"), false);
  return false;
}
