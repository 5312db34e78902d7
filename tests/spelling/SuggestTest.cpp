// Suggestions for a misspelt word: which candidates, in which order and in which letter case.
#include <algorithm>

#include "SpellingFixture.h"

using spellingtest::SpellingTest;

namespace {
QStringList suggestionsFor(const char* word) {
  SpellingModule::suggest(QString::fromUtf8(word), true);
  return SpellingModule::suggestions;
}
}  // namespace

TEST(SuggestionOrder, ByDistanceOnly) {
  using SpellingModule::wordClass;
  QList<wordClass> list{{"TWO", 2, "T"}, {"ZERO", 0, "SR"}, {"ONE", 1, "AN"}, {"FORCED", -1, ""}, {"ONE'", 1, "AN"}};
  std::stable_sort(list.begin(), list.end(), [](const wordClass& a, const wordClass& b) {
    return SpellingModule::wordClassComparer::Compare(a, b) < 0;
  });
  QStringList order;
  for (const auto& c : list) order.append(c.word);
  EXPECT_EQ(order, (QStringList{"FORCED", "ZERO", "ONE", "ONE'", "TWO"}));
  EXPECT_EQ(SpellingModule::wordClassComparer::Compare(list[2], list[2]), 0);
  EXPECT_EQ(SpellingModule::wordClassComparer::Compare(list[2], list[3]), 0);  // no second key
  EXPECT_EQ(SpellingModule::wordClassComparer::Compare(list[0], list[1]), -1);
  EXPECT_EQ(SpellingModule::wordClassComparer::Compare(list[4], list[1]), 1);
}

TEST_F(SpellingTest, SuggestionsTakeTheWordsLetterCase) {
  ASSERT_TRUE(load({"ten", "tea", "the", "toe"}));
  // THE is a swap of TEH: it goes to the top; TEA sounds like it and stays high.
  EXPECT_EQ(suggestionsFor("teh"), (QStringList{"the", "ten", "tea", "toe"}));
  EXPECT_EQ(suggestionsFor("Teh"), (QStringList{"The", "Ten", "Tea", "Toe"}));
  EXPECT_EQ(suggestionsFor("TEH"), (QStringList{"THE", "TEN", "TEA", "TOE"}));
  EXPECT_EQ(suggestionsFor("tEH"), (QStringList{"the", "ten", "tea", "toe"}));  // mixed counts as lower
}

TEST_F(SpellingTest, TheFirstSwapFoundWinsNotTheBestRanked) {
  ASSERT_TRUE(load({"ten", "the", "eth"}));
  EXPECT_EQ(suggestionsFor("TEH").value(0), QStringLiteral("ETH"));  // ETH is tried before THE
}

TEST_F(SpellingTest, TypoFixesComeFirst) {
  ASSERT_TRUE(load({"tier", "shier", "thine", "their", "allot", "slot"},
                   {{"thier", "their"}, {"ALOT", "a lot"}, {"xyzzy", ",,"}}));
  const QStringList thier = suggestionsFor("thier");
  EXPECT_EQ(thier.value(0), QStringLiteral("their"));
  EXPECT_EQ(thier.count(QStringLiteral("their")), 1);  // found by the scan and the table: once
  EXPECT_EQ(suggestionsFor("Alot").value(0), QStringLiteral("A lot"));  // the table ignores case
  EXPECT_EQ(suggestionsFor("alot"), (QStringList{"a lot", "allot", "slot"}));
  EXPECT_TRUE(suggestionsFor("xyzzy").isEmpty());  // empty fixes add nothing
}

TEST_F(SpellingTest, SoundAlikesAreRaisedBelowTheTwoBest) {
  ASSERT_TRUE(load({"kan", "kab", "kal", "kad", "katy"}));
  // All at distance 1: KAD (the first of the same metaphone) goes to third place, KATY (the first
  // other of the same Soundex) to fourth.
  EXPECT_EQ(suggestionsFor("kat"), (QStringList{"kan", "kab", "kad", "katy", "kal"}));
}

TEST_F(SpellingTest, WithTwoCandidatesTheSoundAlikeTakesTheTop) {
  ASSERT_TRUE(load({"kan", "cad"}));
  EXPECT_EQ(suggestionsFor("kat"), (QStringList{"cad", "kan"}));
}

