// Element switching in a script editor through real keys: Return and Tab start the next
// paragraph with the element that follows (or split the paragraph), Tab cycles an empty
// paragraph's element, element keys, the parentheses of a Parenthetical added, removed and kept
// whole by Backspace and Delete, the status text, the shortcut list and the element chooser. Each
// change is one undo step that puts text and records back exactly.
#include <QListWidget>

#include "EditTestSupport.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/ElementAction.h"

namespace {

const QChar CR(13);

class ElementSwitching : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
  }
  void TearDown() override {
    CanvasFieldGlobals::ACOff();
    EditEditor::TearDown();
  }
  // Undo gives back the state before, redo the state after, record for record.
  void expectUndoRedo(const QString& textBefore, const QStringList& recordsBefore) {
    const QString textAfter = f->Text;
    const QStringList recordsAfter = recordsOf(*f);
    history().Undo();
    EXPECT_EQ(f->Text, textBefore);
    EXPECT_EQ(recordsOf(*f), recordsBefore);
    history().Redo();
    EXPECT_EQ(f->Text, textAfter);
    EXPECT_EQ(recordsOf(*f), recordsAfter);
    expectModelInvariant(*f);
  }
  QString lastMenuText() { return history().actions.isEmpty() ? QString() : history().actions.last()->menuText; }
};

TEST_F(ElementSwitching, ReturnAtTheEndOpensTheElementOfTheReturnSetting) {
  for (int e = 0; e < 8; ++e) {
    SCOPED_TRACE(e);
    loadScript(*f, {{2, "walk"}, {e, "Words"}});
    history().Reset();
    const QString before = f->Text;
    const QStringList records = recordsOf(*f);
    caretAt(int(f->Text.size()) + 1);
    key(Qt::Key_Return);
    const int want = f->elementDict.value(CanvasField::elementPrefix(e) + QStringLiteral("Return")).toInt();
    EXPECT_EQ(f->Text, para("walk|Words|"));
    EXPECT_EQ(paragraphElements(*f), (QList<int>{2, e, want}));
    const charProps& added = *f->props[11];
    EXPECT_EQ(added.alignment, f->getAlignment(want));
    EXPECT_EQ(added.spacebefore, f->getSpaceBefore(want));
    EXPECT_EQ(added.LM, QStringLiteral("0.00"));
    EXPECT_EQ(f->SelStart, 12);
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
    expectUndoRedo(before, records);
  }
}

TEST_F(ElementSwitching, TabAfterACharacterOpensAParentheticalWithTheCaretInside) {
  loadScript(*f, {{2, "walk"}, {3, "BOB"}});
  const QStringList records = recordsOf(*f);
  caretAt(9);
  key(Qt::Key_Tab);
  EXPECT_EQ(f->Text, para("walk|BOB|()"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 4}));
  EXPECT_EQ(f->SelStart, 11);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
  const auto element = std::dynamic_pointer_cast<ElementAction>(history().actions.last());
  ASSERT_TRUE(element);
  EXPECT_EQ(element->newContents.toString(), para("|()"));
  EXPECT_EQ(element->newStyle.size(), 3);
  EXPECT_EQ(element->newPos, 11);
  expectUndoRedo(para("walk|BOB"), records);
}

TEST_F(ElementSwitching, ReturnInsideSplitsRunningTextAndMovesToTheEndOfHeadings) {
  loadScript(*f, {{2, "walks in"}});
  caretAt(3);
  key(Qt::Key_Return);
  EXPECT_EQ(f->Text, para("wa|lks in"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 2}));
  EXPECT_EQ(f->SelStart, 4);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Typing"));

  loadScript(*f, {{1, "INT. HOUSE"}, {2, "x"}});
  const QStringList records = recordsOf(*f);
  caretAt(3);
  key(Qt::Key_Return);
  EXPECT_EQ(f->Text, para("INT. HOUSE||x"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{1, 2, 2}));
  EXPECT_EQ(f->SelStart, 12);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
  expectUndoRedo(para("INT. HOUSE|x"), records);

  // At the start of a line Return puts the break at the caret; the text keeps its element.
  loadScript(*f, {{2, "x"}, {3, "BOB"}});
  caretAt(3);
  key(Qt::Key_Return);
  EXPECT_EQ(f->Text, para("x||BOB"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 3}));
}

TEST_F(ElementSwitching, TabWithASelectionAddsAfterItsParagraphAndKeepsTheText) {
  loadScript(*f, {{2, "walks in"}, {5, "Hi"}});
  select(2, 3);
  key(Qt::Key_Tab);
  EXPECT_EQ(f->Text, para("walks in||Hi"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3, 5}));
  EXPECT_FALSE(f->TextSelected);
}

