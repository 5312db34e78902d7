// Text handed to an editor by dialogs and drops: cleaned for the field, trimmed of carriage
// returns that would break the script's paragraphs, one "Insert" step, and a re-wrap that lays
// out every inserted paragraph; and a field's whole text replaced by setText.
#include "EditTestSupport.h"

namespace {

class InsertText : public EditEditor {};

struct InsertCase {
  const char* name;
  const char* text;
  int start, length;  // length 0: the caret at start
  const char* inserted;
  const char* expected;
  int caret;
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class ScriptInsertions : public InsertText, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(ScriptInsertions, FitTheParagraphStructure) {
  const InsertCase& c = GetParam();
  open([](EditField& e) { e.ScriptFormat = true; });
  load(para(c.text));
  caretAt(c.start);
  if (c.length > 0) select(c.start, c.length);
  f->Insert(para(c.inserted), QString(), true);
  EXPECT_EQ(f->Text, para(c.expected));
  EXPECT_EQ(f->SelStart, c.caret);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_FALSE(f->pasting);
  expectModelInvariant(*f);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Insert"));
  history().Undo();
  EXPECT_EQ(f->Text, para(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptInsertions,
    ::testing::Values(InsertCase{"BreaksAroundAfterABreak", "AAA|BBB", 5, 0, "|XY|", "AAA|XY|BBB", 7},
                      InsertCase{"LeadingBreakAfterABreak", "AAA|BBB", 5, 0, "|XY", "AAA|XYBBB", 7},
                      InsertCase{"TrailingBreakInsideAParagraph", "AAA|BBB", 2, 0, "XY|", "AXYAA|BBB", 4},
                      InsertCase{"LeadingBreakAtTheStart", "AAA|BBB", 1, 0, "|XY", "XY|AAA|BBB", 4},
                      InsertCase{"OverTheLastParagraph", "AAA|BBB", 5, 3, "|XY", "AAA|XY", 7},
                      InsertCase{"IntoAnEmptyField", "", 1, 0, "|XY|", "XY", 3},
                      InsertCase{"ABreakOverASelectionBeforeABreak", "AAA|BBB", 1, 3, "|", "|BBB", 1},
                      InsertCase{"ABreakAtTheEndOfABreak", "AAA|", 5, 0, "|XY", "AAA||XY", 8}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

TEST_F(InsertText, AOneLineFieldTakesNoBreaksOrTabs) {
  open([](EditField& e) { e.Multiline = false; });
  load(QString());
  f->Insert(QStringLiteral("a\r\nb\tc"), QString(), false);
  EXPECT_EQ(f->Text, QStringLiteral("a b c"));
}

TEST_F(InsertText, TheStepCarriesTheCallersNameAndNothingMakesNoStep) {
  open();
  load(QStringLiteral("teh cat"));
  select(1, 3);
  f->Insert(QStringLiteral("the"), QStringLiteral("Spelling Change"), true);
  EXPECT_EQ(f->Text, QStringLiteral("the cat"));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Spelling Change"));
  EXPECT_EQ(last()->oldStyle.size(), 3);
  EXPECT_EQ(last()->newStyle.size(), 3);
  f->Insert(QString(QChar(10)), QString(), true);  // cleaned away
  f->Insert(QString(), QString(), true);
  f->ReadOnly = true;
  f->Insert(QStringLiteral("x"), QString(), true);
  EXPECT_EQ(f->Text, QStringLiteral("the cat"));
  EXPECT_EQ(history().actions.size(), 1);
  EXPECT_FALSE(f->pasting);
}

TEST_F(InsertText, ReplacingASelectionAcrossElementsGoesThroughTheTypingRules) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, QStringLiteral("He runs")}, {3, QStringLiteral("BOB")}});
  select(4, 7);  // "runs|BO"
  f->Insert(QStringLiteral("walks"), QString(), true);
  EXPECT_EQ(f->Text, para("He walks|B"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3}));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Insert"));
  history().Undo();
  EXPECT_EQ(f->Text, para("He runs|BOB"));
}

// A long, paginated text: an insertion of many paragraphs in the middle lays every one of them
// out, exactly as a pass over the whole text does, with and without undo.
TEST_F(InsertText, AMultiParagraphInsertionIsLaidOutWhole) {
  for (const bool undoable : {true, false}) {
    open([undoable](EditField& e) {
      e.Undoable = undoable;
      e.PrintWrap = true;
      e.PageWidth = 612;
      e.PageHeight = 792;
      e.LeftMargin = e.RightMargin = 18;
      e.TopMargin = e.BottomMargin = 36;
    });
    QString text;
    for (int k = 1; k <= 400; ++k)
      text += QStringLiteral("Paragraph %1 with enough words to wrap over the width of the page at least once.").arg(k) +
              QChar(13);
    load(text);
    ASSERT_GT(f->Pages, 5);
    QString inserted;
    for (int k = 1; k <= 120; ++k)
      inserted += QStringLiteral("New %1 ").arg(k).repeated(k % 7 + 1) + QChar(13);
    caretAt(int(text.size()) / 2 + 3);
    f->Insert(inserted, QString(), false);
    const LayoutSnapshot incremental = snapshot(*f);
    f->fullWrap();
    const LayoutSnapshot whole = snapshot(*f);
    EXPECT_EQ(incremental, whole) << (undoable ? "undoable: " : "no undo: ") << firstDifference(incremental, whole);
    delete host;
    host = nullptr;
  }
}

TEST_F(InsertText, SetTextReplacesTheWholeTextWithoutAStep) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{3, QStringLiteral("BOB")}, {5, QStringLiteral("Hi")}}, true);
  select(1, 3);
  f->setText(QStringLiteral("one\rtwo"), false);
  EXPECT_EQ(f->Text, para("one|two"));
  EXPECT_FALSE(f->TextSelected);
  EXPECT_FALSE(f->dataChange);
  EXPECT_FALSE(f->props[2]->bold);
  EXPECT_TRUE(history().actions.isEmpty());
  expectModelInvariant(*f);
  f->setText(QString(), true);
  EXPECT_EQ(f->Text, QString());
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(f->currentline, 1);
}

TEST_F(InsertText, ChopTextKeepsWhatFitsTheLine) {
  open([](EditField& e) {
    e.Multiline = false;
    e.PageView = true;
  });
  load(QStringLiteral("ab"));
  caretAt(3);
  EXPECT_EQ(f->chopText(QStringLiteral("cd")), QStringLiteral("cd"));
  const QString longText(400, QLatin1Char('x'));
  const QString fitting = f->chopText(longText);
  EXPECT_LT(fitting.size(), longText.size());
  EXPECT_GT(fitting.size(), 0);
  f->Insert(longText, QString(), false);
  EXPECT_TRUE(f->Text.startsWith(QStringLiteral("abx")));
  EXPECT_LT(f->Text.size(), 2 + longText.size());
}

TEST_F(InsertText, ACopyDragLeavesACopyAtTheDropPoint) {
  open();
  load(QStringLiteral("one two"));
  select(1, 3);
  f->originalselstart = 1;
  // The mouse left the caret on line 1, column 8: after "two".
  f->currentline = 1;
  f->charPos = 8;
  f->insertSelection();
  EXPECT_EQ(f->Text, QStringLiteral("one two one"));
  EXPECT_FALSE(f->dragCopying);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Copy"));
  // Dropped on itself: nothing but the deselection.
  select(1, 3);
  f->originalselstart = 1;
  f->charPos = 4;
  f->insertSelection();
  EXPECT_EQ(f->Text, QStringLiteral("one two one"));
  EXPECT_FALSE(f->TextSelected);
}

}  // namespace
