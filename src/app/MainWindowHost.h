#pragma once
// What the application services ask of the main window: its status bar, panels and lists, the
// File menu, the open project, the update socket, the editor of a view and the crash report's
// view of it. The window registers itself once it is built and clears the registration when it
// goes; a service finds it through current(), which answers null in between, so no service (the
// crash report least of all) ever creates a window.

#include <QString>

#include "app/CrashReport.h"
#include "app/EditorPort.h"

class HPSocket;
class ListBox;
class PagePanel;
class QMainWindow;
class QMenu;
class QWidget;
class StatusBarClass;

class MainWindowHost {
 public:
  // The registered main window; null while none is built.
  static MainWindowHost* current();
  // The registered main window as a widget (a parent for messages); null while none is built.
  static QWidget* currentWidget();
  // Registers a window; a later registration replaces an earlier one.
  static void install(MainWindowHost* host);
  // Clears the registration when it is this window's.
  static void remove(const MainWindowHost* host);

  // The window itself: the parent of its messages, what dialogs centre over, what the modified
  // mark and the proxy icon are shown on.
  virtual QMainWindow* mainWindow() = 0;
  virtual StatusBarClass* StatusBar() const = 0;
  // The view shown: 0 Outline, 1 Script, 2 Notes, 3 Glossary, 4 Title Page, 5 Scratch Pad.
  virtual PagePanel* TabsPanel() const = 0;
  // The list shown: 0 the steps, 1 the glossary, 2 the scenes, 3 the scratch pad.
  virtual PagePanel* ListPanel() const = 0;
  virtual ListBox* OutlineList() const = 0;
  virtual ListBox* GlossaryList() const = 0;
  virtual ListBox* ScratchPadList() const = 0;
  virtual QMenu* FileMenu() const = 0;
  virtual HPSocket* HPSocket1() const = 0;
  // The editor of a view as the services see it; null while the view has none.
  virtual EditorPort* editorPort(EditorRole role) const = 0;
  // The open project's file; empty while it was never saved.
  virtual QString documentFile() const = 0;
  // Opens a project after the save question (see the window's own description).
  virtual void OpenFile(const QString& path, const QString& source, bool sibling) = 0;
  virtual void fillCrashState(CrashReport::ProgramState& state) const = 0;

 protected:
  ~MainWindowHost() = default;
};