struct CycleCase {
  int now;
  int after;
  const char* text;
};

TEST_F(ElementSwitching, TabCyclesTheElementOfAnEmptyParagraph) {
  const CycleCase cases[] = {{0, 2, "x|"}, {1, 2, "x|"}, {2, 3, "x|"}, {3, 6, "x|"},
                             {4, 5, "x|"}, {5, 4, "x|()"}, {6, 1, "x|"}, {7, 2, "x|"}};
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.now);
    loadScript(*f, {{2, "x"}, {c.now, ""}});
    const QStringList records = recordsOf(*f);
    caretAt(3);
    const qsizetype steps = history().actions.size();
    key(Qt::Key_Tab);
    EXPECT_EQ(f->Text, para(c.text));
    EXPECT_EQ(paragraphElements(*f), (QList<int>{2, c.after}));
    EXPECT_EQ(f->props[2]->alignment, f->getAlignment(c.after));
    EXPECT_EQ(history().actions.size(), steps + 1);
    EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
    expectUndoRedo(para("x|"), records);
  }
  // The walk of repeated Tabs.
  loadScript(*f, {{2, "x"}, {2, ""}});
  caretAt(3);
  QList<int> walk;
  for (int i = 0; i < 5; ++i) {
    key(Qt::Key_Tab);
    walk << paragraphElements(*f).last();
  }
  EXPECT_EQ(walk, (QList<int>{3, 6, 1, 2, 3}));
  EXPECT_EQ(f->Text, para("x|"));
}

TEST_F(ElementSwitching, TabOnALoneParenthesesPairMakesDialogue) {
  loadScript(*f, {{3, "BOB"}, {4, "()"}});
  caretAt(6);
  key(Qt::Key_Tab);
  EXPECT_EQ(f->Text, para("BOB|"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 5}));
  EXPECT_EQ(f->SelStart, 5);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
  // With words inside, Tab starts a Dialogue paragraph after it.
  loadScript(*f, {{3, "BOB"}, {4, "(soft)"}});
  caretAt(11);
  key(Qt::Key_Tab);
  EXPECT_EQ(f->Text, para("BOB|(soft)|"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 4, 5}));
}

TEST_F(ElementSwitching, AddingAndRemovingParentheses) {
  // Words of another element become a parenthetical; the caret stays at its letter.
  loadScript(*f, {{3, "BOB"}, {5, "  quietly "}});
  f->props[8]->bold = true;  // the "q"... after trimming it is the letter after "("
  const QStringList records = recordsOf(*f);
  caretAt(9);  // before "u"
  f->setElement(4);
  EXPECT_EQ(f->Text, para("BOB|(quietly)"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 4}));
  EXPECT_EQ(f->SelStart, 10);
  EXPECT_EQ(f->props[4]->LM, QStringLiteral("0.00"));
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
  expectUndoRedo(para("BOB|  quietly "), records);

  // Back out of the parentheses: the caret stays before the same letter.
  loadScript(*f, {{3, "BOB"}, {4, "(soft (very))"}});
  f->props[7]->italic = true;  // "o"
  const QStringList inParentheses = recordsOf(*f);
  caretAt(7);  // before "o"
  f->setElement(5);
  EXPECT_EQ(f->Text, para("BOB|soft (very)"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 5}));
  EXPECT_EQ(f->SelStart, 6);
  EXPECT_TRUE(f->props[6]->italic);
  EXPECT_EQ(f->props[4]->alignment, f->getAlignment(5));
  expectUndoRedo(para("BOB|(soft (very))"), inParentheses);

  // An empty text becomes "()" with the caret between.
  load(QString());
  f->setElement(4);
  EXPECT_EQ(f->Text, QStringLiteral("()"));
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_EQ(f->props[1]->element, 4);
  // A text of only "()" becomes empty with the new element at position 1.
  f->setElement(5);
  EXPECT_EQ(f->Text, QString());
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(f->props[1]->element, 5);
}

TEST_F(ElementSwitching, AFailureInTheParenthesesLeavesNoHalfMadeChange) {
  struct Attempt {
    const char* name;
    QList<QPair<int, QString>> script;
    int element;
  };
  const Attempt attempts[] = {{"adding", {{3, "BOB"}, {5, "soft"}}, 4}, {"removing", {{3, "BOB"}, {4, "(soft)"}}, 5}};
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.name);
    loadScript(*f, a.script);
    caretAt(7);
    const QString text = f->Text;
    const QStringList records = recordsOf(*f);
    const qsizetype steps = history().actions.size();
    f->TextChange = [](CanvasField*) { throw std::runtime_error("refused"); };
    EXPECT_ANY_THROW(f->setElement(a.element));
    f->TextChange = {};
    EXPECT_FALSE(f->dataChange);
    EXPECT_FALSE(f->noRenderAction);
    EXPECT_EQ(f->Text, text);
    EXPECT_EQ(recordsOf(*f), records);
    EXPECT_EQ(f->SelStart, 7);
    EXPECT_EQ(history().actions.size(), steps);
    expectModelInvariant(*f);
    // The editor works on.
    type(QStringLiteral("x"));
    EXPECT_EQ(f->Text.size(), text.size() + 1);
  }
}

