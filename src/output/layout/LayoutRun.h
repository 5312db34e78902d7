#pragma once
// One layout run: an assembled output document becomes lines and pages. The printer and preview,
// the PDF writer and the text and HTML exports each call it with their own inputs and switches,
// and keep their own results. The run measures nothing but "H" (through the device's measurer);
// every other width is a table look-up. It writes into the records only their line numbers and
// their paragraph's element and alignment.

#include <QList>
#include <QString>

#include "editor/charProps.h"
#include "output/layout/WidthTables.h"

class ElementDictionary;

namespace output::layout {

enum class Variant { Print, Pdf, Export };

struct PageFrame {
  int pageWidth = 612, pageHeight = 792;
  int leftMargin = 54, rightMargin = 54, topMargin = 54, bottomMargin = 54;
  int headerOffset = 0, footerOffset = 0;  // room beyond the margins (headerOffset, footerOffset)
};

struct RunInput {
  Variant variant = Variant::Print;
  const QString* text = nullptr;
  charPropsArray* props = nullptr;
  int propsCount = 0;  // records the last-break search may read
  PageFrame page;
  int lineHeight = 0;
  const WidthTables* widths = nullptr;
  const TextMeasurer* measurer = nullptr;  // measures "H"
  double bracketWidth = 0;                 // whole pixels for print and export
  bool scriptMode = false;
  bool smartBreaks = false;
  bool sceneNumbering = false;
  const ElementDictionary* elements = nullptr;  // the script's element formats
};

// The laid-out document: line starts (entry 0 is 0, entry lines + 1 the length + 1), the page of
// every line, the lines holding styled characters, the page and line counts and the format
// records of the Scene Heading paragraphs (entry 0 is 0, so scene n sits at index n).
struct LaidOutDocument {
  QList<int> nLines{0, 1, 1};
  QList<int> PageAtLine{0, 1};
  QList<int> styledLines;
  QList<int> sceneNumbers{0};
  // The width each line was filled against (entry 0 unused): what alignment centres a line in.
  QList<int> lineWidths{0, 0};
  int Pages = 1;
  int lines = 1;
};

// Lays the document out. Throws on a missing input or element key; the caller keeps its previous
// results then.
LaidOutDocument run(const RunInput& input);

// The greatest position p <= pos, p <= propsCount, whose record opens a paragraph; 1 when none.
int getLastBreak(const charPropsArray& props, int propsCount, int pos);
// One line per paragraph, no measuring: the line starts and the line count.
void plainWrap(const QString& text, QList<int>& nLines, int& lines);
// The scene number of the paragraph whose format record is at `pos`: its index in the table, 0
// when it is not there.
int getSceneNumber(const QList<int>& sceneNumbers, int pos);

// The extra room a header or footer and the scene continuation label need beyond the margin.
// `textHeight` is the body font's height at the header's or footer's size; `script` whether the
// kind output is "Script"; `showLabel` the script editor's continuation setting for that edge.
int headerOffset(Variant variant, bool withHeader, int textHeight, bool script, bool scriptMode, bool showLabel,
                 int topMargin);
int footerOffset(Variant variant, bool withFooter, int textHeight, bool script, bool scriptMode, bool showLabel,
                 int bottomMargin);
// Export: `bodyHeight` the body font's height, `edgeHeight` its height at the header or footer size.
int exportEdgeOffset(bool withEdge, int bodyHeight, int edgeHeight, int margin);

}  // namespace output::layout
