// Arbitrary bytes imported as a PDF file through Poppler and the whole run, as a split script.
#include "ImportHarness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  importharness::start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  importharness::importOne(data, size, "input.pdf", "PDF", "", false, true);
  return 0;
}
