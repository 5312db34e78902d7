// Opens arbitrary bytes as a project file, as a damaged or foreign file on disk would arrive:
// the reader must refuse or read it, never crash, hang or allocate by a length it was not given.
// An input starting with "B" is a body put into a valid envelope. The project goes into bare
// lists, so every section decoder is reached quickly; fuzz_project_editors reads the same inputs
// into editors as well.
#include "ProjectHarness.h"

namespace {

ProjectViews* views = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  views = fuzzharness::makeProjectViews(argc, argv, fuzzharness::Editors::None);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::openOneInput(data, size, *views);
  return 0;
}
