// The style string: the exact form the writer produces, what the reader restores, and what the
// reader makes of damaged records from project files.
#include <QColor>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "EditorTestSupport.h"

namespace {

const QChar CR(13);
const QString Not(QChar(0x00AC));

class StyleStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    field.Multiline = true;
    field.Event_Open();
  }
  TestField field;
};

// The two paragraphs "Hi" and "Bo": a Scene Heading and an Action paragraph, B bold.
void buildWorkedExample(TestField& f) {
  f.setTextAndStyle(QStringLiteral("Hi") + CR + QStringLiteral("Bo"), QString());
  struct Row {
    int element;
    bool bold, hasStyle;
    int spaceBefore;
  };
  const Row rows[5] = {{1, false, false, 1}, {1, false, false, 0}, {2, false, false, 1},
                       {2, true, true, 0},   {2, false, false, 0}};
  for (int i = 1; i <= 5; ++i) {
    charProps& r = *f.props[i];
    r.element = rows[i - 1].element;
    r.bold = rows[i - 1].bold;
    r.hasStyle = rows[i - 1].hasStyle;
    r.spacebefore = rows[i - 1].spaceBefore;
    r.alignment = 0;
    r.linespacing = 0;
    r.textcolor = QColor(0, 0, 0);
    r.LM = r.RM = QStringLiteral("0.00");
  }
}

TEST_F(StyleStringTest, WorkedExampleWritesExactlyItsFourRecords) {
  buildWorkedExample(field);
  const QString expected = QStringLiteral("1|00000000000001100100.000.00") + Not +
                           QStringLiteral("3|00000000000002100100.000.00") + Not +
                           QStringLiteral("4|10000000000002010000.000.00") + Not +
                           QStringLiteral("5|00000000000002000000.000.00") + Not;
  EXPECT_EQ(field.getStyle(), expected);
  // Each record is 31 bytes in UTF-8.
  EXPECT_EQ(field.getStyle().toUtf8().size(), 4 * 31);
}

TEST_F(StyleStringTest, WorkedExampleReadsBackEveryRecord) {
  buildWorkedExample(field);
  const QString style = field.getStyle();

  TestField loaded;
  loaded.Multiline = true;
  loaded.Event_Open();
  loaded.setTextAndStyle(field.Text, style);
  ASSERT_EQ(loaded.Text, field.Text);
  expectModelInvariant(loaded);
  for (int i = 1; i <= 5; ++i) {
    const charProps& a = *field.props[i];
    const charProps& b = *loaded.props[i];
    EXPECT_EQ(b.bold, a.bold) << i;
    EXPECT_EQ(b.italic, a.italic) << i;
    EXPECT_EQ(b.underline, a.underline) << i;
    EXPECT_EQ(b.strikeout, a.strikeout) << i;
    EXPECT_EQ(b.textcolor.rgb(), a.textcolor.rgb()) << i;
    EXPECT_EQ(b.hasStyle, a.hasStyle) << i;
    if (a.isLineBreak) {
      EXPECT_EQ(b.alignment, a.alignment) << i;
      EXPECT_EQ(b.element, a.element) << i;
      EXPECT_EQ(b.spacebefore, a.spacebefore) << i;
      EXPECT_EQ(b.linespacing, a.linespacing) << i;
      EXPECT_EQ(b.LM, a.LM) << i;
      EXPECT_EQ(b.RM, a.RM) << i;
    }
  }
  // After a load the caret stands after the last character.
  EXPECT_EQ(loaded.SelStart, 6);
}

TEST_F(StyleStringTest, PreferenceDefaultsRoundTrip) {
  // The stored header formats of the preference defaults read back into the same string.
  for (const QString& style : {QStringLiteral("1|10100000000001110000.000.00") + Not,
                               QStringLiteral("1|00000000000021100000.000.00") + Not}) {
    field.setTextAndStyle(QStringLiteral("Page <Page>"), style);
    EXPECT_EQ(field.getStyle(), style);
  }
}

