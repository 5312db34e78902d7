// Every layout run ends with consistent tables: generated screenplays of several seeds and texts
// made to be hard (a sentence longer than a page, a page shorter than a line, margins that leave
// no room).
#include <gtest/gtest.h>

#include "../../editor/LayoutTestSupport.h"
#include "LayoutTestSupport.h"
#include "ScriptGenerator.h"

using namespace layouttest;

namespace {

// Line starts rise and close at the length + 1, pages never fall and end at the page count, and
// every character's record names the line that holds it.
void expectConsistent(const Layout& l, const std::string& what) {
  const auto& d = l.module.laid;
  const int length = int(l.doc.text.size());
  ASSERT_EQ(d.nLines.size(), d.lines + 2) << what;
  ASSERT_EQ(d.PageAtLine.size(), d.lines + 1) << what;
  EXPECT_EQ(d.nLines.at(0), 0) << what;
  EXPECT_EQ(d.nLines.at(1), 1) << what;
  EXPECT_EQ(d.nLines.last(), length + 1) << what;
  for (int k = 1; k < d.lines; ++k) ASSERT_LT(d.nLines.at(k), d.nLines.at(k + 1)) << what << " line " << k;
  EXPECT_LE(d.nLines.at(d.lines), d.nLines.at(d.lines + 1)) << what;
  for (int k = 2; k <= d.lines; ++k) ASSERT_LE(d.PageAtLine.at(k - 1), d.PageAtLine.at(k)) << what << " line " << k;
  EXPECT_EQ(d.PageAtLine.last(), d.Pages) << what;
  int wrong = 0;
  for (int k = 1; k <= d.lines; ++k)
    for (int p = d.nLines.at(k); p < d.nLines.at(k + 1); ++p) {
      // A page that starts after a full stop leaves the full stop measured on its first line.
      const bool stopBeforePage = l.doc.text.at(p - 1) == QLatin1Char('.') && p + 1 == d.nLines.at(k + 1);
      if (l.doc.props.at(p)->linenum != k && !(stopBeforePage && l.doc.props.at(p)->linenum == k + 1)) ++wrong;
    }
  EXPECT_EQ(wrong, 0) << what;
}

}  // namespace

TEST(RunEnds, GeneratedScriptsOfSeveralSeeds) {
  LayoutField editor;
  openLayoutField(editor, true);
  for (unsigned seed : {1u, 2u, 3u, 7u, 11u}) {
    const testsupport::GeneratedScript script = testsupport::generateScript(12, seed);
    for (bool smart : {true, false}) {
      Layout l;
      l.module.copyPage(&editor);
      l.module.scriptMode = true;
      l.module.smartBreaks = smart;
      l.module.sceneNumbering = true;
      l.setText(script.text, script.style);
      l.wrap();
      expectConsistent(l, "seed " + std::to_string(seed) + (smart ? " smart" : " plain"));
      EXPECT_GT(l.module.laid.Pages, 8);
      EXPECT_GT(l.module.laid.sceneNumbers.size(), 5);
    }
  }
}

TEST(RunEnds, HostileTexts) {
  const QString words = QString(QStringLiteral("word ")).repeated(400).trimmed();
  struct Case {
    const char* name;
    QList<std::pair<int, QString>> paragraphs;
    int pageHeight;
    const char* lm;
  } cases[] = {
      // One sentence starting on the dialogue's second line and running over several pages.
      {"SentenceLongerThanAPage", {{3, "BOB"}, {5, "Hm. " + words + "."}, {6, "CUT TO:"}, {2, words}}, 120, "0.00"},
      // Its second sentence starts on its second line and outruns a page: the sentence start and
      // the paragraph start take turns without end unless the repeated move is refused.
      {"SentenceOutrunsAPage", {{2, "x."}, {2, QString("Aaaa ").repeated(14) + "end. " + words + "."}}, 120, "0.00"},
      {"SentencesOfOneWordEach", {{1, "INT. A"}, {2, QString("Go. ").repeated(300)}, {3, "A"}, {5, words}}, 100, "0.00"},
      {"PageShorterThanALine", {{1, "INT. A"}, {2, "Some words. More words."}, {3, "BOB"}, {5, words}}, 10, "0.00"},
      {"NoRoomBetweenMargins", {{2, "Some words. More words."}, {5, words.left(200)}}, 200, "9.50"},
  };
  for (const Case& c : cases) {
    for (bool smart : {true, false}) {
      Layout l;
      l.module.scriptMode = true;
      l.module.smartBreaks = smart;
      l.module.page.topMargin = l.module.page.bottomMargin = 0;
      l.module.page.pageHeight = c.pageHeight;
      l.setParagraphs(c.paragraphs, c.lm);
      l.wrap();
      expectConsistent(l, std::string(c.name) + (smart ? " smart" : " plain"));
      if (QLatin1String(c.lm) != QLatin1String("0.00")) {
        // Every line still takes its first character.
        for (int k = 1; k < l.module.laid.lines; ++k)
          EXPECT_GE(l.module.laid.nLines.at(k + 1) - l.module.laid.nLines.at(k), 1);
      }
    }
  }
}