struct BracketCase {
  const char* name;
  const char* text;
  int caret;
  Qt::Key key;
  const char* expected;
  int caretAfter;
};

void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.name; }

class BracketKeys : public ElementSwitching, public ::testing::WithParamInterface<BracketCase> {};

TEST_P(BracketKeys, KeepTheParenthesesWhole) {
  const BracketCase& c = GetParam();
  QList<QPair<int, QString>> script{{3, "BOB"}};
  script << QPair<int, QString>{4, para(c.text)};
  loadScript(*f, script);
  caretAt(c.caret);
  key(c.key);
  EXPECT_EQ(f->Text, para(c.expected));
  EXPECT_EQ(f->SelStart, c.caretAfter);
  expectModelInvariant(*f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BracketKeys,
    ::testing::Values(BracketCase{"BackspaceAfterTheOpening", "(soft)", 6, Qt::Key_Backspace, "BOB|(soft)", 6},
                      BracketCase{"DeleteBeforeTheOpening", "(soft)", 5, Qt::Key_Delete, "BOB|(soft)", 5},
                      BracketCase{"BackspaceAfterTheClosingStepsOver", "(soft)", 11, Qt::Key_Backspace,
                                  "BOB|(soft)", 10},
                      BracketCase{"DeleteBeforeTheClosing", "(soft)", 10, Qt::Key_Delete, "BOB|(soft)", 10},
                      BracketCase{"BackspaceInsideDeletes", "(soft)", 8, Qt::Key_Backspace, "BOB|(sft)", 7},
                      BracketCase{"BackspaceInALonePairTakesTheParagraph", "()", 6, Qt::Key_Backspace, "BOB", 4},
                      BracketCase{"DeleteInALonePairTakesTheParagraph", "()", 5, Qt::Key_Delete, "BOB", 4}),
    [](const ::testing::TestParamInfo<BracketCase>& info) { return std::string(info.param.name); });

TEST_F(ElementSwitching, StatusTextTellsWhatTabAndReturnGive) {
  struct StatusCase {
    QList<QPair<int, QString>> script;
    int caret;
    int selection;
    const char* expected;
  };
  const StatusCase cases[] = {
      {{{2, "x"}, {3, "BOB"}}, 6, 0, "[Tab] Parenthetical  [Return] Dialogue"},
      {{{2, "x"}, {5, ""}}, 3, 0, "[Tab] Parenthetical  [Return] Dialogue"},
      {{{2, "walks in"}}, 4, 0, "[Tab] Action  [Return] Action"},
      {{{2, "x"}, {3, "BOB"}}, 3, 0, "[Tab] Parenthetical  [Return] Character"},
      {{{3, "BOB"}, {4, "()"}}, 6, 0, "[Tab] Dialogue  [Return] Dialogue"},
      {{{2, "walks in"}}, 2, 3, "[Tab] Character  [Return] Character"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.expected);
    loadScript(*f, c.script);
    if (c.selection > 0)
      select(c.caret, c.selection);
    else
      caretAt(c.caret);
    EXPECT_EQ(f->getElementInfo(), QString::fromLatin1(c.expected));
  }
  CanvasFieldGlobals::ACExtension = true;
  loadScript(*f, {{2, "x"}, {3, "BOB"}});
  caretAt(3);
  EXPECT_EQ(f->getElementInfo(), QStringLiteral("[Tab] Extension  [Return] Character"));
  CanvasFieldGlobals::ACExtension = false;
  // A Return setting outside the elements leaves the label empty.
  f->elementDict.insert(QStringLiteral("TransitionReturn"), 9);
  loadScript(*f, {{6, "CUT TO:"}});
  caretAt(8);
  EXPECT_EQ(f->getElementInfo(), QStringLiteral("[Tab] Scene Heading  [Return] "));
  EXPECT_EQ(f->getElementAsString(8), QString());
  EXPECT_EQ(f->getElementAsString(-1), QString());
}

TEST_F(ElementSwitching, ShortcutListNamesEveryElementWithItsKey) {
  EXPECT_EQ(f->getShortcuts(), QStringLiteral("[0] General [1] Scene Heading [2] Action [3] Character "
                                               "[4] Parenthetical [5] Dialogue [6] Transition [7] Shot "));
  f->elementDict.insert(QStringLiteral("GeneralSK"), 10);
  f->elementDict.insert(QStringLiteral("ShotSK"), 21);
  f->elementDict.insert(QStringLiteral("ActionSK"), 25);
  EXPECT_EQ(f->getShortcuts(), QStringLiteral("[F1] General [1] Scene Heading [1] Action [3] Character "
                                               "[4] Parenthetical [5] Dialogue [6] Transition [F12] Shot "));
  f->elementDict.insert(QStringLiteral("GeneralSK"), 25);
  EXPECT_TRUE(f->getShortcuts().startsWith(QStringLiteral("[] General ")));
}

TEST_F(ElementSwitching, CommandDigitAppliesItsElementWhereverTheCaretIs) {
  for (int caret : {1, 4, 11}) {
    SCOPED_TRACE(caret);
    loadScript(*f, {{2, "Mary walks"}});
    caretAt(caret);
    key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(f->Text, para("Mary walks|"));
    EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3}));
    EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
  }
  // An empty paragraph takes the element in place; its own element changes nothing.
  loadScript(*f, {{2, "x"}, {2, ""}});
  caretAt(3);
  const qsizetype steps = history().actions.size();
  key(Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(history().actions.size(), steps);
  key(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(f->Text, para("x|"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 3}));
}

