// The crash report's system lines, from given readings and from this machine.
#include <gtest/gtest.h>

#include "app/UtilityModule.h"

TEST(SystemReport, ReadingsBecomeFourLabelledLinesInDecimalUnits) {
  using UtilityModule::SystemReadings;
  const qint64 gib = 1073741824;
  const struct {
    SystemReadings readings;
    const char* expected;
  } cases[] = {
      {{QStringLiteral("Debian GNU/Linux 12"), gib, QStringLiteral("x86_64"), qint64(2000000000)},
       "OS Version:\t\tDebian GNU/Linux 12\nRAM Size:\t\t1.02 GB\nCPU Type:\t\tIntel\nCPU Speed:\t\t2.00 GHz\n"},
      // Beyond 32 bits: 8 GiB and a 3.6 GHz clock.
      {{QStringLiteral("X"), 8 * gib, QStringLiteral("arm64"), qint64(3600000000)},
       "OS Version:\t\tX\nRAM Size:\t\t8.19 GB\nCPU Type:\t\tarm64\nCPU Speed:\t\t3.60 GHz\n"},
      {{QStringLiteral("X"), qint64(2147483647), QStringLiteral("i386"), qint64(999)},
       "OS Version:\t\tX\nRAM Size:\t\t2.05 GB\nCPU Type:\t\tIntel\nCPU Speed:\t\t0.00 GHz\n"},
      {{}, "OS Version:\t\tUnknown\nRAM Size:\t\tUnknown\nCPU Type:\t\tUnknown\nCPU Speed:\t\tUnknown\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UtilityModule::GetSystemInformation(c.readings), QString::fromUtf8(c.expected)) << c.expected;

  // This machine: four lines, memory read in full.
  const QString here = UtilityModule::GetSystemInformation();
  EXPECT_EQ(here.count(QLatin1Char('\n')), 4);
  EXPECT_TRUE(here.endsWith(QLatin1Char('\n')));
  const auto readings = UtilityModule::readSystem();
  ASSERT_TRUE(readings.ramBytes.has_value());
  EXPECT_GT(*readings.ramBytes, qint64(1) << 28);
}
