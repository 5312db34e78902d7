#pragma once
// Small facts about the program and the machine that the desktop framework used to hand over.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace platform {

// The program's three version numbers.
int majorVersion();
int minorVersion();
int bugVersion();
// "major.minor.bug"
QString versionText();

// The long date and long time forms of the user's locale ("Wednesday, 16 December 2026", "19:03:27 UTC").
QString longDate(const QDateTime& moment);
QString longTime(const QDateTime& moment);

// The installed font families, in the font database's order.
QStringList installedFonts();

// The double-click interval in ticks of 1/60 second.
int doubleClickTicks();

// A lock that a second process cannot take while the first holds it. Held until destroyed.
class SingleInstanceLock {
 public:
  // The lock file goes into `folder`, named after the lock.
  SingleInstanceLock(const QString& folder, const QString& name);
  ~SingleInstanceLock();
  // Takes the lock without waiting; false when another process holds it or the file cannot be made.
  bool tryEnter();
  bool held() const { return held_; }

 private:
  std::unique_ptr<QLockFile> file_;
  bool held_ = false;
};

}  // namespace platform
