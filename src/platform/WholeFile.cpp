#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Large files go out in pieces, so a failing disk is noticed at the piece that fails.
constexpr qint64 kPiece = 256 * 1024;

std::function<void(qint64)>& writeHook() {
  static std::function<void(qint64)> hook;
  return hook;
}

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

template <typename Call>
int retry(Call call) {
  int rc;
  do rc = call();
  while (rc < 0 && errno == EINTR);
  return rc;
}

// The file a write replaces: a link is followed to the file it names, so the link stays a link.
QString finalPath(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.absoluteFilePath();
}

// The new file's name while it waits for the rename: fixed for each target and our own, so that
// a save cut off there (a crash, a power cut) is cleared by the next save and no file of the
// user's can ever be taken for it.
QString waitingPath(const QString& target) {
  const QFileInfo info(target);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".tellwick-save");
}

// The rename is only a change of the folder: until the folder reaches the disk, a power cut can
// bring the old file back, or leave none.
bool syncFolder(const QByteArray& folder, QString* error) {
  const int fd = retry([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) {
    setError(error, systemError(errno));
    return false;
  }
  const int rc = retry([&] { return ::fsync(fd); });
  const int failure = rc < 0 ? errno : 0;
  ::close(fd);
  // EINVAL: a file system with nothing to sync for folders.
  if (failure != 0 && failure != EINVAL) {
    setError(error, systemError(failure));
    return false;
  }
  return true;
}

// Writes a new file without a name where the system allows it (nothing is left behind if the
// program dies while writing), else under the waiting name; syncs it, renames it over the target
// and syncs the folder. Every failure before the rename leaves the target as it was.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() { discard(); }

  bool open(const QString& path, QString* error) {
    const QString target = finalPath(path);
    const QFileInfo info(target);
    if (info.isDir()) return fail(error, QStringLiteral("The name belongs to a folder."));
    if (info.exists() && !info.isWritable()) return fail(error, QStringLiteral("The file is locked against writing."));
    target_ = QFile::encodeName(target);
    waiting_ = QFile::encodeName(waitingPath(target));
    folder_ = QFile::encodeName(info.absolutePath());
    struct stat old {};
    if (::stat(target_.constData(), &old) == 0) keepMode_ = old.st_mode & 07777;
    ::unlink(waiting_.constData());  // what a save cut off before its rename left
    // A file without a name gets one through /proc; without /proc it is written under its waiting name.
    if (::access("/proc/self/fd", X_OK) == 0) {
      fd_ = retry([&] { return ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
      if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(error, systemError(errno));
    }
    if (fd_ < 0) {
      fd_ = retry([&] { return ::open(waiting_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
      if (fd_ < 0) return fail(error, systemError(errno));
      named_ = true;
    }
    return true;
  }

  bool write(const char* data, qint64 size, QString* error) {
    for (qint64 done = 0; done < size;) {
      const qint64 piece = std::min(kPiece, size - done);
      for (qint64 sent = 0; sent < piece;) {
        const ssize_t n = ::write(fd_, data + done + sent, size_t(piece - sent));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(error, n < 0 ? systemError(errno) : QStringLiteral("Nothing more could be written."));
        sent += n;
      }
      done += piece;
      written_ += piece;
      if (writeHook()) writeHook()(written_);
    }
    return true;
  }

  bool commit(QString* error) {
    if (keepMode_ >= 0 && ::fchmod(fd_, mode_t(keepMode_)) != 0) return fail(error, systemError(errno));
    if (retry([&] { return ::fsync(fd_); }) != 0) return fail(error, systemError(errno));
    if (!named_) {
      const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
      // With no file to replace, the new one takes the name at once.
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target_.constData(), AT_SYMLINK_FOLLOW) == 0)
        return finish(error);
      if (errno != EEXIST) return fail(error, systemError(errno));
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, waiting_.constData(), AT_SYMLINK_FOLLOW) != 0)
        return fail(error, systemError(errno));
      named_ = true;
    }
    if (::rename(waiting_.constData(), target_.constData()) != 0) return fail(error, systemError(errno));
    named_ = false;
    return finish(error);
  }

  void discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (named_) ::unlink(waiting_.constData());
    named_ = false;
  }

 private:
  bool fail(QString* error, const QString& text) {
    setError(error, text);
    discard();
    return false;
  }

  bool finish(QString* error) {
    const int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0 && errno != EINTR) {
      setError(error, systemError(errno));
      return false;
    }
    return syncFolder(folder_, error);
  }

  QByteArray target_, waiting_, folder_;
  int fd_ = -1;
  bool named_ = false;  // the new file is on disk under the waiting name
  int keepMode_ = -1;   // the replaced file's permissions
  qint64 written_ = 0;
};

}  // namespace

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  Writer out;
  return out.open(path, error) && out.write(bytes.constData(), bytes.size(), error) && out.commit(error);
}

bool copyWholeFile(const QString& from, const QString& to, QString* error) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    setError(error, in.errorString());
    return false;
  }
  Writer out;
  if (!out.open(to, error)) return false;
  for (;;) {
    const QByteArray piece = in.read(kPiece);
    if (in.error() != QFileDevice::NoError) {
      setError(error, in.errorString());
      return false;
    }
    if (piece.isEmpty()) break;
    if (!out.write(piece.constData(), piece.size(), error)) return false;
  }
  return out.commit(error);
}

void setWholeFileWriteHook(std::function<void(qint64 written)> hook) { writeHook() = std::move(hook); }

}  // namespace platform
