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

void OutlineWindow::AddMenuHandlers() {
  const std::pair<const char*, bool (OutlineWindow::*)()> handlers[] = {
      {"FileSave", &OutlineWindow::_FileSave_Action},
      {"FileSaveAs", &OutlineWindow::_FileSaveAs_Action},
      {"FileOpen", &OutlineWindow::_FileOpen_Action},
      {"FileNew", &OutlineWindow::_FileNew_Action},
      {"FormatShowRuler", &OutlineWindow::_FormatShowRuler_Action},
      {"FormatElements", &OutlineWindow::_FormatElements_Action},
      {"OptionsShowContentIcons", &OutlineWindow::_OptionsShowContentIcons_Action},
      {"FileOpenFrambrookProject", &OutlineWindow::_FileOpenFrambrookProject_Action},
      {"FileSaveAsFrambrookProject", &OutlineWindow::_FileSaveAsFrambrookProject_Action},
      {"ToolsWordCount", &OutlineWindow::_ToolsWordCount_Action},
      {"EditCopyStep", &OutlineWindow::_EditCopyStep_Action},
      {"EditPasteStep", &OutlineWindow::_EditPasteStep_Action},
      {"FileImport", &OutlineWindow::_FileImport_Action},
  };
  for (const auto& [name, handler] : handlers) {
    const auto h = handler;
    menuHandlers_[QString::fromLatin1(name)] = [this, h] { return (this->*h)(); };
  }
  menuHandlers_[QStringLiteral("EditUndo")] = [this] { return _EditUndo_Action(); };
  menuHandlers_[QStringLiteral("EditRedo")] = [this] { return _EditRedo_Action(); };
  // Items of the menu bar whose command has a handler here reach it when chosen. Undo, Redo and
  // the editors' own items are wired by the Edit menu.
  static const QStringList ownWiring = {QStringLiteral("EditUndo"), QStringLiteral("EditRedo")};
  for (QAction* action : menuBar()->findChildren<QAction*>()) {
    const QString name = action->objectName();
    if (ownWiring.contains(name) || !menuHandlers_.count(name)) continue;
    connect(action, &QAction::triggered, this, [this, name] { menuHandlers_.at(name)(); });
  }
}

std::function<bool()> OutlineWindow::menuHandler(const QString& itemName) const {
  const auto it = menuHandlers_.find(itemName);
  return it == menuHandlers_.end() ? std::function<bool()>() : it->second;
}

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

void OutlineWindow::topToolbar_Open(KillerToolBar* bar) {
  const char* const buttons[][2] = {
      {"undo", "Undo"},         {"redo", "Redo"},
      {"cut", "Cut"},           {"copy", "Copy"},
      {"paste", "Paste"},       {"bold", "Bold"},
      {"italic", "Italic"},     {"underline", "Underline"},
      {"color", "Text Color"},  {"strikeout", "Strikeout"},
      {"left", "Left Alignment"}, {"center", "Center Alignment"},
      {"right", "Right Alignment"}, {"justified", "Justified Alignment"},
      {"highlight", "Highlight"}, {"splitscreen", "Split Screen"}};
  for (const auto& b : buttons) bar->addButton(QString::fromLatin1(b[0]), QString::fromLatin1(b[1]));
  for (const char* off : {"undo", "redo", "cut", "copy"}) bar->EnableButton(QString::fromLatin1(off), false, false);
  bar->setButtonColor(QStringLiteral("color"), ColorTBColor, false);
  bar->SelectButton(QStringLiteral("splitscreen"), true, false);
  createHighlightMenu();
  bar->setButtonMenu(QStringLiteral("highlight"), highlightMenu);
}

void OutlineWindow::topToolbar_HelpTagText(KillerToolBar* bar, const QString& text) { bar->setToolTip(text); }

void OutlineWindow::topToolbar_Action(KillerToolBar*, const QString& name, const QString&) {
  if (name == QLatin1String("splitscreen")) {
    if (windowSplitter_->IsDocked())
      windowSplitter_->Undock();
    else
      windowSplitter_->Dock(false);
  } else if (name == QLatin1String("undo")) {
    _EditUndo_Action();
  } else if (name == QLatin1String("redo")) {
    _EditRedo_Action();
  }
}

void OutlineWindow::topToolbar_MouseExit(KillerToolBar* bar) { bar->setToolTip(QString()); }

void OutlineWindow::bottomToolbar_Open(KillerToolBar* bar) {
  const char* const buttons[][2] = {{"home", "First Step"},    {"back", "Step Back"},  {"add", "Add Step"},
                                    {"delete", "Delete Step"}, {"forward", "Step Forward"}, {"end", "Last Step"},
                                    {"up", "Move Step Up"},    {"down", "Move Step Down"}};
  for (const auto& b : buttons) bar->addButton(QString::fromLatin1(b[0]), QString::fromLatin1(b[1]));
}

void OutlineWindow::bottomToolbar_HelpTagText(KillerToolBar* bar, const QString& text) {
  bar->setToolTip(tabsPanel_->Value() == 4 ? QString() : text);
}

void OutlineWindow::bottomToolbar_MouseExit(KillerToolBar* bar) { bar->setToolTip(QString()); }

void OutlineWindow::enableConsole(bool enabled) {
  if (enabled == consoleEnabled) return;
  consoleEnabled = enabled;
  for (const char* name : {"home", "back", "add", "delete", "forward", "end", "up", "down"})
    bottomToolbar_->EnableButton(QString::fromLatin1(name), enabled, false);
  bottomToolbar_->update();
}

void OutlineWindow::setColorTB(const QColor& color) {
  ColorTBColor = color;
  topToolbar_->setButtonColor(QStringLiteral("color"), color, true);
}

void OutlineWindow::setCutCopy(bool selection) {
  SelectedText = selection;
  topToolbar_->EnableButton(QStringLiteral("cut"), selection, true);
  topToolbar_->EnableButton(QStringLiteral("copy"), selection, true);
}

void OutlineWindow::checkClipBoard() {
  if (tabsPanel_->Value() == 3) return;
  const bool hasText = !QGuiApplication::clipboard()->text().isEmpty();
  const QString paste = QStringLiteral("paste");
  if (hasText != topToolbar_->ButtonEnabled(paste)) topToolbar_->EnableButton(paste, hasText, true);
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

void OutlineWindow::spellThread_Run(WindowThread*) {
  // The dictionary and the thesaurus load off the GUI thread once the spelling engine exists;
  // until then there is nothing to wait for.
  loadingDictionary = false;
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

