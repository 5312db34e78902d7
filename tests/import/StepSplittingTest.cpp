// Imported text into step rows on the real main window: the four ways of filling the rows, with
// every cell written exactly, and the paragraph records' positions.

#include <gtest/gtest.h>

#include "../mainwindow/MainWindowFixture.h"
#include "ImportTestSupport.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

using namespace importtest;

namespace {

const QString CR(QChar(13));
const QString kTitle = QString::fromUtf16(ImportModule::kTitleStyle);

// A paragraph record: position, element, alignment and space before; line spacing 0.
QString rec(int position, int element, int alignment, int spaceBefore) {
  return QString::number(position) + QStringLiteral("|000000000000") + QString::number(alignment) +
         QString::number(element) + QStringLiteral("100") + QString::number(spaceBefore) +
         QStringLiteral("00.000.00\u00AC");
}

struct Row {
  QString title, outline, outlineStyle, script, scriptStyle;
};

class StepSplitting : public mainwindowtest::MainWindowTest {
 protected:
  void run(bool outline, bool split, const QString& text) {
    ImportModule::importOutline = outline;
    ImportModule::splitImportData = split;
    // An outline import leaves the script editor's formatting as it was: off here, so its
    // records carry the plain values.
    main->ScriptField()->ScriptFormat = false;
    ImportModule::resetForImport();
    ImportModule::parseData(text);
  }
  std::vector<Row> rows() const {
    std::vector<Row> out;
    for (int r = 0; r < list->ListCount(); ++r) {
      EXPECT_EQ(list->Cell(r, 0), QString::number(r + 1) + QLatin1Char('.'));
      EXPECT_EQ(list->Cell(r, 2), kTitle);
      EXPECT_EQ(list->Cell(r, 5), QString());
      EXPECT_EQ(list->Cell(r, 8), QString());
      out.push_back({list->Cell(r, 1), list->Cell(r, 3), list->Cell(r, 4), list->Cell(r, 6), list->Cell(r, 7)});
    }
    return out;
  }
};

const QString kScript = QStringLiteral("INT. HOUSE - DAY\rJohn enters.\r\rEXT. YARD - NIGHT\rJOHN\rHello.\r");
const QString kOutline = QStringLiteral("1. ARRIVAL\rThe team lands.\rThey unpack.\r2) DEPARTURE\rThey leave.\r");

void expectRows(const std::vector<Row>& got, const std::vector<Row>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].title, want[i].title) << "row " << i;
    EXPECT_EQ(got[i].outline, want[i].outline) << "row " << i;
    EXPECT_EQ(got[i].outlineStyle, want[i].outlineStyle) << "row " << i;
    EXPECT_EQ(got[i].script, want[i].script) << "row " << i;
    EXPECT_EQ(got[i].scriptStyle, want[i].scriptStyle) << "row " << i;
  }
}

TEST_F(StepSplitting, ScriptSplitIntoStepsEachLaterStepOpeningWithItsHeading) {
  run(false, true, kScript);
  EXPECT_TRUE(main->TitleField()->SlugFormat);
  expectRows(rows(), {{"INT. HOUSE - DAY", "", "", "INT. HOUSE - DAY" + CR + "John enters.", rec(1, 1, 0, 1) + rec(17, 2, 0, 1)},
                      {"EXT. YARD - NIGHT", "", "", "EXT. YARD - NIGHT" + CR + "JOHN" + CR + "Hello.",
                       rec(1, 1, 0, 1) + rec(18, 3, 0, 1) + rec(23, 5, 0, 0)}});
}

TEST_F(StepSplitting, ScriptAsOneStep) {
  run(false, false, kScript);
  EXPECT_FALSE(main->TitleField()->SlugFormat);
  expectRows(rows(), {{"INT. HOUSE - DAY", "", "",
                       "INT. HOUSE - DAY" + CR + "John enters." + CR + "EXT. YARD - NIGHT" + CR + "JOHN" + CR + "Hello.",
                       rec(1, 1, 0, 1) + rec(17, 2, 0, 1) + rec(30, 1, 0, 1) + rec(48, 3, 0, 1) + rec(53, 5, 0, 0)}});
}

