// Moving, cutting and trimming style strings as text.
#include <gtest/gtest.h>

#include "AssemblyTestSupport.h"
#include "output/ExportModule.h"

using namespace outputtest;

namespace {

const char* const F = "00000000000000000000.000.00";

// Runs at the given positions, each with flags that name its place in the list.
QString runs(std::initializer_list<int> positions) {
  QString out;
  int i = 0;
  for (int p : positions) {
    QString flags = QLatin1String(F);
    flags[0] = QChar('1' + i++);
    out += QString::number(p) + QLatin1Char('|') + flags + Sep;
  }
  return out;
}

}  // namespace

TEST(StyleShift, GetStyleAndChopStyle) {
  struct Case {
    const char* name;
    QString got, expected;
  } cases[] = {
      {"EmptyStyle", ExportModule::getStyle({}, 3, 0), {}},
      {"MovedBehindPos", ExportModule::getStyle(runs({1, 5, 9}), 3, 5), runs({1, 5, 12})},
      {"PosZeroMovesAll", ExportModule::getStyle(runs({1, 5, 9}), 20, 0), runs({21, 25, 29})},
      {"Shrinking", ExportModule::getStyle(runs({1, 5, 12}), -4, 5), runs({1, 5, 8})},
      {"RunInsideAReplacedStretch", ExportModule::getStyle(runs({1, 5, 7}), -5, 5), runs({1, 5, 2})},
      // Never below the first character: the run stays later in the string and styles what follows.
      {"NeverBelowOne", ExportModule::getStyle(runs({1, 2, 4}), -6, 1), runs({1, 1, 1})},
      {"DeltaZeroNormalises",
       ExportModule::getStyle(QStringLiteral("01|") + F + QStringLiteral("|x") + Sep + Sep + QStringLiteral("5|") + F, 0,
                              0),
       QStringLiteral("1|") + F + Sep + QStringLiteral("5|") + F + Sep},
      {"DamagedRunsGo", ExportModule::getStyle(QStringLiteral("abc") + Sep + QStringLiteral("x|") + F + Sep + runs({2}), 1, 0),
       runs({3})},
      {"ChopKeepsUpToPos", ExportModule::chopStyle(runs({1, 5, 9}), 5), runs({1, 5})},
      {"ChopAtZero", ExportModule::chopStyle(runs({1, 5, 9}), 0), {}},
      {"ChopReadsToTheEnd", ExportModule::chopStyle(runs({1, 9, 3}), 5), runs({1, 5}).replace(QStringLiteral("5|2"), QStringLiteral("3|3"))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(StyleShift, ChopLastBreakTakesARunWithEachTrailingBreak) {
  struct Case {
    const char* text;
    QString style;
    int count;
    const char* textLeft;
    QString styleLeft;
  } cases[] = {
      {"abc¶¶", runs({1, 4, 5}), 0, "abc", runs({1})},
      {"abc¶¶", runs({1, 4, 5}), 1, "abc¶", runs({1, 4})},
      {"abc¶¶", runs({1, 4, 5}), -1, "abc", runs({1})},
      {"abc¶¶", runs({1, 4, 5}), 7, "abc", runs({1})},
      {"abc", runs({1}), 0, "abc", runs({1})},
      {"", runs({1}), 0, "", runs({1})},
      {"abc¶\n", runs({1, 4}), 0, "abc¶\n", runs({1, 4})},
      // More breaks than runs: every break goes, the style string empties and stays empty.
      {"a¶¶¶", runs({1}), 0, "a", {}},
      {"¶¶", QString(Sep), 0, "", {}},
  };
  for (const Case& c : cases) {
    QString text = T(c.text), style = c.style;
    ExportModule::chopLastBreak(text, style, c.count);
    EXPECT_EQ(text, T(c.textLeft)) << c.text << " count " << c.count;
    EXPECT_EQ(style, c.styleLeft) << c.text << " count " << c.count;
  }
}
