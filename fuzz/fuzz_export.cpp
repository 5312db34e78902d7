// Feeds any text and style string through the plain-text and PDF writers: never a crash, every
// paragraph a line of plain text, and a PDF that Poppler opens with every laid-out page.
#include <QApplication>
#include <QTemporaryDir>

#include "ExportHarness.h"

namespace {
QApplication* app = nullptr;
QTemporaryDir* dir = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QApplication(*argc, *argv);
  dir = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  if (!exportharness::sound(exportharness::run(input, dir->filePath(QStringLiteral("fuzz.pdf"))))) __builtin_trap();
  return 0;
}
