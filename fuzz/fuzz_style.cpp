// Feeds arbitrary text and style strings to an editor, as a damaged project file would: loading
// must never crash or hang, and the editor must keep exactly one style record per character.
#include <QApplication>

#include "editor/CanvasField.h"

namespace {
QApplication* app = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first line is the text, the rest the style string.
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype cut = input.indexOf(QLatin1Char('\n'));
  const QString text = cut < 0 ? input : input.left(cut);
  const QString style = cut < 0 ? QString() : input.mid(cut + 1);
  static CanvasField* field = [] {
    auto* f = new CanvasField;
    f->Multiline = true;
    f->Styled = true;
    f->ScriptFormat = true;
    f->resize(400, 300);
    f->Event_Open();
    return f;
  }();
  field->setTextAndStyle(text, style);
  if (field->propsUBound() != std::max<qsizetype>(field->Text.size(), 1)) __builtin_trap();
  for (int i = 1; i <= field->propsUBound(); ++i)
    if (!field->props.at(i)) __builtin_trap();
  (void)field->getStyle();
  return 0;
}
