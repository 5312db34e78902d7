#pragma once
// The main window: the hub of the open project. It holds the views, the step list and the
// scene list, runs deferred actions one at a time and polls for a second launch's signal.

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>

#include "app/CrashReport.h"
#include "app/EditorPort.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

class HPSocket;
class ListBox;
class PagePanel;
class QMenu;
class StatusBarClass;

class OutlineWindow : public QMainWindow, public UndoWindow {
  Q_OBJECT
 public:
  static OutlineWindow* instance();
  static bool exists();
  // Ends the one instance (tests; program end).
  static void destroy();

  UndoableListbox* OutlineList() const { return outlineList_; }
  ListBox* SceneList() const { return sceneList_; }
  PagePanel* TabsPanel() const { return tabsPanel_; }
  // The list panel beside the views: page 0 the step list, 1 the glossary, 2 the scratch pad.
  PagePanel* ListPanel() const { return listPanel_; }
  ListBox* GlossaryList() const { return glossaryList_; }
  UndoableListbox* ScratchPadList() const { return scratchPadList_; }
  StatusBarClass* StatusBar() const { return statusBar_; }
  HPSocket* HPSocket1() const { return hpSocket_; }
  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* EditMenu() const { return editMenu_; }

  // The editor of a view as the application services see it; null while the view has none.
  EditorPort* editorPort(EditorRole role) const;
  void setEditorPort(EditorRole role, EditorPort* port);

  // The file of the open project; empty while the project was never saved.
  QString Document;

  // Menus are about to show: recomputes what they hold (after the undo window's own part).
  void OutlineWindow_EnableMenuItems();

  // What the lists' undo asks of the views. The views' editors are not attached yet, so these
  // keep the lists on screen up to date and otherwise leave the editors alone.
  void SaveData();
  void setFieldsData(bool, bool);
  void resetFieldsData();
  void setStepCanvas(int step);
  void UpdateListbox();
  void setFieldFocus();
  // A click on a clickable status bar section.
  void StatusBar_MouseClick(StatusBarClass* bar, const QString& label, const QString& helpTag);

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

  void buildFileMenu();
  void buildEditMenu();

  UndoableListbox* outlineList_;
  ListBox* sceneList_;
  PagePanel* tabsPanel_;
  PagePanel* listPanel_;
  ListBox* glossaryList_;
  UndoableListbox* scratchPadList_;
  StatusBarClass* statusBar_;
  HPSocket* hpSocket_;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  std::map<EditorRole, EditorPort*> editorPorts_;
  QTimer glitchTimer_;
  QStringList glitchQueue_;
  std::map<QString, std::function<void()>> deferredActions_;
};
