#pragma once
// The layout state an output module keeps for its runs: the page frame copied from the script
// editor, the body font with its width tables, the switches of the run and the laid-out document
// of its last complete run. PrintModule, PDFModule and ExportModule each hold one.

#include <QString>

#include "output/OutputDocument.h"
#include "output/OutputOptions.h"
#include "output/layout/LayoutRun.h"
#include "output/layout/WidthTables.h"

class CanvasField;
class ElementDictionary;

namespace output::layout {

struct ModuleLayout {
  explicit ModuleLayout(Variant v) : variant(v) {}
  ModuleLayout(const ModuleLayout&) = delete;
  ModuleLayout& operator=(const ModuleLayout&) = delete;

  Variant variant;
  PageFrame page;
  QString font = QStringLiteral("Courier");
  int size = 12;
  int hSize = 12, fSize = 12;
  WidthTables widths;
  int lineHeight = 0;
  double bracketWidth = 0;
  bool scriptMode = false, smartBreaks = false, sceneNumbering = false;
  bool showSTop = false, showSBottom = false;
  const ElementDictionary* elements = nullptr;
  // Measures "H"; the screen's metrics of the body font unless a device gives its own.
  const TextMeasurer* measurer = nullptr;
  LaidOutDocument laid;

  // Page size, margins, continuation settings and element table of the script editor.
  void copyPage(const CanvasField* script);
  // The width tables, line height and bracket width of `font` at `size`, unzoomed.
  void createFontArrays();
  // The header and footer room for the run's options; `scriptKind` whether a script is output.
  void setOffsets(const OutputOptions& options, bool scriptKind);
  // Lays `doc` out; on success its results replace `laid`, on failure `laid` stays as it was and
  // the failure travels on with `tag`.
  void wrap(const OutputDocument& doc, int propsCount, const char* tag);

 private:
  ScreenMeasurer screen_{widths};
};

}  // namespace output::layout
