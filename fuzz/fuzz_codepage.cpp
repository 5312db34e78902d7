// Arbitrary bytes as an RTF file's code-page scan, decoded in the encoding found, stripped of
// control characters and narrowed; then written back in that encoding. Nothing may crash, and
// the promises of each step must hold.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "app/UtilityModule.h"
#include "app/UtilityText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString encoding = UtilityModule::GetTextEncodingFromCodePage(bytes, 0);
  if (encoding.isEmpty()) std::abort();
  const QString text = UtilityModule::decodeBytes(bytes, encoding);
  const QString stripped = UtilityModule::stripControlCharacters(text);
  for (QChar c : stripped)
    if (c.unicode() < 32 && c.unicode() != 13) std::abort();
  if (UtilityModule::checkEncoding(stripped).size() != stripped.size()) std::abort();
  UtilityModule::encodeText(stripped, encoding);
  return 0;
}
