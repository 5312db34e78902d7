// The phonetic codes that rank suggestions and key the dictionary's sound-alike table.
#include <gtest/gtest.h>

#include "spelling/SpellingModule.h"

TEST(Soundex, CodesAsTheDictionaryKeysAreMade) {
  const struct {
    const char* word;
    bool strip;
    const char* code;
  } cases[] = {
      {"robot", true, "R130"},
      {"lamp", true, "L510"},
      {"LAMP", true, "L510"},
      {"  lamp  ", true, "L510"},
      {"printed", true, "P653"},  // stops after three digits
      {"a", true, "A000"},
      {"4th", true, "4300"},      // the first character stays whatever it is
      {"", true, "000"},
      {"   ", true, "000"},
      {"la rue", true, "R000"},
      {"la rue", false, "L600"},
      {"de luxe", true, "L200"},
      {"Van ", true, "V500"},     // trimmed first, so no blank follows the prefix
      {"van gogh", true, "G200"},
      {"ladder", true, "L336"},   // repeated digits are kept
      {"Tymczak", true, "T522"},
      {"Ashcraft", true, "A226"},
      {"caf\u00E9", true, "C100"},  // the accented letter adds nothing and is not split
      {"\u00E9clair", true, "\u00C9246"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpellingModule::soundex(QString::fromUtf8(c.word), c.strip), QString::fromUtf8(c.code))
        << c.word << (c.strip ? " (strip)" : "");
}

TEST(DoubleMetaphone, PrimaryAndAlternateCodes) {
  const struct {
    const char* word;
    const char* primary;
    const char* alternate;
  } cases[] = {
      {"smith", "SM0", "XMT"},
      {"character", "KRKTR", "KRKTR"},  // Greek CH at the start; no cut at four
      {"chorus", "KRS", "KRS"},
      {"chore", "XR", "XR"},
      {"archaeology", "ARKLJ", "ARXLK"},
      {"agnostic", "AKNSTK", "ANSTK"},  // G before N at position 2
      {"jam", "JM", "AM"},
      {"JOSE", "HS", "HS"},
      {"dossier", "TS", "TSR"},         // French R ending goes to the alternate only
      {"xylophone", "SLFN", "SLFN"},
      {"knight", "NT", "NT"},
      {"thumb", "0M", "TM"},
      {"a", "A", "A"},
      {"e", "A", "A"},
      {"", "", ""},
      // Further rules of the published algorithm.
      {"caesar", "SSR", "SSR"},
      {"michael", "MKL", "MXL"},
      {"accident", "AKSTNT", "AKSTNT"},
      {"edge", "AJ", "AJ"},
      {"laugh", "LF", "LF"},
      {"ghislane", "JLN", "JLN"},
      {"sugar", "XKR", "SKR"},
      {"schmidt", "XMT", "SMT"},
      {"school", "SKL", "SKL"},
      {"nation", "NXN", "NXN"},
      {"wasserman", "ASRMN", "FSRMN"},
      {"cabrillo", "KPRL", "KPR"},      // Spanish double L: primary only
      {"raj", "RJ", "R"},               // J at the end: primary only
      {"\u00C7a", "S", "S"},
      {"ni\u00F1o", "NN", "NN"},
      {"filipowicz", "FLPTS", "FLPFX"},
      {"zhao", "J", "J"},
      {"4th", "0", "T"},                // digits add nothing
  };
  for (const auto& c : cases) {
    SpellingModule::metaphone(QString::fromUtf8(c.word));
    EXPECT_EQ(SpellingModule::metaPrimary, QString::fromLatin1(c.primary)) << c.word;
    EXPECT_EQ(SpellingModule::metaAlternate, QString::fromLatin1(c.alternate)) << c.word;
  }
}

TEST(DoubleMetaphone, EachCallReplacesBothCodes) {
  SpellingModule::metaphone(QStringLiteral("archaeology"));
  SpellingModule::metaphone(QStringLiteral("jam"));
  EXPECT_EQ(SpellingModule::metaPrimary, QStringLiteral("JM"));
  EXPECT_EQ(SpellingModule::metaAlternate, QStringLiteral("AM"));
  SpellingModule::metaphone(QString());
  EXPECT_TRUE(SpellingModule::metaPrimary.isEmpty());
  EXPECT_TRUE(SpellingModule::metaAlternate.isEmpty());
}

TEST(DoubleMetaphone, HelpersAnswerOutsideTheWord) {
  const QString w = QStringLiteral("CHORE ");
  EXPECT_FALSE(SpellingModule::MStringAt(w, 0, 2, {"CH", " C"}));  // before the word
  EXPECT_TRUE(SpellingModule::MStringAt(w, 1, 5, {"CHORD", "CHORE"}));
  EXPECT_TRUE(SpellingModule::MStringAt(w, 9, 3, {" "}));         // past the end: one blank
  EXPECT_TRUE(SpellingModule::MStringAt(w, 5, 4, {"E "}));        // cut where the word ends
  EXPECT_TRUE(SpellingModule::MIsVowel(w, 3));
  EXPECT_FALSE(SpellingModule::MIsVowel(w, 6));                   // the padding blank
  EXPECT_FALSE(SpellingModule::MIsVowel(w, 0));
}

TEST(DoubleMetaphone, AnyTextGetsCodesQuickly) {
  // Control characters, marks, letters beyond ASCII, a lone W and a very long paste.
  for (const QString& w : {QStringLiteral("\x01\x02\t\r"), QStringLiteral("W"), QStringLiteral("\U0001F3AC"),
                           QStringLiteral("\u00DF\u00DF"), QString(10000, QLatin1Char('W')),
                           QStringLiteral("ghghghgh").repeated(1250)}) {
    SpellingModule::metaphone(w);
    EXPECT_LE(SpellingModule::metaPrimary.size(), 3 * w.size());
    EXPECT_GE(SpellingModule::soundex(w, true).size(), 3);
  }
}
