// Text drags and scene moves on a generated screenplay of several pages: the undo record keeps
// only the stretch the move changed, and the move, its undo and its redo each leave the text,
// every record and the layout exactly as a full layout pass of that text would have them.
#include "EditTestSupport.h"
#include "ScriptGenerator.h"
#include "editor/DragAction.h"

namespace {

const QChar CR(13);

struct Layout {
  QList<int> lineStarts;
  QList<int> pageOfLine;
};

class MoveUndo : public EditEditor {
 protected:
  void openScript() {
    open([](EditField& e) {
      e.ScriptFormat = e.PrintWrap = e.PageView = e.SmartBreaks = true;
      e.setFixedSize(500, 300);
      e.myVerticalScrollbar = new VerticalScrollbar(&e);
    });
    testsupport::loadScript(*f, testsupport::generateScript(12, 7));
    history().Reset();
  }

  // The first character of paragraph k (0 for the first).
  int paragraph(int k) const {
    int at = 1;
    for (int i = 0; i < k; ++i) at = int(f->Text.indexOf(CR, at - 1)) + 2;
    return at;
  }

  Layout layout() const { return {f->nLines, f->PageAtLine}; }

  // The layout the editor holds is the one a full pass makes of its text.
  void expectFullLayout(const char* when) {
    const Layout held = layout();
    f->fullWrap();
    EXPECT_EQ(held.lineStarts, f->nLines) << when;
    EXPECT_EQ(held.pageOfLine, f->PageAtLine) << when;
  }

