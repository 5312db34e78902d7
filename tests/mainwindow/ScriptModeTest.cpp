// The script editor's two switches in the real main window: Script Mode (Format > Script Mode)
// and the full script of every step (a double click on the Script tab), with the full script's
// edits going back into the step rows.
#include <QMenu>

#include "ScriptViewFixture.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"
#include "project/ProjectWindow.h"

using namespace scriptview;

namespace {

class ScriptMode : public ScriptViewTest {
 protected:
  // The lines of every page, as the page view lays them out.
  QList<QStringList> pages() {
    QList<QStringList> out;
    for (int page = 1; page <= scriptField->Pages; ++page) out.append(scriptField->pageContents(page).lines);
    return out;
  }
  QList<int> elements() const {
    QList<int> out;
    for (int p = 1; p <= scriptField->propsUBound(); ++p) out.append(scriptField->props.at(p)->element);
    return out;
  }
  bool preference() const { return App::prefs()->GetBoolean(QStringLiteral("ScriptMode")); }
};

using FullScript = ScriptViewTest;

}  // namespace

// ---- Script Mode ----

TEST_F(ScriptMode, OnAnEmptyScriptTheFirstParagraphFollowsTheSwitchAndThePreferenceToo) {
  view(1);
  ASSERT_TRUE(scriptField->ScriptFormat);
  ASSERT_TRUE(scriptField->Text.isEmpty());
  const qsizetype history = main->uMgr.actions.size();

  // Each press of Format > Script Mode turns it over, for the empty editor's first paragraph, the
  // typing style and the stored preference alike.
  const struct {
    bool on;
    int element;
  } presses[] = {{false, General}, {true, Heading}, {false, General}, {true, Heading}};
  for (const auto& expected : presses) {
    SCOPED_TRACE(expected.on ? "switched on" : "switched off");
    Methods::ProjectModified = false;
    trigger("FormatScriptMode");
    EXPECT_EQ(scriptField->ScriptFormat, expected.on);
    EXPECT_EQ(preference(), expected.on);
    EXPECT_EQ(scriptField->props.at(1)->element, expected.element);
    EXPECT_EQ(scriptField->SelElement, expected.element);
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(main->uMgr.actions.size(), history) << "the switch is no undo step";
  }

  // Off again: the first typed character is General text.
  trigger("FormatScriptMode");
  ASSERT_FALSE(scriptField->ScriptFormat);
  QTest::keyClicks(scriptField, QStringLiteral("7"));
  ASSERT_EQ(scriptField->Text, QStringLiteral("7"));
  EXPECT_EQ(scriptField->props.at(1)->element, General);
}

TEST_F(ScriptMode, SwitchingOffAndOnAgainGivesTheSameLayoutAndKeepsEveryElement) {
  Script s = script({{Heading, QStringLiteral("INT. HOUSE - DAY")}, {Action, QStringLiteral("Rain.")}});
  for (int i = 0; i < 40; ++i) {
    s.style += record(int(s.text.size()) + 1, Character, true);
    s.text += CR + QStringLiteral("MARY");
    s.style += record(int(s.text.size()) + 1, Dialogue, true);
    s.text += CR + QStringLiteral("A speech long enough to be wrapped in the narrow dialogue column, line %1.").arg(i);
  }
  setSteps({s});
  view(1);
  const QList<QStringList> screenplay = pages();
  const QList<int> recorded = elements();
  ASSERT_GE(screenplay.size(), 2);

  trigger("FormatScriptMode");
  EXPECT_FALSE(scriptField->ScriptFormat);
  EXPECT_NE(pages(), screenplay) << "plain text runs between the page margins";
  EXPECT_EQ(elements(), recorded);
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_TRUE(main->uMgr.actions.isEmpty());

  trigger("FormatScriptMode");
  EXPECT_TRUE(scriptField->ScriptFormat);
  EXPECT_EQ(pages(), screenplay);
  EXPECT_EQ(elements(), recorded);
  EXPECT_TRUE(main->uMgr.actions.isEmpty()) << "Edit > Undo has nothing to take back";
}

