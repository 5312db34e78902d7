#include "platform/RuntimeException.h"

#include <new>
#include <stdexcept>

namespace platform {

namespace {
// The failure most recently raised on this thread. Weak, so a failure that was caught and
// destroyed never collects the tags of an unrelated exception that unwinds later.
thread_local std::weak_ptr<RuntimeException::State> inFlight;
}  // namespace

RuntimeException::RuntimeException(const QString& message, ExceptionKind kind)
    : d(std::make_shared<State>(State{kind, message, {}, {}})) {
  inFlight = d;
}

void RuntimeException::setMessage(const QString& message) { d->message = message; }

void RuntimeException::appendTag(const QString& tag) {
  d->message += QChar(13);
  d->message += tag;
  d->trail.append(tag);
}

const char* RuntimeException::what() const noexcept {
  try {
    d->whatText = d->message.toUtf8();
    return d->whatText.constData();
  } catch (...) {
    return "RuntimeException";
  }
}

TrailGuard::~TrailGuard() {
  if (std::uncaught_exceptions() <= uncaught_) return;
  if (auto state = inFlight.lock()) {
    try {
      state->message += QChar(13);
      state->message += QLatin1String(tag_);
      state->trail.append(QLatin1String(tag_));
    } catch (...) {
      // Out of memory while unwinding: the tag is lost, the failure still travels on.
    }
  }
}

RuntimeException toRuntimeException(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
    return RuntimeException();
  } catch (const RuntimeException& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return OutOfMemoryException(QStringLiteral("Out of memory"));
  } catch (const std::out_of_range& e) {
    return OutOfBoundsException(QString::fromUtf8(e.what()));
  } catch (const std::exception& e) {
    return RuntimeException(QString::fromUtf8(e.what()));
  } catch (...) {
    return RuntimeException(QStringLiteral("Unknown failure"));
  }
}

}  // namespace platform
