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

TEST_F(NewAccount, AMissingDocumentsFolderStaysMissing) {
  // The user's documents folder is theirs to make; the program falls back to its data folder.
  EXPECT_TRUE(platform::specialFolder(platform::SpecialFolder::Documents).isEmpty());
  EXPECT_FALSE(QFileInfo(home.path() + QStringLiteral("/Documents")).exists());
}

}  // namespace