TEST_F(ScriptMode, TheMenuItemWorksInTheScriptViewOnlyAndShowsTheStateWithACheckMark) {
  QAction* scriptMode = item("FormatScriptMode");
  ASSERT_NE(scriptMode, nullptr);
  QMenu* format = qobject_cast<QMenu*>(scriptMode->parent());
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->title(), QStringLiteral("For&mat"));
  const struct {
    int view;
    bool scriptMode;
    bool enabled;
  } cases[] = {{0, true, false}, {1, true, true}, {1, false, true}, {2, false, false}, {3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << (c.scriptMode ? ", Script Mode" : ", plain"));
    view(c.view);
    scriptField->ScriptFormat = c.scriptMode;
    format->aboutToShow();
    EXPECT_EQ(scriptMode->isEnabled(), c.enabled);
    EXPECT_EQ(scriptMode->isChecked(), c.scriptMode);
  }
  // Without the window's commands live, the item does nothing.
  view(1);
  scriptField->ScriptFormat = true;
  Methods::Controls = false;
  trigger("FormatScriptMode");
  EXPECT_TRUE(scriptField->ScriptFormat);
}

TEST_F(ScriptMode, AProjectKeepsTheModeItWasSavedWithAndANewProjectTakesTheLastSwitch) {
  setSteps({script({{Action, QStringLiteral("Rain.")}})});
  view(1);
  trigger("FormatScriptMode");
  ASSERT_FALSE(scriptField->ScriptFormat);
  const QString file = folders->documents() + QStringLiteral("/Plain.twk");
  ASSERT_TRUE(Methods::WriteProjectFile(file, nullptr, nullptr));
  trigger("FormatScriptMode");
  ASSERT_TRUE(preference());

  Methods::OpenOutline(file, QStringLiteral("Test"));
  EXPECT_FALSE(scriptField->ScriptFormat) << "the project's own value";
  EXPECT_TRUE(preference()) << "the preference keeps the last switch";

  main->NewFile();
  EXPECT_TRUE(scriptField->ScriptFormat);
}

TEST_F(ScriptMode, IsIgnoredInTheFullScriptWhileItsSceneListIsRebuilt) {
  setSteps({script({{Heading, QStringLiteral("INT. HOUSE - DAY")}})});
  enterFullScript();
  Methods::updatingScenes = true;
  Methods::ProjectModified = false;
  main->setMode();
  EXPECT_TRUE(scriptField->ScriptFormat);
  EXPECT_FALSE(Methods::ProjectModified);
  Methods::updatingScenes = false;
  main->setMode();
  EXPECT_FALSE(scriptField->ScriptFormat);
}

// ---- The full script ----

TEST_F(FullScript, JoiningGivesEachStepItsMarkerAndEveryCharacterItsStep) {
  setSteps({script({{Action, QStringLiteral("A")}}), Script{}, script({{Dialogue, QStringLiteral("B")}})});
  enterFullScript();
  ASSERT_EQ(scriptField->Text, QStringLiteral("A\r\rB\r"));
  EXPECT_EQ(stepNumbers(), (QList<int>{1, 1, 2, 3, 3}));
  auto at = [this](int p) { return scriptField->props.at(p); };
  // The marker after A opens the empty step 2: a Scene Heading with the Scene Heading's values.
  EXPECT_EQ(at(2)->element, Heading);
  EXPECT_EQ(at(2)->spacebefore, scriptField->getSpaceBefore(1));
  EXPECT_EQ(at(2)->alignment, scriptField->getAlignment(1));
  // Step 3's first paragraph is opened by the marker before it, which carries its format; the
  // last marker repeats it.
  EXPECT_EQ(at(3)->element, Dialogue);
  EXPECT_FALSE(at(4)->isLineBreak);
  EXPECT_EQ(at(5)->element, Dialogue);
  EXPECT_EQ(at(1)->element, Action) << "the first step keeps its own first record";
  EXPECT_TRUE(scriptField->stepsEdited.isEmpty());
}

