// The script field holding every outline step: loading the steps, the step look-ups, keeping each
// step end marker and step number through edits across step boundaries, as one undo step, and
// the style strings of a step and of the selection.
#include "EditTestSupport.h"
#include "editor/StepCopies.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);
const QString NUL(QChar(0));

// Loads the steps as the main window does: each step's text and its end marker, positions of the
// style string counted in the whole text, the marker's record opening the next step's paragraph.
void loadSteps(CanvasField& f, const QStringList& steps, int caret = 1) {
  int loaded = 0;
  for (int k = 0; k < steps.size(); ++k) {
    const QString& body = steps.at(k);
    QString style;
    if (k == 0 && !body.isEmpty()) style += styleRecord(1, false, 0, true);
    loaded += int(body.size()) + 1;
    style += styleRecord(loaded, false, 0, true);
    f.setStepTextAndStyle(body + CR, style, k + 1, int(steps.size()), caret);
  }
}

QString stepsOf(const CanvasField& f) {
  QString s;
  for (int i = 1; i <= f.propsUBound(); ++i) s += QString::number(f.props.at(i)->stepNumber);
  return s;
}

class StepMarkers : public EditEditor {
 protected:
  void openSteps(const QStringList& steps, int caret = 1) {
    open([](EditField& e) { e.FullContentMode = true; });
    loadSteps(*f, steps, caret);
    textChanges = 0;
  }
};

