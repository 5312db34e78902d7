#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/Methods.h"
#include "app/HPSocket.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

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
  setWindowTitle(QStringLiteral("Untitled"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  outlineList_ = new UndoableListbox(QStringLiteral("OutlineList"), 10, this);
  // Step number and title show; the other eight columns are data.
  for (int c = 2; c < 10; ++c) outlineList_->setColumnHidden(c, true);
  sceneList_ = new ListBox(1, this);
  tabsPanel_ = new PagePanel(this);
  for (const char* view : {"Outline", "Script", "Notes", "Glossary", "Title Page", "Scratch Pad"}) {
    auto* page = new QLabel(QString::fromLatin1(view), tabsPanel_);
    page->setAlignment(Qt::AlignCenter);
    tabsPanel_->addWidget(page);
  }
  listPanel_ = new PagePanel(this);
  glossaryList_ = new ListBox(1, listPanel_);
  scratchPadList_ = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, listPanel_);
  // The title shows; the note's text and style string are data.
  scratchPadList_->setColumnHidden(1, true);
  scratchPadList_->setColumnHidden(2, true);
  scratchPadList_->Hierarchical = true;
  listPanel_->addWidget(outlineList_);
  listPanel_->addWidget(glossaryList_);
  listPanel_->addWidget(scratchPadList_);
  auto* splitter = new QSplitter;
  splitter->addWidget(listPanel_);
  splitter->addWidget(tabsPanel_);
  statusBar_ = new StatusBarClass;
  statusBar_->MouseClick = [this](StatusBarClass* bar, const QString& label, const QString& helpTag) {
    StatusBar_MouseClick(bar, label, helpTag);
  };
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(splitter, 1);
  layout->addWidget(statusBar_);
  setCentralWidget(central);
  sceneList_->hide();
  hpSocket_ = new HPSocket(this);
  buildFileMenu();
  buildEditMenu();
  EnableMenuItems = [this] { OutlineWindow_EnableMenuItems(); };

  glitchTimer_.setSingleShot(true);
  glitchTimer_.setInterval(1);
  connect(&glitchTimer_, &QTimer::timeout, this, &OutlineWindow::GlitchTimer_Action);
  KeyboardTimer.setInterval(100);
  connect(&KeyboardTimer, &QTimer::timeout, this, &OutlineWindow::KeyboardTimer_Action);
  KeyboardTimer.start();
}

OutlineWindow::~OutlineWindow() {
  if (theWindow == this) theWindow = nullptr;
}

void OutlineWindow::buildFileMenu() {
  // The File menu's places are fixed: the recent files go in just before Quit.
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
  auto item = [this](const char* name, const char* text, QKeySequence keys = {}) {
    QAction* action = fileMenu_->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setEnabled(false);  // each command is enabled once its handler is in place
    return action;
  };
  item("FileNew", "New", QKeySequence::New);
  item("FileOpen", "Open...", QKeySequence::Open);
  item("FileSave", "Save", QKeySequence::Save);
  item("FileSaveAs", "Save As...", QKeySequence::SaveAs);
  fileMenu_->addSeparator();
  QMenu* samples = fileMenu_->addMenu(QStringLiteral("Sample Projects"));
  samples->menuAction()->setObjectName(QStringLiteral("FileSamples"));
  samples->menuAction()->setEnabled(false);
  fileMenu_->addSeparator();
  item("FileOpenSibling", "Open Frambrook Project...");
  item("FileSaveAsSibling", "Save As Frambrook Project...");
  fileMenu_->addSeparator();
  item("FileImport", "Import");
  item("FileExport", "Export");
  fileMenu_->addSeparator();
  item("FilePageSetup", "Page Setup...");
  item("FilePrint", "Print...", QKeySequence::Print);
  fileMenu_->addSeparator();
  item("FileRegisterScript", "Register Script");
  item("FileSubmitScript", "Submit Script");
  fileMenu_->addSeparator();
  QAction* quit = item("FileQuit", "Quit", QKeySequence::Quit);
  quit->setEnabled(true);
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, &QWidget::close);
  connect(fileMenu_, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
}

