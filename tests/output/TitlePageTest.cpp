// The title page on output pages: its copy, its lines and pages at its own margins, each line
// placed by its paragraph, and the page loop with its preview ranges, on a recording device.
// Widths come from Courier Prime 12 loaded from its file: 7 pixels a character, 15 a line.
#include <gtest/gtest.h>

#include "AssemblyTestSupport.h"
#include "TestSupport.h"
#include "output/PageDevice.h"
#include "output/TitlePage.h"

using namespace outputtest;
using output::RecordingDevice;
using output::TitleDraw;
using output::TitleFrame;
using output::TitlePageCopy;

namespace {

struct TitleFixture {
  output::layout::WidthTables widths;
  int lineHeight = 0;
  TitlePageCopy copy;
  output::layout::LaidOutDocument laid;
  TitleFrame frame;

  TitleFixture() {
    testsupport::loadKnownFonts();
    widths.build(QStringLiteral("Courier Prime"), 12);
    lineHeight = widths.lineHeight();
  }
  // Paragraphs of a title page, each with its own flags (alignment, space before, spacing, margins).
  void set(const QString& text, const QString& style) {
    output::OutputDocument doc;
    if (!text.isEmpty()) output::appendStyled(doc, text, style);
    if (doc.props.size() < 2) doc.props << newCharProps();  // the editor keeps record 1 for an empty text
    output::setTPProps(copy, text, doc.props);
    laid = output::wrapTitlePage(copy, widths, lineHeight, frame);
  }
  TitleDraw draw() const {
    TitleDraw d;
    d.pageWidth = frame.pageWidth;
    d.lineHeight = lineHeight;
    d.ascent = 12;
    d.spaceWidth = 7;
    d.topMargin = 72;
    return d;
  }
};

QString para(int alignment, int spaceBefore = 0, int lineSpacing = 0, const char* lm = "0.00", const char* rm = "0.00") {
  return elementFlags(0, alignment, spaceBefore, lineSpacing, lm, rm);
}

QString runAt(int position, const QString& flags) { return QString::number(position) + QLatin1Char('|') + flags + Sep; }

}  // namespace

TEST(TitlePageCopy, NewRecordsWithTheEditorsFormat) {
  output::OutputDocument doc;
  output::appendStyled(doc, T("AB¶C"), runAt(1, para(1)) + runAt(3, para(0, 0, 0, "1.00")));
  doc.props.at(2)->linenum = 9;
  doc.props.at(2)->misSpelled = true;
  TitlePageCopy copy;
  output::setTPProps(copy, T("AB¶C"), doc.props);
  ASSERT_EQ(copy.count, 4);
  EXPECT_EQ(copy.props.at(1)->alignment, 1);
  EXPECT_EQ(copy.props.at(3)->LM, QStringLiteral("1.00"));
  EXPECT_TRUE(copy.props.at(3)->isLineBreak);
  EXPECT_EQ(copy.props.at(2)->linenum, 0);
  EXPECT_FALSE(copy.props.at(2)->misSpelled);
  EXPECT_NE(copy.props.at(2).get(), doc.props.at(2).get());
  // The wrap writes into the copy, never into the editor's records.
  TitleFixture f;
  f.copy = copy;
  output::wrapTitlePage(f.copy, f.widths, f.lineHeight, f.frame);
  EXPECT_EQ(doc.props.at(4)->linenum, 0);
  EXPECT_EQ(f.copy.props.at(4)->linenum, 2);

  output::setTPProps(copy, QString(), charPropsArray{newCharProps()});
  EXPECT_EQ(copy.count, 0);
  EXPECT_EQ(copy.props.size(), 1);
}

