// The page view's geometry and navigation: where the first line of the view sits, which lines
// count as shown, the room left at the foot of a page, page heights at the zoom, the scroll
// clamp, going to a page and the page report of the status bar.
#include <QPainter>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "ScriptGenerator.h"
#include "editor/EditorScrollBars.h"

namespace {

const QChar CR(13);

class PageField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::ascent;
  using CanvasField::firstLineVisible;
  using CanvasField::getlsValue;
  using CanvasField::getYStart;
  using CanvasField::fOffset;
  using CanvasField::hOffset;
  using CanvasField::lastLineVisible;
  using CanvasField::newScrollValue;
  using CanvasField::NoBorder;
  using CanvasField::Page;
  using CanvasField::pagebottom;
  using CanvasField::validScroll;
  using CanvasField::walkLines;
  using CanvasField::yOffset;

  int bandBottom(int line) const { return yOffset.value(line).section(QLatin1Char(':'), 2, 2).toInt(); }
  int firstLineOfPage(int page) const { return int(PageAtLine.indexOf(page)); }
  // The last display line the view may show, as the scroll clamp allows it.
  int scrollLimit() const { return lines + blanklines + std::max(pagebottom, 1) + 4; }
};

// A script editor of the given size with a vertical bar, laid out and rendered at a zoom.
void openScript(PageField& f, int w, int h, float zoom, int pages = 3) {
  f.resize(w, h);
  f.Zoom = zoom;
  f.PageView = true;
  f.myVerticalScrollbar = new VerticalScrollbar(&f);
  openLayoutField(f, true);
  testsupport::loadScript(f, testsupport::generateScript(pages));
  f.renderText(true);
}

// Lines of plain text in separate paragraphs, each paragraph's format given by `format`.
void loadRows(PageField& f, int count, const std::function<QString(int row, int at)>& format = {}) {
  QString text, style;
  for (int i = 1; i <= count; ++i) {
    const int at = text.isEmpty() ? 1 : int(text.size()) + 1;
    if (!text.isEmpty()) text += CR;
    style += format ? format(i, at) : styleRecord(at, false, 0, true);
    text += QStringLiteral("row %1").arg(i);
  }
  f.setTextAndStyle(text, style);
}

// ---- Where the view's first line sits ----

class Geometry : public ::testing::TestWithParam<float> {};

TEST_P(Geometry, FirstBaselineOfTheView) {
  PageField f;
  openScript(f, 700, 500, GetParam());
  const int page2 = f.firstLineOfPage(2);
  ASSERT_GT(page2, 1);
  f.firstline = page2;
  EXPECT_EQ(f.getYStart(0), f.getYStart(page2)) << "0 stands for the first line shown";

  // A page's first line sits below the border gap and the top margin, header room included.
  for (int line : {1, page2}) {
    f.NoBorder = true;
    EXPECT_EQ(f.getYStart(line), f.getTopMargin() + f.BorderOffset + f.ascent) << "line " << line;
    EXPECT_FALSE(f.NoBorder);
  }
  // Any other line starts the view at the inner margin.
  EXPECT_EQ(f.getYStart(page2 + 3), f.Padding + f.ascent);
  EXPECT_EQ(f.getYStart(f.lines + 40), f.Padding + f.ascent) << "past the layout: no page opens";

  // Too low to show the top margin and one line: the page's top part is left out.
  f.resize(700, f.getTopMargin() + f.Padding + f.Lineheight - 1);
  EXPECT_EQ(f.getYStart(page2), f.Padding + f.ascent);
  EXPECT_TRUE(f.NoBorder);
  f.resize(700, f.getTopMargin() + f.Padding + f.Lineheight);
  EXPECT_EQ(f.getYStart(page2), f.getTopMargin() + f.BorderOffset + f.ascent);
  EXPECT_FALSE(f.NoBorder);

  f.setView(QStringLiteral("NormalWrap"));
  EXPECT_EQ(f.getYStart(1), f.Padding + f.ascent) << "no pages outside print-wrap view";
}

INSTANTIATE_TEST_SUITE_P(Zooms, Geometry, ::testing::Values(1.0f, 1.25f),
                         [](const auto& info) { return info.param == 1.0f ? "Zoom1" : "Zoom1_25"; });

TEST(OneLineGeometry, CentredLineDropsTheHalfPixel) {
  PageField f;
  f.resize(200, 30);
  f.CenterVertical = true;
  openLayoutField(f, false);
  f.Multiline = false;
  f.PrintWrap = false;
  f.Padding = 5;
  f.Lineheight = 15;
  // Half of (30 - 10 + 15) is 17.5.
  EXPECT_EQ(f.getYStart(1), 17);
  f.Lineheight = 16;
  EXPECT_EQ(f.getYStart(1), 18);
}

