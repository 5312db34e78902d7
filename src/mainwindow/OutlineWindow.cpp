#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "import/ImportModule.h"
#include "mainwindow/CanvasFieldPort.h"
#include "mainwindow/CompletionHooks.h"
#include "mainwindow/WindowMembers.h"
#include "output/ExportRun.h"
#include "output/OutputPages.h"
#include "platform/Folders.h"
#include "platform/ModalFocus.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "platform/System.h"
#include "project/ProjectSections.h"
#include "project/ProjectWindow.h"
#include "undo/UndoableListbox.h"
#include "mainwindow/ScratchPad.h"

namespace {
OutlineWindow* theWindow = nullptr;
}

OutlineWindow* OutlineWindow::instance() {
  if (!theWindow) theWindow = new OutlineWindow;
  return theWindow;
}

bool OutlineWindow::exists() { return theWindow != nullptr; }

void OutlineWindow::destroy() { delete theWindow; }

OutlineWindow::OutlineWindow() {
  ModalFocus::install();
  Layout();
  CreateControls();
  buildStepCommands();
  AddMenuHandlers();
  registerDocumentActions();
  setDeferredAction(QStringLiteral("WordCount"), [this] { wordStats(); });
  setDeferredAction(QStringLiteral("Import"), [] { ImportModule::Import(); });
  hookCompletion(*this);
  // The title page exported alone, once its file is chosen.
  for (const char* action : {"TitlePageTXT", "TitlePagePDF", "TitlePageRTF", "TitlePageHTML"})
    setDeferredAction(QLatin1String(action), [a = QString::fromLatin1(action)] { ExportModule::runTitlePageExport(a); });
  // The export wizard's and the scratch pad's exports, once their options are set.
  for (const QString& action : ExportModule::exportActions())
    setDeferredAction(action, [action] { ExportModule::runExportAction(action); });
  setDeferredAction(QStringLiteral("PasteScript"), [this] { scriptField_->pasteScript(); });
  EnableMenuItems = [this] { OutlineWindow_EnableMenuItems(); };
  Close = [this] { OutlineWindow_Close(); };
  CancelClose = [this](bool quitting) { return OutlineWindow_CancelClose(quitting); };
  Changed = [this] { Event_Changed(); };
  // Every view editor serves the application services through a port of its own.
  const std::pair<EditorRole, CanvasField*> roles[] = {
      {EditorRole::Title, titleField_},       {EditorRole::Scene, sceneField_},
      {EditorRole::Script, scriptField_},     {EditorRole::Notes, notesField_},
      {EditorRole::Glossary, glossaryField_}, {EditorRole::TitlePage, tpField_},
      {EditorRole::ScratchPad, scratchPadField_}};
  for (const auto& [role, field] : roles) {
    ownPorts_[role] = std::make_unique<CanvasFieldPort>(field);
    editorPorts_[role] = ownPorts_[role].get();
  }
  // "Resized" follows the last of a run of size changes.
  resizedTimer_ = new QTimer(this);
  resizedTimer_->setSingleShot(true);
  resizedTimer_->setInterval(60);
  connect(resizedTimer_, &QTimer::timeout, this, [this] { Event_Resized(); });
  // Built: the application services may reach the window now.
  MainWindowHost::install(this);
}

OutlineWindow::~OutlineWindow() {
  unhookCompletion();
  MainWindowHost::remove(this);
  if (theWindow == this) theWindow = nullptr;
  // The views and lists go first, while the toolbars their handlers reach still exist.
  delete windowSplitter_;
}

void OutlineWindow::buildFileMenu() {
  // The whole menu bar is fixed data; its File menu keeps its places, so the recent files go in
  // just before Quit.
  MenuBar1::build(menuBar());
  fileMenu_ = menuBar()->findChild<QMenu*>(QStringLiteral("File"));
  connect(FileQuit(), &QAction::triggered, this, &QWidget::close);
}