TEST(TitlePageWrap, LinesAndPagesOfSmallTitlePages) {
  struct Case {
    const char* name;
    QString text;
    QList<int> nLines, pageAtLine;
  } cases[] = {
      {"Empty", "", {0, 1, 1}, {0, 1}},
      {"TitleAndBreak", T("TITLE¶"), {0, 1, 7, 7}, {0, 1, 1}},
      {"FitsOnOneLine", T("A short title"), {0, 1, 14}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleFixture f;
    f.set(c.text, runAt(1, para(1)));
    EXPECT_EQ(f.laid.nLines, c.nLines);
    EXPECT_EQ(f.laid.PageAtLine, c.pageAtLine);
    EXPECT_EQ(f.laid.lines, c.nLines.size() - 2);
    EXPECT_EQ(f.laid.Pages, 1);
    EXPECT_TRUE(f.laid.styledLines.isEmpty());
  }
}

TEST(TitlePageWrap, MarginsOfAParagraph) {
  EXPECT_EQ(output::titleMargin(QStringLiteral("1.50"), 72), 108);
  EXPECT_EQ(output::titleMargin(QStringLiteral("0.00"), 72), 72);
  EXPECT_EQ(output::titleMargin(QStringLiteral("0"), 72), 0);
  EXPECT_EQ(output::titleMargin(QStringLiteral("2in"), 72), 144);
  EXPECT_EQ(output::titleMargin(QStringLiteral("x"), 72), 0);
  EXPECT_EQ(output::titleMargin(QStringLiteral("0.00"), 55, 1.5), 82);

  // 612 - 72 - 108 leaves 432 pixels: 61 characters of 7.
  TitleFixture f;
  f.frame.leftMargin = 72;
  const QString words = QString(58, QLatin1Char('a')) + QStringLiteral(" bbbbbb");
  f.set(words, runAt(1, para(0, 0, 0, "0.00", "1.50")));
  EXPECT_EQ(f.laid.nLines, (QList<int>{0, 1, 60, int(words.size()) + 1}));
  // Without its own right margin the editor's 72 leaves room for the whole line.
  f.set(words, runAt(1, para(0)));
  EXPECT_EQ(f.laid.lines, 1);
}

TEST(TitlePageWrap, BreakPointsAndQuotes) {
  TitleFixture f;
  f.frame.leftMargin = 0;
  f.frame.rightMargin = 612 - 70;  // ten characters a line
  struct Case {
    const char* name;
    QString text;
    QList<int> nLines;
  } cases[] = {
      {"AfterTheSpace", "aaaa bbbbbbb", {0, 1, 6, 13}},
      {"SpacesHangPastTheMargin", "aaaaaaaaa   bb", {0, 1, 13, 15}},
      {"AfterAHyphen", "aaaa-bbbbbbb", {0, 1, 6, 13}},
      {"NoBreakBeforeAQuote", "aa aaa,\"bbbbb", {0, 1, 4, 14}},
      {"LongWordBreaksWhereItOverflows", "aaaaaaaaaaaaa", {0, 1, 11, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.set(c.text, runAt(1, para(0)));
    EXPECT_EQ(f.laid.nLines, c.nLines);
  }
}

TEST(TitlePageWrap, SpacingSpaceBeforeAndPages) {
  TitleFixture f;
  // Three lines of 15 fit between the margins of 72; the fourth opens page 2.
  f.frame.pageHeight = 72 + 45 + 72;
  f.set(T("A¶B¶C¶D¶E"), runAt(1, para(0)) + runAt(2, para(0)) + runAt(4, para(0)) + runAt(6, para(0, 2)) +
                             runAt(8, para(0)));
  EXPECT_EQ(f.laid.PageAtLine, (QList<int>{0, 1, 1, 1, 2, 2}));
  EXPECT_EQ(f.laid.Pages, 2);

  // A bold word's line is listed once.
  f.frame.pageHeight = 792;
  f.set(T("plain¶bold bold"), runAt(1, para(0)) + runAt(6, para(0)) +
                                   QStringLiteral("7|10000000000000010000.000.00") + Sep);
  EXPECT_EQ(f.laid.styledLines, (QList<int>{2}));
}

// ---- Drawing ----

TEST(TitlePageDrawing, LinesPlacedByTheirParagraphs) {
  TitleFixture f;
  f.frame.leftMargin = 72;
  f.frame.rightMargin = 72;
  // Centred, right with its own margin, and one-and-a-half spaced left lines.
  f.set(T("TITLE¶by¶one¶two"), runAt(1, para(1)) + runAt(6, para(2, 0, 0, "0.00", "1.50")) +
                                  runAt(9, para(0, 0, 1)) + runAt(13, para(0, 0, 1)));
  RecordingDevice d;
  d.charWidth = 7;
  TitleDraw draw = f.draw();
  draw.leftMargin = draw.rightMargin = 54;
  output::renderTitlePage(d, f.copy, f.laid, f.widths, draw);
  const auto t = d.texts();
  ASSERT_EQ(t.size(), 4);
  EXPECT_EQ(t.at(0).text, QStringLiteral("TITLE"));
  EXPECT_EQ(t.at(0).x, int((612 - 108 - 35) / 2.0 + 54));
  EXPECT_EQ(t.at(0).y, 72 + 12);
  EXPECT_EQ(t.at(1).x, 612 - 108 - 14);
  EXPECT_EQ(t.at(1).y, 72 + 12 + 15);
  EXPECT_EQ(t.at(2).x, 54);
  // The spaced paragraph: 15 + 7 between its lines.
  EXPECT_EQ(t.at(3).y - t.at(2).y, 22);
  EXPECT_EQ(t.at(2).y - t.at(1).y, 15 + 7);
}

TEST(TitlePageDrawing, PrintedLinesMoveLeftAndZoomScales) {
  TitleFixture f;
  f.set(QStringLiteral("x"), runAt(1, para(0)));
  struct Case {
    bool preview;
    double zoom;
    double x, y;
  } cases[] = {{true, 1, 54, 84}, {false, 1, 36, 84}, {true, 2, 108, 156}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    RecordingDevice d;
    TitleDraw draw = f.draw();
    draw.preview = c.preview;
    draw.zoom = draw.widthZoom = c.zoom;
    output::renderTitlePage(d, f.copy, f.laid, f.widths, draw);
    ASSERT_EQ(d.texts().size(), 1);
    EXPECT_EQ(d.texts().at(0).x, c.x);
    EXPECT_EQ(d.texts().at(0).y, c.y);
  }
}

TEST(TitlePageDrawing, JustifiedLinesSpreadTheirSpaces) {
  TitleFixture f;
  // Six letters of 7 in a usable width of 62: two spaces of 10.
  f.frame.leftMargin = f.frame.rightMargin = 0;
  f.frame.pageWidth = 62;
  f.set(T("ab cd ef gh¶x"), runAt(1, para(3)));
  ASSERT_EQ(f.laid.lines, 3);
  EXPECT_EQ(f.laid.nLines.at(2), 10);
  RecordingDevice d;
  TitleDraw draw = f.draw();
  draw.pageWidth = 62;
  draw.leftMargin = draw.rightMargin = 0;
  output::renderTPLine(d, f.copy, f.laid, f.widths, draw, QStringLiteral("ab cd ef "), 1, 50, 1, 1);
  const auto t = d.texts();
  ASSERT_GE(t.size(), 5);
  EXPECT_EQ(t.at(0).x, 0);
  EXPECT_EQ(t.at(1).x, 7);
  EXPECT_EQ(t.at(3).x, 24);  // past a space of 10
  // The paragraph's last line is set with ordinary spaces.
  RecordingDevice last;
  output::renderTPLine(last, f.copy, f.laid, f.widths, draw, T("gh¶"), 10, 50, 1, 2);
  EXPECT_EQ(last.texts().at(0).x, 0);

  // A justified line without a space keeps its own widths.
  f.set(T("abcdefghijk¶x"), runAt(1, para(3)));
  RecordingDevice word;
  output::renderTPLine(word, f.copy, f.laid, f.widths, draw, QStringLiteral("abcdefgh"), 1, 50, 1, 1);
  const auto w = word.texts();
  ASSERT_EQ(w.size(), 8);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(w.at(i).x - w.at(i - 1).x, 7);
}

TEST(TitlePageDrawing, TwoPagesWithoutSpaceBeforeAtopTheSecond) {
  TitleFixture f;
  f.frame.pageHeight = 72 + 45 + 72;
  f.set(T("A¶B¶C¶D¶E"), runAt(1, para(0)) + runAt(2, para(0)) + runAt(4, para(0)) + runAt(6, para(0, 2)) +
                             runAt(8, para(0)));
  RecordingDevice d;
  TitleDraw draw = f.draw();
  draw.preview = false;
  output::renderTitlePage(d, f.copy, f.laid, f.widths, draw);
  const auto t = d.texts();
  ASSERT_EQ(t.size(), 5);
  EXPECT_EQ(t.at(3).text, QStringLiteral("D"));
  EXPECT_EQ(t.at(3).page, 2);
  EXPECT_EQ(t.at(3).y, t.at(0).y);
  // Within a page the space before counts.
  EXPECT_EQ(t.at(4).y - t.at(3).y, 15);
}

TEST(TitlePageDrawing, PreviewRanges) {
  TitleFixture f;
  // One line a page: three pages.
  f.frame.pageHeight = 72 + 15 + 72;
  f.set(T("one¶two¶three"), runAt(1, para(0)) + runAt(4, para(0)) + runAt(8, para(0)));
  ASSERT_EQ(f.laid.Pages, 3);
  TitleDraw draw = f.draw();
  struct Case {
    int startPage, pageCount;
    QString drawn;
    int used;
  } cases[] = {{2, 1, "two", 1}, {1, 2, "onetwo", 2}, {3, 1, "three", 1}, {9, 1, "one", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startPage * 10 + c.pageCount);
    RecordingDevice d;
    const int used = output::renderTitlePage(d, f.copy, f.laid, f.widths, draw, c.startPage, c.pageCount);
    QString drawn;
    for (const auto& t : d.texts()) drawn += t.text;
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(used, c.used);
  }
  // A one-page title page in the two-page view leaves the second picture to the body.
  f.frame.pageHeight = 792;
  f.set(T("one¶two"), runAt(1, para(0)) + runAt(4, para(0)));
  RecordingDevice d;
  EXPECT_EQ(output::renderTitlePage(d, f.copy, f.laid, f.widths, draw, 1, 2), 1);
}

TEST(TitlePageDrawing, BreakSearchAndSpacing) {
  TitleFixture f;
  f.set(T("a¶b¶c"), runAt(1, para(0)) + runAt(2, para(0, 0, 1)) + runAt(4, para(0, 0, 2)));
  EXPECT_EQ(output::getLastTPBreak(f.copy, 0), 1);
  EXPECT_EQ(output::getLastTPBreak(f.copy, 3), 2);
  EXPECT_EQ(output::getLastTPBreak(f.copy, 99), 4);
  EXPECT_EQ(output::getlsValue(f.copy, 1, 15), 0);
  EXPECT_EQ(output::getlsValue(f.copy, 3, 15), 7);
  EXPECT_EQ(output::getlsValue(f.copy, 5, 15), 15);
  EXPECT_EQ(output::getlsValue(f.copy, 6, 15), 0);
}
