// Element format look-ups, paragraph margins in pixels and line spacing heights.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {

class FormatField : public LayoutField {
 public:
  using CanvasField::getlsValue;
  using CanvasField::getRM;
  using CanvasField::getLeftMargin;
  using CanvasField::Lineheight;
};

class ElementFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { openLayoutField(f, true); }
  // One paragraph of `element` with its own indents.
  void loadParagraph(int element, const QString& lm = QStringLiteral("0.00"), const QString& rm = QStringLiteral("0.00")) {
    f.setTextAndStyle(QStringLiteral("Text"), styleRecord(1, false, element, true, false, 0, lm, rm));
  }
  FormatField f;
};

TEST_F(ElementFormatTest, LookupsOutsideScriptFormatGiveNeutralValuesWithoutReadingTheTable) {
  f.elementDict.insert(QStringLiteral("DialogueSB"), 2);
  f.ScriptFormat = false;
  EXPECT_EQ(f.getSpaceBefore(5), 0);
  EXPECT_EQ(f.getAlignment(5), 0);
  EXPECT_EQ(f.getLineSpacing(5), 0);
  EXPECT_EQ(f.getElementLM(5), QStringLiteral("0.00"));
  EXPECT_EQ(f.getElementRM(5), QStringLiteral("0.00"));
  f.elementDict.clear();
  EXPECT_NO_THROW(f.getAlignment(1));
}

TEST_F(ElementFormatTest, UnknownElementsGiveZeroAndEmptyMargins) {
  for (int element : {8, -1, 100}) {
    SCOPED_TRACE(element);
    EXPECT_EQ(f.getSpaceBefore(element), 0);
    EXPECT_EQ(f.getAlignment(element), 0);
    EXPECT_EQ(f.getLineSpacing(element), 0);
    EXPECT_EQ(f.getElementLM(element), QString());
    EXPECT_EQ(f.getElementRM(element), QString());
  }
}

TEST_F(ElementFormatTest, NumericValuesAreReadInEveryStoredForm) {
  struct Case {
    const char* name;
    QVariant stored;
    int expected;
  };
  const Case cases[] = {
      {"Int32", QVariant(2), 2},
      {"whole double after an undo", QVariant(2.0), 2},
      {"text from the Elements dialog", QVariant(QStringLiteral("2")), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.elementDict.insert(QStringLiteral("SlugSB"), c.stored);
    f.elementDict.insert(QStringLiteral("SlugAlignment"), c.stored);
    f.elementDict.insert(QStringLiteral("SlugLS"), c.stored);
    // A changed value shows in the very next call.
    EXPECT_EQ(f.getSpaceBefore(1), c.expected);
    EXPECT_EQ(f.getAlignment(1), c.expected);
    EXPECT_EQ(f.getLineSpacing(1), c.expected);
  }
  f.elementDict.insert(QStringLiteral("SlugLM"), QStringLiteral("3.50"));
  EXPECT_EQ(f.getElementLM(1), QStringLiteral("3.50"));
}

TEST_F(ElementFormatTest, BuiltInTableAnswersEveryElement) {
  for (int e = 0; e < 8; ++e) {
    const QString prefix = CanvasField::elementPrefix(e);
    SCOPED_TRACE(prefix.toStdString());
    EXPECT_EQ(f.getSpaceBefore(e), f.elementDict.value(prefix + QStringLiteral("SB")).toInt());
    EXPECT_EQ(f.getAlignment(e), f.elementDict.value(prefix + QStringLiteral("Alignment")).toInt());
    EXPECT_EQ(f.getLineSpacing(e), f.elementDict.value(prefix + QStringLiteral("LS")).toInt());
    EXPECT_EQ(f.getElementLM(e), f.elementDict.value(prefix + QStringLiteral("LM")).toString());
    EXPECT_EQ(f.getElementRM(e), f.elementDict.value(prefix + QStringLiteral("RM")).toString());
  }
}

TEST_F(ElementFormatTest, MissingTableOrKeyFailsWithTheLookupsTrail) {
  f.elementDict.clear();
  try {
    f.getAlignment(1);
    FAIL() << "no failure";
  } catch (const platform::NilObjectException& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QStringLiteral("\rCanvasField.getAlignment")));
  }
  f.elementDict.insert(QStringLiteral("GeneralSB"), 1);
  EXPECT_THROW(f.getElementLM(0), platform::KeyNotFoundException);
}

