// Text drags in a script editor: the parentheses of dragged parenthetical text travel with the
// words or stay at the source, moved dialogue finds its speaker, and the paragraph format a drag
// carries comes from the right break.
#include "EditTestSupport.h"

namespace {

class DragParenthetical : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
  }
  struct Flags {
    bool before = false, after = false, own = false, wrapped = false, keep = false;
  };
  // Drags `length` characters from `start`, dropped at `drop` in a paragraph of `dropElement`.
  Flags drag(int start, int length, int drop, int dropElement, bool keep) {
    f->originalselstart = start;
    f->SelLength = length;
    f->SelText = f->Text.mid(start - 1, length);
    f->SelStart = drop;
    Flags fl;
    fl.keep = keep;
    f->dragTextParenthetical(fl.before, fl.after, fl.own, fl.wrapped, fl.keep, dropElement);
    return fl;
  }
};

TEST_F(DragParenthetical, ParenthesesTravelWithTheWordsOrStay) {
  // "BOB" 1-3, "(very soft)" 5-15, "x" 17.
  loadScript(*f, {{3, "BOB"}, {4, "(very soft)"}, {2, "x"}});
  // Exactly the words between the parentheses: both travel.
  Flags fl = drag(6, 9, 17, 2, false);
  EXPECT_EQ(f->originalselstart, 5);
  EXPECT_EQ(f->SelLength, 11);
  EXPECT_EQ(f->SelText, QStringLiteral("(very soft)"));
  EXPECT_TRUE(fl.keep);
  EXPECT_TRUE(fl.own);
  // From "(" up to the last word: the ")" joins.
  drag(5, 10, 17, 2, false);
  EXPECT_EQ(f->SelText, QStringLiteral("(very soft)"));
  EXPECT_EQ(f->SelLength, 11);
  // Inner words into an Action keeping their format: a parenthetical of their own.
  fl = drag(6, 4, 17, 2, true);
  EXPECT_EQ(f->SelText, para("(very)|"));
  EXPECT_TRUE(fl.wrapped);
  EXPECT_TRUE(fl.own);
  EXPECT_EQ(f->SelLength, 5);  // the space after the word goes with it from the source
  // Without keeping the format the words arrive bare.
  fl = drag(6, 4, 17, 2, false);
  EXPECT_EQ(f->SelText, QStringLiteral("very"));
  EXPECT_FALSE(fl.wrapped);
  EXPECT_TRUE(fl.after);
  // The opening "(" with the first word, into Dialogue: the "(" stays at the source.
  fl = drag(5, 5, 17, 5, false);
  EXPECT_EQ(f->originalselstart, 6);
  EXPECT_EQ(f->SelText, QStringLiteral("very"));
  EXPECT_TRUE(fl.after);
  // The last word with the ")" into another parenthetical: the ")" stays.
  drag(11, 5, 17, 4, false);
  EXPECT_EQ(f->SelText, QStringLiteral("soft"));
}

TEST_F(DragParenthetical, SpeakerOfTheDialogue) {
  loadScript(*f, {{3, "BOB"}, {4, "(soft)"}, {5, "Hi there"}, {2, "walks"}});
  f->props[1]->LM = QStringLiteral("3.10");
  charProps format;
  EXPECT_EQ(f->getCharacterName(15, format, 0), QStringLiteral("BOB"));
  EXPECT_EQ(format.LM, QStringLiteral("3.10"));
  EXPECT_EQ(format.alignment, f->props[1]->alignment);
  EXPECT_EQ(f->getCharacterName(2, format, 0), QStringLiteral("BO"));
  // An Action paragraph above the dialogue: no speaker, the record untouched.
  charProps untouched;
  untouched.LM = QStringLiteral("9.99");
  EXPECT_EQ(f->getCharacterName(24, untouched, 0), QString());
  EXPECT_EQ(untouched.LM, QStringLiteral("9.99"));
  loadScript(*f, {{5, "Hi"}, {5, "there"}});
  EXPECT_EQ(f->getCharacterName(6, untouched, 0), QString());
}

TEST_F(DragParenthetical, BreakRecordOfADrag) {
  loadScript(*f, {{3, "BOB"}, {5, "Hi"}, {2, "walks"}});
  charProps format;
  f->originalselstart = 5;
  f->SelLength = 3;
  f->SelText = f->Text.mid(4, 3);  // "Hi" and its closing break
  EXPECT_EQ(f->dragTextSetBreakProps(QStringLiteral("lastSelection"), format, 0), 5);
  EXPECT_EQ(f->dragTextSetBreakProps(QStringLiteral("firstSelection"), format, 0), 5);
  EXPECT_EQ(f->dragTextSetBreakProps(QStringLiteral("firstSelection"), format, 9), 2);
  EXPECT_EQ(format.element, 2);
  EXPECT_EQ(format.alignment, f->props[7]->alignment);
}

}  // namespace
