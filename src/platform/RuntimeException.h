#pragma once
// One failure hierarchy for the whole program. A failure carries a kind, a message and a trail:
// every method it passes on the way out appends a carriage return and its tag to the message,
// so the message that reaches the user or the error log tells where it came from.

#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

namespace platform {

enum class ExceptionKind {
  Runtime,
  NilObject,
  OutOfBounds,
  TypeMismatch,
  IllegalCast,
  KeyNotFound,
  OutOfMemory,
  StackOverflow,
  UnsupportedFormat,
  ShellNotRunning,
  IO,
};

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(const QString& message = {}, ExceptionKind kind = ExceptionKind::Runtime);

  ExceptionKind kind() const { return d->kind; }
  // The message as it stands now, tags included.
  QString message() const { return d->message; }
  void setMessage(const QString& message);
  // Appends a carriage return and the tag to the message, and the tag to the trail.
  void appendTag(const QString& tag);
  // The tags in the order the failure passed them.
  QStringList trail() const { return d->trail; }

  const char* what() const noexcept override;

  struct State {
    ExceptionKind kind;
    QString message;
    QStringList trail;
    mutable QByteArray whatText;
  };

 private:
  std::shared_ptr<State> d;  // shared by the copies a throw makes, so tags reach the catcher
};

#define TW_DECLARE_EXCEPTION(Name, Kind)                                                  \
  class Name : public RuntimeException {                                                  \
   public:                                                                                \
    explicit Name(const QString& message = {}) : RuntimeException(message, Kind) {}       \
  };

TW_DECLARE_EXCEPTION(NilObjectException, ExceptionKind::NilObject)
TW_DECLARE_EXCEPTION(OutOfBoundsException, ExceptionKind::OutOfBounds)
TW_DECLARE_EXCEPTION(TypeMismatchException, ExceptionKind::TypeMismatch)
TW_DECLARE_EXCEPTION(IllegalCastException, ExceptionKind::IllegalCast)
TW_DECLARE_EXCEPTION(KeyNotFoundException, ExceptionKind::KeyNotFound)
TW_DECLARE_EXCEPTION(OutOfMemoryException, ExceptionKind::OutOfMemory)
TW_DECLARE_EXCEPTION(StackOverflowException, ExceptionKind::StackOverflow)
TW_DECLARE_EXCEPTION(UnsupportedFormatException, ExceptionKind::UnsupportedFormat)
TW_DECLARE_EXCEPTION(ShellNotRunningException, ExceptionKind::ShellNotRunning)
TW_DECLARE_EXCEPTION(IOException, ExceptionKind::IO)
#undef TW_DECLARE_EXCEPTION

// Appends its tag to the failure in flight when the scope is left by an exception; does nothing
// on a normal exit. Put one at the top of a method: TW_TRAIL("OutlineWindow.SaveData");
class TrailGuard {
 public:
  explicit TrailGuard(const char* tag) noexcept : tag_(tag), uncaught_(std::uncaught_exceptions()) {}
  ~TrailGuard();
  TrailGuard(const TrailGuard&) = delete;
  TrailGuard& operator=(const TrailGuard&) = delete;

 private:
  const char* tag_;
  int uncaught_;
};

// Turns any exception into a RuntimeException (for handlers that must report whatever arrives).
RuntimeException toRuntimeException(std::exception_ptr error);

}  // namespace platform

#define TW_TRAIL_CAT2(a, b) a##b
#define TW_TRAIL_CAT(a, b) TW_TRAIL_CAT2(a, b)
#define TW_TRAIL(tag) ::platform::TrailGuard TW_TRAIL_CAT(twTrailGuard_, __LINE__)(tag)
