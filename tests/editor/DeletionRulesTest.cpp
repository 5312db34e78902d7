// The deletion rules of the script editor through real keys and the Edit menu: Backspace and
// Delete never join paragraphs of different elements, an empty neighbouring paragraph goes
// instead, a selection across elements is replaced by a break that keeps the following
// paragraph's element; Cut, Clear and word deletion are single steps with their menu texts; a
// clear that changes nothing leaves no step; word deletion takes in at most one break.
#include "EditTestSupport.h"

namespace {

class DeletionRules : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
  }
};

struct KeyCase {
  const char* name;
  QList<QPair<int, QString>> paragraphs;
  int caret;
  Qt::Key key;
  const char* expected;
  QList<int> elements;
  int caretAfter;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DeletionKeys : public DeletionRules, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DeletionKeys, NeverJoinParagraphsOfDifferentElements) {
  const KeyCase& c = GetParam();
  loadScript(*f, c.paragraphs);
  caretAt(c.caret);
  key(c.key);
  EXPECT_EQ(f->Text, para(c.expected));
  EXPECT_EQ(paragraphElements(*f), c.elements);
  EXPECT_EQ(f->SelStart, c.caretAfter);
  expectModelInvariant(*f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeletionKeys,
    ::testing::Values(
        // Refused: the caret steps over the break instead.
        KeyCase{"BackspaceAfterANamedCharacter", {{2, "walk"}, {3, "BOB"}, {5, "Hi"}}, 10, Qt::Key_Backspace,
                "walk|BOB|Hi", {2, 3, 5}, 9},
        KeyCase{"BackspaceAfterAOneLetterFirstParagraph", {{2, "X"}, {5, "Hi"}}, 3, Qt::Key_Backspace, "X|Hi", {2, 5},
                2},
        KeyCase{"DeleteBeforeACharacter", {{2, "walk"}, {3, "BOB"}}, 5, Qt::Key_Delete, "walk|BOB", {2, 3}, 6},
        // An empty paragraph of another element goes; the current one keeps its element.
        KeyCase{"BackspaceAfterAnEmptyCharacter", {{2, "walk"}, {3, ""}, {5, "Hi"}}, 7, Qt::Key_Backspace, "walk|Hi",
                {2, 5}, 5},
        KeyCase{"DeleteInAnEmptyParagraph", {{2, "walk"}, {3, ""}, {5, "Hi"}}, 6, Qt::Key_Delete, "walk|Hi", {2, 5},
                5},
        // Paragraphs of one element join as usual.
        KeyCase{"BackspaceBetweenActions", {{2, "ab"}, {2, "cd"}}, 4, Qt::Key_Backspace, "abcd", {2}, 3},
        KeyCase{"BackspaceAtTheStart", {{2, "ab"}}, 1, Qt::Key_Backspace, "ab", {2}, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(DeletionRules, BackspaceOverASelectionAcrossElementsKeepsTheBreak) {
  loadScript(*f, {{2, "He runs"}, {3, "BOB"}});
  const QStringList records = recordsOf(*f);
  select(4, 4);  // "runs"
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, para("He |BOB"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3}));
  EXPECT_EQ(f->props[4]->LM, QStringLiteral("0.00"));
  EXPECT_EQ(f->SelStart, 4);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Delete"));
  EXPECT_EQ(last()->oldStartPos, 4);
  history().Undo();
  EXPECT_EQ(f->Text, para("He runs|BOB"));
  EXPECT_EQ(recordsOf(*f), records);
}

TEST_F(DeletionRules, ASpeechCutOffFromItsSpeakerGetsTheNameBack) {
  for (const bool retain : {true, false}) {
    setPref("retainFormat", retain);
    loadScript(*f, {{2, "He runs"}, {3, "BOB"}, {5, "Hello"}});
    f->props[8]->alignment = 1;
    select(4, 10);  // "runs|BOB|He"
    key(Qt::Key_Delete);
    if (retain) {
      EXPECT_EQ(f->Text, para("He |BOB|ello"));
      EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 5}));
      EXPECT_EQ(f->props[4]->alignment, 1);
    } else {
      EXPECT_EQ(f->Text, para("He |ello"));
      EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 5}));
    }
    expectModelInvariant(*f);
  }
}

// Cut, Clear, word and scene deletion across elements: one step each, named after the command.
TEST_F(DeletionRules, CutClearAndWordDeletionAreSingleSteps) {
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* expected;
    const char* menuText;
  };
  const Case cases[] = {
      {"cut", [this] { select(9, 6); f->_EditCut_Action(); }, "He runs |OB|Hi", "Cut"},
      {"clear", [this] { select(9, 6); f->_EditClear_Action(); }, "He runs |OB|Hi", "Clear"},
      {"word", [this] { caretAt(13); key(Qt::Key_Backspace, Qt::ControlModifier); }, "He runs |BOB|Hi", "Delete"},
      {"word forward", [this] { caretAt(1); key(Qt::Key_Delete, Qt::ControlModifier); }, "runs fast|BOB|Hi",
       "Delete"},
      {"scene", [this] { select(9, 6); f->ClearSelection(QStringLiteral("Delete Scene")); }, "He runs |OB|Hi",
       "Delete Scene"},
      {"scene card", [this] { select(9, 6); f->ClearSelection(QStringLiteral("Delete Scene Card")); }, "He runs |OB|Hi",
       "Delete Scene Card"},
  };
  for (const Case& c : cases) {
    history().Reset();
    loadScript(*f, {{2, "He runs fast"}, {3, "BOB"}, {5, "Hi"}});
    const QString text = f->Text;
    c.run();
    EXPECT_EQ(f->Text, para(c.expected)) << c.name;
    EXPECT_EQ(paragraphElements(*f).size(), QString::fromLatin1(c.expected).count(QLatin1Char('|')) + 1) << c.name;
    ASSERT_EQ(history().actions.size(), 1) << c.name;
    EXPECT_EQ(last()->menuText, QString::fromLatin1(c.menuText)) << c.name;
    history().Undo();
    EXPECT_EQ(f->Text, text) << c.name;
    expectModelInvariant(*f);
  }
}

