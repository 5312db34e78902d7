// The font and colour tables of an RTF document: numbering, the table groups, and reading a
// table group back, malformed ones included.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "output/rtf/RtfTables.h"
#include "TestSupport.h"

namespace {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

TEST(RtfTables, NewTablesAreEmpty) {
  RtfColor colors;
  RtfFont fonts;
  EXPECT_EQ(colors.count(), 0);
  EXPECT_EQ(fonts.count(), 0);
  EXPECT_EQ(colors.getid(rgb(0, 0, 0)), 0);
  EXPECT_EQ(fonts.getid(QStringLiteral("Courier")), 0);
  EXPECT_EQ(fonts.getstring(), QStringLiteral("{\\fonttbl}"));
  EXPECT_EQ(colors.getstring(), QStringLiteral("{\\colortbl;}"));
}

TEST(RtfTables, GroupsAsTheDocumentHeadWritesThem) {
  RtfFont fonts;
  fonts.addfont(QStringLiteral("Courier"));
  fonts.addfont(QStringLiteral("Times New Roman"));
  EXPECT_EQ(fonts.getstring(), QStringLiteral("{\\fonttbl{\\f1\\fmodern Courier;}{\\f2\\fnil Times New Roman;}}"));

  RtfColor colors;
  colors.addcolor(rgb(0, 0, 0));
  EXPECT_EQ(colors.getstring(), QStringLiteral("{\\colortbl;\\red0\\green0\\blue0;}"));
  EXPECT_EQ(colors.getid(rgb(0, 0, 0)), 1);
  colors.addcolor(rgb(255, 0, 0));
  EXPECT_EQ(colors.getstring(), QStringLiteral("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"));
  EXPECT_EQ(colors.getid(rgb(255, 0, 0)), 2);
  EXPECT_EQ(colors.getid(rgb(0, 0, 255)), 0);
}

TEST(RtfTables, FamiliesByWholeNameAndCase) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {{"Times", "froman"},      {"times", "froman"},        {"HELVETICA", "fswiss"},
               {"Courier", "fmodern"},   {"Courier New", "fnil"},    {"Times New Roman", "fnil"},
               {"", "fnil"},             {"Arial", "fnil"}};
  for (const auto& c : cases) {
    RtfFont fonts;
    fonts.addfont(QString::fromUtf8(c.name));
    EXPECT_EQ(fonts.family.at(1), QLatin1String(c.family)) << c.name;
    EXPECT_EQ(fonts.charset.at(1), 0);
  }
}

TEST(RtfTables, SameFontTwiceHasTwoEntriesButOneAnswer) {
  RtfFont fonts;
  fonts.addfont(QStringLiteral("Courier"));
  fonts.addfont(QStringLiteral("courier"));
  EXPECT_EQ(fonts.count(), 2);
  EXPECT_EQ(fonts.getid(QStringLiteral("COURIER")), 1);
  // The empty name always answers 0, even once an empty name was added.
  fonts.addfont(QString());
  EXPECT_EQ(fonts.getid(QString()), 0);
}

TEST(RtfTables, FontNamesCannotBreakTheirGroup) {
  RtfFont fonts;
  fonts.addfont(QStringLiteral("Evil}{\\b;Font"));
  EXPECT_EQ(fonts.getstring(), QStringLiteral("{\\fonttbl{\\f1\\fnil Evil\\}\\{\\\\bFont;}}"));
  // What the writer writes, the reader reads back as one entry.
  RtfFont back;
  EXPECT_TRUE(back.parse(fonts.getstring().mid(1)));
  ASSERT_EQ(back.count(), 1);
  EXPECT_EQ(back.id.at(1), 1);
}

