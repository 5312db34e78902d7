// Find next and replace all across the project on the real main window: steps' stored texts walked
// in order, the occurrence selected where it shows, the search never wrapping; replace-all
// rewriting the stored texts of one view with their formats, as one undoable step.
#include <QAction>
#include <QApplication>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/StyleRecord.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectSearch.h"
#include "mainwindow/ScratchPad.h"
#include "mainwindow/StyledReplace.h"
#include "mainwindow/ToolWindows.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

namespace {

using Step = mainwindowtest::StepText;

class ProjectFind : public mainwindowtest::MainWindowTest {
 protected:
  ProjectFind() : MainWindowTest({mainwindowtest::Road::StartUp, QSize(780, 525)}) {}
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes << r; };
    findField = std::make_unique<CanvasField>();
    ToolWindows::findField = [this] { return findField.get(); };
    ToolWindows::setReplaceButtonEnabled = [this](bool on) { replaceEnabled = on; };
    ToolWindows::setStartOverButtonEnabled = [this](bool on) { startOverEnabled = on; };
    findField->setText(QStringLiteral("find text"), true);
  }
  void TearDown() override {
    ToolWindows::reset();
    findField.reset();
    MainWindowTest::TearDown();
  }
  // The steps, loaded as a bulk operation loads them, step 1 selected, an empty history; a new
  // search from the first row.
  void steps(std::initializer_list<Step> rows) {
    loadSteps(rows);
    newSearch(nullptr);
  }
  // What the find window does for a new search from the first row in an editor.
  void newSearch(CanvasField* field) {
    Methods::SearchField = field;
    Methods::SearchStartIndex = 0;
    Methods::NewSearch = true;
    Methods::FoundWord = false;
  }
  // One Find; the editor and the selection it left, as "field:start+length", or the box's text.
  QString find(const char* text, bool wholeWord = false, bool matchCase = false) {
    boxes.clear();
    main->Find(QString::fromUtf8(text), wholeWord, matchCase);
    settle();
    if (!boxes.isEmpty()) return boxes.last().explanation;
    CanvasField* f = Methods::SearchField;
    return QStringLiteral("%1:%2+%3").arg(f ? f->objectName() : QStringLiteral("none")).arg(f->SelStart).arg(f->SelLength);
  }
  QString undoText() {
    main->uMgr.HasUndo();
    return UndoStack::EditUndo()->text();
  }
  void undo() {
    item("EditUndo")->trigger();
    settle();
  }
  QStringList column(int c) const {
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, c);
    return out;
  }

  QList<Methods::MsgBoxRequest> boxes;
  std::unique_ptr<CanvasField> findField;
  bool replaceEnabled = false;
  bool startOverEnabled = false;
};

}  // namespace

