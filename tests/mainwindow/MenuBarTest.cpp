// The main window's menu bar: every menu and entry with its caption, access key and shortcut, the
// entries by name, the handler table, and the enabling before a menu opens.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "MainWindowFixture.h"
#include "dialogs/SplashWindow.h"
#include "mainwindow/MenuCommands.h"
#include "platform/FileDialogs.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

using mainwindowtest::MainWindowTest;

class MenuBar : public MainWindowTest {
 protected:
  QMenu* menu(const char* name) const { return main->menuBar()->findChild<QMenu*>(QString::fromLatin1(name)); }
  // Opens a menu as the platform does before it shows; closing it puts every command back on.
  void open(const char* name) { Q_EMIT menu(name)->aboutToShow(); }
  void close(const char* name) { Q_EMIT menu(name)->aboutToHide(); }
  void focus(CanvasField* field) {
    field->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    CanvasFieldGlobals::WorkingCanvasField = field;
  }
};

// One row per entry of a menu, in its order: name, caption as shown (with its "&"), shortcut in
// Qt's portable text ("" for none); a separator is "-" and a submenu "name>" with its entries after.
struct MenuRows {
  const char* menu;
  const char* title;
  std::vector<const char*> rows;
};

const MenuRows kMenus[] = {
    {"File",
     "&File",
     {"FileNew|New|Ctrl+N", "FileOpen|Open...|Ctrl+O", "FileSave|Save|Ctrl+S", "FileSaveAs|Save As...|Ctrl+Shift+S",
      "UntitledSeparator5|-|", "FileMovieBreakdowns|Movie Breakdowns|", "UntitledSeparator3|-|",
      "FileOpenFrambrookProject|Open Frambrook Project|", "FileSaveAsFrambrookProject|Save As Frambrook Project|",
      "UntitledMenu18|-|", "FileImport|Import|", "FileExport|Export|", "UntitledMenu17|-|",
      "FilePageSetup|Page Setup...|Ctrl+Shift+P", "FilePrint|Print...|Ctrl+P", "UntitledMenu16|-|",
      "FileRegisterScript|Register Script|", "FileSubmitScript|Submit Script|", "UntitledSeparator0|-|",
      "FileQuit|Quit|Ctrl+Q"}},
    {"Edit",
     "&Edit",
     {"EditUndo|Undo|Ctrl+Z", "EditRedo|Redo|Ctrl+Shift+Z", "UntitledMenu15|-|", "EditCut|Cut|Ctrl+X",
      "EditCopy|Copy|Ctrl+C", "EditPaste|Paste|Ctrl+V", "EditClear|Clear|", "EditSelectAll|Select All|Ctrl+A",
      "UntitledMenu14|-|", "EditPasteAsScript|Paste As Script|Ctrl+Shift+V", "UntitledMenu13|-|",
      "EditFind|Find && Replace|Ctrl+F", "EditGoTo|Go To...|Ctrl+G", "UntitledMenu12|-|",
      "EditInsertSymbol|Insert Symbol|Ctrl+M", "UntitledMenu11|-|", "EditCopyStep|Copy Step|Ctrl+D",
      "EditPasteStep|Paste Step|Ctrl+R", "EditMergeSteps|Merge Steps|"}},
    {"FormatMenu1",
     "For&mat",
     {"FormatFontZoom|Font && Zoom|", "UntitledSeparator2|-|", "FormatScriptView|Script View|",
      "FormatShowRuler|Show Ruler|", "FormatScriptMode|Script Mode|", "UntitledMenu10|-|",
      "FormatAutoComplete|Auto-Complete|", "UntitledMenu9|-|", "FormatElements|Elements|",
      "FormatHeadersFooters|Headers && Footers|", "FormatMoresContinueds|Mores && Continueds|", "UntitledMenu8|-|",
      "FormatLineSpacing|Line Spacing|", "FormatSpaceBefore|Space Before|"}},
    {"ToolsMenu",
     "&Tools",
     {"ToolsSpelling|Spelling|Ctrl+:", "ToolsThesaurus|Thesaurus|Ctrl+;", "ToolsWordCount|Word Count|",
      "UntitledSeparator1|-|", "ToolsCharacterNameWizard|Character Name Wizard|Ctrl+W"}},
    {"OptionsMenu",
     "&Options",
     {"OptionsProjectInfo|Project Info|", "UntitledMenu5|-|", "OptionsShowContentIcons|Show Content Icons|",
      "UntitledMenu4|-|", "OptionsPreferences|Preferences|Ctrl+,"}},
    {"HelpMenu",
     "&Help",
     {"Help|Tellwick Help|Ctrl+?", "HelpGettingStarted|Getting Started|", "HelpSupport|Customer Support|",
      "UntitledMenu3|-|", "HelpTipOfTheDay|Tip Of The Day|", "HelpSampleProject|Sample Project|",
      "UntitledMenu2|-|", "HelpCheckForUpdate|Check For Updates|", "UntitledSeparator|-|",
      "HelpAbout|About Tellwick|"}},
    // Submenus.
    {"FileMovieBreakdowns",
     "Movie Breakdowns",
     {"MovieBreakdownsSample1|The Long Weekend|", "MovieBreakdownsSample2|Night Shift|",
      "MovieBreakdownsSample3|Orchard Road|"}},
    {"FormatScriptView", "Script View", {"ScriptViewPageView|Page View|", "ScriptViewNormalView|Normal View|"}},
    {"FormatLineSpacing", "Line Spacing", {"LineSpacing1|1|", "LineSpacing2|1.5|", "LineSpacing3|2|"}},
    {"FormatSpaceBefore", "Space Before", {"SpaceBefore0|0|", "SpaceBefore1|1|", "SpaceBefore2|2|"}},
};

