// Joining steps into one: texts, breaks and style records of the merged outline, script and
// notes, for the shapes of step a merge meets.
#include <gtest/gtest.h>

#include "dialogs/MergeWindow.h"
#include "undo/UndoableListbox.h"

namespace {

const QChar kCR(13);
const QString kEnd(QChar(0x00AC));

// A first record with the given alignment, element, space before and line spacing digits.
QString first(char align, char element, char before, char spacing) {
  return QStringLiteral("1|000000000000") + QLatin1Char(align) + QLatin1Char(element) + QStringLiteral("100") +
         QLatin1Char(before) + QLatin1Char(spacing) + QStringLiteral("0.000.00") + kEnd;
}
QString plain(int pos) { return QString::number(pos) + QStringLiteral("|00000000000000100000.000.00") + kEnd; }
QString titleStyle() { return QStringLiteral("1|10000000000001110000.000.00") + kEnd; }

struct Step {
  Step(QString title = {}, QString titleStyle = {}, QString outline = {}, QString outlineStyle = {},
       QString script = {}, QString scriptStyle = {}, QString notes = {}, QString notesStyle = {})
      : title(title), titleStyle(titleStyle), outline(outline), outlineStyle(outlineStyle), script(script),
        scriptStyle(scriptStyle), notes(notes), notesStyle(notesStyle) {}
  QString title, titleStyle, outline, outlineStyle, script, scriptStyle, notes, notesStyle;
};

QStringList row(const Step& s, int number) {
  return {QString::number(number) + QLatin1Char('.'), s.title, s.titleStyle, s.outline, s.outlineStyle,
          QStringLiteral("255000000"), s.script, s.scriptStyle, s.notes, s.notesStyle};
}

QStringList join(const QList<Step>& steps) {
  QList<QStringList> rows;
  for (int i = 0; i < steps.size(); ++i) rows.append(row(steps[i], i + 1));
  return MergeWindow::joinSteps(rows);
}

// Each record of a style string: its position and its flags.
QList<QPair<int, QString>> records(const QString& style) {
  QList<QPair<int, QString>> out;
  for (const QString& r : style.split(kEnd, Qt::SkipEmptyParts)) {
    const qsizetype bar = r.indexOf(QLatin1Char('|'));
    out.append({r.left(bar).toInt(), r.mid(bar + 1)});
  }
  return out;
}

void expectWholeRecords(const QStringList& merged) {
  for (int c : {StepRow::TitleStyle, StepRow::OutlineStyle, StepRow::ScriptStyle, StepRow::NotesStyle}) {
    if (merged[c].isEmpty()) continue;
    EXPECT_TRUE(merged[c].endsWith(kEnd)) << merged[c].toStdString();
    for (const auto& [pos, flags] : records(merged[c])) EXPECT_EQ(flags.size(), 27) << pos << " in column " << c;
  }
}

struct Case {
  const char* name;
  QList<Step> steps;
  int column;      // the merged column looked at
  QString text;    // its merged text
  QString style;   // its merged style string
};

}  // namespace

