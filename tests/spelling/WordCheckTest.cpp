// Which words the word check accepts: the dictionary with its base forms, numbers and ordinals,
// and the built-in, user and ignored lists.
#include "SpellingFixture.h"

using spellingtest::SpellingTest;

namespace {
bool check(const char* word) { return SpellingModule::gotWord(QString::fromUtf8(word)); }
}  // namespace

TEST_F(SpellingTest, EveryWordPassesWhileNoDictionaryIsInForce) {
  EXPECT_TRUE(check("xqzt"));
  ASSERT_TRUE(load({"cat"}));
  EXPECT_FALSE(check("xqzt"));
  Methods::gotDictionary = false;  // as before the loader thread has finished
  EXPECT_TRUE(check("xqzt"));
}

TEST_F(SpellingTest, WordCheckTable) {
  ASSERT_TRUE(load({"hello", "don't", "match", "baby", "handle", "writer", "make", "class", "cats", "dog",
                    "caf\u00E9", "a"}));
  const struct {
    const char* word;
    bool accepted;
  } cases[] = {
      {"hello", true},      {"Hello", true},          {"HELLO", true},
      {"helo", false},      {"don\u2019t", true},     {"don't", true},
      {"'Hello'", true},    {"'a'", false},           {"a", true},
      {"\u2018Hello\u2019", false},                   // typographic quotes are not stripped
      {"1984", true},       {"-5", true},             {"-", false},
      {"1st", true},        {"21st", true},           {"121st", true},
      {"11st", false},      {"101st", false},         {"2nd", true},
      {"12nd", true},       {"3rd", true},            {"4th", true},
      {"3th", false},       {"11th", true},           {"12th", true},
      {"20th", true},       {"25th", true},           {"21th", false},
      {"104th", false},     {"100th", false},         {"1ST", false},
      {"matches", true},    {"babies", true},         {"handling", true},
      {"writer's", true},   {"writer\u2019s", true},  {"makes", true},
      {"classes", true},    {"cats", true},           {"dogs", false},  // no rule for a bare plural
      {"caf\u00E9", true},  {"CAF\u00C9", true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.word), c.accepted) << c.word;
}

TEST_F(SpellingTest, ListsAcceptTheWordInAnyCase) {
  ASSERT_TRUE(load({"cat"}));
  EXPECT_EQ(SpellingModule::scriptTerms.items(), SpellingModule::builtInScriptTerms());
  EXPECT_EQ(SpellingModule::scriptTerms.count(), 18);
  for (const char* w : {"INT", "Int", "int", "CONT'D", "cont\u2019d", "STEADICAM", "parenthetical",
                        "MACGUFFIN", "logline", "Newbie", "D'YOU", "\u00A9", "WY", "na\u00EFve", "NA\u00CFVE",
                        "colour", "COLOUR", "organisations", "CV", "St.", "caf\u00E9"})
    EXPECT_TRUE(check(w)) << w;

  SpellingModule::ignoredList.append(QStringLiteral("zorgle"));
  SpellingModule::userWords.append(QStringLiteral("Blimpton"));
  EXPECT_TRUE(check("ZORGLE"));
  EXPECT_TRUE(check("blimpton"));
  // Base forms reach only the dictionary and the additions.
  EXPECT_FALSE(check("Blimpton's"));
  EXPECT_FALSE(check("zorgles"));
}

TEST_F(SpellingTest, BritishSpellingsFollowTheSetting) {
  ASSERT_TRUE(load({"color"}));
  const int general = int(SpellingModule::generalWords().size());
  EXPECT_EQ(SpellingModule::additions.count(), general + int(SpellingModule::ukWords().size()));
  EXPECT_TRUE(check("colour"));

  App::instance()->mPrefs->PutBoolean(QStringLiteral("IgnoreUKVariations"), false);
  SpellingModule::loadAdditions();
  EXPECT_EQ(SpellingModule::additions.count(), general);
  EXPECT_FALSE(check("colour"));
  EXPECT_TRUE(check("MACGUFFIN"));
  SpellingModule::loadAdditions();  // running it again piles nothing up
  EXPECT_EQ(SpellingModule::additions.count(), general);

  App::instance()->mPrefs->PutBoolean(QStringLiteral("IgnoreUKVariations"), true);
  SpellingModule::loadAdditions();
  EXPECT_TRUE(check("colour"));
}

TEST(BuiltInLists, HoldWhatTheirReadersExpect) {
  const QStringList& general = SpellingModule::generalWords();
  const QStringList& uk = SpellingModule::ukWords();
  EXPECT_GT(general.size(), 600);
  EXPECT_GT(uk.size(), 500);
  for (const QString& w : general) EXPECT_EQ(w, w.toUpper()) << w.toStdString();
  // The postal codes, then the accented words, close the general list.
  EXPECT_EQ(general.mid(general.size() - 67, 3), (QStringList{"AL", "AK", "AS"}));
  EXPECT_EQ(general.mid(general.size() - 11, 3), (QStringList{"WV", "WI", "WY"}));
  EXPECT_EQ(general.last(), QStringLiteral("PROT\u00C9G\u00C9"));
  for (const QString& w : uk) {
    if (w != QLatin1String("CV") && w != QLatin1String("St.") && w != QLatin1String("St")) {
      EXPECT_EQ(w, w.toLower()) << w.toStdString();
    }
  }
  for (const char* w : {"CV", "St.", "St", "caf\u00E9", "coup\u00E9", "premi\u00E8re", "colour", "centre", "cheque"})
    EXPECT_TRUE(uk.contains(QString::fromUtf8(w))) << w;
}

TEST_F(SpellingTest, AnyWordGetsAnAnswer) {
  ASSERT_TRUE(load({"cat"}));
  for (const QString& w : {QStringLiteral("\x01\x02\x03"), QStringLiteral("'"), QStringLiteral("''"),
                           QStringLiteral("''''"), QStringLiteral("\U0001F3AC"), QString(10000, QLatin1Char('x')),
                           QStringLiteral("ies"), QStringLiteral("'s"), QStringLiteral("es")})
    EXPECT_FALSE(SpellingModule::gotWord(w)) << w.left(20).toStdString();
}
