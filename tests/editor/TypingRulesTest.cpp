// The paragraph rules of the script editor when typing over a selection: the paragraph after the
// selection keeps its element, a Parenthetical keeps its brackets, a speech keeps its speaker
// under "retainFormat", and the replacement is one "Typing" step that undo reverses record for
// record. A failure inside the replacement leaves no working flag set.
#include "EditTestSupport.h"

namespace {

const QChar CR(13);

class TypingRules : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
  }
};

// Action "He walks in." (1-12), Character "BOB" (14-16), Dialogue "Hello." (18-23).
const QList<QPair<int, QString>> scene = {
    {2, QStringLiteral("He walks in.")}, {3, QStringLiteral("BOB")}, {5, QStringLiteral("Hello.")}};

struct TypeCase {
  const char* name;
  QList<QPair<int, QString>> paragraphs;
  bool retain;
  int start, length;
  QString key;
  const char* expected;
  QList<int> elements;
  int caret;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class TypingOverSelections : public TypingRules, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypingOverSelections, KeepTheParagraphStructureAsOneUndoableStep) {
  const TypeCase& c = GetParam();
  setPref("retainFormat", c.retain);
  loadScript(*f, c.paragraphs);
  const QString text = f->Text;
  const QStringList records = recordsOf(*f);
  select(c.start, c.length);
  type(c.key);

  EXPECT_EQ(f->Text, para(c.expected));
  EXPECT_EQ(paragraphElements(*f), c.elements);
  EXPECT_EQ(f->SelStart, c.caret);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_FALSE(f->dataChange);
  expectModelInvariant(*f);
  const QStringList after = recordsOf(*f);
  const QString afterText = f->Text;

  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Typing"));
  history().Undo();
  EXPECT_EQ(f->Text, text);
  EXPECT_EQ(recordsOf(*f), records);
  history().Redo();
  EXPECT_EQ(f->Text, afterText);
  EXPECT_EQ(recordsOf(*f), after);
}

const QList<QPair<int, QString>> parenthetical = {
    {3, QStringLiteral("BOB")}, {4, QStringLiteral("(softly)")}, {5, QStringLiteral("Hi.")}};

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingOverSelections,
    ::testing::Values(
        // From the Action into the Character paragraph: the name's rest keeps element 3.
        TypeCase{"IntoCharacter", scene, true, 10, 6, QStringLiteral("x"), "He walks x|B|Hello.", {2, 3, 5}, 11},
        TypeCase{"IntoCharacterNoRetain", scene, false, 10, 6, QStringLiteral("x"), "He walks x|B|Hello.", {2, 3, 5},
                 11},
        // Into the Dialogue: the speaker's name comes back under "retainFormat" only.
        TypeCase{"IntoDialogueKeepsSpeaker", scene, true, 10, 10, QStringLiteral("x"), "He walks x|BOB|llo.",
                 {2, 3, 5}, 11},
        TypeCase{"IntoDialogueNoRetain", scene, false, 10, 10, QStringLiteral("x"), "He walks x|llo.", {2, 5}, 11},
        // The last word of the Action up to the Character: the selection takes the break in and
        // the Character paragraph stays apart.
        TypeCase{"WordBeforeABreak", scene, true, 10, 3, QStringLiteral("x"), "He walks x|BOB|Hello.", {2, 3, 5}, 11},
        // Into a Parenthetical up to its ")": the new paragraph opens with "(" and the caret
        // stands between the brackets.
        TypeCase{"IntoParenthetical", parenthetical, true, 2, 10, QStringLiteral("x"), "Bx|()|Hi.", {3, 4, 5}, 5},
        // From a Parenthetical's "(" into the Dialogue: the "(" stays and ")" closes it.
        TypeCase{"OutOfParenthetical", parenthetical, true, 5, 11, QStringLiteral("x"), "BOB|(x)|.", {3, 4, 5}, 7}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(TypingRules, TheSpeakersParagraphKeepsItsOwnFormat) {
  loadScript(*f, scene);
  f->props[13]->LM = QStringLiteral("3.10");
  f->props[13]->alignment = 1;
  select(10, 10);
  type(QStringLiteral("x"));
  ASSERT_EQ(f->Text, para("He walks x|BOB|llo."));
  EXPECT_EQ(f->props[11]->element, 3);
  EXPECT_EQ(f->props[11]->LM, QStringLiteral("3.10"));
  EXPECT_EQ(f->props[11]->alignment, 1);
  EXPECT_EQ(f->props[15]->element, 5);
  EXPECT_EQ(f->props[15]->spacebefore, f->getSpaceBefore(5));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->oldStyle.size(), 10);
  EXPECT_EQ(last()->newStyle.size(), 6);
}

TEST_F(TypingRules, WithinOneParagraphTheKeyGoesInAsUsual) {
  loadScript(*f, scene);
  select(4, 5);  // "walks"
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, para("He x in.|BOB|Hello."));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 5}));
}

