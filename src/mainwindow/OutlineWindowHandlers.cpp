// Handlers of the controls' events and the menu commands of the main window: focus bookkeeping,
// border colours, scroll bars and rulers, the toolbars' buttons, the console, the timers and the
// steps' write-back. A control's event is bound only once its handler does something; an unbound
// event does nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditorScrollBars.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/RuntimeException.h"
#include "project/ProjectSections.h"
#include "project/ProjectWindow.h"
#include "undo/UndoableListbox.h"

namespace {
const QColor kBorder(127, 157, 185);
}  // namespace

// ---- Menu commands ----

// The handler table and the other commands: MenuCommands.cpp.

bool OutlineWindow::_ToolsWordCount_Action() {
  CanvasFieldGlobals::ACOff();
  runGlitchTimer(QStringLiteral("WordCount"));
  return false;
}

bool OutlineWindow::_FormatShowRuler_Action() {
  ToggleRuler();
  return false;
}

bool OutlineWindow::_OptionsShowContentIcons_Action() {
  ToggleListbox();
  return false;
}

bool OutlineWindow::_FileSaveAsFrambrookProject_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  Methods::SaveFrambrookFile();
  return false;
}

void OutlineWindow::bindEditors() {
  bindFieldEvents();
  bindScriptMode();
  bindScratchPad();
}

// ---- Lists' events ----

// ---- Drawn canvases ----
// The badge, the title strip's toggle, the notebook strips and the script scroll bar: StepPictures.cpp.

// ---- Toolbars, console and status bar ----

// The top toolbar and the step console: Toolbars.cpp.

void OutlineWindow::enableConsole(bool enabled) {
  TW_TRAIL("OutlineWindow.enableConsole");
  if (enabled == consoleEnabled) return;
  consoleEnabled = enabled;
  // The console shows the change when it next repaints.
  for (const char* name : {"home", "back", "add", "delete", "forward", "end", "up", "down"})
    bottomToolbar_->EnableButton(QString::fromLatin1(name), enabled, false);
  bottomToolbar_->update();
}

void OutlineWindow::setColorTB(const QColor& color) {
  TW_TRAIL("OutlineWindow.setColorTB");
  ColorTBColor = color;
  topToolbar_->setButtonColor(QStringLiteral("color"), color, true);
}

// The clipboard buttons follow the selection as it changes. The Edit menu's items take the same
// state whenever the menu opens (the editor's own enabling); while it is closed they stay on, so
// that their shortcuts always reach the editor, which decides for itself.
void OutlineWindow::setCutCopy(bool selection) {
  TW_TRAIL("OutlineWindow.setCutCopy");
  SelectedText = selection;
  const QString cut = QStringLiteral("cut"), copy = QStringLiteral("copy");
  const bool cutOn = topToolbar_->ButtonEnabled(cut), copyOn = topToolbar_->ButtonEnabled(copy);
  if (selection && !(cutOn && copyOn)) {
    // The glossary's definitions are read-only: they can be copied, never cut.
    if (!cutOn && tabsPanel_->Value() != 3) {
      topToolbar_->EnableButton(cut, true, true);
    }
    if (!copyOn) topToolbar_->EnableButton(copy, true, true);
  } else if (!selection && (cutOn || copyOn)) {
    topToolbar_->EnableButton(cut, false, true);
    topToolbar_->EnableButton(copy, false, true);
  }
}

void OutlineWindow::checkClipBoard() {
  TW_TRAIL("OutlineWindow.checkClipBoard");
  if (tabsPanel_->Value() == 3) return;
  const bool hasText = !QGuiApplication::clipboard()->text().isEmpty();
  const QString paste = QStringLiteral("paste");
  if (hasText == topToolbar_->ButtonEnabled(paste)) return;
  topToolbar_->EnableButton(paste, hasText, true);
}

// ---- Timers and threads ----

void OutlineWindow::stopTimers() {
  TW_TRAIL("OutlineWindow.stopTimers");
  for (CanvasField* field : {titleField_, sceneField_, scriptField_, notesField_, tpField_, glossaryField_,
                             scratchPadField_, spTitleField_})
    if (field->myTimer) field->myTimer->stop();
  for (WindowTimer* timer : {keyboardTimer_, autoSaveTimer_, sceneListTimer_, glitchTimer_, sluglineTimer_})
    timer->setMode(TimerMode::Off);
  // Whatever was still waiting never runs on a closed window.
  glitchQueue_.clear();
  GlitchAction.clear();
}

void OutlineWindow::SceneListThread_Run(WindowThread*) {
  TW_TRAIL("OutlineWindow.SceneListThread");
  if (doubleClickModeChange) return;
  updateSceneList(0, true);
  dragReorderScenes = false;
}

void OutlineWindow::sluglineTimer_Action(WindowTimer*) {
  if (drawSlugLineFrame) drawSlugLineFrame(scriptField_);
}

// ---- Step views and lists: StepList.cpp ----