TEST(LineVisible, ShownLinesAndThePartlyShownNeighbours) {
  PageField f;
  openLayoutField(f, false);
  loadRows(f, 30);
  f.firstline = 10;
  f.lastline = 20;
  struct Case {
    int line;
    bool above, below;  // partly-shown flags
    bool visible;
  };
  const Case cases[] = {
      {10, false, false, true}, {15, false, false, true}, {20, false, false, true},
      {9, false, false, false}, {9, true, false, true},   {21, false, false, false},
      {21, false, true, true},  {8, true, true, false},   {22, true, true, false},
  };
  for (const Case& c : cases) {
    f.firstLineVisible = c.above;
    f.lastLineVisible = c.below;
    EXPECT_EQ(f.lineVisible(c.line), c.visible) << "line " << c.line << " above " << c.above << " below " << c.below;
  }
  // The line below the view must exist to be partly shown.
  f.firstline = 25;
  f.lastline = 30;
  f.lastLineVisible = true;
  EXPECT_FALSE(f.lineVisible(31));
}

// ---- The room at the foot of a page ----

TEST(PageBreak, EachLineTakesItsHeightSpaceAndSpacing) {
  PageField f;
  f.resize(700, 500);
  openLayoutField(f, false);
  // Rows 5 and 6 open paragraphs with a blank line before them; rows 8 and 9 are double-spaced.
  loadRows(f, 12, [](int row, int at) {
    const int before = row == 5 || row == 6 ? 1 : 0;
    QString record = styleRecord(at, false, 0, true, false, before);
    if (row == 8 || row == 9) record[QStringLiteral("%1|").arg(at).size() + 18] = QLatin1Char('2');
    return record;
  });
  f.renderText(true);
  ASSERT_EQ(f.lines, 12);
  ASSERT_EQ(f.Pages, 1);
  const int LH = f.Lineheight;
  ASSERT_EQ(f.getlsValue(f.nLines.at(8)), LH) << "rows 8 and 9 double-spaced";
  struct Step {
    int line;
    int taken;  // the room the line takes below the one before it
  };
  for (const Step s : {Step{2, LH}, Step{5, 2 * LH}, Step{6, 2 * LH}, Step{7, LH}, Step{8, 2 * LH}, Step{9, 2 * LH},
                       Step{10, LH}})
    EXPECT_EQ(f.getPageBreak(s.line - 1) - f.getPageBreak(s.line), s.taken) << "line " << s.line;
  EXPECT_GT(f.getPageBreak(12), 0);
}

TEST(PageBreak, LinesPastThePageBottomLeaveNoRoom) {
  PageField f;
  f.resize(700, 500);
  openLayoutField(f, false, 612, 150);
  loadRows(f, 40);
  f.renderText(true);
  // All lines put on one short page: the page's first line answers the rest of the page
  // whatever it is, later lines past the bottom answer 0.
  f.PageAtLine = QList<int>(f.lines + 1, 1);
  f.PageAtLine[0] = 0;
  const int first = f.getPageBreak(1);
  int k = 2;
  while (f.getPageBreak(k) > 0) ++k;
  EXPECT_GT(k, 2);
  EXPECT_LT(k, 40);
  EXPECT_LE(first - (k - 1) * f.Lineheight, 0);
  EXPECT_EQ(f.getPageBreak(40), 0);
  // A page too short for its first line answers a negative room for it.
  f.PageHeight = 80;
  EXPECT_LT(f.getPageBreak(1), 0);
  EXPECT_EQ(f.getPageBreak(2), 0);
}

class PageHeights : public ::testing::TestWithParam<float> {};

TEST_P(PageHeights, EveryPageIsEquallyTallOnScreen) {
  // Pages hold different numbers of lines; on screen each still ends at the same distance from
  // its top edge, whatever the zoom.
  PageField f;
  const float zoom = GetParam();
  openScript(f, 900, int(1100 * zoom), zoom, 4);
  ASSERT_GE(f.Pages, 4);
  QList<int> heights, counts;
  for (int page = 1; page <= 3; ++page) {
    const int first = f.firstLineOfPage(page), foot = f.getLastLineOfPage(page);
    f.myVerticalScrollbar->setMaximum(f.lines);
    f.newScrollValue = first;
    f.renderText(true);
    ASSERT_GE(f.lastline, foot) << "the whole page " << page << " is in view";
    const int bottomEdge = f.bandBottom(foot) - (f.Lineheight - f.ascent);
    heights << bottomEdge - f.BorderOffset;
    counts << foot - first + 1;
  }
  EXPECT_TRUE(counts.at(0) != counts.at(1) || counts.at(1) != counts.at(2)) << "pages of different lengths";
  EXPECT_EQ(heights.at(0), heights.at(1));
  EXPECT_EQ(heights.at(1), heights.at(2));
  // Near the paper's height at the zoom: each line on screen is a little taller than on paper.
  EXPECT_GE(heights.at(0), int(f.PageHeight * zoom) - f.Lineheight);
  EXPECT_LE(heights.at(0), int(f.PageHeight * zoom) + 2 * f.linesPerPage);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageHeights, ::testing::Values(1.0f, 1.25f),
                         [](const auto& info) { return info.param == 1.0f ? "Zoom1" : "Zoom1_25"; });

