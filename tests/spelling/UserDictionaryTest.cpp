// "User.dic": the user's own words, kept between runs.
#include <QFile>
#include <QFileInfo>

#include "SpellingFixture.h"

using spellingtest::SpellingTest;

namespace {
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray record(const QByteArray& utf8) {
  const quint32 n = quint32(utf8.size());
  const char length[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
  return QByteArray(length, 4) + utf8;
}
}  // namespace

TEST_F(SpellingTest, UserWordsRoundTrip) {
  ASSERT_FALSE(loadFile());  // no User.dic yet
  SpellingModule::userWords.append(QStringLiteral("cat"));
  SpellingModule::userWords.append(QStringLiteral("\u00C9mile"));
  ASSERT_TRUE(SpellingModule::saveUser());
  const QByteArray bytes = readAll(userPath());
  EXPECT_EQ(bytes, record("cat") + record("\xC3\x89mile"));  // 17 bytes, big-endian lengths
  EXPECT_EQ(bytes.size(), 17);
  ASSERT_TRUE(SpellingModule::saveUser());
  EXPECT_EQ(readAll(userPath()), bytes);  // saving again writes the same bytes

  SpellingModule::reset();
  Methods::gotDictionary = SpellingModule::loadDictionary();
  EXPECT_EQ(SpellingModule::userWords.items(), (QStringList{"cat", "\u00C9mile"}));

  SpellingModule::userWords.clear();
  ASSERT_TRUE(SpellingModule::saveUser());
  EXPECT_EQ(QFileInfo(userPath()).size(), 0);
  SpellingModule::userWords.append(QStringLiteral("stale"));
  SpellingModule::loadUser();
  EXPECT_TRUE(SpellingModule::userWords.isEmpty());
}

TEST_F(SpellingTest, EmptyRecordsReadBackAsEmptyWords) {
  EXPECT_EQ(SpellingModule::readUserWords(record("") + record("a")), (QStringList{"", "a"}));
}

TEST_F(SpellingTest, DamagedUserFileKeepsTheWordsBeforeTheDamageAndIsKeptAside) {
  const QByteArray good = record("alpha") + record("beta");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"negative length", good + QByteArray("\xff\xff\xff\xfe", 4) + "xx"},
      {"length past the end", good + QByteArray("\x00\x00\x01\x00", 4) + "gamma"},
      {"cut-off length field", good + QByteArray("\x00\x00", 2)},
  };
  for (const auto& c : cases) {
    SpellingModule::reset();
    QFile::remove(userPath() + QStringLiteral(".damaged"));
    writeBytes(userPath(), c.bytes);
    loadFile();
    EXPECT_EQ(SpellingModule::userWords.items(), (QStringList{"alpha", "beta"})) << c.what;
    SpellingModule::userWords.append(QStringLiteral("delta"));
    ASSERT_TRUE(SpellingModule::saveUser()) << c.what;
    EXPECT_EQ(readAll(userPath() + QStringLiteral(".damaged")), c.bytes) << c.what;
    EXPECT_EQ(readAll(userPath()), good + record("delta")) << c.what;
  }
  QFile log(App::errorLogPath(false));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("negative length")));
  EXPECT_TRUE(text.contains(QStringLiteral("User.dic.damaged")));
}

TEST_F(SpellingTest, SavingBeforeTheFileWasReadKeepsTheUsersWords) {
  const QByteArray words = record("precious");
  writeBytes(userPath(), words);
  // Closing while the load runs: nothing has read the file, and the list is empty.
  ASSERT_TRUE(SpellingModule::saveUser());
  EXPECT_EQ(readAll(userPath()), words);
  loadFile();
  SpellingModule::userWords.append(QStringLiteral("more"));
  ASSERT_TRUE(SpellingModule::saveUser());
  EXPECT_EQ(readAll(userPath()), words + record("more"));
}

TEST_F(SpellingTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  writeBytes(userPath(), record("old"));
  loadFile();
  SpellingModule::userWords.append(QStringLiteral("new"));
  QString error;
  {
    testsupport::FileSizeLimit full(4);  // the disk is full
    EXPECT_FALSE(SpellingModule::saveUser(&error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readAll(userPath()), record("old"));
}
