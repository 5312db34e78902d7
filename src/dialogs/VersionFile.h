#pragma once
// The published version file: where it is, how its reply reads and how it compares with the
// running version. Every reply reads as some version; nothing is rejected.

#include <QString>
#include <QUrl>

namespace VersionFile {

enum class Kind { Plain, WebUpdate, DirectUpdate };

struct Reply {
  Kind kind = Kind::Plain;
  // The body without its prefix, untrimmed: the update window shows it as it came.
  QString text;
  qint32 major = 0, minor = 0, bug = 0;
};

// The most of a reply that is read; a version file is a few characters.
constexpr qint64 kMaxReply = 4096;

// Reads a body. The update window takes a prefix only when something follows it
// (`prefixNeedsMore`); the automatic check takes a bare prefix too.
Reply read(const QString& body, bool prefixNeedsMore);
// The number at the start of a version field: leading blanks skipped, digits read, 0 when none,
// the largest 32-bit value when too large.
qint32 fieldNumber(const QString& field);
// Whether the published version is above the running one, compared major, minor, bug.
bool isNewer(const Reply& reply, qint32 major, qint32 minor, qint32 bug);
bool isNewerThanRunning(const Reply& reply);

// The version file's address from the setting "UpdateURL"; invalid when it is empty or not http(s).
QUrl fileUrl();
// A page of the maker's site at `pathAndQuery`, on the scheme, host and port of the version file;
// invalid without one.
QUrl pageUrl(const QString& pathAndQuery);

}  // namespace VersionFile
