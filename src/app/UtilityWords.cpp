// Counting words the way the word statistics and the writer expect them.
#include "app/UtilityModule.h"

namespace {

bool isSeparator(char32_t c) {
  if (c >= 1 && c <= 47) return c != '\'';
  if (c >= 58 && c <= 64) return true;
  if (c >= 91 && c <= 96) return true;
  if (c >= 123 && c <= 125) return true;
  switch (c) {
    case 0x2013:  // en dash
    case 0x201A:  // single low quotation mark
    case 0x201C:  // left double quotation mark
    case 0x201D:  // right double quotation mark
    case 0x2022:  // bullet
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace UtilityModule {

int WordCount(const QString& text) {
  int words = 0;
  bool inWord = false;
  for (const char32_t c : text.toUcs4()) {
    const bool separator = isSeparator(c);
    if (!separator && !inWord) ++words;
    inWord = !separator;
  }
  return words;
}

}  // namespace UtilityModule
