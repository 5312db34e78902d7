// Page geometry and view modes: margin limits, paper sizes, drawing width, margins as drawn, a
// line's place on its page, and the re-layout after a change of view, size or inset.
#include <QFontInfo>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "editor/EditorScrollBars.h"

namespace {

class PageGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { openLayoutField(f, false); }
  LayoutField f;
};

TEST_F(PageGeometryTest, MarginsAreClampedToTheirLimits) {
  struct Case {
    const char* name;
    int left, right, top, bottom;
    int expected[4];
  };
  // At 72 dots per inch: at least 18, at most 180 at the sides and a quarter of 792 at the ends.
  const Case cases[] = {
      {"below the least", 10, 10, 10, 10, {18, 18, 18, 18}},
      {"above the most", 200, 200, 250, 250, {180, 180, 198, 198}},
      {"within the limits", 54, 54, 54, 63, {54, 54, 54, 63}},
      {"negative leaves a margin as it was", -1, 40, -1, 40, {54, 40, 54, 40}},
  };
  f.setMargin(54, 54, 54, 54, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.setMargin(c.left, c.right, c.top, c.bottom, false);
    EXPECT_EQ(f.LeftMargin, c.expected[0]);
    EXPECT_EQ(f.RightMargin, c.expected[1]);
    EXPECT_EQ(f.TopMargin, c.expected[2]);
    EXPECT_EQ(f.BottomMargin, c.expected[3]);
    EXPECT_EQ(f.DefaultTopMargin, f.TopMargin);
  }
}

TEST_F(PageGeometryTest, MarginsRewrapOnlyWhenAsked) {
  f.setTextAndStyle(QString(200, QLatin1Char('w')), QString());
  const int lines = f.lines;
  f.setMargin(180, 180, 54, 54, false);
  EXPECT_EQ(f.lines, lines);
  f.setMargin(180, 180, 54, 54, true);
  EXPECT_GT(f.lines, lines);
  f.ReadOnly = true;
  f.setMargin(18, 18, 18, 18, true);
  EXPECT_EQ(f.LeftMargin, 180) << "a read-only editor keeps its margins";
}

TEST_F(PageGeometryTest, PaperSizes) {
  int modified = 0;
  f.FieldModified = [&](CanvasField*) { ++modified; };
  f.setPageSize(QStringLiteral("A4"));
  // 8.27 x 72 = 595.44 and 11.69 x 72 = 841.68 inches at 72 dpi, fractions dropped.
  EXPECT_EQ(f.PageWidth, 595);
  EXPECT_EQ(f.PageHeight, 841);
  f.setPageSize(QStringLiteral("US"));
  EXPECT_EQ(f.PageWidth, 612);
  EXPECT_EQ(f.PageHeight, 792);
  EXPECT_EQ(modified, 2);
}

TEST_F(PageGeometryTest, DrawingWidthAndMarginsAsDrawn) {
  f.PageWidth = 0;
  EXPECT_EQ(f.getWidth(), int(612 * double(f.zoomratio)));
  EXPECT_EQ(f.PageWidth, 612);
  f.setZoom(1.5f);
  EXPECT_NEAR(f.zoomratio, 1.5, 0.05);
  EXPECT_EQ(f.getLeftMargin(), int(f.LeftMargin * double(f.zoomratio)));
  EXPECT_EQ(f.getTopMargin(), int(f.TopMargin * 1.5));
  f.setView(QStringLiteral("NormalWrap"));
  EXPECT_EQ(f.getTopMargin(), f.Padding);
  EXPECT_EQ(f.getLeftMargin(), f.Padding);
  f.resize(300, 200);
  f.MinWrapWidth = 400;
  EXPECT_EQ(f.getWidth(), 400);
}