TEST_F(TypingRules, ABracketAfterANameOpensTheExtensionWithASpace) {
  loadScript(*f, scene);
  select(17, 1);  // the break after the name
  type(QStringLiteral("("));
  EXPECT_EQ(f->Text, para("He walks in.|BOB (|Hello."));
  EXPECT_EQ(f->SelStart, 19);
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 5}));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->oldContents.toString(), QString(CR));
  EXPECT_EQ(last()->newContents.toString(), QStringLiteral(" (") + CR);
}

TEST_F(TypingRules, AKeyTypedAfterTheReplacementIsAStepOfItsOwn) {
  loadScript(*f, scene);
  select(10, 6);
  type(QStringLiteral("xy"));
  EXPECT_EQ(f->Text, para("He walks xy|B|Hello."));
  ASSERT_EQ(history().actions.size(), 2);
  history().Undo();
  EXPECT_EQ(f->Text, para("He walks x|B|Hello."));
}

TEST_F(TypingRules, AFieldWithoutUndoIsReplacedTheSameWay) {
  f->Undoable = false;
  loadScript(*f, scene);
  select(10, 6);
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, para("He walks x|B|Hello."));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 5}));
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(TypingRules, APasteOverTheSelectionIsCompletedAsThePastesStep) {
  loadScript(*f, scene);
  select(10, 10);
  setClipboard(QStringLiteral("runs"));
  f->Paste();
  EXPECT_EQ(f->Text, para("He walks runs|BOB|llo."));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 5}));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Paste"));
  EXPECT_EQ(last()->oldStyle.size(), 10);
  EXPECT_EQ(last()->newStyle.size(), last()->newContents.toString().size());
  history().Undo();
  EXPECT_EQ(f->Text, para("He walks in.|BOB|Hello."));
  EXPECT_FALSE(f->pasting);
}

// A failure halfway through a replacement: the records after the edit are broken so that the
// re-wrap fails. Every flag the rules set is back at rest afterwards.
TEST_F(TypingRules, AFailureLeavesNoWorkingFlagSet) {
  loadScript(*f, scene);
  const charPropsRef kept = f->props[22];
  struct Attempt {
    const char* name;
    std::function<void()> run;
  };
  const Attempt attempts[] = {
      {"typing", [this] { f->typeAllowed(QStringLiteral("x")); }},
      {"paste", [this] {
         setClipboard(QStringLiteral("x"));
         f->Paste();
       }},
      {"insert", [this] { f->Insert(QStringLiteral("x"), QString(), false); }},
      {"clear", [this] { f->ClearSelection(QStringLiteral("Clear")); }},
      {"deletion rules", [this] { f->deleteAllowed(QString(), QStringLiteral("Cut")); }},
      {"clear without the rules", [this] {
         setPref("retainFormat", false);
         f->ClearSelection(QStringLiteral("Clear"));
         setPref("retainFormat", true);
       }},
  };
  for (const Attempt& a : attempts) {
    loadScript(*f, scene);
    select(10, 6);
    f->props[22] = nullptr;
    EXPECT_ANY_THROW(a.run()) << a.name;
    EXPECT_FALSE(f->dataChange) << a.name;
    EXPECT_FALSE(f->noRenderAction) << a.name;
    EXPECT_FALSE(f->NoSpaceAfter) << a.name;
    EXPECT_FALSE(f->pasting) << a.name;
    EXPECT_FALSE(f->Cutting) << a.name;
    // The failed edit may have shortened the text: put the record back only where it exists.
    if (f->propsUBound() >= 22) f->props[22] = kept;
  }
  // The editor draws and types as before.
  loadScript(*f, scene);
  caretAt(3);
  type(QStringLiteral("y"));
  EXPECT_EQ(f->Text, para("Hey walks in.|BOB|Hello."));
  EXPECT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Typing"));
}

TEST_F(TypingRules, TheElementsAroundTheSelection) {
  loadScript(*f, scene);
  select(10, 6);
  EXPECT_EQ(f->getPreviousElement(), 2);
  EXPECT_EQ(f->getCurrentElement(), 3);
  select(10, 4);  // ends with the Action's break: still the Action
  EXPECT_EQ(f->getCurrentElement(), 2);
  caretAt(1);
  EXPECT_EQ(f->getPreviousElement(), 2);
  caretAt(18);
  EXPECT_EQ(f->getPreviousElement(), 5);
}

TEST_F(TypingRules, CheckExtension) {
  struct Case {
    const char* name;
    int caret;
    const char* expected;
  };
  const Case cases[] = {
      {"after a name", 3, " ("}, {"after a space", 4, "("}, {"after a bracket", 5, ""}, {"inside the name", 2, "("}};
  for (const Case& c : cases) {
    loadScript(*f, {{3, c.caret == 4 ? QStringLiteral("BO ") : c.caret == 5 ? QStringLiteral("BOB(") : QStringLiteral("BO")},
                    {5, QStringLiteral("Hi")}});
    caretAt(c.caret);
    EXPECT_EQ(f->checkExtension(), QString::fromLatin1(c.expected)) << c.name;
  }
  loadScript(*f, {{2, QStringLiteral("BO")}});
  caretAt(3);
  EXPECT_EQ(f->checkExtension(), QStringLiteral("(")) << "outside a Character paragraph";
}

}  // namespace