TEST(RtfTableReader, ColourTables) {
  const struct {
    const char* text;
    QList<QColor> colours;
  } cases[] = {
      // The repeated blue comes from the closing brace after the last ";".
      {"\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}",
       {rgb(0, 0, 0), rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 0, 255)}},
      // Components carry over from entry to entry.
      {";\\red255;\\green128;}", {rgb(0, 0, 0), rgb(255, 0, 0), rgb(255, 128, 0), rgb(255, 128, 0)}},
      // A nested group is passed over whole.
      {";{\\red9;\\green9;};\\blue7}", {rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 7)}},
      // The group's own opening brace still there: the whole group is one nested group.
      {"{\\colortbl;\\red1;}", {}},
      // Out-of-range components are held within 0 to 255.
      {"\\red300\\green-5;}", {rgb(255, 0, 0), rgb(255, 0, 0)}},
  };
  for (const auto& c : cases) {
    RtfColor colors;
    EXPECT_TRUE(colors.parse(QString::fromUtf8(c.text)));
    EXPECT_EQ(colors.c, c.colours) << c.text;
  }
  RtfColor first;
  first.parse(QString::fromUtf8(cases[0].text));
  EXPECT_EQ(first.count(), 3);
  EXPECT_EQ(first.getcolor(1), rgb(255, 0, 0));
  EXPECT_EQ(first.getcolor(0), rgb(0, 0, 0));
  EXPECT_EQ(first.getcolor(4), rgb(0, 0, 0));
  EXPECT_EQ(first.getcolor(-1), rgb(0, 0, 0));

  RtfColor empty;
  empty.parse(QString());
  EXPECT_EQ(empty.count(), -1);
  EXPECT_EQ(empty.getcolor(1), rgb(0, 0, 0));
}

TEST(RtfTableReader, FontTables) {
  RtfFont fonts;
  EXPECT_TRUE(fonts.parse(QStringLiteral("\\fonttbl{\\f0\\froman\\fcharset0 Times;}{\\f1\\fswiss Helvetica;}}")));
  ASSERT_EQ(fonts.count(), 2);
  EXPECT_EQ(fonts.id.at(1), 0);
  EXPECT_EQ(fonts.family.at(1), QStringLiteral("froman"));
  EXPECT_EQ(fonts.charset.at(1), 0);
  EXPECT_EQ(fonts.name.at(1), QStringLiteral("Times"));
  EXPECT_EQ(fonts.id.at(2), 1);
  EXPECT_EQ(fonts.family.at(2), QStringLiteral("fswiss"));
  EXPECT_EQ(fonts.charset.at(2), -1);
  EXPECT_EQ(fonts.name.at(2), QStringLiteral("Helvetica"));
  EXPECT_EQ(fonts.getcharset(0), 0);
  EXPECT_EQ(fonts.getcharset(1), -1);
  EXPECT_EQ(fonts.getcharset(7), 0);

  // Without its closing brace the table is read entry by entry and answers false.
  RtfFont open;
  EXPECT_FALSE(open.parse(QStringLiteral("{\\f3\\fnil Mono;}{\\f4 Other;")));
  EXPECT_EQ(open.count(), 2);
  EXPECT_EQ(open.name.at(2), QStringLiteral("Other"));

  // A name before any \f goes to the placeholder; a name cut by a group keeps its last run;
  // nested groups inside an entry are passed over whole.
  RtfFont odd;
  odd.parse(QStringLiteral("Stray;{\\f5 First{\\*\\falt Alt{x}}Second;}}"));
  EXPECT_EQ(odd.name.at(0), QStringLiteral("Stray"));
  ASSERT_EQ(odd.count(), 1);
  EXPECT_EQ(odd.name.at(1), QStringLiteral("Second"));

  // Two entries with one id: the first answers.
  RtfFont twice;
  twice.parse(QStringLiteral("{\\f2\\fcharset77 A;}{\\f2\\fcharset88 B;}}"));
  EXPECT_EQ(twice.getcharset(2), 77);
}

TEST(RtfTableReader, GetfontFindsInstalledFontsOrStandsIn) {
  testsupport::loadKnownFonts();
  const QStringList installed = QFontDatabase::families();
  ASSERT_FALSE(installed.isEmpty());
  const QString real = installed.first();
  RtfFont fonts;
  fonts.parse(QStringLiteral("{\\f1 ") + real.toLower() + QStringLiteral(";}{\\f2\\fnil No Such Font Here;}}"));
  // The table's own spelling comes back.
  EXPECT_EQ(fonts.getfont(1), real.toLower());
  EXPECT_EQ(fonts.getfont(2), QStringLiteral("System"));  // neither it nor Geneva is installed
  EXPECT_EQ(fonts.getfont(9), QStringLiteral("System"));
}