TEST_F(PageGeometryTest, LineOnPage) {
  f.Pages = 1;
  EXPECT_EQ(f.getLineOnPage(37), 37);
  // Page 2 starts at line 48.
  f.Pages = 2;
  f.lines = 60;
  f.PageAtLine = QList<int>(61, 1);
  f.PageAtLine[0] = 0;
  for (int k = 48; k <= 60; ++k) f.PageAtLine[k] = 2;
  EXPECT_EQ(f.getLineOnPage(50), 3);
  EXPECT_EQ(f.getLineOnPage(48), 1);
  EXPECT_EQ(f.getLineOnPage(65), 18) << "past the end counts on the last line's page";
  // All lines on one page while Pages says otherwise: the line itself.
  f.PageAtLine = QList<int>(61, 1);
  EXPECT_EQ(f.getLineOnPage(70), 70);
}

TEST_F(PageGeometryTest, TheLastPageWithoutALineEndsAtARealLine) {
  f.setTextAndStyle(QStringLiteral("a\rb\rc"), QString());
  // A page counted past the last line (as a page step at the very end leaves it).
  f.Pages = 2;
  f.PageStartID.append(QStringLiteral("ABCDEFGHIJ"));
  EXPECT_EQ(f.getLastLineOfPage(2), 3);
  EXPECT_EQ(f.getLastLineOfPage(1), 3);
  EXPECT_GT(f.getPageBreak(f.getLastLineOfPage(f.Pages)), 0);
  EXPECT_EQ(f.getPageBreak(0), f.getPageBreak(1)) << "line 0 is never asked for";
}

TEST_F(PageGeometryTest, ViewModes) {
  HorizontalScrollBar bar;
  bar.setRange(0, 100);
  bar.setValue(40);
  f.myHorizontalScrollbar = &bar;
  f.setTextAndStyle(QString(120, QLatin1Char('w')), QString());
  const QList<int> printWrapLines = f.nLines;

  f.setView(QStringLiteral("PageView"));
  EXPECT_TRUE(f.PageView);
  EXPECT_TRUE(f.PrintWrap);
  EXPECT_EQ(f.nLines, printWrapLines) << "page view wraps at the page width";
  f.setView(QStringLiteral("PrintWrap"));
  EXPECT_FALSE(f.PageView);
  EXPECT_TRUE(f.PrintWrap);
  EXPECT_EQ(f.nLines, printWrapLines);
  f.setView(QStringLiteral("Something"));
  EXPECT_TRUE(f.PrintWrap);

  f.resize(200, 300);
  f.setView(QStringLiteral("NormalWrap"));
  EXPECT_FALSE(f.PrintWrap);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(bar.maximum(), 0);
  EXPECT_GT(f.lines, int(printWrapLines.size()) - 2) << "wraps to the control's width";
}

TEST_F(PageGeometryTest, SizeFontAndInset) {
  f.setTextAndStyle(QString(120, QLatin1Char('w')), QString());
  const int lines = f.lines;
  f.setSize(24);
  EXPECT_EQ(f.WrapregWidths.at('w'), 14);
  EXPECT_GT(f.lines, lines);
  f.setFont(QStringLiteral("Liberation Mono"));
  EXPECT_EQ(f.TextFont, QStringLiteral("Liberation Mono"));
  // An inset that leaves no room for an "H" is refused.
  const int padding = f.Padding;
  f.setPadding(400);
  EXPECT_EQ(f.Padding, padding);
  f.setPadding(20);
  EXPECT_EQ(f.Padding, 20);
}

TEST_F(PageGeometryTest, ShortControlIgnoresResize) {
  f.setTextAndStyle(QStringLiteral("abc"), QString());
  f.resize(300, 5);
  f.lines = 99;  // a re-layout would put it right
  f.Resize();
  EXPECT_EQ(f.lines, 99);
  f.resize(300, 300);
  f.Resize();
  EXPECT_EQ(f.lines, 1);
}

TEST(CourierSubstitution, CourierMeasuresAsCourierPrime) {
  LayoutField prime, courier;
  openLayoutField(prime, false);
  courier.TextFont = QStringLiteral("Courier");
  openLayoutField(courier, false);
  courier.setFont(QStringLiteral("Courier"));
  EXPECT_EQ(courier.WrapregWidths, prime.WrapregWidths);
  EXPECT_EQ(QFontInfo(courier.makeFont(12, false, false, false)).family(), QStringLiteral("Courier Prime"));
}

}  // namespace
