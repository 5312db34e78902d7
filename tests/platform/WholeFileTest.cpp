// Whole-file writes and copies: the target is the old file or the new one, never a mixture, and a
// failure says why and leaves nothing behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "TestSupport.h"
#include "platform/WholeFile.h"

namespace {

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Bytes that differ from piece to piece, so a piece written twice or skipped shows.
QByteArray pattern(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 4096) % 251);
  return bytes;
}

QStringList entries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class WholeFile : public ::testing::Test {
 protected:
  void TearDown() override { platform::setWholeFileWriteHook(nullptr); }
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(WholeFile, WritesAndReplacesExactlyTheBytesGiven) {
  const QString target = path("p.twk");
  for (const QByteArray& bytes : {QByteArray("first"), pattern(3 * 1024 * 1024 + 17), QByteArray(), QByteArray("x")}) {
    QString error;
    ASSERT_TRUE(platform::writeWholeFile(target, bytes, &error)) << error.toStdString();
    EXPECT_EQ(contents(target), bytes) << bytes.size();
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("p.twk")});
  }
}

TEST_F(WholeFile, AReplacedFileKeepsItsPermissions) {
  const QString target = path("private.twk");
  put(target, "old");
  QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_TRUE(platform::writeWholeFile(target, "new"));
  EXPECT_EQ(QFile::permissions(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser);
}

// Until the new file is complete and committed, the target still holds the old one.
TEST_F(WholeFile, TheOldFileStaysInPlaceWhileTheNewOneIsWritten) {
  const QString target = path("p.twk");
  put(target, "old project");
  const QByteArray bytes = pattern(1024 * 1024 + 5);
  QList<qint64> seen;
  platform::setWholeFileWriteHook([&](qint64 written) {
    seen << written;
    EXPECT_EQ(contents(target), QByteArray("old project")) << written;
  });
  ASSERT_TRUE(platform::writeWholeFile(target, bytes));
  ASSERT_GT(seen.size(), 1);  // written in pieces
  EXPECT_EQ(seen.last(), bytes.size());
  EXPECT_EQ(contents(target), bytes);
}

TEST_F(WholeFile, AFailedWriteSaysWhyAndLeavesTheOldFileAlone) {
  const QString target = path("p.twk");
  put(target, "old project");
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  struct Case {
    const char* what;
    QString path;
    qint64 sizeLimit;  // bytes a file may grow to; 0: no limit
  } cases[] = {
      {"missing folder", path("missing/p.twk"), 0},
      {"a folder in the way", path("folder"), 0},
      {"full disk", target, 64 * 1024},
  };
  for (const Case& c : cases) {
    QString error;
    bool written = false;
    {
      std::optional<testsupport::FileSizeLimit> full;
      if (c.sizeLimit) full.emplace(rlim_t(c.sizeLimit));
      written = platform::writeWholeFile(c.path, pattern(512 * 1024), &error);
    }
    EXPECT_FALSE(written) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
    EXPECT_EQ(contents(target), QByteArray("old project")) << c.what;
    EXPECT_TRUE(QFileInfo(path("folder")).isDir()) << c.what;
    EXPECT_EQ(entries(dir), QStringList({QStringLiteral("folder"), QStringLiteral("p.twk")})) << c.what;
  }
}

// A save cut off between naming its new file and the rename leaves that file under a name of
// the program's own; the next save of the same file clears it and touches nothing else.
TEST_F(WholeFile, TheNextSaveClearsWhatACutOffSaveLeftAndNothingElse) {
  const QString target = path("p.twk");
  put(target, "old project");
  put(path(".p.twk.tellwick-save"), "half a project");
  const char* neighbours[] = {"p.twk.AbC123", "p.twk.backup", "p.twk~", ".p.twk.swp", "q.twk", ".q.twk.tellwick-save"};
  for (const char* name : neighbours) put(path(name), name);
  ASSERT_TRUE(platform::writeWholeFile(target, "new project"));
  EXPECT_EQ(contents(target), QByteArray("new project"));
  EXPECT_FALSE(QFileInfo::exists(path(".p.twk.tellwick-save")));
  for (const char* name : neighbours) EXPECT_EQ(contents(path(name)), QByteArray(name));
}

// A link keeps pointing at the file it names, which takes the new bytes.
TEST_F(WholeFile, WritingThroughALinkReplacesTheFileItNames) {
  QDir(dir.path()).mkdir(QStringLiteral("real"));
  const QString real = path("real/p.twk"), link = path("p.twk");
  put(real, "old");
  ASSERT_TRUE(QFile::link(real, link));
  ASSERT_TRUE(platform::writeWholeFile(link, "new"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(contents(real), QByteArray("new"));
}

TEST_F(WholeFile, CopiesAWholeFileOrNothing) {
  const QString source = path("source.twk"), target = path("copy.twk");
  const QByteArray bytes = pattern(2 * 1024 * 1024 + 3);
  put(source, bytes);
  put(target, "old copy");
  QString error;
  ASSERT_TRUE(platform::copyWholeFile(source, target, &error)) << error.toStdString();
  EXPECT_EQ(contents(target), bytes);

  put(target, "old copy");
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  for (const QString& from : {path("gone.twk"), path("folder")}) {
    error.clear();
    EXPECT_FALSE(platform::copyWholeFile(from, target, &error)) << from.toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(target), QByteArray("old copy"));
  }
  {
    testsupport::FileSizeLimit full(64 * 1024);
    EXPECT_FALSE(platform::copyWholeFile(source, target));
  }
  EXPECT_EQ(contents(target), QByteArray("old copy"));
  EXPECT_EQ(entries(dir),
            QStringList({QStringLiteral("copy.twk"), QStringLiteral("folder"), QStringLiteral("source.twk")}));
}

}  // namespace
