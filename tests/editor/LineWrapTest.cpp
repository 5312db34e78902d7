// Line wrapping: where display lines end, what the pass stamps on the character records, and
// what the arrays hold after a pass.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace {

const QChar CR(13);

// Ten Courier Prime characters per line: 7-pixel characters, 70 pixels between the margins.
class LineWrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    openLayoutField(f, false, 18 + 70 + 18);
    ASSERT_EQ(f.WrapregWidths.at('a'), 7) << "the known font did not load";
  }
  void load(const QString& text) { f.setTextAndStyle(text, QString()); }
  LayoutField f;
};

TEST_F(LineWrapTest, LineEndsFollowTheBreakRules) {
  struct Case {
    const char* name;
    QString text;
    QStringList lines;
  };
  const Case cases[] = {
      {"empty text", QString(), {QString()}},
      {"paragraph break ends the text", QStringLiteral("abc\r"), {QStringLiteral("abc\r"), QString()}},
      {"a line of exactly the width", QStringLiteral("abcdefghij"), {QStringLiteral("abcdefghij")}},
      {"word wider than the line", QStringLiteral("abcdefghijklmnop"),
       {QStringLiteral("abcdefghij"), QStringLiteral("klmnop")}},
      {"spaces at the line end stay on it", QStringLiteral("aaaa bbbb    cccc"),
       {QStringLiteral("aaaa bbbb    "), QStringLiteral("cccc")}},
      {"paragraph break past the width stays", QStringLiteral("abcdefghij\rk"),
       {QStringLiteral("abcdefghij\r"), QStringLiteral("k")}},
      {"no break between a full stop and a double quote", QStringLiteral("abc defgh.\"ijkl"),
       {QStringLiteral("abc "), QStringLiteral("defgh.\"ijk"), QStringLiteral("l")}},
      {"no break between an exclamation mark and an apostrophe", QStringLiteral("abc defgh!'ijkl"),
       {QStringLiteral("abc "), QStringLiteral("defgh!'ijk"), QStringLiteral("l")}},
      {"no break between a comma and a quote", QStringLiteral("abc defgh,\"ijkl"),
       {QStringLiteral("abc "), QStringLiteral("defgh,\"ijk"), QStringLiteral("l")}},
      {"a full stop before a hyphen breaks", QStringLiteral("abc defgh.-ijkl"),
       {QStringLiteral("abc defgh."), QStringLiteral("-ijkl")}},
      {"a space before a quote breaks", QStringLiteral("abc defgh \"ijkl"),
       {QStringLiteral("abc defgh "), QStringLiteral("\"ijkl")}},
      {"a hyphen before a quote breaks", QStringLiteral("abc defgh-\"ijkl"),
       {QStringLiteral("abc defgh-"), QStringLiteral("\"ijkl")}},
      {"empty paragraphs", QStringLiteral("\r\rab"), {QStringLiteral("\r"), QStringLiteral("\r"), QStringLiteral("ab")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.text);
    EXPECT_EQ(lineTexts(f), c.lines);
    EXPECT_EQ(f.nLines.first(), 0);
    EXPECT_EQ(f.nLines.last(), f.Text.size() + 1) << "closing sentinel";
    EXPECT_EQ(f.nLines.size(), f.lines + 2);
    for (int k = 1; k <= f.lines; ++k)
      for (int p = f.nLines.at(k); p < f.nLines.at(k + 1); ++p) EXPECT_EQ(f.props.at(p)->linenum, k) << "position " << p;
  }
}

TEST_F(LineWrapTest, EmptyTextHasOneLineAndOnePage) {
  load(QString());
  EXPECT_EQ(f.nLines, (QList<int>{0, 1, 1}));
  EXPECT_EQ(f.lines, 1);
  EXPECT_EQ(f.Pages, 1);
  ASSERT_EQ(f.PageStartID.size(), 2);
  EXPECT_EQ(f.PageStartID.at(0), QStringLiteral("0"));
  EXPECT_EQ(f.PageStartID.at(1).size(), 10);
}

TEST_F(LineWrapTest, LineStartsAreStampedOnTheRecords) {
  load(QStringLiteral("abcdefghijklm\r\rx\r"));
  // Hard break after "j": "j" ends its line, "k" opens the next.
  EXPECT_TRUE(f.props.at(1)->lineStart);
  EXPECT_FALSE(f.props.at(10)->lineStart);
  EXPECT_TRUE(f.props.at(11)->lineStart);
  // A carriage return right after another opens its line; one that ends text does not.
  EXPECT_FALSE(f.props.at(14)->lineStart);
  EXPECT_TRUE(f.props.at(15)->lineStart);
  EXPECT_FALSE(f.props.at(17)->lineStart);
  EXPECT_EQ(lineTexts(f).last(), QString());
  EXPECT_EQ(f.nLines.at(f.lines), 18) << "the empty last line starts after the text";
}

TEST_F(LineWrapTest, OneLineControlBreaksOnlyAtParagraphBreaks) {
  f.Multiline = false;
  load(QStringLiteral("a long paragraph that is much wider than ten characters\rsecond"));
  EXPECT_EQ(f.lines, 2);
}

TEST_F(LineWrapTest, OwnParagraphMarginsNarrowTheLine) {
  // A paragraph with its own left margin of 0.5 inch (36 pixels) holds 7 characters.
  f.setTextAndStyle(QStringLiteral("x\rabcdefghijkl"),
                    styleRecord(1, false, 0, true) + styleRecord(2, false, 0, true, false, 0, QStringLiteral("0.50")));
  EXPECT_EQ(lineTexts(f), (QStringList{QStringLiteral("x\r"), QStringLiteral("abcdefg"), QStringLiteral("hijkl")}));
}

TEST_F(LineWrapTest, NonAsciiTextWrapsLikeAsciiOfTheSameWidth) {
  const QString ascii = QStringLiteral("Ceci est un resume -- \"naive\" cafe e ete deja vu a la fin");
  const QString accented = QStringLiteral("Ceci est un résumé —— “naïve” café é été déjà vu à la fin");
  ASSERT_EQ(ascii.size(), accented.size());
  load(accented);
  for (int p = 1; p <= accented.size(); ++p)
    ASSERT_EQ(f.getStringWidth(p, false), 7) << "position " << p << " " << accented.mid(p - 1, 1).toStdString();
  const QList<int> accentedLines = f.nLines;
  load(ascii);
  EXPECT_EQ(f.nLines, accentedLines);
  EXPECT_GT(f.lines, 3);
}

TEST_F(LineWrapTest, SurrogatePairsStayOnOneLine) {
  // Eleven characters of which the tenth is a pair: the line may not end between its halves.
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  load(QStringLiteral("abcdefghi") + emoji + QStringLiteral("jk"));
  for (int k = 2; k <= f.lines; ++k) EXPECT_FALSE(f.Text.at(f.nLines.at(k) - 1).isLowSurrogate());
}

TEST_F(LineWrapTest, IncrementalPassAfterTypingMatchesAFullPass) {
  load(QStringLiteral("one two three four five six seven\reight nine ten\releven"));
  f.SelStart = 5;
  f.currentline = f.getLine(5);
  f.addText(QStringLiteral("and a half "));
  const LayoutSnapshot incremental = snapshot(f);
  f.fullWrap();
  EXPECT_EQ(incremental, snapshot(f)) << firstDifference(incremental, snapshot(f));
}

TEST_F(LineWrapTest, TextWithABreakPutBeforeTheFirstCharacter) {
  // The record that was first must stop opening a paragraph, or an incremental pass counts a
  // paragraph that is not there.
  load(QStringLiteral("x\ry\rz"));
  f.SelStart = 1;
  f.currentline = 1;
  f.addText(QStringLiteral("a\rb"));
  expectModelInvariant(f);
  EXPECT_FALSE(f.props.at(4)->isLineBreak);
  const LayoutSnapshot incremental = snapshot(f);
  f.fullWrap();
  EXPECT_EQ(incremental, snapshot(f));
}

TEST_F(LineWrapTest, BlankRowsOfTheLastPage) {
  load(QStringLiteral("a\rb"));
  const int th = f.zoomlineheight;
  ASSERT_GT(th, 0);
  // Two lines from the top margin: the rest of the text area down to the bottom margin is blank.
  EXPECT_EQ(f.blanklines, (f.PageHeight - f.BottomMargin - f.TopMargin - 2 * th) / th);
  EXPECT_EQ(f.linesPerPage, (f.PageHeight - f.BottomMargin - f.TopMargin) / th);
  f.PrintWrap = false;
  f.fullWrap();
  EXPECT_EQ(f.blanklines, 0);
}

}  // namespace
