// Replace All inside one editor: which occurrences it takes, the letter case and the formats the
// replacements get, the one undo step, the caret, and what the writer is told.
#include <gtest/gtest.h>

#include "StyleTestSupport.h"
#include "app/Methods.h"
#include "spelling/SpellingModule.h"

namespace {

class FieldReplace : public StyleEditor {
 protected:
  void SetUp() override {
    StyleEditor::SetUp();
    Methods::ProjectModified = false;
    Methods::updatingScenes = false;
    Methods::FoundWord = false;
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes.append(r); };
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    SpellingModule::spellWindowHook = nullptr;
    Methods::ProjectModified = false;
    StyleEditor::TearDown();
  }
  void replace(const QString& find, const QString& with, bool wholeWord = false, bool matchCase = false,
               const QString& caller = QStringLiteral("Find")) {
    boxes.clear();
    f->replaceAll(find, with, wholeWord, matchCase, caller);
  }
  QString explanation() const { return boxes.isEmpty() ? QString() : boxes.last().explanation; }

  QList<Methods::MsgBoxRequest> boxes;
};

}  // namespace

TEST_F(FieldReplace, EveryOccurrenceTakesTheCaseOfWhatItReplacesAsOneUndoStep) {
  open();
  load(QStringLiteral("Cat CAT cat cAT"));
  history().Reset();
  caretAt(3);
  replace(QStringLiteral("cat"), QStringLiteral("dog"));
  EXPECT_EQ(f->Text, QStringLiteral("Dog DOG dog dog"));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.last().title, QStringLiteral("Replace All."));
  EXPECT_EQ(boxes.last().message, QStringLiteral("Replace All Complete."));
  EXPECT_EQ(explanation(), QStringLiteral("\"cat\" was replaced by \"dog\" 4 times."));
  EXPECT_EQ(boxes.last().iconCode, 0);
  EXPECT_EQ(f->SelStart, 16) << "the caret stands after the last replacement";
  EXPECT_FALSE(f->TextSelected);
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(Methods::FoundWord);
  EXPECT_FALSE(Methods::updatingScenes) << "nothing waits for the run once the text is in place";
  EXPECT_TRUE(f->saveAllSteps);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Replace All"));
  expectModelInvariant(*f);

  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("Cat CAT cat cAT"));
  EXPECT_EQ(f->SelStart, 3) << "undo puts the caret back where it was before the run";
  history().Redo();
  EXPECT_EQ(f->Text, QStringLiteral("Dog DOG dog dog"));
  EXPECT_EQ(f->SelStart, 16);
}

TEST_F(FieldReplace, WhichOccurrencesAreTaken) {
  struct Case {
    const char* name;
    const char* text;
    const char* find;
    const char* with;
    bool wholeWord, matchCase;
    const char* result;
    int count;
  };
  const Case cases[] = {
      {"case ignored", "hello Hello HELLO hElLo", "hello", "bye", false, false, "bye Bye BYE bye", 4},
      {"case matched", "hello Hello HELLO hElLo", "hello", "bye", false, true, "bye Hello HELLO hElLo", 1},
      {"no letters: capitals", "a 42 b", "42", "xy", false, false, "a XY b", 1},
      {"never overlapping", "aaaa", "aa", "b", false, false, "bb", 2},
      {"first one wins", "aaa", "aa", "b", false, false, "ba", 1},
      {"replacement never searched again", "ab", "a", "aa", false, false, "aab", 1},
      {"whole word beside splits", "cat's (cat) cat-like", "cat", "dog", true, false, "dog's (dog) dog-like", 3},
      {"whole word inside words", "cats bobcat cat\tx", "cat", "dog", true, false, "cats bobcat cat\tx", 0},
      {"whole word at both ends", "cat and cat", "cat", "dog", true, false, "dog and dog", 2},
      {"whole word is the text", "cat", "cat", "dog", true, false, "dog", 1},
      {"a paragraph break replaced", "one\rtwo", "e\rt", "E T", false, true, "onE Two", 1},
      {"a paragraph break kept", "one\rtwo", "e\rt", "e\rT", false, true, "one\rTwo", 1},
      {"a paragraph break added", "one two", " ", "\r", false, false, "one\rtwo", 1},
      {"whole word after curly quote", "\u201Ccat\u201D", "cat", "dog", true, false, "\u201Cdog\u201D", 1},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(QString::fromUtf8(c.text));
    history().Reset();
    replace(QString::fromUtf8(c.find), QString::fromUtf8(c.with), c.wholeWord, c.matchCase);
    EXPECT_EQ(f->Text, QString::fromUtf8(c.result));
    EXPECT_EQ(history().actions.size(), c.count > 0 ? 1 : 0);
    if (c.count > 0) {
      EXPECT_TRUE(explanation().endsWith(QStringLiteral(" %1 %2").arg(c.count).arg(c.count == 1 ? "time." : "times.")))
          << explanation().toStdString();
    }
    expectModelInvariant(*f);
  }
}

