// Completion in the real main window's script editor, driven by real keys: suggestions while
// typing, Tab and Return accepting them as one "Auto-Complete" step, the separators Tab adds to a
// heading, character names, extensions and the guessed speaker, the choices on a space and on an
// emptied cue, learning finished paragraphs, and the popup's placing, keys and deferred close.
#include <QListWidget>
#include <QTest>

#include "ScriptViewFixture.h"
#include "editor/AutoComplete.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ShotList.h"
#include "undo/UndoStack.h"

namespace {

using namespace scriptview;
namespace G = CanvasFieldGlobals;

enum { Transition = 6, Shot = 7 };

// The script editor's caret line and insertion switches, for the checks that read them.
struct ScriptPeek : CanvasField {
  using CanvasField::pasting;
  using CanvasField::XPageOffset;
  using CanvasField::YPos;
};

class AutoComplete : public ScriptViewTest {
 protected:
  void SetUp() override {
    ScriptViewTest::SetUp();
    if (HasFatalFailure()) return;
    // The script editor's settings as the start-up applies them: the built-in lists and the
    // completion switches of fresh preferences (all on).
    main->setScriptField();
  }
  void TearDown() override {
    G::ACOff();
    settle();
    ScriptViewTest::TearDown();
  }

  // The script of one step with these paragraphs, shown in the Script view with the caret at the
  // end and the keyboard in the script editor.
  void start(std::initializer_list<Para> paragraphs) {
    setSteps({script(paragraphs)});
    view(1);
    scriptField->setFocus(Qt::OtherFocusReason);
    scriptField->updateCharPos(int(scriptField->Text.size()) + 1, true);
    QApplication::processEvents();
  }
  void type(const QString& text) {
    QTest::keyClicks(scriptField, text);
    QApplication::processEvents();
  }
  void key(Qt::Key k) {
    QTest::keyClick(scriptField, k);
    QApplication::processEvents();
  }
  QList<Para> paragraphs() const {
    QList<Para> out;
    const QString& t = scriptField->Text;
    int start = 1;
    for (int i = 1; i <= t.size() + 1; ++i) {
      if (i <= t.size() && t.at(i - 1) != CR) continue;
      const int first = start == 1 ? 1 : start + 1;
      out.append({scriptField->props.at(start)->element, t.mid(first - 1, i - first)});
      start = i;
    }
    return out;
  }
  UndoStack& history() { return main->uMgr; }
  ScriptPeek& peek() { return static_cast<ScriptPeek&>(*scriptField); }
  QString lastMenuText() {
    const UndoStack& h = history();
    return h.index >= 0 && h.index < h.actions.size() ? h.actions.at(h.index)->menuText : QString();
  }
  QListWidget* rows() { return AutoCompleteWindow::instance()->ACListbox; }
  QStringList rowTexts() {
    QStringList out;
    for (int i = 0; i < rows()->count(); ++i) out << rows()->item(i)->text();
    return out;
  }
};

TEST_F(AutoComplete, TheBuiltInListsAreExact) {
  G::ACCharacters = {QStringLiteral("X")};
  G::ACIntros.clear();
  G::ACIntroSeparator.clear();
  G::resetAC();
  EXPECT_EQ(G::ACIntros, (QStringList{"INT", "EXT", "I/E"}));
  EXPECT_TRUE(G::ACCharacters.isEmpty());
  EXPECT_TRUE(G::ACLocations.isEmpty());
  EXPECT_EQ(G::ACExtensions, (QStringList{"(V.O.)", "(O.S.)", "(O.C.)", "(CONT'D)", "(SUBTITLE)"}));
  ASSERT_EQ(G::ACTimes.size(), 15);
  EXPECT_EQ(G::ACTimes.first(), QStringLiteral("DAY"));
  EXPECT_EQ(G::ACTimes.last(), QStringLiteral("INTERCUT"));
  ASSERT_EQ(G::ACTransitions.size(), 13);
  EXPECT_EQ(G::ACTransitions.at(3), QStringLiteral("FADE IN:"));
  EXPECT_EQ(G::ACTransitions.last(), QStringLiteral("BACK TO:"));
  ASSERT_EQ(G::shotList.size(), 173);
  EXPECT_EQ(G::shotList.first(), QStringLiteral("INSERT: "));
  EXPECT_EQ(G::shotList.last(), QStringLiteral("THE SOUND OF "));
  // Near-twins stay apart: the blank belongs to the entry.
  EXPECT_TRUE(G::shotList.contains(QStringLiteral("ADJACENT ")) && G::shotList.contains(QStringLiteral("ADJACENT")));
  EXPECT_EQ(G::ACIntroSeparator, QStringLiteral(". "));
  EXPECT_EQ(G::ACTimeSeparator, QStringLiteral(" - "));
  EXPECT_EQ(App::prefs()->GetColor(QStringLiteral("ACColor")), QColor(128, 128, 128));
  // A second reset doubles nothing.
  G::resetAC();
  EXPECT_EQ(G::shotList.size(), 173);
  EXPECT_EQ(G::ACIntros.size(), 3);
}

TEST_F(AutoComplete, ALearnedHeadingCompletesAndTabAndReturnAcceptItAsOneStepEach) {
  start({{Heading, ""}});
  type(QStringLiteral("INT. KITCHEN - DAY"));
  key(Qt::Key_Return);
  EXPECT_EQ(G::ACLocations, QStringList{QStringLiteral("KITCHEN")});
  EXPECT_EQ(G::ACTimes.count(QStringLiteral("DAY")), 1) << "a known time is not learned twice";
  EXPECT_EQ(G::ACIntros.size(), 3);

  // The next heading: typing an intro in an Action paragraph makes it a heading.
  ASSERT_EQ(paragraphs().last().element, Action);
  type(QStringLiteral("INT."));
  EXPECT_EQ(paragraphs().last().element, Heading);
  type(QStringLiteral(" KIT"));
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACField, scriptField);
  EXPECT_EQ(G::ACText, QStringLiteral("CHEN - ")) << "the time separator follows a location";
  EXPECT_EQ(G::ACBreak, -1);
  EXPECT_TRUE(G::ACOpen);
  EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("KITCHEN - ")});
  EXPECT_EQ(scriptField->Text.section(CR, -1), QStringLiteral("INT. KIT")) << "a suggestion inserts nothing";

  const qsizetype before = history().actions.size();
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().last(), (Para{Heading, QStringLiteral("INT. KITCHEN - ")}));
  EXPECT_EQ(history().actions.size(), before + 1);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Auto-Complete"));
  // The heading now wants its time: the times are offered, the first one suggested.
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACText, QStringLiteral("DAY"));
  EXPECT_EQ(rowTexts(), G::ACTimes);

  key(Qt::Key_Return);
  const QList<Para> p = paragraphs();
  ASSERT_GE(p.size(), 3);
  EXPECT_EQ(p.at(p.size() - 2), (Para{Heading, QStringLiteral("INT. KITCHEN - DAY")}));
  EXPECT_EQ(p.last(), (Para{Action, QString()})) << "the heading's Return element follows";
  EXPECT_EQ(scriptField->SelStart, int(scriptField->Text.size()) + 1);
  EXPECT_EQ(history().actions.size(), before + 2);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Auto-Complete"));
  EXPECT_FALSE(G::autoCompleting);
  EXPECT_EQ(G::ACLocations, QStringList{QStringLiteral("KITCHEN")}) << "learned without a duplicate";

  // Each acceptance undoes as one step.
  history().Undo();
  EXPECT_EQ(paragraphs().last(), (Para{Heading, QStringLiteral("INT. KITCHEN - ")}));
  history().Undo();
  EXPECT_EQ(paragraphs().last(), (Para{Heading, QStringLiteral("INT. KIT")}));
}

