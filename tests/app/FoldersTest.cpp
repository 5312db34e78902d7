// The user's folders at start-up, the sample projects and the names database.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "TestSupport.h"
#include "platform/Folders.h"

using namespace servicetest;

namespace {

class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = &freshPrefs();
    QDir root(folders.root());
    root.mkdir(QStringLiteral("app"));
    root.mkdir(QStringLiteral("resources"));
    Methods::MacApplicationFolder = root.filePath(QStringLiteral("app"));
    Methods::MacResourcesFolder = root.filePath(QStringLiteral("resources"));
    for (const QString& name : Methods::sampleProjects()) write(QDir(Methods::MacResourcesFolder).filePath(name), "sample");
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages.append(r.message); };
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    Methods::MacApplicationFolder.clear();
    Methods::MacResourcesFolder.clear();
    Methods::UserFolder.clear();
    Methods::ProjectFolder.clear();
    Methods::BackupFolder.clear();
  }
  static void write(const QString& path, const QByteArray& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
  }
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString ours(const QString& sub = {}) const {
    const QString base = QDir(folders.documents()).filePath(QStringLiteral("Tellwick Documents"));
    return sub.isEmpty() ? base : base + QLatin1Char('/') + sub;
  }
  QString setting(const char* key) const { return Methods::resolveSaveInfo(prefs->GetString(QString::fromLatin1(key))); }

  testsupport::TempFolders folders;
  PrefContainer* prefs = nullptr;
  QStringList messages;
};

TEST_F(Folders, FirstStartMakesTheFoldersCopiesTheSamplesAndStoresTheSettings) {
  ASSERT_TRUE(Methods::setFolders());
  EXPECT_EQ(Methods::UserFolder, ours());
  EXPECT_EQ(Methods::ProjectFolder, ours("Projects"));
  EXPECT_EQ(Methods::BackupFolder, ours("Backup"));
  EXPECT_TRUE(QFileInfo(ours("Backup")).isDir());
  for (const QString& name : Methods::sampleProjects()) EXPECT_EQ(read(ours("Projects/") + name), QByteArray("sample"));
  EXPECT_EQ(setting("SaveToDirectory"), ours("Projects"));
  EXPECT_EQ(setting("BackupDirectory"), ours("Backup"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Folders, EditedSamplesStayAndDeletedOnesComeBack) {
  ASSERT_TRUE(Methods::setFolders());
  const QString first = ours("Projects/") + Methods::sampleProjects()[0];
  const QString second = ours("Projects/") + Methods::sampleProjects()[1];
  write(first, "my edits");
  QFile::remove(second);
  ASSERT_TRUE(Methods::setFolders());
  EXPECT_EQ(read(first), QByteArray("my edits"));
  EXPECT_EQ(read(second), QByteArray("sample"));
}

TEST_F(Folders, AProjectsFolderInTheTrashIsReplacedByTheDefault) {
  const QString trashed = QDir(folders.applicationData()).filePath(QStringLiteral("Trash/files/Mine"));
  QDir().mkpath(trashed);
  prefs->PutString(QStringLiteral("SaveToDirectory"), Methods::encodeSaveInfo(trashed));
  ASSERT_TRUE(Methods::setFolders());
  EXPECT_EQ(Methods::ProjectFolder, ours("Projects"));
  EXPECT_EQ(setting("SaveToDirectory"), ours("Projects"));
}

TEST_F(Folders, BothChosenFoldersElsewhereMakeTheProgramsDataFolderTheUserFolder) {
  QTemporaryDir other;
  const QString projects = other.filePath(QStringLiteral("Scripts")), backups = other.filePath(QStringLiteral("Copies"));
  prefs->PutString(QStringLiteral("SaveToDirectory"), Methods::encodeSaveInfo(projects));  // deleted: made again
  prefs->PutString(QStringLiteral("BackupDirectory"), Methods::encodeSaveInfo(backups));
  ASSERT_TRUE(Methods::setFolders());
  // Never the program's own folder: user files stay out of the install tree.
  const QString data = QDir(folders.applicationData()).filePath(QStringLiteral("Tellwick"));
  EXPECT_EQ(Methods::UserFolder, data);
  EXPECT_EQ(Methods::ProjectFolder, projects);
  EXPECT_EQ(Methods::BackupFolder, backups);
  EXPECT_TRUE(QFileInfo(projects).isDir());
  EXPECT_TRUE(QFileInfo(backups).isDir());
  EXPECT_TRUE(QFileInfo::exists(data + "/Projects/" + Methods::sampleProjects()[0]));
  EXPECT_FALSE(QFileInfo::exists(Methods::MacApplicationFolder + "/Projects"));
}

TEST_F(Folders, ABackupFolderStillInsideTellwickDocumentsKeepsThatUserFolder) {
  QTemporaryDir other;
  prefs->PutString(QStringLiteral("SaveToDirectory"), Methods::encodeSaveInfo(other.path()));
  QDir().mkpath(ours("Backup"));
  prefs->PutString(QStringLiteral("BackupDirectory"), Methods::encodeSaveInfo(ours("Backup")));
  ASSERT_TRUE(Methods::setFolders());
  EXPECT_EQ(Methods::UserFolder, ours());
  EXPECT_EQ(Methods::ProjectFolder, QFileInfo(other.path()).absoluteFilePath());
}

TEST_F(Folders, NamesDatabaseIsAttachedOnlyWhenItExists) {
  ASSERT_TRUE(Methods::setFolders());
  EXPECT_TRUE(Methods::NamesDB.DatabaseFile.isEmpty());
  write(QDir(Methods::MacResourcesFolder).filePath(QStringLiteral("resx.dat")), "db");
  ASSERT_TRUE(Methods::setFolders());
  EXPECT_EQ(Methods::NamesDB.DatabaseFile, QDir(Methods::MacResourcesFolder).filePath(QStringLiteral("resx.dat")));
}

TEST_F(Folders, AUserFolderThatCannotBeMadeStopsStartUpAndTouchesNoPermissions) {
  // A file where the folder should be: the folder can never be made.
  write(ours(), "in the way");
  const QFileDevice::Permissions before = QFileInfo(folders.documents()).permissions();
  EXPECT_FALSE(Methods::setFolders());
  EXPECT_EQ(messages, QStringList{QStringLiteral("Application Must Quit: Cannot Create Folders")});
  EXPECT_EQ(QFileInfo(folders.documents()).permissions(), before);
  EXPECT_FALSE(QFileInfo::exists(Methods::MacApplicationFolder + "/Projects"));
}

}  // namespace

TEST_F(Folders, WithoutADocumentsFolderUserFilesGoToTheProgramsDataFolder) {
  platform::setSpecialFolderOverride(platform::SpecialFolder::Documents, folders.root() + QStringLiteral("/none"));
  ASSERT_TRUE(Methods::setFolders());
  const QString data = QDir(folders.applicationData()).filePath(QStringLiteral("Tellwick"));
  EXPECT_EQ(Methods::UserFolder, data);
  EXPECT_EQ(Methods::ProjectFolder, data + QStringLiteral("/Projects"));
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("/Backup")).isDir());
  EXPECT_FALSE(QFileInfo::exists(Methods::MacApplicationFolder + "/Projects"));
}
