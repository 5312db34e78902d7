// Selection access: selecting a range for a caller, and the selection mask of a display line.
#include <gtest/gtest.h>

#include "EditorTestSupport.h"

namespace {

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    field.Multiline = true;
    field.Event_Open();
    // Lines: "abcdefgh\r" at 1, "jklmn\r" at 10, "xyz" at 16.
    field.setTextAndStyle(QStringLiteral("abcdefgh\rjklmn\rxyz"), QString());
  }
  TestField field;
};

TEST_F(SelectionTest, SelectsARange) {
  field.setSelection(3, 9, false);
  EXPECT_EQ(field.SelStart, 3);
  EXPECT_EQ(field.SelLength, 9);
  EXPECT_EQ(field.SelText, QStringLiteral("cdefgh\rjk"));
  EXPECT_TRUE(field.TextSelected);
  EXPECT_EQ(field.startline, 1);
  EXPECT_EQ(field.endline, 2);
  EXPECT_EQ(field.originalselstart, 3);
}

TEST_F(SelectionTest, WholeTextSpansAllLines) {
  field.setSelection(1, int(field.Text.size()), true);
  EXPECT_EQ(field.SelText, field.Text);
  EXPECT_EQ(field.startline, 1);
  EXPECT_EQ(field.endline, 3);
}

TEST_F(SelectionTest, RangesAreClampedToTheText) {
  struct Case {
    int start, length;
    int selStart, selLength;
  };
  const Case cases[] = {{0, 3, 1, 3}, {-7, 2, 1, 2}, {15, 50, 15, 4}, {40, 5, 18, 1}, {18, 1, 18, 1}};
  for (const Case& c : cases) {
    field.setSelection(c.start, c.length, true);
    EXPECT_EQ(field.SelStart, c.selStart) << c.start << "," << c.length;
    EXPECT_EQ(field.SelLength, c.selLength) << c.start << "," << c.length;
    EXPECT_EQ(field.SelText, field.Text.mid(c.selStart - 1, c.selLength));
    EXPECT_GE(field.endline, field.startline);
    EXPECT_LE(field.endline, field.lines);
  }
}

TEST_F(SelectionTest, NeverHoldsHalfASurrogatePair) {
  field.setTextAndStyle(QString::fromUtf8("a\xF0\x9F\x8E\xAC" "b"), QString());  // a, two QChars, b
  field.setSelection(3, 1, false);
  EXPECT_EQ(field.SelStart, 2);
  EXPECT_EQ(field.SelLength, 2);
  field.setSelection(1, 2, false);
  EXPECT_EQ(field.SelLength, 3);
}

TEST_F(SelectionTest, NothingForEmptyLengthOrEmptyText) {
  field.setSelection(2, 2, false);
  field.setSelection(5, 0, true);
  field.setSelection(5, -3, true);
  EXPECT_EQ(field.SelStart, 2);
  EXPECT_EQ(field.SelLength, 2);

  field.reset();
  field.setSelection(1, 4, true);
  EXPECT_FALSE(field.TextSelected);
  EXPECT_EQ(field.SelLength, 0);
}

TEST_F(SelectionTest, ClosesTheOpenTypingRecordWhenUndoable) {
  field.Undoable = true;
  field.typingAction = std::make_shared<ChangeAction>();
  field.setSelection(1, 2, false);
  EXPECT_EQ(field.typingAction, nullptr);
}

TEST_F(SelectionTest, MaskOfADisplayLine) {
  field.setSelection(12, 3, false);
  EXPECT_EQ(field.getSelection(2, 10), QStringLiteral("001110"));
  EXPECT_EQ(field.getSelection(3, 16), QStringLiteral("000"));
  EXPECT_EQ(field.getSelection(9, 30), QString());
  field.setSelection(1, 18, false);
  EXPECT_EQ(field.getSelection(1, 1), QStringLiteral("111111111"));
}

TEST_F(SelectionTest, DisplayLineLookupsClampToTheText) {
  EXPECT_EQ(field.getLine(0), 1);
  EXPECT_EQ(field.getLine(10), 2);
  EXPECT_EQ(field.getLine(9), 1);
  EXPECT_EQ(field.getLine(19), 3);
  EXPECT_EQ(field.getLine(500), 3);
}

}  // namespace
