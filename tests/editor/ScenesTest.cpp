// Scenes of a script: the scene before and after a position, selecting a scene, and moving a
// scene as one undoable step, in one step and in the whole script with its step end markers.
#include "EditTestSupport.h"
#include "editor/DragAction.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);
using Paragraphs = QList<QPair<int, QString>>;

// Loads steps of script paragraphs as the main window does: positions in the whole text, each
// step's first paragraph formatted by the marker before it.
void loadScriptSteps(EditField& f, const QList<Paragraphs>& steps) {
  int loaded = 0;
  for (int k = 0; k < steps.size(); ++k) {
    QString text, style;
    const Paragraphs& paragraphs = steps.at(k);
    for (int i = 0; i < paragraphs.size(); ++i) {
      const int at = loaded + int(text.size()) + 1;
      if (i > 0) text += CR;
      const int element = paragraphs.at(i).first;
      style += styleRecord(at, false, element, k == 0 || i > 0, false, f.getSpaceBefore(element));
      text += paragraphs.at(i).second;
    }
    text += CR;
    loaded += int(text.size());
    const int next = k + 1 < steps.size() && !steps.at(k + 1).isEmpty() ? steps.at(k + 1).first().first : 1;
    style += styleRecord(loaded, false, next, true, false, f.getSpaceBefore(next));
    f.setStepTextAndStyle(text, style, k + 1, int(steps.size()), 1);
  }
}

QString stepsOf(const CanvasField& f) {
  QString s;
  for (int i = 1; i <= f.propsUBound(); ++i) s += QString::number(f.props.at(i)->stepNumber);
  return s;
}

// Scenes A to D, each a heading and one action paragraph:
// H1 A2 |3 a4 |5 H6 B7 |8 b9 |10 H11 C12 |13 c14 |15 H16 D17 |18 d19.
const Paragraphs FourScenes{{1, QStringLiteral("HA")}, {2, QStringLiteral("a")}, {1, QStringLiteral("HB")},
                            {2, QStringLiteral("b")},  {1, QStringLiteral("HC")}, {2, QStringLiteral("c")},
                            {1, QStringLiteral("HD")}, {2, QStringLiteral("d")}};

class Scenes : public EditEditor {
 protected:
  void openScript(const Paragraphs& paragraphs) {
    open([](EditField& e) { e.ScriptFormat = true; });
    loadScript(*f, paragraphs);
    f->updateCharPos(1, true);
    history().Reset();
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    EditEditor::TearDown();
  }
};

TEST_F(Scenes, SceneStartsBeforeAndAfterAPosition) {
  openScript(FourScenes);
  ASSERT_EQ(f->Text, para("HA|a|HB|b|HC|c|HD|d"));
  struct Case {
    int position, previous, next;
  };
  // A break at the position itself is not looked at.
  for (const Case& c : QList<Case>{{1, 1, 6}, {5, 1, 11}, {6, 6, 11}, {8, 6, 11}, {10, 6, 16}, {16, 16, 19}, {19, 16, 19}})
    EXPECT_EQ(std::make_pair(f->getPreviousSceneStart(c.position), f->getNextSceneStart(c.position)),
              std::make_pair(c.previous, c.next))
        << c.position;
  f->updateCharPos(11, false);
  EXPECT_EQ(f->getPreviousSceneStart(0), 11);

  loadScript(*f, {{2, QStringLiteral("plain")}, {2, QStringLiteral("text")}});
  EXPECT_EQ(f->getPreviousSceneStart(8), 1);
  EXPECT_EQ(f->getNextSceneStart(1), 10);
  // A heading break as the last character gives the text's length.
  loadScript(*f, {{2, QStringLiteral("ab")}, {1, QString()}});
  EXPECT_EQ(f->getNextSceneStart(1), 3);
}

TEST_F(Scenes, SelectingAScene) {
  openScript(FourScenes);
  int selChanges = 0;
  f->SelChange = [&](CanvasField*) { ++selChanges; };
  f->selectScene(8, false);
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(f->SelStart, 6);
  EXPECT_EQ(f->SelText, para("HB|b|"));
  EXPECT_EQ(f->SelLength, 5);
  EXPECT_EQ(f->originalselstart, 6);
  EXPECT_GE(selChanges, 1);

  // Position 1 on a heading at 1: the heading does not close its own scene.
  f->selectScene(1, true);
  EXPECT_EQ(f->SelText, para("HA|a|"));

  // The last scene in a single step runs to the text's last character.
  f->selectScene(17, false);
  EXPECT_EQ(f->SelText, para("HD|d"));
}

