#pragma once
// One remembered project file in the File menu, or the separator after them.

#include <QAction>

class RecentMenuItem : public QAction {
  Q_OBJECT
 public:
  // A file item: its text is the file's name with every "&" doubled so the menu shows it.
  explicit RecentMenuItem(const QString& path, QObject* parent = nullptr);
  // The separator between the files and Quit.
  static RecentMenuItem* makeSeparator(QObject* parent = nullptr);

  // The file's saved reference (its absolute path); empty on the separator.
  QString SaveInfo;
  bool Separator = false;

  // Chosen: opens the file through the main window once its controls are ready.
  bool Event_Action();

  // The text a file shows in the menu.
  static QString menuText(const QString& path);

 private:
  RecentMenuItem(QObject* parent, bool separator);
};
