// What the settings give the main window's editors: the element formats of the script editor,
// every view's font and size, and the editing switches of the preferences.
#include <QApplication>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectSections.h"
#include "project/ProjectWindow.h"

namespace {

using mainwindowtest::MainWindowTest;
using mainwindowtest::Road;
using mainwindowtest::Start;

PrefContainer& prefs() { return *App::prefs(); }

class Formatting : public MainWindowTest {
 protected:
  Formatting() : MainWindowTest(Start(Road::Unshown)) {}
  // The seven editors the fonts go to, with the names the font settings use.
  struct Editor {
    const char* name;
    CanvasField* (OutlineWindow::*get)() const;
  };
  static constexpr Editor kEditors[] = {
      {"title", &OutlineWindow::TitleField},     {"outline", &OutlineWindow::SceneField},
      {"script", &OutlineWindow::ScriptField},   {"notes", &OutlineWindow::NotesField},
      {"glossary", &OutlineWindow::GlossaryField}, {"title page", &OutlineWindow::TPField},
      {"scratch pad", &OutlineWindow::ScratchPadField}};
  // Every editor's font and size, and the window's scratch-pad fonts, one line each.
  QStringList fonts() const {
    QStringList out;
    for (const Editor& e : kEditors) {
      const CanvasField* f = (main->*e.get)();
      out << QStringLiteral("%1: %2 %3").arg(QLatin1String(e.name), f->TextFont).arg(f->TextSize);
    }
    out << QStringLiteral("pad plain: %1 %2").arg(main->ScratchPadFont).arg(main->ScratchPadFontSize);
    out << QStringLiteral("pad script: %1 %2").arg(main->ScratchPadScriptFont).arg(main->ScratchPadScriptFontSize);
    return out;
  }
  // Font settings no editor has of its own, so that each can be told where it came from.
  static void distinctFontSettings() {
    const std::tuple<const char*, const char*, int> settings[] = {{"Outline", "Times New Roman", 14},
                                                                  {"Script", "Courier New", 13},
                                                                  {"Notes", "Arial", 11},
                                                                  {"Glossary", "Courier", 10},
                                                                  {"ScratchPad", "Times New Roman", 9}};
    for (const auto& [view, font, size] : settings) {
      prefs().PutString(QLatin1String(view) + QStringLiteral("Font"), QString::fromLatin1(font));
      prefs().PutInteger(QLatin1String(view) + QStringLiteral("FontSize"), size);
    }
  }
};

// The settings of a project's elements reach the script editor at start-up: its table, its
// layout's look-ups and the shortcuts that switch a paragraph's element.
TEST_F(Formatting, ElementFormatsFromThePreferencesReachTheScriptEditor) {
  prefs().PutBoolean(QStringLiteral("ResetElements"), false);
  prefs().PutString(QStringLiteral("DialogueLM"), QStringLiteral("2.00"));
  prefs().PutString(QStringLiteral("DialogueRM"), QStringLiteral("1.5"));
  prefs().PutInteger(QStringLiteral("CharacterSB"), 2);
  prefs().PutInteger(QStringLiteral("TransitionAlignment"), 1);
  prefs().PutInteger(QStringLiteral("ActionLS"), 2);
  prefs().PutInteger(QStringLiteral("DialogueSK"), 12);  // F3
  prefs().PutInteger(QStringLiteral("ShotReturn"), 3);
  startWindow(Start(Road::StartUp));
  CanvasField* script = main->ScriptField();
  ASSERT_TRUE(script->ScriptFormat);
  EXPECT_EQ(script->elementDict.count(), 56);
  EXPECT_EQ(script->getElementLM(5), QStringLiteral("2.00"));
  EXPECT_EQ(script->getElementRM(5), QStringLiteral("1.5"));  // as written
  EXPECT_EQ(script->getSpaceBefore(3), 2);
  EXPECT_EQ(script->getAlignment(6), 1);
  EXPECT_EQ(script->getLineSpacing(2), 2);
  EXPECT_EQ(script->elementDict.value(QStringLiteral("ShotReturn")).toInt(), 3);
  // The untouched ones hold the defaults.
  EXPECT_EQ(script->getElementLM(3), QStringLiteral("3.50"));
  EXPECT_EQ(script->elementDict.value(QStringLiteral("SlugReturn")).toInt(), 2);
  // F3 now makes dialogue, through the table.
  script->setShortCut(12);
  EXPECT_EQ(script->SelElement, 5);
}

TEST_F(Formatting, ResetElementsPutsTheDefaultsBackBeforeTheScriptEditorTakesThem) {
  prefs().PutString(QStringLiteral("DialogueLM"), QStringLiteral("2.00"));
  prefs().PutInteger(QStringLiteral("CharacterSB"), 2);
  startWindow(Start(Road::StartUp));
  EXPECT_EQ(main->ScriptField()->getElementLM(5), QStringLiteral("2.50"));
  EXPECT_EQ(main->ScriptField()->getSpaceBefore(3), 1);
  EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.50"));
}

// A preference file edited by hand or damaged cannot give the layout an element it cannot draw:
// a value out of its range takes the element's default, in the table and in the settings.
TEST_F(Formatting, ElementValuesFromTheSettingsAreRangeChecked) {
  startWindow(Start(Road::Prepared));
  struct Case {
    const char* key;
    const char* stored;
    const char* expected;  // in the table and the settings
  } cases[] = {
      {"DialogueLM", "abc", "2.50"},     {"DialogueLM", "9.00", "2.50"},  {"DialogueLM", "0.1", "2.50"},
      {"DialogueLM", "", "2.50"},        {"DialogueLM", "1.5", "1.5"},    {"DialogueLM", "4.00", "4.00"},
      {"ParentheticalRM", "-1", "3.25"}, {"ShotRM", "nan", "1.13"},       {"SlugSB", "7", "1"},
      {"SlugSB", "2", "2"},              {"ActionReturn", "-1", "2"},     {"ActionReturn", "8", "2"},
      {"ActionReturn", "7", "7"},        {"ShotSK", "22", "7"},           {"ShotSK", "21", "21"},
      {"TransitionAlignment", "4", "2"}, {"TransitionAlignment", "3", "3"}, {"CharacterLS", "x", "0"},
      {"CharacterLS", "3", "0"},         {"GeneralSK", "1e10", "0"},
  };
  CanvasField* script = main->ScriptField();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
    App::instance()->mPrefs = App::instance()->MakePreferences();
    prefs().PutString(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
    OutlineWindow::setElementDictionary(script);
    EXPECT_EQ(script->elementDict.value(QString::fromLatin1(c.key)).toString(), QString::fromLatin1(c.expected));
    EXPECT_EQ(prefs().GetString(QString::fromLatin1(c.key)), QString::fromLatin1(c.expected));
    EXPECT_EQ(script->elementDict.count(), 56);
  }
}

// Filling a table neither empties it nor touches what else it holds; filling twice gives the same.
TEST_F(Formatting, FillingATableKeepsItsOtherKeys) {
  startWindow(Start(Road::Prepared));
  CanvasField* script = main->ScriptField();
  script->elementDict.insert(QStringLiteral("Custom"), 4);
  script->elementDict.insert(QStringLiteral("SlugLM"), QStringLiteral("3.00"));
  OutlineWindow::setElementDictionary(script);
  const QStringList first = script->elementDict.keys();
  QStringList values;
  for (const QString& k : first) values << script->elementDict.value(k).toString();
  OutlineWindow::setElementDictionary(script);
  EXPECT_EQ(script->elementDict.count(), 57);
  EXPECT_EQ(script->elementDict.value(QStringLiteral("Custom")).toInt(), 4);
  EXPECT_EQ(script->elementDict.value(QStringLiteral("SlugLM")).toString(), QStringLiteral("1.25"));
  QStringList again;
  for (const QString& k : script->elementDict.keys()) again << script->elementDict.value(k).toString();
  EXPECT_EQ(script->elementDict.keys(), first);
  EXPECT_EQ(again, values);
}

// The four editing switches reach the six editors that use them; the glossary keeps its own, a
// plain scratch-pad note has no page breaks, and overtype is only allowed, never switched on.
TEST_F(Formatting, TheEditingSwitchesReachTheEditorsThatUseThem) {
  startWindow(Start(Road::NewProject));
  CanvasField* glossary = main->GlossaryField();
  CanvasField* pad = main->ScratchPadField();
  ASSERT_FALSE(pad->ScriptFormat);
  const bool glossaryBefore[] = {glossary->SmartReplace, glossary->AllowOverType, glossary->ShowPageBreak,
                                 glossary->liveSpell};
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    for (const char* key : {"SmartReplace", "Overtype", "ShowPageBreak", "liveSpell"})
      prefs().PutBoolean(QString::fromLatin1(key), on);
    pad->ShowPageBreak = !on;
    main->setFieldPrefs();
    for (CanvasField* e : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(), main->TPField(),
                           pad}) {
      SCOPED_TRACE(e->objectName().toStdString());
      EXPECT_EQ(e->SmartReplace, on);
      EXPECT_EQ(e->AllowOverType, on);
      EXPECT_EQ(e->liveSpell, on);
      EXPECT_FALSE(e->OverType);
    }
    EXPECT_EQ(main->ScriptField()->ShowPageBreak, on);
    EXPECT_EQ(main->TPField()->ShowPageBreak, on);
    EXPECT_EQ(pad->ShowPageBreak, !on);
    EXPECT_EQ(glossary->SmartReplace, glossaryBefore[0]);
    EXPECT_EQ(glossary->AllowOverType, glossaryBefore[1]);
    EXPECT_EQ(glossary->ShowPageBreak, glossaryBefore[2]);
    EXPECT_EQ(glossary->liveSpell, glossaryBefore[3]);
  }
  // A note laid out as script prints in pages: it follows the setting.
  pad->ScriptFormat = true;
  pad->ShowPageBreak = true;
  prefs().PutBoolean(QStringLiteral("ShowPageBreak"), false);
  main->setFieldPrefs();
  EXPECT_FALSE(pad->ShowPageBreak);
  pad->ScriptFormat = false;
}