  struct State {
    QString text;
    QStringList records;
    QString style;
  };
  State state() const { return {f->Text, recordsOf(*f), f->getStyle()}; }
  void expectState(const State& s, const char* when) {
    EXPECT_EQ(f->Text, s.text) << when;
    EXPECT_EQ(recordsOf(*f), s.records) << when;
    EXPECT_EQ(f->getStyle(), s.style) << when;
    expectModelInvariant(*f);
  }
};

struct MoveCase {
  const char* name;
  bool scene;
  int from;  // paragraph moved from (a drag takes its first word), or inside the scene to move
  int to;    // paragraph dropped in front of, or inside the scene the moved one goes before
};

TEST_F(MoveUndo, AMoveRecordsOnlyItsStretchAndEveryStepLeavesAFullLayout) {
  const MoveCase cases[] = {
      {"a word dragged down", false, 30, 34},
      {"a word dragged up", false, 40, 33},
      {"a word dragged to a later page", false, 6, 90},
      {"a scene moved up", true, 70, 55},
      {"a scene moved down", true, 20, 35},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    openScript();
    const State before = state();
    int from = paragraph(c.from), to = paragraph(c.to);
    if (c.scene) {
      from = f->getPreviousSceneStart(from);
      to = c.to < c.from ? f->getPreviousSceneStart(to) : f->getNextSceneStart(to);
      f->moveScene(from, to, 1);
    } else {
      const int word = int(f->Text.indexOf(QLatin1Char(' '), from - 1)) + 2 - from;
      f->setSelection(from, word, true);
      f->SelStart = to;
      f->currentline = f->getLine(to);
      f->setCharPos();
      f->dragText();
    }
    ASSERT_NE(f->Text, before.text);
    ASSERT_EQ(history().actions.size(), 1);
    const auto record = std::dynamic_pointer_cast<DragAction>(history().actions.at(0));
    ASSERT_TRUE(record);
    // The stretch between the two places and the moved text, never the whole script.
    const int span = std::abs(to - from) + f->SelLength + 400;
    EXPECT_GE(record->from, 1);
    EXPECT_LE(record->oldContents.toString().size(), span);
    EXPECT_EQ(record->oldstyle.size(), record->oldContents.toString().size());
    EXPECT_EQ(record->newStyle.size(), record->newContents.toString().size());
    EXPECT_LT(span, f->Text.size() / 2);
    const State after = state();
    expectModelInvariant(*f);
    expectFullLayout("after the move");

    history().Undo();
    expectState(before, "after undo");
    expectFullLayout("after undo");
    history().Redo();
    expectState(after, "after redo");
    expectFullLayout("after redo");
    history().Undo();
    expectState(before, "after a second undo");
    delete host;
    host = nullptr;
  }
}

// A record of the narrowed kind whose stretch is damaged (too few records) still leaves one
// record per character, each break opening its paragraph.
TEST_F(MoveUndo, ANarrowedRecordWithTooFewRecordsStillLeavesOnePerCharacter) {
  openScript();
  const int at = paragraph(10);
  const QString now = f->Text.mid(at - 1, 8);
  auto damaged = std::make_shared<DragAction>(f, at, at, QStringLiteral("ab") + CR + QStringLiteral("cd"), now);
  damaged->from = at;
  damaged->oldstyle = {newCharProps()};
  damaged->menuText = QStringLiteral("Drag Text");
  history().Record(damaged, QString());
  history().Undo();
  EXPECT_EQ(f->Text.mid(at - 1, 5), QStringLiteral("ab") + CR + QStringLiteral("cd"));
  expectModelInvariant(*f);
  expectFullLayout("after undo");
}

// The value snapshot a move takes before it changes anything finds the same stretch and keeps the
// same records as a full image of every record, for changes of text and of each kept field.
TEST_F(MoveUndo, TheSnapshotTakenBeforeAMoveAgreesWithAFullImage) {
  struct Change {
    const char* name;
    std::function<void(CanvasField&, int)> apply;  // at a position inside the script
  };
  const Change changes[] = {
      {"a word typed", [](CanvasField& e, int at) {
         e.Text.insert(at - 1, QStringLiteral("xy"));
         e.props.insert(at, 2, ChangeAction::styleCopy(e.props.at(at)));
       }},
      {"a word removed", [](CanvasField& e, int at) {
         e.Text.remove(at - 1, 3);
         e.props.remove(at, 3);
       }},
      {"bold", [](CanvasField& e, int at) { e.props[at]->bold = true; }},
      {"a colour", [](CanvasField& e, int at) { e.props[at]->textcolor = QColor(200, 10, 10); }},
      {"an indent", [](CanvasField& e, int at) { e.props[at]->LM = QStringLiteral("1.75"); }},
      {"line spacing", [](CanvasField& e, int at) { e.props[at]->linespacing = 1; }},
      {"an element", [](CanvasField& e, int at) { e.props[at]->element = 6; }},
      {"a step", [](CanvasField& e, int at) { e.props[at]->stepNumber += 1; }},
      {"a break", [](CanvasField& e, int at) { e.props[at]->isLineBreak = !e.props[at]->isLineBreak; }},
      {"a lost record", [](CanvasField& e, int at) { e.props[at].reset(); }},
      {"the last record lost", [](CanvasField& e, int) { e.props.last().reset(); }},
      {"nothing", [](CanvasField&, int) {}},
  };
  openScript();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    testsupport::loadScript(*f, testsupport::generateScript(3, 7));
    const int at = paragraph(6) + 2;
    f->props[at + 40]->RM = QStringLiteral("0.50");
    f->props[at + 41].reset();  // a missing record is a blank one in both
    const QString textBefore = f->Text;
    const charPropsArray image = DragAction::image(f->props);
    const DragAction::Snapshot snapshot = DragAction::snapshot(f->props);
    ASSERT_EQ(snapshot.size(), image.size());
    c.apply(*f, at);

    const auto full = DragAction::changedStretch(textBefore, image, f->Text, f->props);
    const auto fast = DragAction::changedStretch(textBefore, snapshot, f->Text, f->props);
    EXPECT_EQ(fast.from, full.from);
    EXPECT_EQ(fast.oldLength, full.oldLength);
    EXPECT_EQ(fast.newLength, full.newLength);

    DragAction byImage, bySnapshot;
    byImage.keepStretch(full, textBefore, image, f->Text, f->props);
    bySnapshot.keepStretch(fast, textBefore, snapshot, f->Text, f->props);
    EXPECT_EQ(bySnapshot.from, byImage.from);
    EXPECT_EQ(bySnapshot.oldContents, byImage.oldContents);
    EXPECT_EQ(bySnapshot.newContents, byImage.newContents);
    ASSERT_EQ(bySnapshot.oldstyle.size(), byImage.oldstyle.size());
    for (qsizetype i = 0; i < byImage.oldstyle.size(); ++i) {
      EXPECT_TRUE(DragAction::sameCopy(bySnapshot.oldstyle.at(i).get(), byImage.oldstyle.at(i).get())) << i;
      EXPECT_NE(bySnapshot.oldstyle.at(i), byImage.oldstyle.at(i)) << "a record of its own";
    }
    // Every record the snapshot gives back is the one the image holds.
    for (qsizetype i = 1; i < image.size(); ++i)
      ASSERT_TRUE(DragAction::sameCopy(snapshot.record(i).get(), image.at(i).get())) << i;
  }
}

}  // namespace