void OutlineWindow::buildEditMenu() {
  editMenu_ = menuBar()->findChild<QMenu*>(QStringLiteral("Edit"));
  QAction* undo = EditUndo();
  QAction* redo = EditRedo();
  // Edit > Undo and Redo act on the history of the undo-aware window in front.
  connect(undo, &QAction::triggered, this, [this] {
    UndoWindow* front = UndoWindow::frontWindow();
    (front ? front : this)->_EditUndo_Action();
  });
  connect(redo, &QAction::triggered, this, [this] {
    UndoWindow* front = UndoWindow::frontWindow();
    (front ? front : this)->_EditRedo_Action();
  });
  // Cut, Copy, Paste, Clear and Select All act on the editor that has the keyboard focus.
  const QList<QAction*> editorItems = {EditCut(), EditCopy(), EditPaste(), EditClear(), EditSelectAll()};
  bool (CanvasField::*const handlers[])() = {&CanvasField::_EditCut_Action, &CanvasField::_EditCopy_Action,
                                             &CanvasField::_EditPaste_Action, &CanvasField::_EditClear_Action,
                                             &CanvasField::_EditSelectAll_Action};
  for (int i = 0; i < editorItems.size(); ++i) {
    QAction* action = editorItems[i];
    const auto handler = handlers[i];
    connect(action, &QAction::triggered, this, [this, action, handler] {
      CanvasField* field = CanvasFieldGlobals::WorkingCanvasField.data();
      if (!field) return;
      // A shortcut fires while the menu is closed: enabling is decided now, as the menu would.
      if (shortcutOffered(action)) (field->*handler)();
    });
  }
  CanvasField::setEditMenuItems(editorItems[0], editorItems[1], editorItems[2], editorItems[3], editorItems[4]);
  // File > Save keeps to its own enabling.
  UndoStack::setMenuItems(undo, redo, nullptr);
  Event_EnableMenuItems();
}

EditorPort* OutlineWindow::editorPort(EditorRole role) const {
  const auto it = editorPorts_.find(role);
  return it == editorPorts_.end() ? nullptr : it->second;
}

void OutlineWindow::setEditorPort(EditorRole role, EditorPort* port) {
  // None given: the view's own editor serves again.
  if (!port) port = ownPorts_.count(role) ? ownPorts_.at(role).get() : nullptr;
  if (port)
    editorPorts_[role] = port;
  else
    editorPorts_.erase(role);
}

void OutlineWindow::closeEvent(QCloseEvent* event) {
  if (!closeRequested(false)) {
    event->ignore();
    return;
  }
  event->accept();
}

void OutlineWindow::startUpThread_Run(WindowThread*) {
  TW_TRAIL("OutlineWindow.startUpThread");
  ScopedFlag startingUp(Methods::startingUp);
  PrefContainer* prefs = App::prefs();
  Methods::Steps = 1;
  Methods::TipsDone = false;
  Methods::Controls = true;
  Methods::CurrentProject = QStringLiteral("Untitled Project");
  if (!Methods::setFolders()) {
    // No folder for the user's files: the message has been shown; end with a failure status.
    QCoreApplication::exit(1);
    return;
  }
  setWindowTitle(QStringLiteral("Tellwick - ") + Methods::CurrentProject);
  // The window still has the layout's size here.
  setControls();
  consoleEnabled = true;
  CanvasFieldGlobals::screenDPI = 72;
  Methods::CreationDate = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  Methods::CurrentDate = Methods::CreationDate;
  if (prefs)
    prefs->PutString(QStringLiteral("Version"), QStringLiteral("%1.%2.%3")
                                                    .arg(platform::majorVersion())
                                                    .arg(platform::minorVersion())
                                                    .arg(platform::bugVersion()));
  // Opens the editors and gives the script editor its element table before anything lays out.
  ProjectViews views = MainWindowProject::views();
  setFonts(QString(), false);
  if (prefs) {
    titleField_->AutoCompletable = prefs->GetBoolean(QStringLiteral("TitleAC"));
    titleField_->showACWindow = prefs->GetBoolean(QStringLiteral("TitleACWindow"));
  }
  titleField_->setFocus(Qt::OtherFocusReason);
  Methods::createRecentMenu();
  // The three step views hold the (empty) first step.
  Methods::setViews.clear();
  for (int view = 0; view <= 2; ++view) Methods::setViews.insert(view, true);
  StyleBold = titleField_->SelBold;
  StyleItalic = titleField_->SelItalic;
  StyleUnderline = titleField_->SelUnderline;
  StyleColor = titleField_->SelColor;
  ColorTBColor = QColor(0, 0, 0);
  if (prefs) topToolbar_->setButtonColor(QStringLiteral("highlight"), prefs->GetColor(QStringLiteral("HighlightColor")), true);
  ShowHighlights = true;
  setStepCanvas(1);
  resetScratchPad();
  if (prefs && prefs->GetBoolean(QStringLiteral("contentIcons"))) ToggleListbox();
  spellThread_->Run();
  setFieldPrefs();
  setScriptField();
  ProjectSections::setTitlePage(views, QString());
  LoadGlossary();
  // The tips are read once a run.
  if (Methods::tipArray.isEmpty()) loadTips();
  if (prefs && prefs->GetBoolean(QStringLiteral("ResetHeaders"))) App::PutHeaderFooterDefaults(*prefs);
  if (prefs && prefs->GetBoolean(QStringLiteral("titleSlug"))) titleField_->SlugFormat = true;
  // The untitled project a writer meets is the one File > New makes: step 1 selected and every
  // reset and setting New applies in force, so typing before any save has a step to go to.
  NewFile();
  CanvasFieldGlobals::WorkingCanvasField = titleField_;
  ResetUndo();
  if (!Methods::ClickedFile.isEmpty()) {
    runGlitchTimer(QStringLiteral("OpenClickedFile"));
  } else if (prefs && prefs->GetBoolean(QStringLiteral("OpenLastProject")) &&
             !(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)) {
    runGlitchTimer(QStringLiteral("OpenLastProject"));
  }
  setAutoSave();
}

