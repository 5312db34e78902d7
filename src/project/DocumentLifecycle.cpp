// The life of the main window's document: committing the editors into the rows, saving, opening,
// a new project, auto-save, the deferred actions that carry these out and the window's close.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/App.h"
#include "app/Methods.h"
#include "app/RecentMenuItem.h"
#include "app/UtilityModule.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "dialogs/AutoSaveWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/ScopedFlag.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"
#include "project/FileTypes.h"
#include "project/ProjectFile.h"
#include "project/ProjectSections.h"
#include "project/ProjectWindow.h"
#include "undo/UndoableListbox.h"
#include "mainwindow/ScratchPad.h"

namespace {

const QString kProjectKind = QStringLiteral("Tellwick Project");
const QString kUntitled = QStringLiteral("Untitled Project");

PrefContainer* prefs() { return App::prefs(); }

bool setting(const char* key) {
  PrefContainer* p = prefs();
  return p && p->GetBoolean(QString::fromLatin1(key));
}

// Whether a file can be written at the path: an existing file must be writable, a new one needs a
// writable folder.
bool canWrite(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  if (info.exists()) return info.isFile() && info.isWritable();
  const QFileInfo folder(info.absolutePath());
  return folder.isDir() && folder.isWritable();
}

// The status bar goes back to its sections however the operation ends.
struct StatusBarRestore {
  ~StatusBarRestore() {
    try {
      if (OutlineWindow::exists()) Methods::ShowStatusBar(true);
    } catch (...) {
      // The failure in flight is the one to report.
    }
  }
};

// The projects folder the save dialog opens in: the stored one when it resolves, else the
// program's "Projects" folder, made when missing and stored.
QString projectsFolder() {
  PrefContainer* p = prefs();
  const QString stored = p ? Methods::resolveSaveInfo(p->GetString(QStringLiteral("SaveToDirectory"))) : QString();
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
  QString folder = Methods::UserFolder.isEmpty()
                       ? QString()
                       : QDir(Methods::UserFolder).filePath(QStringLiteral("Projects"));
  if (folder.isEmpty()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folder = QDir(documents).filePath(QStringLiteral("Tellwick Documents/Projects"));
  }
  QDir().mkpath(folder);
  Methods::ProjectFolder = folder;
  if (p) p->PutString(QStringLiteral("SaveToDirectory"), Methods::encodeSaveInfo(folder));
  return folder;
}

}  // namespace

// ---- Committing the editors ----

void OutlineWindow::SaveData() { saveView(tabsPanel_->Value()); }

void OutlineWindow::saveView(int view) {
  TW_TRAIL("OutlineWindow.SaveData");
  auto write = [](ListBox* list, int row, int column, CanvasField* editor, bool upper = false) {
    list->setCell(row, column, upper ? editor->Text.toUpper() : editor->Text);
    list->setCell(row, column + 1, editor->getStyle());
  };
  // The step views' editors go into the step they were loaded from; with no step at all, text
  // makes one.
  switch (view) {
    case 0: {
      const int step = loadedStepRow(0, !titleField_->Text.isEmpty() || !sceneField_->Text.isEmpty());
      if (step < 0) return;
      write(outlineList_, step, 1, titleField_, titleField_->SlugFormat);
      write(outlineList_, step, 3, sceneField_);
      break;
    }
    case 1:
      if (settingScriptMode) return;
      if (scriptField_->FullContentMode) {
        if (!Methods::updatingScenes) saveStepData();
        return;
      }
      if (const int step = loadedStepRow(1, !scriptField_->Text.isEmpty()); step >= 0)
        write(outlineList_, step, 6, scriptField_);
      break;
    case 2:
      if (const int step = loadedStepRow(2, !notesField_->Text.isEmpty()); step >= 0)
        write(outlineList_, step, 8, notesField_);
      break;
    case 5: {
      const int row = scratchPadList_->ListIndex();
      if (row >= 0 && row < scratchPadList_->ListCount() && !scratchPadList_->IsFolder(row))
        write(scratchPadList_, row, 1, scratchPadField_);
      break;
    }
    default:
      break;
  }
}

QString OutlineWindow::getListboxData(const ListBox* list, bool progress, bool rowMarks) {
  TW_TRAIL("OutlineWindow.getOutlineData");
  QString out;
  if (!list) return out;
  const int rows = list->ListCount();
  const int columns = list->ColumnCount();
  for (int row = 0; row < rows; ++row) {
    if (progress) Methods::updateProgressBar(1);
    // A TAB typed into a cell would shift every later field for a reader.
    for (int c = 0; c < columns; ++c) out += ProjectFile::cleanField(list->CellForm(row, c)) + QLatin1Char('\t');
    if (rowMarks) out += QStringLiteral("\t\t");
  }
  return out;
}

