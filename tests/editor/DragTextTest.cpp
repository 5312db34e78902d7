// Moving selected text with the mouse inside one editor: real presses, moves and releases on the
// editor carry a word, a sentence or a whole speech forward and backward, in plain and script
// editors and across the end of an outline step; the text, every record, the step markers and the
// new selection are checked, and Undo and Redo of the one "Drag Text" step. A table of small
// scripts pins what the analysis of a drop decides before anything changes.
#include "EditTestSupport.h"
#include "app/Methods.h"
#include "editor/DragMove.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

class DragField : public EditField {
 public:
  using EditField::EditField;
  using CanvasField::analyseDraggedSelection;
  using CanvasField::beginDragMove;
  using CanvasField::DragMove;
  using CanvasField::fitDraggedDialogue;
  using CanvasField::lineGeometry;
  using CanvasField::setCharPos;
  using CanvasField::yOffset;

  // Armed: the next drawing pass fails, as a failure in the middle of a move would.
  bool failDrawing = false;

 protected:
  bool doRender(int line, int start) override {
    if (std::exchange(failDrawing, false)) throw platform::RuntimeException(QStringLiteral("drawing failed"));
    return CanvasField::doRender(line, start);
  }
};

// Steps as the main window loads them: each with its end marker, whose record opens the next
// step's first paragraph; style positions count in the whole text.
void loadSteps(CanvasField& f, const QList<QList<QPair<int, QString>>>& steps) {
  int loaded = 0;
  auto record = [&f](int position, int element) {
    return styleRecord(position, false, element, true, false, f.getSpaceBefore(element));
  };
  for (qsizetype k = 0; k < steps.size(); ++k) {
    const auto& paragraphs = steps.at(k);
    QString body, style;
    if (k == 0 && !paragraphs.isEmpty()) style += record(1, paragraphs.first().first);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
      if (i > 0) {
        body += CR;
        style += record(loaded + int(body.size()), paragraphs.at(i).first);
      }
      body += paragraphs.at(i).second;
    }
    loaded += int(body.size()) + 1;
    const int next = k + 1 < steps.size() && !steps.at(k + 1).isEmpty() ? steps.at(k + 1).first().first : 1;
    style += record(loaded, next);
    f.setStepTextAndStyle(body + CR, style, int(k) + 1, int(steps.size()), 1);
  }
}

QString loadedTextOf(const QList<QPair<int, QString>>& paragraphs) {
  QStringList bodies;
  for (const auto& p : paragraphs) bodies << p.second;
  return bodies.join(CR);
}

QString stepsOf(const CanvasField& f) {
  QString s;
  for (int i = 1; i <= f.propsUBound(); ++i) s += QString::number(f.props.at(i)->stepNumber);
  return s;
}

