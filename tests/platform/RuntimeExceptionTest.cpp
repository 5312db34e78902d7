// Failures collect the tags of the methods they pass on their way out.
#include <gtest/gtest.h>

#include "platform/RuntimeException.h"

using platform::RuntimeException;

namespace {

void inner(bool fail) {
  TW_TRAIL("Inner.work");
  if (fail) throw platform::NilObjectException(QStringLiteral("nothing there"));
}

void outer(bool fail) {
  TW_TRAIL("Outer.run");
  inner(fail);
}

}  // namespace

TEST(Trail, TagsAreAppendedOnlyWhileAFailurePasses) {
  outer(false);  // a normal exit adds nothing anywhere
  try {
    outer(true);
    FAIL() << "no failure";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.kind(), platform::ExceptionKind::NilObject);
    EXPECT_EQ(e.message(), QStringLiteral("nothing there\rInner.work\rOuter.run"));
    EXPECT_EQ(e.trail(), QStringList({QStringLiteral("Inner.work"), QStringLiteral("Outer.run")}));
  }
}

TEST(Trail, ACaughtFailureCollectsNoLaterTags) {
  try {
    inner(true);
  } catch (const RuntimeException&) {
  }
  // An unrelated exception unwinding through guards must not reach the old failure.
  try {
    TW_TRAIL("Later.step");
    throw std::runtime_error("other");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "other");
  }
  try {
    outer(true);
  } catch (const RuntimeException& e) {
    EXPECT_FALSE(e.message().contains(QStringLiteral("Later.step")));
  }
}

TEST(Trail, CatchAndRethrowKeepsTheTrail) {
  try {
    try {
      outer(true);
    } catch (RuntimeException& e) {
      e.appendTag(QStringLiteral("Handler.retry"));
      throw;
    }
  } catch (const RuntimeException& e) {
    EXPECT_TRUE(e.message().endsWith(QStringLiteral("Outer.run\rHandler.retry")));
  }
}

TEST(Trail, AnyExceptionBecomesARuntimeException) {
  struct Case {
    std::function<void()> raise;
    platform::ExceptionKind kind;
    QString message;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, platform::ExceptionKind::OutOfMemory, QStringLiteral("Out of memory")},
      {[] { throw std::out_of_range("index 9"); }, platform::ExceptionKind::OutOfBounds, QStringLiteral("index 9")},
      {[] { throw std::runtime_error("plain"); }, platform::ExceptionKind::Runtime, QStringLiteral("plain")},
      {[] { throw 42; }, platform::ExceptionKind::Runtime, QStringLiteral("Unknown failure")},
      {[] { throw platform::IllegalCastException(QStringLiteral("cast")); }, platform::ExceptionKind::IllegalCast,
       QStringLiteral("cast")},
  };
  for (const Case& c : cases) {
    try {
      c.raise();
    } catch (...) {
      const RuntimeException e = platform::toRuntimeException(std::current_exception());
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.message(), c.message);
    }
  }
}
