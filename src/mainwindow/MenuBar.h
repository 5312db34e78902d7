#pragma once
// The program's one menu bar, as fixed data: six menus, their items, submenus and separators, each
// entry named uniquely. Every other part of the program reaches an entry by its name: the main
// window's item getters, its handler table and its enabling pass.
//
// An entry is a QAction whose objectName is the entry's name; a menu title or a submenu parent is
// its QMenu's menuAction (the QMenu carries the same name). Captions mark the access key with "&"
// and a literal ampersand as "&&"; shortcuts are written "Cmd+..." (Cmd is Ctrl on Linux).

#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QMenuBar;

// Every entry, in the menus' order, depth first: X(name).
#define TW_MENU_ENTRIES(X)                                                                                         \
  X(File) X(FileNew) X(FileOpen) X(FileSave) X(FileSaveAs) X(UntitledSeparator5) X(FileMovieBreakdowns)            \
  X(MovieBreakdownsSample1) X(MovieBreakdownsSample2) X(MovieBreakdownsSample3) X(UntitledSeparator3)             \
  X(FileOpenFrambrookProject) X(FileSaveAsFrambrookProject) X(UntitledMenu18) X(FileImport) X(FileExport)         \
  X(UntitledMenu17) X(FilePageSetup) X(FilePrint) X(UntitledMenu16) X(FileRegisterScript) X(FileSubmitScript)     \
  X(UntitledSeparator0) X(FileQuit)                                                                               \
  X(Edit) X(EditUndo) X(EditRedo) X(UntitledMenu15) X(EditCut) X(EditCopy) X(EditPaste) X(EditClear)               \
  X(EditSelectAll) X(UntitledMenu14) X(EditPasteAsScript) X(UntitledMenu13) X(EditFind) X(EditGoTo)               \
  X(UntitledMenu12) X(EditInsertSymbol) X(UntitledMenu11) X(EditCopyStep) X(EditPasteStep) X(EditMergeSteps)      \
  X(FormatMenu1) X(FormatFontZoom) X(UntitledSeparator2) X(FormatScriptView) X(ScriptViewPageView)                 \
  X(ScriptViewNormalView) X(FormatShowRuler) X(FormatScriptMode) X(UntitledMenu10) X(FormatAutoComplete)          \
  X(UntitledMenu9) X(FormatElements) X(FormatHeadersFooters) X(FormatMoresContinueds) X(UntitledMenu8)            \
  X(FormatLineSpacing) X(LineSpacing1) X(LineSpacing2) X(LineSpacing3) X(FormatSpaceBefore) X(SpaceBefore0)       \
  X(SpaceBefore1) X(SpaceBefore2)                                                                                 \
  X(ToolsMenu) X(ToolsSpelling) X(ToolsThesaurus) X(ToolsWordCount) X(UntitledSeparator1)                         \
  X(ToolsCharacterNameWizard)                                                                                     \
  X(OptionsMenu) X(OptionsProjectInfo) X(UntitledMenu5) X(OptionsShowContentIcons) X(UntitledMenu4)               \
  X(OptionsPreferences)                                                                                           \
  X(HelpMenu) X(Help) X(HelpGettingStarted) X(HelpSupport) X(UntitledMenu3) X(HelpTipOfTheDay)                    \
  X(HelpSampleProject) X(UntitledMenu2) X(HelpCheckForUpdate) X(UntitledSeparator) X(HelpAbout)

// The main window's own command handlers that no other file declares: X(item name); the handler
// is _<name>_Action.
#define TW_MENU_COMMANDS(X)                                                                                        \
  X(MovieBreakdownsSample1) X(MovieBreakdownsSample2) X(MovieBreakdownsSample3) X(FileImport) X(FileExport)       \
  X(FilePageSetup) X(FilePrint) X(FileRegisterScript) X(FileSubmitScript) X(EditPasteAsScript) X(EditFind)        \
  X(EditGoTo) X(EditInsertSymbol) X(EditMergeSteps) X(FormatFontZoom) X(ScriptViewPageView)                       \
  X(ScriptViewNormalView) X(FormatAutoComplete) X(FormatElements) X(FormatHeadersFooters)                         \
  X(FormatMoresContinueds) X(LineSpacing1) X(LineSpacing2) X(LineSpacing3) X(SpaceBefore0) X(SpaceBefore1)        \
  X(SpaceBefore2) X(ToolsSpelling) X(ToolsThesaurus) X(ToolsCharacterNameWizard) X(OptionsProjectInfo)            \
  X(OptionsPreferences) X(Help) X(HelpGettingStarted) X(HelpSupport) X(HelpTipOfTheDay) X(HelpSampleProject)      \
  X(HelpCheckForUpdate) X(HelpAbout)

namespace MenuBar1 {

enum class Kind { Title, Item, Separator, Submenu };

struct Entry {
  const char* name;
  const char* parent;    // the menu or submenu it belongs to; null for a menu title
  const char* caption;
  const char* shortcut;  // "Cmd+..." or ""; null where none is assigned (separators, submenu parents)
  bool autoEnable;
  Kind kind;
};

// Every entry, in the menus' order, depth first.
const std::vector<Entry>& entries();

// The command items bound to a handler of the main window, in binding order.
const QStringList& boundItems();

// The titles of the sample projects: the Help menu's one first, then the three breakdowns. Their
// files are the titles with ".twk", in the resources folder.
const QStringList& sampleTitles();

// Appends the six menus and their entries to the bar.
void build(QMenuBar* bar);

// The entry of that name anywhere in the bar; null when there is none.
QAction* lookup(const QMenuBar* bar, const QString& name);

}  // namespace MenuBar1
