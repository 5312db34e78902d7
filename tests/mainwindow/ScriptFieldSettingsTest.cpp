// The script editor's page settings at start-up: what the "Reset on New Project" switches write
// first, and what reaches the script and title-page editors from the settings.
#include <QApplication>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"

namespace {

using mainwindowtest::MainWindowTest;
using mainwindowtest::Road;
using mainwindowtest::Start;

PrefContainer& prefs() { return *App::prefs(); }

class ScriptFieldSettings : public MainWindowTest {
 protected:
  ScriptFieldSettings() : MainWindowTest(Start(Road::Unshown)) {}
  // A window as the start-up has it when the script settings are applied, fresh preferences
  // changed by `settings`, and the settings applied.
  void applyWith(const std::function<void(PrefContainer&)>& settings) {
    OutlineWindow::destroy();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    settings(prefs());
    startWindow(Start(Road::Prepared));
    main->setScriptField();
    script = main->ScriptField();
  }
  CanvasField* script = nullptr;
};

// Settings a writer changed in every group the switches reset.
void changedSettings(PrefContainer& p) {
  p.PutString(QStringLiteral("TM"), QStringLiteral("1.00"));
  p.PutString(QStringLiteral("BM"), QStringLiteral("1.25"));
  p.PutString(QStringLiteral("LM"), QStringLiteral("1.50"));
  p.PutString(QStringLiteral("RM"), QStringLiteral("1.00"));
  p.PutBoolean(QStringLiteral("ScriptShowHeader"), false);
  p.PutBoolean(QStringLiteral("ScriptShowFooter"), true);
  p.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), true);
  p.PutInteger(QStringLiteral("ScriptHFirstPage"), 3);
  p.PutInteger(QStringLiteral("ScriptHFontSize"), 10);
  p.PutInteger(QStringLiteral("ScriptFFontSize"), 9);
  p.PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Draft <Page>"));
  p.PutString(QStringLiteral("ScriptFooter"), QStringLiteral("Confidential"));
  p.PutBoolean(QStringLiteral("SmartBreaks"), false);
  p.PutBoolean(QStringLiteral("DialogueBottom"), false);
  p.PutBoolean(QStringLiteral("SceneContinueds"), false);
  p.PutString(QStringLiteral("DTopLabel"), QStringLiteral("(CONT'D)"));
  p.PutString(QStringLiteral("SBottomLabel"), QStringLiteral("(MORE TO COME)"));
  p.PutString(QStringLiteral("DialogueLM"), QStringLiteral("2.00"));
  p.PutInteger(QStringLiteral("SlugSB"), 2);
}

