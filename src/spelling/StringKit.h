#pragma once
// The few text operations the spelling engine builds on. Words are QStrings counted in characters
// (a non-ASCII letter is never split); upper-casing and case-insensitive keys each go through one
// function, so the dictionary tool and the word check can never disagree about a key.

#include <QHash>
#include <QString>
#include <QStringList>

namespace spelling {

// Upper case, one character for one character (so positions and lengths survive): every letter of
// the basic plane that has a single upper-case form takes it; "ß" and characters beyond the basic
// plane stay as they are.
QString upperCase(const QString& text);

// The key under which the case-insensitive lists and tables hash a text.
QString foldKey(const QString& text);

// Levenshtein distance (insertions, deletions and substitutions of one character, each costing 1).
int editDistance(const QString& a, const QString& b);
// The same when it is `limit` or less; otherwise some value above `limit`, found without
// finishing the table (what the dictionary scan needs).
int editDistanceWithin(const QString& a, const QString& b, int limit);

// The lines of a text: split at CR LF, CR or LF, with nothing trimmed or skipped; the empty text
// has no line, and a line end at the very end starts no further line.
QStringList splitLines(const QString& text);

// A list of texts whose look-ups ignore letter case, the first occurrence winning; it keeps the
// order and the repeats it is given. Look-ups are hashed, so a long list costs no more than a short.
class TextArray {
 public:
  TextArray() = default;
  TextArray(std::initializer_list<const char*> words);

  void append(const QString& word);
  void removeAt(int index);
  void clear();
  int indexOf(const QString& word) const;
  bool contains(const QString& word) const { return indexOf(word) >= 0; }
  int count() const { return int(items_.size()); }
  bool isEmpty() const { return items_.isEmpty(); }
  const QString& at(int index) const { return items_.at(index); }
  const QStringList& items() const { return items_; }

 private:
  void reindex();
  QStringList items_;
  QHash<QString, int> firstIndex_;
};

// A table from text to text whose keys ignore letter case; a later value replaces an earlier one.
class TextDictionary {
 public:
  void insert(const QString& key, const QString& value) { values_.insert(foldKey(key), value); }
  bool contains(const QString& key) const { return values_.contains(foldKey(key)); }
  QString value(const QString& key) const { return values_.value(foldKey(key)); }
  int count() const { return int(values_.size()); }

 private:
  QHash<QString, QString> values_;
};

}  // namespace spelling