TEST_F(FullScript, TheScriptTabsDoubleClickSwitchesBetweenTheStepAndTheFullScript) {
  setSteps({script({{Heading, QStringLiteral("INT. HOUSE - DAY")}}), script({{Action, QStringLiteral("Rain.")}})});
  view(1);
  ASSERT_EQ(scriptField->Text, QStringLiteral("INT. HOUSE - DAY"));
  PanelTabClass* tabs = main->panelToolbar();

  doubleClickScriptTab();
  EXPECT_TRUE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, QStringLiteral("INT. HOUSE - DAY\rRain.\r"));
  EXPECT_EQ(tabs->Tabs.at(1).Text, QStringLiteral("Full Script"));
  EXPECT_EQ(main->ListPanel()->Value(), 2) << "the scene list stands beside the full script";
  EXPECT_EQ(main->SceneList()->ListCount(), 2);
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(main->settingScriptMode);
  EXPECT_FALSE(main->doubleClickModeChange);
  EXPECT_EQ(main->lastStepNum, 1);
  EXPECT_EQ(QApplication::focusWidget(), scriptField);

  doubleClickScriptTab();
  EXPECT_FALSE(scriptField->FullContentMode);
  EXPECT_EQ(tabs->Tabs.at(1).Text, QStringLiteral("Script"));
  EXPECT_EQ(main->ListPanel()->Value(), 0);
  EXPECT_EQ(scriptField->Text, QStringLiteral("INT. HOUSE - DAY"));
  EXPECT_EQ(list->ListIndex(), 0);

  // Another tab's double click does nothing of the kind.
  const pTabClass& notes = tabs->Tabs.at(2);
  QTest::mouseDClick(tabs, Qt::LeftButton, {}, QPoint(notes.x + 20, notes.y + 8));
  QApplication::processEvents();
  EXPECT_EQ(main->TabsPanel()->Value(), 2);
  EXPECT_FALSE(scriptField->FullContentMode);
}

TEST_F(FullScript, EditsInSeveralStepsGoBackToExactlyThoseRowsWithTheirFormats) {
  setSteps({script({{Heading, QStringLiteral("INT. KITCHEN - DAY")}, {Action, QStringLiteral("Ann cooks.")}}),
            script({{Action, QStringLiteral("A quiet moment."), true}}),
            script({{Heading, QStringLiteral("EXT. GARDEN - NIGHT")}, {Character, QStringLiteral("BOB")},
                    {Dialogue, QStringLiteral("Hello.")}})});
  enterFullScript();
  // A row the write-back must not touch: no edit, not the caret's step, not the step entered at.
  list->setCell(1, StepRow::Script, QStringLiteral("untouched"));

  const int endOfStep1 = int(scriptField->Text.indexOf(QStringLiteral("cooks."))) + 7;
  typeAt(endOfStep1, QStringLiteral(" Then eats."));
  const int endOfStep3 = int(scriptField->Text.size());
  typeAt(endOfStep3, QStringLiteral(" There."));
  EXPECT_EQ(scriptField->stepsEdited.keys(), (QList<int>{1, 3}));

  main->SaveData();
  EXPECT_EQ(rowParagraphs(0), (QList<Para>{{Heading, QStringLiteral("INT. KITCHEN - DAY")},
                                           {Action, QStringLiteral("Ann cooks. Then eats.")}}));
  EXPECT_EQ(list->Cell(1, StepRow::Script), QStringLiteral("untouched"));
  EXPECT_EQ(rowParagraphs(2), (QList<Para>{{Heading, QStringLiteral("EXT. GARDEN - NIGHT")},
                                           {Character, QStringLiteral("BOB")},
                                           {Dialogue, QStringLiteral("Hello. There.")}}));
  // The markers stay: three steps, each closed by its own.
  EXPECT_EQ(scriptField->getStepNumber(int(scriptField->Text.size())), 3);
  EXPECT_EQ(scriptField->Text.count(CR), 6);
  EXPECT_TRUE(scriptField->stepsEdited.isEmpty());

  // Leaving writes back what was typed since, and brings up the step that holds the caret.
  list->setCell(1, StepRow::Script, QStringLiteral("A quiet moment."));
  typeAt(scriptField->Text.indexOf(QStringLiteral("moment.")) + 8, QStringLiteral(" Still."));
  doubleClickScriptTab();
  EXPECT_FALSE(scriptField->FullContentMode);
  EXPECT_EQ(rowParagraphs(1), (QList<Para>{{Action, QStringLiteral("A quiet moment. Still."), true}}));
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(scriptField->Text, QStringLiteral("A quiet moment. Still."));
  EXPECT_EQ(list->ListCount(), 3);
}