void OutlineWindow::buildEditMenu() {
  editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* undo = editMenu_->addAction(QStringLiteral("Undo"));
  undo->setObjectName(QStringLiteral("EditUndo"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = editMenu_->addAction(QStringLiteral("Redo"));
  redo->setObjectName(QStringLiteral("EditRedo"));
  redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  // Edit > Undo and Redo act on the history of the undo-aware window in front.
  connect(undo, &QAction::triggered, this, [this] {
    UndoWindow* front = UndoWindow::frontWindow();
    (front ? front : this)->_EditUndo_Action();
  });
  connect(redo, &QAction::triggered, this, [this] {
    UndoWindow* front = UndoWindow::frontWindow();
    (front ? front : this)->_EditRedo_Action();
  });
  editMenu_->addSeparator();
  // Cut, Copy, Paste, Clear and Select All act on the editor that has the keyboard focus.
  struct EditItem {
    const char* name;
    const char* text;
    QKeySequence keys;
    bool (CanvasField::*handler)();
  } const items[] = {
      {"EditCut", "Cut", QKeySequence::Cut, &CanvasField::_EditCut_Action},
      {"EditCopy", "Copy", QKeySequence::Copy, &CanvasField::_EditCopy_Action},
      {"EditPaste", "Paste", QKeySequence::Paste, &CanvasField::_EditPaste_Action},
      {"EditClear", "Clear", QKeySequence(), &CanvasField::_EditClear_Action},
      {"EditSelectAll", "Select All", QKeySequence::SelectAll, &CanvasField::_EditSelectAll_Action},
  };
  QList<QAction*> editorItems;
  for (const EditItem& e : items) {
    QAction* action = editMenu_->addAction(QString::fromLatin1(e.text));
    action->setObjectName(QString::fromLatin1(e.name));
    action->setShortcut(e.keys);
    editorItems.append(action);
  }
  for (int i = 0; i < editorItems.size(); ++i) {
    QAction* action = editorItems[i];
    const auto handler = items[i].handler;
    connect(action, &QAction::triggered, this, [action, handler, editorItems] {
      CanvasField* field = CanvasFieldGlobals::WorkingCanvasField.data();
      if (!field) return;
      // A shortcut fires while the menu is closed: enabling is decided now, as the menu would.
      field->Event_EnableMenuItems();
      if (action->isEnabled()) (field->*handler)();
      for (QAction* a : editorItems) a->setEnabled(true);
    });
  }
  CanvasField::setEditMenuItems(editorItems[0], editorItems[1], editorItems[2], editorItems[3], editorItems[4]);
  connect(editMenu_, &QMenu::aboutToShow, this, [editorItems] {
    UndoWindow::refreshMenus(OutlineWindow::instance());
    if (CanvasField* field = CanvasFieldGlobals::WorkingCanvasField.data())
      field->Event_EnableMenuItems();
    else
      for (QAction* a : editorItems) a->setEnabled(false);
  });
  // Closed, the items stay enabled so their shortcuts reach the handlers, which decide afresh.
  connect(editMenu_, &QMenu::aboutToHide, this, [editorItems] {
    for (QAction* a : editorItems) a->setEnabled(true);
  });
  // File > Save keeps to its own enabling until the save command is in place.
  UndoStack::setMenuItems(undo, redo, nullptr);
  Event_EnableMenuItems();
}

void OutlineWindow::OutlineWindow_EnableMenuItems() { Methods::buildRecentMenu(); }

void OutlineWindow::SaveData() {}

void OutlineWindow::setFieldsData(bool, bool) {}

void OutlineWindow::resetFieldsData() {}

void OutlineWindow::setStepCanvas(int) {}

void OutlineWindow::UpdateListbox() {
  outlineList_->viewport()->update();
  scratchPadList_->viewport()->update();
  sceneList_->viewport()->update();
}

void OutlineWindow::setFieldFocus() {}

void OutlineWindow::StatusBar_MouseClick(StatusBarClass*, const QString&, const QString&) {
  // The element and zoom menus arrive with the main window's commands.
}

EditorPort* OutlineWindow::editorPort(EditorRole role) const {
  const auto it = editorPorts_.find(role);
  return it == editorPorts_.end() ? nullptr : it->second;
}

void OutlineWindow::setEditorPort(EditorRole role, EditorPort* port) {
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
  if (App::exists() && App::instance()->mPrefs) App::instance()->mPrefs->Write();
  event->accept();
}

void OutlineWindow::OpenFile(const QString& path, const QString& source, bool sibling) {
  TW_TRAIL("OutlineWindow.OpenFile");
  if (source != QLatin1String("Recent")) return;  // the Open dialog arrives with the document lifecycle
  if (!QFileInfo(path).isFile()) {
    UtilityModule::DisplayMessage(QStringLiteral("Can't Open File."), QStringLiteral("The file path no longer exists."),
                                  this);
    return;
  }
  openFilePath = path;
  openFileSource = source;
  runGlitchTimer(sibling ? QStringLiteral("OpenFrambrookFile") : QStringLiteral("OpenFile"));
}

void OutlineWindow::startUpThread_Run() {
  TW_TRAIL("OutlineWindow.startUpThread_Run");
  struct StartingUp {
    StartingUp() { Methods::startingUp = true; }
    ~StartingUp() { Methods::startingUp = false; }
  } guard;
  PrefContainer* prefs = App::instance()->mPrefs.get();
  Methods::Steps = 1;
  Methods::TipsDone = false;
  Methods::Controls = true;
  Methods::CurrentProject = QStringLiteral("Untitled Project");
  if (!Methods::setFolders()) {
    // No folder for the user's files: the message has been shown; end with a failure status.
    QCoreApplication::exit(1);
    return;
  }
  Methods::CreationDate = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  Methods::CurrentDate = Methods::CreationDate;
  Methods::createRecentMenu();
  Methods::setViews.clear();
  if (!Methods::ClickedFile.isEmpty()) {
    runGlitchTimer(QStringLiteral("OpenClickedFile"));
  } else if (prefs && prefs->GetBoolean(QStringLiteral("OpenLastProject")) &&
             !(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)) {
    runGlitchTimer(QStringLiteral("OpenLastProject"));
  }
  if (prefs && prefs->GetBoolean(QStringLiteral("ResetHeaders"))) App::PutHeaderFooterDefaults(*prefs);
}

void OutlineWindow::runGlitchTimer(const QString& action) {
  glitchQueue_.append(action);
  if (!glitchTimer_.isActive()) glitchTimer_.start();
}

void OutlineWindow::setDeferredAction(const QString& action, std::function<void()> handler) {
  deferredActions_[action] = std::move(handler);
}

void OutlineWindow::GlitchTimer_Action() {
  if (glitchQueue_.isEmpty()) return;
  const QString action = glitchQueue_.takeFirst();
  if (!glitchQueue_.isEmpty()) glitchTimer_.start();
  const auto it = deferredActions_.find(action);
  if (it != deferredActions_.end() && it->second) it->second();
}

void OutlineWindow::KeyboardTimer_Action() {
  const QString prefs = platform::specialFolder(platform::SpecialFolder::Preferences);
  if (prefs.isEmpty()) return;
  const QString signal = QDir(prefs).filePath(QStringLiteral("btf.tmp"));
  const QFileInfo info(signal);
  if (info.exists() && info.isWritable() && QFile::remove(signal)) UtilityModule::BringToFront(this);
}

void OutlineWindow::fillCrashState(CrashReport::ProgramState& s) const {
  s.scenes = sceneList_->ListCount();
  for (int row = 0; row < outlineList_->ListCount(); ++row) {
    s.outlineTotal += outlineList_->Cell(row, 1).size() + outlineList_->Cell(row, 3).size();
    s.scriptTotal += outlineList_->Cell(row, 6).size();
    s.notesTotal += outlineList_->Cell(row, 8).size();
  }
  s.view = tabsPanel_->Value();
  s.outlineIndex = outlineList_->ListIndex();
  s.sceneIndex = sceneList_->ListIndex();
}

void OutlineWindow::applyWindowSettings(const QString& settings) {
  const QStringList parts = settings.split(QLatin1Char(':'));
  auto field = [&](int i, int fallback) {
    bool ok = false;
    const int v = i < parts.size() ? parts[i].trimmed().toInt(&ok) : fallback;
    return ok ? v : fallback;
  };
  int top = field(0, -1), left = field(1, -1);
  const int width = std::max(field(2, 780), 780);
  const int height = std::max(field(3, 525), 525);
  resize(width, height);
  QRect screen(0, 0, 1024, 768);
  if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
  if (left < 0) left = screen.left() + (screen.width() - width) / 2;
  if (top < 0) top = screen.top() + (screen.height() - height) / 2;
  move(left, top);
}