TEST_F(AutoComplete, IntrosCompleteAndTabOnAnIntroOffersTheLocations) {
  G::ACLocations = {QStringLiteral("HOUSE"), QStringLiteral("HARBOUR")};
  start({{Heading, ""}});
  type(QStringLiteral("in"));
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACText, QStringLiteral("T. ")) << "the entry's own case, with the intro separator";
  EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("INT. ")});
  key(Qt::Key_Tab);
  // The typed letters keep their case (the first one capitalised as a sentence's start).
  EXPECT_EQ(paragraphs().last().text.toUpper(), QStringLiteral("INT. "));
  EXPECT_TRUE(paragraphs().last().text.endsWith(QStringLiteral("nT. ")));
  EXPECT_EQ(G::ACText, QStringLiteral("HOUSE"));
  EXPECT_EQ(rowTexts(), G::ACLocations);
  // The highlight moves with the arrow keys and the suggestion follows it.
  key(Qt::Key_Down);
  EXPECT_EQ(rows()->currentRow(), 1);
  EXPECT_EQ(G::ACText, QStringLiteral("HARBOUR"));
  EXPECT_TRUE(G::ACOpen);
  key(Qt::Key_Down);  // at the last row: stays
  EXPECT_EQ(rows()->currentRow(), 1);
  EXPECT_TRUE(G::autoCompleting);
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().last().text.toUpper(), QStringLiteral("INT. HARBOUR - "));
}

