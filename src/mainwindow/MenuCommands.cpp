// The main window's side of the menu bar: its entries by name, the handler table, the enabling
// pass that runs before a menu opens or a shortcut fires, and the command handlers.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "dialogs/ACWindow.h"
#include "dialogs/ElementWindow.h"
#include "dialogs/FindWindow.h"
#include "dialogs/HFWindow.h"
#include "dialogs/ImportWindow.h"
#include "dialogs/FontWindow.h"
#include "dialogs/LogWindow.h"
#include "dialogs/MergeWindow.h"
#include "dialogs/LayoutWindow.h"
#include "dialogs/PrintWindow.h"
#include "dialogs/ExportWindow.h"
#include "output/print/PrintRun.h"
#include "output/print/PreviewWindow.h"
#include "dialogs/MoreWindow.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/NamesWindow.h"
#include "dialogs/SplashWindow.h"
#include "dialogs/TipWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "mainwindow/ToolWindows.h"
#include "spelling/SpellCheckWindow.h"
#include "spelling/ThesWindow.h"
#include "spelling/Thesaurus.h"
#include "undo/UndoableListbox.h"

namespace {

QString latin(const char* s) { return QString::fromLatin1(s); }

// Menus of the bar on show, and a shortcut's enabling check under way: the enabling pass then
// leaves its result in place.
int openMenus = 0;
bool checkingShortcut = false;

bool clipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && !clipboard->text().isEmpty();
}

// The note box the commands show when they cannot go on.
void note(const QString& title, const QString& message, const QString& explanation, QWidget* parent) {
  Methods::showMsgBox(title, message, explanation, 0, QStringLiteral("&OK"), parent, false);
}

}  // namespace

