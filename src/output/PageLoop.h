#pragma once
// The body pages of a laid-out output document drawn on a page device: the walk over the lines
// page by page (header, labels over the page, lines, labels under it, footer), the placement of
// one line across the page (margins, alignment, justification, the parenthetical indent, runs
// drawn in their styles) and the continuation labels at page breaks. The printer, the preview and
// the PDF writer call the same code with their own numbers: zoom, device shifts, metrics.

#include <QString>
#include <climits>
#include <functional>

#include "output/OutputDocument.h"
#include "output/layout/ContinuedLabels.h"
#include "output/layout/LayoutRun.h"
#include "output/layout/WidthTables.h"

class CanvasField;
class ElementDictionary;

namespace output {

class OutputAssembly;
class PageDevice;
namespace layout {
struct ModuleLayout;
}

// What one device draws the body with. Positions are device pixels: page pixels times the zoom.
struct BodyDraw {
  const OutputDocument* doc = nullptr;
  int propsCount = 0;
  const layout::LaidOutDocument* laid = nullptr;
  const layout::WidthTables* widths = nullptr;  // measured at the drawn size
  // When set, characters are placed by these widths (style as the tables count it) instead.
  std::function<double(int style, char32_t code)> placeWidth;
  // The script editor's element settings and whether it formats a screenplay; the labels stand at
  // the element margins only then.
  const ElementDictionary* elements = nullptr;
  bool elementsFormatted = true;
  int dpi = 72;

  int pageWidth = 612, pageHeight = 792;
  int leftMargin = 54, rightMargin = 54, topMargin = 54;
  int headerOffset = 0;  // page pixels below the top margin before the first line
  double zoom = 1, widthZoom = 1;
  // Device shifts: subtracted from every drawn x, from every baseline, and from the top and bottom
  // scene labels.
  double xShift = 0, yShift = 0, topLift = 0, bottomLift = 0;
  // Baselines of the scene labels, unzoomed: the top one below the header room without and with
  // a header, the bottom one above the page's foot without a footer.
  int topLabelRow[2] = {40, 20};
  int bottomLabelRow = 30;
  // Positions rounded to whole pixels (printer, pictures) or kept with their fractions (PDF).
  bool wholeUnits = true;

  bool scriptMode = false, smartBreaks = false, useCustomFont = false;
  QString font = QStringLiteral("Courier");
  double size = 12;  // unzoomed points
  QString periodFont;  // the family the NUL's period is drawn in
  int lineHeight = 15;  // unzoomed
  int ascent = 12, spaceWidth = 7, bracketWidth = 7;  // at the drawn size, whole
  layout::LabelSettings labels;
  bool showHeader = false, showFooter = false;
  int hOffset = 0, fOffset = 0;  // room of header and footer, device pixels

  std::function<void(PageDevice&, int page)> header, footer;
  std::function<void(int characters)> progress;
  // Called after each drawn line with its number and baseline (the PDF's bookmarks).
  std::function<void(int line, double baseline)> lineDrawn;
};

// What every run fills alike: the assembled document and its layout, the element settings and
// labels of the script editor `script`, the page frame, the switches, the body font and the
// progress. Each run then adds its own widths, zoom, device metrics, header and footer.
BodyDraw bodyDrawOf(const OutputAssembly& m, const layout::ModuleLayout& l, const CanvasField* script);

// The left or right margin of the paragraph whose format record is at `pos`, device pixels from
// the page's edge: its own, else in a screenplay its element's, else the page's.
int marginOf(const BodyDraw& d, int pos, bool left);
// The drawn width of the character at `pos` in its own style; of its upper-case form when asked.
double charWidth(const BodyDraw& d, int pos, bool upperCase);
// Extra room after a line of the paragraph whose record is at or before `pos`: 0, half a line or
// a line.
int lineSpacingExtra(const charPropsArray& props, int limit, int pos, int lineHeight);

// Draws one laid-out line with its baseline at `baseline`; `breakPos` is its paragraph's record.
void renderLine(PageDevice& device, const BodyDraw& d, const QString& lineText, int start, double baseline,
                int breakPos, int lineNo);
// The labels over a page whose first line stands at `y`, and under a page (`y` one line below
// its last line).
void renderPageTop(PageDevice& device, const BodyDraw& d, const layout::PageLabels& labels, double y);
void renderPageBottom(PageDevice& device, const BodyDraw& d, const layout::PageLabels& labels, double y);

// Which lines and pages a walk draws.
struct BodyWalk {
  bool printing = true;
  // Printing: body pages firstPage to lastPage; the pages before are walked without drawing.
  int firstPage = 1, lastPage = INT_MAX;
  // Previewing: the first body page shown and how many pictures the device gives.
  int startPage = 1, shownPages = 1;
};

// Draws the body pages. Printing turns sheets through the device; previewing moves on to the
// device's second picture. Returns the body pages drawn.
int drawBody(PageDevice& device, const BodyDraw& d, const BodyWalk& walk);

}  // namespace output
