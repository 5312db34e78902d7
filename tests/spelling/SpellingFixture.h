#pragma once
// Small dictionaries for the spelling tests: written the way the build tool writes the real one,
// into a temporary resources folder, and loaded into the engine.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "spelling/DictionaryFile.h"
#include "spelling/SpellingModule.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }

namespace spellingtest {

class SpellingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SpellingModule::reset();
    QDir(dir.path()).mkpath(QStringLiteral("resources/Spelling"));
    QDir(dir.path()).mkpath(QStringLiteral("user"));
    keepResources = Methods::MacResourcesFolder;
    keepUser = Methods::UserFolder;
    Methods::MacResourcesFolder = dir.filePath(QStringLiteral("resources"));
    Methods::UserFolder = dir.filePath(QStringLiteral("user"));
    App::instance()->mPrefs = App::instance()->MakePreferences();
  }
  void TearDown() override {
    SpellingModule::reset();
    SpellingModule::suggestionListHook = nullptr;
    Methods::MacResourcesFolder = keepResources;
    Methods::UserFolder = keepUser;
    Methods::msgBoxHook = nullptr;
  }

  QString dicPath() const { return dir.filePath(QStringLiteral("resources/Spelling/EnglishUS.dic")); }
  QString userPath() const { return dir.filePath(QStringLiteral("user/User.dic")); }

  void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A deciphered text, enciphered under the default key.
  void writePlain(const QString& plain) {
    writeBytes(dicPath(), spelling::encipherDictionary(plain, QString::fromLatin1(SpellingModule::kDefaultSpellingKey)));
  }
  void writeDictionary(const QStringList& words, const QList<QPair<QString, QString>>& typos = {}) {
    writePlain(spelling::composeDictionary(words, typos));
  }
  // Writes and loads; the flag follows the result as the loader thread sets it.
  bool load(const QStringList& words, const QList<QPair<QString, QString>>& typos = {}) {
    writeDictionary(words, typos);
    return loadFile();
  }
  bool loadFile() {
    Methods::gotDictionary = SpellingModule::loadDictionary();
    return Methods::gotDictionary;
  }

  testsupport::TempFolders folders;  // the error log and the settings go to temporary folders
  QTemporaryDir dir;
  QString keepResources, keepUser;
};

}  // namespace spellingtest