namespace MenuCommands {

QString registrationAddress() {
  return App::prefString(QStringLiteral("RegistrationAddress"), QStringLiteral("https://registration.example.com/"));
}

QUrl registrationPage(const QString& page) {
  QString base = registrationAddress().trimmed();
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  const QUrl url(base + page, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Only a web page goes to the browser: a damaged setting must not run a program or open a file.
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
    return {};
  return url;
}

void openWebPage(const QUrl& url) {
  if (openUrlHook)
    openUrlHook(url);
  else
    QDesktopServices::openUrl(url);
}

}  // namespace MenuCommands

// ---- Entries by name ----

#define TW_DEFINE_MENU_ENTRY(name) \
  QAction* OutlineWindow::name() const { return MenuBar1::lookup(menuBar(), QStringLiteral(#name)); }
TW_MENU_ENTRIES(TW_DEFINE_MENU_ENTRY)
#undef TW_DEFINE_MENU_ENTRY

// ---- Handler table ----

void OutlineWindow::registerThesaurusWindow() {
  commandWindows[QStringLiteral("ThesaurusWindow")] = [] {
    ThesWindow* thes = ThesWindow::instance();
    Methods::showWindow(thes, false);
    thes->activateWindow();
    if (!Methods::thesWord.isEmpty()) thes->findField->setFocus(Qt::OtherFocusReason);
  };
  ToolWindows::thesaurusField = [] { return ThesWindow::exists() ? ThesWindow::instance()->findField : nullptr; };
  ToolWindows::lookUpSynonyms = [](const QString& word) { SpellingModule::checkThesaurus(word, false); };
  // The editor's "Thesaurus" entry has marked its word and made itself the search field.
  QPointer<OutlineWindow> self(this);
  CanvasFieldGlobals::openThesaurus = [self] {
    if (!self) return;
    if (!Methods::thesOpen)
      self->showCommandWindow(QStringLiteral("ThesaurusWindow"));
    else if (ThesWindow::exists() && !Methods::thesWord.isEmpty())
      ThesWindow::instance()->lookUpWord(Methods::thesWord);
  };
  // A new or opened project closes the window; minimising the main window hides it meanwhile.
  closeToolWindows = [others = std::move(closeToolWindows)] {
    if (ThesWindow::exists()) ThesWindow::instance()->close();
    if (others) others();
  };
  showToolWindows = [others = std::move(showToolWindows)](bool show) {
    if (ThesWindow::exists()) ThesWindow::instance()->setVisible(show);
    if (others) others(show);
  };
}

void OutlineWindow::AddMenuHandlers() {
  commandWindows[QStringLiteral("ElementWindow")] = [] { Methods::showWindow(ElementWindow::instance(), true); };
  commandWindows[QStringLiteral("ImportWindow")] = [] {
    CanvasFieldGlobals::ACOff();
    Methods::showWindow(ImportWindow::instance(), true);
  };
  commandWindows[QStringLiteral("LayoutWindow")] = [] { Methods::showWindow(LayoutWindow::instance(), true); };
  commandWindows[QStringLiteral("MoreWindow")] = [] { Methods::showWindow(MoreWindow::instance(), true); };
  commandWindows[QStringLiteral("ACWindow")] = [] { Methods::showWindow(ACWindow::instance(), true); };
  FindWindow::attach(*this);
  commandWindows[QStringLiteral("PrintWindow")] = [] { Methods::showWindow(PrintWindow::instance(), true); };
  commandWindows[QStringLiteral("ExportWindow")] = [] { Methods::showWindow(ExportWindow::instance(), true); };
  // The preview has closed: the main window and the print wizard come back.
  setDeferredAction(QStringLiteral("PrintPreview"), [this] {
    show();
    if (PrintWindow::exists()) Methods::showWindow(PrintWindow::instance(), true);
  });
  setDeferredAction(QStringLiteral("ZoomPreview"), [] {
    if (PreviewWindow::exists()) PreviewWindow::instance()->showZoomValue();
  });
  setDeferredAction(QStringLiteral("PrintScratchPad"), [] { PrintModule::printScratchPad(); });
  registerThesaurusWindow();
  SpellCheckWindow::attach(*this);
  commandWindows[QStringLiteral("HFWindow")] = [] { Methods::showWindow(HFWindow::instance(), true); };
  // Format > Headers & Footers opens its dialog from the deferred-action queue.
  setDeferredAction(QStringLiteral("HeaderFooter"), [this] { showCommandWindow(QStringLiteral("HFWindow")); });
  setDeferredAction(QStringLiteral("Preferences"), [] { Methods::showWindow(PrefsWindow::instance(), true); });
  commandWindows[QStringLiteral("MergeWindow")] = [] { Methods::showWindow(MergeWindow::instance(), true); };
  commandWindows[QStringLiteral("NamesWindow")] = [] {
    if (NamesWindow* names = NamesWindow::instance()) Methods::showWindow(names, false);
  };
  // Opened by the Support window's "Error Log" button.
  commandWindows[QStringLiteral("LogWindow")] = [] { Methods::showWindow(LogWindow::instance(), true); };
  commandWindows[QStringLiteral("FontWindow")] = [] { Methods::showWindow(FontWindow::instance(), true); };
  using Handler = bool (OutlineWindow::*)();
  const std::map<QString, Handler> own = {
      {latin("FileSave"), &OutlineWindow::_FileSave_Action},
      {latin("FileSaveAs"), &OutlineWindow::_FileSaveAs_Action},
      {latin("FileOpen"), &OutlineWindow::_FileOpen_Action},
      {latin("FileNew"), &OutlineWindow::_FileNew_Action},
      {latin("FormatShowRuler"), &OutlineWindow::_FormatShowRuler_Action},
      {latin("OptionsShowContentIcons"), &OutlineWindow::_OptionsShowContentIcons_Action},
      {latin("FileOpenFrambrookProject"), &OutlineWindow::_FileOpenFrambrookProject_Action},
      {latin("FileSaveAsFrambrookProject"), &OutlineWindow::_FileSaveAsFrambrookProject_Action},
      {latin("ToolsWordCount"), &OutlineWindow::_ToolsWordCount_Action},
      {latin("EditCopyStep"), &OutlineWindow::_EditCopyStep_Action},
      {latin("EditPasteStep"), &OutlineWindow::_EditPasteStep_Action},
      {latin("FormatScriptMode"), &OutlineWindow::_FormatScriptMode_Action},
#define TW_BIND_MENU_COMMAND(name) {QStringLiteral(#name), &OutlineWindow::_##name##_Action},
      TW_MENU_COMMANDS(TW_BIND_MENU_COMMAND)
#undef TW_BIND_MENU_COMMAND
  };
  menuHandlers_.clear();
  openMenus = 0;
  for (const QString& name : MenuBar1::boundItems()) {
    if (name == QLatin1String("EditUndo")) {
      menuHandlers_[name] = [this] { return _EditUndo_Action(); };
    } else if (name == QLatin1String("EditRedo")) {
      menuHandlers_[name] = [this] { return _EditRedo_Action(); };
    } else {
      const Handler h = own.at(name);
      menuHandlers_[name] = [this, h] { return (this->*h)(); };
    }
  }
  // Undo and Redo keep the Edit menu's wiring, which serves the undo-aware window in front.
  for (const QString& name : MenuBar1::boundItems()) {
    if (name == QLatin1String("EditUndo") || name == QLatin1String("EditRedo")) continue;
    QAction* action = MenuBar1::lookup(menuBar(), name);
    connect(action, &QAction::triggered, this, [this, action, name] {
      if (shortcutOffered(action)) menuHandlers_.at(name)();
    });
  }
  for (QMenu* menu : menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
      ++openMenus;
      refreshMenuItems();
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
      openMenus = std::max(openMenus - 1, 0);
      releaseMenuItems();
    });
  }
  releaseMenuItems();
  bindKeyChords();
  InfoWindows::registerOn(*this);
}

std::function<bool()> OutlineWindow::menuHandler(const QString& itemName) const {
  const auto it = menuHandlers_.find(itemName);
  return it == menuHandlers_.end() ? std::function<bool()>() : it->second;
}

bool OutlineWindow::shortcutOffered(QAction* action) {
  // A shortcut fires with the menu closed: the command goes on only where the open menu would
  // have offered it.
  {
    ScopedFlag checking(checkingShortcut);
    refreshMenuItems();
  }
  const bool enabled = action->isEnabled();
  releaseMenuItems();
  return enabled;
}

bool OutlineWindow::showCommandWindow(const QString& windowName) {
  const auto it = commandWindows.find(windowName);
  if (it == commandWindows.end() || !it->second) return false;
  it->second();
  return true;
}

// ---- Enabling ----

void OutlineWindow::refreshMenuItems() {
  // The focused editor's clipboard items first: the window's pass refines Select All, Cut and Clear.
  if (CanvasField* field = CanvasFieldGlobals::WorkingCanvasField.data()) {
    field->Event_EnableMenuItems();
  } else {
    for (QAction* a : {EditCut(), EditCopy(), EditPaste(), EditClear(), EditSelectAll()}) a->setEnabled(false);
  }
  // The undo window's pass (Undo, Redo) ends with the window's own.
  Event_EnableMenuItems();
}

void OutlineWindow::releaseMenuItems() {
  for (const QString& name : MenuBar1::boundItems()) {
    if (name == QLatin1String("EditUndo") || name == QLatin1String("EditRedo")) continue;
    MenuBar1::lookup(menuBar(), name)->setEnabled(true);
  }
  for (QAction* a : {EditCut(), EditCopy(), EditPaste(), EditClear(), EditSelectAll()}) a->setEnabled(true);
}

void OutlineWindow::OutlineWindow_EnableMenuItems() {
  TW_TRAIL("OutlineWindow.EnableMenuItems");
  const int view = tabsPanel_->Value();
  CanvasField* field = CanvasFieldGlobals::WorkingCanvasField.data();
  for (QAction* a : {FileSave(), FileSaveAs(), FilePrint(), EditFind()}) a->setEnabled(true);
  if (field) EditSelectAll()->setEnabled(field->SelLength != field->Text.size() && field->AllowSelection);
  // A step is copied and pasted whole; the full script shows many steps at once.
  const int row = outlineList_->ListIndex();
  const bool stepSelected = row >= 0 && row < outlineList_->ListCount() &&
                            !(view == 1 && scriptField_->FullContentMode);
  EditCopyStep()->setEnabled(stepSelected);
  EditPasteStep()->setEnabled(stepSelected && !Methods::stepCopyData.isEmpty());
  EditCopyStep()->setText(QStringLiteral("Copy Step"));
  EditPasteStep()->setText(QStringLiteral("Paste Step"));
  if (view == 3) {
    EditCut()->setEnabled(false);
    EditClear()->setEnabled(false);
  }
  EditPasteAsScript()->setEnabled(field && field->ScriptFormat && clipboardHasText());
  Methods::buildRecentMenu();
  ScriptViewPageView()->setChecked(scriptField_->PageView);
  ScriptViewNormalView()->setChecked(!scriptField_->PageView);
  const bool paged = view == 1 || view == 4;
  for (QAction* a : {ScriptViewNormalView(), ScriptViewPageView(), FormatShowRuler()}) a->setEnabled(paged);
  FormatScriptMode()->setEnabled(view == 1);
  FormatScriptMode()->setChecked(scriptField_->ScriptFormat);
  FormatShowRuler()->setChecked(App::prefBoolean(QStringLiteral("ShowRuler"), true));
  const bool formats = field && !field->ReadOnly && field->Multiline;
  QAction* const spacing[] = {LineSpacing1(), LineSpacing2(), LineSpacing3()};
  QAction* const before[] = {SpaceBefore0(), SpaceBefore1(), SpaceBefore2()};
  for (int i = 0; i < 3; ++i) {
    spacing[i]->setEnabled(formats);
    before[i]->setEnabled(formats);
  }
  if (formats) {
    // 0 and 1 check their own item; any other value the last.
    const int s = field->SelLineSpacing == 0 || field->SelLineSpacing == 1 ? field->SelLineSpacing : 2;
    const int b = field->SelSpaceBefore == 0 || field->SelSpaceBefore == 1 ? field->SelSpaceBefore : 2;
    for (int i = 0; i < 3; ++i) {
      spacing[i]->setChecked(i == s);
      before[i]->setChecked(i == b);
    }
  }
  EditInsertSymbol()->setEnabled(field && !field->ReadOnly);
  EditMergeSteps()->setEnabled(outlineList_->ListCount() > 1);
  OptionsShowContentIcons()->setEnabled(view != 3 && view != 4);
  OptionsShowContentIcons()->setText(IconsVisible ? QStringLiteral("Hide Content Icons")
                                                  : QStringLiteral("Show Content Icons"));
  // Run for a change of the undo history while no menu shows: the closed menus keep every command
  // on for its shortcut.
  if (openMenus == 0 && !checkingShortcut) releaseMenuItems();
}

// ---- File menu ----

#define TW_SAMPLE_COMMAND(n)                                                              \
  bool OutlineWindow::_MovieBreakdownsSample##n##_Action() {                             \
    if (!Methods::Controls) return false;                                                \
    OpenSampleProject(MenuBar1::sampleTitles().value(n) + QStringLiteral(".twk"));       \
    return false;                                                                        \
  }
TW_SAMPLE_COMMAND(1)
TW_SAMPLE_COMMAND(2)
TW_SAMPLE_COMMAND(3)
#undef TW_SAMPLE_COMMAND

// The commands that write the editors back and open a window of their own.
#define TW_WINDOW_COMMAND(item, window)          \
  bool OutlineWindow::_##item##_Action() {       \
    if (!Methods::Controls) return false;        \
    SaveData();                                  \
    showCommandWindow(QStringLiteral(window));   \
    return false;                                \
  }
