// The laid-out lines of a text or HTML export: padding to the margins and line-spacing room.

#include <cmath>

#include "app/App.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "output/ExportModule.h"
#include "output/TitlePage.h"
#include "platform/RuntimeException.h"

namespace ExportModule {

namespace {

const charProps* recordAt(const output::OutputDocument& doc, int p) {
  return p >= 1 && p < doc.props.size() && doc.props.at(p) ? doc.props.at(p).get() : nullptr;
}

const char* elementPrefix(int element) {
  static const char* prefixes[] = {"General",       "Slug",     "Action",     "Character",
                                   "Parenthetical", "Dialogue", "Transition", "Shot"};
  return element >= 0 && element <= 7 ? prefixes[element] : "General";
}

// A paragraph's margin in pixels from the paper's edge: its own, else its element's setting.
int paragraphMargin(const charProps& r, bool left) {
  const QString& own = left ? r.LM : r.RM;
  if (::layout::hasOwnMargin(own) && !own.isEmpty()) return output::titleMargin(own, 0);
  const output::layout::ModuleLayout& l = layout();
  const QString key = QLatin1String(elementPrefix(r.element)) + QLatin1String(left ? "LM" : "RM");
  const QString setting = l.elements ? l.elements->value(key).toString() : QString();
  return output::titleMargin(setting.isEmpty() ? QStringLiteral("0") : setting, 0);
}

}  // namespace

bool& splitHTML() {
  static bool split = true;
  return split;
}

QString padLine(const QString& text, int line, int start, int paraPos) {
  TW_TRAIL("ExportModule.padLine");
  Q_UNUSED(line);
  const output::OutputAssembly& m = output();
  const output::OutputDocument& doc = m.document;
  output::layout::ModuleLayout& l = layout();
  if (!l.widths.isBuilt()) l.createFontArrays();
  const charProps* para = recordAt(doc, paraPos);
  // The width of what the line shows: its characters without the closing break and blanks.
  int k = int(text.size());
  while (k > 0 && (text.at(k - 1) == QLatin1Char(' ') || text.at(k - 1) == edittext::CR)) --k;
  double w = 0;
  for (int p = start; p < start + k && p <= int(doc.text.size()); ++p)
    if (const charProps* r = recordAt(doc, p))
      w += l.widths.width(output::layout::WidthTables::styleOf(*r), doc.text.at(p - 1).unicode());
  const int LM = para ? paragraphMargin(*para, true) : 0;
  const int RM = para ? paragraphMargin(*para, false) : 0;
  const int pageWidth = l.page.pageWidth;
  double offset = LM;
  if (para && para->alignment == 1)
    offset = int(LM + (pageWidth - LM - RM - w) / 2);
  else if (para && para->alignment == 2)
    offset = pageWidth - RM - w;
  // The blank's width in whole pixels, as the width tables hold it.
  const int spaceWidth = int(l.widths.width(0, ' '));
  const int pads = spaceWidth > 0 ? std::max(0, int(std::lround(offset / double(spaceWidth)))) : 0;
  const QChar pad = m.options.has("html") ? QChar(0) : QLatin1Char(' ');
  return QString(pads, pad) + text;
}

int getlsValue(int pos) {
  TW_TRAIL("ExportModule.getlsValue");
  const output::OutputDocument& doc = output().document;
  const int lineHeight = layout().lineHeight;
  for (int p = std::min(pos, doc.lastIndex()); p >= 1; --p) {
    const charProps* r = recordAt(doc, p);
    if (!r || !r->isLineBreak) continue;
    if (r->linespacing == 0) return 0;
    if (r->linespacing == 1) return lineHeight / 2;
    return lineHeight;
  }
  return 0;
}

}  // namespace ExportModule