TEST_F(FullScript, TheSwitchUndoesAndRedoesAndTheWindowFollows) {
  setSteps({script({{Heading, QStringLiteral("INT. HOUSE - DAY")}}), script({{Action, QStringLiteral("Rain.")}})});
  enterFullScript();
  const QString joined = scriptField->Text;
  ASSERT_TRUE(main->uMgr.HasUndo());
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Script Mode Change"));

  trigger("EditUndo");
  EXPECT_FALSE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, QStringLiteral("INT. HOUSE - DAY"));
  EXPECT_EQ(main->panelToolbar()->Tabs.at(1).Text, QStringLiteral("Script"));
  EXPECT_EQ(main->ListPanel()->Value(), 0);
  EXPECT_EQ(list->Cell(0, StepRow::Script), QStringLiteral("INT. HOUSE - DAY"));
  ASSERT_TRUE(main->uMgr.HasRedo());
  EXPECT_EQ(item("EditRedo")->text(), QStringLiteral("Redo Script Mode Change"));

  trigger("EditRedo");
  EXPECT_TRUE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, joined);
  EXPECT_EQ(stepNumbers(), (QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(main->panelToolbar()->Tabs.at(1).Text, QStringLiteral("Full Script"));
  EXPECT_EQ(main->ListPanel()->Value(), 2);
  EXPECT_EQ(main->SceneList()->ListCount(), 2);

  // Leaving is undone the same way: back into the full script.
  doubleClickScriptTab();
  ASSERT_FALSE(scriptField->FullContentMode);
  trigger("EditUndo");
  EXPECT_TRUE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, joined);
}

TEST_F(FullScript, TheCaretKeepsItsPlaceInTheStepOnTheWayInAndOut) {
  setSteps({script({{Action, QStringLiteral("0123456789")}}), Script{}, script({{Action, QStringLiteral("abcdefgh")}})});
  list->setListIndex(2);
  view(1);
  ASSERT_EQ(scriptField->Text, QStringLiteral("abcdefgh"));
  scriptField->updateCharPos(4, true);
  main->SaveData();
  scriptField->FullContentMode = true;
  main->setScriptMode(true, true, true, false, true, false, 1);
  EXPECT_EQ(scriptField->SelStart, 16) << "4 plus 10 characters and two markers in front";
  EXPECT_EQ(main->lastStepNum, 3);

  // Out again from the same step: the same place in its script.
  scriptField->updateCharPos(19, true);
  main->setScriptMode(true, true, false, false, false, true, 1);
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(scriptField->SelStart, 19 - 13 + 1);
  EXPECT_TRUE(Methods::setViews.value(1));

  // Out from another step: that step comes up, its caret at the start, as an undoable change.
  scriptField->FullContentMode = true;
  main->setScriptMode(true, true, true, false, true, false, 1);
  scriptField->updateCharPos(3, true);
  main->setScriptMode(true, true, false, false, false, true, 1);
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(scriptField->Text, QStringLiteral("0123456789"));
  EXPECT_EQ(scriptField->SelStart, 1);
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Change Step"));
}