TEST_F(ScriptFieldSettings, WithTheResetSwitchesOnTheDefaultsAreWrittenFirstAndTaken) {
  applyWith(changedSettings);
  for (const char* key : {"ResetMargins", "ResetHeaders", "ResetPageBreaks", "ResetElements"})
    EXPECT_TRUE(prefs().GetBoolean(QString::fromLatin1(key))) << key;  // never cleared
  const std::pair<const char*, const char*> stored[] = {
      {"TM", "0.88"},          {"BM", "0.88"},          {"LM", "0.75"},        {"RM", "0.75"},
      {"ScriptShowHeader", "1"}, {"ScriptShowFooter", "0"}, {"ScriptHOnFirstPage", "0"}, {"ScriptFOnFirstPage", "0"},
      {"ScriptHFirstPage", "1"}, {"ScriptHFontSize", "12"}, {"ScriptFFontSize", "12"}, {"SmartBreaks", "1"},
      {"DialogueBottom", "1"},   {"SceneContinueds", "1"},  {"DTopLabel", "(cont'd)"}, {"SBottomLabel", "(CONTINUED)"},
      {"DialogueLM", "2.50"},    {"SlugSB", "1"},
      // The header texts are no defaults the reset writes.
      {"ScriptHeader", "Draft <Page>"}, {"ScriptFooter", "Confidential"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(prefs().GetString(QString::fromLatin1(key)), QString::fromLatin1(value)) << key;

  EXPECT_EQ(QList<int>({script->LeftMargin, script->RightMargin, script->TopMargin, script->BottomMargin}),
            QList<int>({54, 54, 63, 63}));
  EXPECT_EQ(QList<int>({script->HLM, script->HRM, script->FLM, script->FRM}), QList<int>({54, 54, 54, 54}));
  EXPECT_TRUE(script->ShowHeader);
  EXPECT_FALSE(script->ShowFooter);
  EXPECT_FALSE(script->HOnFirstPage);
  EXPECT_FALSE(script->FOnFirstPage);
  EXPECT_EQ(script->HFirstPage, 1);
  EXPECT_EQ(script->HFontSize, 12);
  EXPECT_EQ(script->FFontSize, 12);
  EXPECT_NE(script->Header, QStringLiteral("Draft <Page>"));
  EXPECT_TRUE(script->SmartBreaks && script->showDBottom && script->showDTop && script->showSBottom &&
              script->showSTop && script->numberContinueds);
  EXPECT_EQ(QStringList({script->DBottomLabel, script->DTopLabel, script->SBottomLabel, script->STopLabel}),
            QStringList({"(MORE)", "(cont'd)", "(CONTINUED)", "CONTINUED:"}));
  EXPECT_EQ(script->getElementLM(5), QStringLiteral("2.50"));
  EXPECT_EQ(script->getSpaceBefore(1), 1);
}

TEST_F(ScriptFieldSettings, WithTheResetSwitchesOffTheWritersSettingsReachTheScriptEditor) {
  applyWith([](PrefContainer& p) {
    changedSettings(p);
    for (const char* key : {"ResetMargins", "ResetHeaders", "ResetPageBreaks", "ResetElements"})
      p.PutBoolean(QString::fromLatin1(key), false);
  });
  EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.00"));
  EXPECT_EQ(QList<int>({script->LeftMargin, script->RightMargin, script->TopMargin, script->BottomMargin}),
            QList<int>({108, 72, 72, 90}));
  EXPECT_EQ(QList<int>({script->HLM, script->HRM, script->FLM, script->FRM}), QList<int>({108, 72, 108, 72}));
  EXPECT_EQ(script->Header, QStringLiteral("Draft <Page>"));
  EXPECT_EQ(script->Footer, QStringLiteral("Confidential"));
  EXPECT_FALSE(script->ShowHeader);
  EXPECT_TRUE(script->ShowFooter);
  EXPECT_TRUE(script->HOnFirstPage);
  EXPECT_EQ(script->HFirstPage, 3);
  EXPECT_EQ(script->HFontSize, 10);
  EXPECT_EQ(script->FFontSize, 9);
  EXPECT_FALSE(script->SmartBreaks);
  EXPECT_FALSE(script->showDBottom);
  EXPECT_TRUE(script->showDTop);
  EXPECT_FALSE(script->numberContinueds);
  EXPECT_EQ(script->DTopLabel, QStringLiteral("(CONT'D)"));
  EXPECT_EQ(script->SBottomLabel, QStringLiteral("(MORE TO COME)"));
  EXPECT_EQ(script->getElementLM(5), QStringLiteral("2.00"));
  EXPECT_EQ(script->getSpaceBefore(1), 2);
}

// The view and the paper go to the script and the title page alike; the script ruler spans the page.
TEST_F(ScriptFieldSettings, ViewModeAndPaperReachBothPagedEditors) {
  struct Case {
    bool pageView, letter;
    int width, height;
  } cases[] = {{true, true, 612, 792}, {false, true, 612, 792}, {true, false, 595, 841}, {false, false, 595, 841}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pageView) + " " + std::to_string(c.letter));
    applyWith([&](PrefContainer& p) {
      p.PutBoolean(QStringLiteral("PageView"), c.pageView);
      p.PutBoolean(QStringLiteral("USLetter"), c.letter);
    });
    for (const CanvasField* e : {script, main->TPField()}) {
      EXPECT_TRUE(e->PrintWrap);
      EXPECT_EQ(e->PageView, c.pageView);
      EXPECT_EQ(e->PageWidth, c.width);
      EXPECT_EQ(e->PageHeight, c.height);
    }
    EXPECT_EQ(main->ScriptRuler()->rulerWidth, c.width);
  }
}