TW_WINDOW_COMMAND(FileImport, "ImportWindow")
TW_WINDOW_COMMAND(FileExport, "ExportWindow")
TW_WINDOW_COMMAND(FilePageSetup, "LayoutWindow")
TW_WINDOW_COMMAND(FilePrint, "PrintWindow")
TW_WINDOW_COMMAND(EditInsertSymbol, "SymbolWindow")
TW_WINDOW_COMMAND(EditMergeSteps, "MergeWindow")
TW_WINDOW_COMMAND(FormatFontZoom, "FontWindow")
TW_WINDOW_COMMAND(FormatAutoComplete, "ACWindow")
TW_WINDOW_COMMAND(FormatElements, "ElementWindow")
TW_WINDOW_COMMAND(FormatMoresContinueds, "MoreWindow")
#undef TW_WINDOW_COMMAND

namespace {

void openRegistrationPage(const QString& page, QWidget* parent) {
  const QUrl url = MenuCommands::registrationPage(page);
  if (url.isEmpty()) {
    note(QStringLiteral("Can't Open the Registration Page."), QStringLiteral("Can't Open the Registration Page."),
         QStringLiteral("The registration service's address in the settings is not a web address."), parent);
    return;
  }
  MenuCommands::openWebPage(url);
}

}  // namespace

