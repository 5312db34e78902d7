// Page breaking: page steps, smart breaks that keep headings, cues and dialogue together, the
// forced-break marks and their take-backs, the early stop of an incremental pass, and a property
// test that an incremental pass after any edit gives exactly the layout of a full pass.
#include <QRandomGenerator>
#include <vector>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "ScriptGenerator.h"

namespace {

const QChar CR(13);

QString repeated(const QString& paragraph, int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << paragraph;
  return list.join(CR);
}

class PageStepTest : public ::testing::Test {
 protected:
  void open(int pageHeight) { openLayoutField(f, false, 612, pageHeight); }
  LayoutField f;
};

TEST_F(PageStepTest, APageStepsOnlyPastThePageBottom) {
  open(792);
  const int th = f.zoomlineheight;
  // Five lines end exactly at the page bottom: the sixth opens page 2.
  open(36 + 5 * th + 36);
  f.setTextAndStyle(repeated(QStringLiteral("x"), 12), QString());
  ASSERT_EQ(f.lines, 12);
  EXPECT_EQ(f.PageAtLine.mid(1), (QList<int>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));
  EXPECT_EQ(f.Pages, 3);
  EXPECT_EQ(f.PageStartID.size(), 4);
  // One pixel less and only four fit.
  open(36 + 5 * th + 36 - 1);
  f.setTextAndStyle(repeated(QStringLiteral("x"), 12), QString());
  EXPECT_EQ(f.PageAtLine.mid(1, 5), (QList<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(f.getLineOnPage(5), 1);
  EXPECT_EQ(f.getLineOnPage(7), 3);
}

TEST_F(PageStepTest, PageStartsCarryTheirIdentifiers) {
  open(792);
  f.setTextAndStyle(repeated(QStringLiteral("line"), 150), QString());
  ASSERT_GE(f.Pages, 3);
  for (int page = 2; page <= f.Pages; ++page) {
    const int first = f.getLastLineOfPage(page - 1) + 1;
    const charProps& r = *f.props.at(f.nLines.at(first));
    EXPECT_EQ(r.ID, f.PageStartID.at(page)) << "page " << page;
    EXPECT_TRUE(r.lineStart);
  }
  // Without smart breaks no record carries a forced break.
  for (int p = 1; p <= f.propsUBound(); ++p) EXPECT_FALSE(f.props.at(p)->forceBreak);
}

// Script layout with smart breaks on a short page, filled with General paragraphs so that a
// heading's last line is the page's last line.
class SmartBreakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    openLayoutField(f, true, 612, 400);
    f.SmartBreaks = true;
  }
  // Filler general lines, then the given paragraphs; answers the filler count at which the first
  // of `paragraphs` ends on page 1 and the next one begins page 2 without smart breaks.
  int fillerForBreakAfter(const QList<std::pair<int, QString>>& paragraphs, int breakAfter) {
    for (int n = 1; n < 60; ++n) {
      load(n, paragraphs, false);
      const int start = paragraphStart(n, paragraphs, breakAfter + 1);
      if (f.PageAtLine.at(f.getLine(start)) == 2 && f.PageAtLine.at(f.getLine(start - 1)) == 1) return n;
    }
    return -1;
  }
  void load(int filler, const QList<std::pair<int, QString>>& paragraphs, bool smart) {
    f.SmartBreaks = smart;
    QString text = repeated(QStringLiteral("x"), filler);
    // Every filler paragraph is General, single-spaced.
    QString style = styleRecord(1, false, 0, true);
    for (int p = 2; p < text.size(); p += 2) style += styleRecord(p, false, 0, true);
    for (const auto& [element, body] : paragraphs) {
      style += styleRecord(int(text.size()) + 1, false, element, true);
      text += CR + body;
    }
    f.setTextAndStyle(text, style);
  }
  // Position of the first character of paragraph `index` (0-based) of `paragraphs`.
  int paragraphStart(int filler, const QList<std::pair<int, QString>>& paragraphs, int index) {
    int position = 2 * filler;  // "x" and its break per filler line
    for (int i = 0; i < index; ++i) position += int(paragraphs.at(i).second.size()) + 1;
    return position + 1;
  }
  LayoutField f;
};

TEST_F(SmartBreakTest, ActionCloseToItsHeadingKeepsIt) {
  for (const int headingLength : {148, 149}) {
    SCOPED_TRACE(headingLength);
    // The action's break lies headingLength + 1 characters after the heading's.
    const QList<std::pair<int, QString>> script = {{1, QString(headingLength, QLatin1Char('H'))},
                                                   {2, QStringLiteral("Action without a full stop")}};
    const int filler = fillerForBreakAfter(script, 0);
    ASSERT_GT(filler, 0);
    load(filler, script, true);
    const int heading = paragraphStart(filler, script, 0), action = paragraphStart(filler, script, 1);
    const int headingPage = f.PageAtLine.at(f.getLine(heading));
    const int actionPage = f.PageAtLine.at(f.getLine(action));
    EXPECT_EQ(actionPage, 2);
    if (headingLength == 148) {
      EXPECT_EQ(headingPage, 2) << "the heading moves to the action's page";
      EXPECT_TRUE(f.props.at(heading - 1)->forceBreak) << "the moved break is marked";
    } else {
      EXPECT_EQ(headingPage, 1) << "150 characters away the action goes alone";
    }
  }
}

TEST_F(SmartBreakTest, CueParentheticalAndDialogueStayTogether) {
  struct Case {
    const char* name;
    QList<std::pair<int, QString>> script;
    int breakAfter;        // without smart breaks, the page breaks after this paragraph
    int expectedFirstOn2;  // with them, the first paragraph on page 2
  };
  const Case cases[] = {
      {"dialogue after its cue", {{3, QStringLiteral("ANNA")}, {5, QStringLiteral("Words without end")}}, 0, 0},
      {"dialogue after cue and parenthetical",
       {{3, QStringLiteral("ANNA")}, {4, QStringLiteral("(beat)")}, {5, QStringLiteral("Words without end")}}, 1, 0},
      {"dialogue after a parenthetical that follows no cue",
       {{2, QStringLiteral("Something happens")}, {4, QStringLiteral("(beat)")}, {5, QStringLiteral("Words")}}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int filler = fillerForBreakAfter(c.script, c.breakAfter);
    ASSERT_GT(filler, 0);
    load(filler, c.script, true);
    const int expected = paragraphStart(filler, c.script, c.expectedFirstOn2);
    EXPECT_EQ(f.PageAtLine.at(f.getLine(expected)), 2);
    EXPECT_EQ(f.PageAtLine.at(f.getLine(expected) - 1), 1);
  }
}

TEST_F(SmartBreakTest, ALongParagraphBreaksAtASentence) {
  // Sentences of about two lines; the break falls inside the paragraph at a sentence start.
  QStringList sentences;
  for (int i = 0; i < 30; ++i) sentences << QStringLiteral("This sentence number %1 is long enough to fill most of a line.").arg(i);
  const QList<std::pair<int, QString>> script = {{2, sentences.join(QLatin1Char(' '))}};
  load(3, script, true);
  ASSERT_GE(f.Pages, 2);
  const int first = f.getLastLineOfPage(1) + 1;
  const int start = f.nLines.at(first);
  EXPECT_EQ(f.Text.mid(start - 1, 4), QStringLiteral("This")) << "page 2 starts with a sentence";
  EXPECT_TRUE(f.props.at(start - 2)->forceBreak || f.props.at(start - 1)->forceBreak);
}

// Takes a layout and a full pass over the same text and checks they agree.
void expectSameAsFullPass(LayoutField& f, const std::string& where) {
  const LayoutSnapshot incremental = snapshot(f);
  f.fullWrap();
  const LayoutSnapshot full = snapshot(f);
  EXPECT_TRUE(incremental == full) << where << ": first difference " << firstDifference(incremental, full);
}

void typeAt(LayoutField& f, int position, const QString& text) {
  f.TextSelected = false;
  f.SelLength = 0;
  f.SelStart = position;
  f.currentline = f.getLine(position);
  f.addText(text);
}

void removeAt(LayoutField& f, int position, int count) {
  f.SelStart = position;
  f.currentline = f.getLine(position);
  f.setSelection(position, count, false);
  if (count == 1) {
    f.TextSelected = false;
    f.SelLength = 0;
  }
  f.Delete();
}

TEST_F(SmartBreakTest, MarkedBreaksAreTakenBackWhenTheTextBeforeThemChanges) {
  const QList<std::pair<int, QString>> script = {{1, QStringLiteral("INT. KITCHEN - DAY")},
                                                 {2, QStringLiteral("Action without a full stop")},
                                                 {3, QStringLiteral("ANNA")},
                                                 {5, QStringLiteral("Words. More words. Even more words.")}};
  const int filler = fillerForBreakAfter(script, 0);
  ASSERT_GT(filler, 0);
  load(filler, script, true);
  const int heading = paragraphStart(filler, script, 0);
  ASSERT_TRUE(f.props.at(heading - 1)->forceBreak);
  // Removing filler lines lets the heading and its action back onto page 1.
  removeAt(f, 1, 2);
  expectSameAsFullPass(f, "after removing a filler line");
  typeAt(f, 1, QStringLiteral("x\rx\rx\r"));
  expectSameAsFullPass(f, "after adding filler lines");
}

// Ten lines to a page: a heading, cue or parenthetical kept with a text longer than a page.
class LongKeptTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    openLayoutField(f, true);
    openLayoutField(f, true, 612, 36 + 10 * f.zoomlineheight + 36);
    f.SmartBreaks = true;
  }
  // Lays the paragraphs out; answers the position of each paragraph's first character.
  QList<int> load(const QList<std::pair<int, QString>>& paragraphs) {
    QString text, style;
    QList<int> starts;
    for (const auto& [element, body] : paragraphs) {
      style += styleRecord(text.isEmpty() ? 1 : int(text.size()) + 1, false, element, true);
      if (!text.isEmpty()) text += CR;
      starts << int(text.size()) + 1;
      text += body;
    }
    f.setTextAndStyle(text, style);
    return starts;
  }
  int pageOf(int position) { return f.PageAtLine.at(f.getLine(position)); }
  LayoutField f;
};

