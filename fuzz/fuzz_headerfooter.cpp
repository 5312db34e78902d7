// Feeds arbitrary header and footer templates and style strings, as a damaged preferences or
// project file would: filling in the placeholders and reading the styles must never crash, and
// the line must come out with exactly one record per character.
#include <QGuiApplication>

#include "output/HeaderFooter.h"

namespace {
QGuiApplication* app = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first line is the template, the rest the style string.
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype cut = input.indexOf(QLatin1Char('\n'));
  const QString tmpl = cut < 0 ? input : input.left(cut);
  const QString style = cut < 0 ? QString() : input.mid(cut + 1);
  output::PlaceholderValues values;
  values.title = QStringLiteral("T<i>tle");
  const output::FilledLine line = output::fillTemplate(tmpl, style, values, 3, 9);
  output::HFLine hf;
  output::setHFProps(hf, line.text, line.style);
  if (hf.count != line.text.size() || hf.props.size() != line.text.size() + 1) __builtin_trap();
  for (const charPropsRef& r : hf.props)
    if (!r) __builtin_trap();
  // The raw template too: styles that name characters it does not have.
  output::setHFProps(hf, tmpl, style);
  if (hf.props.size() != tmpl.size() + 1) __builtin_trap();
  return 0;
}