TEST_F(AutoComplete, TabOnAHeadingAddsTheSeparatorItNeedsNext) {
  struct Case {
    const char* typed;
    const char* after;
    bool offersTimes;
  };
  const Case cases[] = {
      {"INT", "INT. ", false},
      {"INT.", "INT. ", false},
      {"INT. ", "INT. ", false},
      {"INT. HOUSE", "INT. HOUSE - ", true},
      {"INT. HOUSE ", "INT. HOUSE - ", true},
      {"INT. HOUSE -", "INT. HOUSE - ", true},
      {"INT. HOUSE - ", "INT. HOUSE - ", true},
  };
  G::ACLocations = {QStringLiteral("HOUSE")};
  for (const Case& c : cases) {
    start({{Heading, QString::fromLatin1(c.typed)}});
    G::ACOff();
    key(Qt::Key_Tab);
    EXPECT_EQ(paragraphs().last(), (Para{Heading, QString::fromLatin1(c.after)})) << c.typed;
    EXPECT_EQ(G::autoCompleting && G::ACText == QStringLiteral("DAY"), c.offersTimes) << c.typed;
    G::ACOff();
    settle();
  }
  // A heading that has its time: Tab goes on to the next paragraph.
  start({{Heading, QStringLiteral("INT. HOUSE - DAY")}});
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().size(), 2);
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("INT. HOUSE - DAY"));
}

TEST_F(AutoComplete, AnEmptySeparatorIsNeverFoundInAHeading) {
  G::ACTimeSeparator.clear();
  start({{Heading, QStringLiteral("INT. HOUSE")}});
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("INT. HOUSE")) << "nothing to add";
  EXPECT_EQ(paragraphs().size(), 2) << "Tab switched the element instead";
  // Learning splits nothing at an empty separator.
  start({{Heading, QStringLiteral("INT. BEACH - DAY")}});
  ::AutoComplete::addAC(*scriptField);
  EXPECT_EQ(G::ACLocations, (QStringList{"HOUSE", "BEACH - DAY"})) << "the first heading was learned whole too";
  EXPECT_EQ(G::ACTimes.size(), 15);
}