// ---- Saving ----

QString OutlineWindow::askForProjectFile(const QString& title) {
  platform::FileDialogRequest request;
  request.parent = this;
  request.folder = projectsFolder();
  request.name = UtilityModule::ValidateFileName(title) + QStringLiteral(".twk");
  request.filter = FileTypes::dialogFilter(kProjectKind);
  return platform::getSaveFileName(request);
}

bool OutlineWindow::SaveFile(bool saveAs) {
  TW_TRAIL("Save Project File: Failed - OutlineWindow.SaveFile");
  SaveData();
  // A project always has a step, as a new one has.
  ensureFirstStep();
  ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
  StatusBarRestore statusBar;
  if (Methods::ProjectTitle.isEmpty()) Methods::ProjectTitle = kUntitled;

  QString target = Document;
  if (saveAs || !canWrite(Document)) {
    target = askForProjectFile(Methods::ProjectTitle);
    if (target.isEmpty()) return false;  // cancelled: nothing written, nothing said
  }
  target = FileTypes::withExtension(target, kProjectKind);
  auto failed = [this] {
    UtilityModule::DisplayMessage(QStringLiteral("There was an error saving the file."),
                                  QStringLiteral("Please try again or choose another location to save to."), this);
    return false;
  };
  // A place that cannot take the file is said so, rather than passed over in silence.
  if (!canWrite(target)) return failed();
  if (setting("autoBackup")) Methods::AutoBackup(target);

  Methods::ShowStatusBar(false);
  statusBar_->setMaximum(outlineList_->ListCount());
  QString error, written;
  if (!Methods::WriteProjectFile(target, &error, &written)) return failed();

  // Only a file that now holds the project becomes the window's document.
  Document = QFileInfo(written).absoluteFilePath();
  const QString name = QFileInfo(Document).fileName();
  setWindowTitle(QStringLiteral("Tellwick - ") + name);
  setWindowFilePath(Document);
  Methods::CurrentProject = name;
  Methods::ProjectModified = false;
  ClearChangeFlags();
  Methods::addRecent(Document);
  Methods::setProxyIcon(true);
  return true;
}

bool OutlineWindow::_FileSave_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  SaveFile(false);
  return false;
}

bool OutlineWindow::_FileSaveAs_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  SaveFile(true);
  return false;
}

// ---- The save question before the project is replaced ----

bool OutlineWindow::offerToSave(const QString& question) {
  if (!Methods::ProjectModified) return true;
  switch (Methods::SaveChanges(question)) {
    case 0:
      // The unsaved work goes only once it is on disk.
      return SaveFile(false);
    case 1:
      return true;
    default:
      return false;
  }
}

// ---- Opening ----

void OutlineWindow::OpenFile(const QString& path, const QString& source, bool sibling) {
  TW_TRAIL("OutlineWindow.OpenFile");
  if (!offerToSave(QStringLiteral("Save Changes First?"))) return;
  ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
  SaveData();
  QString file;
  if (source != QLatin1String("Recent")) {
    platform::FileDialogRequest request;
    request.parent = this;
    if (sibling) {
      const QString documents = platform::specialFolder(platform::SpecialFolder::Documents);
      const QString projects = QDir(documents).filePath(QStringLiteral("Frambrook Documents/Projects"));
      request.folder = QFileInfo(projects).isDir() ? projects : documents;
      request.title = QStringLiteral("Open Frambrook Project");
      request.filter = FileTypes::dialogFilter(QStringLiteral("Frambrook Project"));
    } else {
      PrefContainer* p = prefs();
      const QString folder = p ? Methods::resolveSaveInfo(p->GetString(QStringLiteral("SaveToDirectory"))) : QString();
      if (QFileInfo(folder).isDir()) request.folder = folder;
      request.filter = FileTypes::dialogFilter(kProjectKind);
    }
    file = platform::getOpenFileName(request);
  } else {
    file = path;
  }
  if (file.isEmpty()) return;
  queueOpening(file, source, sibling);
}

void OutlineWindow::queueOpening(const QString& file, const QString& source, bool sibling) {
  if (!QFileInfo(file).isFile()) {
    UtilityModule::DisplayMessage(QStringLiteral("Can't Open File."), QStringLiteral("The file path no longer exists."),
                                  this);
    return;
  }
  Methods::FiletoLoad = QFileInfo(file).absoluteFilePath();
  Methods::FileCall = source;
  runGlitchTimer(sibling ? QStringLiteral("OpenFrambrookFile") : QStringLiteral("OpenFile"));
}

