#pragma once
// The main window: the hub of the open project. It holds the views, the step list and the
// scene list, runs deferred actions one at a time and polls for a second launch's signal.

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>

#include "app/CrashReport.h"

class ListBox;
class PagePanel;

class OutlineWindow : public QMainWindow {
  Q_OBJECT
 public:
  static OutlineWindow* instance();
  static bool exists();
  // Ends the one instance (tests; program end).
  static void destroy();

  ListBox* OutlineList() const { return outlineList_; }
  ListBox* SceneList() const { return sceneList_; }
  PagePanel* TabsPanel() const { return tabsPanel_; }

  // Opens a project: with the source "Recent" the path names the file; queues "OpenFile"
  // ("OpenFrambrookFile" for the sibling format) or says the file no longer exists.
  void OpenFile(const QString& path, const QString& source, bool sibling);
  // The request the deferred "OpenFile" action works on.
  QString openFilePath;
  QString openFileSource;

  // The start-up sequence that prepares the window and queues the first project to open.
  void startUpThread_Run();

  // Queues a named action for the 1 ms deferred-action timer; actions run one at a time in order.
  void runGlitchTimer(const QString& action);
  // Registers what a named deferred action does.
  void setDeferredAction(const QString& action, std::function<void()> handler);
  QStringList pendingActions() const { return glitchQueue_; }

  // Polls every 100 ms for "btf.tmp", the signal of a second launch.
  QTimer KeyboardTimer;
  void KeyboardTimer_Action();

  // The crash report's view of the window.
  void fillCrashState(CrashReport::ProgramState& state) const;

  // Places the window by "top:left:width:height"; at least 780 by 525, a negative top or left centres it.
  void applyWindowSettings(const QString& settings);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  OutlineWindow();
  ~OutlineWindow() override;
  void GlitchTimer_Action();

  ListBox* outlineList_;
  ListBox* sceneList_;
  PagePanel* tabsPanel_;
  QTimer glitchTimer_;
  QStringList glitchQueue_;
  std::map<QString, std::function<void()>> deferredActions_;
};