TEST_F(FieldReplace, ReplacementsTakeTheFormatOfTheFirstCharacterTheyReplace) {
  open();
  load(QStringLiteral("a cat b"));
  f->props[3]->bold = f->props[3]->hasStyle = true;  // "c"
  f->props[4]->italic = f->props[4]->hasStyle = true;  // "a"
  history().Reset();
  replace(QStringLiteral("cat"), QStringLiteral("mouse"));
  ASSERT_EQ(f->Text, QStringLiteral("a mouse b"));
  ASSERT_EQ(f->propsUBound(), 9) << "every character has a record of its own";
  for (int p = 3; p <= 7; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(f->props[p]->bold);
    EXPECT_FALSE(f->props[p]->italic);
    EXPECT_NE(f->props[p], f->props[p == 7 ? 6 : p + 1]) << "no record is shared";
  }
  EXPECT_FALSE(f->props[8]->bold);
  EXPECT_TRUE(f->props[1]->isLineBreak);

  replace(QStringLiteral("mouse"), QStringLiteral("ox"));
  ASSERT_EQ(f->Text, QStringLiteral("a ox b"));
  ASSERT_EQ(f->propsUBound(), 6);
  EXPECT_TRUE(f->props[3]->bold);
  EXPECT_TRUE(f->props[4]->bold);
  EXPECT_FALSE(f->props[5]->bold) << "the space after keeps its own record";
  expectModelInvariant(*f);

  const QStringList after = recordsOf(*f);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("a mouse b"));
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("a cat b"));
  EXPECT_TRUE(f->props[3]->bold);
  EXPECT_TRUE(f->props[4]->italic) << "undo brings the old formats back";
  history().Redo();
  history().Redo();
  EXPECT_EQ(recordsOf(*f), after);
}

TEST_F(FieldReplace, TheFirstParagraphKeepsItsFormatWhenItsFirstCharactersGo) {
  open();
  for (const char* text : {"cat", "cat dog"}) {
    SCOPED_TRACE(text);
    load(QString::fromUtf8(text));
    f->props[1]->alignment = 1;
    f->props[1]->LM = QStringLiteral("1.00");
    f->props[1]->RM = QStringLiteral("0.50");
    f->props[1]->spacebefore = 1;
    f->props[1]->linespacing = 2;
    f->props[1]->bold = f->props[1]->hasStyle = true;
    replace(QStringLiteral("cat"), QString());
    EXPECT_EQ(f->Text, QString::fromUtf8(text).mid(3));
    ASSERT_GE(f->propsUBound(), 1);
    const charProps& first = *f->props[1];
    EXPECT_TRUE(first.isLineBreak);
    EXPECT_EQ(first.alignment, 1);
    EXPECT_EQ(first.LM, QStringLiteral("1.00"));
    EXPECT_EQ(first.RM, QStringLiteral("0.50"));
    EXPECT_EQ(first.spacebefore, 1);
    EXPECT_EQ(first.linespacing, 2.0f);
    EXPECT_FALSE(first.bold) << "a plain paragraph start";
    expectModelInvariant(*f);
  }
}

TEST_F(FieldReplace, NothingFoundChangesNothingAndKeepsTheRedoStep) {
  open();
  load(QStringLiteral("one two"));
  history().Reset();
  caretAt(8);
  type(QStringLiteral("x"));
  history().Undo();
  ASSERT_TRUE(history().HasRedo());
  const QStringList records = recordsOf(*f);
  const int caret = f->SelStart;
  const auto entries = history().actions.size();
  Methods::ProjectModified = false;
  Methods::FoundWord = true;  // left over from an earlier search: the run counts for itself
  replace(QStringLiteral("three"), QStringLiteral("four"));
  EXPECT_EQ(f->Text, QStringLiteral("one two"));
  EXPECT_EQ(recordsOf(*f), records);
  EXPECT_EQ(f->SelStart, caret);
  EXPECT_EQ(history().actions.size(), entries);
  EXPECT_TRUE(history().HasRedo()) << "a run that replaced nothing leaves the history alone";
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_FALSE(Methods::updatingScenes);
  EXPECT_FALSE(f->saveAllSteps);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.last().message, QStringLiteral("Replace All Failed."));
  EXPECT_EQ(explanation(), QStringLiteral("The text \"three\" could not be found."));
}

TEST_F(FieldReplace, OneReplacementIsCountedOnce) {
  open();
  load(QStringLiteral("one two"));
  replace(QStringLiteral("two"), QStringLiteral("three"));
  EXPECT_EQ(explanation(), QStringLiteral("\"two\" was replaced by \"three\" 1 time."));
  EXPECT_EQ(f->SelStart, 10);
}

TEST_F(FieldReplace, AReadOnlyFieldStaysAsItIsAndTakesTheFocus) {
  open();
  load(QStringLiteral("cat"));
  history().Reset();
  f->ReadOnly = true;
  f->clearFocus();
  replace(QStringLiteral("cat"), QStringLiteral("dog"));
  EXPECT_EQ(f->Text, QStringLiteral("cat"));
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_TRUE(f->hasFocus());
}

TEST_F(FieldReplace, TheSelectionIsDroppedAndTheFullScriptAsksForItsSceneList) {
  open([](EditField& e) { e.FullContentMode = true; });
  load(QStringLiteral("INT. HOUSE - DAY"));
  select(1, 4);
  host->sceneListRequests = 0;
  replace(QStringLiteral("house"), QStringLiteral("barn"), true, false);
  EXPECT_EQ(f->Text, QStringLiteral("INT. BARN - DAY"));
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(host->sceneListRequests, 1);
  EXPECT_FALSE(Methods::updatingScenes);
}

TEST_F(FieldReplace, TheCallerChoosesTheBox) {
  open();
  QWidget spellWindow;
  SpellingModule::spellWindowHook = [&spellWindow] { return &spellWindow; };
  load(QStringLiteral("teh cat"));
  replace(QStringLiteral("teh"), QStringLiteral("the"), true, false, QStringLiteral("Spell"));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.last().parent, &spellWindow);
  EXPECT_EQ(boxes.last().title, QStringLiteral("Replace All."));

  replace(QStringLiteral("cat"), QStringLiteral("dog"), true, false, QStringLiteral("Script"));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes.last().title.isEmpty()) << "any other caller gets the plain box";
  EXPECT_EQ(boxes.last().message, QStringLiteral("\"cat\" was replaced by \"dog\" 1 time."));
  EXPECT_EQ(f->Text, QStringLiteral("the dog"));
}