QStringList allEntryNames() {
  QStringList names;
#define TW_NAME(n) names.append(QStringLiteral(#n));
  TW_MENU_ENTRIES(TW_NAME)
#undef TW_NAME
  return names;
}

}  // namespace

TEST_F(MenuBar, EveryMenuHoldsItsEntriesWithCaptionsAccessKeysAndShortcuts) {
  // The six menus, in order, with their access keys.
  const QList<QAction*> titles = main->menuBar()->actions();
  ASSERT_EQ(titles.size(), 6);
  const char* const titleNames[] = {"File", "Edit", "FormatMenu1", "ToolsMenu", "OptionsMenu", "HelpMenu"};
  const int accessKeys[] = {Qt::Key_F, Qt::Key_E, Qt::Key_M, Qt::Key_T, Qt::Key_O, Qt::Key_H};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(titles[i]->objectName(), QString::fromLatin1(titleNames[i]));
    EXPECT_EQ(QKeySequence::mnemonic(titles[i]->text()), QKeySequence(Qt::ALT | accessKeys[i])) << titleNames[i];
  }
  int entries = 6;
  for (const MenuRows& m : kMenus) {
    SCOPED_TRACE(m.menu);
    QMenu* shown = menu(m.menu);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title(), QString::fromLatin1(m.title));
    const QList<QAction*> items = shown->actions();
    ASSERT_EQ(items.size(), qsizetype(m.rows.size()));
    for (size_t i = 0; i < m.rows.size(); ++i) {
      const QStringList row = QString::fromUtf8(m.rows[i]).split(QLatin1Char('|'));
      QAction* a = items[int(i)];
      EXPECT_EQ(a->objectName(), row[0]);
      if (row[1] == QLatin1String("-")) {
        EXPECT_TRUE(a->isSeparator()) << row[0].toStdString();
      } else if (row[0] == QLatin1String("EditUndo") || row[0] == QLatin1String("EditRedo")) {
        // Their captions name what they would take back or do again.
        EXPECT_TRUE(a->text().endsWith(row[1])) << a->text().toStdString();
      } else {
        EXPECT_FALSE(a->isSeparator());
        EXPECT_EQ(a->text(), row[1]);
      }
      EXPECT_EQ(a->shortcut(), QKeySequence::fromString(row[2], QKeySequence::PortableText)) << row[0].toStdString();
      ++entries;
    }
  }
  EXPECT_EQ(entries, 90);
  EXPECT_EQ(allEntryNames().size(), 90);
  // A doubled ampersand is a literal one, never an access key.
  for (const char* name : {"EditFind", "FormatFontZoom", "FormatHeadersFooters", "FormatMoresContinueds"})
    EXPECT_TRUE(QKeySequence::mnemonic(item(name)->text()).isEmpty()) << name;
  // Only these five are left to explicit enabling; the three application commands have their roles.
  for (const QString& name : allEntryNames()) {
    const bool manual = QStringList{"FileSave", "FileSaveAs", "FilePrint", "EditFind", "EditPasteStep"}.contains(name);
    EXPECT_EQ(item(name.toLatin1().constData())->property("AutoEnable").toBool(), !manual) << name.toStdString();
  }
  EXPECT_EQ(main->FileQuit()->menuRole(), QAction::QuitRole);
  EXPECT_EQ(main->OptionsPreferences()->menuRole(), QAction::PreferencesRole);
  EXPECT_EQ(main->HelpAbout()->menuRole(), QAction::AboutRole);
}