void OutlineWindow::OpenSampleProject(const QString& name) {
  TW_TRAIL("OutlineWindow.OpenSampleProject");
  const QString folder = Methods::ProjectFolder;
  const QString copy = folder.isEmpty() ? QString() : QDir(folder).filePath(name);
  if (!copy.isEmpty() && !QFileInfo(copy).isFile() && !Methods::MacResourcesFolder.isEmpty()) {
    const QString source = QDir(Methods::MacResourcesFolder).filePath(name);
    if (QFileInfo(source).isFile() && QFileInfo(folder).isWritable()) platform::copyWholeFile(source, copy);
  }
  if (!copy.isEmpty() && QFileInfo(copy).isFile()) {
    OpenFile(copy, QStringLiteral("Recent"), false);
    return;
  }
  UtilityModule::DisplayMessage(QStringLiteral("The sample project cannot be found."),
                                QStringLiteral("Please contact Pellmoor Support."), this);
}

bool OutlineWindow::_FileOpen_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  OpenFile(QString(), QStringLiteral("Menu"), false);
  return false;
}

bool OutlineWindow::_FileOpenFrambrookProject_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  OpenFile(QString(), QStringLiteral("Menu"), true);
  return false;
}

// ---- A new project ----

bool OutlineWindow::_FileNew_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  if (offerToSave(QStringLiteral("Do you want to save changes first?"))) runGlitchTimer(QStringLiteral("NewFile"));
  return false;
}

void OutlineWindow::NewFile() {
  TW_TRAIL("OutlineWindow.NewFile");
  // The editors are opened and the script editor has its element table before they are reset.
  ProjectViews v = MainWindowProject::views();
  {
    ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    CanvasFieldGlobals::ACOff();
    if (closeToolWindows) closeToolWindows();
    outlineList_->DeleteAllRows();
    sceneList_->DeleteAllRows();
    outlineList_->viewport()->update();
    sceneList_->viewport()->update();
    Methods::Steps = 1;
    Methods::CurrentStep = 1;
    outlineList_->AddRow(QStringLiteral("1."));
    setStepCanvas(1);
    for (CanvasField* f : {titleField_, sceneField_, scriptField_, notesField_}) f->reset();
    resetScratchPad();
    Methods::resetMargins();
    Methods::resetElements();
    Methods::resetHeaderFooter();
    Methods::resetMoreContinued();
    Methods::resetSceneNumbering(false);
    scriptField_->PageView = setting("PageView");
    scriptField_->ShowPageBreak = setting("ShowPageBreak");
    scriptField_->ScriptFormat = setting("ScriptMode");
    CanvasFieldGlobals::resetAC();
    if (PrefContainer* p = prefs()) CanvasFieldGlobals::ACColor = p->GetColor(QStringLiteral("ACColor"));
    for (QString* s : {&Methods::ProjectTitle, &Methods::Author, &Methods::Genre, &Methods::Theme, &Methods::Logline,
                       &Methods::Copyright})
      s->clear();
    Methods::CreationDate = Methods::CurrentDate;
    Methods::CurrentProject = kUntitled;
    setWindowTitle(QStringLiteral("Tellwick - ") + kUntitled);
    Document.clear();
    setWindowFilePath(QString());
    StyleBold = true;
    StyleItalic = false;
    StyleUnderline = false;
    StyleColor = QColor(0, 0, 0);
    fileScriptZoom.clear();
    fileTitlePageZoom.clear();
    fileScratchPadScriptZoom.clear();
    fileScratchPadZoom.clear();
    updateZoom(true, QString());
    ProjectSections::setTitlePage(v, QString());
    outlineList_->setListIndex(0);
    if (glossaryList_->ListCount() > 0) glossaryList_->setListIndex(0);
    if (setting("ResetHeaders")) Methods::setHFPrefs(false);
  }
  setFonts(QString(), false);
  tabsPanel_->setValue(0);
  listPanel_->setValue(0);
  // Laying the editors out again handed the focus from one to the next; the step title of the
  // Outline view shown is where the writer starts.
  titleField_->setFocus(Qt::OtherFocusReason);
  ActiveField = 1;
  setFieldsData(true, true);
  resetFieldsData();
  Methods::ProjectModified = false;
  ResetUndo();
  Methods::ShowStatusBar(true);
  Methods::setProxyIcon(true);
}

