#pragma once
// Helpers of the layout tests: an editor whose layout state the tests may read, opened with a
// known font at 72 dots per inch, and views of its display lines and pages.

#include <QStringList>

#include "EditorTestSupport.h"
#include "TestSupport.h"

class LayoutField : public TestField {
 public:
  using TestField::TestField;
  using CanvasField::biuWidths;
  using CanvasField::blanklines;
  using CanvasField::boldWidths;
  using CanvasField::bracketWidth;
  using CanvasField::charPos;
  using CanvasField::fixedPitchFont;
  using CanvasField::getLM;
  using CanvasField::getStartWrap;
  using CanvasField::italicWidths;
  using CanvasField::lastPageCount;
  using CanvasField::linesPerPage;
  using CanvasField::makeFont;
  using CanvasField::PageAtLine;
  using CanvasField::PageStartID;
  using CanvasField::regWidths;
  using CanvasField::sceneNumbers;
  using CanvasField::setCharPos;
  using CanvasField::WrapboldWidths;
  using CanvasField::WrapbiuWidths;
  using CanvasField::WrapitalicWidths;
  using CanvasField::WrapregWidths;
  using CanvasField::wrapText;
  using CanvasField::XPos;
  using CanvasField::zoomlineheight;
  using CanvasField::zoomratio;

  // A full pass over the whole text, as after a change of geometry.
  void fullWrap() {
    Pages = 0;
    wrapText(QString(), QString(), false, int(Text.size()));
  }
};

// Opens an editor in print-wrap mode with 12-pixel Courier Prime on a US Letter page.
inline void openLayoutField(LayoutField& f, bool script, int pageWidth = 612, int pageHeight = 792) {
  resetEditorGlobals();
  testsupport::loadKnownFonts();
  f.Multiline = true;
  f.PrintWrap = true;
  f.Styled = true;
  f.ScriptFormat = script;
  f.TextFont = QStringLiteral("Courier Prime");
  f.TextSize = 12;
  f.PageWidth = pageWidth;
  f.PageHeight = pageHeight;
  f.LeftMargin = f.RightMargin = 18;
  f.TopMargin = f.BottomMargin = 36;
  f.Event_Open();
}

// The text of every display line, by the line starts of the last pass.
inline QStringList lineTexts(const LayoutField& f) {
  QStringList out;
  for (int k = 1; k <= f.lines; ++k) out << f.Text.mid(f.nLines.at(k) - 1, f.nLines.at(k + 1) - f.nLines.at(k));
  return out;
}

// The layout that callers read: line starts, pages of lines, and the counts.
struct LayoutSnapshot {
  QList<int> nLines;
  QList<int> pageAtLine;
  int lines = 0;
  int pages = 0;
  bool operator==(const LayoutSnapshot&) const = default;
};

inline LayoutSnapshot snapshot(const LayoutField& f) { return {f.nLines, f.PageAtLine, f.lines, f.Pages}; }

// Describes where two layouts first differ.
inline std::string firstDifference(const LayoutSnapshot& a, const LayoutSnapshot& b) {
  for (int k = 0; k < std::min(a.nLines.size(), b.nLines.size()); ++k)
    if (a.nLines.at(k) != b.nLines.at(k))
      return "line start " + std::to_string(k) + ": " + std::to_string(a.nLines.at(k)) + " vs " +
             std::to_string(b.nLines.at(k));
  for (int k = 0; k < std::min(a.pageAtLine.size(), b.pageAtLine.size()); ++k)
    if (a.pageAtLine.at(k) != b.pageAtLine.at(k))
      return "page of line " + std::to_string(k) + ": " + std::to_string(a.pageAtLine.at(k)) + " vs " +
             std::to_string(b.pageAtLine.at(k));
  if (a.lines != b.lines) return "lines " + std::to_string(a.lines) + " vs " + std::to_string(b.lines);
  if (a.pages != b.pages) return "pages " + std::to_string(a.pages) + " vs " + std::to_string(b.pages);
  if (a.nLines.size() != b.nLines.size() || a.pageAtLine.size() != b.pageAtLine.size()) return "array sizes";
  return "none";
}
