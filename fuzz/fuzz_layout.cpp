// Any text and style string, assembled and laid out as a screenplay with smart page breaks on
// small pages: the run always ends, with line starts closed at the length + 1.
#include <QApplication>

#include "editor/CanvasField.h"
#include "output/OutputDocument.h"
#include "output/layout/ModuleLayout.h"
#include "platform/RuntimeException.h"

namespace {
QApplication* app = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte picks the page height, the rest is the text, a new line, the style string.
  const int pageHeight = 10 + data[0];
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const qsizetype cut = input.indexOf(QLatin1Char('\n'));
  const QString text = QString(cut < 0 ? input : input.left(cut)).replace(QLatin1Char('\r'), QChar(13));
  const QString style = cut < 0 ? QString() : input.mid(cut + 1);
  static CanvasField* script = [] {
    auto* f = new CanvasField;
    f->Multiline = f->Styled = f->ScriptFormat = f->PrintWrap = true;
    f->resize(400, 300);
    f->Event_Open();
    return f;
  }();
  static output::layout::ModuleLayout* layout = [] {
    auto* l = new output::layout::ModuleLayout(output::layout::Variant::Print);
    l->copyPage(script);
    l->createFontArrays();
    l->scriptMode = l->smartBreaks = l->sceneNumbering = true;
    return l;
  }();
  output::OutputDocument doc;
  try {
    output::appendStyled(doc, text, style);
  } catch (const platform::RuntimeException&) {
    output::appendStyled(doc, text, QString());
  }
  doc.propsCount = doc.lastIndex();
  layout->page.pageHeight = pageHeight;
  layout->page.topMargin = layout->page.bottomMargin = 0;
  layout->wrap(doc, doc.propsCount, "Fuzz.wrap");
  const auto& d = layout->laid;
  if (d.nLines.size() != d.lines + 2 || d.nLines.last() != doc.text.size() + 1 || d.PageAtLine.last() != d.Pages)
    __builtin_trap();
  return 0;
}
