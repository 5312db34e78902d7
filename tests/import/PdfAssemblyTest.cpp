// Lines rebuilt from positioned PDF text records, as a page draws them.

#include <gtest/gtest.h>

#include "ImportTestSupport.h"

#include "import/ImportModule.h"

using ImportModule::PdfPage;
using ImportModule::PdfTextRecord;

namespace {

// A record of one piece at (x, y) in page space (y grows upward), its text width and the width of
// a space in its font.
PdfTextRecord rec(double x, double y, const QString& text, double width = -1, double space = 7.2) {
  PdfTextRecord r;
  r.tm.x = x;
  r.tm.y = y;
  r.pieces = {text};
  r.TextWidth = width < 0 ? 7.2 * text.size() : width;
  r.SpaceWidth = space;
  return r;
}

QString assemble(const QList<PdfPage>& pages, bool outline = false) {
  return ImportModule::pdfPagesToText(pages, outline);
}

// Lines as the assembly writes them: two spaces, the text, CR; "" for an empty line.
QString lines(std::initializer_list<const char*> texts) {
  QString out;
  for (const char* t : texts) out += (*t ? QStringLiteral("  ") + QString::fromUtf8(t) : QString()) + QChar(13);
  return out;
}

TEST(PdfAssembly, PiecesOnOneBaselineJoinWithASpaceOnlyWhereTheGapIsASpaceWide) {
  EXPECT_EQ(assemble({{rec(100, 700, "INT.", 28.8), rec(136, 700, "HOUSE")}}), lines({"INT. HOUSE"}));
  EXPECT_EQ(assemble({{rec(100, 700, "INT.", 28.8), rec(136, 700, " HOUSE")}}), lines({"INT. HOUSE"}));
  EXPECT_EQ(assemble({{rec(100, 700, "CON", 21.6), rec(122, 700, "TINUOUS")}}), lines({"CONTINUOUS"}));
  // One unit up or down at or right of the last piece joins; two units starts a new line.
  EXPECT_EQ(assemble({{rec(100, 700, "a", 7), rec(120, 701, "b")}}), lines({"a b"}));
  EXPECT_EQ(assemble({{rec(100, 700, "a", 7), rec(120, 702, "b")}}), lines({"b", "a"}));
  // A piece of the single character 0 counts as a space.
  EXPECT_EQ(assemble({{rec(100, 700, "x", 7), rec(107, 700, QString(QChar(0))), rec(114, 700, "y")}}),
            lines({"x y"}));
}

TEST(PdfAssembly, ABaselineDrawnAgainFromItsLeftIsDropped) {
  // The heading first, then its scene number at the left end and again at the right end.
  EXPECT_EQ(assemble({{rec(108, 700, "INT. HOUSE - DAY", 115), rec(80, 700, "12"), rec(500, 700, "12")}}),
            lines({"INT. HOUSE - DAY"}));
  // A bold overprint of several records is written once.
  EXPECT_EQ(assemble({{rec(200, 700, "JOHN", 28.8), rec(236, 700, "WALKS"), rec(200, 700, "JOHN", 28.8),
                       rec(236, 700, "WALKS")}}),
            lines({"JOHN WALKS"}));
  // A single record drawn again a fraction to its right is written twice, joined.
  EXPECT_EQ(assemble({{rec(200, 700, "BOLD"), rec(200.4, 700, "BOLD")}}), lines({"BOLDBOLD"}));
  // Back to the left without letters pending: what was pending ends as a line of its own.
  EXPECT_EQ(assemble({{rec(300, 700, "--", 14), rec(100, 700, "Hi")}}), lines({"--", "Hi"}));
  // One unit off and to the left: a line of its own at its position.
  EXPECT_EQ(assemble({{rec(200, 700, "word", 28.8), rec(150, 701, "*")}}), lines({"*", "word"}));
}

TEST(PdfAssembly, TheLastBaselineOfAPageBeingDroppedKeepsThePagesFirstLine) {
  // The page draws its top line last, as a heading with numbers added after it, so the collection
  // ends dropping; the top line is still written.
  const PdfPage page = {rec(108, 600, "He waits.", 64.8), rec(108, 700, "INT. HALL - DAY", 108),
                        rec(80, 700, "4"), rec(500, 700, "4")};
  EXPECT_EQ(assemble({page}), lines({"INT. HALL - DAY", "He waits."}));
}

TEST(PdfAssembly, RepeatedCuesAtAPageTopAreDroppedAndFurnitureMakesNoGaps) {
  PdfPage page;
  page << rec(250, 750, "3.") << rec(250, 720, "JOHN (CONT'D)") << rec(180, 708, "Right here.");
  EXPECT_EQ(assemble({page}), lines({"3.", "Right here."}));
  // As the fourth line of a page the cue is written.
  PdfPage later;
  later << rec(100, 750, "One.") << rec(100, 738, "Two.") << rec(100, 726, "Three.") << rec(250, 714, "JOHN (CONT'D)");
  EXPECT_EQ(assemble({later}), lines({"One.", "Two.", "Three.", "JOHN (CONT'D)"}));
  // A label is written where the line before it stood and makes no gap of its own; the gap below
  // it is the lines' own.
  PdfPage labels;
  labels << rec(100, 700, "Line one") << rec(100, 688, "Line two") << rec(100, 664, "CONTINUED:")
         << rec(100, 652, "Line three");
  EXPECT_EQ(assemble({labels}), lines({"Line one", "Line two", "CONTINUED:", "", "Line three"}));
}

TEST(PdfAssembly, GapsWiderThanTheLinePitchAndLeftShiftsMakeEmptyLines) {
  const auto page = [](int lastY, int lastX) {
    return PdfPage{rec(100, 700, "A"), rec(100, 688, "B"), rec(100, 676, "C"), rec(lastX, lastY, "D")};
  };
  EXPECT_EQ(assemble({page(661, 100)}), lines({"A", "B", "C", "", "D"}));
  EXPECT_EQ(assemble({page(662, 100)}), lines({"A", "B", "C", "D"}));
  EXPECT_EQ(assemble({page(664, 96)}), lines({"A", "B", "C", "", "D"}));
  EXPECT_EQ(assemble({page(664, 97)}), lines({"A", "B", "C", "D"}));
  // Without a pitch (all drops of 8 or less): only a left shift or a line below a full stop.
  EXPECT_EQ(assemble({{rec(100, 700, "One."), rec(100, 692, "Two"), rec(100, 684, "Three")}}),
            lines({"One.", "", "Two", "Three"}));
  // After a written cue ending "(CONT'D)" a left shift adds no empty line.
  PdfPage cue;
  cue << rec(100, 750, "a") << rec(100, 738, "b") << rec(100, 726, "c") << rec(250, 714, "MARY (CONT'D)")
      << rec(180, 702, "Again.");
  EXPECT_EQ(assemble({cue}), lines({"a", "b", "c", "MARY (CONT'D)", "Again."}));
}

TEST(PdfAssembly, PagesFollowEachOtherAndPageNumbersCountOnlyInScripts) {
  const PdfPage one = {rec(100, 700, "First page."), rec(500, 750, "1.")};
  const PdfPage two = {rec(100, 700, "Second page.")};
  EXPECT_EQ(assemble({one, two}), lines({"1.", "First page.", "Second page."}));
  EXPECT_EQ(assemble({{}, {}}), QString());
}

}  // namespace
