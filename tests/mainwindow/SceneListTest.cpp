// The scene list beside the full script in the real main window: its rows follow the scene
// headings and step starts of the joined script and its selection follows the caret; scenes are
// added and deleted through it.
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "ScriptViewFixture.h"
#include "controls/KillerToolBar.h"
#include "platform/RuntimeException.h"

using namespace scriptview;

namespace {

// Cells 1 to 5 of a scene row: scene number, heading, step, start, first-row step.
using Row = QStringList;

class SceneList : public ScriptViewTest {
 protected:
  QList<Row> rows() const {
    QList<Row> out;
    ListBox* scenes = main->SceneList();
    for (int r = 0; r < scenes->ListCount(); ++r) {
      Row row;
      for (int c = 1; c <= 5; ++c) row.append(scenes->Cell(r, c));
      out.append(row);
    }
    return out;
  }
  QStringList headings() const {
    QStringList out;
    for (const Row& r : rows()) out.append(r.at(1));
    return out;
  }
  int selectedRow() const { return main->SceneList()->ListIndex(); }
  // The position of the first character of a text in the full script.
  int at(const QString& text) const { return int(scriptField->Text.indexOf(text)) + 1; }
  // Answers the delete question, as the writer would.
  void answer(const QString& button) {
    testsupport::whenModal([button](QWidget* box) {
      for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->text() == button) b->click();
    });
  }
  // Three scenes in two steps: A and B in step 1, C in step 2.
  void threeScenes() {
    setSteps({script({{Heading, QStringLiteral("INT. A - DAY")}, {Action, QStringLiteral("One.")},
                      {Heading, QStringLiteral("INT. B - DAY")}, {Action, QStringLiteral("Two.")}}),
              script({{Heading, QStringLiteral("INT. C - DAY")}, {Action, QStringLiteral("Three.")}})});
    enterFullScript();
  }
};

}  // namespace

