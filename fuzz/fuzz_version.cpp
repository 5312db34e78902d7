// The version-file reader over any reply body: it must always answer with some version.
#include <cstddef>
#include <cstdint>

#include "dialogs/VersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (bool windowReader : {true, false}) {
    const VersionFile::Reply r = VersionFile::read(body, windowReader);
    if (r.major < 0 || r.minor < 0 || r.bug < 0 || r.text.size() > VersionFile::kMaxReply) __builtin_trap();
    VersionFile::isNewerThanRunning(r);
  }
  return 0;
}