TEST_F(StepMarkers, LoadingThreeStepsOneEmptyGivesTextNumbersAndMarkers) {
  open([](EditField& e) { e.FullContentMode = true; });
  f->stepsEdited.insert(9, true);
  loadSteps(*f, {QStringLiteral("ab"), QString(), QStringLiteral("cd")}, 3);
  EXPECT_EQ(f->Text, para("ab||cd|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("1112333"));
  expectModelInvariant(*f);
  EXPECT_TRUE(f->stepsEdited.isEmpty());
  EXPECT_EQ(f->SelStart, 3);
  EXPECT_EQ(textChanges, 1);

  const QList<bool> stepEnd{false, false, true, true, false, false, true};
  const QList<bool> emptyStep{false, false, false, true, false, false, false};
  for (int p = 1; p <= 7; ++p) {
    EXPECT_EQ(f->isStepEnd(p), stepEnd.at(p - 1)) << p;
    EXPECT_EQ(f->isEmptyStep(p), emptyStep.at(p - 1)) << p;
  }
  EXPECT_FALSE(f->isStepEnd(0));
  EXPECT_FALSE(f->isStepEnd(8));
  EXPECT_FALSE(f->isEmptyStep(8));

  EXPECT_EQ(f->getStepText(1), QStringLiteral("ab"));
  EXPECT_EQ(f->getStepText(2), QString(""));
  EXPECT_EQ(f->getStepText(3), QStringLiteral("cd"));
  EXPECT_EQ(f->getStepText(4), NUL);
  EXPECT_EQ(f->EditableTextLength(), 6);
  f->FullContentMode = false;
  EXPECT_EQ(f->EditableTextLength(), 7);
  f->FullContentMode = true;

  // Step of a position: the caret past the end takes the last character's; further out, 1.
  EXPECT_EQ(f->getStepNumber(4), 2);
  f->updateCharPos(8, false);
  EXPECT_EQ(f->getStepNumber(0), 3);
  EXPECT_EQ(f->getStepNumber(9), 1);
  EXPECT_EQ(f->getStepNumber(-1), 1);

  // Only the first and last selected characters count; a selection ending on its own step's
  // marker stays in the step.
  f->setSelection(2, 2, false);
  EXPECT_FALSE(f->multiStepSelection());
  f->setSelection(2, 3, false);
  EXPECT_TRUE(f->multiStepSelection());
  f->FullContentMode = false;
  EXPECT_FALSE(f->multiStepSelection());
  f->FullContentMode = true;
  f->DeselectText();
  EXPECT_FALSE(f->multiStepSelection());

  f->saveStepChanges(5);
  f->saveStepChanges(6);
  EXPECT_EQ(f->stepsEdited.keys(), QList<int>{3});
}

TEST_F(StepMarkers, AStepAfterTheFirstStartsPlainUntilItsFirstStyleRecord) {
  open([](EditField& e) { e.FullContentMode = true; });
  // Step 1 bold from position 1; step 2 opens with a break record, then a bold run from 6.
  f->setStepTextAndStyle(para("ab|"), styleRecord(1, true, 0, true, true) + styleRecord(3, false, 0, true), 1, 2, 1);
  f->setStepTextAndStyle(para("|cde|"), styleRecord(4, true, 0, true, true) + styleRecord(6, true, 0, false, true) +
                                            styleRecord(8, false, 0, true),
                         2, 2, 1);
  EXPECT_EQ(stepsOf(*f), QStringLiteral("11122222"));
  const QList<bool> bold{true, true, false, true, false, true, true, false};
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(f->props[p]->bold, bold.at(p - 1)) << p;
  expectModelInvariant(*f);
}

TEST_F(StepMarkers, ALoadCallWithEmptyTextAppendsNothing) {
  open([](EditField& e) { e.FullContentMode = true; });
  f->setStepTextAndStyle(QString(), QString(), 1, 1, 1);
  EXPECT_EQ(f->Text, QString());
  EXPECT_EQ(f->propsUBound(), 1);
  EXPECT_EQ(textChanges, 0);
  EXPECT_FALSE(f->dataChange);
}

// The text "ab" CR "cd" CR "ef" CR "gh" CR in steps 1 to 4: markers at 3, 6, 9 and 12.
class SavedMarkers : public StepMarkers {
 protected:
  void SetUp() override {
    StepMarkers::SetUp();
    openSteps({QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef"), QStringLiteral("gh")});
  }
  QList<int> savedSteps() const {
    QList<int> out;
    for (const charPropsRef& r : f->stepBreakProps) out << r->stepNumber;
    return out;
  }
};

TEST_F(SavedMarkers, OnlyTheMarkersInsideTheSelectionAreSavedInTextOrder) {
  ASSERT_EQ(stepsOf(*f), QStringLiteral("111222333444"));
  EXPECT_EQ(f->EditableTextLength(), 11);
  struct Case {
    int start, length;
    QList<int> steps;
  };
  const QList<Case> cases{{2, 1, {}}, {2, 3, {1}}, {2, 6, {1, 2}}, {8, 3, {3}}, {10, 3, {4}}};
  for (const Case& c : cases) {
    f->setSelection(c.start, c.length, false);
    f->saveStepMarkers(nullptr);
    EXPECT_EQ(savedSteps(), c.steps) << c.start << "+" << c.length;
    EXPECT_EQ(f->stepBreakText, QString(c.steps.size(), CR));
    EXPECT_EQ(f->hasStepEndMarkers(), !c.steps.isEmpty());
  }
  // Without a selection, or outside full-content mode, what was saved stays.
  f->DeselectText();
  f->saveStepMarkers(nullptr);
  EXPECT_EQ(savedSteps(), QList<int>{4});
  f->setSelection(2, 6, false);
  f->FullContentMode = false;
  f->saveStepMarkers(nullptr);
  EXPECT_EQ(savedSteps(), QList<int>{4});
}

TEST_F(SavedMarkers, TheLastMarkerOpensTheParagraphTheSelectionEndedIn) {
  f->props[3]->alignment = 2;
  f->props[3]->bold = true;
  f->props[6]->alignment = 1;
  f->props[6]->LM = QStringLiteral("1.50");
  f->props[6]->italic = true;

  // Positions 2 to 7: 6 is the last marker and copies the break record at 6; 3 comes back as an
  // empty step with the plain Scene Heading format.
  f->setSelection(2, 6, false);
  f->saveStepMarkers(nullptr);
  ASSERT_EQ(f->stepBreakProps.size(), 2);
  const charProps& ordinary = *f->stepBreakProps.at(0);
  EXPECT_EQ(ordinary.element, 1);
  EXPECT_EQ(ordinary.alignment, 0);
  EXPECT_FALSE(ordinary.bold);
  EXPECT_EQ(ordinary.LM, QStringLiteral("0.00"));
  EXPECT_TRUE(ordinary.isLineBreak);
  const charProps& last = *f->stepBreakProps.at(1);
  EXPECT_EQ(last.alignment, 1);
  EXPECT_EQ(last.LM, QStringLiteral("1.50"));
  EXPECT_TRUE(last.italic);
  EXPECT_EQ(last.stepNumber, 2);

  // With the caller's record the last marker opens a Character paragraph in that record's format.
  charPropsRef speaker = newCharProps();
  speaker->alignment = 3;
  speaker->spacebefore = 1;
  speaker->linespacing = 2;
  speaker->LM = QStringLiteral("2.00");
  speaker->RM = QStringLiteral("1.00");
  speaker->bold = true;
  f->setSelection(2, 3, false);
  f->saveStepMarkers(speaker);
  ASSERT_EQ(f->stepBreakProps.size(), 1);
  const charProps& withRecord = *f->stepBreakProps.at(0);
  EXPECT_EQ(withRecord.element, 3);
  EXPECT_EQ(withRecord.alignment, 3);
  EXPECT_EQ(withRecord.spacebefore, 1);
  EXPECT_EQ(withRecord.linespacing, 2.0f);
  EXPECT_EQ(withRecord.LM, QStringLiteral("2.00"));
  EXPECT_EQ(withRecord.RM, QStringLiteral("1.00"));
  EXPECT_FALSE(withRecord.bold);
  EXPECT_EQ(withRecord.stepNumber, 1);

  // Positions 8 to 10: only one character of editable text follows, so 9 is ordinary.
  f->setSelection(8, 3, false);
  f->saveStepMarkers(speaker);
  ASSERT_EQ(f->stepBreakProps.size(), 1);
  EXPECT_EQ(f->stepBreakProps.at(0)->element, 1);
}

TEST_F(SavedMarkers, BackspaceOverStepsKeepsEveryMarkerAsOneUndoStep) {
  const QStringList before = recordsOf(*f);
  select(2, 6);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, para("a||f|gh|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("11233444"));
  EXPECT_TRUE(f->isEmptyStep(3));
  EXPECT_EQ(f->getStepText(2), QString(""));
  EXPECT_EQ(f->getStepText(3), QStringLiteral("f"));
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_FALSE(f->hasStepEndMarkers());
  EXPECT_TRUE(f->stepBreakText.isEmpty());
  expectModelInvariant(*f);

  ASSERT_EQ(history().actions.size(), 1);
  f->EndCurrentAction();
  const ChangeActionRef record = last();
  EXPECT_EQ(record->menuText, QStringLiteral("Delete"));
  EXPECT_EQ(record->oldContents.toString(), para("b|cd|e"));
  EXPECT_EQ(record->newContents.toString(), para("||"));
  ASSERT_EQ(record->newStyle.size(), 2);
  EXPECT_EQ(record->newStyle.at(0)->stepNumber, 1);
  EXPECT_EQ(record->newStyle.at(1)->stepNumber, 2);
  EXPECT_EQ(record->oldStartPos, 2);

  history().Undo();
  EXPECT_EQ(f->Text, para("ab|cd|ef|gh|"));
  EXPECT_EQ(recordsOf(*f), before);
  history().Redo();
  EXPECT_EQ(f->Text, para("a||f|gh|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("11233444"));
  EXPECT_FALSE(Methods::updatingScenes);
}

TEST_F(SavedMarkers, TypingOverStepsKeepsTheKeyInTheFirstStepAndTheCaretBeforeTheMarkers) {
  const QStringList before = recordsOf(*f);
  select(2, 6);
  type(QStringLiteral("x"));
  EXPECT_EQ(f->Text, para("ax||f|gh|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("111233444"));
  EXPECT_EQ(f->getStepText(1), QStringLiteral("ax"));
  EXPECT_EQ(f->SelStart, 3);
  type(QStringLiteral("y"));
  EXPECT_EQ(f->getStepText(1), QStringLiteral("axy"));
  expectModelInvariant(*f);

  ASSERT_EQ(history().actions.size(), 2);
  const ChangeActionRef typed = entry(0);
  EXPECT_EQ(typed->menuText, QStringLiteral("Typing"));
  EXPECT_EQ(typed->newContents.toString(), para("x||"));
  ASSERT_EQ(typed->newStyle.size(), 3);
  EXPECT_EQ(typed->newStyle.at(2)->stepNumber, 2);
  history().Undo();
  history().Undo();
  EXPECT_EQ(f->Text, para("ab|cd|ef|gh|"));
  EXPECT_EQ(recordsOf(*f), before);
}

TEST_F(SavedMarkers, FollowingTextOpensTheStepWhereTheSelectionEnded) {
  select(2, 6);
  f->saveStepMarkers(nullptr);
  f->EndCurrentAction();
  f->Delete();
  ASSERT_EQ(f->Text, para("af|gh|"));
  charPropsRef format = newCharProps();
  format->element = 5;
  format->alignment = 2;
  format->LM = QStringLiteral("1.00");
  auto record = std::make_shared<ChangeAction>(f, 2, para("b|cd|e"), QString());
  record->oldStartPos = -7;
  f->addStepMarkers(record, true, false, para("Z|"), 6, 2, format);
  EXPECT_EQ(f->Text, para("a||Z|f|gh|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("1123333444"));
  EXPECT_EQ(f->props[5]->element, 5);
  EXPECT_EQ(f->props[5]->alignment, 2);
  EXPECT_EQ(f->props[5]->LM, QStringLiteral("1.00"));
  EXPECT_EQ(f->SelStart, 6);
  EXPECT_EQ(record->oldStartPos, 6);
  EXPECT_EQ(record->newContents.toString(), para("||Z|"));
  ASSERT_EQ(record->newStyle.size(), 4);
  EXPECT_EQ(record->newStyle.at(2)->stepNumber, 3);
  EXPECT_EQ(record->newStyle.at(3)->element, 5);
  expectModelInvariant(*f);
}

TEST_F(SavedMarkers, ReinsertionKeepsFlagsAndLeavesTheRecordsToAPasteCaller) {
  select(2, 6);
  f->saveStepMarkers(nullptr);
  f->EndCurrentAction();
  f->Delete();
  f->OverType = true;
  {
    f->pasting = true;
    // A caret position outside the text leaves the caret after the block.
    f->addStepMarkers(nullptr, true, false, QString(), -1, 0, nullptr);
    f->pasting = false;
  }
  EXPECT_EQ(f->Text, para("a||f|gh|"));
  EXPECT_EQ(f->SelStart, 4);
  EXPECT_TRUE(f->OverType);
  EXPECT_FALSE(f->noRenderAction);
  EXPECT_TRUE(f->stepBreakText.isEmpty());
  EXPECT_EQ(f->stepBreakProps.size(), 2);  // the paste caller counts and empties them

  // Outside full-content mode nothing at all happens.
  const QString text = f->Text;
  f->FullContentMode = false;
  f->addStepMarkers(nullptr, true, false, QStringLiteral("Q"), 0, 0, nullptr);
  EXPECT_EQ(f->Text, text);
  EXPECT_EQ(f->stepBreakProps.size(), 2);
}

TEST_F(SavedMarkers, StepStyleStrings) {
  f->props[6]->alignment = 2;
  f->props[6]->element = 4;
  f->props[7]->bold = true;
  f->props[7]->hasStyle = true;
  // Step 3 begins with ordinary text: its first record takes the paragraph of the marker before.
  const QString step3 = f->getStepStyle(3);
  EXPECT_EQ(step3, QStringLiteral("1|10000000000024110000.000.00") + QChar(0x00AC) +
                       QStringLiteral("2|00000000000000000000.000.00") + QChar(0x00AC));
  // The first step's first record comes from position 1 itself.
  EXPECT_TRUE(f->getStepStyle(1).startsWith(QStringLiteral("1|00000000000000100000.000.00")));
  EXPECT_EQ(f->getStepStyle(5), NUL);
  // The last step never describes the final step end marker.
  EXPECT_EQ(f->getStepStyle(4).count(QChar(0x00AC)), 1);

  // A selection from the middle of a paragraph: its paragraph's format, line-break flag 1.
  f->setSelection(8, 3, false);
  EXPECT_EQ(f->getStyleSelected(), QStringLiteral("1|00000000000024100000.000.00") + QChar(0x00AC) +
                                       QStringLiteral("2|00000000000000100000.000.00") + QChar(0x00AC));
  f->DeselectText();
  EXPECT_EQ(f->getStyleSelected(), QString());
}

TEST_F(StepMarkers, EmptyStepStyleStrings) {
  openSteps({QString(), QStringLiteral("ab"), QString()});
  ASSERT_EQ(f->Text, para("|ab||"));
  // An empty step at position 1 gives the empty text, one further on a single record.
  EXPECT_EQ(f->getStepStyle(1), QString(""));
  EXPECT_EQ(f->getStepStyle(3), QStringLiteral("1|00000000000000100000.000.00") + QChar(0x00AC));
  EXPECT_EQ(f->getStepText(3), QString(""));
  EXPECT_EQ(f->getStepText(1), QString(""));
  EXPECT_EQ(f->getStepText(2), QStringLiteral("ab"));
}

TEST_F(StepMarkers, GoingBackToOneStepIsOneUndoableSwitch) {
  openSteps({QStringLiteral("ab"), QStringLiteral("cd")}, 5);
  const QStringList whole = recordsOf(*f);
  type(QStringLiteral("z"));
  f->FullContentMode = false;
  f->restoreStepMode(QStringLiteral("cd"), styleRecord(1, false, 0, true), 2, 1);
  EXPECT_EQ(f->Text, QStringLiteral("cd"));
  ASSERT_EQ(history().actions.size(), 2);
  const ChangeActionRef record = last();
  EXPECT_EQ(record->menuText, QStringLiteral("Script Mode Change"));
  EXPECT_EQ(record->pos, 1);
  EXPECT_EQ(record->oldContents.toString(), para("ab|czd|"));
  EXPECT_EQ(record->newContents.toString(), QStringLiteral("cd"));
  EXPECT_EQ(record->newStartPos, 6);
  EXPECT_EQ(record->oldStartPos, 2);
  EXPECT_EQ(record->oldStyle.size(), 7);
  EXPECT_EQ(record->newStyle.size(), 2);

  history().Undo();
  EXPECT_TRUE(f->FullContentMode);
  EXPECT_EQ(f->Text, para("ab|czd|"));
  EXPECT_EQ(f->SelStart, 6);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(stepsOf(*f), QStringLiteral("1112222"));
  history().Redo();
  EXPECT_FALSE(f->FullContentMode);
  EXPECT_EQ(f->Text, QStringLiteral("cd"));
  EXPECT_EQ(f->SelStart, 2);
  history().Undo();
  history().Undo();
  EXPECT_EQ(recordsOf(*f), whole);

  // Other kinds name the switch a scene mode change.
  for (int kind : {0, 2, 8, -1}) {
    f->FullContentMode = false;
    f->restoreStepMode(QStringLiteral("x"), QString(), 1, kind);
    EXPECT_EQ(last()->menuText, QStringLiteral("Scene Mode Change")) << kind;
  }
}

TEST_F(SavedMarkers, CutAndPasteAcrossStepsKeepEveryMarker) {
  const QStringList before = recordsOf(*f);
  select(2, 6);
  f->Cut();
  EXPECT_EQ(f->Text, para("a||f|gh|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("11233444"));
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_FALSE(Methods::updatingScenes);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Cut"));
  EXPECT_EQ(last()->newContents.toString(), para("||"));
  history().Undo();
  EXPECT_EQ(recordsOf(*f), before);

  // Pasted text over two steps stays in the first, with the markers after it.
  setClipboard(QStringLiteral("XY"));
  select(5, 5);  // "d" CR "ef" CR
  f->Paste();
  EXPECT_EQ(f->Text, para("ab|cXY||gh|"));
  EXPECT_EQ(stepsOf(*f), QStringLiteral("11122223444"));
  EXPECT_FALSE(f->hasStepEndMarkers());
  EXPECT_EQ(f->SelStart, 7);
  ASSERT_EQ(history().actions.size(), 1);  // the paste took the place of the undone cut
  EXPECT_EQ(last()->menuText, QStringLiteral("Paste"));
  EXPECT_EQ(last()->newContents.toString(), para("XY||"));
  history().Undo();
  EXPECT_EQ(recordsOf(*f), before);
  expectModelInvariant(*f);
}

TEST_F(SavedMarkers, AFailingHostLeavesNoScenesFlagBehind) {
  select(2, 6);
  key(Qt::Key_Backspace);
  f->EndCurrentAction();
  bool sawUpdating = false;
  f->TextChange = [&](CanvasField*) {
    sawUpdating = Methods::updatingScenes;
    throw platform::RuntimeException(QStringLiteral("host failed"));
  };
  EXPECT_THROW(history().Undo(), platform::RuntimeException);
  EXPECT_TRUE(sawUpdating);
  EXPECT_FALSE(Methods::updatingScenes);
  EXPECT_FALSE(f->dataChange);
  f->TextChange = nullptr;

  // A record of a class the editor does not apply still ends the undo with its events.
  QStringList events;
  f->SelChange = [&](CanvasField*) { events << QStringLiteral("SelChange"); };
  f->UndoAction = [&](CanvasField*, const QString& text) { events << text; };
  auto other = std::make_shared<UndoableAction>(f);
  other->menuText = QStringLiteral("Other");
  const QString text = f->Text;
  f->Undo(other);
  EXPECT_EQ(f->Text, text);
  EXPECT_EQ(events, (QStringList{QStringLiteral("SelChange"), QStringLiteral("Other")}));
  EXPECT_FALSE(Methods::updatingScenes);
}

TEST_F(StepMarkers, TheScriptDeletionRulesKeepTheMarkersTheyReplace) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.FullContentMode = true;
  });
  // Step 1 an Action paragraph, step 2 a heading and an Action paragraph.
  f->setStepTextAndStyle(para("act one|"), styleRecord(1, false, 2, true) + styleRecord(8, false, 1, true), 1, 2, 1);
  f->setStepTextAndStyle(para("HB|act|"), styleRecord(9, false, 1, false) + styleRecord(11, false, 2, true) +
                                              styleRecord(15, false, 1, true),
                         2, 2, 1);
  ASSERT_EQ(stepsOf(*f), QStringLiteral("111111112222222"));
  const QStringList before = recordsOf(*f);
  select(5, 5);  // "one" CR "H": an Action into a heading
  key(Qt::Key_Backspace);
  int markers = 0;
  for (int p = 1; p <= f->propsUBound(); ++p) markers += f->isStepEnd(p) ? 1 : 0;
  EXPECT_EQ(markers, 2);
  EXPECT_TRUE(f->getStepText(1).startsWith(QStringLiteral("act ")));
  EXPECT_TRUE(f->getStepText(2).endsWith(para("B|act")));
  EXPECT_EQ(f->getStepNumber(f->propsUBound()), 2);
  expectModelInvariant(*f);
  ASSERT_EQ(history().actions.size(), 1);
  history().Undo();
  EXPECT_EQ(f->Text, para("act one|HB|act|"));
  EXPECT_EQ(recordsOf(*f), before);
}

TEST_F(StepMarkers, AFailingHostDuringTheLoadLeavesTheFieldDrawing) {
  open([](EditField& e) { e.FullContentMode = true; });
  f->TextChange = [](CanvasField*) { throw platform::RuntimeException(QStringLiteral("host failed")); };
  EXPECT_THROW(loadSteps(*f, {QStringLiteral("ab"), QStringLiteral("cd")}), platform::RuntimeException);
  EXPECT_FALSE(f->dataChange);
  EXPECT_EQ(f->Text, para("ab|cd|"));
}

TEST_F(SavedMarkers, FormatAndStyleChangesMarkTheirStepsEdited) {
  f->stepsEdited.clear();
  f->setSelection(5, 4, false);  // "d" CR "ef": steps 2 and 3
  f->ToggleSelectionBold();
  EXPECT_EQ(f->stepsEdited.keys(), (QList<int>{2, 3}));
  f->stepsEdited.clear();
  // A paragraph opened by a step end marker belongs to the next step's style string as well.
  f->setSelection(8, 4, false);  // "ef" CR "g"
  f->setAlignment(2);
  EXPECT_EQ(f->stepsEdited.keys(), (QList<int>{2, 3, 4}));
  EXPECT_TRUE(f->getStepStyle(4).startsWith(QStringLiteral("1|00000000000020100000.000.00")));
}

// Loads screenplay steps, each a list of (element, text) paragraphs; a step end marker opens the
// next step's first paragraph, the final one a Scene Heading.
void loadScriptSteps(CanvasField& f, const QList<QList<QPair<int, QString>>>& steps) {
  int base = 0;
  for (int k = 0; k < steps.size(); ++k) {
    QString body, style;
    for (int j = 0; j < steps.at(k).size(); ++j) {
      const auto& [element, words] = steps.at(k).at(j);
      if (j > 0) body += CR;
      if (j > 0 || k == 0)
        style += styleRecord(base + int(body.size()) + (j > 0 ? 0 : 1), false, element, true, false,
                             f.getSpaceBefore(element));
      body += words;
    }
    const int marker = base + int(body.size()) + 1;
    const int next = k + 1 < steps.size() ? steps.at(k + 1).at(0).first : 1;
    style += styleRecord(marker, false, next, true, false, f.getSpaceBefore(next));
    f.setStepTextAndStyle(body + CR, style, k + 1, int(steps.size()), 1);
    base = marker;
  }
}

QStringList stepTexts(const CanvasField& f, int count) {
  QStringList out;
  for (int s = 1; s <= count; ++s) out << f.getStepText(s);
  return out;
}

// The parentheses of a selection that runs from one step into the next: the marker between them
// comes back after the new text, so every step keeps its number, as one undo step.
TEST_F(StepMarkers, ParenthesesOverAStepBoundaryKeepEveryStep) {
  struct Case {
    const char* name;
    QList<QList<QPair<int, QString>>> steps;
    int length;  // selected from position 5 through the end of step 2's text
    Qt::Key element;
    const char* text;
    const char* numbers;
    QStringList texts;
    int caret;
  };
  const QString end = QStringLiteral("end");
  const QList<Case> cases{
      {"adding",
       {{{3, "BOB"}, {5, "hi"}}, {{5, "there"}}, {{2, "end"}}},
       8,
       Qt::Key_4,
       "BOB|(hi|there)||end|",
       "11111111111111123333",
       {para("BOB|(hi|there)"), QString(""), end},
       6},
      {"removing",
       {{{3, "BOB"}, {4, "(hi"}}, {{4, "there)"}}, {{2, "end"}}},
       10,
       Qt::Key_5,
       "BOB|hi|there||end|",
       "111111111111123333",
       {para("BOB|hi|there"), QString(""), end},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open([](EditField& e) {
      e.ScriptFormat = true;
      e.FullContentMode = true;
    });
    loadScriptSteps(*f, c.steps);
    history().Reset();
    const QString before = f->Text;
    const QStringList records = recordsOf(*f);
    const QStringList textsBefore = stepTexts(*f, 3);
    select(5, c.length);
    key(c.element, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(f->Text, para(c.text));
    EXPECT_EQ(stepsOf(*f), QString::fromLatin1(c.numbers));
    EXPECT_EQ(stepTexts(*f, 3), c.texts);
    EXPECT_EQ(f->SelStart, c.caret);
    EXPECT_FALSE(f->hasStepEndMarkers());
    expectModelInvariant(*f);
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(last()->menuText, QStringLiteral("Element Change"));
    const QString after = f->Text;
    const QStringList recordsAfter = recordsOf(*f);

    history().Undo();
    EXPECT_EQ(f->Text, before);
    EXPECT_EQ(recordsOf(*f), records);
    EXPECT_EQ(stepTexts(*f, 3), textsBefore);
    history().Redo();
    EXPECT_EQ(f->Text, after);
    EXPECT_EQ(recordsOf(*f), recordsAfter);
    EXPECT_EQ(stepTexts(*f, 3), c.texts);
    expectModelInvariant(*f);
    delete host;
    host = nullptr;
  }
}

// Markers saved from the range of a failed change must not come back in the next edit.
TEST_F(StepMarkers, AFailedParenthesesChangeLeavesNoSavedMarkersBehind) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.FullContentMode = true;
  });
  loadScriptSteps(*f, {{{3, "BOB"}, {5, "hi"}}, {{5, "there"}}, {{2, "end"}}});
  const QString before = f->Text;
  const QStringList records = recordsOf(*f);
  select(5, 8);
  f->TextChange = [](CanvasField*) { throw platform::RuntimeException(QStringLiteral("host failed")); };
  EXPECT_THROW(key(Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier), platform::RuntimeException);
  f->TextChange = {};
  EXPECT_EQ(f->Text, before);
  EXPECT_EQ(recordsOf(*f), records);
  EXPECT_FALSE(f->hasStepEndMarkers());
  f->DeselectText();
  caretAt(10);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, para("BOB|hi|tere|end|"));
  EXPECT_EQ(stepTexts(*f, 3), (QStringList{para("BOB|hi"), QStringLiteral("tere"), QStringLiteral("end")}));
}

// Writing every step back finds all the starts in one pass; each step's text and style string
// are the ones a scan for that step alone gives, damaged step numbers included.
TEST_F(StepMarkers, EveryStepCopiedInOnePassEqualsEachStepCopiedAlone) {
  struct Case {
    const char* name;
    QStringList steps;
    std::function<void(CanvasField&)> damage;
  };
  const Case cases[] = {
      {"three steps, one empty", {QStringLiteral("ab"), QString(), QStringLiteral("cd")}, {}},
      {"empty first and last steps", {QString(), QStringLiteral("ab"), QString()}, {}},
      {"paragraphs in a step", {QStringLiteral("ab") + CR + QStringLiteral("cd"), QStringLiteral("ef")}, {}},
      {"a later step's number inside an earlier step",
       {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef"), QStringLiteral("gh")},
       [](CanvasField& e) { e.props[4]->stepNumber = 3; }},
      {"a number past the last step",
       {QStringLiteral("ab"), QStringLiteral("cd")},
       [](CanvasField& e) { e.props[2]->stepNumber = 99; }},
      {"a lost record", {QStringLiteral("ab"), QStringLiteral("cd")}, [](CanvasField& e) { e.props[4].reset(); }},
      {"a step's first record lost",
       {QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")},
       [](CanvasField& e) { e.props[4].reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openSteps(c.steps);
    if (c.damage) c.damage(*f);
    const int count = int(c.steps.size());
    const QList<int> firsts = stepcopy::firstPositions(f->props, count);
    for (int step = 1; step <= count + 1; ++step) {
      const stepcopy::Bounds bounds = stepcopy::boundsFrom(firsts, step);
      EXPECT_EQ(stepcopy::text(*f, bounds), f->getStepText(step)) << step;
      EXPECT_EQ(stepcopy::style(*f, bounds), f->getStepStyle(step)) << step;
    }
  }
}

}  // namespace
