// Opens arbitrary bytes as a project file, as a damaged or foreign file on disk would arrive:
// the reader must refuse or read it, never crash, hang or allocate by a length it was not given.
// An input starting with "B" is taken as a body and wrapped in a valid envelope first, so the
// section decoders are reached as well as the envelope checks.
#include "ProjectHarness.h"
#include "platform/Cipher.h"
#include "project/ProjectReader.h"

namespace {

ProjectViews* views = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  views = fuzzharness::makeProjectViews(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (bytes.startsWith('B')) {
    const ProjectFile::Version version = ProjectFile::programVersion();
    const QByteArray sep = ProjectFile::kSeparator.toLatin1();
    const QByteArray envelope = ProjectFile::header(version).toUtf8() + sep + sep +
                                platform::Encrypt(bytes.mid(1), ProjectFile::filePassword(), 0);
    bytes = fuzzharness::lengthPrefixed(envelope);
  }
  ProjectReader::openBytes(bytes, QStringLiteral("Menu"), *views);
  if (Methods::ProcessingData || Methods::loadingFile) __builtin_trap();
  // Whatever was read must write out again.
  (void)ProjectReader::sections(*views);
  fuzzharness::resetUndo(*views);
  return 0;
}
