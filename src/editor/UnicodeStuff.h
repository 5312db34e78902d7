#pragma once
// Upper and lower case by the case mappings of Unicode 4.1.0: the simple mappings of every
// character and the unconditional full mappings (U+FB00 upper-cases to "FF"), without locale or
// context rules. Upper case of U+00DF stays U+00DF. Each direction's table is built on its first
// use from a pair text the module carries and kept until the program ends.

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

namespace UnicodeStuff {

// A multi-replace table: search texts and their replacements. ReplaceAll scans left to right,
// replaces each occurrence of a search text (the longest where several start at one place) and
// never scans a replacement again; everything else is copied unchanged.
class MSR {
 public:
  void Add(const QString& search, const QString& replacement);
  QString ReplaceAll(const QString& data) const;
  // Compacts the table once it is filled.
  void Compress();
  int count() const { return int(single_.size() + multi_.size()); }
  // The replacement of a search text, or a null string when the table lacks it.
  QString value(const QString& search) const;

 private:
  QHash<char32_t, QString> single_;  // searches of one code point
  QHash<QString, QString> multi_;    // longer searches
  QSet<char32_t> multiStarts_;       // first code points of the longer searches
  QList<int> multiLengths_;          // their lengths in UTF-16 units, longest first
};

// The pair texts: rows of two TAB-separated columns, each row ended by CR.
extern const char LowerCasePairs[];
extern const char UpperCasePairs[];

QString Upper(const QString& text);
QString Lower(const QString& text);

// Builds a table from a pair text. Direction 1: column 2 is replaced by column 1; 0: the same,
// only for rows whose column 2 is longer than one character; any other value: column 1 is
// replaced by column 2. withHangul adds the Hangul syllables in the same direction.
std::unique_ptr<MSR> Load(const QString& pairs, int direction, bool withHangul);

// Adds the 11172 Hangul syllables and their conjoining jamo: direction 2 turns a syllable into
// its jamo, any other direction jamo into the syllable.
void LoadHangul(MSR& table, int direction);

}  // namespace UnicodeStuff