TEST_F(Formatting, AnEditorTypingOverKeepsDoingSoWhenOvertypeIsNoLongerAllowed) {
  startWindow(Start(Road::NewProject));
  main->NotesField()->OverType = true;
  prefs().PutBoolean(QStringLiteral("Overtype"), false);
  main->setFieldPrefs();
  EXPECT_FALSE(main->NotesField()->AllowOverType);
  EXPECT_TRUE(main->NotesField()->OverType);
}

// A new project takes every font from the preferences, the scratch pad's two included: the window
// keeps those until the pad switches its editor, and the project file saves them.
TEST_F(Formatting, ANewProjectTakesEveryFontFromThePreferences) {
  distinctFontSettings();
  startWindow(Start(Road::StartUp));
  const QStringList expected = {"title: Times New Roman 14", "outline: Times New Roman 14", "script: Courier New 13",
                                "notes: Arial 11",           "glossary: Courier 10",         "title page: Courier New 13",
                                "scratch pad: Times New Roman 9", "pad plain: Times New Roman 9",
                                "pad script: Courier New 13"};
  EXPECT_EQ(fonts(), expected);
  for (const Editor& e : kEditors) EXPECT_FALSE((main->*e.get)()->dataChange) << e.name;
  EXPECT_EQ(Methods::getFontData(MainWindowProject::views(), false),
            QStringLiteral("Times New Roman\tCourier New\tArial\tCourier\tTimes New Roman\tCourier New\t"
                           "14\t13\t11\t10\t9\t13\t"));
  main->NewFile();
  EXPECT_EQ(fonts(), expected);
}

