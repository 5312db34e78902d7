#include "mainwindow/MenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/Methods.h"

namespace MenuBar1 {

namespace {

constexpr Kind T = Kind::Title, I = Kind::Item, S = Kind::Separator, M = Kind::Submenu;

// "Cmd+Shift+S" as a key sequence: Cmd is Ctrl here, the key is a letter or a punctuation mark.
QKeySequence keysOf(const QString& shortcut) {
  if (shortcut.isEmpty()) return {};
  const QStringList parts = shortcut.split(QLatin1Char('+'));
  int keys = 0;
  for (int i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i] == QLatin1String("Cmd")) keys |= Qt::CTRL;
    if (parts[i] == QLatin1String("Shift")) keys |= Qt::SHIFT;
  }
  // Qt's key codes of letters and ASCII punctuation are their upper-case characters.
  const QString key = parts.last().isEmpty() ? QStringLiteral("+") : parts.last();
  return QKeySequence(keys | key.at(0).toUpper().unicode());
}

}  // namespace

const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = [] {
    const QStringList titles = sampleTitles();
    // The breakdown captions live as long as the program; the table points into them.
    static QByteArray breakdowns[3];
    for (int i = 0; i < 3; ++i) breakdowns[i] = titles.value(i + 1).toUtf8();
    return std::vector<Entry>{
        {"File", nullptr, "&File", "", true, T},
        {"FileNew", "File", "New", "Cmd+N", true, I},
        {"FileOpen", "File", "Open...", "Cmd+O", true, I},
        {"FileSave", "File", "Save", "Cmd+S", false, I},
        {"FileSaveAs", "File", "Save As...", "Cmd+Shift+S", false, I},
        {"UntitledSeparator5", "File", "-", nullptr, true, S},
        {"FileMovieBreakdowns", "File", "Movie Breakdowns", nullptr, true, M},
        {"MovieBreakdownsSample1", "FileMovieBreakdowns", breakdowns[0].constData(), "", true, I},
        {"MovieBreakdownsSample2", "FileMovieBreakdowns", breakdowns[1].constData(), "", true, I},
        {"MovieBreakdownsSample3", "FileMovieBreakdowns", breakdowns[2].constData(), "", true, I},
        {"UntitledSeparator3", "File", "-", nullptr, true, S},
        {"FileOpenFrambrookProject", "File", "Open Frambrook Project", "", true, I},
        {"FileSaveAsFrambrookProject", "File", "Save As Frambrook Project", "", true, I},
        {"UntitledMenu18", "File", "-", nullptr, true, S},
        {"FileImport", "File", "Import", "", true, I},
        {"FileExport", "File", "Export", "", true, I},
        {"UntitledMenu17", "File", "-", nullptr, true, S},
        {"FilePageSetup", "File", "Page Setup...", "Cmd+Shift+P", true, I},
        {"FilePrint", "File", "Print...", "Cmd+P", false, I},
        {"UntitledMenu16", "File", "-", nullptr, true, S},
        {"FileRegisterScript", "File", "Register Script", "", true, I},
        {"FileSubmitScript", "File", "Submit Script", "", true, I},
        {"UntitledSeparator0", "File", "-", nullptr, true, S},
        {"FileQuit", "File", "Quit", "Cmd+Q", true, I},

        {"Edit", nullptr, "&Edit", "", true, T},
        {"EditUndo", "Edit", "Undo", "Cmd+Z", true, I},
        {"EditRedo", "Edit", "Redo", "Cmd+Shift+Z", true, I},
        {"UntitledMenu15", "Edit", "-", nullptr, true, S},
        {"EditCut", "Edit", "Cut", "Cmd+X", true, I},
        {"EditCopy", "Edit", "Copy", "Cmd+C", true, I},
        {"EditPaste", "Edit", "Paste", "Cmd+V", true, I},
        {"EditClear", "Edit", "Clear", "", true, I},
        {"EditSelectAll", "Edit", "Select All", "Cmd+A", true, I},
        {"UntitledMenu14", "Edit", "-", nullptr, true, S},
        {"EditPasteAsScript", "Edit", "Paste As Script", "Cmd+Shift+V", true, I},
        {"UntitledMenu13", "Edit", "-", nullptr, true, S},
        {"EditFind", "Edit", "Find && Replace", "Cmd+F", false, I},
        {"EditGoTo", "Edit", "Go To...", "Cmd+G", true, I},
        {"UntitledMenu12", "Edit", "-", nullptr, true, S},
        {"EditInsertSymbol", "Edit", "Insert Symbol", "Cmd+M", true, I},
        {"UntitledMenu11", "Edit", "-", nullptr, true, S},
        {"EditCopyStep", "Edit", "Copy Step", "Cmd+D", true, I},
        {"EditPasteStep", "Edit", "Paste Step", "Cmd+R", false, I},
        {"EditMergeSteps", "Edit", "Merge Steps", "", true, I},

        {"FormatMenu1", nullptr, "For&mat", "", true, T},
        {"FormatFontZoom", "FormatMenu1", "Font && Zoom", "", true, I},
        {"UntitledSeparator2", "FormatMenu1", "-", nullptr, true, S},
        {"FormatScriptView", "FormatMenu1", "Script View", nullptr, true, M},
        {"ScriptViewPageView", "FormatScriptView", "Page View", "", true, I},
        {"ScriptViewNormalView", "FormatScriptView", "Normal View", "", true, I},
        {"FormatShowRuler", "FormatMenu1", "Show Ruler", "", true, I},
        {"FormatScriptMode", "FormatMenu1", "Script Mode", "", true, I},
        {"UntitledMenu10", "FormatMenu1", "-", nullptr, true, S},
        {"FormatAutoComplete", "FormatMenu1", "Auto-Complete", "", true, I},
        {"UntitledMenu9", "FormatMenu1", "-", nullptr, true, S},
        {"FormatElements", "FormatMenu1", "Elements", "", true, I},
        {"FormatHeadersFooters", "FormatMenu1", "Headers && Footers", "", true, I},
        {"FormatMoresContinueds", "FormatMenu1", "Mores && Continueds", "", true, I},
        {"UntitledMenu8", "FormatMenu1", "-", nullptr, true, S},
        {"FormatLineSpacing", "FormatMenu1", "Line Spacing", nullptr, true, M},
        {"LineSpacing1", "FormatLineSpacing", "1", "", true, I},
        {"LineSpacing2", "FormatLineSpacing", "1.5", "", true, I},
        {"LineSpacing3", "FormatLineSpacing", "2", "", true, I},
        {"FormatSpaceBefore", "FormatMenu1", "Space Before", nullptr, true, M},
        {"SpaceBefore0", "FormatSpaceBefore", "0", "", true, I},
        {"SpaceBefore1", "FormatSpaceBefore", "1", "", true, I},
        {"SpaceBefore2", "FormatSpaceBefore", "2", "", true, I},

        {"ToolsMenu", nullptr, "&Tools", "", true, T},
        {"ToolsSpelling", "ToolsMenu", "Spelling", "Cmd+:", true, I},
        {"ToolsThesaurus", "ToolsMenu", "Thesaurus", "Cmd+;", true, I},
        {"ToolsWordCount", "ToolsMenu", "Word Count", "", true, I},
        {"UntitledSeparator1", "ToolsMenu", "-", nullptr, true, S},
        {"ToolsCharacterNameWizard", "ToolsMenu", "Character Name Wizard", "Cmd+W", true, I},

        {"OptionsMenu", nullptr, "&Options", "", true, T},
        {"OptionsProjectInfo", "OptionsMenu", "Project Info", "", true, I},
        {"UntitledMenu5", "OptionsMenu", "-", nullptr, true, S},
        {"OptionsShowContentIcons", "OptionsMenu", "Show Content Icons", "", true, I},
        {"UntitledMenu4", "OptionsMenu", "-", nullptr, true, S},
        {"OptionsPreferences", "OptionsMenu", "Preferences", "Cmd+,", true, I},

        {"HelpMenu", nullptr, "&Help", "", true, T},
        {"Help", "HelpMenu", "Tellwick Help", "Cmd+?", true, I},
        {"HelpGettingStarted", "HelpMenu", "Getting Started", "", true, I},
        {"HelpSupport", "HelpMenu", "Customer Support", "", true, I},
        {"UntitledMenu3", "HelpMenu", "-", nullptr, true, S},
        {"HelpTipOfTheDay", "HelpMenu", "Tip Of The Day", "", true, I},
        {"HelpSampleProject", "HelpMenu", "Sample Project", "", true, I},
        {"UntitledMenu2", "HelpMenu", "-", nullptr, true, S},
        {"HelpCheckForUpdate", "HelpMenu", "Check For Updates", "", true, I},
        {"UntitledSeparator", "HelpMenu", "-", nullptr, true, S},
        {"HelpAbout", "HelpMenu", "About Tellwick", "", true, I},
    };
  }();
  return all;
}

