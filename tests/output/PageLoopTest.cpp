// Where the body's lines and labels land on a page: margins, alignment, justification, tabs, the
// NUL's period and strike-out, drawn on a recording device with widths measured from a known font.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "editor/CanvasField.h"
#include "output/PageDevice.h"
#include "output/PageLoop.h"
#include "platform/RuntimeException.h"

namespace {

using output::RecordingDevice;

// One paragraph (or more) laid out by hand: every line given by its start, the records plain,
// the first record carrying the paragraph's format.
struct Page {
  output::OutputDocument doc;
  output::layout::LaidOutDocument laid;
  output::layout::WidthTables widths;
  ElementDictionary elements;
  output::BodyDraw d;
  RecordingDevice device;

  Page() {
    testsupport::loadKnownFonts();
    // Courier Prime at 17 pixels: every character 10 wide.
    widths.build(QStringLiteral("Courier Prime"), 17);
    d.doc = &doc;
    d.laid = &laid;
    d.widths = &widths;
    d.elements = &elements;
    d.pageWidth = 600;
    d.leftMargin = d.rightMargin = 100;
    d.spaceWidth = 10;
    d.bracketWidth = 10;
    d.ascent = 9;
    d.periodFont = QStringLiteral("System");
  }
  // The text (one paragraph per CR) cut into the given lines; `lines` more lines follow.
  void set(const QString& text, QList<int> starts, int alignment = 0, int extraLines = 1) {
    doc.reset();
    doc.text = text;
    for (int i = 0; i < text.size(); ++i) {
      charPropsRef r = newCharProps();
      r->isLineBreak = i == 0 || text.at(i) == QChar(13);
      r->LM = r->RM = QStringLiteral("0.00");
      doc.props << r;
    }
    doc.props.at(1)->alignment = alignment;
    doc.propsCount = doc.lastIndex();
    laid.nLines = QList<int>{0} + starts;
    laid.nLines << int(text.size()) + 1;
    laid.lines = int(starts.size()) + extraLines;
    for (int i = 0; i < extraLines; ++i) laid.nLines << int(text.size()) + 1;
    laid.PageAtLine = QList<int>(laid.lines + 1, 1);
    laid.PageAtLine[0] = 0;
    d.propsCount = doc.propsCount;
  }
  QString line(int n) const {
    const int s = laid.nLines.at(n);
    return doc.text.mid(s - 1, laid.nLines.at(n + 1) - s);
  }
  void render(int n, double baseline = 700) {
    output::renderLine(device, d, line(n), laid.nLines.at(n), baseline, 1, n);
  }
  QList<double> xs() const {
    QList<double> out;
    for (const auto& c : device.texts()) out << c.x;
    return out;
  }
};

TEST(LineRenderer, AlignmentPlacesAPlainLineAndPrintingMovesIt18Left) {
  const struct {
    int alignment;
    double xShift;
    double x;
  } cases[] = {{1, 0, 250}, {2, 0, 400}, {0, 0, 100}, {1, 18, 232}, {2, 18, 382}, {0, 18, 82}};
  for (const auto& c : cases) {
    Page p;
    p.d.xShift = c.xShift;
    p.set(QStringLiteral("ABCDEFGHIJ  \r"), {1}, c.alignment);  // measured 100 without its trailing blanks
    p.render(1);
    const auto texts = p.device.texts();
    ASSERT_EQ(texts.size(), 1) << c.alignment;
    EXPECT_EQ(texts.at(0).x, c.x) << c.alignment << " " << c.xShift;
    EXPECT_EQ(texts.at(0).text, QStringLiteral("ABCDEFGHIJ  "));  // the closing return leaves no mark
    EXPECT_EQ(texts.at(0).color, QColor(0, 0, 0));
  }
}

TEST(LineRenderer, ASpreadJustifiedLineEndsAtTheRightMargin) {
  Page p;
  p.set(QStringLiteral("AB CD EF more\r"), {1, 10}, 3);
  p.render(1);
  // 400 of room, 60 of ink, two gaps of 170; the trailing blank is drawn once, at 500.
  EXPECT_EQ(p.xs(), (QList<double>{100, 110, 120, 290, 300, 310, 480, 490, 500}));
  EXPECT_EQ(p.device.textOnPage(1), QStringLiteral("AB CD EF "));

  // Printed, every letter 18 further left.
  Page printed;
  printed.d.xShift = 18;
  printed.set(QStringLiteral("AB CD EF more\r"), {1, 10}, 3);
  printed.render(1);
  EXPECT_EQ(printed.xs().first(), 82);
  EXPECT_EQ(printed.xs().at(4), 282);

  // The paragraph's last line is not spread: its blanks advance by the width of a blank.
  p.device.calls.clear();
  p.render(2);
  EXPECT_EQ(p.xs(), (QList<double>{100, 110, 120, 130}));
}

TEST(LineRenderer, ATabMovesThePenTo200TimesTheZoom) {
  const struct {
    double zoom, xShift, after;
  } cases[] = {{1, 0, 200}, {1.5, 0, 300}, {1.5, 18, 282}};
  for (const auto& c : cases) {
    Page p;
    p.d.zoom = p.d.widthZoom = c.zoom;
    p.d.xShift = c.xShift;
    p.set(QStringLiteral("A very long start\tX\r"), {1}, 3);
    p.laid.lines = 1;  // the document's last line: not spread
    p.render(1);
    const auto texts = p.device.texts();
    ASSERT_GE(texts.size(), 2);
    // The tab itself leaves no mark; the text after it starts where the tab's width ends.
    EXPECT_EQ(texts.last().text, QStringLiteral("X")) << c.zoom;
    EXPECT_EQ(texts.at(texts.size() - 2).text, QStringLiteral("t")) << c.zoom;
    EXPECT_EQ(texts.last().x, c.after + p.widths.width(0, U'\t')) << c.zoom;
  }
}

TEST(LineRenderer, TheCustomFontDrawsTheStepNumbersNulAsAPeriod) {
  Page p;
  p.d.useCustomFont = true;
  p.set(QStringLiteral("3") + QChar(0) + QStringLiteral(" Title\r"), {1}, 3);
  p.laid.lines = 1;
  p.render(1);
  const auto texts = p.device.texts();
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts.at(0).text, QStringLiteral("3"));
  EXPECT_EQ(texts.at(1).text, QStringLiteral("."));
  EXPECT_EQ(texts.at(1).x, 110);
  // The period is drawn in the system font, and the body font comes back after it.
  QStringList fonts;
  for (const auto& c : p.device.calls)
    if (c.kind == RecordingDevice::Call::Font) fonts << c.text;
  EXPECT_EQ(fonts, (QStringList{QStringLiteral("System"), QStringLiteral("Courier")}));
  // The NUL advances by its own width, 0: the blank follows right after the digit.
  EXPECT_EQ(texts.at(2).x, 110);