TEST_F(AutoComplete, FinishedParagraphsAreLearnedOnce) {
  struct Case {
    int element;
    const char* text;
    QStringList locations, times, characters, extensions, transitions, intros;
  };
  const Case cases[] = {
      {Heading, "int. kitchen - night", {"KITCHEN"}, {}, {}, {}, {}, {}},
      {Heading, "EXT. BEACH HOUSE - LATER - DAY", {"BEACH HOUSE"}, {"LATER - DAY"}, {}, {}, {}, {}},
      {Heading, "EXT. ST. LOUIS STATION - DAY", {"ST"}, {}, {}, {}, {}, {}},
      {Heading, "INT.KITCHEN - DAY", {}, {}, {}, {}, {}, {}},
      {Heading, "ROOFTOP", {"ROOFTOP"}, {}, {}, {}, {}, {}},
      {Heading, "INT. ", {}, {}, {}, {}, {}, {}},
      {Heading, "INN. YARD", {"YARD"}, {}, {}, {}, {}, {"INN"}},
      {Character, "JOHN (V.O.)", {}, {}, {"JOHN"}, {}, {}, {}},
      {Character, "MARY (CONT'D) (O.S.)", {}, {}, {"MARY"}, {"(CONT'D) (O.S.)"}, {}, {}},
      {Character, "(V.O.)", {}, {}, {}, {}, {}, {}},
      {Transition, "SMASH CUT TO:", {}, {}, {}, {}, {"SMASH CUT TO:"}, {}},
      {Transition, "cut to:", {}, {}, {}, {}, {}, {}},
      {Action, "INT. SOMEWHERE - DAY", {}, {}, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    G::resetAC();
    const QStringList times = G::ACTimes, extensions = G::ACExtensions, transitions = G::ACTransitions,
                      intros = G::ACIntros;
    start({{c.element, QString::fromLatin1(c.text)}});
    ::AutoComplete::addAC(*scriptField);
    ::AutoComplete::addAC(*scriptField);  // twice: nothing doubles
    EXPECT_EQ(G::ACLocations, c.locations) << c.text;
    EXPECT_EQ(G::ACTimes, times + c.times) << c.text;
    EXPECT_EQ(G::ACCharacters, c.characters) << c.text;
    EXPECT_EQ(G::ACExtensions, extensions + c.extensions) << c.text;
    EXPECT_EQ(G::ACTransitions, transitions + c.transitions) << c.text;
    EXPECT_EQ(G::ACIntros, intros + c.intros) << c.text;
  }
}

TEST_F(AutoComplete, CharacterNamesCompleteAndANewCueIsOfferedTheSpeakerBeforeTheLast) {
  start({{Action, QStringLiteral("They sit.")}, {Character, ""}});
  type(QStringLiteral("MARY"));
  key(Qt::Key_Return);  // a cue with no suggestion: Dialogue follows, the name is learned
  EXPECT_EQ(G::ACCharacters, QStringList{QStringLiteral("MARY")});
  type(QStringLiteral("Hello."));
  key(Qt::Key_Return);
  key(Qt::Key_Tab);  // the empty Action paragraph becomes a cue: nobody spoke before MARY
  EXPECT_EQ(paragraphs().last().element, Character);
  EXPECT_FALSE(G::autoCompleting);
  type(QStringLiteral("JOHN"));
  key(Qt::Key_Return);
  type(QStringLiteral("Hi."));
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  // MARY spoke before JOHN.
  ASSERT_EQ(paragraphs().last().element, Character);
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACText, QStringLiteral("MARY"));
  key(Qt::Key_Tab);  // with extension completion on, the caret stays on the cue
  EXPECT_EQ(paragraphs().last(), (Para{Character, QStringLiteral("MARY")}));
  EXPECT_EQ(lastMenuText(), QStringLiteral("Auto-Complete"));

  // A typed prefix completes a name.
  key(Qt::Key_Return);
  type(QStringLiteral("Yes."));
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  EXPECT_EQ(G::ACText, QStringLiteral("JOHN"));
  type(QStringLiteral("jo"));
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACText, QStringLiteral("HN"));
  key(Qt::Key_Return);
  EXPECT_EQ(paragraphs().at(paragraphs().size() - 2).text, QStringLiteral("JoHN")) << "typed letters keep their case";
  EXPECT_EQ(paragraphs().last().element, Dialogue);
}

TEST_F(AutoComplete, TabOnACueOpensTheExtensionAndOffersTheExtensions) {
  start({{Character, QStringLiteral("JOHN")}});
  const qsizetype before = history().actions.size();
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("JOHN ("));
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACText, QStringLiteral("V.O.)"));
  EXPECT_EQ(rowTexts(), G::ACExtensions);
  EXPECT_EQ(history().actions.size(), before + 1);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Auto-Complete"));
  key(Qt::Key_Down);
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("JOHN (O.S.)"));
  // A cue that has its extension: Tab is the ordinary Tab.
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().size(), 2);
  // Undo takes the extension and then its opening away.
  history().Undo();
  history().Undo();
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("JOHN ("));
  history().Undo();
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("JOHN"));
}

