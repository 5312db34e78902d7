#pragma once
// The spelling dictionary file "EnglishUS.dic": the word list, a Soundex table and a typo table as
// text sections joined by "<<", TAB, ">>", enciphered with the program's cipher at offset 0. The
// build tool writes the program's dictionary with these functions, the tests their small ones.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace spelling {

// The plain text of a dictionary: the words upper-cased, each once, in the order given; one line
// per Soundex code with its words in that order; one line per typo, "typo->fix,fix".
QString composeDictionary(const QStringList& words, const QList<QPair<QString, QString>>& typos);

// The file's bytes for a plain text.
QByteArray encipherDictionary(const QString& plain, const QString& key);

// Typo lines "typo->fix,fix" of a text ("#" starts a comment); malformed lines are skipped.
QList<QPair<QString, QString>> parseTypoList(const QString& text);

}  // namespace spelling
