// Paste as script on arbitrary outside text: cleaning, cutting into lines and classifying must
// never crash or hang and must build a styled clipboard the editor can paste.
#include <QCoreApplication>
#include <cstdlib>

#include "ScriptPasteHarness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  new QCoreApplication(*argc, *argv);  // never destroyed: the fuzzer leaves through exit()
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!scriptpasteharness::scriptPasteChecked(data, size)) std::abort();
  return 0;
}
