#include "platform/System.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QLockFile>
#include <QStyleHints>

namespace platform {

int majorVersion() { return TELLWICK_MAJOR_VERSION; }
int minorVersion() { return TELLWICK_MINOR_VERSION; }
int bugVersion() { return TELLWICK_BUG_VERSION; }

QString versionText() {
  return QStringLiteral("%1.%2.%3").arg(majorVersion()).arg(minorVersion()).arg(bugVersion());
}

QString longDate(const QDateTime& moment) { return QLocale::system().toString(moment.date(), QLocale::LongFormat); }

QString longTime(const QDateTime& moment) { return QLocale::system().toString(moment.time(), QLocale::LongFormat); }

QStringList installedFonts() { return withStoredNames(QFontDatabase::families()); }

int doubleClickTicks() {
  const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  return (ms * 60 + 500) / 1000;
}

SingleInstanceLock::SingleInstanceLock(const QString& folder, const QString& name)
    : file_(std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock")))) {
  // Never treat a live holder's lock as stale by age; a dead holder's lock is found by its process id.
  file_->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() {
  if (held_) file_->unlock();
}

bool SingleInstanceLock::tryEnter() {
  if (!held_) held_ = file_->tryLock(0);
  return held_;
}

}  // namespace platform
