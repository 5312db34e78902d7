// Feeds arbitrary text and style strings to the output document, as a damaged project or
// preference file would: never a crash, and always exactly one record per character.
#include <QApplication>

#include "output/ExportModule.h"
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
  // The first line is the text, the rest the style string; the text goes in twice, so the second
  // piece meets a document that is not empty.
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype cut = input.indexOf(QLatin1Char('\n'));
  const QString text = QString(cut < 0 ? input : input.left(cut)).replace(QLatin1Char('\r'), QChar(13));
  const QString style = cut < 0 ? QString() : input.mid(cut + 1);
  output::OutputAssembly& m = ExportModule::output();
  m.reset();
  for (int pass = 0; pass < 2; ++pass) {
    const qsizetype before = m.document.text.size();
    try {
      m.setProps(text, style);
    } catch (const platform::RuntimeException&) {
      if (m.document.text.size() != before) __builtin_trap();  // a failure changes nothing
    }
    if (m.document.lastIndex() != m.document.text.size()) __builtin_trap();
  }
  m.chopPropsBreak();
  if (m.document.lastIndex() != m.document.text.size() || m.document.propsCount != m.document.lastIndex())
    __builtin_trap();
  if (!m.document.text.isEmpty() && (m.document.text.back() == QChar(13) || !m.document.props.at(1)->isLineBreak))
    __builtin_trap();
  return 0;
}