bool OutlineWindow::_FileRegisterScript_Action() {
  openRegistrationPage(QStringLiteral("registerscript.aspx"), this);
  return false;
}

bool OutlineWindow::_FileSubmitScript_Action() {
  openRegistrationPage(QStringLiteral("submitscript.aspx"), this);
  return false;
}

// ---- Edit menu ----

bool OutlineWindow::_EditPasteAsScript_Action() {
  if (!Methods::Controls) return false;
  CanvasFieldGlobals::ACOff();
  runGlitchTimer(QStringLiteral("PasteScript"));
  return false;
}

// ---- Format menu ----

bool OutlineWindow::_ScriptViewPageView_Action() {
  if (!Methods::Controls || scriptField_->PageView || !CanvasFieldGlobals::WorkingCanvasField) return false;
  if (PrefContainer* p = App::prefs()) p->PutBoolean(QStringLiteral("PageView"), true);
  scriptField_->setView(QStringLiteral("PageView"));
  tpField_->setView(QStringLiteral("PageView"));
  return false;
}

bool OutlineWindow::_ScriptViewNormalView_Action() {
  if (!Methods::Controls || !scriptField_->PageView || !CanvasFieldGlobals::WorkingCanvasField) return false;
  if (PrefContainer* p = App::prefs()) p->PutBoolean(QStringLiteral("PageView"), false);
  scriptField_->setView(QStringLiteral("PrintWrap"));
  tpField_->setView(QStringLiteral("PrintWrap"));
  return false;
}