void OutlineWindow::runGlitchTimer(const QString& action) {
  // The scene list is rebuilt by its own means once its timer exists.
  if (action == QLatin1String("updateSceneList") && sceneListTimer_) return;
  if (!glitchTimer_ || closing_) return;
  glitchQueue_.append(action);
  GlitchAction = action;
  if (!glitchTimer_->isRunning()) {
    glitchTimer_->setPeriod(1);
    glitchTimer_->setMode(TimerMode::Single);
  }
}

void OutlineWindow::setDeferredAction(const QString& action, std::function<void()> handler) {
  deferredActions_[action] = std::move(handler);
}

ListBox* OutlineWindow::stepRows() const { return outlineList_; }

void OutlineWindow::sceneListOutOfDate() {
  // The full script's scene list follows its changes through the scene-list thread's run.
  if (scriptField_->FullContentMode && sceneListThread_) sceneListThread_->Run();
  runGlitchTimer(QStringLiteral("updateSceneList"));
}

void OutlineWindow::undoEnded(CanvasField*) { SaveData(); }

void OutlineWindow::runSlugLineTimer(CanvasField* editor, int period) {
  // Only the script editor's headings animate on the window's timer.
  if (editor != scriptField_ || !sluglineTimer_) return;
  if (!drawSlugLineFrame) drawSlugLineFrame = [](CanvasField* script) { script->drawSlugLinePic(); };
  if (period > 0) sluglineTimer_->setPeriod(period);
  sluglineTimer_->setMode(period > 0 ? TimerMode::Multiple : TimerMode::Off);
}

void OutlineWindow::GlitchTimer_Action(WindowTimer*) {
  if (glitchQueue_.isEmpty() || closing_) return;
  const QString action = glitchQueue_.takeFirst();
  GlitchAction = glitchQueue_.isEmpty() ? QString() : glitchQueue_.last();
  if (!glitchQueue_.isEmpty()) glitchTimer_->setMode(TimerMode::Single);
  const auto it = deferredActions_.find(action);
  if (it == deferredActions_.end() || !it->second) return;
  try {
    it->second();
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.G-Timer: ") + action);
    throw;
  }
}

// The keyboard timer's tick: ShortcutPoller.cpp.

void OutlineWindow::fillCrashState(CrashReport::ProgramState& s) const {
  s.scenes = sceneList_->ListCount();
  for (int row = 0; row < outlineList_->ListCount(); ++row) {
    s.outlineTotal += outlineList_->Cell(row, StepRow::Title).size() + outlineList_->Cell(row, StepRow::Outline).size();
    s.scriptTotal += outlineList_->Cell(row, StepRow::Script).size();
    s.notesTotal += outlineList_->Cell(row, StepRow::Notes).size();
  }
  s.view = tabsPanel_->Value();
  s.outlineIndex = outlineList_->ListIndex();
  s.sceneIndex = sceneList_->ListIndex();
}

void OutlineWindow::applyWindowSettings(const QString& settings) {
  // The frame around the content area: the menu bar, and the window manager's frame once known.
  const QSize frame(frameGeometry().width() - contentWidth(), frameGeometry().height() - contentHeight());
  QList<QRect> screens;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) screens.append(primary->availableGeometry());
  for (const QScreen* s : QGuiApplication::screens())
    if (s != QGuiApplication::primaryScreen()) screens.append(s->availableGeometry());
  const QRect placed = placeWindow(settings, frame.expandedTo(QSize(0, 0)), screens);
  resizeContent(placed.width(), placed.height());
  move(placed.topLeft());
}