TEST_F(MenuBar, ShortcutsTypedReachTheirCommands) {
  // The keys a person types, the punctuation ones included, choose the entry they belong to.
  QStringList windows;
  for (const char* w : {"ThesaurusWindow", "SymbolWindow", "FindWindow", "FindWindow.GoTo", "NamesWindow"})
    main->commandWindows[QString::fromLatin1(w)] = [&windows, w] { windows.append(QString::fromLatin1(w)); };
  Methods::gotThesaurus = true;  // the thesaurus window opens only once there is one
  Methods::NamesDB.DatabaseFile = folders->root() + QStringLiteral("/names.dat");
  QFile names(Methods::NamesDB.DatabaseFile);
  ASSERT_TRUE(names.open(QIODevice::WriteOnly));
  names.close();
  focus(main->SceneField());
  press(Qt::Key_Semicolon, Qt::ControlModifier);
  press(Qt::Key_M, Qt::ControlModifier);
  press(Qt::Key_F, Qt::ControlModifier);
  press(Qt::Key_G, Qt::ControlModifier);
  press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(windows, (QStringList{"ThesaurusWindow", "SymbolWindow", "FindWindow", "FindWindow.GoTo", "NamesWindow"}));
  Methods::NamesDB = {};
}

TEST_F(MenuBar, EntriesByNameAreTheLiveItems) {
  EXPECT_TRUE(main->UntitledMenu8()->isSeparator());
  EXPECT_EQ(menu("FormatMenu1")->actions().indexOf(main->UntitledMenu8()), 11);
  // Same caption, different entries.
  EXPECT_NE(main->SpaceBefore1(), main->LineSpacing1());
  EXPECT_EQ(main->SpaceBefore1()->text(), QStringLiteral("1"));
  // Found two levels down, and the same object every time.
  ASSERT_NE(main->ScriptViewPageView(), nullptr);
  EXPECT_EQ(main->ScriptViewPageView(), main->ScriptViewPageView());
  main->OptionsShowContentIcons()->setText(QStringLiteral("Hide Content Icons"));
  EXPECT_EQ(main->OptionsShowContentIcons()->text(), QStringLiteral("Hide Content Icons"));
  // Every entry has its getter, and the menu titles and submenus are their menus' actions.
  EXPECT_EQ(main->FormatMenu1(), menu("FormatMenu1")->menuAction());
  EXPECT_EQ(main->FormatSpaceBefore(), menu("FormatSpaceBefore")->menuAction());
}

