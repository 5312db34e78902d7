// The selection style an editor keeps: the character style at the caret that typed characters
// take and the toolbar shows, the caret paragraph's format, the style a selection's characters
// share, and the SelChange event that tells the window.
#include <gtest/gtest.h>

#include "StyleTestSupport.h"

namespace {

class SelectionStyle : public StyleEditor {};

const QColor Blue(0, 0, 200);

// A character's own style: bold, italic or a colour; the record then has a style of its own.
void style(CanvasField& f, int position, bool bold, bool italic = false, QColor color = QColor(0, 0, 0)) {
  charProps& r = *f.props[position];
  r.bold = bold;
  r.italic = italic;
  r.textcolor = color;
  r.strikeout = false;
  r.hasStyle = bold || italic || color.rgb() != f.TextColor.rgb();
}

}  // namespace

TEST_F(SelectionStyle, TheCaretTakesTheStyleOfTheCharacterBeforeItInsideALine) {
  open();
  count();
  load(QStringLiteral("aBc"));
  style(*f, 2, true);
  caretAt(1);
  selChanges = 0;
  const bool expected[] = {false, true, false};  // after "a", "B", "c"
  for (bool bold : expected) {
    key(Qt::Key_Right);
    EXPECT_EQ(f->SelBold, bold) << "caret at " << f->SelStart;
    EXPECT_EQ(rememberedStyle(*f), selStyle(*f)) << "what was taken is remembered";
  }
  EXPECT_EQ(f->SelStart, 4);
}

TEST_F(SelectionStyle, AtTheStartOfALineTheStyleComesFromTheCharacterAfterTheCaret) {
  open();
  // A paragraph long enough to wrap: its second display line starts with a bold character,
  // after a plain space.
  load(QStringLiteral("word ").repeated(30));
  ASSERT_GE(f->lines, 2);
  const int lineStart = f->nLines.at(2);
  style(*f, lineStart, true);
  caretAt(lineStart);
  ASSERT_EQ(f->charPos, 1);
  EXPECT_TRUE(f->SelBold);
  // In an empty paragraph the nearest character before it that is no break gives the style.
  load(para("ab||cd"));
  style(*f, 2, false, true, Blue);
  caretAt(4);
  EXPECT_TRUE(f->SelItalic);
  EXPECT_EQ(f->SelColor, Blue);
  style(*f, 2, false);
  caretAt(1);
  caretAt(4);
  EXPECT_FALSE(f->SelItalic);
  EXPECT_EQ(f->SelColor, f->TextColor);
}

TEST_F(SelectionStyle, AfterTheLastBreakTheStyleIsPlainUnlessReturnWasJustTyped) {
  open();
  load(para("ab|"));
  style(*f, 2, true);
  caretAt(2);
  caretAt(4);
  EXPECT_FALSE(f->SelBold) << "the empty last line starts plain";
  // Return typed after a bold character carries bold to the new line.
  load(QStringLiteral("ab"));
  style(*f, 2, true);
  caretAt(3);
  ASSERT_TRUE(f->SelBold);
  key(Qt::Key_Return);
  EXPECT_TRUE(f->SelBold);
  type(QStringLiteral("x"));
  EXPECT_TRUE(f->props[4]->bold);
  // With the element switch's reset asked for, the new line starts plain and the request is used.
  load(QStringLiteral("ab"));
  style(*f, 2, true);
  caretAt(3);
  f->*StyleMemory::resetStyleFlag = true;
  key(Qt::Key_Return);
  EXPECT_FALSE(f->SelBold);
  EXPECT_FALSE(f->*StyleMemory::resetStyleFlag);
}

TEST_F(SelectionStyle, AnUnmovedCaretPutsTheRememberedStyleBackAndRaisesNoSelChange) {
  open();
  count();
  load(QStringLiteral("aBc"));
  style(*f, 2, true);
  caretAt(3);
  ASSERT_TRUE(f->SelBold);
  selChanges = 0;
  f->SelBold = false;
  f->setCaret();
  EXPECT_TRUE(f->SelBold);
  EXPECT_EQ(selChanges, 0);
  // Asked to take the style again, it reads the text and tells the window.
  f->props[2]->bold = false;
  f->props[2]->hasStyle = false;
  f->ForcesetStyle = true;
  f->setCaret();
  EXPECT_FALSE(f->SelBold);
  EXPECT_EQ(selChanges, 1);
  EXPECT_FALSE(f->ForcesetStyle) << "one request, one taking";
  // While the mouse button is down a move tells nobody; during a drag the style is not taken.
  f->NoSetStyle = true;
  caretAt(2);
  EXPECT_EQ(selChanges, 1);
  f->NoSetStyle = false;
  style(*f, 2, true);
  f->*StyleMemory::draggingFlag = true;
  caretAt(3);
  EXPECT_FALSE(f->SelBold) << "the remembered style while dragging";
  f->*StyleMemory::draggingFlag = false;
}

