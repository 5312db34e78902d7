// The layout run's figures: line starts and pages of small texts, line steps, the room of headers
// and footers, the widths the margins leave, where lines break, the last-break search and the
// unpaged wrap.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "platform/RuntimeException.h"

using namespace layouttest;
using output::layout::LaidOutDocument;

TEST(LayoutRun, LineStartsAndPagesOfSmallTexts) {
  struct Case {
    const char* text;
    QList<int> nLines;
    int lines;
  } cases[] = {
      {"abcde", {0, 1, 6}, 1},
      {"ab¶cd", {0, 1, 4, 6}, 2},
      {"abc¶", {0, 1, 5, 5}, 2},
      {"a¶¶b", {0, 1, 3, 4, 5}, 3},
      {"¶ab", {0, 1, 2, 4}, 2},
      // Nothing to lay out: one empty line on one page, no record read.
      {"", {0, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    Layout l;
    l.setText(T(c.text));
    const LaidOutDocument& d = l.wrap();
    EXPECT_EQ(d.nLines, c.nLines) << c.text;
    EXPECT_EQ(d.lines, c.lines) << c.text;
    EXPECT_EQ(d.PageAtLine.size(), c.lines + 1) << c.text;
    EXPECT_EQ(d.Pages, 1) << c.text;
    EXPECT_EQ(d.sceneNumbers, QList<int>{0}) << c.text;
  }
  // Each break names the line it ends.
  Layout l;
  l.setText(T("a¶¶b"));
  l.wrap();
  EXPECT_EQ(l.doc.props.at(2)->linenum, 1);
  EXPECT_EQ(l.doc.props.at(3)->linenum, 2);
  EXPECT_EQ(l.doc.props.at(4)->linenum, 3);
}

TEST(LayoutRun, LineStepsAndSpaceBeforeDecideWhereAPageFills) {
  // Top and bottom margins 0: a page is its height; lines of 15 pixels.
  struct Case {
    int spacing;      // of every paragraph after the first
    int spaceBefore;  // likewise
    int pageHeight;
    QList<int> pageAtLine;
  } cases[] = {
      {0, 0, 45, {0, 1, 1, 1, 2}},      // bottoms 15, 30, 45: the third ends on the limit and stays
      {0, 0, 44, {0, 1, 1, 2, 2}},
      {1, 0, 59, {0, 1, 1, 1, 2}},      // one and a half: 22 (22.5 with the fraction dropped)
      {1, 0, 58, {0, 1, 1, 2, 2}},
      {2, 0, 75, {0, 1, 1, 1, 2}},      // double: 30
      {0, 1, 75, {0, 1, 1, 1, 2}},      // 15 + 15 of space before
      // The first line of a new page sits one line height below the top, whatever its step.
      {2, 0, 46, {0, 1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    Layout l;
    l.module.page.topMargin = l.module.page.bottomMargin = 0;
    l.module.page.pageHeight = c.pageHeight;
    const QString flags = QStringLiteral("00000000000000100") + QString::number(c.spaceBefore) +
                          QString::number(c.spacing) + QStringLiteral("0.000.00");
    QString style = run(1, "00000000000000100000.000.00");
    for (int p : {2, 4, 6}) style += QString::number(p) + QLatin1Char('|') + flags + Sep;
    l.setText(T("a¶b¶c¶d"), style);
    EXPECT_EQ(l.wrap().PageAtLine, c.pageAtLine) << c.spacing << " " << c.spaceBefore << " " << c.pageHeight;
  }
}

TEST(LayoutRun, HeaderAndFooterRoom) {
  using output::layout::exportEdgeOffset;
  using output::layout::footerOffset;
  using output::layout::headerOffset;
  struct Case {
    const char* name;
    int got, expected;
  } cases[] = {
      {"OutlineWithoutOptions", headerOffset(Variant::Print, false, 15, false, false, true, 0), 0},
      {"OutlineFooterWithoutOptions", footerOffset(Variant::Print, false, 15, false, false, true, 0), 0},
      {"ScriptLabelWithinMargin", headerOffset(Variant::Print, false, 0, true, true, true, 54), 0},
      {"ScriptLabelBeyondMargin", headerOffset(Variant::Print, false, 0, true, true, true, 18), 27},
      {"ScriptLabelOff", headerOffset(Variant::Print, false, 0, true, true, false, 18), 0},
      {"HeaderAndLabel", headerOffset(Variant::Print, true, 15, true, true, true, 63), 12},
      {"FooterAndLabel", footerOffset(Variant::Print, true, 15, true, true, true, 40), 30},
      {"FooterLabelOnly", footerOffset(Variant::Print, false, 0, true, true, true, 36), 14},
      {"PdfNotesHeader", headerOffset(Variant::Pdf, true, 15, false, false, true, 0), 52},
      {"PdfNotesFooter", footerOffset(Variant::Pdf, true, 15, false, false, true, 0), 45},
      {"ExportEqualIsEnough", exportEdgeOffset(true, 14, 12, 54), 0},
      {"ExportBeyond", exportEdgeOffset(true, 14, 12, 50), 4},
      {"ExportWithoutOption", exportEdgeOffset(false, 14, 12, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(LayoutRun, TheWidthsMarginsLeave) {
  struct Case {
    const char* name;
    Variant variant;
    bool script;
    int left, right;     // page margins
    const char *lm, *rm;  // own indents of every paragraph
    const char *elementLM, *elementRM;
    int element;
    double hWidth, bracket;  // 0: as measured
    QList<int> widths;       // of lines 1, 2, ...
  } cases[] = {
      // Element margins 1.25 and 1.13: 612 - 90 - 81.36, the fraction dropped once.
      {"Element", Variant::Print, true, 54, 54, "0.00", "0.00", "1.25", "1.13", 0, 0, 0, {440, 440}},
      {"OwnLeftIndent", Variant::Print, true, 54, 54, "1.25", "0.00", "1.25", "1.13", 0, 0, 0, {441, 441}},
      {"PageMargins", Variant::Print, false, 54, 54, "0.00", "0.00", "1.25", "1.13", 0, 0, 0, {504, 504}},
      {"PageAndOwnIndent", Variant::Print, false, 54, 54, "1.00", "0.00", "1.25", "1.13", 0, 0, 0, {486, 486}},
      // A right margin narrower than "H": the first paragraph is the page less two "H".
      {"MinimumMargin", Variant::Print, false, 54, 5, "0.00", "0.00", "1.25", "1.13", 0, 0, 0, {598, 539}},
      // Parenthetical 3.00 and 3.25: 162, then less the bracket on every further line.
      {"ParentheticalPrint", Variant::Print, true, 54, 54, "0.00", "0.00", "3.00", "3.25", 4, 0, 7, {162, 155, 155}},
      {"ParentheticalPdf", Variant::Pdf, true, 54, 54, "0.00", "0.00", "3.00", "3.25", 4, 0, 4.2, {162, 157, 157}},
      {"ParentheticalPdf216", Variant::Pdf, true, 54, 54, "0.00", "0.00", "2.25", "3.25", 4, 0, 3.6, {216, 212}},
      {"ParentheticalOutsideScripts", Variant::Print, false, 54, 54, "0.00", "0.00", "3.00", "3.25", 4, 0, 7,
       {504, 504}},
      // Export: "H" stays a real number, so 7 < 7.33 takes the rule; own indents then count
      // from 612 - 14.66.
      {"ExportMinimumMargin", Variant::Export, false, 54, 7, "1.00", "0.00", "1.25", "1.13", 0, 7.33, 0, {444, 444}},
      {"ExportNeverPageMargins", Variant::Export, false, 200, 200, "0.00", "0.00", "1.25", "1.13", 0, 0, 0,
       {440, 440}},
  };
  // Two paragraphs of many words each wrap onto several lines at any of these widths.
  const QString words = QString(QStringLiteral("word ")).repeated(60).trimmed();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout l(c.variant);
    l.elements = elementMargins(c.elementLM, c.elementRM);
    l.module.scriptMode = c.script;
    l.module.page.leftMargin = c.left;
    l.module.page.rightMargin = c.right;
    FixedMeasurer h(c.hWidth);
    if (c.hWidth > 0) l.module.measurer = &h;
    if (c.bracket > 0) l.module.bracketWidth = c.bracket;
    l.setParagraphs({{c.element, words}, {c.element, words}}, c.lm, c.rm);
    const LaidOutDocument& d = l.wrap();
    ASSERT_GT(d.lines, c.widths.size());
    const QList<int> got = d.lineWidths.mid(1, c.widths.size());
    if (QLatin1String(c.name) == QLatin1String("MinimumMargin")) {
      // The first paragraph's lines, then the second's.
      const int second = l.doc.props.at(int(words.size()) + 1)->linenum + 1;
      EXPECT_EQ(d.lineWidths.at(1), 598);
      EXPECT_EQ(d.lineWidths.at(second), 539);
    } else {
      EXPECT_EQ(got, c.widths);
    }
  }
  // The export's minimum-margin width itself: 612 - 2 x 7.33 = 597.34.
  Layout e(Variant::Export);
  FixedMeasurer h(7.33);
  e.module.measurer = &h;
  e.module.page.rightMargin = 7;
  e.setParagraphs({{0, words}}, "0.00", "0.01");
  EXPECT_EQ(e.wrap().lineWidths.at(1), 597 - 90);
}

TEST(LayoutRun, SoftLineBreaks) {
  // Five characters of seven pixels fill a width of 35 exactly.
  struct Case {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"abcde", {"abcde"}},
      {"abcdef", {"abcde", "f"}},
      {"ab cdef", {"ab ", "cdef"}},
      {"ab   cdef", {"ab   ", "cdef"}},  // spaces run on past the width
      {"abc-defgh", {"abc-", "defgh"}},
      {"ab,\"cdef", {"ab,\"c", "def"}},   // a comma keeps its closing quote: no candidate
      {"ab-\"cdef", {"ab-", "\"cdef"}},
      {"ab'cdef", {"ab'cd", "ef"}},        // an apostrophe is never a candidate
      {"abcde  ", {"abcde  "}},            // after the last character counts as a space
      {"abcde¶fg", {"abcde¶", "fg"}},      // a break after a full line ends the paragraph only
      {"abcdefghijklm", {"abcde", "fghij", "klm"}},
  };
  for (const Case& c : cases) {
    Layout l;
    l.module.page.leftMargin = 288;
    l.module.page.rightMargin = 289;
    l.setText(T(c.text));
    l.wrap();
    QStringList expected;
    for (const QString& s : c.lines) expected << T(s.toUtf8().constData());
    EXPECT_EQ(l.lineTexts(), expected) << c.text;
    // Every record names the line that holds it.
    for (int k = 1; k <= l.module.laid.lines; ++k)
      for (int p = l.module.laid.nLines.at(k); p < l.module.laid.nLines.at(k + 1); ++p)
        EXPECT_EQ(l.doc.props.at(p)->linenum, k) << c.text << " at " << p;
  }
}

TEST(LayoutRun, LastBreakSearchAndUnpagedWrap) {
  output::OutputDocument doc;
  output::appendStyled(doc, T("ab¶cd¶¶e"), {});
  struct Case {
    int pos, propsCount, expected;
  } breaks[] = {{3, 8, 3}, {4, 8, 3}, {2, 8, 1}, {0, 8, 1}, {-3, 8, 1}, {7, 8, 7}, {8, 8, 7}, {20, 8, 7}, {8, 5, 3}};
  for (const Case& c : breaks)
    EXPECT_EQ(output::layout::getLastBreak(doc.props, c.propsCount, c.pos), c.expected) << c.pos << "/" << c.propsCount;

  struct Wrap {
    const char* text;
    QList<int> nLines;
  } wraps[] = {{"", {0, 1, 1}},           {"abc", {0, 1, 4}},           {"é¶x", {0, 1, 3, 4}},
               {"ab¶", {0, 1, 4, 4}},      {"a¶¶b", {0, 1, 3, 4, 5}},     {"a\nb", {0, 1, 4}}};
  for (const Wrap& w : wraps) {
    QList<int> nLines;
    int lines = 0;
    output::layout::plainWrap(T(w.text), nLines, lines);
    EXPECT_EQ(nLines, w.nLines) << w.text;
    EXPECT_EQ(lines, nLines.size() - 2) << w.text;
  }
  EXPECT_EQ(output::layout::getSceneNumber({0, 5, 9}, 9), 2);
  EXPECT_EQ(output::layout::getSceneNumber({0, 5, 9}, 0), 0);
  EXPECT_EQ(output::layout::getSceneNumber({0, 5, 9}, 7), 0);
}

TEST(LayoutRun, AFailedRunKeepsThePreviousResultsWhole) {
  output::OutputAssembly& m = PrintModule::output();
  m.reset();
  m.setProps(T("one¶two¶three"), {});
  output::layout::ModuleLayout& l = PrintModule::layout();
  testsupport::loadKnownFonts();
  l.font = QStringLiteral("Courier Prime");
  l.createFontArrays();
  ElementDictionary elements = elementMargins();
  l.elements = &elements;
  l.scriptMode = true;
  PrintModule::printWrap();
  const LaidOutDocument before = l.laid;
  ASSERT_EQ(before.lines, 3);

  ElementDictionary damaged;
  damaged.insert(QStringLiteral("GeneralLM"), QStringLiteral("1.00"));
  l.elements = &damaged;
  m.reset();
  m.setProps(QStringLiteral("a much longer text"), {});
  try {
    PrintModule::printWrap();
    ADD_FAILURE() << "no failure";
  } catch (const platform::RuntimeException& e) {
    EXPECT_TRUE(e.trail().contains(QStringLiteral("PrintModule.printWrap")));
  }
  EXPECT_EQ(l.laid.nLines, before.nLines);
  EXPECT_EQ(l.laid.lines, before.lines);
  EXPECT_EQ(l.laid.PageAtLine, before.PageAtLine);
  l.elements = nullptr;
  l.scriptMode = false;
}

TEST(LayoutRun, DamagedMarginsAndElements) {
  const QString words = QString(QStringLiteral("word ")).repeated(60).trimmed();
  // An element margin that is no number reads as 0: the General width grows by its left margin.
  Layout l;
  l.elements.insert(QStringLiteral("GeneralLM"), QStringLiteral("wide"));
  l.module.scriptMode = true;
  l.setParagraphs({{0, words}});
  EXPECT_EQ(l.wrap().lineWidths.at(1), 530);  // 612 - 0 - 81.36

  // An element outside 0 to 7 keeps the margins of the paragraph before it.
  Layout e;
  e.elements = elementMargins("1.25", "1.13");
  e.elements.insert(QStringLiteral("ActionLM"), QStringLiteral("1.50"));
  e.elements.insert(QStringLiteral("ActionRM"), QStringLiteral("1.00"));
  e.module.scriptMode = true;
  e.setParagraphs({{2, words}, {0, words}});
  e.doc.props[int(words.size()) + 1]->element = 9;
  const auto& d = e.wrap();
  const int second = e.doc.props.at(int(words.size()) + 1)->linenum + 1;
  EXPECT_EQ(d.lineWidths.at(1), 432);  // 612 - 108 - 72
  EXPECT_EQ(d.lineWidths.at(second), 432);
}
