#pragma once
// Splits text into words: a word is a run of characters none of which is a separator. The
// separators are the control characters but NUL and line feed, the space, the ASCII punctuation
// but the apostrophe and the tilde, the curly double quotes, the low single quote, the bullet and
// the en dash. The apostrophes, the em dash and the ellipsis belong to words.

#include <QString>

class WordMoverUTF8 {
 public:
  WordMoverUTF8() = default;
  explicit WordMoverUTF8(const QString& data) { setData(data); }

  static bool isSeparator(char32_t c);

  // Starts again on new text.
  void setData(const QString& data);
  const QString& data() const { return data_; }
  // Moves to the next field (the stretch up to the next separator, empty between two separators
  // in a row); false once there is none.
  bool MoveNext();
  QString Field() const { return data_.mid(start_ - 1, length_); }
  // The current field's first character, counted from 1, and its length in characters.
  int Start() const { return int(start_); }
  int Length() const { return int(length_); }

 private:
  QString data_;
  qsizetype next_ = 0;  // 0-based index where the next field begins; -1 once the text is used up
  qsizetype start_ = 1, length_ = 0;
};

namespace WordCounter {
// The number of words in the text.
int CountWords(const QString& text);
}  // namespace WordCounter