const QStringList& boundItems() {
  static const QStringList names = {
      "FileSave", "FileSaveAs", "EditFind", "FileOpen", "OptionsPreferences", "Help", "FileNew", "ToolsWordCount",
      "ToolsSpelling", "ToolsThesaurus", "HelpSupport", "HelpTipOfTheDay", "OptionsProjectInfo", "FileExport",
      "LineSpacing1", "LineSpacing2", "LineSpacing3", "ScriptViewPageView", "ScriptViewNormalView", "EditCopyStep",
      "EditPasteStep", "FormatShowRuler", "FormatHeadersFooters", "EditInsertSymbol", "OptionsShowContentIcons",
      "FormatElements", "FileImport", "EditPasteAsScript", "HelpCheckForUpdate", "SpaceBefore0", "SpaceBefore1",
      "SpaceBefore2", "FormatMoresContinueds", "EditMergeSteps", "FormatScriptMode", "FormatAutoComplete",
      "EditGoTo", "HelpGettingStarted", "FilePrint", "HelpAbout", "FilePageSetup", "FileRegisterScript",
      "FileSubmitScript", "HelpSampleProject", "ToolsCharacterNameWizard", "FormatFontZoom",
      "FileOpenFrambrookProject", "FileSaveAsFrambrookProject", "MovieBreakdownsSample1", "MovieBreakdownsSample2",
      "MovieBreakdownsSample3", "EditUndo", "EditRedo"};
  return names;
}

