// Opens arbitrary bytes as a Frambrook project file: the reader must refuse or read it, never
// crash, hang or allocate by a length it was not given. An input starting with "B" is taken as a
// version-3 body and wrapped in a valid envelope, one starting with "O" as the text of an old
// file, so the stages are reached as well as the envelope checks. The project goes into bare
// lists, so many inputs a second get through.
#include "ProjectHarness.h"
#include "project/Frambrook.h"

namespace {

ProjectViews* views = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  views = fuzzharness::makeProjectViews(argc, argv, fuzzharness::Editors::None);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QByteArray text;
  if (bytes.startsWith('B')) {
    const QByteArray sep = ProjectFile::kSeparator.toLatin1();
    text = Frambrook::kHeader.toLatin1() + sep + Frambrook::kRefusedVersions.toLatin1() + sep +
           platform::Encrypt(bytes.mid(1), ProjectFile::filePassword(), 0);
  } else if (bytes.startsWith('O')) {
    text = "[2.0][***][MAC][Frambrook Software]<<\t>>" + bytes.mid(1);
  }
  if (!text.isEmpty()) bytes = fuzzharness::lengthPrefixed(text);
  Frambrook::openBytes(bytes, QStringLiteral("Fuzz.fbo"), *views);
  if (Methods::ProcessingData || Methods::loadingFile) __builtin_trap();
  // Whatever was read must write out again.
  (void)Frambrook::sections(*views);
  fuzzharness::resetUndo(*views);
  return 0;
}