TEST_F(DeletionRules, WordDeletionTakesInAtMostOneBreak) {
  loadScript(*f, {{2, "He walks"}, {2, ""}, {2, "Bob"}});
  caretAt(9);
  key(Qt::Key_Backspace, Qt::ControlModifier);
  // The word, its space and one break: the empty paragraph goes, "Bob" stays a paragraph.
  EXPECT_EQ(f->Text, para("He|Bob"));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Delete"));
  EXPECT_FALSE(f->wordDeleting);
}

TEST_F(DeletionRules, AClearThatChangesNothingLeavesNoStep) {
  loadScript(*f, {{3, "BOB"}, {4, "(softly)"}, {5, "Hi"}});
  history().SavedChanges();
  for (const int start : {5, 12}) {  // only the "(", only the ")" with its break
    select(start, start == 5 ? 1 : 2);
    f->_EditClear_Action();
    EXPECT_EQ(f->Text, para("BOB|(softly)|Hi"));
    EXPECT_FALSE(f->TextSelected);
  }
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_FALSE(history().HasChanged());
  EXPECT_FALSE(host->isWindowModified());
}

TEST_F(DeletionRules, ClearingAWholeParentheticalRemovesTheParagraph) {
  for (const bool retain : {true, false}) {
    setPref("retainFormat", retain);
    history().Reset();
    loadScript(*f, {{3, "BOB"}, {4, "(softly)"}, {5, "Hi"}});
    select(5, 8);
    f->_EditClear_Action();
    EXPECT_EQ(f->Text, para("BOB|Hi")) << retain;
    EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 5})) << retain;
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(last()->menuText, QStringLiteral("Clear"));
  }
}

TEST_F(DeletionRules, ClearingInsideAParentheticalKeepsItsBrackets) {
  setPref("retainFormat", false);
  loadScript(*f, {{3, "BOB"}, {4, "(softly)"}, {5, "Hi"}});
  select(5, 3);  // "(so"
  f->_EditClear_Action();
  EXPECT_EQ(f->Text, para("BOB|(ftly)|Hi"));
  select(9, 3);  // "y)" and the break
  f->_EditClear_Action();
  EXPECT_EQ(f->Text, para("BOB|(ftl)|Hi"));
}

TEST_F(DeletionRules, OvertypeNeverWritesOverABreakBetweenElements) {
  f->AllowOverType = true;
  loadScript(*f, {{3, "BOB"}, {5, "Hi"}});
  caretAt(4);
  key(Qt::Key_Insert);
  ASSERT_TRUE(f->OverType);
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, para("BOB|Hi"));
  EXPECT_EQ(f->SelStart, 4);
  caretAt(4);
  EXPECT_TRUE(f->overtypeAllowed(QStringLiteral(" ")));
  EXPECT_TRUE(f->overtypeAllowed(QString(QChar(205))));
  EXPECT_TRUE(f->overtypeAllowed(QString(QChar(8))));
  caretAt(7);
  EXPECT_TRUE(f->overtypeAllowed(QStringLiteral("x")));  // the end of the text
}

TEST_F(DeletionRules, WordAndParagraphDeletion) {
  f->ScriptFormat = false;
  f->SmartReplace = false;
  struct Case {
    const char* text;
    int caret;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* expected;
    int caretAfter;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ControlModifier | Qt::ShiftModifier;
  const Case cases[] = {
      {"hello, world", 13, Qt::Key_Backspace, ctrl, "hello, ", 8},
      {"hello, world", 8, Qt::Key_Backspace, ctrl, "world", 1},
      {"hello, world", 6, Qt::Key_Delete, ctrl, "helloworld", 6},
      {"hello, world", 1, Qt::Key_Delete, ctrl, "world", 1},
      {"((", 3, Qt::Key_Backspace, ctrl, "(", 2},
      {"(", 2, Qt::Key_Backspace, ctrl, "", 1},
      {"ab", 1, Qt::Key_Backspace, ctrl, "ab", 1},
      {"ab", 3, Qt::Key_Delete, ctrl, "ab", 3},
      {"A|BB|C", 4, Qt::Key_Backspace, shift, "A|C", 2},
      {"A|BB|C", 3, Qt::Key_Backspace, shift, "|C", 1},
      {"A|BB|C", 1, Qt::Key_Delete, shift, "|BB|C", 1},
      {"A|BB|", 4, Qt::Key_Delete, shift, "A", 2},
  };
  for (const Case& c : cases) {
    history().Reset();
    load(para(c.text));
    caretAt(c.caret);
    key(c.key, c.modifiers);
    EXPECT_EQ(f->Text, para(c.expected)) << c.text << " at " << c.caret;
    EXPECT_EQ(f->SelStart, c.caretAfter) << c.text << " at " << c.caret;
    const bool changed = QString::fromLatin1(c.text) != QString::fromLatin1(c.expected);
    EXPECT_EQ(history().actions.size(), changed ? 1 : 0) << c.text;
    if (changed) {
      EXPECT_EQ(last()->menuText, QStringLiteral("Delete"));
    }
  }
  load(QStringLiteral("ab"));
  caretAt(3);
  EXPECT_FALSE(f->ControlDelete(QStringLiteral("x")));
}

}  // namespace