TEST_F(ElementFormatTest, MarginTableInPixels) {
  struct Case {
    const char* name;
    bool script;
    double zoom;
    int element;
    const char* lm;
    const char* rm;
    int left, right;
  };
  // The Parenthetical's table margins are set to 3.00 and 3.25 below.
  const Case cases[] = {
      {"own 1.50 outside script format", false, 1.0, 0, "1.50", "1.13", 108, 81},
      {"own 3.35 and 2.50", true, 1.0, 2, "3.35", "2.50", 241, 180},
      {"own 1.13 at zoom 1.25 truncated", true, 1.25, 2, "1.13", "1.13", 101, 101},
      {"Parenthetical from the table", true, 1.0, 4, "0.00", "0.00", 216, 234},
      {"Parenthetical at zoom 1.25", true, 1.25, 4, "0.00", "0.00", 270, 292},
      {"own 0.0 is zero, not the element's", true, 1.0, 4, "0.0", "0", 0, 0},
      {"blank in front and empty text", true, 1.0, 4, " 0.00", "", 0, 0},
      {"trailing letters", true, 1.0, 4, "1.50in", "x", 108, 0},
      {"element outside the table", true, 1.0, 9, "0.00", "0.00", 0, 0},
  };
  f.elementDict.insert(QStringLiteral("ParentheticalLM"), QStringLiteral("3.00"));
  f.elementDict.insert(QStringLiteral("ParentheticalRM"), QStringLiteral("3.25"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.ScriptFormat = c.script;
    // Set on the record itself: the style string holds four-character margins only.
    loadParagraph(4);
    f.props.at(1)->LM = QString::fromLatin1(c.lm);
    f.props.at(1)->RM = QString::fromLatin1(c.rm);
    f.props.at(1)->element = c.element;
    f.zoomratio = float(c.zoom);
    EXPECT_EQ(f.getLM(1), c.left);
    EXPECT_EQ(f.getRM(1), c.right);
  }
}

// Margins from damaged settings or records: inches beyond any page stop at the pixel limit, so
// the paragraph still lays out and draws, and no conversion leaves the range of an int.
TEST_F(ElementFormatTest, MarginsBeyondAnyPageSaturate) {
  using layout::kPixelLimit;
  struct Case {
    const char* table;
    const char* own;
    double zoom;
    int expected;
  } cases[] = {
      {"99999999999", "0.00", 1.0, kPixelLimit},
      {"-99999999999", "0.00", 1.0, -kPixelLimit},
      {"1.25", "9999", 1e30, kPixelLimit},
      {"1.25", "99999999999", 1.0, kPixelLimit},
      {"1.25", "1.25", 1.0, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " / " + c.own);
    f.elementDict.insert(QStringLiteral("ActionLM"), QString::fromLatin1(c.table));
    f.elementDict.insert(QStringLiteral("ActionRM"), QString::fromLatin1(c.table));
    f.zoomratio = 1.0f;
    f.setTextAndStyle(QStringLiteral("Words that have to wrap somewhere on a page."), styleRecord(1, false, 2, true));
    // Set on the record itself: the style string holds four-character margins only.
    f.props.at(1)->LM = f.props.at(1)->RM = QString::fromLatin1(c.own);
    f.wrapText(QString(), QString(), false, int(f.Text.size()));
    f.setCaret();
    f.renderText(true);
    EXPECT_GE(f.lines, 1);
    f.zoomratio = float(c.zoom);
    EXPECT_EQ(f.getLM(1), c.expected);
    EXPECT_EQ(f.getRM(1), c.expected);
  }
  EXPECT_EQ(layout::toPixels(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(layout::toPixels(-1e300), -kPixelLimit);
}

// One rule turns every real layout value into whole pixels: the fraction goes, towards zero, and a
// value a rounding error short of a whole pixel is that pixel.
TEST(LayoutUnitsTest, RealValuesDropTheirFraction) {
  const int saved = std::exchange(CanvasFieldGlobals::screenDPI, 72);
  const struct {
    double value;
    int pixels;
  } cases[] = {{2.5, 2}, {2.9, 2}, {2.0, 2}, {0.4, 0}, {-0.4, 0}, {-2.5, -2}, {-2.9, -2},
               // 0.3 and 1.2 inches at 72 dpi and zoom 1.25: 27 and 108 in exact arithmetic
               {0.3 * 72 * 1.25, 27}, {1.2 * 72 * 1.25, 108}, {-(0.3 * 72 * 1.25), -27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(layout::toPixels(c.value), c.pixels);
  }
  // Inches at the resolution, text and numbers alike: 8.27 x 72 = 595.44, 11.69 x 72 = 841.68,
  // 1.13 x 72 x 1.25 = 101.7.
  EXPECT_EQ(layout::inchesToPixels(8.27), 595);
  EXPECT_EQ(layout::inchesToPixels(QStringLiteral("11.69")), 841);
  EXPECT_EQ(layout::inchesToPixels(QStringLiteral("1.13"), 1.25), 101);
  EXPECT_EQ(layout::inchesToPixels(QStringLiteral("wide")), 0);
  EXPECT_EQ(layout::pointsToPixels(10, 1.25), 12);  // 12.5
  // No resolution stored yet: the layout resolution of 72.
  CanvasFieldGlobals::screenDPI = 0;
  EXPECT_EQ(layout::dpi(), 72);
  EXPECT_EQ(layout::inchesToPixels(0.25), 18);
  CanvasFieldGlobals::screenDPI = saved;
}

TEST_F(ElementFormatTest, MarginsOutsideTheRecordsAreZeroAndPlainFieldsUseTheirOwn) {
  f.ScriptFormat = false;
  loadParagraph(0);
  for (int p : {0, -3, f.propsUBound() + 1}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(f.getLM(p), 0);
    EXPECT_EQ(f.getRM(p), 0);
  }
  // Print wrap: the field's margin times the zoom, fraction dropped.
  f.LeftMargin = 19;
  f.zoomratio = 1.5f;
  EXPECT_EQ(f.getLM(1), f.getLeftMargin());
  f.PrintWrap = false;
  EXPECT_EQ(f.getLM(1), f.Padding);
  // An empty text keeps its record at position 1.
  f.ScriptFormat = true;
  f.zoomratio = 1.0f;
  f.setTextAndStyle(QString(), QString());
  ASSERT_GE(f.propsUBound(), 1);
  f.props.at(1)->LM = QStringLiteral("2.50");
  EXPECT_EQ(f.getLM(1), 180);
}

TEST_F(ElementFormatTest, LineSpacingHeights) {
  // Three paragraphs: single, one and a half, double.
  f.setTextAndStyle(QStringLiteral("One\rTwo\rThree"), styleRecord(1, false, 0, true) + styleRecord(4, false, 0, true) +
                                               styleRecord(8, false, 0, true));
  f.props.at(4)->linespacing = 1;
  f.props.at(8)->linespacing = 2;
  struct Case {
    const char* name;
    int lineHeight;
    int position;
    int expected;
  };
  const Case cases[] = {
      {"single", 16, 2, 0},
      {"one and a half of 16", 16, 5, 8},
      {"one and a half of 15 truncated", 15, 5, 7},
      {"the break answers for the paragraph it opens", 15, 4, 7},
      {"double", 15, 9, 15},
      {"double after a zoom change", 30, 9, 30},
      {"position 0", 15, 0, 0},
      {"negative position", 15, -2, 0},
      {"past the last record", 15, f.propsUBound() + 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.Lineheight = c.lineHeight;
    EXPECT_EQ(f.getlsValue(c.position), c.expected);
  }
  for (float odd : {0.5f, 3.0f}) {
    f.props.at(8)->linespacing = odd;
    EXPECT_EQ(f.getlsValue(9), 15);
  }
  // No break at or before the position.
  f.props.at(1)->isLineBreak = false;
  EXPECT_EQ(f.getlsValue(2), 0);
}

}  // namespace
