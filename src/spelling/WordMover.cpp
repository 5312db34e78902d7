#include "spelling/WordMover.h"

bool WordMoverUTF8::isSeparator(char32_t c) {
  if (c == 0 || c == 10) return false;
  if (c <= 32) return true;
  if ((c >= 33 && c <= 38) || (c >= 40 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
      (c >= 123 && c <= 125))
    return true;
  switch (c) {
    case 0x201C:  // left double quotation mark
    case 0x201D:  // right double quotation mark
    case 0x201A:  // single low-9 quotation mark
    case 0x2022:  // bullet
    case 0x2013:  // en dash
      return true;
    default:
      return false;
  }
}

void WordMoverUTF8::setData(const QString& data) {
  data_ = data;
  next_ = 0;
  start_ = 1;
  length_ = 0;
}

bool WordMoverUTF8::MoveNext() {
  if (next_ < 0) return false;
  // Separators here are all in the basic plane, so a surrogate is never one and never split.
  qsizetype i = next_;
  while (i < data_.size() && !isSeparator(data_[i].unicode())) ++i;
  start_ = next_ + 1;
  length_ = i - next_;
  next_ = i < data_.size() ? i + 1 : -1;
  return true;
}

namespace WordCounter {

int CountWords(const QString& text) {
  int words = 0;
  bool inWord = false;
  for (const QChar c : text) {
    const bool separator = WordMoverUTF8::isSeparator(c.unicode());
    if (!separator && !inWord) ++words;
    inWord = !separator;
  }
  return words;
}

}  // namespace WordCounter
