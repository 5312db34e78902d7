#include "project/ProjectWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "platform/ScopedFlag.h"
#include "project/Frambrook.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "platform/RuntimeException.h"
#include "project/FileTypes.h"
#include "project/ProjectReader.h"

namespace {

// The window's list panel has a page per list of the file's numbering (0 steps, 1 glossary,
// 2 scenes, 3 scratch pad); a panel of three pages has no scene page.
int panelFromFile(const PagePanel* panel, int list) {
  if (panel->count() >= 4) return list;
  return list == 3 ? 2 : (list == 2 ? 0 : list);
}
int panelToFile(const PagePanel* panel, int page) {
  if (panel->count() >= 4) return page;
  return page == 2 ? 3 : page;
}

}  // namespace

namespace MainWindowProject {

ProjectViews views() {
  OutlineWindow* w = OutlineWindow::instance();
  ProjectViews v;
  v.OutlineList = w->OutlineList();
  v.GlossaryList = w->GlossaryList();
  v.SceneList = w->SceneList();
  v.ScratchPadList = w->ScratchPadList();
  v.TitleField = w->TitleField();
  v.SceneField = w->SceneField();
  v.ScriptField = w->ScriptField();
  v.NotesField = w->NotesField();
  v.GlossaryField = w->GlossaryField();
  v.TPField = w->TPField();
  v.ScratchPadField = w->ScratchPadField();
  v.SPTitleField = w->SPTitleField();
  // An editor on a page never shown has not had its Open yet; the reader lays every editor out.
  for (CanvasField* e : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField, v.GlossaryField, v.TPField,
                         v.ScratchPadField, v.SPTitleField})
    if (e && !e->isOpened()) e->Event_Open();
  // The script editor lays out by its element table, which the window's set-up gives it.
  if (v.ScriptField && v.ScriptField->elementDict.count() == 0) OutlineWindow::setElementDictionary(v.ScriptField);
  v.ActiveField = w->ActiveField;
  v.TabsPanel = w->TabsPanel()->Value();
  v.ListPanel = panelToFile(w->ListPanel(), w->ListPanel()->Value());
  v.ScratchPadFont = w->ScratchPadFont;
  v.ScratchPadFontSize = w->ScratchPadFontSize;
  v.ScratchPadScriptFont = w->ScratchPadScriptFont;
  v.ScratchPadScriptFontSize = w->ScratchPadScriptFontSize;
  v.fileScriptZoom = w->fileScriptZoom;
  v.fileTitlePageZoom = w->fileTitlePageZoom;
  v.fileScratchPadZoom = w->fileScratchPadZoom;
  v.fileScratchPadScriptZoom = w->fileScratchPadScriptZoom;
  v.currentScratchPadIndex = w->currentScratchPadIndex;
  return v;
}

void applyViews(const ProjectViews& v) {
  OutlineWindow* w = OutlineWindow::instance();
  w->ScratchPadFont = v.ScratchPadFont;
  w->ScratchPadFontSize = v.ScratchPadFontSize;
  w->ScratchPadScriptFont = v.ScratchPadScriptFont;
  w->ScratchPadScriptFontSize = v.ScratchPadScriptFontSize;
  w->fileScriptZoom = v.fileScriptZoom;
  w->fileTitlePageZoom = v.fileTitlePageZoom;
  w->fileScratchPadZoom = v.fileScratchPadZoom;
  w->fileScratchPadScriptZoom = v.fileScratchPadScriptZoom;
  w->currentScratchPadIndex = v.currentScratchPadIndex;
  if (v.highlightButtonColor.isValid() && w->topToolbar())
    w->topToolbar()->setButtonColor(QStringLiteral("highlight"), v.highlightButtonColor, true);
  if (v.resetTitleTypingStyle) {
    w->StyleBold = true;
    w->StyleItalic = false;
    w->StyleUnderline = false;
    w->StyleColor = QColor(0, 0, 0);
  }
  if (w->ACIcon()) w->ACIcon()->update();  // shows the step title's scene-heading switch
  // The list page first: turning to the view then shows the list that view goes with (the scratch
  // pad's notes, the glossary's terms), which the page the window had before would otherwise cover.
  w->ListPanel()->setValue(panelFromFile(w->ListPanel(), v.ListPanel));
  w->TabsPanel()->setValue(v.TabsPanel);
  w->ActiveField = v.ActiveField;
  if (v.focusField) v.focusField->setFocus(Qt::OtherFocusReason);
}

}  // namespace MainWindowProject