TEST_F(ElementSwitching, ElementChooserOpensOnAnEmptyScriptAndAppliesTheHighlightedRow) {
  load(QString());
  f->props[1]->element = 2;
  f->SelElement = 2;
  key(Qt::Key_Return);
  ASSERT_TRUE(CanvasFieldGlobals::ACOpen);
  EXPECT_TRUE(CanvasFieldGlobals::ACElements);
  QListWidget* list = AutoCompleteWindow::instance()->ACListbox;
  ASSERT_EQ(list->count(), 8);
  EXPECT_EQ(list->item(7)->text(), QStringLiteral("[H] Shot"));
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(AutoCompleteWindow::instance()->title->text(), QStringLiteral(" Element Choices"));
  key(Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 3);
  key(Qt::Key_Return);
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
  EXPECT_FALSE(AutoCompleteWindow::instance()->isVisible());
  EXPECT_EQ(f->props[1]->element, 3);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));

  // A letter applies its element at once; Parenthetical on an empty text gives "()".
  key(Qt::Key_Return);
  ASSERT_TRUE(CanvasFieldGlobals::ACOpen);
  QTest::keyClicks(f, QStringLiteral("p"));
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
  EXPECT_EQ(f->Text, QStringLiteral("()"));
}

TEST_F(ElementSwitching, ElementChooserWithNoRowHighlightedChangesNothing) {
  load(QString());
  key(Qt::Key_Return);
  ASSERT_TRUE(CanvasFieldGlobals::ACOpen);
  const QStringList records = recordsOf(*f);
  const qsizetype steps = history().actions.size();
  AutoCompleteWindow::instance()->ACListbox->setCurrentRow(-1);
  key(Qt::Key_Return);
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
  EXPECT_EQ(recordsOf(*f), records);
  EXPECT_EQ(history().actions.size(), steps);
  EXPECT_EQ(f->Text, QString());
}

TEST_F(ElementSwitching, ReturnOnAnEmptyLineAsksForTheChooserOnlyWhenWanted) {
  loadScript(*f, {{2, "x"}, {2, ""}});
  caretAt(3);
  key(Qt::Key_Return);
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
  EXPECT_EQ(f->Text, para("x|"));
  f->showACWindow = true;
  key(Qt::Key_Return);
  EXPECT_TRUE(CanvasFieldGlobals::ACOpen);
  key(Qt::Key_Escape);
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
  // Read-only: nothing.
  f->ReadOnly = true;
  caretAt(2);
  key(Qt::Key_Return);
  EXPECT_EQ(f->Text, para("x|"));
}

}  // namespace

namespace {

TEST_F(ElementSwitching, TypingOverParenthesesKeepsThemWhole) {
  // Over the inner words and the closing bracket: the bracket stays.
  loadScript(*f, {{3, "BOB"}, {4, "(soft)"}});
  select(6, 5);
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, para("BOB|(x)"));
  // Over the whole parenthetical: the paragraph is replaced as a whole.
  loadScript(*f, {{3, "BOB"}, {4, "(soft)"}, {5, "Hi"}});
  select(5, 6);
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, para("BOB|(x)|Hi"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 4, 5}));
  // Backspace over the whole parenthetical takes the paragraph.
  loadScript(*f, {{3, "BOB"}, {4, "(soft)"}, {5, "Hi"}});
  select(5, 6);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, para("BOB|Hi"));
  expectModelInvariant(*f);
}

}  // namespace