// What each position holds after a load: B bold, I italic, . plain; and for line-break positions
// the element (digit) in a second string.
struct ReaderCase {
  const char* name;
  QString text;
  QString style;
  const char* styles;    // one character per position
  const char* elements;  // one digit per position, '-' where not checked
  const char* hasStyle;  // '1'/'0' per position, or empty
};

QString styleOf(const CanvasField& f) {
  QString s;
  for (int i = 1; i <= f.Text.size(); ++i) {
    const charProps& r = *f.props[i];
    s += r.bold ? QLatin1Char('B') : r.italic ? QLatin1Char('I') : QLatin1Char('.');
  }
  return s;
}

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderCases : public StyleStringTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderCases, LoadsFormats) {
  const ReaderCase& c = GetParam();
  field.setTextAndStyle(c.text, c.style);
  expectModelInvariant(field);
  EXPECT_EQ(styleOf(field), QString::fromLatin1(c.styles));
  const QString elements = QString::fromLatin1(c.elements);
  for (int i = 1; i <= elements.size(); ++i)
    if (elements.at(i - 1) != QLatin1Char('-')) {
      EXPECT_EQ(field.props[i]->element, elements.at(i - 1).digitValue()) << "position " << i;
    }
  const QString hasStyle = QString::fromLatin1(c.hasStyle);
  for (int i = 1; i <= hasStyle.size(); ++i)
    EXPECT_EQ(field.props[i]->hasStyle, hasStyle.at(i - 1) == QLatin1Char('1')) << "position " << i;
}

const QString AB = QStringLiteral("abcd");
const QString ParaBreak = QStringLiteral("ab") + CR + QStringLiteral("cd");

INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderCases,
    ::testing::Values(
        // The running style set at position 1 fills every position without a record.
        ReaderCase{"RunningStyleFromFirstRecord", AB, styleRecord(1, true, 0, true, true), "BBBB", "", "1111"},
        // Records that stop early: later positions take the last non-break record's style.
        ReaderCase{"RecordsStopEarly", AB, styleRecord(1, false, 0, true) + styleRecord(2, true, 0, false, true),
                   ".BBB", "", "0111"},
        // A bold paragraph break between plain paragraphs makes only the break bold.
        ReaderCase{"BoldBreakDoesNotRunOn", ParaBreak,
                   styleRecord(1, false, 1, true) + styleRecord(3, true, 2, true, true), "..B..", "1-2--",
                   "00100"},
        // Flag 15 at a position that is no break in the text: that position takes all twelve
        // fields, stays no line-break record, and the running style does not change. (The wrap
        // pass after the load gives an ordinary character its paragraph's element.)
        ReaderCase{"Flag15OffBreak", AB, styleRecord(1, false, 0, true) + styleRecord(2, true, 5, true, true, 2),
                   ".B..", "00--", "0100"},
        // A record at a lower position applies to its own position; the next fill starts after it.
        ReaderCase{"LowerPositionAfterHigher", AB,
                   styleRecord(1, false, 0, true) + styleRecord(3, true, 0, false, true) +
                       styleRecord(2, false, 0, false, true, 0, QStringLiteral("0.00"), QStringLiteral("0.00"), true),
                   ".III", "", ""},
        // A carriage return without a record of its own takes the running style.
        ReaderCase{"BreakWithoutRecord", ParaBreak, styleRecord(1, true, 3, true, true), "BBBBB", "3----", ""},
        // An empty style string leaves the formats the text model gives an insertion.
        ReaderCase{"EmptyStyleString", ParaBreak, QString(), ".....", "", "00000"},
        // Damaged records from files are passed over and the rest still loads: a position
        // outside the text, position 0, a position that is not a number, no "|", short flags,
        // a letter among the flags, a margin that is no number, and garbage after the last "¬".
        ReaderCase{"DamagedRecordsAreSkipped", AB,
                   styleRecord(1, false, 0, true) + styleRecord(9, true, 0, false, true) +
                       styleRecord(0, true, 0, false, true) + QStringLiteral("x|10000000000000010000.000.00") + Not +
                       QStringLiteral("3") + Not + QStringLiteral("3|1000") + Not +
                       QStringLiteral("3|1X000000000000010000.000.00") + Not +
                       styleRecord(3, true, 0, false, true, 0, QStringLiteral("ab.c")) +
                       styleRecord(4, false, 0, false, false, 0, QStringLiteral("0.00"), QStringLiteral("0.00"), true) +
                       QStringLiteral("99999999999999999|garbage"),
                   "...I", "", ""},
        // Out-of-range one-digit fields are taken to their range.
        ReaderCase{"FieldsClampedToRange", ParaBreak,
                   QStringLiteral("1|00099999999999910000.000.00") + Not + QStringLiteral("3|00000000000009100000.000.00") +
                       Not,
                   ".....", "7-7--", ""}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

TEST_F(StyleStringTest, ClampedFieldsReadInRange) {
  field.setTextAndStyle(QStringLiteral("ab"), QStringLiteral("1|00099999999999910000.000.00") + Not);
  const charProps& r = *field.props[1];
  EXPECT_EQ(r.textcolor.rgb(), qRgb(255, 255, 255));  // components of 999 read as 255
  EXPECT_EQ(r.alignment, 3);
  EXPECT_EQ(r.element, 7);
}

TEST_F(StyleStringTest, EmptyTextIgnoresStyleString) {
  field.ScriptFormat = true;
  field.elementDict.insert(QStringLiteral("TransitionAlignment"), 2);
  field.setTextAndStyle(QString(), QStringLiteral("1|11100000000031100000.000.00") + Not + QStringLiteral("7|junk"));
  ASSERT_EQ(field.propsUBound(), 1);
  const charProps& r = *field.props[1];
  EXPECT_FALSE(r.bold);
  EXPECT_EQ(r.element, 1);  // a script-format editor's empty text is a Scene Heading
  EXPECT_EQ(r.alignment, field.getAlignment(1));
  EXPECT_EQ(r.LM, QStringLiteral("0.00"));
  EXPECT_EQ(r.RM, QStringLiteral("0.00"));
  EXPECT_EQ(field.getStyle(), QString());
}

TEST_F(StyleStringTest, WriterKeepsEveryFieldInItsPlace) {
  // Margins that are empty, long or out of range, and one-digit fields out of range, still give
  // exactly 27 flag characters, so the fields after them never shift.
  field.setTextAndStyle(QStringLiteral("a") + CR + QStringLiteral("b") + CR + QStringLiteral("c"), QString());
  charProps& first = *field.props[1];
  first.LM = QString();
  first.RM = QStringLiteral("12.5");
  first.element = 11;
  first.alignment = -4;
  first.spacebefore = 5;
  first.linespacing = 2.0f;
  charProps& second = *field.props[2];
  second.LM = QStringLiteral("1.5");
  second.RM = QStringLiteral("-3");
  charProps& third = *field.props[4];
  third.LM = QStringLiteral("2.25");
  third.RM = QStringLiteral("nonsense");

  const QString style = field.getStyle();
  const auto records = QStringView(style).split(Not, Qt::SkipEmptyParts);
  ASSERT_EQ(records.size(), 3);
  for (QStringView record : records) {
    const qsizetype bar = record.indexOf(QLatin1Char('|'));
    EXPECT_EQ(record.size() - bar - 1, 27) << record.toString().toStdString();
  }
  EXPECT_EQ(records.at(0).toString(), QStringLiteral("1|00000000000007100220.009.99"));
  EXPECT_EQ(records.at(1).toString(), QStringLiteral("2|00000000000000100001.500.00"));
  EXPECT_EQ(records.at(2).toString(), QStringLiteral("4|00000000000000100002.250.00"));
}

TEST(StyleCodecs, FlagsAndColours) {
  using namespace CanvasFieldGlobals;
  EXPECT_EQ(getBooleanValue(true), 1);
  EXPECT_EQ(getBooleanValue(false), 0);
  EXPECT_TRUE(getBoolean(2));
  EXPECT_TRUE(getBoolean(-1));
  EXPECT_FALSE(getBoolean(0));
  EXPECT_EQ(getColorValue(QColor(0, 0, 0)), QStringLiteral("000000000"));
  EXPECT_EQ(getColorValue(QColor(255, 0, 0)), QStringLiteral("255000000"));
  EXPECT_EQ(getColorValue(QColor(1, 20, 255)), QStringLiteral("001020255"));
  EXPECT_EQ(getColor(QStringLiteral("000000000")).rgb(), qRgb(0, 0, 0));
  EXPECT_EQ(getColor(QStringLiteral("001020255")).rgb(), qRgb(1, 20, 255));
  // Damaged colour texts still give a colour.
  EXPECT_EQ(getColor(QStringLiteral("999")).rgb(), qRgb(255, 0, 0));
  EXPECT_EQ(getColor(QStringLiteral("abc020xyz")).rgb(), qRgb(0, 20, 0));
}

}  // namespace