bool OutlineWindow::_FormatHeadersFooters_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  runGlitchTimer(QStringLiteral("HeaderFooter"));
  return false;
}

#define TW_PARAGRAPH_COMMAND(item, operation, code)                                        \
  bool OutlineWindow::_##item##_Action() {                                                \
    if (!Methods::Controls) return false;                                                 \
    if (CanvasField* f = CanvasFieldGlobals::WorkingCanvasField.data()) f->operation(code); \
    return false;                                                                         \
  }
TW_PARAGRAPH_COMMAND(LineSpacing1, setLineSpacing, 0)
TW_PARAGRAPH_COMMAND(LineSpacing2, setLineSpacing, 1)
TW_PARAGRAPH_COMMAND(LineSpacing3, setLineSpacing, 2)
TW_PARAGRAPH_COMMAND(SpaceBefore0, setSpaceBefore, 0)
TW_PARAGRAPH_COMMAND(SpaceBefore1, setSpaceBefore, 1)
TW_PARAGRAPH_COMMAND(SpaceBefore2, setSpaceBefore, 2)
#undef TW_PARAGRAPH_COMMAND

// ---- Tools menu ----

bool OutlineWindow::_ToolsSpelling_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  if (Methods::gotDictionary) {
    ToolWindows::openSpelling(*this, true);
  } else if (loadingDictionary) {
    note(QStringLiteral("Loading Dictionary..."), QStringLiteral("Loading Dictionary..."),
         QStringLiteral("Please wait a few moments and try again."), this);
  } else {
    note(QStringLiteral("Dictionary Unavailable."), QStringLiteral("Dictionary Unavailable."),
         QStringLiteral("Please contact Pellmoor Support."), this);
  }
  return false;
}

bool OutlineWindow::_ToolsCharacterNameWizard_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  const QString names = Methods::NamesDB.DatabaseFile;
  if (!names.isEmpty() && QFileInfo(names).isFile()) {
    showCommandWindow(QStringLiteral("NamesWindow"));
  } else {
    note(QStringLiteral("Character Name Wizard Unavailable."), QStringLiteral("Character Name Wizard Unavailable"),
         QStringLiteral("Please contact Pellmoor Support."), this);
  }
  return false;
}

// ---- Options menu ----

bool OutlineWindow::_OptionsProjectInfo_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  runGlitchTimer(QStringLiteral("ProjectInfo"));
  return false;
}

bool OutlineWindow::_OptionsPreferences_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  runGlitchTimer(QStringLiteral("Preferences"));
  return false;
}

// ---- Help menu ----

bool OutlineWindow::_Help_Action() {
  SaveData();
  Methods::showHelpFile();
  return false;
}

bool OutlineWindow::_HelpGettingStarted_Action() {
  if (!Methods::Controls) return false;
  showCommandWindow(QStringLiteral("GettingStartedWindow"));
  return false;
}

bool OutlineWindow::_HelpSupport_Action() {
  showCommandWindow(QStringLiteral("SupportWindow"));
  return false;
}

bool OutlineWindow::_HelpTipOfTheDay_Action() {
  try {
    if (!Methods::tipArray.isEmpty()) Methods::showWindow(TipWindow::instance(), true);
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.HelpTipOfTheDay"));
    throw;
  }
  return false;
}

bool OutlineWindow::_HelpSampleProject_Action() {
  if (!Methods::Controls) return false;
  OpenSampleProject(MenuBar1::sampleTitles().value(0) + QStringLiteral(".twk"));
  return false;
}

bool OutlineWindow::_HelpCheckForUpdate_Action() {
  try {
    if (!Methods::Controls) return false;
    SaveData();
    CanvasFieldGlobals::ACOff();
    // Unsaved work is on disk before anything else happens, or the command stops.
    if (!offerToSave(QStringLiteral("Do you want to save changes first?"))) return false;
    showCommandWindow(QStringLiteral("UpdateWindow"));
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.HelpCheckForUpdate"));
    throw;
  }
  return false;
}

bool OutlineWindow::_HelpAbout_Action() {
  SaveData();
  Methods::About = true;
  Methods::showWindow(SplashWindow::instance(), false);
  return false;
}

// ---- Tips ----

void OutlineWindow::loadTips() {
  TW_TRAIL("OutlineWindow.loadTips");
  Methods::tipArray.append(TipWindow::builtInTips());
}
