// Writes the spelling dictionary "EnglishUS.dic" from a word list (one word a line, such as
// Debian's american-english) and our typo list, through the program's own upper-casing, Soundex
// and cipher, so the keys always match what the word check and the suggestions look up. With
// --thesaurus it writes the thesaurus "EnglishUS.ths" from MyThes data (Debian's mythes-en-us),
// enciphered the same way.
//
//   tw_spelldict WORDLIST TYPOLIST OUTPUT
//   tw_spelldict --thesaurus MYTHESDATA OUTPUT
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/WholeFile.h"
#include "spelling/DictionaryFile.h"
#include "spelling/SpellingModule.h"
#include "spelling/StringKit.h"
#include "spelling/Thesaurus.h"

namespace {

bool readText(const QString& path, QString* text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "tw_spelldict: cannot read %s\n", qPrintable(path));
    return false;
  }
  *text = QString::fromUtf8(file.readAll());
  return true;
}

bool writeEnciphered(const QString& path, const QString& plain) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QString error;
  const QString key = QString::fromLatin1(SpellingModule::kDefaultSpellingKey);
  if (!platform::writeWholeFile(path, spelling::encipherDictionary(plain, key), &error)) {
    std::fprintf(stderr, "tw_spelldict: cannot write %s: %s\n", qPrintable(path), qPrintable(error));
    return false;
  }
  return true;
}

int writeThesaurus(const QString& dataPath, const QString& outPath) {
  QString data;
  if (!readText(dataPath, &data)) return 1;
  QString error;
  const QString plain = SpellingModule::convertMyThes(data, &error);
  if (plain.isEmpty()) {
    std::fprintf(stderr, "tw_spelldict: %s: %s\n", qPrintable(dataPath), qPrintable(error));
    return 1;
  }
  return writeEnciphered(outPath, plain) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == QLatin1String("--thesaurus")) return writeThesaurus(args[2], args[3]);
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: tw_spelldict WORDLIST TYPOLIST OUTPUT | --thesaurus MYTHESDATA OUTPUT\n");
    return 2;
  }
  QString words, typos;
  if (!readText(args[1], &words) || !readText(args[2], &typos)) return 1;
  const QString plain = spelling::composeDictionary(spelling::splitLines(words), spelling::parseTypoList(typos));
  return writeEnciphered(args[3], plain) ? 0 : 1;
}