TEST_F(AutoComplete, ATypedTransitionOrFadeInSwitchesTheParagraph) {
  start({{Action, QStringLiteral("x")}, {Action, ""}});
  type(QStringLiteral("CUT TO:"));
  QList<Para> p = paragraphs();
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p.at(1), (Para{Transition, QStringLiteral("CUT TO:")}));
  EXPECT_EQ(p.last().element, Heading) << "a Transition's Return element";

  start({{Action, QStringLiteral("x")}, {General, ""}});
  type(QStringLiteral("fade in:"));
  p = paragraphs();
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p.at(1).element, Shot);
  EXPECT_EQ(p.at(1).text.toLower(), QStringLiteral("fade in:"));
  EXPECT_EQ(p.last().element, Action);

  // The same text typed in a Transition changes nothing.
  start({{Action, QStringLiteral("x")}, {Transition, ""}});
  type(QStringLiteral("CUT TO:"));
  EXPECT_EQ(paragraphs().size(), 2);

  // Reached by deleting, the same text stays where it is.
  start({{General, QStringLiteral("Fade In:x")}});
  key(Qt::Key_Backspace);
  EXPECT_EQ(paragraphs(), (QList<Para>{{General, QStringLiteral("Fade In:")}}));
}

TEST_F(AutoComplete, ASpaceOnAnEmptyHeadingOffersTheIntros) {
  start({{Heading, ""}});
  key(Qt::Key_Space);
  EXPECT_EQ(scriptField->Text, QString()) << "the space is not typed";
  ASSERT_TRUE(G::autoCompleting);
  EXPECT_EQ(G::ACText, QStringLiteral("INT. "));
  EXPECT_EQ(rowTexts(), (QStringList{"INT. ", "EXT. ", "I/E. "}));
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_EQ(paragraphs().first(), (Para{Heading, QStringLiteral("EXT. ")}));
  // After text, a space is typed.
  start({{Heading, QStringLiteral("INT.")}});
  key(Qt::Key_Space);
  EXPECT_EQ(scriptField->Text, QStringLiteral("INT. "));
}

TEST_F(AutoComplete, EmptyingACueOffersEveryCharacterName) {
  G::ACCharacters = {QStringLiteral("MARY"), QStringLiteral("JOHN")};
  start({{Character, QStringLiteral("X")}});
  key(Qt::Key_Backspace);
  ASSERT_TRUE(G::ACOpen);
  EXPECT_TRUE(G::ACCharacterNames);
  EXPECT_EQ(AutoCompleteWindow::instance()->title->text(), QStringLiteral(" Character Choices"));
  EXPECT_EQ(rowTexts(), G::ACCharacters);
  EXPECT_EQ(G::ACText, QStringLiteral("MARY"));
  settle();
  EXPECT_TRUE(AutoCompleteWindow::instance()->isVisible()) << "an earlier queued close does not take it away";
  key(Qt::Key_Tab);
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("MARY"));
  settle();
  // The next popup does not keep the character title.
  type(QStringLiteral(" "));
  G::ACOff();
  settle();
  start({{Heading, ""}});
  key(Qt::Key_Space);
  EXPECT_EQ(AutoCompleteWindow::instance()->title->text(), QStringLiteral(" Auto-Complete"));
}