TEST_F(MenuBar, TheHandlerTableHoldsExactlyTheBoundCommands) {
  const QStringList bound = MenuBar1::boundItems();
  EXPECT_EQ(bound.size(), 53);
  EXPECT_EQ(QSet<QString>(bound.begin(), bound.end()).size(), 53);
  int handled = 0;
  for (const QString& name : allEntryNames()) {
    if (main->menuHandler(name)) ++handled;
    EXPECT_EQ(bool(main->menuHandler(name)), bound.contains(name)) << name.toStdString();
  }
  EXPECT_EQ(handled, 53);
  for (const char* none : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll", "FileQuit", "File",
                           "FormatScriptView", "UntitledMenu8"})
    EXPECT_FALSE(main->menuHandler(QString::fromLatin1(none))) << none;
}

TEST_F(MenuBar, EachCommandReachesItsHandler) {
  // Windows that the commands open are recorded; so are the queued actions and the web pages.
  QStringList opened;
  for (const char* w : {"ImportWindow", "ExportWindow", "LayoutWindow", "PrintWindow", "FindWindow", "FindWindow.GoTo",
                        "SymbolWindow", "MergeWindow", "FontWindow", "ACWindow", "ElementWindow", "MoreWindow",
                        "ThesaurusWindow", "SpellCheckWindow", "NamesWindow", "GettingStartedWindow",
                        "SupportWindow", "UpdateWindow"})
    main->commandWindows[QString::fromLatin1(w)] = [&opened, w] { opened.append(QString::fromLatin1(w)); };
  QList<QUrl> pages;
  MenuCommands::openUrlHook = [&](const QUrl& url) { pages.append(url); };
  QStringList boxes;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { boxes.append(r.title); };
  QStringList saves;
  platform::saveDialogHook = [&](const platform::FileDialogRequest& r) {
    saves.append(r.title);
    return QString();
  };
  QStringList openDialogs;
  platform::openDialogHook = [&](const platform::FileDialogRequest& r) {
    openDialogs.append(r.filter);
    return QString();
  };
  Methods::gotDictionary = true;
  Methods::gotThesaurus = true;
  Methods::NamesDB.DatabaseFile = folders->root() + QStringLiteral("/names.dat");
  QFile names(Methods::NamesDB.DatabaseFile);
  ASSERT_TRUE(names.open(QIODevice::WriteOnly));
  names.close();
  // Two steps, the script view on show, the script editor with the focus and text on the clipboard:
  // every command is offered.
  main->addStep();
  view(1);
  CanvasField* script = main->ScriptField();
  focus(main->ScriptField());
  QGuiApplication::clipboard()->setText(QStringLiteral("INT. HALL - DAY"));
  Methods::stepCopyData = QStringLiteral("copied\t");
  Methods::tipArray = {QStringLiteral("A tip.")};
  script->setView(QStringLiteral("PageView"));
  if (!script->ScriptFormat) main->setMode();
  ASSERT_TRUE(script->ScriptFormat);
  const bool ruler = App::prefBoolean(QStringLiteral("ShowRuler"), true);
  const bool icons = main->IconsVisible;
  const bool screenplay = script->ScriptFormat;
  QStringList modals;
  testsupport::ModalAnswers answers([&](QWidget* w) {
    modals.append(w->objectName());
    w->close();
  });

  struct Row {
    const char* item;
    std::function<bool()> reached;
  };
  const auto window = [&](const char* w) { return [&opened, w] { return opened.contains(QString::fromLatin1(w)); }; };
  const auto queued = [&](const char* a) {
    return [this, a] { return main->pendingActions().contains(QString::fromLatin1(a)); };
  };
  const auto page = [&](const char* p) {
    return [&pages, p] { return !pages.isEmpty() && pages.last().path().endsWith(QString::fromLatin1(p)); };
  };
  const int steps = list->ListCount();
  const Row rows[] = {
      {"FileSaveAs", [&] { return saves.size() == 1; }},
      {"FileSave", [&] { return saves.size() == 2; }},
      {"FileOpen", [&] { return openDialogs.size() == 1; }},
      {"FileOpenFrambrookProject", [&] { return openDialogs.size() == 2; }},
      {"FileSaveAsFrambrookProject", [&] { return saves.size() == 3; }},
      {"FileImport", window("ImportWindow")},
      {"FileExport", window("ExportWindow")},
      {"FilePageSetup", window("LayoutWindow")},
      {"FilePrint", window("PrintWindow")},
      {"FileRegisterScript", page("/registerscript.aspx")},
      {"FileSubmitScript", page("/submitscript.aspx")},
      {"EditPasteAsScript", queued("PasteScript")},
      {"EditFind", window("FindWindow")},
      {"EditGoTo", window("FindWindow.GoTo")},
      {"EditInsertSymbol", window("SymbolWindow")},
      {"EditMergeSteps", window("MergeWindow")},
      {"EditCopyStep", [&] { return Methods::stepCopyData != QLatin1String("copied\t"); }},
      {"EditPasteStep", [&] { return list->ListCount() == steps + 1; }},
      {"FormatFontZoom", window("FontWindow")},
      {"FormatAutoComplete", window("ACWindow")},
      {"FormatElements", window("ElementWindow")},
      {"FormatHeadersFooters", queued("HeaderFooter")},
      {"FormatMoresContinueds", window("MoreWindow")},
      {"LineSpacing2", [&] { return script->SelLineSpacing == 1; }},
      {"SpaceBefore2", [&] { return script->SelSpaceBefore == 2; }},
      {"ScriptViewNormalView", [&] { return !script->PageView; }},
      {"ScriptViewPageView", [&] { return script->PageView; }},
      {"ToolsSpelling", window("SpellCheckWindow")},
      {"ToolsThesaurus", window("ThesaurusWindow")},
      {"ToolsWordCount", queued("WordCount")},
      {"ToolsCharacterNameWizard", window("NamesWindow")},
      {"OptionsProjectInfo", queued("ProjectInfo")},
      {"OptionsPreferences", queued("Preferences")},
      {"HelpGettingStarted", window("GettingStartedWindow")},
      {"HelpSupport", window("SupportWindow")},
      {"HelpCheckForUpdate", window("UpdateWindow")},
      {"Help", [&] { return boxes.contains(QStringLiteral("Help File Unavailable")); }},
      {"HelpAbout", [&] { return Methods::About; }},
      {"HelpTipOfTheDay", [&] { return modals.contains(QStringLiteral("TipWindow")); }},
      {"FormatShowRuler", [&] { return App::prefBoolean(QStringLiteral("ShowRuler"), true) != ruler; }},
      {"OptionsShowContentIcons", [&] { return main->IconsVisible != icons; }},
      {"FormatScriptMode", [&] { return script->ScriptFormat != screenplay; }},
      {"FileNew", queued("NewFile")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    // The writer works in the script: no unsaved changes to ask about, the caret in the script.
    Methods::ProjectModified = false;
    focus(script);
    QAction* action = item(r.item);
    ASSERT_NE(action, nullptr);
    // Chosen from its open menu, as a person chooses it.
    QMenu* owner = qobject_cast<QMenu*>(action->parent());
    ASSERT_NE(owner, nullptr);
    Q_EMIT owner->aboutToShow();
    EXPECT_TRUE(action->isEnabled());
    Q_EMIT owner->aboutToHide();
    action->trigger();
    EXPECT_TRUE(r.reached());
    // Queued actions are looked at before they run; then they go.
    main->GlitchTimer_Action(nullptr);
    while (!main->pendingActions().isEmpty()) main->GlitchTimer_Action(nullptr);
  }
  EXPECT_EQ(pages.size(), 2);
  if (SplashWindow* about = SplashWindow::exists() ? SplashWindow::instance() : nullptr) about->close();
  MenuCommands::openUrlHook = nullptr;
  platform::saveDialogHook = nullptr;
  platform::openDialogHook = nullptr;
  Methods::gotDictionary = false;
  Methods::NamesDB = {};
  Methods::tipArray.clear();
  Methods::stepCopyData.clear();
  Methods::About = false;
}
