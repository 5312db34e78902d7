// The paragraph locators: the breaks around the caret and the element of the caret's paragraph
// and of the one before it, with the caret and with selections at paragraph edges.
#include "EditTestSupport.h"

namespace {

class ParagraphLocators : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
    // "walk" 1-4, break 5, "BOB" 6-8, break 9, "Hi" 10-11.
    loadScript(*f, {{2, "walk"}, {3, "BOB"}, {5, "Hi"}});
  }
};

TEST_F(ParagraphLocators, ElementsAtTheCaretAndAroundSelections) {
  struct Case {
    int start, length, current, previous;
  };
  const Case cases[] = {
      {1, 0, 2, 2},   // the text's start reads position 1 only
      {5, 0, 2, 2},   // before the break: the paragraph it closes
      {6, 0, 3, 3},   // right after a break: the paragraph it opens
      {12, 0, 5, 5},  // the end of the text
      {6, 4, 3, 3},   // a selection ending on a break belongs to the paragraph that break closes
      {2, 6, 3, 2},   // a selection from one paragraph into the next
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
    if (c.length > 0)
      select(c.start, c.length);
    else
      caretAt(c.start);
    EXPECT_EQ(f->getCurrentElement(), c.current);
    EXPECT_EQ(f->getPreviousElement(), c.previous);
  }
}

TEST_F(ParagraphLocators, BreaksAroundAPosition) {
  EXPECT_EQ(f->getLastBreak(0), 1);
  EXPECT_EQ(f->getLastBreak(-3), 1);
  EXPECT_EQ(f->getLastBreak(5), 5);
  EXPECT_EQ(f->getLastBreak(8), 5);
  EXPECT_EQ(f->getLastBreak(400), 9);
  // The paragraph of the caret from its opening break to the one that closes it.
  EXPECT_EQ(f->getNextBreak(5), 9);
  EXPECT_EQ(f->getNextBreak(9), 12);
  EXPECT_EQ(f->getNextBreak(1), 5);
  load(QString());
  EXPECT_EQ(f->getNextBreak(1), 1);
  EXPECT_EQ(f->getLastBreak(7), 1);
  EXPECT_EQ(f->getCurrentElement(), f->props[1]->isLineBreak ? f->props[1]->element : 0);
}

}  // namespace
