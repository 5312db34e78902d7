// The text model: one record per character through every kind of edit, and the formats new
// characters and paragraph breaks take.
#include <functional>
#include <gtest/gtest.h>

#include "EditorTestSupport.h"

namespace {

const QChar CR(13);
QString T(const char* s) {
  QString t = QString::fromUtf8(s);
  t.replace(QLatin1Char('|'), CR);  // "|" stands for a paragraph break in the cases
  return t;
}

// "Ab|Cd": a Scene Heading paragraph and an Action paragraph.
void loadTwoParagraphs(TestField& f) {
  f.setTextAndStyle(T("Ab|Cd"), styleRecord(1, false, 1, true, false, 1) + styleRecord(3, false, 2, true, false, 1));
}

struct EditCase {
  const char* name;
  bool script;
  std::function<void(TestField&)> edit;
  const char* text;      // expected text, "|" for a paragraph break
  const char* elements;  // expected element per record, '-' not checked
  std::function<void(TestField&)> check;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class TextModelEdits : public ::testing::TestWithParam<EditCase> {
 protected:
  void SetUp() override { resetEditorGlobals(); }
};

TEST_P(TextModelEdits, KeepsOneRecordPerCharacter) {
  const EditCase& c = GetParam();
  TestField field;
  field.Multiline = true;
  field.ScriptFormat = c.script;
  field.Event_Open();
  loadTwoParagraphs(field);
  expectModelInvariant(field);
  c.edit(field);
  EXPECT_EQ(field.Text, T(c.text));
  expectModelInvariant(field);
  const QString expected = QString::fromLatin1(c.elements);
  for (int i = 1; i <= expected.size() && i <= field.propsUBound(); ++i) {
    if (expected.at(i - 1) == QLatin1Char('-')) continue;
    EXPECT_EQ(field.props[i]->element, expected.at(i - 1).digitValue()) << "position " << i;
  }
  if (c.check) c.check(field);
}

void caretAt(TestField& f, int position) {
  f.TextSelected = false;
  f.SelLength = 0;
  f.SelStart = position;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TextModelEdits,
    ::testing::Values(
        EditCase{"TypeAtEnd", true, [](TestField& f) { f.addText(QStringLiteral("x")); }, "Ab|Cdx", "1-2---",
                 [](TestField& f) {
                   EXPECT_FALSE(f.props[6]->hasStyle);
                   EXPECT_EQ(f.props[6]->LM, QStringLiteral("0.00"));
                 }},
        EditCase{"TypeAtFirstPosition", true,
                 [](TestField& f) {
                   caretAt(f, 1);
                   f.addText(QStringLiteral("x"));
                 },
                 "xAb|Cd", "1--2--",
                 [](TestField& f) {
                   // The new first record carries the first paragraph's format.
                   EXPECT_EQ(f.props[1]->spacebefore, 1);
                   EXPECT_EQ(f.props[1]->LM, QStringLiteral("0.00"));
                 }},
        EditCase{"ReturnAtFirstPosition", true,
                 [](TestField& f) {
                   caretAt(f, 1);
                   f.addText(QString(CR));
                 },
                 "|Ab|Cd", "1--2--", nullptr},
        EditCase{"ReturnMidParagraph", true,
                 [](TestField& f) {
                   caretAt(f, 2);
                   f.addText(QString(CR));
                 },
                 "A|b|Cd", "11-2--",
                 [](TestField& f) {
                   // The second half keeps the element and gets its element's space before.
                   EXPECT_EQ(f.props[2]->spacebefore, f.getSpaceBefore(1));
                   EXPECT_FALSE(f.props[2]->bold);
                 }},
        // A Return at the end of a paragraph takes the following paragraph's format in script
        // format, and the current paragraph's elsewhere.
        EditCase{"ReturnAtParagraphEndScript", true,
                 [](TestField& f) {
                   caretAt(f, 3);
                   f.addText(QString(CR));
                 },
                 "Ab||Cd", "1-22--", nullptr},
        EditCase{"ReturnAtParagraphEndPlain", false,
                 [](TestField& f) {
                   caretAt(f, 3);
                   f.addText(QString(CR));
                 },
                 "Ab||Cd", "1-12--", nullptr},
        // Pasted text ending in a Return just before a paragraph's break takes the following
        // paragraph's element in any field.
        EditCase{"PasteEndingInReturnBeforeBreak", false,
                 [](TestField& f) {
                   caretAt(f, 3);
                   f.addText(T("xy|"));
                 },
                 // The wrap pass gives "xy" the element of the paragraph they joined.
                 "Abxy||Cd", "1-1122--", nullptr},
        EditCase{"OvertypeReplacesRecordInPlace", true,
                 [](TestField& f) {
                   caretAt(f, 4);
                   f.OverType = true;
                   f.addText(QStringLiteral("x"));
                   f.OverType = false;
                 },
                 "Ab|xd", "1-2--", nullptr},
        EditCase{"OvertypeReturnInserts", true,
                 [](TestField& f) {
                   caretAt(f, 2);
                   f.OverType = true;
                   f.addText(QString(CR));
                   f.OverType = false;
                 },
                 "A|b|Cd", "11-2--", nullptr},
        EditCase{"OvertypeNeverEatsABreak", true,
                 [](TestField& f) {
                   caretAt(f, 3);
                   f.OverType = true;
                   f.addText(QStringLiteral("x"));
                   f.OverType = false;
                 },
                 "Abx|Cd", "1--2--", nullptr},
        EditCase{"SelectionAcrossBreakReplaced", true,
                 [](TestField& f) {
                   f.setSelection(2, 3, false);
                   f.addText(QStringLiteral("x"));
                 },
                 "Axd", "1--", nullptr},
        EditCase{"WholeTextReplaced", true,
                 [](TestField& f) {
                   f.setSelection(1, 5, false);
                   f.addText(QStringLiteral("Z"));
                 },
                 "Z", "1", [](TestField& f) { EXPECT_TRUE(f.saveAllSteps); }},
        EditCase{"BackspaceAtEnd", true, [](TestField& f) { f.Backspace(); }, "Ab|C", "1-2-", nullptr},
        EditCase{"DeleteJoinsParagraphs", true,
                 [](TestField& f) {
                   caretAt(f, 3);
                   f.Delete();
                 },
                 "AbCd", "1---", nullptr},
        // A removed selection at the start leaves the first remaining record as the first
        // paragraph's record without giving it a new format.
        EditCase{"SelectionAtStartDeleted", true,
                 [](TestField& f) {
                   f.props[2]->element = 4;
                   f.setSelection(1, 1, false);
                   f.Delete();
                 },
                 "b|Cd", "42--", nullptr},
        // Deleting the first character before a break in script format keeps the break's element.
        EditCase{"DeleteFirstBeforeBreakScript", true,
                 [](TestField& f) {
                   f.setTextAndStyle(T("A|Cd"), styleRecord(1, false, 1, true) + styleRecord(2, false, 2, true));
                   caretAt(f, 1);
                   f.Delete();
                 },
                 "|Cd", "2--",
                 [](TestField& f) {
                   EXPECT_EQ(f.props[1]->spacebefore, f.getSpaceBefore(2));
                 }},
        EditCase{"DeleteOnlyCharacter", true,
                 [](TestField& f) {
                   f.setTextAndStyle(QStringLiteral("x"), styleRecord(1, true, 6, true, true));
                   caretAt(f, 1);
                   f.Delete();
                 },
                 "", "6",
                 [](TestField& f) {
                   EXPECT_EQ(f.props[1]->linenum, 1);
                   EXPECT_EQ(f.props[1]->stepNumber, 1);
                   EXPECT_EQ(f.props[1]->spacebefore, f.getSpaceBefore(6));
                 }},
        EditCase{"StyledSelectionStyleMarksNewText", false,
                 [](TestField& f) {
                   caretAt(f, 2);
                   f.SelBold = true;
                   f.addText(QStringLiteral("x"));
                 },
                 "Axb|Cd", "",
                 [](TestField& f) {
                   EXPECT_TRUE(f.props[2]->bold);
                   EXPECT_TRUE(f.props[2]->hasStyle);
                   EXPECT_FALSE(f.props[3]->bold);
                 }},
        EditCase{"SurrogatePairTypedAndDeleted", false,
                 [](TestField& f) {
                   caretAt(f, 2);
                   f.addText(QString::fromUtf8("\xF0\x9F\x8E\xAC"));  // one character, two QChars
                   EXPECT_EQ(f.propsUBound(), 7);
                   f.Backspace();
                 },
                 "Ab|Cd", "", nullptr},
        EditCase{"OvertypeNeverSplitsAPair", false,
                 [](TestField& f) {
                   f.setTextAndStyle(QString::fromUtf8("a\xF0\x9F\x8E\xAC" "b"), QString());
                   caretAt(f, 2);
                   f.OverType = true;
                   f.addText(QStringLiteral("x"));
                   f.OverType = false;
                 },
                 "ax\xF0\x9F\x8E\xAC" "b", "", nullptr},
        EditCase{"BackspaceNeverSplitsAPair", false,
                 [](TestField& f) {
                   f.setTextAndStyle(QString::fromUtf8("a\xF0\x9F\x8E\xAC"), QString());
                   f.Backspace();
                 },
                 "a", "", nullptr}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

class TextModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    field.Multiline = true;
    field.Event_Open();
  }
  TestField field;
};

TEST_F(TextModelTest, TypingIntoEmptyTextReplacesItsRecord) {
  const charPropsRef before = field.props[1];
  field.addText(QStringLiteral("a"));
  expectModelInvariant(field);
  EXPECT_NE(field.props[1], before);
  EXPECT_TRUE(field.props[1]->isLineBreak);
  EXPECT_EQ(field.props[1]->stepNumber, 1);
}

TEST_F(TextModelTest, TypedRecordsAreSharedWithTheOpenTypingRecord) {
  field.Undoable = true;
  field.typingAction = std::make_shared<ChangeAction>();
  field.addText(QStringLiteral("ab"));
  ASSERT_EQ(field.typingAction->newStyle.size(), 2);
  EXPECT_EQ(field.typingAction->newStyle.at(0), field.props[1]);
  EXPECT_EQ(field.typingAction->newStyle.at(1), field.props[2]);
  // The same object: a later change through props shows in the undo record.
  field.props[2]->bold = true;
  EXPECT_TRUE(field.typingAction->newStyle.at(1)->bold);
}

TEST_F(TextModelTest, LoadingATextLeavesTheOpenTypingRecordAlone) {
  field.Undoable = true;
  field.typingAction = std::make_shared<ChangeAction>();
  field.setTextAndStyle(QStringLiteral("loaded"), QString());
  EXPECT_TRUE(field.typingAction->newStyle.isEmpty());
}

TEST_F(TextModelTest, TextOfOnlyBreaksLoadsAsBreakRecordsWithOneFormat) {
  field.setTextAndStyle(T("|||"), QString());
  expectModelInvariant(field);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(field.props[i]->element, field.props[1]->element);
    EXPECT_EQ(field.props[i]->LM, QStringLiteral("0.00"));
  }
}

TEST_F(TextModelTest, LimitCutsInsertedText) {
  field.Limit = 5;
  field.addText(QStringLiteral("0123456789"));
  EXPECT_EQ(field.Text, QStringLiteral("01234"));
  expectModelInvariant(field);
  field.addText(QStringLiteral("x"));
  EXPECT_EQ(field.Text, QStringLiteral("01234"));
}

TEST_F(TextModelTest, CreatePropsTakesSelectionStyleWithFlag1) {
  field.SelBold = true;
  field.createProps(1);
  EXPECT_TRUE(field.props[1]->bold);
  EXPECT_TRUE(field.props[1]->hasStyle);
  field.createProps(0);
  EXPECT_FALSE(field.props[1]->bold);
  EXPECT_FALSE(field.props[1]->hasStyle);
  EXPECT_EQ(field.propsUBound(), 1);
}

TEST_F(TextModelTest, LastBreakLookupsClampToTheText) {
  field.setTextAndStyle(T("ab|cd"), QString());
  EXPECT_EQ(field.getLastBreak(0), 1);
  EXPECT_EQ(field.getLastBreak(-5), 1);
  EXPECT_EQ(field.getLastBreak(5), 3);
  EXPECT_EQ(field.getLastBreak(99), 3);
  EXPECT_EQ(field.getNextBreak(0), 3);
  EXPECT_EQ(field.getNextBreak(3), 6);
}

}  // namespace