  // Drawn in one piece, the NUL becomes a blank.
  Page plain;
  plain.d.useCustomFont = true;
  plain.set(QStringLiteral("3") + QChar(0) + QStringLiteral(" Title\r"), {1}, 0);
  plain.render(1);
  ASSERT_EQ(plain.device.texts().size(), 1);
  EXPECT_EQ(plain.device.texts().at(0).text, QStringLiteral("3  Title"));
}

TEST(LineRenderer, StrikeOutIsALineAThirdOfTheAscentAboveTheBaseline) {
  Page p;
  p.set(QStringLiteral("AB\r"), {1}, 0);
  p.doc.props.at(2)->strikeout = true;
  p.doc.props.at(2)->textcolor = QColor(200, 0, 0);
  p.laid.styledLines = {1};
  p.render(1, 700);
  QList<RecordingDevice::Call> lines;
  for (const auto& c : p.device.calls)
    if (c.kind == RecordingDevice::Call::Line) lines << c;
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines.at(0).y, 697);
  EXPECT_EQ(lines.at(0).y2, 697);
  EXPECT_EQ(lines.at(0).x, 110);
  EXPECT_EQ(lines.at(0).x2, 120);
  EXPECT_EQ(lines.at(0).color, QColor(200, 0, 0));
}