TEST_F(FullScript, WithoutRecordingTheSwitchLeavesTheTextAndTheSelectionAlone) {
  setSteps({script({{Action, QStringLiteral("One.")}}), script({{Action, QStringLiteral("Two.")}})});
  enterFullScript();
  const QString joined = scriptField->Text;
  const qsizetype history = main->uMgr.actions.size();
  scriptField->FullContentMode = false;
  main->setScriptMode(false, false, false, false, false, false, 1);
  EXPECT_FALSE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, joined);
  EXPECT_EQ(main->panelToolbar()->Tabs.at(1).Text, QStringLiteral("Script"));
  EXPECT_TRUE(Methods::setViews.value(1));
  EXPECT_EQ(main->uMgr.actions.size(), history);

  // Entering without a join keeps the text as it is; only a recorded switch gives the list no caret.
  scriptField->FullContentMode = true;
  main->setScriptMode(true, false, false, false, false, false, 2);
  EXPECT_EQ(scriptField->Text, joined);
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Scene Mode Change"));
}

// The step rows are the full script's home; what brings other rows forward joins them afresh.
TEST_F(FullScript, AnotherStepOrANewProjectIsJoinedAfreshWithoutMarkingAChange) {
  setSteps({script({{Action, QStringLiteral("One.")}}), script({{Action, QStringLiteral("Two.")}})});
  enterFullScript();
  main->SaveData();
  Methods::ProjectModified = false;

  // Another step chosen in the Outline view: the full script comes back whole, the caret at it.
  view(0);
  list->setListIndex(1);
  QApplication::processEvents();
  ASSERT_FALSE(Methods::ProjectModified);
  view(1);
  EXPECT_TRUE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, QStringLiteral("One.\rTwo.\r"));
  EXPECT_EQ(stepNumbers(), (QList<int>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
  EXPECT_EQ(scriptField->SelStart, 6);
  EXPECT_EQ(main->ListPanel()->Value(), 2);
  EXPECT_FALSE(Methods::ProjectModified);

  // A new project: the full script of its one empty step.
  main->NewFile();
  ASSERT_FALSE(Methods::ProjectModified);
  view(1);
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_TRUE(scriptField->FullContentMode);
  EXPECT_EQ(scriptField->Text, QString(CR));
  main->SaveData();
  EXPECT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->Cell(0, StepRow::Script), QString());
  EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(FullScript, TheWriteBackTakesTheEditedStepsTheCaretsAndTheOneEnteredAt) {
  setSteps({script({{Action, QStringLiteral("One.")}}), script({{Action, QStringLiteral("Two.")}}),
            script({{Action, QStringLiteral("Three.")}})});
  enterFullScript();
  const QString joined = scriptField->Text;
  // The full script's own text is what goes back; each row gets a mark that shows a write.
  auto markRows = [this] {
    for (int row = 0; row < 3; ++row) list->setCell(row, StepRow::Script, QStringLiteral("old"));
  };
  auto written = [this] {
    QList<int> steps;
    for (int row = 0; row < 3; ++row)
      if (list->Cell(row, StepRow::Script) != QStringLiteral("old")) steps.append(row + 1);
    return steps;
  };
  const struct {
    const char* what;
    int caretStep;
    int lastStepNum;
    QList<int> edited;
    bool all;
    QList<int> rows;
    QList<int> left;
  } cases[] = {
      {"nothing edited, caret in step 3", 3, 0, {}, false, {3}, {}},
      {"the step entered at goes too", 3, 1, {}, false, {1, 3}, {}},
      {"edited steps", 1, 0, {2}, false, {1, 2}, {}},
      {"a step that is gone is dropped", 1, 0, {7}, false, {1}, {}},
      {"a step number past the rows as the entered one", 1, 9, {}, false, {1}, {}},
      {"every step", 1, 0, {}, true, {1, 2, 3}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    markRows();
    const char* word = c.caretStep == 1 ? "One" : c.caretStep == 2 ? "Two" : "Three";
    scriptField->updateCharPos(int(joined.indexOf(QString::fromLatin1(word))) + 1, false);
    main->lastStepNum = c.lastStepNum;
    scriptField->stepsEdited.clear();
    for (int s : c.edited) scriptField->stepsEdited.insert(s, true);
    scriptField->saveAllSteps = c.all;
    main->SaveData();
    EXPECT_EQ(written(), c.rows);
    EXPECT_EQ(scriptField->stepsEdited.keys(), c.left);
    EXPECT_FALSE(scriptField->saveAllSteps);
  }
  EXPECT_EQ(list->Cell(1, StepRow::Script), QStringLiteral("Two."));
  EXPECT_EQ(list->Cell(2, StepRow::Script), QStringLiteral("Three."));
}

// A failure while the switch runs must not leave the window thinking it still switches: saving
// would then pass the script over for good.
TEST_F(FullScript, AFailedSwitchLeavesNoFlagSetAndSavingStillTakesTheScript) {
  setSteps({script({{Action, QStringLiteral("One.")}})});
  view(0);
  main->updateToolWindows = [](int) { throw platform::RuntimeException(QStringLiteral("tool windows failed")); };
  scriptField->FullContentMode = true;
  main->doubleClickModeChange = true;
  EXPECT_THROW(main->setScriptMode(true, true, true, false, true, false, 1), platform::RuntimeException);
  main->updateToolWindows = nullptr;
  EXPECT_FALSE(main->settingScriptMode);
  EXPECT_FALSE(main->doubleClickModeChange);

  view(1);
  doubleClickScriptTab();
  ASSERT_FALSE(scriptField->FullContentMode);
  QTest::keyClicks(scriptField, QStringLiteral(" Two."));
  main->SaveData();
  EXPECT_EQ(list->Cell(0, StepRow::Script), scriptField->Text);
  EXPECT_TRUE(list->Cell(0, StepRow::Script).contains(QStringLiteral("Two.")));
}

TEST_F(FullScript, SavingFromTheFullScriptWritesEveryEditedStepToTheFile) {
  setSteps({script({{Heading, QStringLiteral("INT. A - DAY")}}), script({{Action, QStringLiteral("Two.")}})});
  enterFullScript();
  typeAt(int(scriptField->Text.indexOf(QStringLiteral("DAY"))) + 4, QStringLiteral(" (LATER)"));
  typeAt(int(scriptField->Text.size()), QStringLiteral(" Three."));
  main->Document = folders->documents() + QStringLiteral("/Joined.twk");
  ASSERT_TRUE(main->SaveFile(false));
  EXPECT_TRUE(scriptField->FullContentMode) << "saving stays in the full script";

  const QString file = main->Document;
  main->NewFile();
  ASSERT_EQ(list->ListCount(), 1);
  Methods::OpenOutline(file, QStringLiteral("Test"));
  ASSERT_EQ(list->ListCount(), 2) << messages.join(QLatin1Char(';')).toStdString();
  EXPECT_EQ(rowParagraphs(0), (QList<Para>{{Heading, QStringLiteral("INT. A - DAY (LATER)")}}));
  EXPECT_EQ(rowParagraphs(1), (QList<Para>{{Action, QStringLiteral("Two. Three.")}}));
}

// The write-back cuts steps out by their numbers, which only the full script carries: on a single
// step's script it must write nothing, or the step's last character would go.
TEST_F(FullScript, TheStepViewIsNeverCutUpAsIfItWereTheFullScript) {
  setSteps({script({{Action, QStringLiteral("Rain.")}})});
  view(1);
  ASSERT_FALSE(scriptField->FullContentMode);
  main->saveStepData();
  EXPECT_EQ(list->Cell(0, StepRow::Script), QStringLiteral("Rain."));
  main->setScriptMode(true, true, false, false, false, true, 1);
  EXPECT_EQ(list->Cell(0, StepRow::Script), QStringLiteral("Rain."));
  EXPECT_EQ(scriptField->Text, QStringLiteral("Rain."));
}