TEST(PageHeight, PageAtTheZoomOrTheControl) {
  PageField f;
  f.resize(400, 321);
  openLayoutField(f, false);
  struct Case {
    float zoom;
    int pageHeight;
    int expected, pageHeightAfter;
  };
  for (const Case c : {Case{1.5f, 792, 1188, 792}, Case{1.5f, 0, 1188, 792}, Case{1.0f, -5, 792, 792},
                       Case{1.25f, 842, 1052, 842}}) {
    f.Zoom = c.zoom;
    f.PageHeight = c.pageHeight;
    EXPECT_EQ(f.getHeight(), c.expected) << "zoom " << c.zoom << " page " << c.pageHeight;
    EXPECT_EQ(f.PageHeight, c.pageHeightAfter);
  }
  f.PrintWrap = false;
  EXPECT_EQ(f.getHeight(), 321);
}

// ---- The scroll clamp ----

class ScrollClamp : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Taller than the room the view may run past the text (the last page's empty rest, its
    // bottom and four lines: 17 lines here), so the clamp lands inside the text.
    f.resize(500, 400);
    f.myVerticalScrollbar = new VerticalScrollbar(&f);
    openLayoutField(f, true);
    if (!GetParam()) f.setView(QStringLiteral("NormalWrap"));
    testsupport::loadScript(f, testsupport::generateScript(3));
    f.renderText(true);
  }
  PageField f;
};

TEST_P(ScrollClamp, AllowsTheViewToRunPastTheEndByTheLastPagesRest) {
  for (int asked : {-7, 0, 1}) {
    f.validScroll(asked);
    EXPECT_EQ(f.newScrollValue, 1) << asked;
  }
  // Inside the text: taken as asked.
  f.validScroll(20);
  EXPECT_EQ(f.newScrollValue, 20);
  // Far past the end: the highest first line from which the view stays within the limit.
  for (int asked : {f.lines, f.lines + 3, f.lines + 5000}) {
    f.validScroll(asked);
    const int c = f.newScrollValue;
    EXPECT_LT(c, f.lines) << asked;
    EXPECT_LE(f.walkLines(c, 0).last, f.scrollLimit()) << asked;
    EXPECT_GT(f.walkLines(c + 1, 0).last, f.scrollLimit()) << asked;
  }
  EXPECT_EQ(f.heightAvailable, f.height() - f.Padding);
}