TEST(ProjectSearch, OccurrencesByCaseAndWholeWords) {
  struct Case {
    const char* text;
    const char* find;
    int from;
    bool wholeWord, matchCase;
    int expected;
  } cases[] = {
      {"cat", "cat", 1, true, false, 1},
      {"cat.", "cat", 1, true, false, 1},
      {"the-cat", "cat", 1, true, false, 5},
      {"cat's", "cat", 1, true, false, 1},          // the straight apostrophe breaks words
      {"cats", "cat", 1, true, false, 0},
      {"cat\u2019s", "cat", 1, true, false, 0},      // the typographic one does not
      {"cat\tdog", "cat", 1, true, false, 0},        // nor does a tab
      {"cats cat", "cat", 1, true, false, 6},
      {"Cat", "cat", 1, false, false, 1},
      {"CAT", "Cat", 1, false, false, 1},
      {"cat CAT", "Cat", 1, false, true, 0},
      {"aaaa", "aa", 1, false, false, 1},
      {"aaaa", "aa", 3, false, false, 3},
      {"aaaa", "aa", 4, false, false, 0},
      {"", "a", 1, false, false, 0},
      {"abc", "", 1, false, false, 0},  // an empty text is found nowhere
      {"abc", "b", 0, false, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProjectSearch::nextOccurrence(QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.from, c.wholeWord,
                                            c.matchCase),
              c.expected)
        << c.text << " / " << c.find;
}

TEST_F(ProjectFind, OutlineSearchWalksTitlesThenOutlineTextsStepByStepAndNeverWraps) {
  steps({{"Cat title", "no match", "cat in script", "cat in notes"},
         {"nothing", "the cat sat, cat", "", ""},
         {"last cat", "", "", ""}});
  view(0);
  EXPECT_EQ(find("cat"), QStringLiteral("TitleField:1+3"));
  EXPECT_TRUE(startOverEnabled);
  EXPECT_TRUE(replaceEnabled);
  EXPECT_EQ(find("cat"), QStringLiteral("SceneField:5+3"));
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  EXPECT_EQ(main->SceneField()->Text, QStringLiteral("the cat sat, cat"));
  EXPECT_EQ(find("cat"), QStringLiteral("SceneField:14+3")) << "on in the same outline text";
  EXPECT_EQ(find("cat"), QStringLiteral("TitleField:6+3"));
  EXPECT_FALSE(main->SceneField()->TextSelected);
  EXPECT_EQ(list->ListIndex(), 2);
  // Past the last step: no wrapping, and the box says so every time until a new search.
  EXPECT_EQ(find("cat"), QStringLiteral("No more occurrences of \"cat\" in the text."));
  EXPECT_EQ(boxes.last().title, QStringLiteral("Search Complete."));
  EXPECT_EQ(boxes.last().message, QStringLiteral("Search Complete."));
  EXPECT_EQ(boxes.last().caption, QStringLiteral("&OK"));
  EXPECT_TRUE(replaceEnabled) << "the selection is still the find text";
  EXPECT_EQ(findField->SelLength, findField->Text.size()) << "the find text is selected for the next try";
  EXPECT_EQ(find("cat"), QStringLiteral("No more occurrences of \"cat\" in the text."));
  EXPECT_EQ(list->ListIndex(), 2);
  // Each move of the row was the user's own kind of step change.
  EXPECT_EQ(undoText(), QStringLiteral("Undo Change Step"));

  newSearch(main->TitleField());
  EXPECT_EQ(find("zebra"), QStringLiteral("The text \"zebra\" could not be found."));
  EXPECT_FALSE(replaceEnabled);
  EXPECT_EQ(list->ListIndex(), 2) << "a search without a hit selects nothing";
}

TEST_F(ProjectFind, EachViewSearchesItsOwnTextsOnly) {
  steps({{"cat", "cat", "", "x"}, {"", "", "a cat", ""}, {"", "", "", "the cat"}});
  struct Case {
    int view;
    const char* found;
    int row;
  } cases[] = {{1, "ScriptField:3+3", 1}, {2, "NotesField:5+3", 2}, {0, "TitleField:1+3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    list->setListIndex(0);
    settle();
    view(c.view);
    newSearch(nullptr);
    EXPECT_EQ(find("cat"), QString::fromLatin1(c.found));
    EXPECT_EQ(main->TabsPanel()->Value(), c.view);
    EXPECT_EQ(list->ListIndex(), c.row);
  }
}

TEST_F(ProjectFind, ACallGoesOnAfterTheSelectionOnlyWhileItIsStillTheFindText) {
  steps({{"aaaa", "", "", ""}, {"aa", "", "", ""}});
  view(0);
  EXPECT_EQ(find("aa"), QStringLiteral("TitleField:1+2"));
  EXPECT_EQ(find("aa"), QStringLiteral("TitleField:3+2")) << "never at 2";
  // The writer moves the selection away: the start row is searched again from its start.
  main->TitleField()->setSelection(1, 1, true);
  EXPECT_EQ(find("aa"), QStringLiteral("TitleField:1+2"));
  EXPECT_EQ(find("aa"), QStringLiteral("TitleField:3+2"));
  EXPECT_EQ(find("aa"), QStringLiteral("TitleField:1+2"));
  EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(ProjectFind, FromTheGlossaryTheOutlineIsSearchedAndBadStartsAreSafe) {
  steps({{"one", "two", "", ""}, {"three", "cat", "", ""}});
  view(3);
  EXPECT_EQ(find("cat"), QStringLiteral("SceneField:1+3"));
  EXPECT_EQ(main->TabsPanel()->Value(), 0);
  // No row selected gives the find window a start row of -1; an empty text is refused.
  newSearch(main->TitleField());
  Methods::SearchStartIndex = -1;
  EXPECT_EQ(find("three"), QStringLiteral("TitleField:1+5"));
  EXPECT_EQ(list->ListIndex(), 1);
  newSearch(main->TitleField());
  boxes.clear();
  main->Find(QString(), false, false);
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_FALSE(Methods::searching);
  EXPECT_FALSE(Methods::FoundWord);
  // A search field no view shows counts as none: the view shown decides.
  CanvasField stranger;
  newSearch(&stranger);
  EXPECT_EQ(find("one"), QStringLiteral("TitleField:1+3"));
  EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(ProjectFind, NotesOfAClosedCategoryAreFoundAndTheirCategoryOpened) {
  UndoableListbox* pad = main->ScratchPadList();
  view(5);
  pad->setCell(1, 1, ScratchPad::packNote("first", "plain", QString()) + ScratchPad::packNote("second", "a cat here", QString()));
  pad->setCell(4, 1, ScratchPad::packNote("cat title", "x", QString()));
  ASSERT_FALSE(pad->Expanded(1));
  newSearch(main->ScratchPadField());
  EXPECT_EQ(find("cat"), QStringLiteral("ScratchPadField:3+3"));
  EXPECT_TRUE(pad->Expanded(1));
  EXPECT_EQ(pad->ListIndex(), 3);
  EXPECT_EQ(Methods::SearchStartIndex, 3);
  EXPECT_EQ(main->ScratchPadField()->Text, QStringLiteral("a cat here"));
  EXPECT_EQ(find("cat"), QStringLiteral("SPTitleField:1+3"));
  EXPECT_EQ(main->SPTitleField()->Text, QStringLiteral("cat title"));
  EXPECT_FALSE(main->ScratchPadField()->TextSelected);
  EXPECT_EQ(find("cat"), QStringLiteral("No more occurrences of \"cat\" in the text."));
}

TEST_F(ProjectFind, TheTitlePageIsSearchedInItsEditor) {
  steps({{"cat", "", "", ""}});
  view(4);
  main->TPField()->setText(QStringLiteral("A CAT STORY\rby a cat"), true);
  newSearch(nullptr);
  EXPECT_EQ(find("cat"), QStringLiteral("TPField:3+3"));
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  EXPECT_EQ(find("cat"), QStringLiteral("TPField:18+3"));
  EXPECT_EQ(find("cat"), QStringLiteral("No more occurrences of \"cat\" in the text."));
  EXPECT_EQ(main->TabsPanel()->Value(), 4);
}

// ---- Replace all ----

TEST_F(ProjectFind, ReplaceAllRewritesTheViewsTextsOnlyAsOneUndoableStep) {
  steps({{"Cat", "the cat", "cat", "cat"}, {"x", "cat cat", "cat", "cat"}});
  struct Case {
    int view;
    QList<int> changed;
    int count;
  } cases[] = {{0, {StepRow::Title, StepRow::Outline}, 4}, {1, {StepRow::Script}, 2}, {2, {StepRow::Notes}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    view(c.view);
    newSearch(nullptr);
    main->ResetUndo();
    Methods::ProjectModified = false;
    main->SaveData();  // the rows as the editors hold them
    QList<QStringList> before;
    for (int col = 0; col < StepRow::ColumnCount; ++col) before << column(col);
    boxes.clear();
    main->ReplaceAll(QStringLiteral("cat"), QStringLiteral("dog"), false, false, QStringLiteral("Find"));
    settle();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Replace All."));
    EXPECT_EQ(boxes.last().message, QStringLiteral("Replace All Complete."));
    EXPECT_EQ(boxes.last().explanation,
              QStringLiteral("\"cat\" was replaced by \"dog\" %1 times.").arg(c.count));
    for (int col : {int(StepRow::Title), int(StepRow::Outline), int(StepRow::Script), int(StepRow::Notes)}) {
      if (c.changed.contains(col))
        EXPECT_FALSE(column(col).join(QLatin1Char('|')).contains(QLatin1String("cat"), Qt::CaseInsensitive)) << col;
      else
        EXPECT_EQ(column(col), before.at(col)) << col;
    }
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::FoundWord);
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Replace All"));
    // The shown editors show the rewritten step.
    if (c.view == 1) {
      EXPECT_EQ(main->ScriptField()->Text, QStringLiteral("dog"));
    }
    undo();
    for (int col = 1; col < StepRow::ColumnCount; ++col) EXPECT_EQ(column(col), before.at(col)) << col;
  }
  EXPECT_EQ(column(StepRow::Title), (QStringList{"Cat", "x"}));
}

TEST_F(ProjectFind, ReplaceAllKeepsFormatsAndWhatIsBeingTyped) {
  steps({{"", "", "", ""}, {"", "", "", ""}});
  // Step 2's notes: "a night" with "night" bold, stored with its style string.
  const QString text = QStringLiteral("a night");
  charPropsArray props = StyledReplace::setProps(text, QString());
  for (int p = 3; p <= 7; ++p) props[p]->bold = true;
  list->setCell(1, StepRow::Notes, text);
  list->setCell(1, StepRow::NotesStyle, StyledReplace::getStyle(props));
  view(2);
  // The writer types into step 1's notes; they are not in their row yet.
  CanvasField* notes = main->NotesField();
  notes->setFocus();
  settle();
  QTest::keyClicks(notes, QStringLiteral("Night falls"));
  settle();
  newSearch(nullptr);
  main->ReplaceAll(QStringLiteral("night"), QStringLiteral("day"), false, false, QStringLiteral("Find"));
  settle();
  EXPECT_EQ(boxes.last().explanation, QStringLiteral("\"night\" was replaced by \"day\" 2 times."));
  EXPECT_EQ(list->Cell(0, StepRow::Notes), QStringLiteral("Day falls"));
  EXPECT_EQ(notes->Text, QStringLiteral("Day falls")) << "the editor shows its rewritten row";
  EXPECT_EQ(list->Cell(1, StepRow::Notes), QStringLiteral("a day"));
  const charPropsArray after = StyledReplace::setProps(list->Cell(1, StepRow::Notes), list->Cell(1, StepRow::NotesStyle));
  EXPECT_FALSE(after[1]->bold);
  for (int p = 3; p <= 5; ++p) EXPECT_TRUE(after[p]->bold) << p;
  // Undo brings back what was typed, too.
  undo();
  EXPECT_EQ(list->Cell(0, StepRow::Notes), QStringLiteral("Night falls"));
  EXPECT_EQ(list->Cell(1, StepRow::Notes), text);
}

TEST_F(ProjectFind, ReplaceAllThatChangesNothingLeavesNoTrace) {
  steps({{"Night", "", "", ""}});
  view(0);
  main->ResetUndo();
  struct Case {
    const char* find;
    const char* replace;
    const char* message;
  } cases[] = {
      {"Night", "Night", "Both words match so no replacements were made."},
      {"zebra", "horse", "Replace All Failed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.find);
    boxes.clear();
    Methods::ProjectModified = false;
    main->ReplaceAll(QString::fromUtf8(c.find), QString::fromUtf8(c.replace), false, false, QStringLiteral("Spell"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.last().message, QString::fromUtf8(c.message));
    EXPECT_FALSE(main->uMgr.HasUndo());
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_EQ(list->Cell(0, StepRow::Title), QStringLiteral("Night"));
  }
  EXPECT_EQ(boxes.last().explanation, QStringLiteral("The text \"zebra\" could not be found."));
  // Differing only in case is a change: the replacement takes the found word's capital.
  boxes.clear();
  main->ReplaceAll(QStringLiteral("Night"), QStringLiteral("night"), false, false, QStringLiteral("Find"));
  EXPECT_EQ(boxes.last().explanation, QStringLiteral("\"Night\" was replaced by \"night\" 1 time."));
  EXPECT_EQ(list->Cell(0, StepRow::Title), QStringLiteral("Night"));
  EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(ProjectFind, ReplaceAllOnTheTitlePageGoesThroughItsEditorAndUndoes) {
  steps({{"cat", "", "", ""}});
  view(4);
  CanvasField* tp = main->TPField();
  tp->setText(QStringLiteral("THE CAT\rby a cat"), true);
  newSearch(tp);
  main->ResetUndo();
  main->ReplaceAll(QStringLiteral("cat"), QStringLiteral("dog"), false, false, QStringLiteral("Find"));
  settle();
  EXPECT_EQ(tp->Text, QStringLiteral("THE DOG\rby a dog"));
  EXPECT_EQ(list->Cell(0, StepRow::Title), QStringLiteral("cat")) << "the steps are not the title page";
  EXPECT_EQ(boxes.last().explanation, QStringLiteral("\"cat\" was replaced by \"dog\" 2 times."));
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Replace All"));
  undo();
  EXPECT_EQ(tp->Text, QStringLiteral("THE CAT\rby a cat"));
}

TEST_F(ProjectFind, TheWorkingArrayHoldsTheLastTextTreated) {
  main->setProps(QStringLiteral("AB"), QString());
  ASSERT_EQ(main->styleProps.size(), 3);
  EXPECT_TRUE(main->styleProps[1]->isLineBreak);
  EXPECT_EQ(main->getStyle(), QStringLiteral("1|00000000000000100000.000.00\u00AC"));
  ReplaceRun run(QStringLiteral("b"), QStringLiteral("xyz"), false, false);
  const auto result = main->replaceStyledText(QStringLiteral("ab"), main->getStyle(), run);
  EXPECT_EQ(result.text, QStringLiteral("axyz"));
  EXPECT_EQ(main->styleProps.size(), 5);
  EXPECT_EQ(main->getStyle(), result.style);
  // A record beyond the end of the text is passed over; the rest still applies.
  const QString bold = QStringLiteral("1|10000000000000100000.000.00\u00AC");
  main->setProps(QStringLiteral("ab"), bold + QStringLiteral("9|00000000000000100000.000.00\u00AC"));
  ASSERT_EQ(main->styleProps.size(), 3);
  EXPECT_TRUE(main->styleProps[1]->bold);
  EXPECT_TRUE(main->styleProps[2]->bold);
  EXPECT_EQ(main->getStyle(), bold);
}
