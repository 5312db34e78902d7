// What counts as a word: runs between separators, where the apostrophe and the tilde join a word
// and most punctuation, the dashes but the em dash, curly double quotes and bullets split words.
#include <gtest/gtest.h>

#include "app/UtilityModule.h"

TEST(WordCount, CountsRunsBetweenSeparators) {
  const struct {
    const char16_t* text;
    int words;
  } cases[] = {
      {u"", 0},
      {u"   ", 0},
      {u"word", 1},
      {u"  two   words  ", 2},
      {u"(cont'd)", 1},
      {u"don't", 1},
      {u"(MORE)", 1},
      {u"\u00A9 Draft Date", 3},
      {u"FADE IN:\rCUT TO:", 4},
      {u"INT. KITCHEN - NIGHT", 3},
      {u"one\ttwo\nthree\rfour", 3},  // a line feed joins (paragraphs end with CR), a CR splits
      {u"well...maybe", 2},
      {u"a,b;c:d!e?f", 6},
      {u"x[y]z{w}v|u", 6},  // "|" is no separator: "v|u" is one run
      {u"left\u2013right", 2},         // en dash
      {u"left\u2014right", 1},         // em dash joins
      {u"\u201Cquoted\u201D", 1},      // curly double quotes
      {u"\u201Alow\u2019", 1},         // low single quote splits, the right single quote joins
      {u"\u2022 bullet\u2022point", 2},
      {u"~tilde~", 1},
      {u"caf\u00E9 na\u00EFve", 2},
      {u"12.5%", 2},
      {u"\U0001F3AC clap", 2},  // a sign outside the basic plane is a word of its own
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(UtilityModule::WordCount(text), c.words) << text.toStdString();
  }
}