TEST_F(AutoComplete, ThePopupStandsUnderTheCaretLineAndClosesOnTheDeferredQueue) {
  G::ACLocations = {QStringLiteral("HOUSE")};
  start({{Heading, QStringLiteral("INT. ")}});
  type(QStringLiteral("H"));
  AutoCompleteWindow* popup = AutoCompleteWindow::instance();
  ASSERT_TRUE(G::ACOpen);
  ASSERT_TRUE(popup->isVisible());
  const QPoint caretTop = scriptField->mapToGlobal(QPoint(0, peek().YPos));
  EXPECT_GT(popup->y(), caretTop.y()) << "below the caret line";
  EXPECT_LT(popup->y(), caretTop.y() + 60);
  const int lineLeft = scriptField->mapToGlobal(QPoint(scriptField->getXOffset(scriptField->SelStart), 0)).x();
  EXPECT_NEAR(popup->x(), lineLeft - peek().XPageOffset + 3, 2);
  EXPECT_GE(popup->width(), 150);
  EXPECT_LE(popup->width(), 300);

  // A key that ends the completion: the popup waits for its deferred close, which a later
  // deferred action does not push out. No event processing after the key: the queue's timer is
  // 1 ms, and a busy machine would run the close before it could be seen waiting.
  QTest::keyClick(scriptField, 'x');
  EXPECT_FALSE(G::ACOpen);
  EXPECT_FALSE(G::autoCompleting);
  EXPECT_TRUE(main->pendingActions().contains(QStringLiteral("closeAC")));
  main->runGlitchTimer(QStringLiteral("nothing to run"));
  settle();
  // A loaded machine may run the queue late: wait for it to be empty.
  for (int i = 0; i < 400 && !main->pendingActions().isEmpty(); ++i) QTest::qWait(5);
  EXPECT_FALSE(popup->isVisible());

  // A completion that opens again before the close has run keeps its popup.
  key(Qt::Key_Backspace);
  ASSERT_TRUE(G::ACOpen);
  type(QStringLiteral("x"));
  key(Qt::Key_Backspace);
  EXPECT_TRUE(G::ACOpen);
  settle();
  EXPECT_TRUE(popup->isVisible());
}

TEST_F(AutoComplete, AClickOnARowCompletesIt) {
  G::ACLocations = {QStringLiteral("HOUSE"), QStringLiteral("HALL")};
  start({{Heading, QStringLiteral("INT. ")}});
  type(QStringLiteral("H"));
  ASSERT_EQ(rows()->count(), 2);
  EXPECT_EQ(G::ACLength, 2);
  const QRect second = rows()->visualItemRect(rows()->item(1));
  QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, second.center());
  QApplication::processEvents();
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("INT. HALL - ")) << "the row less what was typed";
  settle();
  EXPECT_FALSE(G::settingAC) << "cleared by the deferred close";
}

TEST_F(AutoComplete, AcceptingRestoresTheInsertionSwitches) {
  start({{Action, QStringLiteral("IN")}});
  scriptField->SmartReplace = true;
  G::ACText = QStringLiteral("X");
  G::autoCompleting = true;
  key(Qt::Key_Tab);
  EXPECT_FALSE(peek().pasting);
  EXPECT_TRUE(scriptField->SmartReplace);
  // Read-only: no text, the completion ends.
  scriptField->ReadOnly = true;
  G::ACText = QStringLiteral("Y");
  G::autoCompleting = true;
  ::AutoComplete::tabAC(*scriptField);
  EXPECT_EQ(paragraphs().first().text, QStringLiteral("INX"));
  EXPECT_FALSE(G::autoCompleting);
  scriptField->ReadOnly = false;
}

TEST_F(AutoComplete, ZoomMovesTheOpenPopupWithTheCaret) {
  G::ACLocations = {QStringLiteral("HOUSE")};
  start({{Heading, QStringLiteral("INT. ")}});
  type(QStringLiteral("H"));
  ASSERT_TRUE(G::ACOpen);
  const QPoint before = AutoCompleteWindow::instance()->pos();
  scriptField->setZoom(2.0f);
  QApplication::processEvents();
  EXPECT_NE(AutoCompleteWindow::instance()->pos(), before);
  EXPECT_EQ(AutoCompleteWindow::instance()->pos().y(),
            scriptField->mapTo(scriptField->window(), QPoint(0, 0)).y() + peek().YPos + 35 +
                scriptField->window()->mapToGlobal(QPoint(0, 0)).y());
}

}  // namespace