TEST(RtfScanner, ControlWords) {
  const struct {
    const char* text;
    const char* word;
    int param;
    const char* rest;
  } cases[] = {{"red255;", "red", 255, ";"},
               {"b0 x", "b", 0, "x"},
               {"par\\pard", "par", 1, "\\pard"},
               {"li-720 x", "li", -720, "x"},
               {"'e9abc", "'", 233, "abc"},
               {"'e", "'", 14, ""},
               {"'", "'", 0, ""},
               {"\\rest", "\\", 42, "rest"},  // a control symbol leaves the number alone
               {"{", "{", 42, ""},
               {"fs99999999999999 x", "fs", 2147483647, "x"},
               {"fs-99999999999999", "fs", -2147483647 - 1, ""},
               {"word", "word", 1, ""},
               {"", "", 1, ""}};
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    QStringView view(text);
    QString word = QStringLiteral("junk");
    int param = 42;
    RTFModule::RtfParseCommand(view, word, param);
    EXPECT_EQ(word, QString::fromUtf8(c.word)) << c.text;
    EXPECT_EQ(param, c.param) << c.text;
    EXPECT_EQ(view.toString(), QString::fromUtf8(c.rest)) << c.text;
  }
}

TEST(RtfScanner, GroupsAndLabels) {
  QString text = QStringLiteral("a\\}b{c}\\'7bd}after");
  QStringView view(text);
  RTFModule::RtfIgnoreGroup(view);
  EXPECT_EQ(view.toString(), QStringLiteral("after"));

  // \bin data is passed over whole, braces and all.
  text = QStringLiteral("\\bin4 }}}}x}y");
  view = QStringView(text);
  RTFModule::RtfIgnoreGroup(view);
  EXPECT_EQ(view.toString(), QStringLiteral("y"));

  text = QStringLiteral("Times New;rest");
  view = QStringView(text);
  EXPECT_EQ(RTFModule::RtfParseLabel(view), QStringLiteral("Times New"));
  EXPECT_EQ(view.toString(), QStringLiteral("rest"));
  text = QStringLiteral("Name\\f2");
  view = QStringView(text);
  EXPECT_EQ(RTFModule::RtfParseLabel(view), QStringLiteral("Name"));
  EXPECT_EQ(view.toString(), QStringLiteral("\\f2"));

  EXPECT_TRUE(RTFModule::RtfIsAlpha(QLatin1Char('z')));
  EXPECT_FALSE(RTFModule::RtfIsAlpha(QChar(0xE9)));
  EXPECT_TRUE(RTFModule::RtfIsNumeric(QLatin1Char('-')));
  EXPECT_FALSE(RTFModule::RtfIsNumeric(QLatin1Char('+')));
}

TEST(RtfTableReader, HostileTextEndsWithBoundedWork) {
  const QString deep = QString(200000, QLatin1Char('{')) + QStringLiteral("\\red1;");
  const QString cases[] = {
      deep,
      QString(100000, QLatin1Char('}')),
      QStringLiteral("{\\bin2147483647 abc"),
      QStringLiteral("{\\bin-5 }"),
      QStringLiteral("\\'"),
      QStringLiteral("\\red99999999999999999999999;\\green-99999999999999999;}"),
      QStringLiteral("\\f99999999999999999999 Name;\\fcharset-7"),
      QStringLiteral("\\"),
  };
  for (const QString& text : cases) {
    RtfColor colors;
    colors.parse(text);
    RtfFont fonts;
    fonts.parse(text);
    for (int i = 0; i < colors.c.size(); ++i) EXPECT_TRUE(colors.c.at(i).isValid());
    EXPECT_EQ(fonts.name.size(), fonts.id.size());
    EXPECT_EQ(fonts.family.size(), fonts.charset.size());
  }
}

}  // namespace
