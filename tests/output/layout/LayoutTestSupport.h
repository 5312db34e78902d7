#pragma once
// A layout module set up for tests: Courier Prime 12 loaded from its file (7 pixels a character,
// 15 a line), a page frame and element margins given by the test, and documents built through
// the output assembly's own reader.

#include <QStringList>

#include "../AssemblyTestSupport.h"
#include "TestSupport.h"
#include "output/layout/ModuleLayout.h"

namespace layouttest {

using namespace outputtest;
using output::layout::ModuleLayout;
using output::layout::Variant;

// The same inch margins for every element unless a test changes one.
inline ElementDictionary elementMargins(const char* lm = "1.25", const char* rm = "1.13") {
  ElementDictionary d;
  for (const char* e : {"General", "Slug", "Action", "Character", "Parenthetical", "Dialogue", "Transition", "Shot"}) {
    d.insert(QLatin1String(e) + QLatin1String("LM"), QLatin1String(lm));
    d.insert(QLatin1String(e) + QLatin1String("RM"), QLatin1String(rm));
  }
  return d;
}

struct Layout {
  ModuleLayout module;
  ElementDictionary elements = elementMargins();
  output::OutputDocument doc;

  explicit Layout(Variant v = Variant::Print) : module(v) {
    testsupport::loadKnownFonts();
    module.font = QStringLiteral("Courier Prime");
    module.size = 12;
    module.createFontArrays();
    module.elements = &elements;
    module.page = {};
    module.page.pageWidth = 612;
    module.page.pageHeight = 792;
  }

  // Paragraphs of the given elements, the format of each on the break that opens it.
  void setParagraphs(const QList<std::pair<int, QString>>& paragraphs, const char* lm = "0.00",
                     const char* rm = "0.00") {
    QString text, style;
    bool first = true;
    for (const auto& [element, words] : paragraphs) {
      if (!first) text += CR;
      first = false;
      style += run(text.isEmpty() ? 1 : int(text.size()),
                   elementFlags(element, 0, 0, 0, lm, rm).toLatin1().constData());
      text += words;
    }
    setText(text, style);
  }
  void setText(const QString& text, const QString& style = {}) {
    doc.reset();
    output::appendStyled(doc, text, style);
    doc.propsCount = doc.lastIndex();
  }
  const output::layout::LaidOutDocument& wrap() {
    module.wrap(doc, doc.propsCount, "Test.wrap");
    return module.laid;
  }
  // The text of line k.
  QString line(int k) const {
    const auto& n = module.laid.nLines;
    return doc.text.mid(n.at(k) - 1, n.at(k + 1) - n.at(k));
  }
  QStringList lineTexts() const {
    QStringList out;
    for (int k = 1; k <= module.laid.lines; ++k) out << line(k);
    return out;
  }
  // The first character of each page.
  QList<int> pageStarts() const {
    QList<int> starts;
    const auto& l = module.laid;
    for (int k = 1; k <= l.lines; ++k)
      if (k == 1 || l.PageAtLine.at(k) != l.PageAtLine.at(k - 1)) starts << l.nLines.at(k);
    return starts;
  }
};

// A measurer that gives "H" a width of the test's choosing.
struct FixedMeasurer : output::layout::TextMeasurer {
  double h;
  explicit FixedMeasurer(double w) : h(w) {}
  double textWidth(const QString&) const override { return h; }
};

}  // namespace layouttest
