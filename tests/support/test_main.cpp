// Entry point of every test binary: a real QApplication on the offscreen platform, with Qt's test
// mode on so that nothing touches the user's own settings.
#include <QApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>

#include "platform/Folders.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  // Resources come from the build tree, not from an installed copy.
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, QStringLiteral(TELLWICK_BUILD_RESOURCES));
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