TEST(LineRenderer, HostileTextDrawsWithoutAFailure) {
  const QString texts[] = {QString(QChar(0)) + QStringLiteral("\x01\x1b\x7f"), QString(QChar(0xD800)) + QStringLiteral("x"),
                           QString(QChar(0xDC00)), QStringLiteral("\U0001F600 \U0001F600"), QString(QChar(0xFFFF)) + QChar(0xE000)};
  for (const QString& t : texts) {
    for (int alignment : {0, 3}) {
      Page p;
      p.d.useCustomFont = true;
      p.set(t + QStringLiteral(" tail\r"), {1}, alignment);
      p.laid.styledLines = {1};
      EXPECT_NO_THROW(p.render(1));
      for (const auto& c : p.device.texts()) {
        // Never half a surrogate pair on its own.
        if (c.text.size() == 1) {
          EXPECT_FALSE(c.text.at(0).isSurrogate());
        }
      }
    }
  }
}

TEST(Margins, AParagraphsOwnThenItsElementsThenThePages) {
  const struct {
    const char* lm;
    int element;
    bool script;
    double zoom;
    int pos;
    int expected;
  } cases[] = {
      {"0.00", 0, false, 1, 1, 54},    {"0.00", 0, false, 0.5, 1, 27}, {"1.50", 3, false, 1, 1, 108},
      {"1.50", 3, true, 1, 1, 108},    {"", 3, true, 1, 1, 0},         {"", 0, false, 1, 1, 0},
      {"0.00", 3, true, 1, 1, 252},    {"0.00", 3, true, 1.5, 1, 378}, {"0.00", 8, true, 1, 1, 0},
      {"0.00", 0, false, 1, 0, 0},     {"0.00", 0, false, 1, -3, 0},   {"0.00", 0, false, 1, 4, 0},
  };
  for (const auto& c : cases) {
    Page p;
    p.elements.insert(QStringLiteral("CharacterLM"), QStringLiteral("3.50"));
    p.elements.insert(QStringLiteral("GeneralLM"), QStringLiteral("1.13"));
    p.d.leftMargin = 54;
    p.d.zoom = c.zoom;
    p.d.scriptMode = c.script;
    p.set(QStringLiteral("ab\r"), {1});
    p.doc.props.at(1)->LM = QLatin1String(c.lm);
    p.doc.props.at(1)->element = c.element;
    EXPECT_EQ(output::marginOf(p.d, c.pos, true), c.expected) << c.lm << " " << c.element << " " << c.zoom;
  }
  // The zoom-1 pixels are made whole before they are scaled: 1.13 inches is 81, and 243 at zoom 3.
  Page p;
  p.elements.insert(QStringLiteral("GeneralRM"), QStringLiteral("1.13"));
  p.d.scriptMode = true;
  p.set(QStringLiteral("ab\r"), {1});
  for (const auto& [zoom, expected] : {std::pair(1.0, 81), std::pair(3.0, 243)}) {
    p.d.zoom = zoom;
    EXPECT_EQ(output::marginOf(p.d, 1, false), expected);
  }
  // In a screenplay an element without its key in the settings is a failure, not a guess.
  p.doc.props.at(1)->element = 4;
  EXPECT_THROW(output::marginOf(p.d, 1, false), platform::KeyNotFoundException);
}

TEST(PageLoop, LineSpacingExtraByTheParagraphsCode) {
  Page p;
  p.set(QStringLiteral("ab\rcd\ref"), {1, 4, 7});
  const int lineHeight = 15;
  const struct {
    float code;
    int pos;
    int expected;
  } cases[] = {{0, 5, 0}, {1, 5, 7}, {2, 5, 15}, {1, 99, 0}};
  for (const auto& c : cases) {
    p.doc.props.at(3)->linespacing = c.code;
    EXPECT_EQ(output::lineSpacingExtra(p.doc.props, p.doc.propsCount, c.pos, lineHeight), c.expected) << c.code;
  }
}

}  // namespace
