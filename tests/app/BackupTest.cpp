// Dated backups on real files: names, sequence numbers, thinning, and what is never touched.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace {

class Backups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    QDir(temp.path()).mkdir(QStringLiteral("Backup"));
    Methods::BackupFolder = temp.filePath(QStringLiteral("Backup"));
    project = write(temp.filePath(QStringLiteral("Pilot.twk")), "project body");
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages.append(r.message); };
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    Methods::BackupFolder.clear();
  }

  static QString write(const QString& path, const QByteArray& body) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
    return path;
  }
  // A file in the backup folder with the given modification time, minutes after a fixed moment.
  QString backup(const QString& name, int minutes = 0) {
    const QString path = write(QDir(Methods::BackupFolder).filePath(name), "old");
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime(QDate(2012, 6, 1), QTime(8, 0)).addSecs(minutes * 60), QFileDevice::FileModificationTime);
    return path;
  }
  QStringList names() const {
    QStringList list = QDir(Methods::BackupFolder).entryList(QDir::Files, QDir::Name);
    return list;
  }
  bool has(const QString& name) const { return QFileInfo::exists(QDir(Methods::BackupFolder).filePath(name)); }

  QTemporaryDir temp;
  QString project;
  QStringList messages;
  const QDateTime jan5 = QDateTime(QDate(2013, 1, 5), QTime(14, 30));
  const QDateTime jan1 = QDateTime(QDate(2013, 1, 1), QTime(9, 0));
};

TEST_F(Backups, FirstBackupIsNumberOneAndHoldsThePreviousFile) {
  Methods::AutoBackup(project, jan5);
  ASSERT_EQ(names(), QStringList{QStringLiteral("201301050001Pilot.twk")});
  QFile copy(QDir(Methods::BackupFolder).filePath(names().first()));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), QByteArray("project body"));
}

TEST_F(Backups, SequenceRunsOnAcrossDaysAndProjects) {
  backup(QStringLiteral("201212310007Other.twk"));
  Methods::AutoBackup(project, jan1);
  EXPECT_TRUE(has(QStringLiteral("201301010008Pilot.twk")));
}

TEST_F(Backups, SequenceIsTheHighestOverAllBackupsNotTheNewestFile) {
  backup(QStringLiteral("201212300041Other.twk"), 0);   // oldest, highest
  backup(QStringLiteral("201212310007Pilot.twk"), 10);  // newest
  Methods::AutoBackup(project, jan1);
  EXPECT_TRUE(has(QStringLiteral("201301010042Pilot.twk")));
}

TEST_F(Backups, SequencesPastFourDigitsAreReadWhole) {
  backup(QStringLiteral("201301049999Pilot.twk"));
  Methods::AutoBackup(project, jan5);
  EXPECT_TRUE(has(QStringLiteral("2013010510000Pilot.twk")));
  Methods::AutoBackup(project, jan5);
  EXPECT_TRUE(has(QStringLiteral("2013010510001Pilot.twk")));
}

TEST_F(Backups, DigitsThatBeginTheProjectNameAreNotPartOfTheSequence) {
  const QString numbered = write(temp.filePath(QStringLiteral("24.twk")), "x");
  Methods::AutoBackup(numbered, jan5);
  Methods::AutoBackup(numbered, jan5);
  EXPECT_TRUE(has(QStringLiteral("20130105000124.twk")));
  EXPECT_TRUE(has(QStringLiteral("20130105000224.twk")));
}

TEST_F(Backups, NeverOverwritesAnExistingName) {
  // A folder that happens to carry the next name is not a backup and must not be replaced.
  QDir(Methods::BackupFolder).mkdir(QStringLiteral("201301050001Pilot.twk"));
  Methods::AutoBackup(project, jan5);
  EXPECT_TRUE(QFileInfo(QDir(Methods::BackupFolder).filePath(QStringLiteral("201301050001Pilot.twk"))).isDir());
  EXPECT_TRUE(has(QStringLiteral("201301050002Pilot.twk")));
}

TEST_F(Backups, ThinningKeepsTheSixtyNewestOnceSixtyTwoExist) {
  struct {
    int existing;
    int after;
  } cases[] = {{60, 61}, {61, 62}, {62, 61}, {70, 61}};
  for (const auto& c : cases) {
    QDir(Methods::BackupFolder).removeRecursively();
    QDir(temp.path()).mkdir(QStringLiteral("Backup"));
    for (int i = 1; i <= c.existing; ++i) backup(QStringLiteral("20120601%1Draft.twk").arg(i, 4, 10, QLatin1Char('0')), i);
    Methods::AutoBackup(project, jan5);
    EXPECT_EQ(names().size(), c.after) << c.existing << " backups before";
    if (c.existing >= 62) {
      // The oldest went; the sixty newest earlier ones stay.
      for (int i = 1; i <= c.existing - 60; ++i) EXPECT_FALSE(has(QStringLiteral("20120601%1Draft.twk").arg(i, 4, 10, QLatin1Char('0'))));
      EXPECT_TRUE(has(QStringLiteral("20120601%1Draft.twk").arg(c.existing - 59, 4, 10, QLatin1Char('0'))));
    }
  }
}

TEST_F(Backups, ThinningDeletesOnlyBackupsAndSkipsLockedOnes) {
  for (int i = 1; i <= 62; ++i) backup(QStringLiteral("20120601%1Draft.twk").arg(i, 4, 10, QLatin1Char('0')), i + 10);
  // The user's own files, older than every backup.
  backup(QStringLiteral("My Draft.twk"), 0);
  backup(QStringLiteral("Notes 2012.twk"), 1);
  backup(QStringLiteral("201206010001Draft.txt"), 2);
  const QString locked = QDir(Methods::BackupFolder).filePath(QStringLiteral("201206010001Draft.twk"));
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser);

  Methods::AutoBackup(project, jan5);

  EXPECT_TRUE(has(QStringLiteral("My Draft.twk")));
  EXPECT_TRUE(has(QStringLiteral("Notes 2012.twk")));
  EXPECT_TRUE(has(QStringLiteral("201206010001Draft.txt")));
  EXPECT_TRUE(has(QStringLiteral("201206010001Draft.twk")));  // locked: skipped but counted
  EXPECT_FALSE(has(QStringLiteral("201206010002Draft.twk")));
  EXPECT_TRUE(has(QStringLiteral("201206010003Draft.twk")));
  EXPECT_TRUE(has(QStringLiteral("201301050063Pilot.twk")));
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Backups, NoBackupWithoutAProjectFileOrFolder) {
  Methods::AutoBackup(temp.filePath(QStringLiteral("New.twk")), jan5);  // never saved yet
  EXPECT_TRUE(names().isEmpty());
  Methods::BackupFolder.clear();
  Methods::AutoBackup(project, jan5);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Backups, MissingBackupFolderIsCreated) {
  Methods::BackupFolder = temp.filePath(QStringLiteral("Elsewhere/Backup"));
  Methods::AutoBackup(project, jan5);
  EXPECT_TRUE(has(QStringLiteral("201301050001Pilot.twk")));
}

}  // namespace
