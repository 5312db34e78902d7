#include <gtest/gtest.h>
#include "app/PrefContainer.h"
TEST(PrefContainerSmoke, Starts) { PrefContainer p(QStringLiteral("Prefs")); EXPECT_EQ(p.Get(QStringLiteral("x")), QString()); }
