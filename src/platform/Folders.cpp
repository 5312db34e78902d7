#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace platform {

namespace {
QHash<int, QString>& overrides() {
  static QHash<int, QString> map;
  return map;
}

QString existingDir(const QString& path) {
  if (path.isEmpty()) return {};
  QFileInfo info(path);
  return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

QString standard(QStandardPaths::StandardLocation location) {
  return existingDir(QStandardPaths::writableLocation(location));
}

// The base folders for settings, data and documents belong to the desktop, which makes them when
// first needed; a new account may not have them yet.
QString standardMade(QStandardPaths::StandardLocation location) {
  const QString path = QStandardPaths::writableLocation(location);
  if (!path.isEmpty() && !QFileInfo(path).exists()) QDir().mkpath(path);
  return existingDir(path);
}

QString resources() {
  // In the build tree the resources sit beside the binary; installed, under the data folder.
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return existingDir(QStringLiteral(TELLWICK_DATADIR));
}
}  // namespace

QString specialFolder(SpecialFolder which) {
  const auto it = overrides().constFind(int(which));
  if (it != overrides().constEnd()) return existingDir(*it);
  switch (which) {
    case SpecialFolder::Preferences:
      return standardMade(QStandardPaths::GenericConfigLocation);
    case SpecialFolder::ApplicationData:
      return standardMade(QStandardPaths::GenericDataLocation);
    case SpecialFolder::Documents:
      // A new account may lack ~/Documents too; the writer's projects belong there, not in a
      // hidden data folder.
      return standardMade(QStandardPaths::DocumentsLocation);
    case SpecialFolder::Temporary:
      return standard(QStandardPaths::TempLocation);
    case SpecialFolder::Applications:
      return existingDir(QStringLiteral(TELLWICK_DATADIR) + QStringLiteral("/.."));
    case SpecialFolder::Application:
      return existingDir(QCoreApplication::applicationDirPath());
    case SpecialFolder::Resources:
      return resources();
  }
  return {};
}

void setSpecialFolderOverride(SpecialFolder which, const QString& path) {
  if (path.isEmpty())
    overrides().remove(int(which));
  else
    overrides().insert(int(which), path);
}

void clearSpecialFolderOverrides() { overrides().clear(); }

}  // namespace platform