namespace Methods {

void OpenOutline(const QString& file, const QString& callKind) {
  TW_TRAIL("Methods.OpenOutline");
  OutlineWindow* w = OutlineWindow::instance();
  ProjectViews v = MainWindowProject::views();
  ProjectReader::Hooks hooks;
  // Every step view is filled before the reader picks the view to show and places the carets.
  hooks.setFieldsData = [w] { w->loadStepEditors(); };
  hooks.closeToolWindows = [w] {
    if (w->closeToolWindows) w->closeToolWindows();
  };
  const ProjectReader::Result result = ProjectReader::open(file, callKind, v, hooks);
  if (result == ProjectReader::Result::Refused) return;
  MainWindowProject::applyViews(v);
  w->ResetUndo();
  // A project without steps (or none left after a failure) gets the empty step 1 of a new one.
  w->ensureFirstStep();
  if (result == ProjectReader::Result::Failed) {
    // No file behind the window: Save asks for a new one.
    w->Document.clear();
    w->setWindowTitle(QStringLiteral("Tellwick - ") + Methods::CurrentProject);
    Methods::ShowStatusBar(true);
    Methods::setProxyIcon(true);
    return;
  }
  w->setStepCanvas(Methods::CurrentStep);
  const QString name = FileTypes::withExtension(QFileInfo(file).fileName(), QStringLiteral("Tellwick Project"));
  Methods::CurrentProject = name;
  // The Title Page's own layout names the project its own way.
  w->setWindowTitle(w->TitlePage ? name + QStringLiteral(" - Title Page") : QStringLiteral("Tellwick - ") + name);
  w->Document = file;
  w->setListBoxes();
  Methods::addRecent(file);
  Methods::ProjectModified = false;
  Methods::ShowStatusBar(true);
  Methods::setProxyIcon(true);
}

bool WriteProjectFile(const QString& file, QString* error, QString* written) {
  TW_TRAIL("OutlineWindow.SaveFile");
  ProjectViews v = MainWindowProject::views();
  OutlineWindow::instance()->StatusBar()->setMaximum(v.OutlineList->ListCount());
  const QString path = FileTypes::withExtension(file, QStringLiteral("Tellwick Project"));
  if (written) *written = path;
  return ProjectReader::write(path, v, error);
}

void OpenFrambrook(const QString& file) {
  TW_TRAIL("Methods.OpenFrambrook");
  OutlineWindow* w = OutlineWindow::instance();
  ProjectViews v = MainWindowProject::views();
  ProjectReader::Hooks hooks;
  hooks.setFieldsData = [w] { w->loadStepEditors(); };
  hooks.closeToolWindows = [w] {
    if (w->closeToolWindows) w->closeToolWindows();
  };
  const ProjectReader::Result result = Frambrook::open(file, v, hooks);
  if (result == ProjectReader::Result::Refused) return;
  MainWindowProject::applyViews(v);
  w->ResetUndo();
  w->ensureFirstStep();
  // The project has no file of its own format yet: Save asks where.
  w->Document.clear();
  if (result == ProjectReader::Result::Opened) {
    w->setStepCanvas(Methods::CurrentStep);
    w->setListBoxes();
  }
  w->setWindowTitle(QStringLiteral("Tellwick - ") + Methods::CurrentProject);
  Methods::ProjectModified = false;
  Methods::ShowStatusBar(true);
  Methods::setProxyIcon(true);
}

bool SaveFrambrookFileTo(const QString& file) {
  TW_TRAIL("OutlineWindow.SaveFrambrookFile");
  OutlineWindow* w = OutlineWindow::instance();
  ScopedFlag processing(Methods::ProcessingData);
  ProjectViews v = MainWindowProject::views();
  Methods::ShowStatusBar(false);
  w->StatusBar()->setMaximum(v.OutlineList->ListCount());
  const QString path = FileTypes::withExtension(file, QStringLiteral("Frambrook Project"));
  QString error;
  const bool written = Frambrook::write(path, v, &error);
  if (!written)
    UtilityModule::DisplayMessage(QStringLiteral("There was an error saving the file."),
                                  QStringLiteral("Please try again or choose another location to save to."), w);
  else
    UtilityModule::DisplayMessage(QStringLiteral("Frambrook Project Saved."),
                                  QStringLiteral("Location: ") + QFileInfo(path).absoluteFilePath(), w);
  Methods::ShowStatusBar(true);
  return written;
}

void SaveFrambrookFile() {
  TW_TRAIL("OutlineWindow.SaveFrambrookFile");
  OutlineWindow* w = OutlineWindow::instance();
  w->SaveData();
  const QString base = Methods::ProjectTitle.isEmpty() ? QStringLiteral("Untitled Project") : Methods::ProjectTitle;
  const QString suggested = UtilityModule::ValidateFileName(base + QStringLiteral(".fbo"));
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString projects = QDir(documents).filePath(QStringLiteral("Frambrook Documents/Projects"));
  const QString folder = QFileInfo(projects).isDir() ? projects : documents;
  platform::FileDialogRequest request;
  request.parent = w;
  request.title = QStringLiteral("Save As Frambrook Project");
  request.folder = folder;
  request.name = suggested;
  request.filter = FileTypes::dialogFilter(QStringLiteral("Frambrook Project"));
  const QString file = platform::getSaveFileName(request);
  if (file.isEmpty()) return;
  SaveFrambrookFileTo(file);
}

}  // namespace Methods
