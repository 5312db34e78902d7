// Opens arbitrary bytes as a project file into editors as well as lists, so that the values a
// damaged file carries (margins, sizes, zooms, fonts) reach the layout code. Slower than
// fuzz_project, which reads the same inputs into bare lists.
#include "ProjectHarness.h"

namespace {

ProjectViews* views = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  views = fuzzharness::makeProjectViews(argc, argv, fuzzharness::Editors::Layout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::openOneInput(data, size, *views);
  return 0;
}