// A font section that lacks a font or a size gives the editors concerned the preference's font
// and size, and where the preferences lack them too, the fonts a new project starts with.
TEST_F(Formatting, AnEmptyFontNameOrASizeOf0TakesThePreferences) {
  startWindow(Start(Road::NewProject));
  distinctFontSettings();
  struct Case {
    const char* name;
    QString section;
    bool frambrook;
    QStringList expected;
  } cases[] = {
      {"own layout, empty fields",
       QStringLiteral("\t\t\t\t\t\t0\t0\t0\t0\t0\t0\t"),
       false,
       {"title: Times New Roman 14", "outline: Times New Roman 14", "script: Courier New 13", "notes: Arial 11",
        "glossary: Courier 10", "title page: Courier 12", "scratch pad: Arial 12", "pad plain: Times New Roman 9",
        "pad script: Courier New 13"}},
      {"own layout, cut short",
       QStringLiteral("Courier\tArial"),
       false,
       {"title: Courier 14", "outline: Courier 14", "script: Arial 13", "notes: Arial 11", "glossary: Courier 10",
        "title page: Courier 12", "scratch pad: Arial 12", "pad plain: Times New Roman 9", "pad script: Courier New 13"}},
      {"own layout, blank names and sizes that are no numbers",
       QStringLiteral(" \tArial\t \tTimes New Roman\t \t\tx\t16\t-3\t0\tabc\t\t"),
       false,
       {"title: Times New Roman 14", "outline: Times New Roman 14", "script: Arial 16", "notes: Arial 11",
        "glossary: Times New Roman 10", "title page: Courier 12", "scratch pad: Arial 12",
        "pad plain: Times New Roman 9", "pad script: Courier New 13"}},
      {"Frambrook layout, empty fields",
       QStringLiteral("\t\t\t\t0\t0\t0\t0\t0"),
       true,
       {"title: Times New Roman 14", "outline: Times New Roman 14", "script: Courier New 13", "notes: Arial 11",
        "glossary: Courier 10", "title page: Courier 12", "scratch pad: Times New Roman 9",
        "pad plain: Times New Roman 9", "pad script: Courier New 13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The title page and the plain scratch-pad editor keep theirs from a project's section.
    main->TPField()->TextFont = QStringLiteral("Courier");
    main->TPField()->setSize(12);
    main->ScratchPadField()->TextFont = QStringLiteral("Arial");
    main->ScratchPadField()->setSize(12);
    main->setFonts(c.section, c.frambrook);
    EXPECT_EQ(fonts(), c.expected);
  }

  SCOPED_TRACE("no font in the preferences either");
  for (const char* view : {"Outline", "Script", "Notes", "Glossary", "ScratchPad"}) {
    prefs().PutString(QLatin1String(view) + QStringLiteral("Font"), QString());
    prefs().PutString(QLatin1String(view) + QStringLiteral("FontSize"), QStringLiteral("0"));
  }
  main->setFonts(QString(), false);
  EXPECT_EQ(fonts(), QStringList({"title: Arial 12", "outline: Arial 12", "script: Courier 12", "notes: Arial 12",
                                  "glossary: Arial 12", "title page: Courier 12", "scratch pad: Arial 12",
                                  "pad plain: Arial 12", "pad script: Courier 12"}));
}

// An editor that fails to lay its text out ends the font change, and every editor draws again.
TEST_F(Formatting, EveryEditorDrawsAgainWhenAFontChangeFails) {
  startWindow(Start(Road::NewProject));
  CanvasField* notes = main->NotesField();
  // A text without its style records cannot be laid out.
  notes->Text = QStringLiteral("three paragraphs\rof text\rwith no records");
  EXPECT_THROW(main->setFonts(QString(), false), platform::RuntimeException);
  for (const Editor& e : kEditors) EXPECT_FALSE((main->*e.get)()->dataChange) << e.name;
  notes->reset();
  main->setFonts(QString(), false);
  for (const Editor& e : kEditors) EXPECT_FALSE((main->*e.get)()->dataChange) << e.name;
}

}  // namespace
