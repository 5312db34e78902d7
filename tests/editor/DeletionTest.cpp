// Backspace and Delete: paragraph joins keep the first paragraph's format, nothing to remove is
// a silent no-op, and a cut takes a neighbouring space with it (or puts one back) under smart
// replace, recorded so that undo restores the space as well.
#include "EditTestSupport.h"

namespace {

class Deletion : public EditEditor {};

TEST_F(Deletion, JoinsKeepTheFirstParagraphsFormat) {
  open([](EditField& e) { e.ScriptFormat = true; });
  struct Case {
    Qt::Key key;
    int caret;
  };
  for (const Case& c : {Case{Qt::Key_Backspace, 5}, Case{Qt::Key_Delete, 4}}) {
    loadScript(*f, {{2, QStringLiteral("abc")}, {5, QStringLiteral("def")}});
    caretAt(c.caret);
    textChanges = 0;
    // The removal itself: the deletion rules refuse this join when it comes from a key.
    if (c.key == Qt::Key_Backspace)
      f->Backspace();
    else
      f->Delete();
    EXPECT_EQ(f->Text, QStringLiteral("abcdef"));
    EXPECT_EQ(f->props[1]->element, 2);
    EXPECT_EQ(f->props[1]->spacebefore, f->getSpaceBefore(2));
    EXPECT_EQ(f->SelStart, 4);
    expectModelInvariant(*f);
    EXPECT_EQ(textChanges, 1);
  }
}

TEST_F(Deletion, AJoinWithAnEmptyParagraphKeepsTheLayoutInStep) {
  open();
  load(para("ab||cd"));
  caretAt(4);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, para("ab|cd"));
  EXPECT_EQ(f->SelStart, 3);
  EXPECT_EQ(f->lines, 2);
  EXPECT_EQ(f->currentline, 1);
  key(Qt::Key_Delete);
  EXPECT_EQ(f->Text, QStringLiteral("abcd"));
  EXPECT_EQ(f->lines, 1);
  expectModelInvariant(*f);
}

TEST_F(Deletion, NothingToRemoveChangesNothing) {
  open();
  load(QString());
  key(Qt::Key_Backspace);
  key(Qt::Key_Delete);
  load(QStringLiteral("ab"));
  caretAt(1);
  key(Qt::Key_Backspace);
  caretAt(3);
  key(Qt::Key_Delete);
  EXPECT_EQ(f->Text, QStringLiteral("ab"));
  EXPECT_EQ(textChanges, 0);
}

TEST_F(Deletion, BackspaceOnASelectionRemovesExactlyIt) {
  open([](EditField& e) { e.SmartReplace = false; });
  load(QStringLiteral("abcdef"));
  select(3, 2);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, QStringLiteral("abef"));
  EXPECT_EQ(f->SelStart, 3);
  EXPECT_FALSE(f->TextSelected);
}

struct CutCase {
  const char* name;
  const char* text;
  int start, length;
  bool smart;
  const char* expected;
  int caret;
  const char* direction;  // "" when no space went with the selection
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class Cutting : public EditEditor, public ::testing::WithParamInterface<CutCase> {};

TEST_P(Cutting, SmartSpaceRules) {
  const CutCase& c = GetParam();
  open([&c](EditField& e) { e.SmartReplace = c.smart; });
  load(QString::fromLatin1(c.text));
  select(c.start, c.length);
  f->Cut();
  EXPECT_EQ(f->Text, QString::fromLatin1(c.expected));
  EXPECT_EQ(f->SelStart, c.caret);
  EXPECT_EQ(f->space != nullptr, *c.direction != 0);
  if (f->space) {
    EXPECT_EQ(f->RemoveDirection, QString::fromLatin1(c.direction));
  }
  EXPECT_FALSE(f->AddSpace);
  expectModelInvariant(*f);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Cut"));
  history().Undo();
  EXPECT_EQ(f->Text, QString::fromLatin1(c.text));
  expectModelInvariant(*f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cutting,
                         // The clearing takes the neighbouring space before Delete is asked.
                         ::testing::Values(CutCase{"SpaceBefore", "one two", 5, 3, true, "one", 4, ""},
                                           CutCase{"SpaceAfterMiddleWord", "one two three", 5, 3, true, "one three",
                                                   5, ""},
                                           CutCase{"SpaceAfterAtParagraphStart", "two three", 1, 3, true, "three", 1,
                                                   "after"},
                                           CutCase{"SpacePutBack", "big word here", 4, 3, true, "big rd here", 5, ""},
                                           CutCase{"NoSmartReplace", "one two three", 5, 3, false, "one  three", 5,
                                                   ""}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST_F(Deletion, ADeleteKeyOnASelectionTakesNoSpaceOfItsOwn) {
  open([](EditField& e) { e.Undoable = false; });
  load(QStringLiteral("one two three"));
  select(5, 3);
  key(Qt::Key_Delete);
  EXPECT_EQ(f->Text, QStringLiteral("one  three"));
  EXPECT_EQ(f->space, nullptr);
}

TEST_F(Deletion, ClearRemovesTheSelectionAsAClearStep) {
  open();
  load(QStringLiteral("abc def"));
  select(1, 4);
  f->_EditClear_Action();
  EXPECT_EQ(f->Text, QStringLiteral("def"));
  EXPECT_EQ(last()->menuText, QStringLiteral("Clear"));
  EXPECT_EQ(clipboard(), QString());  // Clear copies nothing
}

}  // namespace
