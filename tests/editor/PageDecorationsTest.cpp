// Page decorations of the print-wrap view: the room kept for headers and footers, their
// placeholders, the pages that show them and where their text lands on the page.
#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "app/Methods.h"

namespace {

class DecoField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::drawFooter;
  using CanvasField::drawHeader;
  using CanvasField::expandPlaceholders;
  using CanvasField::renderText;
};

// One record per character; `boldAt` marks the characters drawn bold.
charPropsArray recordsFor(const QString& text, int alignment = 0, const QList<int>& boldAt = {}) {
  charPropsArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    charPropsRef r = newCharProps();
    r->alignment = alignment;
    r->bold = boldAt.contains(int(i));
    out << r;
  }
  return out;
}

int textHeight(const DecoField& f, double size) {
  return int(QFontMetricsF(f.makeFont(size, false, false, false)).height());
}

// ---- Room of the bands ----

struct RoomCase {
  const char* name;
  bool has, shown, script, label;
  int margin;
  int lineNeeds;   // times the text height, plus 20, when the line is shown
  int fixedNeed;   // the rest of the need
};

class BandRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(BandRoom, HeaderAndFooterRoomBeyondTheMargin) {
  const RoomCase c = GetParam();
  for (bool header : {true, false}) {
    DecoField f;
    openLayoutField(f, c.script);
    f.HFontSize = f.FFontSize = 12;
    const int h = textHeight(f, 12);
    (header ? f.hasHeader : f.hasFooter) = c.has;
    (header ? f.ShowHeader : f.ShowFooter) = c.shown;
    (header ? f.showSTop : f.showSBottom) = c.label;
    (header ? f.TopMargin : f.BottomMargin) = c.margin;
    int need = c.shown ? 2 * h + 20 : 0;
    if (c.script && c.label) need += header ? (c.shown ? 25 : 45) : (c.shown ? 20 : 50);
    const int expected = !c.has ? 0 : std::max(0, need - c.margin);
    EXPECT_EQ(header ? f.getHeaderOffset(false) : f.getFooterOffset(false), expected)
        << c.name << (header ? " header" : " footer");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BandRoom,
                         ::testing::Values(RoomCase{"no room in this layout", false, true, true, true, 0, 0, 0},
                                           RoomCase{"label alone within the margin", true, false, true, true, 63, 0, 0},
                                           RoomCase{"label alone over a half inch", true, false, true, true, 36, 0, 0},
                                           RoomCase{"line and label", true, true, true, true, 63, 2, 0},
                                           RoomCase{"label needs script format", true, true, false, true, 20, 2, 0},
                                           RoomCase{"nothing shown", true, false, true, false, 0, 0, 0},
                                           RoomCase{"wide margin covers all", true, true, true, true, 300, 2, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(BandRoom, FixedFiguresOfTheHiddenLines) {
  DecoField f;
  openLayoutField(f, true);
  f.hasHeader = f.hasFooter = true;
  f.showSTop = f.showSBottom = true;
  f.TopMargin = 36;
  f.BottomMargin = 36;
  EXPECT_EQ(f.getHeaderOffset(false), 9);   // 45 - 36
  EXPECT_EQ(f.getFooterOffset(false), 14);  // 50 - 36
  f.TopMargin = 63;
  EXPECT_EQ(f.getHeaderOffset(false), 0);
}

TEST(BandRoom, ZoomedRoomDropsTheFraction) {
  DecoField f;
  openLayoutField(f, true);
  f.hasHeader = true;
  f.ShowHeader = true;
  f.showSTop = true;
  f.HFontSize = 12;
  f.Zoom = 1.5f;
  f.zoomratio = 1.5f;
  f.TopMargin = 63;
  const int h = textHeight(f, 18);
  const double need = int(20 * 1.5 + 2 * h) + int(25 * 1.5);
  EXPECT_EQ(f.getHeaderOffset(true), std::max(0, int(need - 94.5)));
  f.showSTop = false;
  const double lineOnly = int(20 * 1.5 + 2 * h);
  EXPECT_EQ(f.getHeaderOffset(true), std::max(0, int(lineOnly - 94.5)));
}

// ---- Placeholders ----

struct ExpandCase {
  const char* text;
  int page, firstPage, pages;
  const char* title;
  const char* expected;
};

class Placeholders : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(Placeholders, FilledInForThePage) {
  const ExpandCase c = GetParam();
  DecoField f;
  openLayoutField(f, true);
  f.HFirstPage = c.firstPage;
  f.Pages = c.pages;
  Methods::ProjectTitle = QString::fromUtf8(c.title);
  Methods::Author.clear();
  Methods::Copyright.clear();
  const QString text = QString::fromUtf8(c.text);
  QList<int> recordOf;
  EXPECT_EQ(f.expandPlaceholders(text, recordsFor(text), c.page, recordOf), QString::fromUtf8(c.expected))
      << c.text;
  Methods::ProjectTitle.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placeholders,
    ::testing::Values(ExpandCase{"<Page>", 3, 1, 12, "", "3"}, ExpandCase{"<Page>", 3, 2, 12, "", "4"},
                      ExpandCase{"<Page X of Y>", 3, 2, 12, "", "Page 4 of 12"},
                      ExpandCase{"<Page>.", 2, 1, 2, "", "2."},
                      ExpandCase{"<Title>", 1, 1, 1, "", "Untitled Project"},
                      ExpandCase{"<Title> - <Page>", 5, 1, 9, "Night Shift", "Night Shift - 5"},
                      ExpandCase{"by <Author>", 1, 1, 1, "", "by Project Author"},
                      ExpandCase{"(c) <Copyright>", 1, 1, 1, "", "(c) "},
                      ExpandCase{"<Draft> <Page>", 2, 1, 3, "", "<Draft> 2"},
                      ExpandCase{"Page <Page", 2, 1, 3, "", "Page <Page"},
                      ExpandCase{"a < b <Page>", 2, 1, 3, "", "a < b 2"},
                      ExpandCase{"a > b", 2, 1, 3, "", "a > b"}, ExpandCase{"", 2, 1, 3, "", ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Placeholders, ReplacementTakesTheStyleOfTheClosingBracket) {
  DecoField f;
  openLayoutField(f, true);
  const QString text = QStringLiteral("p<Page>");
  QList<int> recordOf;
  const QString out = f.expandPlaceholders(text, recordsFor(text, 0, {6}), 12, recordOf);
  EXPECT_EQ(out, QStringLiteral("p12"));
  EXPECT_EQ(recordOf, (QList<int>{0, 6, 6}));
}

TEST(Placeholders, CharactersWithoutRecordsAreLeftOut) {
  DecoField f;
  openLayoutField(f, true);
  QList<int> recordOf;
  EXPECT_EQ(f.expandPlaceholders(QStringLiteral("<Page>"), recordsFor(QStringLiteral("<Pa")), 2, recordOf),
            QStringLiteral("<Pa"));
  EXPECT_EQ(f.expandPlaceholders(QStringLiteral("Draft"), charPropsArray(), 2, recordOf), QString());
}

// ---- Drawing ----

QImage blank(int w, int h) {
  QImage pic(w, h, QImage::Format_RGB32);
  pic.fill(Qt::white);
  return pic;
}

// Columns and rows that hold dark ink.
struct Ink {
  int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
  bool any() const { return right >= 0; }
};

Ink inkOf(const QImage& pic, int y0 = 0, int y1 = -1) {
  Ink ink;
  if (y1 < 0) y1 = pic.height();
  for (int y = std::max(0, y0); y < std::min(y1, pic.height()); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (qGray(pic.pixel(x, y)) < 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

void openWithHeader(DecoField& f, const QString& header, int alignment, bool script = true) {
  openLayoutField(f, script);
  f.ShowHeader = true;
  f.ShowFooter = true;
  f.Header = header;
  f.HeaderProps = recordsFor(header, alignment);
  f.Footer = header;
  f.FooterProps = recordsFor(header, alignment);
  f.Pages = 3;
}

TEST(HeaderDrawing, FirstPageOnlyWhenAskedFor) {
  struct Case {
    int page;
    bool onFirst;
    bool drawn;
  };
  for (const Case c : {Case{1, false, false}, Case{1, true, true}, Case{2, false, true}, Case{0, true, false},
                       Case{-1, true, false}}) {
    for (bool header : {true, false}) {
      DecoField f;
      openWithHeader(f, QStringLiteral("<Page>."), 2);
      f.HOnFirstPage = f.FOnFirstPage = c.onFirst;
      QImage pic = blank(f.getWidth(), 120);
      header ? f.drawHeader(pic, c.page, 60) : f.drawFooter(pic, c.page, 40);
      EXPECT_EQ(inkOf(pic).any(), c.drawn) << "page " << c.page << (header ? " header" : " footer");
    }
  }
}

TEST(HeaderDrawing, HiddenOrEmptyLineDrawsNothing) {
  DecoField f;
  openWithHeader(f, QString(), 0);
  QImage pic = blank(f.getWidth(), 120);
  f.drawHeader(pic, 2, 60);
  EXPECT_FALSE(inkOf(pic).any());
  openWithHeader(f, QStringLiteral("<Page>"), 0);
  f.ShowHeader = false;
  f.drawHeader(pic, 2, 60);
  EXPECT_FALSE(inkOf(pic).any());
  QImage none;
  f.ShowHeader = true;
  f.drawHeader(none, 2, 60);  // no picture: nothing to draw on, and no crash
}

TEST(HeaderDrawing, AlignmentPlacesTheLineBetweenItsMargins) {
  DecoField f;
  openWithHeader(f, QStringLiteral("<Page>."), 2);
  f.HLM = 100;
  f.HRM = 80;
  const int W = f.getWidth();
  QImage right = blank(W, 120);
  f.drawHeader(right, 2, 60);
  const Ink r = inkOf(right);
  ASSERT_TRUE(r.any());
  EXPECT_LE(r.right, W - 80);
  EXPECT_GE(r.right, W - 80 - 4) << "ends at the right margin";
  EXPECT_LE(r.bottom, 60 + 3) << "baseline at y";
  EXPECT_GE(r.top, 60 - textHeight(f, 12));

  for (int alignment : {0, 3}) {
    f.HeaderProps = recordsFor(f.Header, alignment);
    QImage left = blank(W, 120);
    f.drawHeader(left, 2, 60);
    const Ink l = inkOf(left);
    EXPECT_GE(l.left, 100) << alignment;
    EXPECT_LE(l.left, 100 + 3) << alignment;
  }

  f.HeaderProps = recordsFor(f.Header, 1);
  QImage centre = blank(W, 120);
  f.drawHeader(centre, 2, 60);
  const Ink c = inkOf(centre);
  const int middle = (100 + W - 80) / 2;
  EXPECT_NEAR((c.left + c.right) / 2, middle, 4);
}

TEST(HeaderDrawing, FooterBaselineIsOneTextHeightBelowY) {
  DecoField f;
  openWithHeader(f, QStringLiteral("<Page>"), 0);
  QImage pic = blank(f.getWidth(), 160);
  f.drawFooter(pic, 2, 40);
  const Ink ink = inkOf(pic);
  ASSERT_TRUE(ink.any());
  EXPECT_GT(ink.bottom, 40 + textHeight(f, 12) / 2);
  EXPECT_LE(ink.bottom, 40 + textHeight(f, 12) + 3);
}

TEST(HeaderDrawing, UnknownBracketedWordShowsAsTyped) {
  // "<Draft>" keeps all its letters: wider than a lone ">".
  DecoField f;
  openWithHeader(f, QStringLiteral("<Draft>"), 0);
  QImage typed = blank(f.getWidth(), 120);
  f.drawHeader(typed, 2, 60);
  openWithHeader(f, QStringLiteral(">"), 0);
  QImage bracket = blank(f.getWidth(), 120);
  f.drawHeader(bracket, 2, 60);
  const Ink a = inkOf(typed), b = inkOf(bracket);
  ASSERT_TRUE(a.any());
  ASSERT_TRUE(b.any());
  EXPECT_GT(a.right - a.left, 4 * (b.right - b.left));
}

TEST(HeaderDrawing, RenderedPageShowsTheHeaderInItsBand) {
  for (bool shown : {true, false}) {
    DecoField f;
    f.resize(700, 400);
    f.PageView = true;
    f.hasHeader = true;
    openWithHeader(f, QStringLiteral("<Title>"), 2);
    f.ShowFooter = false;
    f.ShowHeader = shown;
    f.HOnFirstPage = true;
    f.setTextAndStyle(QStringLiteral("Plain text on the first page."), QString());
    f.renderText(true);
    const int top = f.BorderOffset + 1;
    const int textTop = f.getTopMargin() + f.BorderOffset;
    // Inside the page's edges.
    const Ink band = inkOf(f.textpic.copy(2, top, f.textpic.width() - 8, textTop - top));
    EXPECT_EQ(band.any(), shown) << "header shown " << shown;
    if (shown) {
      EXPECT_GT(band.left, f.textpic.width() / 2) << "right-aligned title";
    }
  }
}

}  // namespace

namespace {

// ---- Loading header and footer texts ----

// A record of the style string: position, "|" and 27 flag characters.
QString record(int position, const QString& flags) {
  return QString::number(position) + QLatin1Char('|') + flags.leftJustified(27, QLatin1Char('0')) + QChar(0x00AC);
}

// Bold of each record as "b" or ".".
QString boldMap(const charPropsArray& records) {
  QString out;
  for (const charPropsRef& r : records) out += r->bold ? QLatin1Char('b') : QLatin1Char('.');
  return out;
}

TEST(HeaderLoading, StyleStringsGiveOneRecordPerCharacter) {
  struct Case {
    const char* name;
    QString text, style;
    bool fieldBold;
    QString bold;
  };
  const QList<Case> cases = {
      {"no records: the field's own style", QStringLiteral("abc"), QString(), true, QStringLiteral("bbb")},
      {"one bold break record styles all", QStringLiteral("abcd"), record(1, QStringLiteral("10000000000000100")),
       false, QStringLiteral("bbbb")},
      {"before the first record: all off", QStringLiteral("abcde"), record(3, QStringLiteral("1")), true,
       QStringLiteral("..bbb")},
      {"a later break keeps the running style", QStringLiteral("abcdef"),
       record(1, QStringLiteral("0")) + record(4, QStringLiteral("10000000000000100")), false,
       QStringLiteral("...b..")},
      {"flag digit 2 is on; empty pieces skipped", QStringLiteral("ab"),
       QString(QChar(0x00AC)) + record(1, QStringLiteral("2")) + QChar(0x00AC), false, QStringLiteral("bb")},
      {"a record beyond the text is left out", QStringLiteral("ab"),
       record(1, QStringLiteral("1")) + record(9, QStringLiteral("0")) + record(0, QStringLiteral("0")), false,
       QStringLiteral("bb")},
      {"garbage pieces are left out", QStringLiteral("ab"), QStringLiteral("x|1¬|1¬zz¬"), false, QStringLiteral("..")},
      {"both halves of a surrogate pair count", QStringLiteral("x") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("y"),
       record(1, QStringLiteral("0")) + record(4, QStringLiteral("1")), false, QStringLiteral("...b")},
  };
  for (const Case& c : cases) {
    DecoField f;
    openLayoutField(f, true);
    f.Bold = c.fieldBold;
    f.setHTextAndStyle(c.text, c.style);
    f.setFTextAndStyle(c.text, c.style);
    EXPECT_EQ(f.Header, c.text) << c.name;
    EXPECT_EQ(boldMap(f.HeaderProps), c.bold) << c.name;
    EXPECT_EQ(boldMap(f.FooterProps), c.bold) << c.name;
    for (int i = 0; i < f.HeaderProps.size(); ++i) {
      EXPECT_EQ(f.HeaderProps.at(i)->isLineBreak, i == 0) << c.name;
      EXPECT_EQ(f.HeaderProps.at(i)->linenum, 1) << c.name;
    }
  }
}

TEST(HeaderLoading, DefaultHeaderStandsRightAlignedAndDrawsThePage) {
  DecoField f;
  openLayoutField(f, true);
  f.setHTextAndStyle(QStringLiteral("<Page>."), QStringLiteral("1|00000000000021100000.000.00¬"));
  ASSERT_EQ(f.HeaderProps.size(), 7);
  EXPECT_EQ(f.HeaderProps.at(0)->alignment, 2);
  EXPECT_EQ(f.HeaderProps.at(0)->element, 1);
  EXPECT_EQ(f.HeaderProps.at(3)->alignment, 0);
  EXPECT_EQ(f.HeaderProps.at(6)->textcolor, QColor(0, 0, 0));
  f.setHTextAndStyle(QString(), QString());
  EXPECT_TRUE(f.Header.isEmpty());
  EXPECT_TRUE(f.HeaderProps.isEmpty());
}

TEST(HeaderLoading, ColourAndLineBreakRecordsOwnFields) {
  DecoField f;
  openLayoutField(f, true);
  f.setHTextAndStyle(QStringLiteral("ab"), record(1, QStringLiteral("0000002550002")) + record(2, QStringLiteral("01")));
  EXPECT_EQ(f.HeaderProps.at(0)->textcolor, QColor(0, 255, 0));
  EXPECT_EQ(f.HeaderProps.at(0)->alignment, 0) << "alignment only from break records";
  EXPECT_TRUE(f.HeaderProps.at(1)->italic);
}

}  // namespace