TEST_F(SelectionStyle, TheCaretParagraphsFormatFollowsEveryPlacement) {
  open([](EditField& e) { e.ScriptFormat = true; });
  count();
  loadScript(*f, {{1, "INT. ROOM"}, {3, "BOB"}, {5, "Hi."}});
  f->props[10]->alignment = 2;
  f->props[10]->LM = QStringLiteral("1.25");
  struct Place {
    int caret;
    int element, alignment;
    const char* lm;
  } places[] = {{1, 1, f->getAlignment(1), "0.00"},  {10, 1, f->getAlignment(1), "0.00"},
                {11, 3, 2, "1.25"},                  {14, 3, 2, "1.25"},
                {15, 5, f->getAlignment(5), "0.00"}, {18, 5, f->getAlignment(5), "0.00"}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.caret);
    caretAt(p.caret);
    EXPECT_EQ(f->SelElement, p.element);
    EXPECT_EQ(f->SelAlignment, p.alignment);
    EXPECT_EQ(f->SelLM, QString::fromLatin1(p.lm));
    EXPECT_EQ(f->SelSpaceBefore, f->props[f->getLastBreak(p.caret > 1 ? p.caret - 1 : 1)]->spacebefore);
  }
}

TEST_F(SelectionStyle, AKeyOwesItsSelChangeToTheRedrawAfterTyping) {
  open();
  count();
  load(QStringLiteral("Hello there"));
  caretAt(3);
  // The first key after loading redraws everything at once; the next is the fast redraw.
  key(Qt::Key_Right);
  QTest::qWait(300);
  selChanges = 0;
  key(Qt::Key_Right);
  EXPECT_EQ(selChanges, 0) << "not while the key is handled";
  EXPECT_TRUE(QTest::qWaitFor([this] { return selChanges == 1; }, 3000)) << "the typing timer delivers it";
  QTest::qWait(300);
  EXPECT_EQ(selChanges, 1) << "once";
}

// ---- The style a selection's characters share ----

TEST_F(SelectionStyle, TheCommonStyleOfTheSelectedCharacters) {
  struct Case {
    const char* name;
    std::function<void(CanvasField&)> records;  // on "abcd|ef", all plain and unstyled
    int start, length;
    CharStyle before;  // the selection style beforehand
    CharStyle expected;
  };
  const CharStyle plainStruck{false, false, false, true, QColor(0, 0, 0)};  // the field strikes out
  const CharStyle boldBlue{true, false, false, false, Blue};
  auto all = [](std::function<void(CanvasField&, int)> each) {
    return [each](CanvasField& c) {
      for (int p = 1; p <= c.propsUBound(); ++p) each(c, p);
    };
  };
  const Case cases[] = {
      {"every character bold", all([](CanvasField& c, int p) { style(c, p, true); }), 2, 3, {}, {true}},
      {"one styled character not bold", all([](CanvasField& c, int p) { style(c, p, p != 3, p == 3); }), 2, 3, {},
       {}},
      {"two colours", all([](CanvasField& c, int p) { style(c, p, true, false, p == 4 ? Blue : QColor(1, 2, 3)); }),
       2, 3, {}, {true}},
      {"one colour", all([](CanvasField& c, int p) { style(c, p, true, false, Blue); }), 2, 3, {}, boldBlue},
      {"an unstyled ordinary character ends the scan plain",
       all([](CanvasField& c, int p) { style(c, p, p != 3, false, p != 3 ? Blue : QColor(0, 0, 0)); }), 2, 3, boldBlue,
       plainStruck},
      {"unstyled breaks alone say nothing", [](CanvasField&) {}, 5, 1, boldBlue, boldBlue},
      {"styled breaks count", all([](CanvasField& c, int p) { style(c, p, true); }), 5, 1, {}, {true}},
      {"an empty selection says nothing", all([](CanvasField& c, int p) { style(c, p, true); }), 2, 0, boldBlue,
       boldBlue},
      {"a selection past the last record says nothing", all([](CanvasField& c, int p) { style(c, p, true); }), 6,
       5, boldBlue, boldBlue},
      {"a plain style on the first record takes no part",
       all([](CanvasField& c, int p) {
         style(c, p, p != 1);
         c.props[1]->hasStyle = true;
       }),
       1, 3, {}, {true}},
      {"an unstyled first record makes it plain", all([](CanvasField& c, int p) { style(c, p, p != 1); }), 1, 3,
       boldBlue, plainStruck},
  };
  open([](EditField& e) { e.StrikeOut = true; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(para("abcd|ef"));
    c.records(*f);
    f->SelStart = c.start;
    f->SelLength = c.length;
    f->SelBold = c.before.bold;
    f->SelItalic = c.before.italic;
    f->SelUnderline = c.before.underline;
    f->SelStrikeOut = c.before.strikeout;
    f->SelColor = c.before.color;
    f->checkStyle();
    EXPECT_EQ(selStyle(*f), c.expected);
  }
}
