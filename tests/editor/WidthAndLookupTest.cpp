// Width tables, break characters, the fit test and the look-ups from positions to display lines
// and columns.
#include <QApplication>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace {

// Collects the warnings logged while it lives.
class WarningLog {
 public:
  WarningLog() { previous_ = qInstallMessageHandler(&WarningLog::handle); }
  ~WarningLog() { qInstallMessageHandler(previous_); }
  static QStringList& messages() {
    static QStringList list;
    return list;
  }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) messages() << text;
  }
  QtMessageHandler previous_ = nullptr;
};

class WidthTableTest : public ::testing::Test {
 protected:
  void SetUp() override { openLayoutField(f, false); }
  // One character with the given style flags.
  int widthOf(const QString& c, bool bold, bool italic, bool underline, bool upper = false) {
    f.setTextAndStyle(c, QString());
    f.props.at(1)->bold = bold;
    f.props.at(1)->italic = italic;
    f.props.at(1)->underline = underline;
    return f.getStringWidth(1, upper);
  }
  LayoutField f;
};

TEST_F(WidthTableTest, TablesHoldEveryCodeOfTheFont) {
  for (const QList<int>* table : {&f.WrapregWidths, &f.WrapboldWidths, &f.WrapitalicWidths, &f.WrapbiuWidths,
                                  &f.regWidths, &f.boldWidths, &f.italicWidths, &f.biuWidths}) {
    ASSERT_EQ(table->size(), 257);
    EXPECT_EQ(table->at(0), 0);
  }
  EXPECT_EQ(f.WrapregWidths.at('A'), 7);
  EXPECT_EQ(f.bracketWidth, 7);
  EXPECT_FLOAT_EQ(f.zoomratio, 1.0f);
  EXPECT_FALSE(f.fixedPitchFont);
}

// Every entry is the width of its character measured alone as a string, controls and format
// characters included, in fixed and proportional faces; an editor measured again after a change
// of font or zoom gets the tables of its new font.
TEST_F(WidthTableTest, EveryEntryIsItsCharactersWidthInTheEditorsFont) {
  struct Face {
    const char* family;
    float zoom;
  };
  for (const Face& face : {Face{"Courier Prime", 1.0f}, Face{"Times New Roman", 1.0f}, Face{"Arial", 1.5f},
                           Face{"Courier Prime", 2.0f}}) {
    SCOPED_TRACE(face.family);
    f.TextFont = QString::fromLatin1(face.family);
    f.setZoom(face.zoom);
    f.createFontArrays();
    const QList<int>* tables[4] = {&f.regWidths, &f.boldWidths, &f.italicWidths, &f.biuWidths};
    const bool styles[4][3] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (int style = 0; style < 4; ++style) {
      const QFontMetricsF metrics(
          f.makeFont(f.TextSize * double(face.zoom), styles[style][0], styles[style][1], styles[style][2]));
      ASSERT_EQ(tables[style]->size(), 257);
      for (char32_t code = 1; code < 257; ++code)
        ASSERT_EQ(tables[style]->at(int(code)), int(metrics.horizontalAdvance(QString(QChar(code)))))
            << "style " << style << " code " << unsigned(code);
    }
  }
}

TEST_F(WidthTableTest, ZoomedPrintWrapMeasuresWrapAndScreenApart) {
  f.setZoom(2.0f);
  EXPECT_EQ(f.WrapregWidths.at('A'), 7) << "wrapping measures at the text size";
  EXPECT_EQ(f.regWidths.at('A'), 14) << "the screen at twice the size";
  EXPECT_NEAR(f.zoomratio, 2.0, 0.02);
  const int textHeight = int(QFontMetricsF(f.makeFont(12, false, false, false)).height());
  EXPECT_EQ(f.zoomlineheight, int(textHeight * double(f.zoomratio)));
}

TEST_F(WidthTableTest, StyleChoosesTheTable) {
  // A proportional font tells the styles apart.
  f.setFont(QStringLiteral("Liberation Sans"));
  f.Styled = true;
  f.createFontArrays();
  f.regWidths[65] = 101;
  f.boldWidths[65] = 102;
  f.italicWidths[65] = 103;
  f.biuWidths[65] = 104;
  const QString A = QStringLiteral("A");
  EXPECT_EQ(widthOf(A, false, false, false), 101);
  EXPECT_EQ(widthOf(A, false, false, true), 101) << "underline alone measures as regular";
  EXPECT_EQ(widthOf(A, true, true, false), 102) << "bold italic without underline measures as bold";
  EXPECT_EQ(widthOf(A, false, true, true), 103);
  EXPECT_EQ(widthOf(A, true, true, true), 104);
  EXPECT_EQ(widthOf(QStringLiteral("a"), false, false, false, true), 101) << "upper case measures as \"A\"";
}

TEST_F(WidthTableTest, UnstyledEditorMeasuresStyledTextAsRegular) {
  f.Styled = false;
  f.createFontArrays();
  EXPECT_EQ(f.boldWidths.size(), 1);
  EXPECT_EQ(f.WrapbiuWidths.size(), 1);
  // Bold text in an unstyled editor (pasted, or from a file) reads the regular table.
  EXPECT_EQ(widthOf(QStringLiteral("M"), true, true, true), f.regWidths.at('M'));
  EXPECT_GT(f.regWidths.at('M'), 0);
}

