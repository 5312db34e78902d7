// Replacing in a stored text and its style string: counts, case, whole words and formats.
#include <gtest/gtest.h>

#include "app/Methods.h"
#include "editor/StyleRecord.h"
#include "mainwindow/StyledReplace.h"

namespace {

// A style string of one paragraph whose characters take the given marks: ' ' plain, 'b' bold,
// 'i' italic; `alignment` and `element` for the paragraph.
QString styleOf(const QString& marks, int alignment = 0, int element = 0) {
  if (marks.isEmpty()) return QString();
  charPropsArray props = StyledReplace::setProps(QString(marks.size(), QLatin1Char('x')), QString());
  for (int i = 1; i <= marks.size(); ++i) {
    props[i]->bold = marks.at(i - 1) == QLatin1Char('b');
    props[i]->italic = marks.at(i - 1) == QLatin1Char('i');
  }
  props[1]->alignment = alignment;
  props[1]->element = element;
  return StyledReplace::getStyle(props);
}

// The marks of a text's characters, read back from its style string.
QString marksOf(const QString& text, const QString& style) {
  const charPropsArray props = StyledReplace::setProps(text, style);
  QString marks;
  for (int i = 1; i < props.size(); ++i)
    marks += props[i]->bold ? QLatin1Char('b') : props[i]->italic ? QLatin1Char('i') : QLatin1Char(' ');
  return marks;
}

}  // namespace

TEST(StyledReplace, TextsCountsCaseAndWholeWords) {
  struct Case {
    const char* text;
    const char* find;
    const char* replace;
    bool wholeWord, matchCase;
    const char* expected;
    int count;
  } cases[] = {
      {"aaa", "aa", "b", false, false, "ba", 1},  // the scan resumes after an occurrence
      {"cat and cat", "cat", "cats", false, false, "cats and cats", 2},
      {"NIGHT Night night", "night", "day", false, false, "DAY Day day", 3},
      {"call 42 now", "42", "forty", false, false, "call FORTY now", 1},  // no letters: all capitals
      {"Night night NIGHT", "Night", "day", false, true, "Day night NIGHT", 1},
      {"cat's cats (cat)", "cat", "dog", true, false, "dog's cats (dog)", 2},
      {"cat", "cat", "dog", true, false, "dog", 1},
      {"\u201Ccat\u201D", "cat", "dog", true, false, "\u201Cdog\u201D", 1},
      {"tomcat", "cat", "dog", true, false, "tomcat", 0},
      {"cat cat", "cat", "", false, false, " ", 2},
      {"a cat", "cat", "cat cat", false, false, "a cat cat", 1},  // a replacement is never scanned again
      {"", "cat", "dog", false, false, "", 0},
  };
  for (const Case& c : cases) {
    ReplaceRun run(QString::fromUtf8(c.find), QString::fromUtf8(c.replace), c.wholeWord, c.matchCase);
    const QString text = QString::fromUtf8(c.text);
    const QString style = styleOf(QString(text.size(), QLatin1Char(' ')));
    Methods::FoundWord = false;
    const auto result = StyledReplace::replaceStyledText(text, &style, run);
    EXPECT_EQ(result.text, QString::fromUtf8(c.expected)) << c.text;
    EXPECT_EQ(run.count, c.count) << c.text;
    EXPECT_EQ(Methods::FoundWord, c.count > 0) << c.text;
    // Without a style string only the text comes back, the same text.
    ReplaceRun titleRun(QString::fromUtf8(c.find), QString::fromUtf8(c.replace), c.wholeWord, c.matchCase);
    const auto title = StyledReplace::replaceStyledText(text, nullptr, titleRun);
    EXPECT_EQ(title.text, QString::fromUtf8(c.expected)) << c.text;
    EXPECT_TRUE(title.style.isEmpty());
  }
  Methods::FoundWord = false;
}

TEST(StyledReplace, EachCharacterKeepsItsFormatAndAReplacementTakesTheFirstReplacedOnes) {
  // "xaby": a bold, b italic; "ab" becomes "WXYZ", all bold; x and y keep theirs.
  ReplaceRun run(QStringLiteral("ab"), QStringLiteral("WXYZ"), false, false);
  const QString given = styleOf(QStringLiteral(" bi "));
  const auto grown = StyledReplace::replaceStyledText(QStringLiteral("xaby"), &given, run);
  EXPECT_EQ(grown.text, QStringLiteral("xWXYZy"));
  EXPECT_EQ(marksOf(grown.text, grown.style), QStringLiteral(" bbbb "));

  // Shrinking: "abcd" italic c, "bc" becomes "Q" bold (b was bold).
  ReplaceRun shrink(QStringLiteral("bc"), QStringLiteral("q"), false, false);
  const QString style = styleOf(QStringLiteral(" bi "));
  const auto shrunk = StyledReplace::replaceStyledText(QStringLiteral("abcd"), &style, shrink);
  EXPECT_EQ(shrunk.text, QStringLiteral("aqd"));
  EXPECT_EQ(marksOf(shrunk.text, shrunk.style), QStringLiteral(" b "));
}

TEST(StyledReplace, DeletingTheFirstWordKeepsTheFirstParagraphsFormat) {
  // A centred, bold first paragraph of element 3 loses its first word.
  const QString style = styleOf(QStringLiteral("bbbbbbbbb"), 1, 3);
  ReplaceRun run(QStringLiteral("Bold "), QString(), false, true);
  const auto result = StyledReplace::replaceStyledText(QStringLiteral("Bold text"), &style, run);
  EXPECT_EQ(result.text, QStringLiteral("text"));
  const charPropsArray props = StyledReplace::setProps(result.text, result.style);
  ASSERT_EQ(props.size(), 5);
  EXPECT_TRUE(props[1]->isLineBreak);
  EXPECT_EQ(props[1]->alignment, 1);
  EXPECT_EQ(props[1]->element, 3);
  EXPECT_FALSE(props[1]->bold);
  EXPECT_TRUE(props[2]->bold);

  // The whole text replaced by nothing: a note keeps one paragraph record, a step's text none.
  ReplaceRun all(QStringLiteral("Bold text"), QString(), false, false);
  const auto note = StyledReplace::replaceStyledText(QStringLiteral("Bold text"), &style, all, true);
  EXPECT_EQ(note.text, QString());
  const charPropsArray kept = StyledReplace::setProps(QStringLiteral("x"), note.style);
  EXPECT_EQ(note.style.count(stylestring::Terminator), 1);
  EXPECT_EQ(kept[1]->alignment, 1);
  EXPECT_EQ(kept[1]->element, 3);
  const auto step = StyledReplace::replaceStyledText(QStringLiteral("Bold text"), &style, all, false);
  EXPECT_EQ(step.style, QString());
  // A note without a style string is never repaired.
  const QString none;
  EXPECT_EQ(StyledReplace::replaceStyledText(QStringLiteral("Bold text"), &none, all, true).style, QString());
  Methods::FoundWord = false;
}