TEST_F(Scenes, NothingToSelect) {
  // A text ending in a scene heading break with the caret after it selects nothing.
  openScript({{1, QStringLiteral("HA")}, {2, QStringLiteral("a")}, {1, QString()}});
  ASSERT_EQ(f->Text, para("HA|a|"));
  f->updateCharPos(6, false);
  f->selectScene(0, false);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(f->SelLength, 0);
  f->selectScene(0, true);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_GE(f->SelLength, 0);

  // No heading before the position: nothing, unless quiet, which starts at the text's start.
  loadScript(*f, {{2, QStringLiteral("x")}, {1, QStringLiteral("HA")}, {2, QStringLiteral("a")}});
  f->selectScene(1, false);
  EXPECT_FALSE(f->TextSelected);
  f->selectScene(1, true);
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(f->SelText, para("x|"));

  loadScript(*f, {});
  f->selectScene(1, true);
  EXPECT_FALSE(f->TextSelected);
}

TEST_F(Scenes, InTheWholeScriptASceneStopsBeforeAStepEndMarker) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.FullContentMode = true;
  });
  loadScriptSteps(*f, {{{1, QStringLiteral("HA")}, {2, QStringLiteral("a")}, {1, QStringLiteral("HB")}},
                       {{1, QStringLiteral("HC")}, {2, QStringLiteral("c")}}});
  // H1 A2 |3 a4 |5 H6 B7 |8(marker) H9 C10 |11 c12 |13(final marker)
  ASSERT_EQ(f->Text, para("HA|a|HB|HC|c|"));
  ASSERT_EQ(stepsOf(*f), QStringLiteral("1111111122222"));
  f->selectScene(6, false);
  EXPECT_EQ(f->SelStart, 5);  // the break before the heading in place of the marker
  EXPECT_EQ(f->SelText, para("|HB"));
  f->selectScene(6, true);
  EXPECT_EQ(f->SelText, para("HB|"));
  // The last scene never takes the final step end marker.
  f->selectScene(10, false);
  EXPECT_EQ(f->SelText, para("HC|c"));
}

TEST_F(Scenes, MovingASceneOutsideScriptModeIsRefused) {
  open();
  load(para("HA|a|HB|b"));
  QList<Methods::MsgBoxRequest> shown;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { shown << r; };
  f->moveScene(6, 1, 1);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.at(0).title, QStringLiteral("Move Scene Disabled"));
  EXPECT_EQ(shown.at(0).message, QStringLiteral("Move Scene Disabled"));
  EXPECT_EQ(shown.at(0).explanation, QStringLiteral("You cannot move a scene unless the script field is in Script Mode."));
  EXPECT_EQ(shown.at(0).caption, QStringLiteral("&OK"));
  EXPECT_EQ(f->Text, para("HA|a|HB|b"));
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(Scenes, MoveTable) {
  struct Case {
    const char* name;
    int scene, target;
    const char* result;
  };
  const QList<Case> cases{
      {"B before A", 6, 1, "HB|b|HA|a|HC|c|HD|d"},
      {"B before D", 6, 16, "HA|a|HC|c|HB|b|HD|d"},
      {"B right behind itself goes behind C", 6, 11, "HA|a|HC|c|HB|b|HD|d"},
      {"B at its own start goes before A", 6, 6, "HB|b|HA|a|HC|c|HD|d"},
      {"A into C's action goes before D", 1, 13, "HB|b|HC|c|HA|a|HD|d"},
      {"C into A's action goes before A", 11, 4, "HC|c|HA|a|HB|b|HD|d"},
      {"C to the end", 11, 19, "HA|a|HB|b|HD|d|HC|c"},
      {"the last scene up", 16, 11, "HA|a|HB|b|HD|d|HC|c|"},
  };
  for (const Case& c : cases) {
    openScript(FourScenes);
    const QStringList before = recordsOf(*f);
    int changes = 0;
    f->TextChange = [&](CanvasField*) { ++changes; };
    f->moveScene(c.scene, c.target, 1);
    EXPECT_EQ(f->Text, para(c.result)) << c.name;
    EXPECT_EQ(changes, 1) << c.name;
    EXPECT_TRUE(f->TextSelected) << c.name;
    EXPECT_EQ(f->SelText, f->Text.mid(f->SelStart - 1, f->SelLength)) << c.name;
    EXPECT_FALSE(Methods::updatingScenes) << c.name;
    EXPECT_FALSE(f->DragInsert) << c.name;
    EXPECT_FALSE(f->pasting) << c.name;
    EXPECT_TRUE(f->SmartReplace) << c.name;
    // Every heading keeps the Scene Heading element, every action line its own.
    for (int p = 1; p <= f->propsUBound(); ++p) {
      if (!f->props[p]->isLineBreak) continue;
      const QChar next = p == 1 ? f->Text.at(0) : (p < f->Text.size() ? f->Text.at(p) : QChar());
      if (next == QLatin1Char('H')) {
        EXPECT_EQ(f->props[p]->element, 1) << c.name << " break " << p;
      } else if (next.isLower()) {
        EXPECT_EQ(f->props[p]->element, 2) << c.name << " break " << p;
      }
    }
    expectModelInvariant(*f);

    ASSERT_EQ(history().actions.size(), 1) << c.name;
    const auto record = std::dynamic_pointer_cast<DragAction>(history().actions.at(0));
    ASSERT_TRUE(record) << c.name;
    EXPECT_EQ(record->menuText, QStringLiteral("Move Scene"));
    const QString moved = f->Text;
    const QStringList after = recordsOf(*f);
    const int movedStart = f->SelStart, movedLength = f->SelLength;
    history().Undo();
    EXPECT_EQ(f->Text, para("HA|a|HB|b|HC|c|HD|d")) << c.name;
    EXPECT_EQ(recordsOf(*f), before) << c.name;
    EXPECT_TRUE(f->TextSelected) << c.name;
    EXPECT_EQ(f->SelStart, record->oldpos) << c.name;
    history().Redo();
    EXPECT_EQ(f->Text, moved) << c.name;
    EXPECT_EQ(recordsOf(*f), after) << c.name;
    EXPECT_EQ(f->SelStart, movedStart) << c.name;
    EXPECT_EQ(f->SelLength, movedLength) << c.name;
    history().Undo();
    EXPECT_EQ(recordsOf(*f), before) << c.name;
    EXPECT_EQ(history().actions.size(), 1) << c.name;
    EXPECT_EQ(history().actions.at(0)->menuText, QStringLiteral("Move Scene")) << c.name;
    delete host;
    host = nullptr;
  }
}

