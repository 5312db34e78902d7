// Feeds arbitrary bytes to the reader of the name wizard's "Names.dic": it must never crash, hang
// or allocate by the stored count, and what it reads must come back unchanged through the writer.
#include <QByteArray>

#include "names/NamesFavorites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const NamesFavorites::Lists lists = NamesFavorites::decode(bytes);
  // Names holding the file's own separators cannot round-trip; the writer does not escape them.
  for (const QStringList& list : lists)
    for (const QString& name : list)
      if (name.contains(QLatin1Char('\t')) || name.startsWith(QLatin1Char('>')) || name.endsWith(QLatin1Char('<')))
        return 0;
  if (NamesFavorites::decode(NamesFavorites::encode(lists)) != lists) __builtin_trap();
  return 0;
}
