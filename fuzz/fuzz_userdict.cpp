// Feeds arbitrary bytes to the reader of "User.dic": it must never crash or hang, and the words it
// keeps (all of them, or those before the damage) must come back unchanged through the writer.
#include <QByteArray>
#include <QStringList>

#include "spelling/SpellingModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  SpellingModule::UserFileState state;
  const QStringList words = SpellingModule::readUserWords(bytes, &state);
  SpellingModule::UserFileState again;
  if (SpellingModule::readUserWords(SpellingModule::userWordsFile(words), &again) != words || again.damaged)
    __builtin_trap();
  return 0;
}