TEST_F(SceneList, HasARowForEveryHeadingAndEveryStepThatBeginsWithoutOne) {
  const struct {
    const char* what;
    QList<Script> steps;
    QList<Row> rows;
  } cases[] = {
      {"a heading typed in lower case, then action",
       {script({{Heading, QStringLiteral("int. house - day")}, {Action, QStringLiteral("Rain.")}})},
       {{"1", "INT. HOUSE - DAY", "1", "1", "1"}}},
      {"steps beginning with action and with a heading",
       {script({{Action, QStringLiteral("Rain.")}}), script({{Heading, QStringLiteral("EXT. PARK - DAY")}}),
        script({{Action, QStringLiteral("Birds.")}})},
       {{"", "", "1", "1", "1"}, {"1", "EXT. PARK - DAY", "2", "7", "2"}, {"", "", "3", "23", "3"}}},
      {"an empty heading counts as a scene",
       {script({{Heading, QStringLiteral("INT. A - DAY")}, {Heading, QString()}, {Action, QStringLiteral("Go.")}})},
       {{"1", "INT. A - DAY", "1", "1", "1"}, {"2", "", "1", "14", ""}}},
      {"a step that is its marker alone",
       {script({{Action, QStringLiteral("One.")}}), Script{}, script({{Action, QStringLiteral("Three.")}})},
       {{"", "", "1", "1", "1"}, {"1", "", "2", "6", "2"}, {"", "", "3", "7", "3"}}},
      {"a heading whose capitals would be longer keeps every later row in place",
       {script({{Heading, QStringLiteral("int. straße - tag")}, {Action, QStringLiteral("x")}}),
        script({{Heading, QStringLiteral("ext. b")}})},
       {{"1", "INT. STRAßE - TAG", "1", "1", "1"}, {"2", "EXT. B", "2", "21", "2"}}},
      {"headings in several steps",
       {script({{Heading, QStringLiteral("INT. A - DAY")}, {Action, QStringLiteral("One.")},
                {Heading, QStringLiteral("INT. B - DAY")}}),
        script({{Heading, QStringLiteral("INT. C - DAY")}})},
       {{"1", "INT. A - DAY", "1", "1", "1"}, {"2", "INT. B - DAY", "1", "19", ""}, {"3", "INT. C - DAY", "2", "32", "2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setSteps(c.steps);
    enterFullScript();
    EXPECT_EQ(rows(), c.rows);
    doubleClickScriptTab();
  }
}

TEST_F(SceneList, AStepTheLineBeforeAlreadyAnnouncedGetsOneRow) {
  setSteps({script({{Action, QStringLiteral("One.")}}), Script{}, script({{Action, QStringLiteral("Three.")}})});
  enterFullScript();
  // The marker before the empty step now opens an Action paragraph: it announces step 2 itself.
  scriptField->props.at(5)->element = Action;
  main->updateSceneList(0, true);
  EXPECT_EQ(rows(), (QList<Row>{{"", "", "1", "1", "1"}, {"", "", "2", "6", "2"}, {"", "", "3", "7", "3"}}));
}

TEST_F(SceneList, OutsideScriptModeListsTheStepsByTitle) {
  setSteps({script({{Action, QStringLiteral("One.")}}), Script{}, script({{Heading, QStringLiteral("INT. A - DAY")}})});
  scriptField->setSceneNumbering(true, false);
  enterFullScript();
  EXPECT_FALSE(main->SceneList()->isColumnHidden(1));
  EXPECT_EQ(main->SceneList()->columnWidth(1), 25);

  view(1);
  trigger("FormatScriptMode");
  ASSERT_FALSE(scriptField->ScriptFormat);
  QApplication::processEvents();
  EXPECT_EQ(rows(), (QList<Row>{{"", "Step 1", "1", "1", "1"}, {"", "Step 2", "2", "6", "2"}, {"", "Step 3", "3", "7", "3"}}));
  EXPECT_TRUE(main->SceneList()->isColumnHidden(1)) << "no scene numbers outside Script Mode";
}

TEST_F(SceneList, FollowsTheHeadingsTheWriterTypes) {
  threeScenes();
  ASSERT_EQ(headings(), (QStringList{"INT. A - DAY", "INT. B - DAY", "INT. C - DAY"}));
  // A new heading after "Two.": the Scene Heading key, then its text.
  scriptField->updateCharPos(at(QStringLiteral("Two.")) + 4, true);
  QTest::keyClick(scriptField, Qt::Key_1, Qt::ControlModifier);
  QTest::keyClicks(scriptField, QStringLiteral("ext. lake - night"));
  QApplication::processEvents();
  EXPECT_EQ(headings(), (QStringList{"INT. A - DAY", "INT. B - DAY", "EXT. LAKE - NIGHT", "INT. C - DAY"}));
  EXPECT_EQ(rows().at(2).at(2), QStringLiteral("1")) << "the new scene is step 1's";
  EXPECT_EQ(selectedRow(), 2) << "the caret's scene";
  EXPECT_EQ(main->lastSceneListUpdateTextCount, int(scriptField->Text.size()));


  // A heading's text typed on shows in its row.
  typeAt(at(QStringLiteral("INT. A - DAY")) + 12, QStringLiteral(" (later)"));
  EXPECT_EQ(headings().first(), QStringLiteral("INT. A - DAY (LATER)"));
  EXPECT_EQ(selectedRow(), 0);
}

TEST_F(SceneList, SelectsTheRowThatHoldsTheCaretAndGoesThereWhenAsked) {
  threeScenes();
  const struct {
    const char* what;
    int caret;
    int row;
  } cases[] = {
      {"the first heading", 1, 0},
      {"inside scene B", at(QStringLiteral("Two.")), 1},
      {"on the last heading", at(QStringLiteral("INT. C")), 2},
      {"the very end", int(scriptField->Text.size()), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scriptField->updateCharPos(c.caret, false);
    main->updateSceneList(0, true);
    EXPECT_EQ(selectedRow(), c.row);
    EXPECT_EQ(main->currentScene, c.row + 1);
    EXPECT_EQ(scriptField->SelStart, c.caret) << "position 0 leaves the caret alone";
  }

  // With a position the editor goes to that row's scene and puts the caret there, unless a
  // project-wide find is moving through the script.
  const int inB = at(QStringLiteral("Two."));
  scriptField->updateCharPos(1, false);
  Methods::searching = true;
  main->updateSceneList(inB, false);
  EXPECT_EQ(scriptField->SelStart, 1);
  Methods::searching = false;
  scriptField->updateCharPos(inB, false);
  main->updateSceneList(at(QStringLiteral("INT. B")) + 3, false);
  EXPECT_EQ(selectedRow(), 1);
  EXPECT_EQ(scriptField->SelStart, at(QStringLiteral("INT. B")) + 3);
  EXPECT_FALSE(Methods::updatingScenes);
  EXPECT_FALSE(Methods::noSceneChange);
}

TEST_F(SceneList, TheSelectionFollowsTheCaretOnlyWhileTheListIsCurrent) {
  threeScenes();
  ListBox* scenes = main->SceneList();
  const int breakBeforeB = at(QStringLiteral("INT. B")) - 1;
  const struct {
    const char* what;
    int caret;
    int row;
  } cases[] = {
      {"the break before B ends scene A", breakBeforeB, 0},
      {"B's first character", breakBeforeB + 1, 1},
      {"scene C", at(QStringLiteral("Three.")), 2},
      {"the end", int(scriptField->Text.size()) + 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scenes->setListIndex(-1);
    scriptField->updateCharPos(c.caret, false);
    main->setSceneIndex();
    EXPECT_EQ(selectedRow(), c.row);
  }
  // One character typed: the list belongs to another text and stays as it is.
  scenes->setListIndex(0);
  scriptField->updateCharPos(at(QStringLiteral("Three.")), true);
  QTest::keyClicks(scriptField, QStringLiteral("x"));
  main->lastSceneListUpdateTextCount = int(scriptField->Text.size()) - 1;
  scenes->setListIndex(0);
  main->setSceneIndex();
  EXPECT_EQ(selectedRow(), 0);
}

// A failure while the list is rebuilt must not keep the flags up: a set updatingScenes would
// keep every later save away from the full script.
TEST_F(SceneList, AFailedRebuildPutsEveryFlagDown) {
  threeScenes();
  // The program's own failures stay inside the rebuild; any other passes on. Neither leaves a
  // flag up.
  const struct {
    const char* what;
    bool hold;
    bool own;
  } cases[] = {{"own failure", false, true}, {"own failure, holding", true, true},
               {"other failure", false, false}, {"other failure, holding", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scriptField->updateCharPos(1, false);
    auto selChange = scriptField->SelChange;
    const bool own = c.own;
    scriptField->SelChange = [own](CanvasField*) {
      if (own) throw platform::RuntimeException(QStringLiteral("caret failed"));
      throw std::runtime_error("caret failed");
    };
    main->lastSceneListUpdateTextCount = 0;
    if (c.own)
      EXPECT_NO_THROW(main->updateSceneList(at(QStringLiteral("Two.")), c.hold));
    else
      EXPECT_THROW(main->updateSceneList(at(QStringLiteral("Two.")), c.hold), std::runtime_error);
    scriptField->SelChange = selChange;
    EXPECT_FALSE(Methods::updatingScenes);
    EXPECT_FALSE(Methods::noSceneChange);
    EXPECT_EQ(main->lastSceneListUpdateTextCount, int(scriptField->Text.size()));
  }
  // Saving still takes the full script's edits.
  scriptField->updateCharPos(at(QStringLiteral("Three.")) + 6, true);
  QTest::keyClicks(scriptField, QStringLiteral(" Four."));
  main->SaveData();
  EXPECT_EQ(rowParagraphs(1).last().text, QStringLiteral("Three. Four."));
}

TEST_F(SceneList, AddingASceneEndsTheSelectedOneWithAHeading) {
  const struct {
    const char* what;
    int selected;
    QStringList headings;
  } cases[] = {
      {"after scene A", 0, {"INT. A - DAY", "", "INT. B - DAY", "INT. C - DAY"}},
      {"after scene B, at the end of step 1", 1, {"INT. A - DAY", "INT. B - DAY", "", "INT. C - DAY"}},
      {"after the last scene, at the end of the script", 2, {"INT. A - DAY", "INT. B - DAY", "INT. C - DAY", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    threeScenes();
    main->SceneList()->setListIndex(c.selected);
    main->addScene();
    QApplication::processEvents();
    EXPECT_EQ(headings(), c.headings);
    EXPECT_EQ(scriptField->props.at(scriptField->SelStart - 1)->element, Heading) << "the caret is in the new heading";
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(scriptField->getStepNumber(int(scriptField->Text.size())), 2) << "the markers stay";
    doubleClickScriptTab();
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SceneList, DeletingASceneAsksAndIsOneUndoStep) {
  threeScenes();
  const QString joined = scriptField->Text;

  // Refusals leave the script as it was.
  view(0);
  main->deleteScene(true);
  EXPECT_TRUE(messages.isEmpty()) << "only in the Script view";
  view(1);
  scriptField->ScriptFormat = false;
  main->deleteScene(true);
  main->addScene();
  scriptField->ScriptFormat = true;
  EXPECT_EQ(messages, (QStringList{"Delete Scene Disabled|You cannot delete a scene unless the script field is in Script Mode.",
                                    "Add Scene Disabled|You cannot add a scene unless the script field is in Script Mode."}));
  messages.clear();
  ASSERT_EQ(scriptField->Text, joined);

  // No: the scene stays and nothing is recorded.
  const qsizetype history = main->uMgr.actions.size();
  scriptField->updateCharPos(at(QStringLiteral("Two.")), true);
  answer(QStringLiteral("No"));
  main->deleteScene(true);
  EXPECT_EQ(scriptField->Text, joined);
  EXPECT_FALSE(scriptField->TextSelected);
  EXPECT_EQ(main->uMgr.actions.size(), history);

  // Yes: scene B goes as one "Delete Scene" step, which Edit > Undo puts back.
  scriptField->updateCharPos(at(QStringLiteral("Two.")), true);
  answer(QStringLiteral("Yes"));
  main->deleteScene(true);
  QApplication::processEvents();
  EXPECT_FALSE(scriptField->Text.contains(QStringLiteral("INT. B")));
  EXPECT_FALSE(scriptField->Text.contains(QStringLiteral("Two.")));
  EXPECT_EQ(main->uMgr.actions.size(), history + 1);
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Delete Scene"));
  EXPECT_FALSE(headings().contains(QStringLiteral("INT. B - DAY")));
  EXPECT_EQ(headings().first(), QStringLiteral("INT. A - DAY"));
  EXPECT_EQ(headings().last(), QStringLiteral("INT. C - DAY"));
  trigger("EditUndo");
  EXPECT_EQ(scriptField->Text, joined);

  // The scene that ends at a step's end: the step's marker stays, and so does the step.
  scriptField->updateCharPos(at(QStringLiteral("Three.")), true);
  answer(QStringLiteral("Yes"));
  main->deleteScene(true);
  QApplication::processEvents();
  EXPECT_EQ(scriptField->getStepNumber(int(scriptField->Text.size())), 2);
  main->SaveData();
  EXPECT_EQ(list->ListCount(), 2);
  EXPECT_FALSE(list->Cell(1, StepRow::Script).contains(QStringLiteral("Three.")));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SceneList, ThereIsNoSceneToDeleteBeforeTheFirstHeading) {
  setSteps({script({{Action, QStringLiteral("Before.")}, {Heading, QStringLiteral("INT. A - DAY")}})});
  enterFullScript();
  scriptField->updateCharPos(2, true);
  main->deleteScene(true);
  EXPECT_EQ(messages, (QStringList{"Cannot Delete Scene|This step has no scenes."}));
}

// Beside the full script the step console's buttons and Command-K and Command-L act on scenes,
// never on the steps the scenes belong to.
TEST_F(SceneList, TheConsoleAndTheStepKeysActOnScenesBesideTheFullScript) {
  threeScenes();
  ASSERT_EQ(main->ListPanel()->Value(), 2);
  auto click = [this](const char* button) {
    KillerToolBar* console = main->bottomToolbar();
    const QRect cell = console->buttonRect(QString::fromLatin1(button));
    ASSERT_FALSE(cell.isEmpty()) << button;
    QTest::mouseClick(console, Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
  };
  const struct {
    const char* what;
    std::function<void()> add, remove;
  } roads[] = {
      {"console", [&] { click("add"); }, [&] { click("delete"); }},
      {"keys", [this] { press(Qt::Key_K, Qt::ControlModifier); }, [this] { press(Qt::Key_L, Qt::ControlModifier); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.what);
    main->SceneList()->setListIndex(0);
    road.add();
    EXPECT_EQ(headings(), (QStringList{"INT. A - DAY", "", "INT. B - DAY", "INT. C - DAY"}));
    EXPECT_EQ(list->ListCount(), 2) << "no step was added";

    scriptField->updateCharPos(at(QStringLiteral("Two.")), true);
    answer(QStringLiteral("Yes"));
    road.remove();
    EXPECT_FALSE(headings().contains(QStringLiteral("INT. B - DAY")));
    EXPECT_EQ(list->ListCount(), 2) << "no step was deleted";
    trigger("EditUndo");
    trigger("EditUndo");
    ASSERT_EQ(headings(), (QStringList{"INT. A - DAY", "INT. B - DAY", "INT. C - DAY"}));
  }
  // Outside Script Mode they say why they do nothing.
  scriptField->ScriptFormat = false;
  click("add");
  press(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(messages, (QStringList{"Add Scene Disabled|You cannot add a scene unless the script field is in Script Mode.",
                                    "Delete Scene Disabled|You cannot delete a scene unless the script field is in Script Mode."}));
  EXPECT_EQ(list->ListCount(), 2);
}
