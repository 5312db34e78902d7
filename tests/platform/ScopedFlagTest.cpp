// The flag guard every busy flag and one-shot mode is held by.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ScopedFlag.h"

// Each way a guard is used: set for the scope and cleared, cleared for the scope and put back,
// or held at a value and given back the one it had; a failure ends the scope the same way.
TEST(ScopedFlagTest, GivesTheRestingValueHoweverTheScopeEnds) {
  const struct {
    const char* name;
    bool before;
    bool during;
    bool restoreOwn;  // `after` is the flag's own value
    bool after;
  } cases[] = {
      {"busy flag", false, true, false, false},
      {"busy flag already set is cleared", true, true, false, false},
      {"mode switched off and back on", true, false, true, true},
      {"mode switched off that was off", false, false, true, false},
      {"held on and given back", false, true, true, false},
  };
  for (const auto& c : cases) {
    for (bool failing : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (failing ? ", failing" : ""));
      bool flag = c.before;
      try {
        ScopedFlag guard(flag, c.during, c.restoreOwn ? flag : false);
        EXPECT_EQ(flag, c.during);
        if (failing) throw std::runtime_error("edit failed");
      } catch (const std::runtime_error&) {
      }
      EXPECT_EQ(flag, c.after);
    }
  }
}

TEST(ScopedFlagTest, NestedGuardsUnwindInTurn) {
  bool flag = false;
  {
    ScopedFlag outer(flag);
    {
      ScopedFlag inner(flag, false, flag);
      EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(flag) << "the inner guard gives back the outer one's value";
  }
  EXPECT_FALSE(flag);
}
