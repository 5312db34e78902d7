// Typing at the caret through real key events: insertion, overtype, selection replacement, the
// typing limit with its refused keys taken back out of the undo history, smart spacing of
// pasted text, and the one-shot requests of the insertion.
#include "EditTestSupport.h"

namespace {

const QChar CR(13);

class Typing : public EditEditor {};

TEST_F(Typing, AKeyInAnEmptyEditorMakesOneBreakRecordInTheBaseStyle) {
  open();
  load(QString());
  type(QStringLiteral("a"));
  EXPECT_EQ(f->Text, QStringLiteral("a"));
  EXPECT_EQ(f->SelStart, 2);
  expectModelInvariant(*f);
  EXPECT_TRUE(f->props[1]->isLineBreak);
  EXPECT_FALSE(f->props[1]->hasStyle);
  EXPECT_EQ(textChanges, 1);
  // The pointer hides while typing and shows again when the mouse moves.
  EXPECT_EQ(f->cursor().shape(), Qt::BlankCursor);
  QTest::mouseMove(f, QPoint(20, 20));
  f->Event_MouseMove(20, 20);
  EXPECT_NE(f->cursor().shape(), Qt::BlankCursor);
}

TEST_F(Typing, InsertOvertypeAndSelectionReplacement) {
  open([](EditField& e) { e.AllowOverType = true; });
  struct Case {
    const char* text;
    int caret, selLength;
    bool overtype;
    QString keys;
    const char* expected;
    int selStart;
  };
  const Case cases[] = {
      {"abc", 2, 0, false, "x", "axbc", 3},
      {"abc", 2, 0, true, "x", "axc", 3},
      {"abc", 4, 0, true, "x", "abcx", 5},        // at the end overtype appends
      {"abc", 2, 0, true, QString(CR), "a|bc", 3},  // a Return is never written over a character
      {"ab|cd", 3, 0, true, "x", "abx|cd", 4},    // nor is a paragraph break
      {"abcd", 2, 2, false, "x", "axd", 3},
      {"abcd", 2, 2, true, "x", "axd", 3},
  };
  for (const Case& c : cases) {
    load(para(c.text));
    caretAt(c.caret);
    if (c.selLength > 0) select(c.caret, c.selLength);
    if (c.overtype) key(Qt::Key_Insert);
    ASSERT_EQ(f->OverType, c.overtype);
    type(c.keys);
    EXPECT_EQ(f->Text, para(c.expected)) << c.text << " + " << c.keys.toStdString();
    EXPECT_EQ(f->SelStart, c.selStart) << c.text;
    EXPECT_FALSE(f->TextSelected);
    expectModelInvariant(*f);
    if (c.overtype) key(Qt::Key_Insert);
  }
}

TEST_F(Typing, AKeyOverTheLimitIsRefusedAndLeavesNoTraceInTheHistory) {
  open([](EditField& e) { e.Limit = 5; });
  load(QStringLiteral("abcde"));
  caretAt(6);
  const int entries = int(history().actions.size());
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, QStringLiteral("abcde"));
  EXPECT_EQ(textChanges, 0);
  EXPECT_EQ(history().actions.size(), entries);
  EXPECT_EQ(f->typingAction, nullptr);
  // With two characters selected the key fits: four characters result.
  select(2, 2);
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, QStringLiteral("axde"));
  ASSERT_NE(last(), nullptr);
  EXPECT_EQ(last()->menuText, QStringLiteral("Typing"));
}

TEST_F(Typing, AKeyRefusedInsideARunLeavesTheRecordAsItWasAlsoInOvertype) {
  open([](EditField& e) { e.Limit = 4; });
  load(QStringLiteral("abc"));
  caretAt(1);
  type(QStringLiteral("x"));
  ASSERT_NE(f->typingAction, nullptr);
  const auto run = f->typingAction;
  f->OverType = true;  // the count makes no room for the overwritten character
  type(QStringLiteral("y"));
  EXPECT_EQ(f->Text, QStringLiteral("xabc"));
  EXPECT_EQ(f->typingAction, run);
  EXPECT_EQ(run->newContents.toString(), QStringLiteral("x"));
  EXPECT_EQ(run->oldContents.toString(), QString());
  EXPECT_TRUE(run->oldStyle.isEmpty());
  EXPECT_EQ(run->newStyle.size(), 1);
}

TEST_F(Typing, ProgramInsertionsAreCutToTheLimitNotRefused) {
  open([](EditField& e) { e.Limit = 5; });
  load(QStringLiteral("abc"));
  caretAt(4);
  f->addText(QStringLiteral("defgh"));
  EXPECT_EQ(f->Text, QStringLiteral("abcde"));
  expectModelInvariant(*f);
}