const QStringList& sampleTitles() {
  static const QStringList titles = [] {
    QStringList t;
    for (QString file : Methods::sampleProjects()) t.append(file.chopped(4));
    return t;
  }();
  return titles;
}

void build(QMenuBar* bar) {
  for (const Entry& e : entries()) {
    const QString name = QString::fromLatin1(e.name);
    const QString caption = QString::fromUtf8(e.caption);
    QAction* action = nullptr;
    if (e.kind == Kind::Title) {
      QMenu* menu = bar->addMenu(caption);
      menu->setObjectName(name);
      action = menu->menuAction();
    } else {
      // Parents come before their entries, so the look-up always finds one.
      QMenu* parent = lookup(bar, QString::fromLatin1(e.parent))->menu();
      if (e.kind == Kind::Submenu) {
        QMenu* sub = parent->addMenu(caption);
        sub->setObjectName(name);
        action = sub->menuAction();
      } else if (e.kind == Kind::Separator) {
        action = parent->addSeparator();
      } else {
        action = parent->addAction(caption);
      }
    }
    action->setObjectName(name);
    action->setProperty("AutoEnable", e.autoEnable);
    if (e.shortcut) {
      action->setProperty("KeyboardShortcut", QString::fromLatin1(e.shortcut));
      action->setShortcut(keysOf(QString::fromLatin1(e.shortcut)));
    }
  }
  // The items the menu enabling puts a check mark on.
  for (const char* name : {"ScriptViewPageView", "ScriptViewNormalView", "FormatShowRuler", "FormatScriptMode",
                           "LineSpacing1", "LineSpacing2", "LineSpacing3", "SpaceBefore0", "SpaceBefore1",
                           "SpaceBefore2"})
    lookup(bar, QString::fromLatin1(name))->setCheckable(true);
  // The application's own commands: on this platform they stay where the table puts them.
  lookup(bar, QStringLiteral("FileQuit"))->setMenuRole(QAction::QuitRole);
  lookup(bar, QStringLiteral("OptionsPreferences"))->setMenuRole(QAction::PreferencesRole);
  lookup(bar, QStringLiteral("HelpAbout"))->setMenuRole(QAction::AboutRole);
}

QAction* lookup(const QMenuBar* bar, const QString& name) {
  if (!bar || name.isEmpty()) return nullptr;
  return bar->findChild<QAction*>(name);
}

}  // namespace MenuBar1
