// The text operations under the spelling engine.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "spelling/StringKit.h"

TEST(EditDistance, CountsSingleCharacterEdits) {
  const struct {
    const char* a;
    const char* b;
    int distance;
  } cases[] = {
      {"", "", 0},         {"", "abc", 3},        {"THE", "THE", 0},    {"TEH", "THE", 2},
      {"CAT", "CAST", 1},  {"CAST", "CAT", 1},    {"KAT", "CAD", 2},    {"RITE", "ROWDY", 4},
      {"kitten", "sitting", 3},                   {"caf\u00E9", "cafe", 1},
  };
  for (const auto& c : cases) {
    const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
    EXPECT_EQ(spelling::editDistance(a, b), c.distance) << c.a << " " << c.b;
    const int within = spelling::editDistanceWithin(a, b, 2);
    if (c.distance <= 2)
      EXPECT_EQ(within, c.distance) << c.a << " " << c.b;
    else
      EXPECT_GT(within, 2) << c.a << " " << c.b;
  }
}

TEST(EditDistance, TheBoundedScanAgreesWithTheFullTable) {
  // Short words over a small alphabet meet every shape of the band: long words take the heap path.
  QRandomGenerator random(39);
  auto word = [&](int maxLength) {
    QString w;
    const int n = int(random.bounded(maxLength + 1));
    for (int i = 0; i < n; ++i) w.append(QLatin1Char(char('a' + random.bounded(3))));
    return w;
  };
  for (int i = 0; i < 20000; ++i) {
    const int maxLength = i % 100 == 0 ? 90 : 8;
    const QString a = word(maxLength), b = word(maxLength);
    const int full = spelling::editDistance(a, b);
    for (int limit : {0, 1, 2, 3}) {
      const int within = spelling::editDistanceWithin(a, b, limit);
      if (full <= limit)
        ASSERT_EQ(within, full) << a.toStdString() << " " << b.toStdString() << " limit " << limit;
      else
        ASSERT_GT(within, limit) << a.toStdString() << " " << b.toStdString() << " limit " << limit;
    }
  }
}

TEST(TextArray, LooksUpWithoutRegardToCaseFirstOccurrenceWinning) {
  spelling::TextArray list{"Cat", "dog", "CAT", "\u00C9mile"};
  EXPECT_EQ(list.indexOf(QStringLiteral("cat")), 0);
  EXPECT_EQ(list.indexOf(QStringLiteral("DOG")), 1);
  EXPECT_EQ(list.indexOf(QStringLiteral("\u00E9mile")), 3);
  EXPECT_EQ(list.indexOf(QStringLiteral("emile")), -1);
  list.removeAt(0);
  EXPECT_EQ(list.indexOf(QStringLiteral("cat")), 1);  // the repeat takes over, at its new place
  list.removeAt(9);                                   // out of range: nothing
  EXPECT_EQ(list.count(), 3);
}

TEST(SplitLines, AnyLineEndAndNothingTrimmed) {
  EXPECT_EQ(spelling::splitLines(QString()), QStringList());
  EXPECT_EQ(spelling::splitLines(QStringLiteral("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(spelling::splitLines(QStringLiteral(" a \n\n")), (QStringList{" a ", ""}));
  EXPECT_EQ(spelling::splitLines(QStringLiteral("\n")), QStringList{QString()});
}

TEST(UpperCase, KeepsEveryCharacterInItsPlace) {
  EXPECT_EQ(spelling::upperCase(QStringLiteral("caf\u00E9 na\u00EFve")), QStringLiteral("CAF\u00C9 NA\u00CFVE"));
  EXPECT_EQ(spelling::upperCase(QStringLiteral("stra\u00DFe")), QStringLiteral("STRA\u00DFE"));  // no SS
  EXPECT_EQ(spelling::upperCase(QStringLiteral("\U0001F3ACx")), QStringLiteral("\U0001F3ACX"));
}