TEST(JoinSteps, TextsBreaksAndRecordsOfEachColumn) {
  const QString x = first('1', '0', '2', '1'), y = first('2', '0', '1', '2');
  const QString s = first('0', '2', '1', '0'), t = first('1', '3', '2', '1');
  const QString p = first('2', '0', '0', '1'), q = first('1', '0', '2', '2');
  // Breaks that open a paragraph carry the digits of the text after them.
  auto outlineBreak = [](int pos, const QString& from) {
    return QString::number(pos) + QStringLiteral("|000000000000") + from.at(14) + QStringLiteral("0100") +
           from.at(19) + from.at(20) + QStringLiteral("0.000.00") + kEnd;
  };
  auto noLineBreak = [](QString style, int pos) {
    style[16] = QLatin1Char('0');
    return QString::number(pos) + style.mid(1);
  };
  const QString cr(kCR);
  const Case cases[] = {
      {"titles and outlines",
       {{"A", titleStyle(), "x", x}, {"B", titleStyle(), "y", y}},
       StepRow::Outline,
       "A" + cr + cr + "x" + cr + cr + "B" + cr + cr + "y",
       titleStyle() + plain(2) + outlineBreak(3, x) + noLineBreak(x, 4) + plain(5) + plain(6) +
           noLineBreak(titleStyle(), 7) + plain(8) + outlineBreak(9, y) + noLineBreak(y, 10)},
      {"scripts",
       {{"", "", "", "", "s", s}, {"", "", "", "", "t", t}},
       StepRow::Script,
       "s" + cr + "t",
       s + QStringLiteral("2|000000000000") + t.at(14) + t.at(15) + QStringLiteral("100") + t.at(19) + t.at(20) +
           QStringLiteral("0.000.00") + kEnd + noLineBreak(t, 3)},
      {"notes",
       {{"", "", "", "", "", "", "P", p}, {"", "", "", "", "", "", "Q", q}},
       StepRow::Notes,
       "P" + cr + cr + "Q",
       p + plain(2) + outlineBreak(3, q) + noLineBreak(q, 4)},
      // The part's own opening break takes the place of the merged text's last one.
      {"a part that opens with a carriage return",
       {{"", "", "", "", "", "", "P", p}, {"", "", "", "", "", "", cr + "Q", first('0', '0', '0', '0') + first('1', '0', '0', '0').replace(0, 1, "2")}},
       StepRow::Notes,
       "P" + cr + cr + "Q",
       p + plain(2) + QStringLiteral("3") + first('0', '0', '0', '0').mid(1) + QStringLiteral("4") +
           first('1', '0', '0', '0').mid(1)},
      {"empty parts add nothing",
       {{"", "", "", "", "", "", "", ""}, {"", "", "", "", "t", t}, {"", "", "", "", "", ""}},
       StepRow::Script,
       "t",
       t},
      {"all empty", {{}, {}}, StepRow::Notes, "", ""},
      // A title without outline text: its paragraph break still has all its flags.
      {"a title alone",
       {{"A", titleStyle()}, {"B", titleStyle()}},
       StepRow::Outline,
       "A" + cr + cr + "B",
       titleStyle() + plain(2) + outlineBreak(3, first('0', '0', '0', '0')) + noLineBreak(titleStyle(), 4)},
      // A missing first record counts as a plain one.
      {"a style without its first record",
       {{"", "", "", "", "", "", "P", ""}, {"", "", "", "", "", "", "Q", "1|00"}},
       StepRow::Notes,
       "P" + cr + cr + "Q",
       plain(1) + plain(2) + outlineBreak(3, plain(1)) + QStringLiteral("4|00000000000000000000.000.00") + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList merged = join(c.steps);
    ASSERT_EQ(merged.size(), 10);
    EXPECT_EQ(merged[c.column], c.text);
    EXPECT_EQ(merged[c.column + 1], c.style);
    EXPECT_EQ(merged[StepRow::Number], QStringLiteral("1."));
    EXPECT_EQ(merged[StepRow::Title], QStringLiteral("Merged Steps"));
    EXPECT_EQ(merged[StepRow::TitleStyle], titleStyle());
    EXPECT_EQ(merged[StepRow::Colour], QString());
    expectWholeRecords(merged);
  }
}

TEST(JoinSteps, EveryColumnOfRealisticStepsKeepsWholeRecordsAndLengths) {
  const QString cr(kCR);
  const QList<Step> steps = {
      {"INT. HOUSE", titleStyle(), "They argue." + cr + "Then stop.", first('0', '0', '1', '0') + plain(13),
       "INT. HOUSE" + cr + "Mary looks.", first('0', '1', '1', '0') + first('0', '2', '1', '0').replace(0, 1, "11"),
       "", ""},
      {"", "", "", "", cr + "JOHN" + cr + "No.", plain(1) + first('0', '4', '0', '0').replace(0, 1, "2") +
                                                   first('0', '6', '0', '0').replace(0, 1, "7"),
       "Fix this" + cr + cr, first('0', '0', '0', '0') + plain(9) + plain(10)},
      {"EXT. ROAD", "", "Later.", first('2', '0', '2', '2'), "", "", "Last note", ""},
  };
  const QStringList merged = join(steps);
  expectWholeRecords(merged);
  for (int c : {StepRow::Outline, StepRow::Script, StepRow::Notes}) {
    EXPECT_FALSE(merged[c].endsWith(kCR)) << c;
    // Every record points into the text, in order.
    int last = 0;
    for (const auto& [pos, flags] : records(merged[c + 1])) {
      EXPECT_GT(pos, last);
      EXPECT_LE(pos, merged[c].size());
      last = pos;
    }
  }
  EXPECT_EQ(merged[StepRow::Script], "INT. HOUSE" + cr + "Mary looks." + cr + "JOHN" + cr + "No.");
  // Only the last part's closing carriage returns go; a middle part keeps its own.
  EXPECT_EQ(merged[StepRow::Notes], "Fix this" + cr + cr + cr + cr + "Last note");
}
