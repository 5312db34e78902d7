// The line cleaning on the furniture of typed and printed scripts: each line in, what is left.

#include <gtest/gtest.h>

#include "ImportTestSupport.h"

using namespace importtest;

namespace {

enum Mode { Script, OutlineWhole, OutlineSplit };

struct Case {
  const char* in;
  const char* out;  // nullptr: unchanged
  Mode mode;
  const char* lastLine;
  const char* lastLineAfter;  // nullptr: as before
};

constexpr Case kCases[] = {
    {"12···INT. HOUSE - DAY···12", "INT. HOUSE - DAY", Script, "", nullptr},
    {"12 INT. HOUSE - DAY 12", "INT. HOUSE - DAY", Script, "", nullptr},
    {"12··INT. HOUSE - DAY··12", nullptr, Script, "", nullptr},
    {"INT. HOUSE - DAY···12", "INT. HOUSE - DAY", Script, "", nullptr},
    {"INT. HOUSE - DAY 12", nullptr, Script, "", nullptr},
    {"INT.···HOUSE - DAY 12", "INT.", Script, "", nullptr},
    {"INT. HOUSE - DAY···12-A", "INT. HOUSE - DAY", Script, "", nullptr},
    {"INT. HOUSE - DAY···12A", nullptr, Script, "", nullptr},
    {"12A···INT. HOUSE - DAY···12A", "INT. HOUSE - DAY···12A", Script, "", nullptr},
    {"INT. HOUSE - DAY * *", "INT. HOUSE - DAY", Script, "", nullptr},
    {"* INT. HOUSE - DAY", nullptr, Script, "", nullptr},
    {"12 INT. HOUSE - DAY 12 *", "12 INT. HOUSE - DAY 12", Script, "", nullptr},
    {"12 INT. HOUSE - DAY 12", nullptr, OutlineWhole, "", nullptr},
    {"12 INT. HOUSE - DAY 12", "INT. HOUSE - DAY", OutlineSplit, "", nullptr},
    {"12 CONTINUED: 12", "", Script, "", nullptr},
    {"12 CONTINUED:", "", Script, "", nullptr},
    {"12 OMITTED 12", "", OutlineWhole, "", nullptr},
    {"12 OMITTED", nullptr, OutlineWhole, "", nullptr},
    {"CONTINUED: (2)", "", Script, "", nullptr},
    {"continued:", "", Script, "", nullptr},
    {"omit", "", Script, "", nullptr},
    {"OUT OUT", "", Script, "", nullptr},
    {"out", nullptr, Script, "", nullptr},
    {"(MORE)", "", Script, "JOHN", "(MORE)"},
    {"JOHN (CONT'D)", "", Script, "(MORE)", nullptr},
    {"JOHN (V.O.) (CONT'D)", "", Script, "(MORE)", nullptr},
    {"JOHN (CONT'D)", nullptr, Script, "He nods.", nullptr},
    {"12", "", Script, "", nullptr},
    {"12", nullptr, OutlineWhole, "", nullptr},
    {"12.", "", Script, "", nullptr},
    {"20.", "", Script, "", nullptr},
    {"1000.", "", Script, "", nullptr},
    {".", "", Script, "", nullptr},
    {"0-0", nullptr, Script, "", nullptr},
    {"- 12 -", nullptr, Script, "", nullptr},
    {"3 guards wait at gate 9.", "", Script, "", nullptr},
    {"3 guards wait at the gate.", nullptr, Script, "", nullptr},
    {"1 day later we see···the house", "the house", Script, "", nullptr},
    {"Converted to PDF by a converter", "", Script, "", nullptr},
    {"A", nullptr, Script, "", nullptr},
    {"", "", Script, "", nullptr},
    // A page number in an outline keeps its line; a numbered label does not.
    {"(CONTINUED)", "", OutlineWhole, "", nullptr},
    {"ConvertedtoPDF v2", "", OutlineWhole, "", nullptr},
};

class LineCleaning : public ::testing::TestWithParam<Case> {};

TEST_P(LineCleaning, LeavesWhatIsNotPageFurniture) {
  const Case& c = GetParam();
  freshImportState();
  ImportModule::importOutline = c.mode != Script;
  ImportModule::splitImportData = c.mode == OutlineSplit;
  ImportModule::lastLineText = QString::fromUtf8(c.lastLine);
  QString line = dots(c.in);
  ImportModule::parseScriptLine(line);
  EXPECT_EQ(line, c.out ? dots(c.out) : dots(c.in)) << c.in;
  EXPECT_EQ(ImportModule::lastLineText, QString::fromUtf8(c.lastLineAfter ? c.lastLineAfter : c.lastLine)) << c.in;
}

INSTANTIATE_TEST_SUITE_P(Lines, LineCleaning, ::testing::ValuesIn(kCases));

TEST(LineCleaningLimits, AHugeLineOfDigitsAndSpacesIsCleanedWithoutOverflow) {
  freshImportState();
  QString line = QString(200000, QLatin1Char('9')) + QStringLiteral(" 7");
  ImportModule::parseScriptLine(line);
  EXPECT_TRUE(line.isEmpty());
  QString words = QStringLiteral("word ").repeated(100000).trimmed();
  const QString before = words;
  ImportModule::parseScriptLine(words);
  EXPECT_EQ(words, before);
}

}  // namespace