TEST_F(StepSplitting, OutlineSplitAtItsNumberedTitles) {
  run(true, true, kOutline);
  expectRows(rows(), {{"ARRIVAL", "The team lands." + CR + "They unpack.", rec(1, 0, 0, 0) + rec(16, 0, 0, 0), "", ""},
                      {"DEPARTURE", "They leave.", rec(1, 0, 0, 0), "", ""}});
}

TEST_F(StepSplitting, OutlineAsOneStepKeepsItsTitlesAsParagraphs) {
  run(true, false, kOutline);
  expectRows(rows(), {{"1. ARRIVAL",
                       "1. ARRIVAL" + CR + "The team lands." + CR + "They unpack." + CR + "2) DEPARTURE" + CR + "They leave.",
                       rec(1, 1, 0, 0) + rec(11, 0, 0, 0) + rec(27, 0, 0, 0) + rec(40, 1, 0, 0) + rec(53, 0, 0, 0), "", ""}});
}

TEST_F(StepSplitting, LineEndsOfEveryKindEndLinesAndEmptyTextGivesNoRow) {
  // LF alone, CR LF and CR all end lines; tabs and en dashes are normalised.
  run(false, false, QStringLiteral("INT. HOUSE - DAY\nJohn\tenters \u2013 fast.\r\nHe sits.\r"));
  ASSERT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->Cell(0, 6), "INT. HOUSE - DAY" + CR + "John enters - fast." + CR + "He sits.");
  for (const bool outline : {false, true})
    for (const bool split : {false, true}) {
      run(outline, split, QStringLiteral("\r\r\r\x01\x02\r"));
      EXPECT_EQ(list->ListCount(), 0) << outline << split;
    }
  // Spaces only: one row with an empty title in a split import, none in a whole one.
  run(false, true, QStringLiteral("   \r  "));
  EXPECT_EQ(list->ListCount(), 1);
  run(false, false, QStringLiteral("   \r  "));
  EXPECT_EQ(list->ListCount(), 0);
}

TEST_F(StepSplitting, IndentedLinesOfOneElementJoinOneParagraphUntilABlankLine) {
  run(false, false, QStringLiteral("JOHN\r  I went out\r  to the yard.\r\r  And back.\r"));
  ASSERT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->Cell(0, 6), "JOHN" + CR + "I went out to the yard." + CR + "And back.");
  EXPECT_EQ(list->Cell(0, 7), rec(1, 3, 0, 1) + rec(5, 5, 0, 0) + rec(29, 2, 0, 1));
}

TEST_F(StepSplitting, AHeadingOnTheLastLineIsALastStepOfItsOwnAndTheListsLearnTheScript) {
  run(false, true, QStringLiteral("INT. HOUSE - DAY\rMARY (V.O.)\rHi.\rSMASH CUT TO:\rEXT. MOON - DUSK"));
  ASSERT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->Cell(1, 1), QStringLiteral("EXT. MOON - DUSK"));
  EXPECT_EQ(list->Cell(1, 6), QStringLiteral("EXT. MOON - DUSK"));
  EXPECT_EQ(list->Cell(1, 7), rec(1, 1, 0, 1));
  EXPECT_TRUE(CanvasFieldGlobals::ACCharacters.contains(QStringLiteral("MARY")));
  EXPECT_TRUE(CanvasFieldGlobals::ACLocations.contains(QStringLiteral("MOON")));
  EXPECT_TRUE(CanvasFieldGlobals::ACLocations.contains(QStringLiteral("HOUSE")));
  EXPECT_TRUE(CanvasFieldGlobals::ACTransitions.contains(QStringLiteral("SMASH CUT TO:")));
}

}  // namespace
