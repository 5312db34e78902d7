// The preview's page device at zooms between whole font sizes: glyph runs match the whole drawing
// widths the page loop places glyphs by, so small text is never drawn tighter than its glyphs.
#include <QPainter>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "output/PageLoop.h"
#include "output/print/PreviewDevice.h"
#include "output/print/PrintRun.h"

namespace {

const double kZooms[] = {0.25, 0.5, 0.57, 0.66, 0.75, 0.9, 1.0, 1.25, 1.33, 2.0, 3.0};

double wholeWidth(const output::layout::WidthTables& t, int style, const QString& text) {
  double sum = 0;
  for (const QChar c : text) sum += t.width(style, c.unicode());
  return sum;
}

TEST(PreviewDevice, GlyphRunsAreAsWideAsTheirWholeWidthsAtEveryZoom) {
  testsupport::loadKnownFonts();
  const QString sentence = QStringLiteral("INT. KITCHEN - NIGHT Bob lifts the 3 jars (slowly), then sighs: \"Enough!\"");
  QImage page = PrintModule::pagePicture(600, 800);
  QPainter painter(&page);
  for (const char* family : {"Courier", "Times New Roman", "Arial"}) {
    const bool fixedPitch = QByteArray(family) == "Courier";
    for (const double zoom : kZooms) {
      const double size = 12 * zoom;
      output::layout::WidthTables t;
      t.build(QLatin1String(family), size);
      PrintModule::PreviewDevice device(&painter);
      device.setFont(QLatin1String(family), size);
      for (const int style : {0, 1}) {
        device.setStyle(output::DeviceStyle{style == 1, false, false, false});
        // Fixed pitch: every word to the pixel. Proportional faces differ glyph by glyph in how
        // much each width lost, so a line may come out a little loose, but its glyphs never add
        // up to more than the room they are given.
        if (fixedPitch) {
          for (const QString& word : sentence.split(QLatin1Char(' ')))
            EXPECT_NEAR(device.textWidth(word), wholeWidth(t, style, word), 1.0) << zoom << " " << word.toStdString();
        }
        const double whole = wholeWidth(t, style, sentence);
        EXPECT_LE(device.textWidth(sentence), whole * 1.03 + 1) << family << " " << zoom << " " << style;
      }
    }
  }
}

TEST(PreviewDevice, ACourierGlyphIsExactlyTheWidthItIsGiven) {
  testsupport::loadKnownFonts();
  QImage page = PrintModule::pagePicture(100, 100);
  QPainter painter(&page);
  for (const double zoom : kZooms) {
    output::layout::WidthTables t;
    t.build(QStringLiteral("Courier"), 12 * zoom);
    PrintModule::PreviewDevice device(&painter);
    device.setFont(QStringLiteral("Courier"), 12 * zoom);
    for (char16_t c = 0x21; c < 0x7F; ++c)
      ASSERT_NEAR(device.textWidth(QString(QChar(c))), t.width(0, c), 1e-6) << zoom << " " << char(c);
    // The nominal size still sets the vertical measures: an ascent of 12 x zoom pixel text.
    output::layout::WidthTables exact;
    exact.build(QStringLiteral("Courier"), 12 * zoom);
    EXPECT_NEAR(device.ascent(), exact.ascent(), 1e-9) << zoom;
  }
}

TEST(PreviewDevice, FractionalSizesAreMeasuredWithTheirFraction) {
  testsupport::loadKnownFonts();
  // 6.84 pixels (12 points at 57 %): a Courier character is 0.6 of the size, 4.1, made 4; a font
  // cut to 6 pixels would give 3.
  output::layout::WidthTables t;
  t.build(QStringLiteral("Courier"), 6.84);
  EXPECT_EQ(t.width(0, U'M'), 4);
  EXPECT_NEAR(t.textWidth(QStringLiteral("MMMMMMMMMM")), 41, 0.3);
  // Whole sizes are measured as before.
  output::layout::WidthTables whole;
  whole.build(QStringLiteral("Courier"), 12);
  EXPECT_EQ(whole.width(0, U'M'), 7);
}

// One line rendered by the page loop on the preview device: once plain (drawn as one run), once
// as a styled line (each glyph placed by the drawing widths).
struct Ink {
  int first = -1, last = -1;
};

struct Line {
  output::OutputDocument doc;
  output::layout::LaidOutDocument laid;
  output::layout::WidthTables widths;
  output::BodyDraw d;

  Line(const QString& text, double zoom) {
    testsupport::loadKnownFonts();
    widths.build(QStringLiteral("Courier"), 12 * zoom);
    doc.text = text;
    for (int i = 0; i < text.size(); ++i) {
      charPropsRef r = newCharProps();
      r->isLineBreak = i == 0;
      r->LM = r->RM = QStringLiteral("0.00");
      doc.props << r;
    }
    doc.propsCount = doc.lastIndex();
    laid.nLines = {0, 1, int(text.size()) + 1, int(text.size()) + 1};
    laid.lines = 2;
    laid.PageAtLine = {0, 1, 1};
    d.doc = &doc;
    d.propsCount = doc.propsCount;
    d.laid = &laid;
    d.widths = &widths;
    d.zoom = d.widthZoom = zoom;
    d.spaceWidth = widths.width(0, U' ');
    d.bracketWidth = widths.width(0, U'(');
    d.ascent = int(widths.ascent());
  }
  // The first and last inked columns of the line drawn.
  Ink ink(bool styled) {
    laid.styledLines = styled ? QList<int>{1} : QList<int>{};
    QImage page = PrintModule::pagePicture(int(612 * d.zoom), 60);
    {
      QPainter painter(&page);
      PrintModule::PreviewDevice device(&painter);
      device.setFont(d.font, d.size * d.zoom);
      output::renderLine(device, d, doc.text, 1, 40, 1, 1);
    }
    int first = -1, last = -1;
    for (int x = 0; x < page.width(); ++x)
      for (int y = 0; y < page.height(); ++y)
        if (qGray(page.pixel(x, y)) < 160) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }
};

TEST(PreviewDevice, AStyledLineEndsWhereThePlainLineEndsAtInBetweenZooms) {
  const QString text = QStringLiteral("MOVING ON, the whole crew walks the long mile home to the barn.");
  for (const double zoom : {0.57, 0.66, 0.83, 1.0, 1.41}) {
    Line line(text, zoom);
    const auto plain = line.ink(false);
    const auto styled = line.ink(true);
    ASSERT_GE(plain.first, 0) << zoom;
    EXPECT_NEAR(styled.first, plain.first, 1) << zoom;
    EXPECT_NEAR(styled.last, plain.last, 1) << zoom;
    // And both as wide as the drawing widths say.
    const double drawn = wholeWidth(line.widths, 0, text);
    EXPECT_NEAR(plain.last - plain.first, drawn, 0.02 * drawn + 2) << zoom;
  }
}

}  // namespace
