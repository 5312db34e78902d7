// Words as the live spelling, the spelling check and the word count see them.
#include <gtest/gtest.h>

#include "app/UtilityModule.h"
#include "spelling/WordMover.h"

TEST(WordCount, CountsWordsBetweenSeparators) {
  const struct {
    const char16_t* text;
    int words;
  } cases[] = {
      {u"", 0},
      {u" ,.;: ", 0},
      {u"don't", 1},
      {u"rock\u2019n\u2019roll", 1},
      {u"co-op", 2},
      {u"e-mail", 2},
      {u"3:30", 2},
      {u"now\u2014then", 1},  // em dash
      {u"now\u2013then", 2},  // en dash
      {u"\u201CHello,\u201D she said.", 3},
      {u"one\ntwo", 1},
      {u"one\rtwo", 2},
      {u"1999", 1},
      {u"caf\u00E9", 1},
      {u"one~two", 1},
      {u"  leading and trailing  ", 3},
      {u"wait\u2026what", 1},
      {u"no\u00A0break", 1},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(UtilityModule::WordCount(text), c.words) << text.toStdString();
  }
}

TEST(WordMover, FieldsWithTheirPlaces) {
  WordMoverUTF8 mover(QStringLiteral("\u201CCaf\u00E9,\u201D he said"));
  QStringList fields;
  QList<int> starts;
  while (mover.MoveNext()) {
    fields.append(mover.Field());
    starts.append(mover.Start());
    EXPECT_EQ(mover.Length(), mover.Field().size());
  }
  EXPECT_EQ(fields, (QStringList{"", "Caf\u00E9", "", "", "he", "said"}));
  EXPECT_EQ(starts, (QList<int>{1, 2, 7, 8, 9, 12}));

  mover.setData(QString());
  EXPECT_TRUE(mover.MoveNext());  // the empty text is one empty field
  EXPECT_EQ(mover.Length(), 0);
  EXPECT_FALSE(mover.MoveNext());
}