// Completion starts from the built-in lists and grey, whatever the colour was; its switches and
// the script editor's choices window follow the settings; scene numbers start off.
TEST_F(ScriptFieldSettings, CompletionSwitchesAndSceneNumbersStartFromTheSettings) {
  const char* const switches[] = {"ACSlug", "ACExtension", "ACTransition", "ACCharacter", "ACGuessCharacter",
                                  "ACSeparator", "ACWindow"};
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    CanvasFieldGlobals::ACColor = QColor(1, 2, 3);
    CanvasFieldGlobals::ACTimes.clear();
    applyWith([&](PrefContainer& p) {
      p.PutString(QStringLiteral("ACColor"), QStringLiteral("10,20,30"));
      for (const char* key : switches) p.PutBoolean(QString::fromLatin1(key), on);
    });
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(128, 128, 128));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("128,128,128"));
    EXPECT_FALSE(CanvasFieldGlobals::ACTimes.isEmpty());
    const bool read[] = {CanvasFieldGlobals::ACSlug,      CanvasFieldGlobals::ACExtension,
                         CanvasFieldGlobals::ACTransition, CanvasFieldGlobals::ACCharacter,
                         CanvasFieldGlobals::ACGuessCharacter, CanvasFieldGlobals::useACTimeSeparator,
                         script->showACWindow};
    for (const bool value : read) EXPECT_EQ(value, on);
    EXPECT_FALSE(script->sceneNumberLeft || script->sceneNumberRight || script->sceneNumberBold);
    EXPECT_FLOAT_EQ(script->sceneNumberLM, 54.0f);
    EXPECT_FLOAT_EQ(script->sceneNumberRM, 54.0f);
  }
}

// "ShowRuler" off hides both rulers and stays off; on leaves them shown and writes nothing.
TEST_F(ScriptFieldSettings, TheRulersFollowShowRuler) {
  applyWith([](PrefContainer& p) { p.PutBoolean(QStringLiteral("ShowRuler"), false); });
  QApplication::processEvents();
  EXPECT_EQ(main->ScriptRuler()->height(), 0);
  EXPECT_EQ(main->TPRuler()->height(), 0);
  EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("ShowRuler")));
  applyWith([](PrefContainer& p) { p.PutString(QStringLiteral("ShowRuler"), QStringLiteral("7")); });
  QApplication::processEvents();
  EXPECT_EQ(main->ScriptRuler()->height(), 16);
  EXPECT_EQ(main->TPRuler()->height(), 16);
  EXPECT_EQ(prefs().GetString(QStringLiteral("ShowRuler")), QStringLiteral("7"));
}

// The script editor ends empty, at its setting's zoom, in script mode or not as the setting says.
TEST_F(ScriptFieldSettings, TheScriptEditorEndsEmptyZoomedAndInItsMode) {
  for (const bool mode : {true, false}) {
    SCOPED_TRACE(mode);
    applyWith([&](PrefContainer& p) {
      p.PutString(QStringLiteral("ScriptZoom"), QStringLiteral("Page Width"));
      p.PutString(QStringLiteral("NotesZoom"), QStringLiteral("150%"));
      p.PutBoolean(QStringLiteral("ScriptMode"), mode);
    });
    EXPECT_TRUE(script->Text.isEmpty());
    EXPECT_EQ(script->SelStart, 1);
    EXPECT_FLOAT_EQ(script->Zoom, float(script->width() / 637.0));
    EXPECT_FLOAT_EQ(main->NotesField()->Zoom, 1.5f);
    EXPECT_EQ(script->ScriptFormat, mode);
    ASSERT_GE(script->props.size(), 2);
    EXPECT_EQ(script->props.at(1)->element, mode ? 1 : 0);
  }
}

}  // namespace
