// Arbitrary bytes imported as a plain-text file, in each encoding and each of the four ways of
// filling the steps (the first byte picks them).
#include "ImportHarness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  importharness::start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const encodings[] = {"UTF-8", "Windows Latin1", "Mac Roman", "ASCII"};
  const uint8_t pick = data[0];
  importharness::importOne(data + 1, size - 1, "input.txt", "TXT", encodings[pick & 3], pick & 4, pick & 8);
  return 0;
}
