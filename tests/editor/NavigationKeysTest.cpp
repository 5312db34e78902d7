// Shift and Command with the navigation keys, through real key events: the selection grows and
// shrinks from its anchor by characters, lines, words, paragraphs, screens and to the ends; the
// Command keys move the caret by words and paragraphs.
#include "KeyTestSupport.h"

namespace {

const QChar CR(13);

class Navigation : public KeyEditor {
 protected:
  QString state() const {
    if (f->TextSelected && f->SelLength > 0) return QStringLiteral("%1+%2").arg(f->SelStart).arg(f->SelLength);
    return QStringLiteral("caret %1").arg(f->SelStart);
  }

  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  struct Case {
    const char* what;
    int caret;         // where the caret starts, or the selection's start
    int length;        // a selection made beforehand, 0 for none
    QString direction;  // the direction a mouse selection left
    QList<Press> keys;
    QString expected;
  };
  void run(const Case& c) {
    f->DeselectText();
    caretAt(c.caret);
    if (c.length > 0) {
      f->setSelection(c.caret, c.length, true);
      f->dragSelected = c.direction;
    }
    for (const Press& p : c.keys) key(p.key, p.modifiers);
    EXPECT_EQ(state(), c.expected) << c.what;
  }
};

constexpr auto S = Qt::ShiftModifier;
constexpr auto SC = Qt::ShiftModifier | Qt::ControlModifier;
constexpr auto C = Qt::ControlModifier;

TEST_F(Navigation, ShiftKeysMoveOneEndFromTheAnchor) {
  open(400, 300);
  // "one two\r" 1-8, "three four\r" 9-19, "five" 20-23.
  load(QStringLiteral("one two") + CR + QStringLiteral("three four") + CR + QStringLiteral("five"));
  ASSERT_EQ(f->lines, 3);
  const Case cases[] = {
      {"Shift+Right selects the character after the caret", 5, 0, {}, {{Qt::Key_Right, S}}, "5+1"},
      {"Shift+Right at the end of the text", 24, 0, {}, {{Qt::Key_Right, S}}, "caret 24"},
      {"Shift+Left then Shift+Right collapse to the caret", 5, 0, {}, {{Qt::Key_Left, S}, {Qt::Key_Right, S}}, "caret 5"},
      {"dragged right to left: Shift+Left grows the start", 5, 3, "RightToLeft", {{Qt::Key_Left, S}}, "4+4"},
      {"dragged left to right: Shift+Left shrinks the end", 5, 3, "LeftToRight", {{Qt::Key_Left, S}}, "5+2"},
      {"Shift+Up on the first line: from position 1", 3, 0, {}, {{Qt::Key_Up, S}}, "1+2"},
      {"Shift+Down on the last line: to the end", 21, 0, {}, {{Qt::Key_Down, S}}, "21+3"},
      {"Shift+Down onto a shorter line: before its last character", 16, 0, {}, {{Qt::Key_Down, S}}, "16+7"},
      {"anchored at its end, Shift+Down starts at the anchor", 5, 3, "RightToLeft", {{Qt::Key_Down, S}}, "8+8"},
      {"Shift+Home: from the line's start to the anchor", 13, 0, {}, {{Qt::Key_Home, S}}, "9+4"},
      {"Shift+Home drops what lies right of the anchor", 13, 0, {}, {{Qt::Key_Right, S}, {Qt::Key_Right, S}, {Qt::Key_Home, S}}, "9+4"},
      {"Shift+Command+Home: from position 1", 13, 0, {}, {{Qt::Key_Home, SC}}, "1+12"},
      {"Shift+End: through the line's carriage return", 13, 0, {}, {{Qt::Key_End, S}}, "13+7"},
      {"Shift+Command+End: to the end of the text", 13, 0, {}, {{Qt::Key_End, SC}}, "13+11"},
      {"Shift+Command+Right: up to the next break", 1, 0, {}, {{Qt::Key_Right, SC}}, "1+3"},
      {"Shift+Command+Down: up to the paragraph's end", 10, 0, {}, {{Qt::Key_Down, SC}}, "10+9"},
      {"Shift+Command+Left shrinks a rightwards selection word by word", 9, 0, {},
       {{Qt::Key_Right, SC}, {Qt::Key_Right, SC}, {Qt::Key_Left, SC}}, "9+6"},
      {"... and past the anchor takes the word before it", 9, 0, {},
       {{Qt::Key_Right, SC}, {Qt::Key_Right, SC}, {Qt::Key_Left, SC}, {Qt::Key_Left, SC}}, "5+4"},
      {"Page Down: a screen below the last visible line, here the end", 5, 0, {}, {{Qt::Key_PageDown, S}}, "5+19"},
      {"Page Up near the top: from the first line at the anchor column", 13, 0, {}, {{Qt::Key_PageUp, S}}, "5+8"},
  };
  for (const Case& c : cases) run(c);
}

TEST_F(Navigation, ShiftKeysKeepTheFinalStepMarkerOut) {
  open(400, 300, [](KeyField& k) { k.FullContentMode = true; });
  load(QStringLiteral("one two") + CR);
  for (int p = 1; p <= f->propsUBound(); ++p) f->props[p]->stepNumber = 1;
  const Case cases[] = {
      {"Shift+Right before the marker", 8, 0, {}, {{Qt::Key_Right, S}}, "caret 8"},
      {"Shift+Command+End stops before it", 5, 0, {}, {{Qt::Key_End, SC}}, "5+3"},
      {"Command+End puts the caret before it", 2, 0, {}, {{Qt::Key_End, C}}, "caret 8"},
  };
  for (const Case& c : cases) run(c);
}

TEST_F(Navigation, CommandArrowsMoveByWordsAndParagraphs) {
  open(400, 300);
  // "one two  three\r" 1-15, "four five\r" 16-25, "six" 26-28.
  load(QStringLiteral("one two  three") + CR + QStringLiteral("four five") + CR + QStringLiteral("six"));
  const Case cases[] = {
      {"Left inside a word: its start", 6, 0, {}, {{Qt::Key_Left, C}}, "caret 5"},
      {"Left at a word's start: the word before", 5, 0, {}, {{Qt::Key_Left, C}}, "caret 1"},
      {"Left over a run of breaks", 10, 0, {}, {{Qt::Key_Left, C}}, "caret 5"},
      {"Right before a space: past the next word", 4, 0, {}, {{Qt::Key_Right, C}}, "caret 10"},
      {"Right inside a word: the next word's start", 6, 0, {}, {{Qt::Key_Right, C}}, "caret 10"},
      {"Right after the last break: the end", 27, 0, {}, {{Qt::Key_Right, C}}, "caret 29"},
      {"Down inside a paragraph: its end", 2, 0, {}, {{Qt::Key_Down, C}}, "caret 15"},
      {"Down at a paragraph's end: the next one's end", 15, 0, {}, {{Qt::Key_Down, C}}, "caret 25"},
      {"Down in the last paragraph: the end", 26, 0, {}, {{Qt::Key_Down, C}}, "caret 29"},
      {"Up inside a paragraph: its start", 18, 0, {}, {{Qt::Key_Up, C}}, "caret 16"},
      {"Up at a paragraph's start: the one before", 16, 0, {}, {{Qt::Key_Up, C}}, "caret 1"},
      {"Home drops the selection", 10, 3, {}, {{Qt::Key_Home, C}}, "caret 1"},
      {"End drops the selection", 10, 3, {}, {{Qt::Key_End, C}}, "caret 29"},
      {"Option held: nothing", 6, 0, {}, {{Qt::Key_Left, C | Qt::AltModifier}}, "caret 6"},
  };
  for (const Case& c : cases) run(c);
}

TEST_F(Navigation, KeyboardSelectionScrollsItsMovingEndIntoView) {
  open(300, 100);
  QString text;
  for (int i = 1; i <= 30; ++i) text += QStringLiteral("row %1").arg(i, 2, 10, QLatin1Char('0')) + CR;
  load(text);
  ASSERT_EQ(f->firstline, 1);
  for (int i = 0; i < 12; ++i) key(Qt::Key_Down, S);
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_GE(f->lastline, f->endline) << "the last selected line is in view";
  EXPECT_GT(f->firstline, 1);
  // Back above the view with the anchor at the end: the first line comes into view again.
  f->DeselectText();
  caretAt(int(f->Text.size()));
  // The anchor's line leaves the view on the way: the anchor stays all the same.
  for (int i = 0; i < 30; ++i) key(Qt::Key_Up, S);
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(f->firstline, 1);
}

TEST_F(Navigation, NavigationKeysAndLineTexts) {
  open(400, 300);
  load(QStringLiteral("one") + CR + QStringLiteral("two"));
  EXPECT_TRUE(CanvasField::navigationKey(QString(QChar(11))));
  EXPECT_FALSE(CanvasField::navigationKey(QStringLiteral("a")));
  EXPECT_FALSE(CanvasField::navigationKey(QString()));
  EXPECT_EQ(f->getTextOnLine(1), QStringLiteral("one") + CR);
  EXPECT_EQ(f->getTextOnLine(2), QStringLiteral("two"));
  EXPECT_EQ(f->getTextOnLine(9), QStringLiteral("two")) << "past the last line: the last line";
}

}  // namespace
