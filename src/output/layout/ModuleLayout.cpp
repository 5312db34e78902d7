#include "output/layout/ModuleLayout.h"

#include <QFontMetricsF>

#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace output::layout {

void ModuleLayout::copyPage(const CanvasField* script) {
  if (!script) throw platform::NilObjectException(QStringLiteral("There is no script editor."));
  page.pageWidth = script->PageWidth;
  page.pageHeight = script->PageHeight;
  page.leftMargin = script->LeftMargin;
  page.rightMargin = script->RightMargin;
  page.topMargin = script->TopMargin;
  page.bottomMargin = script->BottomMargin;
  showSTop = script->showSTop;
  showSBottom = script->showSBottom;
  elements = &script->elementDict;
}

void ModuleLayout::createFontArrays() {
  widths.build(font, size);
  lineHeight = widths.lineHeight();
  // Unzoomed, as the element widths it narrows: a Parenthetical wraps alike at every zoom.
  bracketWidth = (measurer ? measurer : &screen_)->textWidth(QStringLiteral("("));
  if (variant != Variant::Pdf) bracketWidth = ::layout::toPixels(bracketWidth);
}

void ModuleLayout::setOffsets(const OutputOptions& options, bool scriptKind) {
  auto height = [&](int points) {
    QFont f(font);
    f.setPixelSize(std::max(1, points));
    return ::layout::toPixels(QFontMetricsF(f).height());
  };
  const bool header = options.has("header"), footer = options.has("footer");
  if (variant == Variant::Export) {
    const int body = header || footer ? height(size) : 0;
    page.headerOffset = exportEdgeOffset(header, body, header ? height(hSize) : 0, page.topMargin);
    page.footerOffset = exportEdgeOffset(footer, body, footer ? height(fSize) : 0, page.bottomMargin);
    return;
  }
  page.headerOffset =
      headerOffset(variant, header, header ? height(hSize) : 0, scriptKind, scriptMode, showSTop, page.topMargin);
  page.footerOffset =
      footerOffset(variant, footer, footer ? height(fSize) : 0, scriptKind, scriptMode, showSBottom, page.bottomMargin);
}

void ModuleLayout::wrap(const OutputDocument& doc, int propsCount, const char* tag) {
  TW_TRAIL(tag);
  if (!widths.isBuilt() || widths.family() != font || widths.pixelSize() != size) createFontArrays();
  RunInput in;
  in.variant = variant;
  in.text = &doc.text;
  in.props = const_cast<charPropsArray*>(&doc.props);  // the run writes line numbers into the records
  in.propsCount = propsCount;
  in.page = page;
  in.lineHeight = lineHeight;
  in.widths = &widths;
  in.measurer = measurer ? measurer : &screen_;
  in.bracketWidth = bracketWidth;
  in.scriptMode = scriptMode;
  in.smartBreaks = smartBreaks;
  in.sceneNumbering = sceneNumbering;
  in.elements = elements;
  laid = run(in);
}

}  // namespace output::layout
