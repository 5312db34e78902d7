// The element classifier on the lines a script is made of, each judged after the lines before it.

#include <gtest/gtest.h>

#include "ImportTestSupport.h"

using namespace importtest;

namespace {

struct Case {
  const char* line;
  int lastElement;       // -1: the same answer after any element
  bool open;             // a parenthetical waits for its ")"
  bool newParagraph;
  bool spacesOnLeft;
  int element;
  int closedAfter;       // -1: not looked at; else 0 open, 1 closed
};

constexpr Case kCases[] = {
    {"INT. KITCHEN - NIGHT", -1, false, true, false, 1, -1},
    {"Int. kitchen - night", -1, false, true, false, 1, -1},
    {"Ext. street - continuous", -1, false, true, false, 1, -1},
    {"Int. kitchen", 2, false, true, false, 2, -1},
    {"GARDEN - DAWN", 2, false, true, false, 3, -1},
    {"FADE IN:", -1, false, true, false, 2, -1},
    {"THE END", -1, false, true, false, 2, -1},
    {"CUT TO:", -1, false, true, false, 6, -1},
    {"SMASH CUT TO:", -1, false, true, false, 6, -1},
    {"INSERT:", -1, false, true, false, 7, -1},
    {"ANGLE ON THE DOOR", -1, false, true, false, 7, -1},
    {"MARY'S POV", -1, false, true, false, 7, -1},
    {"BACK TO THE HOUSE", -1, false, true, false, 7, -1},
    {"TWO WEEKS LATER", -1, false, true, false, 2, -1},
    {"1 DAY LATER", 2, false, true, false, 3, -1},
    {"MUSIC STARTS.", -1, false, true, false, 2, -1},
    {"ROLL CREDITS.", 2, false, true, false, 7, -1},
    {"JOHN", 2, false, true, false, 3, -1},
    {"JOHN", 3, false, true, false, 5, -1},
    {"JOHN (V.O.)", -1, false, true, false, 3, -1},
    {"JOHN.", 2, false, true, false, 7, -1},
    {"JOHN SMITH JR.", 2, false, true, false, 3, -1},
    {"(BEAT)", 2, false, true, false, 3, -1},
    {"(quietly)", 3, false, true, false, 4, 1},
    {"(looking away,", 3, false, true, false, 4, 0},
    {"then back)", 4, true, true, false, 4, 1},
    {"I never said that.", 4, false, true, false, 5, -1},
    {"NO WAY!", 3, false, true, false, 5, -1},
    {"I DON'T KNOW WHY", 3, false, true, false, 7, -1},
    {"He walks to the door.", 5, false, true, false, 2, -1},
    {"and stops.", 5, false, false, true, 5, -1},
    {"Hello there", 0, false, true, false, 2, -1},
    // Further edges: capitals ending with ":" never become a character; an unclosed
    // parenthetical keeps mixed-case lines; "(" after Action is no parenthetical.
    {"JOHN:", 2, false, true, false, 6, -1},
    {"still talking", 4, true, true, false, 4, 0},
    {"(aside)", 2, false, true, false, 2, -1},
    {"END OF ACT TWO", -1, false, true, false, 2, -1},
    {"TEASER: NIGHT ONE.", -1, false, true, false, 2, -1},
    {"10 YEARS LATER", 2, false, true, false, 2, -1},
    {"TEN DAYS LATER", 2, false, true, false, 2, -1},
    {"11 YEARS LATER", 2, false, true, false, 3, -1},
    {"INT/EXT. CAR - MOVING", -1, false, true, false, 1, -1},
};

class Classifier : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { freshImportState(); }
};

TEST_P(Classifier, GivesTheElementOfTheLineAfterTheLinesBeforeIt) {
  const Case& c = GetParam();
  const std::vector<int> befores = c.lastElement < 0 ? std::vector<int>{0, 2, 3, 5, 6} : std::vector<int>{c.lastElement};
  for (const int before : befores) {
    ImportModule::lastElement = before;
    ImportModule::parentheticalClosed = !c.open;
    ImportModule::newParagraph = c.newParagraph;
    ImportModule::spacesOnLeft = c.spacesOnLeft;
    EXPECT_EQ(ImportModule::getElement(QString::fromUtf8(c.line)), c.element) << c.line << " after " << before;
    if (c.closedAfter >= 0) {
      EXPECT_EQ(ImportModule::parentheticalClosed, c.closedAfter == 1) << c.line;
    }
    EXPECT_EQ(ImportModule::lastElement, before) << "the classifier never sets the last element";
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, Classifier, ::testing::ValuesIn(kCases));

TEST(ClassifierLists, WhatEarlierLinesTaughtDecidesLaterOnes) {
  freshImportState();
  ImportModule::lastElement = 2;
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("GARDEN - DAWN")), 3);
  CanvasFieldGlobals::ACTimes.append(QStringLiteral("DAWN"));
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("GARDEN - DAWN")), 1);
  // A known character's point of view is a shot even in three words.
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("JAMES'S POV LEFT")), 3);
  CanvasFieldGlobals::ACCharacters.append(QStringLiteral("JAMES"));
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("JAMES'S POV LEFT")), 7);
  // A learned intro opens a heading.
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("ROOF. GARDEN")), 3);
  CanvasFieldGlobals::ACIntros.append(QStringLiteral("ROOF"));
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("ROOF. GARDEN")), 1);
}

TEST(ClassifierLists, TheImportSlugSettingMakesBackToLinesHeadings) {
  freshImportState();
  App::instance()->mPrefs->PutBoolean(QStringLiteral("ImportSlug"), true);
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("BACK TO THE HOUSE")), 1);
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("BACK INSIDE")), 1);
  // Ending with ":" it stays a transition.
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("BACK TO THE HOUSE:")), 6);
}

TEST(ClassifierLists, TheBuiltInShotOpeningsAreAllThere) {
  freshImportState();
  ASSERT_EQ(CanvasFieldGlobals::shotList.size(), 173);
  EXPECT_EQ(CanvasFieldGlobals::shotList.first(), QStringLiteral("INSERT: "));
  EXPECT_EQ(CanvasFieldGlobals::shotList.last(), QStringLiteral("THE SOUND OF "));
  // Trailing spaces belong to the entries: "ON " opens a shot, "ONWARD" does not.
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("ON THE ROOF")), 7);
  ImportModule::lastElement = 2;
  EXPECT_EQ(ImportModule::getElement(QStringLiteral("ONWARD")), 3);
}

}  // namespace
