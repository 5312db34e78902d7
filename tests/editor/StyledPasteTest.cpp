// The styled paste in screenplay editors: text copied inside the program pasted back with its
// elements, the seams mended where pasted paragraphs meet a speech or a Parenthetical, the
// copy's additions taken off without retained formats, and the whole paste one undo step.
#include "EditTestSupport.h"

namespace {

const QChar CR(13);
using namespace CanvasFieldGlobals;

class StyledPaste : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
  }
  // Copies `length` characters from `from` and pastes them with the caret at `at`, or over a
  // selection of `selected` characters from `at`; positions count in the text before the paste.
  void copyAndPaste(int from, int length, int at, int selected = 0) {
    select(from, length);
    f->Copy();
    f->DeselectText();
    if (selected > 0)
      select(at, selected);
    else
      caretAt(at);
    history().Reset();
    f->Paste();
  }
};

struct SeamCase {
  const char* name;
  QList<QPair<int, QString>> script;
  int from, length, at, selected;
  const char* text;  // "|" for a paragraph break
  QList<int> elements;
  int caret;
};

const QList<QPair<int, QString>> kSpeech = {
    {3, QStringLiteral("JOHN")}, {5, QStringLiteral("Hello there.")}, {2, QStringLiteral("He walks.")}};
const QList<QPair<int, QString>> kAside = {{3, QStringLiteral("JOHN")},
                                           {4, QStringLiteral("(quietly sighs)")},
                                           {5, QStringLiteral("Hi.")},
                                           {2, QStringLiteral("He walks.")}};
const QList<QPair<int, QString>> kEndOfSpeech = {{3, QStringLiteral("JOHN")},
                                                 {5, QStringLiteral("Hello there.")},
                                                 {1, QStringLiteral("INT. HALL")},
                                                 {2, QStringLiteral("He walks.")}};

TEST_F(StyledPaste, SeamsWhereThePasteMeetsASpeech) {
  const SeamCase cases[] = {
      // An Action paragraph into the middle of a speech: the speech is split and its rest cued
      // again with the speaker; the caret stands right behind the pasted words.
      {"action splits a dialogue", kSpeech, 19, 9, 12, 0, "JOHN|Hello |He walks.|JOHN|there.|He walks.",
       {3, 5, 2, 3, 5, 2}, 22},
      // Into a Parenthetical: closed before the paste, reopened after the cue.
      {"action splits a parenthetical", kAside, 26, 9, 15, 0, "JOHN|(quietly )|He walks.|JOHN|(sighs)|Hi.|He walks.",
       {3, 4, 2, 3, 4, 5, 2}, 26},
      // At the end of a speech followed by a scene heading: no break is added, nothing cued.
      {"action ends a speech", kEndOfSpeech, 29, 9, 18, 0, "JOHN|Hello there.|He walks.|INT. HALL|He walks.",
       {3, 5, 2, 1, 2}, 28},
      // Words of an Action paragraph into the middle of another: they simply join it.
      // (smart spacing puts a space in front, as the copy began at a word's start)
      {"action words join action", kSpeech, 22, 6, 21, 0, "JOHN|Hello there.|He walks. walks.", {3, 5, 2}, 28},
  };
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    loadScript(*f, c.script);
    const QString before = f->Text;
    const QStringList records = recordsOf(*f);
    copyAndPaste(c.from, c.length, c.at, c.selected);
    EXPECT_EQ(f->Text, para(c.text));
    EXPECT_EQ(paragraphElements(*f), c.elements);
    EXPECT_EQ(f->SelStart, c.caret);
    expectModelInvariant(*f);
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(last()->menuText, QStringLiteral("Paste"));
    history().Undo();
    EXPECT_EQ(f->Text, before);
    EXPECT_EQ(recordsOf(*f), records);
  }
}

TEST_F(StyledPaste, TheRepeatedSpeakerTakesTheCharacterFormatAndThePlainStyle) {
  loadScript(*f, kSpeech, true);  // the name is bold
  f->props[1]->alignment = 1;
  copyAndPaste(19, 9, 12);
  ASSERT_EQ(f->Text, para("JOHN|Hello |He walks.|JOHN|there.|He walks."));
  const int cue = 22;  // the break that opens the repeated name
  EXPECT_EQ(f->props[cue]->element, 3);
  EXPECT_EQ(f->props[cue]->alignment, 1);
  for (int p = cue; p <= cue + 5; ++p) EXPECT_FALSE(f->props[p]->bold || f->props[p]->hasStyle) << p;
  // The break after the name opens the rest of the split Dialogue with its format.
  EXPECT_EQ(f->props[cue + 5]->element, 5);
}

TEST_F(StyledPaste, WithoutRetainedFormatsOnlyTheCopiedCharactersGoIn) {
  loadScript(*f, kAside);
  select(7, 7);  // "quietly", inside the Parenthetical: the copy adds JOHN, "(" and ")"
  f->Copy();
  ASSERT_TRUE(clipAddedCharacter);
  ASSERT_TRUE(clipAddedLeftBracket && clipAddedRightBracket);
  setPref("retainFormat", false);
  f->DeselectText();
  caretAt(f->Text.size() + 1);
  f->Paste();
  EXPECT_TRUE(f->Text.endsWith(QStringLiteral("He walks.quietly")));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 4, 5, 2}));
  expectModelInvariant(*f);
}

TEST_F(StyledPaste, AFieldWithoutScriptFormatTakesTheClipAsItIs) {
  loadScript(*f, kSpeech);
  select(6, 5);  // "Hello", with its speaker in front
  f->Copy();
  ASSERT_EQ(clipText, para("|JOHN|Hello"));
  f->DeselectText();
  f->ScriptFormat = false;
  load(QStringLiteral("End"));
  caretAt(4);
  f->Paste();
  EXPECT_EQ(f->Text, para("End|JOHN|Hello"));
  expectModelInvariant(*f);
}

TEST_F(StyledPaste, StylesOfTheCopyComeBackAndPastingAgainRepeatsIt) {
  loadScript(*f, {{2, QStringLiteral("Big word here. ")}});
  f->props[1]->bold = f->props[1]->hasStyle = true;  // the B
  f->props[2]->bold = f->props[2]->hasStyle = true;  // the i
  select(1, 3);
  f->Copy();
  f->DeselectText();
  caretAt(16);
  f->Paste();
  f->Paste();  // smart spacing parts the two copies
  EXPECT_EQ(f->Text, QStringLiteral("Big word here. Big Big"));
  expectModelInvariant(*f);
  for (int p : {16, 17, 20, 21}) EXPECT_TRUE(f->props[p]->bold) << p;
  for (int p : {18, 22}) EXPECT_FALSE(f->props[p]->bold) << p;
}

TEST_F(StyledPaste, AFailedInsertionNeverLeavesTheFieldHalfChanged) {
  // A clip whose records do not match its text (as no copy makes it) still pastes soundly.
  loadScript(*f, kSpeech);
  clipText = para("|X|Y");
  clipProps = {newCharProps()};
  setClipboard(QStringLiteral("\nX\nY"));
  caretAt(3);
  f->Paste();
  expectModelInvariant(*f);
  EXPECT_TRUE(f->Text.contains(QStringLiteral("X")));
}

}  // namespace
