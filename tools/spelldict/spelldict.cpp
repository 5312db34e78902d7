// Writes the spelling dictionary "EnglishUS.dic" from a word list (one word a line, such as
// Debian's american-english) and our typo list, through the program's own upper-casing, Soundex
// and cipher, so the keys always match what the word check and the suggestions look up.
//
//   tw_spelldict WORDLIST TYPOLIST OUTPUT
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/WholeFile.h"
#include "spelling/DictionaryFile.h"
#include "spelling/SpellingModule.h"
#include "spelling/StringKit.h"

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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: tw_spelldict WORDLIST TYPOLIST OUTPUT\n");
    return 2;
  }
  QString words, typos;
  if (!readText(args[1], &words) || !readText(args[2], &typos)) return 1;
  const QString plain = spelling::composeDictionary(spelling::splitLines(words), spelling::parseTypoList(typos));
  QDir().mkpath(QFileInfo(args[3]).absolutePath());
  QString error;
  const QString key = QString::fromLatin1(SpellingModule::kDefaultSpellingKey);
  if (!platform::writeWholeFile(args[3], spelling::encipherDictionary(plain, key), &error)) {
    std::fprintf(stderr, "tw_spelldict: cannot write %s: %s\n", qPrintable(args[3]), qPrintable(error));
    return 1;
  }
  return 0;
}
