// What a script's headings, characters and transitions teach the autocomplete lists.

#include <gtest/gtest.h>

#include "ImportTestSupport.h"

using namespace importtest;
using CanvasFieldGlobals::ACCharacters;
using CanvasFieldGlobals::ACExtensions;
using CanvasFieldGlobals::ACIntros;
using CanvasFieldGlobals::ACLocations;
using CanvasFieldGlobals::ACTimes;
using CanvasFieldGlobals::ACTransitions;

namespace {

// What a list gained beyond its built-in entries.
QStringList added(const QStringList& now, const QStringList& before) { return now.mid(before.size()); }

struct Heading {
  const char* line;
  const char* intro;     // "" when nothing new is added
  const char* location;
  const char* time;
};

TEST(Harvest, SceneHeadingsGiveIntroLocationAndTime) {
  const Heading cases[] = {
      {"INT. HOUSE - DAY", "", "HOUSE", ""},  // INT and DAY are built in
      {"EXT. DR. LEE'S OFFICE - NIGHT", "", "DR. LEE'S OFFICE", ""},
      {"EXT. BEACH - DAY - LATER", "", "BEACH", "DAY - LATER"},
      {"INT HOUSE - DAY", "", "INT HOUSE", ""},
      {"INT. HOUSE", "", "HOUSE", ""},
      {"ROOF. TOWER - DAWN", "ROOF", "TOWER", "DAWN"},
      {". YARD - DUSK", "", "YARD", ""},
  };
  for (const Heading& c : cases) {
    freshImportState();
    const QStringList intros = ACIntros, locations = ACLocations, times = ACTimes;
    ImportModule::appendAC(QString::fromUtf8(c.line), 1);
    const auto expect = [](const char* s) { return *s ? QStringList{QString::fromUtf8(s)} : QStringList{}; };
    EXPECT_EQ(added(ACIntros, intros), expect(c.intro)) << c.line;
    EXPECT_EQ(added(ACLocations, locations), expect(c.location)) << c.line;
    EXPECT_EQ(added(ACTimes, times), expect(c.time)) << c.line;
  }
}

TEST(Harvest, CharactersGiveNameAndExtension) {
  const Heading cases[] = {
      {"JOHN", "JOHN", "", nullptr},
      {"JOHN (V.O.)", "JOHN", "", nullptr},  // (V.O.) is built in
      {"MARY (ON PHONE) (V.O.)", "MARY", "(ON PHONE) (V.O.)", nullptr},
      {"(V.O.)", "", "", nullptr},
  };
  for (const Heading& c : cases) {
    freshImportState();
    const QStringList names = ACCharacters, extensions = ACExtensions;
    ImportModule::appendAC(QString::fromUtf8(c.line), 3);
    const auto expect = [](const char* s) { return *s ? QStringList{QString::fromUtf8(s)} : QStringList{}; };
    EXPECT_EQ(added(ACCharacters, names), expect(c.intro)) << c.line;
    EXPECT_EQ(added(ACExtensions, extensions), expect(c.location)) << c.line;
  }
}

TEST(Harvest, EntriesAreNeverRepeatedWhateverTheirCaseAndOtherElementsTeachNothing) {
  freshImportState();
  ImportModule::appendAC(QStringLiteral("SMASH CUT TO:"), 6);
  ImportModule::appendAC(QStringLiteral("smash cut to:"), 6);
  ImportModule::appendAC(QStringLiteral("Cut To:"), 6);
  EXPECT_EQ(ACTransitions.count(), 14);
  EXPECT_EQ(ACTransitions.last(), QStringLiteral("SMASH CUT TO:"));
  ImportModule::appendAC(QStringLiteral("ext. garden - day"), 1);
  EXPECT_EQ(ACIntros.count(), 3);
  EXPECT_EQ(ACLocations, QStringList{QStringLiteral("garden")});
  const QStringList all = ACCharacters + ACExtensions + ACIntros + ACLocations + ACTimes + ACTransitions;
  for (int element : {0, 2, 4, 5, 7}) ImportModule::appendAC(QStringLiteral("SOMEONE (V.O.) - X"), element);
  EXPECT_EQ(ACCharacters + ACExtensions + ACIntros + ACLocations + ACTimes + ACTransitions, all);
}

TEST(Harvest, EmptySeparatorsSplitNothing) {
  freshImportState();
  CanvasFieldGlobals::ACIntroSeparator.clear();
  CanvasFieldGlobals::ACTimeSeparator.clear();
  ImportModule::appendAC(QStringLiteral("INT. HOUSE - DAY"), 1);
  EXPECT_EQ(ACLocations, QStringList{QStringLiteral("INT. HOUSE - DAY")});
  EXPECT_EQ(ACIntros.count(), 3);
}

}  // namespace
