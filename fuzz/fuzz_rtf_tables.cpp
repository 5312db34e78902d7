// Feeds arbitrary text to the RTF table readers, as a damaged or hostile RTF file would: reading
// a colour or font table must end with bounded work and keep the font arrays parallel.
#include <QString>

#include "output/rtf/RtfTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  RtfColor colors;
  colors.parse(text);
  for (int i = 0; i <= colors.count(); ++i)
    if (!colors.getcolor(i).isValid()) __builtin_trap();
  RtfFont fonts;
  fonts.parse(text);
  if (fonts.name.size() != fonts.id.size() || fonts.id.size() != fonts.family.size() ||
      fonts.family.size() != fonts.charset.size())
    __builtin_trap();
  (void)fonts.getstring();
  (void)colors.getstring();
  return 0;
}
