// The thesaurus: loading "EnglishUS.ths", the base forms, the synonym lists, the information text
// and the conversion of the MyThes data the build makes the file from.
#include <QFile>

#include "SpellingFixture.h"
#include "spelling/Thesaurus.h"

using namespace spellingtest;
using SpellingModule::thesDict;

namespace {

const QChar CR(13);

class ThesaurusTest : public SpellingTest {
 protected:
  QString thsPath() const { return dir.filePath(QStringLiteral("resources/Spelling/EnglishUS.ths")); }
  // Lines of six TAB-separated fields, written enciphered and loaded as the loader thread does.
  bool loadLines(const QStringList& lines) {
    writeBytes(thsPath(), spelling::encipherDictionary(lines.join(CR), QString::fromLatin1(SpellingModule::kDefaultSpellingKey)));
    Methods::gotThesaurus = SpellingModule::loadThesaurus();
    return Methods::gotThesaurus;
  }
  static QString line(const QString& term, const QString& type = {}, const QString& def = {}, const QString& ex = {},
                      const QString& syn = {}, const QString& ant = {}) {
    return QStringList{term, type, def, ex, syn, ant}.join(QLatin1Char('\t'));
  }
};

TEST_F(ThesaurusTest, SensesOfOneTermGatherInFileOrderWhateverTheirCase) {
  ASSERT_TRUE(loadLines({line("bank", "noun", "slope", "", "incline, side"), line("walk", "verb"),
                         line("bank", "noun", "institution", "the bank closed", "depository"),
                         line("  Bank  ", " verb ", " tilt ", "", " ", "level"), line("alone")}));
  EXPECT_EQ(thesDict.size(), 3);
  const SpellingModule::wordEntry e = thesDict.value(QStringLiteral("BANK"));
  ASSERT_EQ(e.count, 3);
  EXPECT_EQ(e.term, (QStringList{"bank", "bank", "Bank"}));
  EXPECT_EQ(e.type, (QStringList{"noun", "noun", "verb"}));
  EXPECT_EQ(e.definition, (QStringList{"slope", "institution", "tilt"}));
  EXPECT_EQ(e.example, (QStringList{"", "the bank closed", ""}));
  EXPECT_EQ(e.synonyms, (QStringList{"incline, side", "depository", ""}));
  EXPECT_EQ(e.antonym, (QStringList{"", "", "level"}));
  const SpellingModule::wordEntry alone = thesDict.value(QStringLiteral("alone"));
  ASSERT_EQ(alone.count, 1);
  EXPECT_EQ(alone.type.first(), QString());
  EXPECT_EQ(alone.antonym.first(), QString());
  EXPECT_EQ(thesDict.value(QStringLiteral("missing")).count, 0);
}

TEST_F(ThesaurusTest, EmptyTermsAndEmptyLinesAreSkipped) {
  ASSERT_TRUE(loadLines({"", line("   ", "noun"), line("cat", "noun", "", "", "feline"), "\tverb"}));
  EXPECT_EQ(thesDict.size(), 1);
  // Only skipped lines: no thesaurus.
  EXPECT_FALSE(loadLines({"", line(" ", "noun")}));
  // A text without a CR is one line; fields after the sixth are ignored.
  EXPECT_TRUE(loadLines({line("dog", "noun", "", "", "hound", "cat") + "\textra"}));
  EXPECT_EQ(thesDict.value(QStringLiteral("dog")).antonym.first(), QStringLiteral("cat"));
}

TEST_F(ThesaurusTest, AMissingEmptyOrForeignFileMeansNoThesaurus) {
  ASSERT_TRUE(loadLines({line("cat", "noun")}));
  struct Case {
    const char* what;
    std::function<void()> prepare;
  } cases[] = {
      {"missing", [&] { QFile::remove(thsPath()); }},
      {"empty", [&] { writeBytes(thsPath(), {}); }},
      {"not enciphered", [&] { writeBytes(thsPath(), "cat\tnoun\r"); }},
      {"another key", [&] { writeBytes(thsPath(), spelling::encipherDictionary("cat\tnoun", QStringLiteral("9999"))); }},
  };
  for (const Case& c : cases) {
    c.prepare();
    EXPECT_FALSE(SpellingModule::loadThesaurus()) << c.what;
    EXPECT_TRUE(thesDict.isEmpty()) << c.what;
  }
}

TEST_F(ThesaurusTest, BaseFormsFollowTheSuffixRulesInOrder) {
  ASSERT_TRUE(loadLines({line("walk"), line("walks"), line("watch"), line("glass"), line("fly"), line("handle"),
                         line("make"), line("cut"), line("stop"), line("smiling"), line("carry"), line("rain"),
                         line("smile"), line("cutte"), line("passes"), line("mice"), line("")}));
  const struct {
    const char* word;
    const char* base;
  } cases[] = {
      {"walks", "walks"},       // a key itself, though rule 1 would give a key too
      {"WALK", "WALK"},         // keys ignore letter case
      {"watches", "watch"},     // "watche" is tried first
      {"glasses", "glass"},     {"pass", "passes"},   {"flies", "fly"},       {"FLIES", "FLy"},
      {"handling", "handle"},   {"making", "make"},   {"walking", "walk"},    {"cutting", "cutte"},
      {"stopping", "stop"},     {"smile", "smile"},   {"carried", "carry"},   {"rainy", "rain"},
      {"walked", "walk"},       {"smiled", "smile"},  {"zebras", "zebras"},   {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpellingModule::checkWord(QString::fromUtf8(c.word)), QString::fromUtf8(c.base)) << c.word;
  // Candidates are formed from the word, never from an earlier candidate.
  ASSERT_TRUE(loadLines({line("cut"), line("smiling")}));
  EXPECT_EQ(SpellingModule::checkWord(QStringLiteral("cutting")), QStringLiteral("cut"));
  EXPECT_EQ(SpellingModule::checkWord(QStringLiteral("smile")), QStringLiteral("smiling"));
}

TEST_F(ThesaurusTest, SynonymListsMergeTheSensesWithoutRepeats) {
  ASSERT_TRUE(loadLines({line("bright", "adj", "", "", "shiny, Clever , , vivid (similar term), shiny"),
                         line("bright", "adj", "", "", ""), line("bright", "adv", "", "", "clever, brilliant"),
                         line("walk", "verb", "", "", "stroll")}));
  SpellingModule::getSynonyms(QStringLiteral("Bright"));
  EXPECT_EQ(SpellingModule::synonyms, (QStringList{"shiny", "Clever", "brilliant"}));
  SpellingModule::getSynonyms(QStringLiteral("walked"));
  EXPECT_EQ(SpellingModule::synonyms, QStringList{"stroll"});
  SpellingModule::getSynonyms(QStringLiteral("unknown"));
  EXPECT_TRUE(SpellingModule::synonyms.isEmpty());
  Methods::gotThesaurus = false;
  SpellingModule::getSynonyms(QStringLiteral("walk"));
  EXPECT_TRUE(SpellingModule::synonyms.isEmpty());
}

TEST_F(ThesaurusTest, InformationTextLaysOutEverySenseWithItsRuns) {
  ASSERT_TRUE(loadLines({line("happy", "adj", "feeling joy", "a happy child", "glad, cheerful", "sad"),
                         line("happy", "adj", "", "", "felicitous"), line("happy", "", "lucky")}));
  const SpellingModule::ThesaurusInfo info = SpellingModule::thesaurusInfo(QStringLiteral("happy"));
  const QString expected = QStringLiteral(
                               "1. happy adj :  feeling joy\rAs in \"a happy child\"\rSynonyms: glad, cheerful\r"
                               "Antonyms: sad\r\r2. happy adj :  \rSynonyms: felicitous\r\r3. happy  :  lucky");
  EXPECT_EQ(info.text, expected);
  EXPECT_EQ(info.senses, 3);
  const int syn1 = int(expected.indexOf(QStringLiteral("Synonyms:"))) + 1;
  const int ant1 = int(expected.indexOf(QStringLiteral("Antonyms:"))) + 1;
  const int head2 = int(expected.indexOf(QStringLiteral("2. happy"))) + 1;
  const int syn2 = int(expected.indexOf(QStringLiteral("Synonyms:"), syn1)) + 1;
  const int head3 = int(expected.indexOf(QStringLiteral("3. happy"))) + 1;
  using Runs = QList<QPair<int, int>>;
  EXPECT_EQ(info.bold, (Runs{{1, 12}, {syn1, 9}, {ant1, 9}, {head2, 12}, {syn2, 9}, {head3, 9}}));
  EXPECT_EQ(info.italic, (Runs{{10, 3}, {head2 + 9, 3}, {head3 + 9, 0}}));
  EXPECT_EQ(info.colour, (Runs{{syn1, 9}, {ant1, 9}, {syn2, 9}}));
}

TEST_F(ThesaurusTest, AWordWithoutEntryOffersTheSuggestionsTheThesaurusKnows) {
  ASSERT_TRUE(load({"cheerful", "cheer", "happy", "hippy", "zebra"}));
  ASSERT_TRUE(loadLines({line("happy", "adj", "", "", "glad"), line("zebra", "noun")}));
  SpellingModule::ThesaurusInfo info = SpellingModule::thesaurusInfo(QStringLiteral("happpy"));
  EXPECT_TRUE(info.text.startsWith(QStringLiteral("No Entries Found.\r\rSuggestions: happy"))) << info.text.toStdString();
  EXPECT_FALSE(info.text.endsWith(QStringLiteral(", ")));
  EXPECT_FALSE(info.text.contains(QStringLiteral("hippy")));  // a suggestion the thesaurus lacks
  EXPECT_EQ(info.bold, (QList<QPair<int, int>>{{20, 12}}));
  EXPECT_EQ(info.senses, 0);
  // A correct word without entry: no suggestions are made at all.
  SpellingModule::suggestions = QStringList{"untouched"};
  info = SpellingModule::thesaurusInfo(QStringLiteral("cheerful"));
  EXPECT_EQ(info.text, QStringLiteral("No Entries Found."));
  EXPECT_EQ(SpellingModule::suggestions, QStringList{"untouched"});
  // A misspelt word whose suggestions the thesaurus does not hold.
  info = SpellingModule::thesaurusInfo(QStringLiteral("qqqxz"));
  EXPECT_EQ(info.text, QStringLiteral("No Entries Found."));
  EXPECT_TRUE(SpellingModule::thesaurusInfo(QString()).text.isEmpty());
}

TEST_F(ThesaurusTest, MyThesDataConvertsIntoSensesWithMarkersRemoved) {
  const QString data = QStringLiteral(
      "UTF-8\n"
      "happy|2\n"
      "(adj)|blessed (similar term)|cheerful (related term)|unhappy (antonym)|felicitous|emotion (generic term)\n"
      "(adj)|glad|willing (similar term)\n"
      "'tween decks|1\n"
      "(adv)|between decks\n");
  QString error;
  const QString plain = SpellingModule::convertMyThes(data, &error);
  EXPECT_EQ(plain, QStringLiteral("happy\tadj\temotion\t\tfelicitous, blessed, cheerful\tunhappy\r"
                                  "happy\tadj\t\t\tglad, willing\t\r"
                                  "'tween decks\tadv\t\t\tbetween decks\t\r"));
  const struct {
    const char* what;
    const char* data;
  } bad[] = {
      {"a count that is no number", "UTF-8\nhappy|x\n(adj)|glad\n"},
      {"senses cut short", "UTF-8\nhappy|2\n(adj)|glad\n"},
      {"a TAB in a field", "UTF-8\nhappy|1\n(adj)|gl\tad\n"},
      {"nothing", "UTF-8\n"},
  };
  for (const auto& b : bad) {
    error.clear();
    EXPECT_TRUE(SpellingModule::convertMyThes(QString::fromUtf8(b.data), &error).isEmpty()) << b.what;
    EXPECT_FALSE(error.isEmpty()) << b.what;
  }
}

TEST_F(ThesaurusTest, TheBuiltThesaurusKnowsHappy) {
  const QString built = QStringLiteral(TELLWICK_BUILD_RESOURCES) + QStringLiteral("/Spelling/EnglishUS.ths");
  ASSERT_TRUE(QFile::exists(built)) << "the build writes the thesaurus";
  ASSERT_TRUE(QFile::copy(built, thsPath()));
  Methods::gotThesaurus = SpellingModule::loadThesaurus();
  ASSERT_TRUE(Methods::gotThesaurus);
  EXPECT_GT(thesDict.size(), 140000);
  const SpellingModule::wordEntry happy = thesDict.value(QStringLiteral("happy"));
  ASSERT_GE(happy.count, 1);
  EXPECT_TRUE(happy.synonyms.first().contains(QStringLiteral("cheerful")));
  EXPECT_EQ(happy.antonym.first(), QStringLiteral("unhappy"));
  EXPECT_EQ(happy.type.first(), QStringLiteral("adj"));
  SpellingModule::getSynonyms(QStringLiteral("Happy"));
  EXPECT_TRUE(SpellingModule::synonyms.contains(QStringLiteral("cheerful")));
}

}  // namespace
