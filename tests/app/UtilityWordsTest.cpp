// The character tests, number words, element names, Yes/No, word counts and file names.
#include <gtest/gtest.h>

#include "app/UtilityModule.h"
#include "app/UtilityText.h"

using namespace UtilityModule;

TEST(CharacterTests, MembershipOfEachSet) {
  struct Case {
    const char16_t* text;
    bool split, punctuation, digit, upper, alpha;
  };
  const Case cases[] = {
      {u"\"", true, true, false, false, false},
      {u" ", true, false, false, false, false},
      {u"\r", true, false, false, false, false},
      {u"\u201A", true, false, false, false, false},  // low single quote, looks like a comma
      {u"\u00A3", true, false, false, false, false},
      {u"\u201C", true, false, false, false, false},
      {u"\u201D", true, false, false, false, false},
      {u"'", true, true, false, false, false},
      {u".", true, true, false, false, false},
      {u"-", true, true, false, false, false},
      {u"(", true, false, false, false, false},
      {u"\t", false, false, false, false, false},
      {u"\n", false, false, false, false, false},
      {u"~", false, false, false, false, false},
      {u"`", false, false, false, false, false},
      {u"\u2019", false, false, false, false, false},
      {u"Q", false, false, false, true, true},
      {u"q", false, false, false, true, true},   // the capital test ignores case
      {u"\u00C9", false, false, false, false, false},
      {u"7", false, false, true, false, false},
      {u"", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const QString t = QString::fromUtf16(c.text);
    const std::string name = t.toStdString();
    if (t.size() == 1) {
      EXPECT_EQ(isWordSplit(t.at(0)), c.split) << name;
    }
    EXPECT_EQ(Punctuation(t), c.punctuation) << name;
    EXPECT_EQ(Digit(t), c.digit) << name;
    EXPECT_EQ(isAlphaUpper(t), c.upper) << name;
    EXPECT_EQ(hasAlpha(t), c.alpha) << name;
  }
  // Longer texts pass only as a run of the set, in its order.
  EXPECT_TRUE(Digit(QStringLiteral("12")));
  EXPECT_FALSE(Digit(QStringLiteral("13")));
  EXPECT_TRUE(isAlphaUpper(QStringLiteral("abc")));
  EXPECT_TRUE(Punctuation(QStringLiteral("?'")));
  // A letter anywhere, but only an ASCII one.
  EXPECT_FALSE(hasAlpha(QStringLiteral("12 ,.;- 34")));
  EXPECT_TRUE(hasAlpha(QStringLiteral("12 ,.;- 34x")));
  EXPECT_FALSE(hasAlpha(QStringLiteral("\u00E9\u00C9\u00DF")));
}

TEST(WordHelpers, TablesAndNames) {
  const std::pair<int, const char*> numbers[] = {{1, "one"}, {2, "two"}, {10, "ten"}, {0, ""}, {11, ""}, {-3, ""}};
  for (const auto& [n, word] : numbers) EXPECT_EQ(GetNumToWord(n), QLatin1String(word)) << n;

  const std::pair<int, const char*> elements[] = {{0, "General"},   {1, "Scene Heading"}, {2, "Action"},
                                                  {3, "Character"}, {4, "Parenthetical"}, {5, "Dialogue"},
                                                  {6, "Transition"}, {7, "Shot"},          {8, "Action"},
                                                  {-1, "Action"}};
  for (const auto& [n, name] : elements) EXPECT_EQ(GetElementAsString(n), QLatin1String(name)) << n;

  const std::pair<QVariant, const char*> answers[] = {
      {QVariant(true), "Yes"}, {QVariant(false), "No"}, {QVariant(1), "Yes"}, {QVariant(0), "No"}, {QVariant(2), "No"},
      {QVariant(), "No"}};
  for (const auto& [value, text] : answers) EXPECT_EQ(GetBooleanStringFromValue(value), QLatin1String(text));
}

TEST(WordHelpers, WordCountAcrossDashesSlashesAndParagraphs) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"", 0}, {u"can't", 1}, {u"self-made", 2}, {u"and/or", 2}, {u"then\u2013now", 2}, {u"one\rtwo\rthree", 3},
      {u" - / - ", 0},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(WordCount(QString::fromUtf16(text)), words);
}

TEST(WordHelpers, FileNamesLoseOnlyTheSixCharacters) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"A \"B\"", u"A 'B'"},
      {u"x/:y", u"x  y"},
      {u"a|b\u00ACc<d", u"a b c d"},
      {u" keep>\\*?. ", u" keep>\\*?. "},
      {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ValidateFileName(QString::fromUtf16(in)), QString::fromUtf16(out));
}
