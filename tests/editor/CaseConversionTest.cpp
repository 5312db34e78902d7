// Case conversion by the Unicode 4.1.0 case data, with its one departure (U+00DF stays itself).
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/UnicodeStuff.h"

namespace {

QString U(std::initializer_list<char32_t> codePoints) {
  QString s;
  for (char32_t c : codePoints) s += QString::fromUcs4(&c, 1);
  return s;
}

struct CaseRow {
  const char* name;
  QString input;
  QString upper;
  QString lower;
};

void PrintTo(const CaseRow& c, std::ostream* os) { *os << c.name; }

class CaseRows : public ::testing::TestWithParam<CaseRow> {};

TEST_P(CaseRows, Converts) {
  const CaseRow& c = GetParam();
  EXPECT_EQ(UnicodeStuff::Upper(c.input), c.upper);
  EXPECT_EQ(UnicodeStuff::Lower(c.input), c.lower);
}

const QString Ascii = QStringLiteral("Hello, World! 0-9 [x] ~");

INSTANTIATE_TEST_SUITE_P(
    Telling, CaseRows,
    ::testing::Values(
        CaseRow{"Empty", QString(), QString(), QString()},
        CaseRow{"Ascii", Ascii, QStringLiteral("HELLO, WORLD! 0-9 [X] ~"), QStringLiteral("hello, world! 0-9 [x] ~")},
        CaseRow{"EAcute", U({0xE9, 0xC9}), U({0xC9, 0xC9}), U({0xE9, 0xE9})},
        CaseRow{"YDiaeresis", U({0xFF}), U({0x178}), U({0xFF})},
        CaseRow{"Micro", U({0xB5}), U({0x39C}), U({0xB5})},
        CaseRow{"SharpSStaysItself", U({0xDF}), U({0xDF}), U({0xDF})},
        CaseRow{"LigatureFFGrows", U({0xFB00}), QStringLiteral("FF"), U({0xFB00})},
        CaseRow{"KelvinSign", U({0x212A}), U({0x212A}), QStringLiteral("k")},
        CaseRow{"OhmSign", U({0x2126}), U({0x2126}), U({0x3C9})},
        CaseRow{"AngstromSign", U({0x212B}), U({0x212B}), U({0xE5})},
        CaseRow{"NoTurkishRules", QStringLiteral("Ii"), QStringLiteral("II"), QStringLiteral("ii")},
        CaseRow{"DotlessI", U({0x131}), QStringLiteral("I"), U({0x131})},
        CaseRow{"LongS", U({0x17F}), QStringLiteral("S"), U({0x17F})},
        CaseRow{"SigmaHasNoFinalForm", U({0x3A3, 0x3A3}), U({0x3A3, 0x3A3}), U({0x3C3, 0x3C3})},
        CaseRow{"FinalSigma", U({0x3C2}), U({0x3A3}), U({0x3C2})},
        CaseRow{"Ypogegrammeni", U({0x345}), U({0x399}), U({0x345})},
        CaseRow{"TitlecaseDz", U({0x1C5, 0x1C6}), U({0x1C4, 0x1C4}), U({0x1C6, 0x1C6})},
        CaseRow{"CapitalWithProsgegrammeni", U({0x1F88}), U({0x1F08, 0x399}), U({0x1F80})},
        CaseRow{"SmallWithYpogegrammeniTakesFullMapping", U({0x1F80}), U({0x1F08, 0x399}), U({0x1F80})},
        CaseRow{"NApostrophe", U({0x149}), U({0x2BC, 'N'}), U({0x149})},
        CaseRow{"ArmenianLigature", U({0x587}), U({0x535, 0x552}), U({0x587})},
        CaseRow{"HWithLineBelow", U({0x1E96}), U({'H', 0x331}), U({0x1E96})},
        CaseRow{"GlottalStopAsIn41", U({0x241, 0x294}), U({0x241, 0x241}), U({0x294, 0x294})},
        CaseRow{"LaterPairsAbsent", U({0x242, 0x1E9E, 0x2C65, 0x23A}), U({0x242, 0x1E9E, 0x2C65, 0x23A}),
                U({0x242, 0x1E9E, 0x2C65, 0x23A})},
        CaseRow{"RomanNumeralsAndCircledLetters", U({0x2170, 0x24D0}), U({0x2160, 0x24B6}), U({0x2170, 0x24D0})},
        CaseRow{"FullwidthLetters", U({0xFF41, 0xFF21}), U({0xFF21, 0xFF21}), U({0xFF41, 0xFF41})},
        CaseRow{"Deseret", U({0x10400, 0x10428}), U({0x10400, 0x10400}), U({0x10428, 0x10428})},
        CaseRow{"UncasedUnchanged", U({0x4E2D, 0xAC00, '-', '-', '7'}), U({0x4E2D, 0xAC00, '-', '-', '7'}),
                U({0x4E2D, 0xAC00, '-', '-', '7'})},
        CaseRow{"LoneSurrogateCopied", QString(QChar(0xD800)) + QStringLiteral("a"),
                QString(QChar(0xD800)) + QStringLiteral("A"), QString(QChar(0xD800)) + QStringLiteral("a")}),
    [](const ::testing::TestParamInfo<CaseRow>& info) { return std::string(info.param.name); });

TEST(CaseTables, PairTextsHaveTheirRows) {
  for (const char* pairs : {UnicodeStuff::LowerCasePairs, UnicodeStuff::UpperCasePairs}) {
    const QByteArray bytes(pairs);
    EXPECT_TRUE(bytes.endsWith("--\t--\r"));
    EXPECT_FALSE(bytes.contains('\n'));
  }
  EXPECT_EQ(QByteArray(UnicodeStuff::LowerCasePairs).count('\r'), 923);
  EXPECT_EQ(QByteArray(UnicodeStuff::UpperCasePairs).count('\r'), 1006);
  EXPECT_EQ(qstrlen(UnicodeStuff::LowerCasePairs), 6540u);
  EXPECT_EQ(qstrlen(UnicodeStuff::UpperCasePairs), 7341u);
}

TEST(CaseTables, LoadDirections) {
  const QString pairs = QStringLiteral("a\tb\rc\tde\r\n");
  const auto forward = UnicodeStuff::Load(pairs, 2, false);
  EXPECT_EQ(forward->ReplaceAll(QStringLiteral("acde")), QStringLiteral("bdede"));
  const auto reverse = UnicodeStuff::Load(pairs, 1, false);
  EXPECT_EQ(reverse->ReplaceAll(QStringLiteral("bde")), QStringLiteral("ac"));
  // Direction 0 adds only rows whose second column is longer than one character.
  const auto longOnly = UnicodeStuff::Load(pairs, 0, false);
  EXPECT_EQ(longOnly->count(), 1);
  EXPECT_EQ(longOnly->ReplaceAll(QStringLiteral("bde")), QStringLiteral("bc"));
}

TEST(CaseTables, Hangul) {
  UnicodeStuff::MSR table;
  UnicodeStuff::LoadHangul(table, 2);
  EXPECT_EQ(table.count(), 11172);
  EXPECT_EQ(table.value(U({0xAC00})), U({0x1100, 0x1161}));
  EXPECT_EQ(table.value(U({0xAC01})), U({0x1100, 0x1161, 0x11A8}));
  EXPECT_EQ(table.value(U({0xAE4C})), U({0x1101, 0x1161}));
  EXPECT_EQ(table.value(U({0xD7A3})), U({0x1112, 0x1175, 0x11C2}));
  // The reverse direction composes; the longest jamo run wins.
  UnicodeStuff::MSR compose;
  UnicodeStuff::LoadHangul(compose, 1);
  EXPECT_EQ(compose.ReplaceAll(U({0x1100, 0x1161, 0x11A8, 0x1100, 0x1161})), U({0xAC01, 0xAC00}));
}

}  // namespace