// Words without a full stop, so that no sentence offers a break.
QString words(const QString& stem, int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << stem + QString::number(i);
  return list.join(QLatin1Char(' '));
}

TEST_F(LongKeptTextTest, TheLongTextIsSplitAndNeverPartedFromWhatItKeeps) {
  const QString heading = QStringLiteral("INT. ROOM - DAY");
  const QString cue = QStringLiteral("ANNA");
  struct Case {
    const char* name;
    QList<std::pair<int, QString>> script;
    int kept;         // paragraph that must share a page with the first line of the next one
    int pageOfKept;   // the page it ends on
  };
  const Case cases[] = {
      {"a speech of 14 lines after its heading and cue, from the top of the page",
       {{1, heading}, {3, cue}, {5, words(QStringLiteral("word"), 70)}}, 1, 1},
      {"the same with a parenthetical",
       {{1, heading}, {3, cue}, {4, QStringLiteral("(quietly)")}, {5, words(QStringLiteral("word"), 70)}}, 2, 1},
      {"a cue low on the page before a speech longer than a page",
       {{1, heading}, {2, QStringLiteral("One")}, {2, QStringLiteral("Two")}, {2, QStringLiteral("Three")},
        {2, QStringLiteral("Four")}, {3, cue}, {5, words(QStringLiteral("word"), 70)}}, 5, 2},
      {"a cue and parenthetical low on the page before a speech longer than a page",
       {{1, heading}, {2, QStringLiteral("One")}, {2, QStringLiteral("Two")}, {2, QStringLiteral("Three")},
        {3, cue}, {4, QStringLiteral("(quietly)")}, {5, words(QStringLiteral("word"), 70)}}, 5, 2},
      {"a heading before an action longer than a page",
       {{0, QStringLiteral("One")}, {1, heading}, {2, words(QStringLiteral("act"), 200)}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<int> starts = load(c.script);
    const int text = c.kept + 1;
    ASSERT_GT(f.getLine(int(f.Text.size())) - f.getLine(starts.at(text)) + 1, 10) << "the text is longer than a page";
    EXPECT_EQ(pageOf(starts.at(c.kept)), c.pageOfKept);
    EXPECT_EQ(pageOf(starts.at(text)), c.pageOfKept) << "the text begins on the page of what it keeps";
    EXPECT_GT(pageOf(int(f.Text.size())), c.pageOfKept) << "and is split over the break";
    // No page holds only headings, cues and parentheticals.
    for (int page = 1; page <= f.Pages; ++page) {
      bool content = false;
      for (int k = 1; k <= f.lines; ++k)
        if (f.PageAtLine.at(k) == page && f.props.at(f.nLines.at(k))->element != 1 &&
            f.props.at(f.nLines.at(k))->element != 3 && f.props.at(f.nLines.at(k))->element != 4)
          content = true;
      EXPECT_TRUE(content) << "page " << page << " of " << f.Pages;
    }
    expectSameAsFullPass(f, "after loading");
    // Edits inside the long text keep the incremental pass equal to a full one.
    typeAt(f, int(f.Text.size()) + 1, QStringLiteral(" and more words"));
    expectSameAsFullPass(f, "after typing at the end");
    typeAt(f, starts.at(text), QStringLiteral("so "));
    expectSameAsFullPass(f, "after typing at the start of the text");
    removeAt(f, starts.at(text) + 20, 30);
    expectSameAsFullPass(f, "after deleting inside the text");
  }
  // The first case on its own: the page holds the heading, the cue and eight lines of the speech.
  load(cases[0].script);
  EXPECT_EQ(f.getLastLineOfPage(1), 10);
  EXPECT_EQ(f.Pages, 2);
}

TEST_F(LongKeptTextTest, APassStartingAtAMovedCueKeepsItWithItsText) {
  // Seven filler lines put the cue low on page 1; a moved break takes the cue, its parenthetical
  // and the first lines of its speech to the top of page 2, and the speech runs on past page 2.
  QList<std::pair<int, QString>> script;
  for (int i = 0; i < 7; ++i) script.append({0, QStringLiteral("x")});
  script.append({3, QStringLiteral("ANNA")});
  script.append({4, QStringLiteral("(quietly)")});
  script.append({5, words(QStringLiteral("word"), 70)});
  for (int i = 0; i < 60; ++i) script.append({0, QStringLiteral("y")});
  const QList<int> starts = load(script);
  const int cue = starts.at(7), speech = starts.at(9);
  ASSERT_EQ(pageOf(cue), 2);
  ASSERT_EQ(f.getLineOnPage(f.getLine(cue)), 1);
  EXPECT_EQ(pageOf(speech), 2);
  const LayoutSnapshot before = snapshot(f);
  // A character typed 52 lines below the cue: the pass starts at the top of page 2, where the
  // cue's paragraph break lies behind it.
  const int below = f.nLines.at(f.getLine(cue) + 52);
  f.currentline = f.getLine(below);
  ASSERT_EQ(f.getStartWrap(), f.getLine(cue));
  typeAt(f, below, QStringLiteral("z"));
  EXPECT_EQ(pageOf(speech), 2) << "the speech still begins on the cue's page";
  EXPECT_EQ(f.PageAtLine.mid(1, f.getLine(below) - 1), before.pageAtLine.mid(1, f.getLine(below) - 1));
  expectSameAsFullPass(f, "after typing below");
}

TEST_F(LongKeptTextTest, APassStartingInsideAParentheticalKeepsItsContinuationWidth) {
  // A parenthetical of about a hundred lines whose words fill a first line to its last column:
  // page 2 begins in the middle of it, and an edit fifty lines further on starts the pass there,
  // on a continuation line one bracket narrower than the paragraph's first line.
  load({{4, QStringList(800, QStringLiteral("ab a")).join(QLatin1Char(' '))}});
  ASSERT_GE(f.Pages, 7);
  const int pageTwo = f.getLastLineOfPage(1) + 1;
  ASSERT_NE(f.Text.at(f.nLines.at(pageTwo) - 2), CR);
  for (const int offset : {0, 1, 3, 6}) {
    SCOPED_TRACE(offset);
    const int position = f.nLines.at(pageTwo + 50 + offset) + 2;
    f.currentline = f.getLine(position);
    ASSERT_EQ(f.getStartWrap(), pageTwo);
    typeAt(f, position, QStringLiteral("x"));
    expectSameAsFullPass(f, "after typing below page 2");
  }
}

// Short pages and scripts with long speeches, parentheticals and actions: after random edits the
// incremental pass gives the layout of a full pass. Most of the seeds once found a fault.
class ShortPageWrapProperty : public ::testing::TestWithParam<quint32> {};

TEST_P(ShortPageWrapProperty, MatchesAFullPassOnShortPagesWithLongParagraphs) {
  QRandomGenerator rng(GetParam());
  const int elements[] = {1, 2, 3, 4, 5, 3, 5, 2, 0, 6, 7};
  for (int round = 0; round < 40; ++round) {
    LayoutField f;
    openLayoutField(f, true);
    openLayoutField(f, true, 612, 72 + (8 + int(rng.bounded(10))) * f.zoomlineheight);
    f.SmartBreaks = true;
    QString text, style;
    const int paragraphs = 10 + int(rng.bounded(30));
    for (int p = 0; p < paragraphs; ++p) {
      style += styleRecord(text.isEmpty() ? 1 : int(text.size()) + 1, false, elements[rng.bounded(11)], true, false,
                           int(rng.bounded(2)));
      if (!text.isEmpty()) text += CR;
      const int count = 1 + int(rng.bounded(rng.bounded(3) == 0 ? 150 : 15));
      QStringList list;
      for (int i = 0; i < count; ++i) list << QStringLiteral("w%1").arg(i) + (rng.bounded(20) == 0 ? "." : "");
      text += list.join(QLatin1Char(' '));
    }
    f.setTextAndStyle(text, style);
    for (int edit = 0; edit < 15; ++edit) {
      const int len = int(f.Text.size());
      const int position = 1 + int(rng.bounded(std::max(1, len)));
      const int kind = int(rng.bounded(4));
      if (kind == 0)
        typeAt(f, position, QStringLiteral("more words "));
      else if (kind == 1)
        typeAt(f, position, QStringLiteral("x"));
      else if (kind == 2 && position < len)
        removeAt(f, position, 1 + int(rng.bounded(std::min(40, len - position))));
      else
        typeAt(f, position, QString(CR));
      expectSameAsFullPass(f, "round " + std::to_string(round) + ", edit " + std::to_string(edit));
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(IncrementalWrapProperty, ShortPageWrapProperty,
                         ::testing::ValuesIn(std::vector<quint32>{3, 4, 6, 8, 11, 15, 21}));

TEST(EarlyStopTest, AnEditStopsAtTheSecondUnchangedPageStart) {
  LayoutField f;
  openLayoutField(f, false);
  f.setTextAndStyle(repeated(QStringLiteral("A line of some words"), 400), QString());
  ASSERT_GT(f.Pages, 6);
  // A record far beyond the edit keeps a mark that only a re-wrap of its page would overwrite.
  const int far = f.nLines.at(f.getLastLineOfPage(5) + 1);
  f.props.at(far)->element = 6;
  typeAt(f, 3, QStringLiteral("xyz"));
  EXPECT_EQ(f.props.at(far + 3)->element, 6) << "the pass stopped before page 6";
  const LayoutSnapshot incremental = snapshot(f);
  f.props.at(far + 3)->element = 0;
  f.fullWrap();
  EXPECT_EQ(incremental, snapshot(f)) << firstDifference(incremental, snapshot(f));
  EXPECT_EQ(f.updateWrapPos, 0);
}

// Random edits at page 1 and at page 100 of a generated screenplay: after each, the incremental
// pass must give exactly the lines and pages of a full pass over the edited text.
TEST(IncrementalWrapProperty, MatchesAFullPassAfterRandomEdits) {
  LayoutField f;
  openLayoutField(f, true);
  f.TopMargin = f.BottomMargin = 72;
  f.SmartBreaks = true;
  f.TextFont = QStringLiteral("Courier");
  f.createFontArrays();
  testsupport::loadScript(f, testsupport::generateScript(120, 7));
  ASSERT_GE(f.Pages, 100);
  const QString reference = f.Text;

  QRandomGenerator rng(20240611);
  const QStringList insertions = {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("."),
                                  QString(CR), QStringLiteral("some more words "), QStringLiteral("“é—”")};
  for (int round = 0; round < 36; ++round) {
    const int page = round % 2 == 0 ? 1 : 100;
    const int first = f.nLines.at(std::max(1, f.getLastLineOfPage(page - 1) + (page > 1 ? 1 : 0)));
    const int last = f.nLines.at(f.getLastLineOfPage(page) + 1) - 1;
    const int position = first + int(rng.bounded(std::max(1, last - first)));
    const int kind = int(rng.bounded(5));
    std::string what;
    if (kind <= 2) {
      const QString text = insertions.at(int(rng.bounded(int(insertions.size()))));
      typeAt(f, position, text);
      what = "typed at " + std::to_string(position);
    } else if (kind == 3) {
      removeAt(f, position, 1);
      what = "deleted at " + std::to_string(position);
    } else {
      removeAt(f, position, 1 + int(rng.bounded(40)));
      what = "deleted a range at " + std::to_string(position);
    }
    expectSameAsFullPass(f, "round " + std::to_string(round) + ", page " + std::to_string(page) + ", " + what);
    if (HasFailure()) break;
  }
  EXPECT_NE(f.Text, reference);
}

}  // namespace