TEST_F(SpellingTest, ASoundAlikeBelowTheTenthPlaceIsDrawnIn) {
  ASSERT_TRUE(load({"kab", "kaf", "kag", "kal", "kam", "kan", "kap", "kar", "kas", "kav", "kaz", "cad"}));
  const QStringList got = suggestionsFor("kat");
  EXPECT_EQ(got.size(), 10);
  EXPECT_EQ(got.value(2), QStringLiteral("cad"));
}

TEST_F(SpellingTest, SoundAlikesFartherThanTwoEditsAreCandidates) {
  ASSERT_TRUE(load({"rowdy", "rate", "bite"}));
  EXPECT_EQ(suggestionsFor("rite"), (QStringList{"rate", "bite", "rowdy"}));
}

TEST_F(SpellingTest, AtMostTenAndEachOnce) {
  QStringList words;
  for (char a = 'a'; a <= 'z'; ++a) words.append(QString(QLatin1Char(a)) + QLatin1Char('o'));
  ASSERT_TRUE(load(words));
  const QStringList got = suggestionsFor("q");
  EXPECT_EQ(got.size(), 10);
  EXPECT_EQ(QSet<QString>(got.begin(), got.end()).size(), 10);
}

TEST_F(SpellingTest, AWordInItsStoredCaseIsSpelledCorrectly) {
  ASSERT_TRUE(load({"the", "then"}));
  QList<Methods::MsgBoxRequest> shown;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { shown.append(r); };
  SpellingModule::suggestions = {QStringLiteral("kept")};
  SpellingModule::suggest(QStringLiteral("THE"), true);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, QStringLiteral("Spell Check Complete."));
  EXPECT_EQ(shown[0].explanation, QStringLiteral("Word is spelled correctly."));
  EXPECT_EQ(SpellingModule::suggestions, QStringList{QStringLiteral("kept")});
  // In lower case it is no key: it finds itself at distance 0.
  EXPECT_EQ(suggestionsFor("the").value(0), QStringLiteral("the"));
  EXPECT_EQ(shown.size(), 1);
}

TEST_F(SpellingTest, NoDictionaryLeavesTheSuggestionsAlone) {
  SpellingModule::suggestions = {QStringLiteral("kept")};
  SpellingModule::suggest(QStringLiteral("teh"), true);
  EXPECT_EQ(SpellingModule::suggestions, QStringList{QStringLiteral("kept")});
}

TEST_F(SpellingTest, TheSpellingWindowsListGetsTheSuggestions) {
  ASSERT_TRUE(load({"ten", "the"}));
  QList<QStringList> filled;
  SpellingModule::suggestionListHook = [&](const QStringList& rows) { filled.append(rows); };
  SpellingModule::suggest(QStringLiteral("Teh"), false);
  SpellingModule::suggest(QStringLiteral("qqqqqq"), false);
  ASSERT_EQ(filled.size(), 2);
  EXPECT_EQ(filled[0], (QStringList{"The", "Ten"}));
  EXPECT_TRUE(filled[1].isEmpty());  // no candidate empties the list
}

TEST_F(SpellingTest, AnyWordGetsSuggestions) {
  ASSERT_TRUE(load({"cat", "dog"}));
  for (const QString& w : {QStringLiteral("\x01\x02"), QStringLiteral("'"), QStringLiteral("\U0001F3AC"),
                           QString(10000, QLatin1Char('x')), QStringLiteral("c a t")}) {
    SpellingModule::suggest(w, true);
    EXPECT_LE(SpellingModule::suggestions.size(), 10);
  }
  // The comparison key loses only the surrounding blanks (a leading blank reads as capitalised).
  EXPECT_EQ(suggestionsFor("  cst ").value(0), QStringLiteral("Cat"));
}

TEST_F(SpellingTest, TheSpelledCorrectlyMessageStandsOverTheOpenSpellingWindow) {
  ASSERT_TRUE(load({"the"}));
  QWidget spellWindow;
  SpellingModule::spellWindowHook = [&] { return &spellWindow; };
  QList<QWidget*> parents;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { parents.append(r.parent); };
  Methods::SpellOpen = true;
  SpellingModule::suggest(QStringLiteral("THE"), false);
  SpellingModule::suggest(QStringLiteral("THE"), true);  // asked for the menu: not over the window
  Methods::SpellOpen = false;
  SpellingModule::suggest(QStringLiteral("THE"), false);
  SpellingModule::spellWindowHook = nullptr;
  EXPECT_EQ(parents, (QList<QWidget*>{&spellWindow, nullptr, nullptr}));  // no main window here
}