namespace {

// Damaged project data never breaks the text model: random texts (control characters, lone
// surrogates) with random style strings built from record-like pieces always load with one
// record per character, and what is written back reads again the same way.
TEST_F(StyleStringTest, RandomDamagedInputLoadsSafely) {
  QRandomGenerator random(20240611);
  const QString pieces[] = {QStringLiteral("|"), Not, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9"),
                            QStringLiteral("."), QStringLiteral("x"), QStringLiteral("-"), QStringLiteral("12"),
                            QStringLiteral("00000000000001100100.000.00")};
  for (int round = 0; round < 300; ++round) {
    QString text;
    const int length = int(random.bounded(12));
    for (int i = 0; i < length; ++i) {
      const char16_t choices[] = {'a', 13, 13, 0, 9, 0xD800, 0xDC00, 0xE9, 10};
      text += QChar(choices[random.bounded(int(std::size(choices)))]);
    }
    QString style;
    const int parts = int(random.bounded(20));
    for (int i = 0; i < parts; ++i) style += pieces[random.bounded(int(std::size(pieces)))];
    field.setTextAndStyle(text, style);
    ASSERT_EQ(field.Text, text);
    expectModelInvariant(field);
    const QString written = field.getStyle();
    TestField again;
    again.Event_Open();
    again.setTextAndStyle(text, written);
    expectModelInvariant(again);
    // Writing and reading back restores every position's style and every break's format.
    for (int i = 1; i <= text.size(); ++i) {
      const charProps& a = *field.props[i];
      const charProps& b = *again.props[i];
      ASSERT_TRUE(a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
                  a.strikeout == b.strikeout && a.textcolor.rgb() == b.textcolor.rgb() && a.hasStyle == b.hasStyle)
          << "round " << round << " position " << i;
      if (a.isLineBreak) {
        ASSERT_TRUE(a.alignment == b.alignment && a.element == b.element && a.spacebefore == b.spacebefore &&
                    a.linespacing == b.linespacing && a.LM == b.LM && a.RM == b.RM)
            << "round " << round << " position " << i;
      }
    }
  }
}

TEST(LinePropsTest, HoldsCopiesOfTheLookDecidingFields) {
  charPropsRef a = newCharProps();
  a->bold = true;
  a->element = 3;
  a->LM = QStringLiteral("1.25");
  a->misSpelled = true;
  a->stepNumber = 4;
  a->ID = QStringLiteral("ABCDEFGHIJ");
  const lineProps line(QStringLiteral("ab"), QImage(), {a, nullptr}, QStringLiteral("12"), 1, 2,
                       QStringLiteral("0.00"), QStringLiteral("1.00"), true, 40, false);
  ASSERT_EQ(line.props.size(), 2);
  EXPECT_NE(line.props.at(0), a);
  EXPECT_TRUE(line.props.at(0)->bold);
  EXPECT_EQ(line.props.at(0)->element, 3);
  EXPECT_EQ(line.props.at(0)->LM, QStringLiteral("1.25"));
  EXPECT_FALSE(line.props.at(0)->misSpelled);
  EXPECT_EQ(line.props.at(0)->stepNumber, 0);
  EXPECT_TRUE(line.props.at(0)->ID.isEmpty());
  ASSERT_NE(line.props.at(1), nullptr);  // a missing record is copied as a blank one
  a->bold = false;
  EXPECT_TRUE(line.props.at(0)->bold);
  EXPECT_EQ(line.Y, 40);
  EXPECT_EQ(line.sbValue, 2);
}

}  // namespace