class DragText : public EditEditor {
 protected:
  void openDrag(bool script, const std::function<void(DragField&)>& configure = {}) {
    host = new EditHost;
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    d = new DragField;
    d->setFixedSize(700, 400);
    d->Multiline = true;
    d->Styled = true;
    d->AllowSelection = true;
    d->Undoable = true;
    d->SmartReplace = true;
    d->ScriptFormat = script;
    d->TextFont = QStringLiteral("Courier Prime");
    d->TextSize = 12;
    d->TextChange = [this](CanvasField*) { ++textChanges; };
    if (configure) configure(*d);
    f = d;
    layout->addWidget(d);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    host->activateWindow();
    d->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  // The middle of the character at a position, or just past the end of its line for the
  // position after the last character.
  QPoint pointOf(int position) {
    const int n = int(d->Text.size());
    const int p = std::clamp(position, 1, n);
    const int line = d->props.at(p)->linenum;
    const int lineStart = d->nLines.value(line);
    const auto G = d->lineGeometry(lineStart, line, d->textOnline.value(line));
    double x = d->pictureOriginX() + G.x0;
    for (int q = lineStart; q < p; ++q) x += d->getStringWidth(q, G.upper);
    x += position > n ? d->getStringWidth(p, G.upper) + 6 : d->getStringWidth(p, G.upper) / 2.0;
    int y = 0;
    for (int slot = d->firstline; slot <= d->lastline; ++slot) {
      const QStringList b = d->yOffset.value(slot).split(QLatin1Char(':'));
      if (b.size() == 3 && b.at(0).toInt() == line) y = (b.at(1).toInt() + b.at(2).toInt()) / 2;
    }
    EXPECT_GT(y, 0) << "line " << line << " not on screen";
    return QPoint(int(x), y);
  }

  // Selects `length` characters from `start`, presses on the selection and releases the button
  // over the character at `drop` (in front of which the text goes).
  void drag(int start, int length, int drop, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    d->setSelection(start, length, true);
    int grip = start;
    while (grip < start + length - 1 && d->Text.at(grip - 1) == CR) ++grip;
    const QPoint from = pointOf(grip), to = pointOf(drop);
    textChanges = 0;
    QTest::mousePress(d, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(d, from + QPoint(2, 0));
    QTest::mouseMove(d, to);
    QTest::mouseRelease(d, Qt::LeftButton, modifiers, to);
  }

  QString selected() const { return d->TextSelected ? d->Text.mid(d->SelStart - 1, d->SelLength) : QString(); }

  // Undo gives back the text and records from before the drag, Redo those after it.
  void expectUndoRedo(const QString& textBefore, const QStringList& recordsBefore) {
    const QString textAfter = d->Text;
    const QStringList recordsAfter = recordsOf(*d);
    QAction undoItem, redoItem;
    UndoStack::setMenuItems(&undoItem, &redoItem, nullptr);
    history().HasUndo();
    EXPECT_EQ(undoItem.text(), QStringLiteral("Undo Drag Text"));
    history().Undo();
    EXPECT_EQ(d->Text, textBefore);
    EXPECT_EQ(recordsOf(*d), recordsBefore);
    history().Redo();
    EXPECT_EQ(d->Text, textAfter);
    EXPECT_EQ(recordsOf(*d), recordsAfter);
    UndoStack::setMenuItems(nullptr, nullptr, nullptr);
  }

  DragField* d = nullptr;
};

// ---- Plain editors ----

TEST_F(DragText, AWordMovesForwardAndBackWithItsSpacesAndStyle) {
  openDrag(false);
  // "two" in bold.
  load(QStringLiteral("one two three"), styleRecord(1, false, 0, true) + styleRecord(5, true, 0, false, true) +
                                          styleRecord(8, false, 0, false, true));
  const QString before = d->Text;
  const QStringList records = recordsOf(*d);
  drag(5, 3, 14);
  EXPECT_EQ(d->Text, QStringLiteral("one three two"));
  EXPECT_EQ(selected(), QStringLiteral("two"));
  EXPECT_EQ(d->SelStart, 11);
  for (int p = 11; p <= 13; ++p) EXPECT_TRUE(d->props.at(p)->bold) << p;
  for (int p = 1; p <= 9; ++p) EXPECT_FALSE(d->props.at(p)->bold) << p;
  expectModelInvariant(*d);
  EXPECT_EQ(textChanges, 1);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(history().actions.last()->menuText, QStringLiteral("Drag Text"));
  EXPECT_FALSE(d->DragInsert);
  EXPECT_FALSE(d->pasting);
  EXPECT_FALSE(Methods::updatingScenes);
  expectUndoRedo(before, records);

  // Backward: the last word to the front of the text.
  load(QStringLiteral("one two three"));
  history().Reset();
  drag(9, 5, 1);
  EXPECT_EQ(d->Text, QStringLiteral("three one two"));
  EXPECT_EQ(selected(), QStringLiteral("three"));
  expectModelInvariant(*d);
}

TEST_F(DragText, ASentenceMovesBetweenParagraphsOfAPlainEditor) {
  openDrag(false);
  load(para("Rain falls. Wind blows.|The end."));
  const QString before = d->Text;
  const QStringList records = recordsOf(*d);
  // "Wind blows." in front of "The end."
  drag(13, 11, 25);
  EXPECT_EQ(d->Text, para("Rain falls.|Wind blows. The end."));
  EXPECT_EQ(selected(), QStringLiteral("Wind blows."));
  expectModelInvariant(*d);
  expectUndoRedo(before, records);
  // And back in front of "falls".
  drag(13, 11, 6);
  EXPECT_EQ(d->Text, para("Rain Wind blows. falls.|The end."));
  EXPECT_EQ(selected(), QStringLiteral("Wind blows."));
  expectModelInvariant(*d);
}

TEST_F(DragText, RefusedDropsChangeNothing) {
  openDrag(false);
  load(para("alpha beta gamma|delta"));
  const QStringList records = recordsOf(*d);
  struct Case {
    const char* what;
    int start, length, drop;
  };
  const Case cases[] = {{"inside the selection", 7, 4, 9},
                        {"on its first character", 7, 4, 7},
                        {"right behind it", 7, 4, 11},
                        {"the whole text anywhere", 1, 22, 5}};
  for (const Case& c : cases) {
    drag(c.start, c.length, c.drop);
    EXPECT_EQ(d->Text, para("alpha beta gamma|delta")) << c.what;
    EXPECT_EQ(recordsOf(*d), records) << c.what;
    EXPECT_FALSE(d->TextSelected) << c.what;
    EXPECT_EQ(textChanges, 0) << c.what;
    EXPECT_TRUE(history().actions.isEmpty()) << c.what;
  }
}

TEST_F(DragText, CommandHeldLeavesACopyInsteadOfMoving) {
  openDrag(false);
  load(QStringLiteral("one two three"));
  drag(5, 3, 14, Qt::ControlModifier);
  EXPECT_EQ(d->Text, QStringLiteral("one two three two"));
}

TEST_F(DragText, AnEditorWithoutUndoStillMovesAndAnnouncesTheChange) {
  openDrag(false, [](DragField& e) { e.Undoable = false; });
  load(QStringLiteral("one two three"));
  drag(1, 3, 14);
  EXPECT_EQ(d->Text, QStringLiteral("two three one"));
  EXPECT_EQ(textChanges, 1);
  EXPECT_TRUE(history().actions.isEmpty());
}

// ---- Faults mended ----

TEST_F(DragText, SmartSpacingFlagsLeftByAnEarlierPasteDoNotMoveTheGapFormat) {
  openDrag(true);
  auto run = [&](bool stale) {
    loadScript(*d, {{2, "Bob walks in."}, {3, "BOB"}, {4, "(softly)"}, {5, "Hello there."}, {2, "He sits."}});
    d->addbefore = d->addafter = d->removebefore = d->removeafter = stale;
    // From "in." into the dialogue, dropped at the end of the text.
    drag(11, 22, 49);
    return QPair<QString, QStringList>(d->Text, recordsOf(*d));
  };
  const auto clean = run(false);
  const auto stale = run(true);
  EXPECT_EQ(stale.first, clean.first);
  EXPECT_EQ(stale.second, clean.second);
  expectModelInvariant(*d);
}

TEST_F(DragText, AFailureInTheMiddleOfAMovePutsTheTextBackAndLowersEveryFlag) {
  openDrag(true);
  loadScript(*d, {{2, "Bob walks in."}, {3, "BOB"}, {5, "Hello there."}, {2, "He sits."}});
  const QString before = d->Text;
  const QStringList records = recordsOf(*d);
  d->setSelection(1, 4, true);
  d->SelStart = 40;
  d->currentline = d->getLine(40);
  d->setCharPos();
  d->failDrawing = true;
  EXPECT_THROW(d->dragText(), platform::RuntimeException);
  EXPECT_EQ(d->Text, before);
  EXPECT_EQ(recordsOf(*d), records);
  EXPECT_FALSE(d->DragInsert);
  EXPECT_FALSE(d->pasting);
  EXPECT_FALSE(d->Cutting);
  EXPECT_FALSE(d->AddSpace);
  EXPECT_FALSE(d->NoSpaceAfter);
  EXPECT_TRUE(d->SmartReplace);
  EXPECT_FALSE(Methods::updatingScenes);
  EXPECT_TRUE(d->stepBreakProps.isEmpty());
  EXPECT_TRUE(history().actions.isEmpty());
  expectModelInvariant(*d);
  // The editor works on: the next drag moves.
  drag(1, 4, 40);
  EXPECT_NE(d->Text, before);
  expectModelInvariant(*d);
}

// ---- Script editors ----

// Bob walks in. | BOB | (softly) | Hello there. | He sits. | The end.
const QList<QPair<int, QString>> kScene{{2, "Bob walks in."}, {3, "BOB"},      {4, "(softly)"},
                                        {5, "Hello there."},  {2, "He sits."}, {2, "The end."}};

TEST_F(DragText, AWholeSpeechWithItsCueAndParentheticalMovesForwardAndBack) {
  openDrag(true);
  loadScript(*d, kScene);
  const QString before = d->Text;
  const QStringList records = recordsOf(*d);
  // "BOB|(softly)|Hello there.|" in front of "The end."
  drag(15, 26, 50);
  EXPECT_EQ(d->Text, para("Bob walks in.|He sits.|BOB|(softly)|Hello there.|The end."));
  EXPECT_EQ(paragraphElements(*d), (QList<int>{2, 2, 3, 4, 5, 2}));
  EXPECT_EQ(selected(), para("BOB|(softly)|Hello there.|"));
  expectModelInvariant(*d);
  expectUndoRedo(before, records);

  // Back to the top of the script.
  loadScript(*d, kScene);
  history().Reset();
  drag(15, 26, 1);
  EXPECT_EQ(d->Text, para("BOB|(softly)|Hello there.|Bob walks in.|He sits.|The end."));
  EXPECT_EQ(paragraphElements(*d), (QList<int>{3, 4, 5, 2, 2, 2}));
  expectModelInvariant(*d);
}

TEST_F(DragText, DialogueMovedBelowActionTakesItsSpeakerAlongAndKeepsOneBehind) {
  openDrag(true);
  loadScript(*d, kScene);
  const QString before = d->Text;
  const QStringList records = recordsOf(*d);
  // "Hello there." to the start of "The end.": it arrives with its speaker's cue.
  drag(28, 12, 50);
  EXPECT_EQ(d->Text, para("Bob walks in.|BOB|(softly)|He sits.|BOB|Hello there.|The end."));
  EXPECT_EQ(paragraphElements(*d), (QList<int>{2, 3, 4, 2, 3, 5, 2}));
  expectModelInvariant(*d);
  expectUndoRedo(before, records);
}

TEST_F(DragText, AParagraphDroppedIntoDialogueLeavesTheRestWithItsSpeaker) {
  openDrag(true);
  loadScript(*d, kScene);
  // "He sits." into "Hello there." in front of "there".
  drag(41, 9, 34);
  EXPECT_EQ(d->Text, para("Bob walks in.|BOB|(softly)|Hello |He sits.|BOB|there.|The end."));
  EXPECT_EQ(paragraphElements(*d), (QList<int>{2, 3, 4, 5, 2, 3, 5, 2}));
  expectModelInvariant(*d);
}

TEST_F(DragText, AWordMovesAcrossAStepEndAndEveryMarkerStays) {
  openDrag(true, [](DragField& e) { e.FullContentMode = true; });
  loadSteps(*d, {{{2, "Rain falls hard."}}, {{2, "Wind blows."}}, {}});
  ASSERT_EQ(d->Text, para("Rain falls hard.|Wind blows.||"));
  const QString before = d->Text;
  const QStringList records = recordsOf(*d);
  const QString steps = stepsOf(*d);
  // "hard" into the second step, in front of "blows".
  drag(12, 4, 23);
  EXPECT_EQ(d->Text, para("Rain falls.|Wind hard blows.||"));
  EXPECT_EQ(stepsOf(*d), QString(12, QLatin1Char('1')) + QString(17, QLatin1Char('2')) + QStringLiteral("3"));
  EXPECT_EQ(selected(), QStringLiteral("hard"));
  EXPECT_EQ(host->sceneListRequests, 1);
  expectModelInvariant(*d);
  expectUndoRedo(before, records);
  // And back across the marker.
  drag(18, 4, 11);
  EXPECT_EQ(d->Text, para("Rain falls hard.|Wind blows.||"));
  EXPECT_EQ(stepsOf(*d), steps);
  expectModelInvariant(*d);
}

TEST_F(DragText, AStepEndMarkerInsideTheMovedTextStaysAtTheOldPlace) {
  openDrag(true, [](DragField& e) { e.FullContentMode = true; });
  loadSteps(*d, {{{2, "One two."}}, {{2, "Three four."}}, {{2, "Five."}}});
  const int markers = int(d->Text.count(CR));
  // "two.|Three" (across the end of step 1) in front of "Five.".
  drag(5, 10, 22);
  EXPECT_EQ(d->Text.count(CR), markers + 1) << d->Text.toStdString();
  EXPECT_TRUE(d->Text.startsWith(para("One")));
  EXPECT_TRUE(d->isStepEnd(int(d->Text.size())));
  expectModelInvariant(*d);
}

// ---- What the analysis of a drop decides ----

// The drag state after the analysis, in one line.
QString describe(const DragField::DragMove& M, bool ran) {
  QString moved = M.moved;
  moved.replace(CR, QLatin1Char('|'));
  QStringList flags;
  auto flag = [&](bool on, const char* name) {
    if (on) flags << QLatin1String(name);
  };
  flag(M.keepFormat, "keep");
  flag(M.spaceBeforeRemoved, "spaceBefore");
  flag(M.spaceAfterRemoved, "spaceAfter");
  flag(M.ownParagraph, "own");
  flag(M.parensAdded, "parens");
  flag(M.dropMovedBack, "movedBack");
  flag(M.trailingBreakCut, "trailingCut");
  flag(M.breakPrepended, "breakBefore");
  flag(M.followingBreakTaken, "followingTaken");
  flag(M.breakAppended, "breakAfter");
  flag(M.speakerCueAdded, "cue");
  flag(M.dropCueAdded, "dropCue");
  flag(M.parensStripped, "stripped");
  flag(M.openParenAdded, "openAdded");
  flag(M.closeParenAdded, "closeAdded");
  flag(M.closeParenTaken, "closeTaken");
  flag(M.closeParenPrepended, "closeBefore");
  flag(M.openParenAppended, "openAfter");
  flag(M.cutInsideParenthetical, "cutInside");
  return QStringLiteral("%1 drop %2 source %3+%4 '%5' %6/%7/%8 %9")
      .arg(ran ? QStringLiteral("moves") : QStringLiteral("no-op"))
      .arg(M.drop)
      .arg(M.start)
      .arg(M.length)
      .arg(moved)
      .arg(M.firstSelElement)
      .arg(M.lastSelElement)
      .arg(M.dropElement)
      .arg(flags.join(QLatin1Char(' ')))
      .trimmed();
}

TEST_F(DragText, TheAnalysisFitsSourceTextAndDropToTheParagraphs) {
  openDrag(true);
  // BOB | Hi. | Runs. | AMY | Bye. | Walks.
  const QList<QPair<int, QString>> twoSpeakers{{3, "BOB"}, {5, "Hi."}, {2, "Runs."}, {3, "AMY"}, {5, "Bye."}, {2, "Walks."}};
  // BOB | (softly) | Hi. | (loud now) | Bye.
  const QList<QPair<int, QString>> parentheticals{{3, "BOB"}, {4, "(softly)"}, {5, "Hi."}, {4, "(loud now)"}, {5, "Bye."}};
  struct Case {
    const char* what;
    const QList<QPair<int, QString>>* script;
    int start, length, drop;
    bool retain;
    const char* expected;
  };
  const Case cases[] = {
      {"end of the paragraph right before the selection", &kScene, 15, 3, 14, true,
       "no-op drop 14 source 15+3 'BOB' 0/0/0"},
      {"end of another paragraph: the start of the next", &kScene, 41, 2, 27, true,
       "moves drop 28 source 41+2 'He|BOB|' 2/2/5 keep breakAfter dropCue"},
      {"a leading break stays", &kScene, 14, 4, 50, true, "moves drop 50 source 15+4 'BOB|' 3/3/2 keep followingTaken"},
      {"part of one element without retained formats", &kScene, 5, 5, 45, false, "moves drop 45 source 5+5 'walks' 2/2/2"},
      {"part of two elements without retained formats", &kScene, 5, 12, 45, false,
       "moves drop 45 source 5+12 'walks in.|BO|' 2/3/2 keep breakAfter"},
      {"whole dialogue onto the end of the dialogue before an action", &twoSpeakers, 5, 4, 24, true,
       "moves drop 23 source 5+4 'Hi.' 5/5/5 keep movedBack trailingCut"},
      {"a whole parenthetical into another loses its parentheses", &parentheticals, 5, 9, 23, true,
       "moves drop 23 source 5+9 'softly' 4/4/4 keep own stripped"},
      {"from just inside a parenthetical: its opening goes along", &parentheticals, 6, 11, 30, true,
       "moves drop 30 source 5+13 '|(softly)|Hi.|' 4/5/5 keep breakBefore followingTaken"},
      {"dialogue below an action arrives with its speaker", &kScene, 28, 12, 50, true,
       "moves drop 50 source 28+13 'BOB|Hello there.|' 5/5/2 keep followingTaken cue"},
      {"a paragraph into dialogue brings the speaker back after it", &kScene, 41, 9, 34, true,
       "moves drop 34 source 41+9 '|He sits.|BOB|' 2/2/5 keep breakBefore dropCue"},
  };
  for (const Case& c : cases) {
    setPref("retainFormat", c.retain);
    loadScript(*d, *c.script);
    d->setSelection(c.start, c.length, true);
    d->SelStart = c.drop;
    d->currentline = d->getLine(c.drop);
    d->setCharPos();
    DragField::DragMove M;
    d->beginDragMove(M);
    ASSERT_TRUE(M.dropValid) << c.what;
    const bool ran = d->analyseDraggedSelection(M);
    if (ran && M.keepFormat) d->fitDraggedDialogue(M);
    EXPECT_EQ(describe(M, ran), QString::fromUtf8(c.expected)) << c.what;
    EXPECT_EQ(d->Text, loadedTextOf(*c.script)) << c.what << ": the analysis changes no text";
  }
}

}  // namespace
