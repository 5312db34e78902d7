// Arbitrary bytes imported as an RTF file through the whole run, as a split script.
#include "ImportHarness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  importharness::start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  importharness::importOne(data, size, "input.rtf", "RTF", "", false, true);
  return 0;
}