INSTANTIATE_TEST_SUITE_P(Views, ScrollClamp, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PrintWrap" : "NormalWrap"; });

TEST(ScrollClamp, AcrossAPageBreakTheViewJumpsOverTheGap) {
  PageField f;
  openScript(f, 700, 400, 1.0f);
  const int foot = f.getLastLineOfPage(1);
  // From two lines above the foot the next line shown is the next page's first, one gap lower.
  const auto walk = f.walkLines(foot - 1, foot + 1);
  ASSERT_TRUE(walk.caretSeen);
  const int footBaseline = f.getYStart(foot - 1) + f.Lineheight;
  EXPECT_EQ(walk.caretY, footBaseline + f.getPageBreak(foot) + f.getBottomMargin() + f.BorderOffset + 3 +
                             f.getTopMargin() + f.ascent);
}

// ---- Going to a page and the page report ----

TEST(GotoPage, ScrollsToThePagesFirstLine) {
  PageField f;
  openScript(f, 700, 400, 1.0f, 4);
  VerticalScrollbar& bar = *f.myVerticalScrollbar;
  const int page3 = f.firstLineOfPage(3);
  f.gotoPage(3);
  EXPECT_EQ(bar.value(), page3);
  EXPECT_EQ(f.firstline, page3) << "the bar's handling scrolled the view";
  f.gotoPage(1);
  EXPECT_EQ(bar.value(), 1);
  EXPECT_EQ(f.firstline, 1);
  f.gotoPage(3);
  f.gotoPage(0);
  EXPECT_EQ(bar.value(), 1) << "page 0 is line 0, taken to the bar's first line";
  // Pages that do not exist leave the view where it is.
  f.gotoPage(3);
  for (int page : {f.Pages + 1, -1, 999}) {
    f.gotoPage(page);
    EXPECT_EQ(bar.value(), page3) << page;
  }
  f.setView(QStringLiteral("NormalWrap"));
  const int value = bar.value();
  f.gotoPage(1);
  EXPECT_EQ(bar.value(), value) << "no pages outside print-wrap view";
}

TEST(GotoPage, WithoutAScrollBarNothingHappens) {
  PageField f;
  f.resize(700, 400);
  openLayoutField(f, true);
  testsupport::loadScript(f, testsupport::generateScript(3));
  f.renderText(true);
  f.gotoPage(2);
  EXPECT_EQ(f.firstline, 1);
}

TEST(PageInfo, NamesTheCaretsPageOrTheTopLinesPage) {
  PageField f;
  openScript(f, 700, 400, 1.0f, 4);
  VerticalScrollbar& bar = *f.myVerticalScrollbar;
  const QString of = QStringLiteral(" of ") + QString::number(f.Pages);
  // Caret in view: its page.
  const int page2 = f.firstLineOfPage(2);
  bar.setValue(page2 - 2);
  f.currentline = page2 + 1;
  ASSERT_LE(f.currentline, f.lastline);
  EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page 2") + of);
  EXPECT_EQ(f.Page, 2);
  // Caret scrolled away: the top line's page.
  f.currentline = 1;
  EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page 1") + of) << "the top line is still on page 1";
  bar.setValue(f.firstLineOfPage(3));
  EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page 3") + of);
  EXPECT_EQ(f.Page, 3);
  // Past the last line: the last page.
  f.firstline = f.lines + 2;
  f.lastline = f.lines;
  EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page %1").arg(f.Pages) + of);

  // The status bar hears it whenever the view is shown.
  QString reported;
  f.UpdateStatusBar = [&](CanvasField*, const QString& info) { reported = info; };
  bar.setValue(f.firstLineOfPage(2));
  EXPECT_EQ(reported, QStringLiteral("Page 2") + of);
}

TEST(PageInfo, EmptyWithoutPages) {
  PageField f;
  openLayoutField(f, false);
  loadRows(f, 5);
  f.setView(QStringLiteral("NormalWrap"));
  EXPECT_EQ(f.getPageInfo(), QString());
  PageField line;
  line.Multiline = false;
  line.PrintWrap = true;
  EXPECT_EQ(line.getPageInfo(), QString());
}

}  // namespace