TEST_F(Scenes, MovesThatDoNotGoAhead) {
  openScript({{1, QStringLiteral("HA")}, {2, QStringLiteral("a")}});
  f->moveScene(1, 2, 1);
  EXPECT_EQ(f->Text, para("HA|a"));
  EXPECT_TRUE(f->TextSelected);
  EXPECT_TRUE(history().actions.isEmpty());

  loadScript(*f, {});
  f->moveScene(1, 1, 1);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(Scenes, AMoveOutsideTheScriptViewIsASceneCardMoveAndUndoableOffNeedsNoRecord) {
  openScript(FourScenes);
  f->moveScene(6, 1, 2);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(history().actions.at(0)->menuText, QStringLiteral("Move Scene Card"));
  f->Undoable = false;
  f->moveScene(1, 16, 1);
  EXPECT_EQ(f->Text, para("HA|a|HC|c|HB|b|HD|d"));
  EXPECT_EQ(history().actions.size(), 1);
}

TEST_F(Scenes, AMovedSceneLeavesItsStepEndMarkersBehind) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.FullContentMode = true;
  });
  loadScriptSteps(*f, {{{1, QStringLiteral("HA")}, {2, QStringLiteral("a")}, {1, QStringLiteral("HB")}, {2, QStringLiteral("b")}},
                       {{2, QStringLiteral("bb")}, {1, QStringLiteral("HC")}, {2, QStringLiteral("c")}}});
  // H1 A2 |3 a4 |5 H6 B7 |8 b9 |10(marker) b11 b12 |13 H14 C15 |16 c17 |18(final marker)
  ASSERT_EQ(f->Text, para("HA|a|HB|b|bb|HC|c|"));
  ASSERT_EQ(stepsOf(*f), QStringLiteral("111111111122222222"));
  history().Reset();
  const QStringList before = recordsOf(*f);
  f->moveScene(6, 18, 1);
  EXPECT_EQ(f->Text, para("HA|a||HC|c|HB|b|bb|"));
  // The break that opened the moved heading stays behind, with the marker after it.
  EXPECT_EQ(stepsOf(*f), QStringLiteral("1111112222222222222"));
  EXPECT_TRUE(f->isStepEnd(6));
  EXPECT_TRUE(f->isStepEnd(19));
  EXPECT_FALSE(f->hasStepEndMarkers());
  EXPECT_EQ(f->getStepText(2), para("HC|c|HB|b|bb"));
  expectModelInvariant(*f);
  history().Undo();
  EXPECT_EQ(recordsOf(*f), before);
  EXPECT_TRUE(f->saveAllSteps);
}

TEST_F(Scenes, AFailingHostDuringAMoveLeavesNoWorkingModeSet) {
  openScript(FourScenes);
  bool updatingSeen = false;
  f->TextChange = [&](CanvasField*) {
    updatingSeen = Methods::updatingScenes;
    throw platform::RuntimeException(QStringLiteral("host failed"));
  };
  EXPECT_THROW(f->moveScene(6, 1, 1), platform::RuntimeException);
  EXPECT_TRUE(updatingSeen);  // the host hears of the move while the scene list is held
  EXPECT_FALSE(Methods::updatingScenes);
  EXPECT_FALSE(f->DragInsert);
  EXPECT_FALSE(f->pasting);
  EXPECT_FALSE(f->Cutting);
  EXPECT_TRUE(f->SmartReplace);
}

}  // namespace