// ---- Auto-save ----

void OutlineWindow::setAutoSave() {
  TW_TRAIL("OutlineWindow.setAutoSave");
  PrefContainer* p = prefs();
  if (!p) return;
  static const int minutes[] = {5, 10, 15, 20, 30, 40, 60};
  const int index = p->GetInteger(QStringLiteral("AutoSaveIndex"));
  if (index >= 0 && index <= 6) autoSaveTimer_->setPeriod(minutes[index] * 60000);
  autoSaveTimer_->setMode(p->GetBoolean(QStringLiteral("AutoSave")) ? TimerMode::Multiple : TimerMode::Off);
}

void OutlineWindow::AutoSaveTimer_Action(WindowTimer*) {
  // A tick inside a save, an opening or another bulk operation (its dialog still open) waits for
  // the next one: a save must never start inside another.
  if (Methods::ProcessingData || Methods::loadingFile) return;
  if (Methods::ProjectModified) AutoSave();
}

void OutlineWindow::AutoSave() {
  TW_TRAIL("OutlineWindow.AutoSave");
  autoSaveTimer_->setMode(TimerMode::Off);
  if (setting("askAutoSave") || Document.isEmpty()) {
    if (isMinimized()) {
      // The question waits until the window is back.
      askAutoSave = true;
      return;
    }
    Methods::showWindow(AutoSaveWindow::instance(), true);
    return;
  }
  SaveFile(false);
  autoSaveTimer_->setMode(TimerMode::Multiple);
}

// ---- Deferred actions of the document ----

void OutlineWindow::registerDocumentActions() {
  setDeferredAction(QStringLiteral("OpenFile"), [] { Methods::OpenOutline(Methods::FiletoLoad, Methods::FileCall); });
  setDeferredAction(QStringLiteral("OpenFrambrookFile"), [] { Methods::OpenFrambrook(Methods::FiletoLoad); });
  setDeferredAction(QStringLiteral("NewFile"), [this] { NewFile(); });
  setDeferredAction(QStringLiteral("autoSave"), [this] {
    SaveFile(false);
    if (setting("AutoSave")) autoSaveTimer_->setMode(TimerMode::Multiple);
  });
  setDeferredAction(QStringLiteral("askAutoSave"), [this] { AutoSave(); });
  // The start-up openings take the road of File > Open: the same "OpenFile" reading, so a
  // project opened at start-up comes up exactly as one opened from the menu. "ClickedFile" tells
  // the reader the window is not shown yet.
  setDeferredAction(QStringLiteral("OpenClickedFile"), [this] {
    if (!Methods::ClickedFile.isEmpty()) queueOpening(Methods::ClickedFile, QStringLiteral("ClickedFile"), false);
  });
  setDeferredAction(QStringLiteral("OpenLastProject"), [this] {
    if (Methods::Recents.isEmpty()) return;
    const QString file = Methods::resolveSaveInfo(Methods::encodeSaveInfo(Methods::Recents.first()->SaveInfo));
    // A last project that is gone leaves the untitled project, without a word.
    if (!file.isEmpty() && QFileInfo(file).isFile()) queueOpening(file, QStringLiteral("ClickedFile"), false);
  });
  setDeferredAction(QStringLiteral("Highlight"), [this] {
    if (PrefContainer* p = prefs())
      topToolbar_->setButtonColor(QStringLiteral("highlight"), p->GetColor(QStringLiteral("HighlightColor")), false);
    topToolbar_->Update();
  });
}

// ---- Closing ----

bool OutlineWindow::OutlineWindow_CancelClose(bool quitting) {
  TW_TRAIL("OutlineWindow.CancelClose");
  if (Methods::ProjectModified) {
    const int answer = Methods::SaveChanges(QStringLiteral("Do you want to save changes to this document before closing?"));
    // Cancel, or a save that did not reach the disk, keeps the window and the work.
    if (answer == 2 || (answer == 0 && !SaveFile(false))) {
      CanvasField* const editors[] = {titleField_, scriptField_, notesField_, glossaryField_, tpField_, scratchPadField_};
      const int view = tabsPanel_->Value();
      if (view >= 0 && view <= 5) editors[view]->setFocus(Qt::OtherFocusReason);
      return true;
    }
    Methods::ProjectModified = false;
  }
  closing_ = true;
  Methods::closeWindows();
  stopTimers();
  if (!quitting) {
    if (quitApplication)
      quitApplication();
    else
      QCoreApplication::quit();
  }
  return false;
}