namespace {

// ---- A rendered page view: header, footer and labels where they belong ----

struct Box {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};

// Where two renderings differ, between two rows.
Box difference(const QImage& a, const QImage& b, int fromRow = 0, int toRow = INT_MAX) {
  Box box;
  for (int y = std::max(fromRow, 0); y < std::min({a.height(), b.height(), toRow}); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

class RenderedPages : public ::testing::TestWithParam<float> {
 protected:
  using Change = std::function<void(PageField&)>;
  // A scene whose speech runs over the break between pages 1 and 2, in page view with a header
  // on every page but the first and a footer on every page.
  QImage render(PageField& f, const Change& change = {}) {
    QString speech;
    for (int i = 0; i < 30; ++i) speech += QStringLiteral("I waited. ");
    const QString action = QStringLiteral("The hall is dark and the rain beats on the windows while she waits.");
    const QString text =
        QStringLiteral("int. hall - night") + CR + action + CR + QStringLiteral("mary") + CR + speech;
    const int actionAt = 18, maryAt = actionAt + int(action.size()) + 1, speechAt = maryAt + 5;
    const QString style = styleRecord(1, false, 1, true) + styleRecord(actionAt, false, 2, true, false, 1) +
                          styleRecord(maryAt, false, 3, true, false, 1) + styleRecord(speechAt, false, 5, true);
    f.resize(700, int(900 * GetParam()));
    f.Zoom = GetParam();
    f.PageView = true;
    f.hasHeader = f.hasFooter = true;
    openLayoutField(f, true, 612, 320);
    f.ShowHeader = f.ShowFooter = true;
    f.HOnFirstPage = false;
    f.FOnFirstPage = true;
    f.HFontSize = f.FFontSize = 12;
    f.HLM = 90;
    f.FLM = 120;
    f.setHTextAndStyle(QStringLiteral("HALL <Page>"), QString());
    f.setFTextAndStyle(QStringLiteral("<Page X of Y>"), QString());
    f.DBottomLabel = QStringLiteral("(MORE)");
    f.DTopLabel = QStringLiteral("(cont'd)");
    f.SBottomLabel = QStringLiteral("(CONTINUED)");
    f.STopLabel = QStringLiteral("CONTINUED:");
    f.SmartBreaks = f.showDBottom = f.showDTop = f.showSBottom = f.showSTop = true;
    f.setTextAndStyle(text, style);
    f.redrawField(false);
    if (change) {
      change(f);
      f.redrawField(false);
    }
    return f.textpic;
  }
};

TEST_P(RenderedPages, HeaderFooterAndLabelsStandWhereThePageViewPutsThem) {
  PageField f;
  const QImage all = render(f);
  ASSERT_GE(f.Pages, 2);
  const double zr = f.zoomratio;
  const int foot = f.getLastLineOfPage(1);
  ASSERT_GE(foot, 4) << "page 1 ends inside the speech";
  ASSERT_EQ(f.firstline, 1);
  const int descent = f.Lineheight - f.ascent;
  const int pageBottom = f.bandBottom(foot) - descent;
  const int lastBaseline = pageBottom - f.getBottomMargin() - f.getPageBreak(foot);
  const int nextTop = pageBottom + f.BorderOffset + 3;
  const int nextText = nextTop + f.getTopMargin();  // the top of page 2's first line
  ASSERT_LT(nextText + f.Lineheight, f.height()) << "page 2's top is in view";
  const QFontMetricsF small(f.makeFont(12 * double(f.Zoom), false, false, false));
  const int smallAscent = int(std::ceil(small.ascent())), smallDescent = int(std::ceil(small.descent()));
  const int smallHeight = int(small.height());
  const int headingLM = f.inchPixels(f.getElementLM(1)), characterLM = f.inchPixels(f.getElementLM(3));

  struct Case {
    const char* name;
    Change blank;        // the same pages without this text
    int fromRow, toRow;  // the band of the page it belongs to
    int baseline;
    int ascent, descent;  // of its font
    int left;             // where its ink starts, within a few pixels; -1: right-aligned
  };
  const Case cases[] = {
      {"page 2's header", [](PageField& p) { p.setHTextAndStyle(QString(), QString()); }, nextTop, nextText,
       nextTop + f.hOffset, smallAscent, smallDescent, int(90 * zr)},
      {"CONTINUED: under the header", [](PageField& p) { p.STopLabel.clear(); }, nextTop, nextText,
       nextTop + f.hOffset + int(20 * zr), f.ascent, descent, headingLM},
      {"the speaker above the rest of the speech", [](PageField& p) { p.showDTop = false; }, nextTop,
       nextText + f.Lineheight, nextText + f.ascent - f.Lineheight, f.ascent, descent, characterLM},
      {"(MORE) under the speech", [](PageField& p) { p.DBottomLabel.clear(); }, 0, nextTop,
       lastBaseline + f.Lineheight, f.ascent, descent, characterLM},
      {"(CONTINUED) above the footer", [](PageField& p) { p.SBottomLabel.clear(); }, 0, nextTop,
       pageBottom - f.fOffset, f.ascent, descent, -1},
      {"page 1's footer", [](PageField& p) { p.setFTextAndStyle(QString(), QString()); }, 0, nextTop,
       pageBottom - f.fOffset + smallHeight, smallAscent, smallDescent, int(120 * zr)},
  };
  for (const Case& c : cases) {
    PageField without;
    const Box box = difference(all, render(without, c.blank), c.fromRow, c.toRow);
    ASSERT_TRUE(box.any()) << c.name;
    EXPECT_GE(box.top, c.baseline - c.ascent - 1) << c.name;
    EXPECT_LE(box.bottom, c.baseline + c.descent + 1) << c.name;
    EXPECT_GE(box.bottom, c.baseline - 2) << c.name << ": ink down to its baseline";
    if (c.left >= 0)
      EXPECT_NEAR(box.left, c.left, 3) << c.name;
    else
      EXPECT_GT(box.left, all.width() / 2) << c.name << " ends at the heading's right margin";
  }
  // Page 1 has no header: taking the header text away changes nothing above page 2.
  PageField noHeader;
  EXPECT_FALSE(difference(all, render(noHeader, [](PageField& p) { p.setHTextAndStyle(QString(), QString()); }), 0,
                          nextTop)
                   .any());
}

INSTANTIATE_TEST_SUITE_P(Zooms, RenderedPages, ::testing::Values(1.0f, 1.25f),
                         [](const auto& info) { return info.param == 1.0f ? "Zoom1" : "Zoom1_25"; });

}  // namespace