TEST_F(WidthTableTest, CharactersBeyondTheTablesHaveTheirOwnWidths) {
  f.setFont(QStringLiteral("Liberation Sans"));
  const int eAcute = widthOf(QStringLiteral("é"), false, false, false);
  const int emDash = widthOf(QStringLiteral("\u2014"), false, false, false);
  const int quote = widthOf(QStringLiteral("\u201C"), false, false, false);
  const QFontMetricsF metrics(f.makeFont(12, false, false, false));
  EXPECT_EQ(eAcute, int(metrics.horizontalAdvance(QStringLiteral("é"))));
  EXPECT_EQ(emDash, int(metrics.horizontalAdvance(QStringLiteral("\u2014"))));
  EXPECT_EQ(quote, int(metrics.horizontalAdvance(QStringLiteral("\u201C"))));
  EXPECT_NE(emDash, f.regWidths.at(0xE2)) << "not the width of the first UTF-8 byte";
  // A surrogate pair measures once, on its first half.
  f.setTextAndStyle(QString::fromUcs4(U"\U0001F600"), QString());
  EXPECT_EQ(f.getStringWidth(2, false), 0);
}

TEST_F(WidthTableTest, PositionsOutsideTheTextMeasureNothing) {
  f.setTextAndStyle(QString(), QString());
  EXPECT_EQ(f.getStringWidth(1, false), 0);
  f.setTextAndStyle(QStringLiteral("ab"), QString());
  EXPECT_EQ(f.getStringWidth(0, false), 0);
  EXPECT_EQ(f.getStringWidth(3, false), 0);
}

TEST(BreakCharacters, WordBreakAndSmartSpacingSets) {
  for (const char16_t c : {u'(', u'\u201A', u'\u201C', u'"', u' ', u'\r', u'\u2022', u'\u00A3'})
    EXPECT_TRUE(CanvasField::isBreak(QString(QChar(c)))) << int(c);
  for (const char16_t c : {u'a', u'7', u'\''}) EXPECT_FALSE(CanvasField::isBreak(QString(QChar(c)))) << int(c);
  for (const char16_t c : {u'\u2013', u'\u00A3', u' ', u'\r', u'*'})
    EXPECT_TRUE(CanvasField::isSplit(QString(QChar(c)))) << int(c);
  for (const char16_t c : {u'.', u','}) EXPECT_FALSE(CanvasField::isSplit(QString(QChar(c)))) << int(c);
  EXPECT_FALSE(CanvasField::isBreak(QString()));
}

class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override { openLayoutField(f, false, 18 + 70 + 18); }
  LayoutField f;
};

TEST_F(LookupTest, PositionsToLines) {
  f.setTextAndStyle(QStringLiteral("abcdefghijklm\rno\r"), QString());
  ASSERT_EQ(f.lines, 4);
  EXPECT_EQ(f.getLine(0), 1);
  EXPECT_EQ(f.getLine(-5), 1);
  EXPECT_EQ(f.getLine(12), 2);
  EXPECT_EQ(f.getLine(18), 4) << "after a final paragraph break the caret stands on a new line";
  EXPECT_EQ(f.getLine(500), 4);
  f.setTextAndStyle(QStringLiteral("x"), QString());
  EXPECT_EQ(f.getLine(2), 1);
  f.setTextAndStyle(QStringLiteral("\r"), QString());
  EXPECT_EQ(f.getLine(2), 2);
  f.setTextAndStyle(QString(), QString());
  EXPECT_EQ(f.getLine(50), 1);
}

TEST_F(LookupTest, ALostLineIsLoggedAndClampedWithoutAMessageBox) {
  f.setTextAndStyle(QStringLiteral("abc"), QString());
  WarningLog log;
  WarningLog::messages().clear();
  f.props.at(3)->linenum = 0;  // lost from the line table
  EXPECT_EQ(f.getLine(4), 1);
  ASSERT_EQ(WarningLog::messages().size(), 1);
  EXPECT_TRUE(WarningLog::messages().first().contains(QStringLiteral("Text Field Error: #002")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  f.props.at(3)->linenum = 9;
  EXPECT_EQ(f.getLine(4), 1) << "clamped to the last line";
  EXPECT_EQ(WarningLog::messages().size(), 2);
}

TEST_F(LookupTest, CaretColumn) {
  f.setTextAndStyle(QStringLiteral("abcdefghijklmnopqrstuvw"), QString());
  f.SelStart = f.nLines.at(3);
  f.currentline = 3;
  f.setCharPos();
  EXPECT_EQ(f.charPos, 1);
  f.currentline = 0;  // after a reset: measured from the last line
  f.SelStart = f.nLines.at(f.lines) + 2;
  f.setCharPos();
  EXPECT_EQ(f.charPos, 3);
}

TEST_F(LookupTest, FitTestLeavesTheSelectionOut) {
  f.setTextAndStyle(QStringLiteral("abcdefgh"), QString());
  f.renderText(true);
  ASSERT_TRUE(f.textOnline.contains(1));
  f.originalselstart = 1;
  f.SelLength = 0;
  // The room is the drawing width less the margins as drawn.
  const int room = f.getWidth() - 2 * f.getLM(1);
  const QString wide(room / 7 - 8 + 1, QLatin1Char('w'));
  EXPECT_FALSE(f.checkWidth(1, wide));
  f.SelLength = 4;  // replacing "abcd" leaves room
  EXPECT_TRUE(f.checkWidth(1, wide));
  EXPECT_FALSE(f.checkWidth(7, QStringLiteral("a"))) << "a line not drawn does not fit";
}

}  // namespace
