// The one table of element settings: its 56 keys, and the same built-in values wherever the
// program asks for them (a new preference store, restoring the defaults, values from a file).
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "project/ProjectSections.h"

namespace {

using namespace ElementSettings;

TEST(ElementSettings, FiftySixKeysFromPrefixAndSetting) {
  QStringList keys;
  for (int e = 0; e < kElements; ++e)
    for (int p = 0; p < kProperties; ++p) keys << key(e, p);
  EXPECT_EQ(keys.size(), 56);
  EXPECT_EQ(keys.first(), QStringLiteral("GeneralAlignment"));
  EXPECT_EQ(keys.at(1 * 7 + LeftMargin), QStringLiteral("SlugLM"));
  EXPECT_EQ(keys.last(), QStringLiteral("ShotRM"));
  QStringList distinct = keys;
  EXPECT_EQ(distinct.removeDuplicates(), 0);
  EXPECT_EQ(shownName(1), QStringLiteral("Scene Heading"));
  EXPECT_TRUE(key(8, 0).isEmpty());
  EXPECT_TRUE(key(0, 7).isEmpty());
}

TEST(ElementSettings, EveryUserOfTheDefaultsGetsTheSameValues) {
  App* app = App::instance();
  app->mPrefs = app->MakePreferences();
  PrefContainer& fresh = *app->mPrefs;
  QStringList made;
  for (int e = 0; e < kElements; ++e)
    for (int p = 0; p < kProperties; ++p) made << fresh.GetString(key(e, p));

  for (int e = 0; e < kElements; ++e)
    for (int p = 0; p < kProperties; ++p) fresh.PutString(key(e, p), QStringLiteral("9"));
  Methods::restoreElements();

  for (int e = 0; e < kElements; ++e)
    for (int p = 0; p < kProperties; ++p) {
      SCOPED_TRACE(key(e, p).toStdString());
      const QString builtIn = defaultText(e, p);
      EXPECT_EQ(made.at(e * kProperties + p), builtIn);
      EXPECT_EQ(fresh.GetString(key(e, p)), builtIn);
      if (p < kCodes)
        EXPECT_EQ(QString::number(ProjectSections::elementDefault(e, p)), builtIn);
      else
        EXPECT_EQ(ProjectSections::elementMarginDefault(e, p == RightMargin), builtIn);
    }
}

TEST(ElementSettings, TheDefaultsKeepTheirShape) {
  QList<int> shortcuts;
  for (int e = 0; e < kElements; ++e) {
    shortcuts << defaultCode(e, Shortcut);
    EXPECT_EQ(defaultCode(e, Alignment) != 0, e == 6) << e;  // only Transition is not Left
    EXPECT_EQ(defaultMargin(e, true) != QStringLiteral("1.13"), e == 4 || e == 5) << e;
    for (int p = 0; p < kCodes; ++p) EXPECT_TRUE(codeInRange(p, defaultCode(e, p))) << e << "," << p;
  }
  EXPECT_EQ(shortcuts, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  const struct {
    int property, highest;
  } ranges[] = {{Alignment, 3}, {LineSpacing, 2}, {SpaceBefore, 2}, {ReturnKey, 7}, {Shortcut, 21}};
  for (const auto& r : ranges) {
    EXPECT_TRUE(codeInRange(r.property, r.highest));
    EXPECT_FALSE(codeInRange(r.property, r.highest + 1));
    EXPECT_FALSE(codeInRange(r.property, -1));
  }
}

}  // namespace
