#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Folders.h"

namespace {

// Runs with HOME pointed at an empty folder: a new account without ~/.config or ~/.local/share.
class NewAccount : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("HOME", oldHome); }
  QTemporaryDir home;
  QByteArray oldHome;
};

TEST_F(NewAccount, SettingsAndDataFoldersAreMadeWhenMissing) {
  for (auto which : {platform::SpecialFolder::Preferences, platform::SpecialFolder::ApplicationData}) {
    const QString folder = platform::specialFolder(which);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(folder.startsWith(QDir(home.path()).canonicalPath()) || folder.startsWith(home.path()));
  }
}

TEST_F(NewAccount, AMissingDocumentsFolderIsMadeWhereTheDesktopWouldMakeIt) {
  // Projects saved on a first run must land where the writer looks for them, not in a hidden
  // data folder.
  const QString documents = platform::specialFolder(platform::SpecialFolder::Documents);
  EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/Documents")).isDir());
  EXPECT_EQ(QFileInfo(documents).canonicalFilePath(), QFileInfo(home.path() + QStringLiteral("/Documents")).canonicalFilePath());
}

}  // namespace