struct SmartCase {
  const char* name;
  const char* text;
  int selStart, selLength;
  bool breakLeft, breakRight, noSpaceAfter;
  const char* pasted;
  const char* expected;
  bool addbefore, addafter, removebefore, removeafter;
};

void PrintTo(const SmartCase& c, std::ostream* os) { *os << c.name; }

class SmartSpacing : public EditEditor, public ::testing::WithParamInterface<SmartCase> {};

TEST_P(SmartSpacing, PastedTextGainsOrLosesASpaceAtItsEnds) {
  const SmartCase& c = GetParam();
  open();
  load(QString::fromUtf8(c.text));
  caretAt(c.selStart);
  if (c.selLength > 0) select(c.selStart, c.selLength);
  CanvasFieldGlobals::breakLeft = c.breakLeft;
  CanvasFieldGlobals::breakRight = c.breakRight;
  f->NoSpaceAfter = c.noSpaceAfter;
  f->pasting = true;
  f->addText(QString::fromUtf8(c.pasted));
  f->pasting = false;
  EXPECT_EQ(f->Text, QString::fromUtf8(c.expected));
  EXPECT_EQ(f->addbefore, c.addbefore);
  EXPECT_EQ(f->addafter, c.addafter);
  EXPECT_EQ(f->removebefore, c.removebefore);
  EXPECT_EQ(f->removeafter, c.removeafter);
  EXPECT_FALSE(f->NoSpaceAfter);
  expectModelInvariant(*f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmartSpacing,
    ::testing::Values(
        SmartCase{"WholeWordAfterALetter", "the end", 4, 0, true, true, false, "word", "the word end", true, false,
                  false, false},
        SmartCase{"SpacesDroppedInAnEmptyEditor", "", 1, 0, true, true, false, " word ", "word", false, false, true,
                  true},
        SmartCase{"ParagraphStartBeforeAWord", "end", 1, 0, false, false, false, "word", "word end", false, true,
                  false, false},
        SmartCase{"NoSpaceAfterSuppressesIt", "end", 1, 0, false, false, true, "word", "wordend", false, false, false,
                  false},
        SmartCase{"OnlySpacesGetNoSmartSpacing", "ab", 2, 0, true, true, false, "  ", "a  b", false, false, false,
                  false},
        SmartCase{"TrailingSpaceDroppedAtTheEnd", "one two", 5, 3, false, false, false, "three ", "one three", false,
                  false, false, true},
        SmartCase{"TrailingSpaceKeptBeforeALetter", "one twoX", 5, 3, false, false, false, "three ", "one three X",
                  false, false, false, false}),
    [](const ::testing::TestParamInfo<SmartCase>& info) { return std::string(info.param.name); });

TEST_F(Typing, TypedTextNeverGetsSmartSpaces) {
  open();
  load(QStringLiteral("the end"));
  caretAt(4);
  CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = true;
  type(QStringLiteral("w"));
  EXPECT_EQ(f->Text, QStringLiteral("thew end"));
}

TEST_F(Typing, OneShotRequests) {
  open();
  load(QStringLiteral("abc"));
  caretAt(2);
  // noRenderAction: inserted and announced, then cleared.
  f->noRenderAction = true;
  f->addText(QStringLiteral("x"));
  EXPECT_EQ(f->Text, QStringLiteral("axbc"));
  EXPECT_EQ(textChanges, 1);
  EXPECT_FALSE(f->noRenderAction);
  // DragInsert: only the text and its records change.
  f->DragInsert = true;
  f->SelStart = 1;
  f->addText(QStringLiteral("y"));
  f->DragInsert = false;
  EXPECT_EQ(f->Text, QStringLiteral("yaxbc"));
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(textChanges, 1);
  expectModelInvariant(*f);
  // An empty text over a selection removes it, and is announced.
  select(2, 2);
  f->addText(QString());
  EXPECT_EQ(f->Text, QStringLiteral("ybc"));
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(textChanges, 2);
  expectModelInvariant(*f);
}

TEST_F(Typing, ValidInput) {
  open([](EditField& e) { e.Multiline = false; });
  EXPECT_TRUE(f->ValidInput(QStringLiteral("A")));
  EXPECT_TRUE(f->ValidInput(QStringLiteral("\u00E9")));
  for (int code : {9, 8, 28, 29, 30, 31, 127, 13}) EXPECT_FALSE(f->ValidInput(QString(QChar(code)))) << code;
  f->Multiline = true;
  EXPECT_TRUE(f->ValidInput(QString(CR)));
}

}  // namespace
