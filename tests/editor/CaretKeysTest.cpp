// The caret placed in pixels and moved by the arrow, Home, End, Page Up and Page Down keys, on
// wrapped, justified and parenthetical lines, driven by real key events.
#include <QFontMetricsF>

#include "KeyTestSupport.h"

namespace {

const QChar CR(13);

class CaretKeys : public KeyEditor {
 protected:
  // Sum of the table widths of positions [from, to).
  int widths(int from, int to, bool upper = false) {
    int w = 0;
    for (int p = from; p < to; ++p) w += f->getStringWidth(p, upper);
    return w;
  }
  int column() const { return f->charPos; }
};

// Three display lines from one paragraph, then a second paragraph.
const QString wrapped = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");

TEST_F(CaretKeys, LeftAndRightCrossDisplayLinesOneCharacterAtATime) {
  open(200, 300);
  load(wrapped + CR + QStringLiteral("end"));
  ASSERT_GE(f->lines, 3);
  const int line1 = int(f->lineText(1).size());
  ASSERT_TRUE(f->lineText(1).endsWith(QLatin1Char(' '))) << "broken at a space";
  // Right up to the trailing space of line 1, then on to column 1 of line 2: one position each.
  for (int i = 1; i < line1; ++i) key(Qt::Key_Right);
  EXPECT_EQ(f->currentline, 1);
  EXPECT_EQ(column(), line1);
  EXPECT_EQ(f->SelStart, line1);
  key(Qt::Key_Right);
  EXPECT_EQ(f->currentline, 2);
  EXPECT_EQ(column(), 1);
  EXPECT_EQ(f->SelStart, line1 + 1);
  // Left from column 1 goes before the last character of the line above, one position back.
  key(Qt::Key_Left);
  EXPECT_EQ(f->currentline, 1);
  EXPECT_EQ(column(), line1);
  EXPECT_EQ(f->SelStart, line1);
  // The ends of the text hold the caret.
  caretAt(1);
  key(Qt::Key_Left);
  EXPECT_EQ(f->SelStart, 1);
  caretAt(int(f->Text.size()) + 1);
  key(Qt::Key_Right);
  EXPECT_EQ(f->SelStart, f->Text.size() + 1);
  EXPECT_EQ(f->currentline, f->lines);
  EXPECT_EQ(keyDowns, line1 + 3);
}

TEST_F(CaretKeys, HomeAndEndStopAtTheDisplayLinesEnds) {
  open(200, 300);
  load(wrapped + CR + CR + QStringLiteral("end"));
  const int line1 = int(f->lineText(1).size());
  caretAt(3);
  key(Qt::Key_End);
  EXPECT_EQ(column(), line1 + 1) << "after the trailing space of a line broken at a space";
  EXPECT_EQ(f->SelStart, line1 + 1);
  key(Qt::Key_Home);
  EXPECT_EQ(column(), 1);
  EXPECT_EQ(f->SelStart, 1);
  // The paragraph's last line: before its carriage return. The empty paragraph: column 1.
  const int lastOfParagraph = f->getLine(int(wrapped.size()));
  caretAt(f->nLines.at(lastOfParagraph));
  key(Qt::Key_End);
  EXPECT_EQ(f->SelStart, wrapped.size() + 1);
  EXPECT_EQ(f->Text.at(f->SelStart - 1), CR);
  caretAt(int(wrapped.size()) + 2);
  key(Qt::Key_End);
  EXPECT_EQ(column(), 1);
  EXPECT_EQ(f->SelStart, wrapped.size() + 2);
}

TEST_F(CaretKeys, UpAndDownAimAtTheCaretsX) {
  open(400, 300);
  // Monospaced lines: the same x is the same column where the line is long enough.
  load(QStringLiteral("0123456789\rab\r0123456789\r\r0123456789"));
  caretAt(7);  // before "6" of line 1
  const int x = f->XPos;
  key(Qt::Key_Down);
  EXPECT_EQ(f->currentline, 2);
  EXPECT_EQ(f->SelStart, 14) << "the short line's end, before its carriage return";
  key(Qt::Key_Down);
  EXPECT_EQ(f->currentline, 3);
  // No remembered column: the x of the short line's end decides.
  EXPECT_EQ(column(), 3);
  caretAt(23);  // line 3, before "8"
  EXPECT_EQ(f->XPos, x + 2 * f->getStringWidth(1, false));
  key(Qt::Key_Down);
  EXPECT_EQ(f->currentline, 4);
  EXPECT_EQ(column(), 1) << "an empty paragraph takes column 1";
  key(Qt::Key_Down);
  EXPECT_EQ(f->currentline, 5);
  key(Qt::Key_Down);
  EXPECT_EQ(f->currentline, 5) << "Down on the last line stays";
  caretAt(3);
  key(Qt::Key_Up);
  EXPECT_EQ(f->SelStart, 3) << "Up on the first line stays";
}

TEST_F(CaretKeys, ColumnSearchTakesTheCharacterThatReachesTheX) {
  open(400, 300);
  load(QStringLiteral("abcdef\rabcdef"));
  caretAt(1);
  const int w = f->getStringWidth(1, false);
  const int start = f->XPos;
  f->currentline = 2;
  // A character whose right edge reaches x - 1 takes the caret to its right edge.
  struct Case {
    int x, column;
  };
  for (const Case c : {Case{start, 1}, Case{start + 1, 2}, Case{start + w + 1, 2}, Case{start + w + 2, 3},
                       Case{start + 6 * w + 40, 7}}) {
    EXPECT_EQ(f->columnAt(f->lineText(2), c.x, false), c.column) << "x " << c.x;
  }
}

TEST_F(CaretKeys, UpStopsBeforeATrailingSpaceDownAfterIt) {
  open(200, 300);
  load(wrapped + CR + QStringLiteral("                                                      "));
  ASSERT_GE(f->lines, 3);
  const int line1 = int(f->lineText(1).size());
  // A caret far right on line 2 goes up to the end of line 1: before its trailing space.
  caretAt(f->nLines.at(3) - 1);
  key(Qt::Key_End);
  key(Qt::Key_Up);
  EXPECT_EQ(f->currentline, 1);
  EXPECT_EQ(column(), line1);
  // From the far right of a later line, Down onto a line broken at a space: after the space.
  caretAt(1);
  key(Qt::Key_End);
  const int end1 = f->XPos;
  f->XPos = end1 + 200;
  key(Qt::Key_Down);
  EXPECT_EQ(f->currentline, 2);
  EXPECT_EQ(column(), int(f->lineText(2).size()) + (f->lineText(2).endsWith(CR) ? 0 : 1));
}

TEST_F(CaretKeys, JustifiedLinesCountTheirSpreadSpaces) {
  open(300, 300);
  load(wrapped + CR + QStringLiteral("x"), styleRecord(1, false, 0, true) + QString());
  f->props[1]->alignment = 3;
  f->Redraw = true;
  f->renderText(true);
  const QString entry = f->xOffset.value(1);
  ASSERT_TRUE(entry.endsWith(QStringLiteral(":3")));
  const double gap = entry.section(QLatin1Char(':'), 0, 0).toDouble();
  ASSERT_GT(gap, f->getStringWidth(6, false)) << "the line is spread";
  // After "alpha beta ": two spaces at the spread width.
  caretAt(12);
  const int lm = f->getLM(1);
  EXPECT_EQ(f->XPos, int(lm + widths(1, 6) + gap + widths(7, 11) + gap));
  // Up from the line below aims at that x and finds the column by the spread widths too.
  const int x = f->XPos;
  caretAt(f->nLines.at(2));
  f->XPos = x;
  key(Qt::Key_Up);
  EXPECT_EQ(f->SelStart, 12);
}

TEST_F(CaretKeys, ParentheticalContinuationLinesHangUnderTheBracket) {
  open(700, 300, [](KeyField& k) {
    k.ScriptFormat = true;
  });
  loadElements(*f, {{3, QStringLiteral("MARY")},
                    {4, QStringLiteral("(looking out of the window at the rain and the long grey street beyond)")}});
  const int first = f->getLine(6), second = first + 1;
  ASSERT_GT(f->lines, second - 1) << "the parenthetical wraps";
  caretAt(f->nLines.at(second));
  const int lm = f->getLM(f->getLastBreak(f->nLines.at(second) - 1));
  EXPECT_EQ(f->XPos, lm + int(f->bracketWidth * double(f->zoomratio))) << "column 1 of a continuation line";
  // Its first line starts at the margin itself, where the bracket stands.
  caretAt(f->nLines.at(first));
  EXPECT_EQ(f->XPos, lm);
  // Up from column 1 of the continuation keeps the x: column 2 of the first line, after "(".
  caretAt(f->nLines.at(second));
  key(Qt::Key_Up);
  EXPECT_EQ(f->currentline, first);
  EXPECT_EQ(column(), 2);
}

TEST_F(CaretKeys, EmptyTextTakesTheFirstParagraphsAlignment) {
  open(300, 200);
  load(QString());
  const int W = f->getWidth();
  struct Case {
    int alignment;
    int x;
  };
  for (const Case c : {Case{0, f->getLM(1)}, Case{3, f->getLM(1)}, Case{2, W - f->getRM(1)}}) {
    f->props[1]->alignment = c.alignment;
    f->setCaret();
    EXPECT_EQ(f->XPos, c.x) << "alignment " << c.alignment;
  }
  f->props[1]->alignment = 1;
  f->setCaret();
  const int cr = int(QFontMetricsF(f->makeFont(12, false, false, false)).horizontalAdvance(CR) * double(f->zoomratio));
  EXPECT_EQ(f->XPos, int((W - cr) / 2.0)) << "centred on the width of one carriage return";
}

TEST_F(CaretKeys, CaretNeverStandsInsideASurrogatePair) {
  open(300, 200);
  const QString face = QString::fromUcs4(U"\U0001F600");
  load(QStringLiteral("a") + face + QStringLiteral("b"));
  caretAt(2);
  key(Qt::Key_Right);
  EXPECT_EQ(f->SelStart, 4);
  key(Qt::Key_Left);
  EXPECT_EQ(f->SelStart, 2);
  key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(f->SelLength, 2);
  EXPECT_EQ(f->SelText, face);
}

TEST_F(CaretKeys, ArrowsCollapseASelectionToItsEnds) {
  open(300, 200);
  load(QStringLiteral("one two three"));
  struct Case {
    Qt::Key key;
    int selStart;
  };
  for (const Case c : {Case{Qt::Key_Left, 5}, Case{Qt::Key_Up, 5}, Case{Qt::Key_Home, 5}, Case{Qt::Key_Right, 8},
                       Case{Qt::Key_Down, 8}, Case{Qt::Key_End, 8}}) {
    f->setSelection(5, 3, true);
    f->renderSelection();
    ASSERT_TRUE(f->TextSelected);
    key(c.key);
    EXPECT_FALSE(f->TextSelected) << c.key;
    EXPECT_EQ(f->SelStart, c.selStart) << c.key;
  }
}

TEST_F(CaretKeys, PageKeysMoveAScreenAndPlaceTheCaretOnTheFirstLine) {
  open(300, 200);
  QStringList rows;
  for (int i = 1; i <= 60; ++i) rows << QStringLiteral("row %1").arg(i);
  load(rows.join(CR));
  ASSERT_EQ(f->lines, 60);
  const int screen = f->linesperscreen;
  ASSERT_GT(screen, 3);
  key(Qt::Key_PageDown);
  EXPECT_EQ(f->firstline, 1 + screen);
  EXPECT_EQ(f->currentline, f->firstline);
  EXPECT_EQ(column(), 1);
  EXPECT_EQ(f->SelStart, f->nLines.at(f->firstline));
  key(Qt::Key_PageDown);
  key(Qt::Key_PageUp);
  EXPECT_EQ(f->firstline, 1 + screen);
  EXPECT_EQ(f->SelStart, f->nLines.at(1 + screen));
  // Near the end the view stops at the end of the text; then the caret goes to the last line's end.
  for (int i = 0; i < 20; ++i) key(Qt::Key_PageDown);
  EXPECT_EQ(f->lastline, 60);
  EXPECT_EQ(f->SelStart, f->Text.size() + 1);
  const int first = f->firstline;
  key(Qt::Key_PageDown);
  EXPECT_EQ(f->firstline, first);
  EXPECT_EQ(f->SelStart, f->Text.size() + 1);
  // Page Up with the first line in view sends the caret to the start.
  for (int i = 0; i < 20; ++i) key(Qt::Key_PageUp);
  EXPECT_EQ(f->firstline, 1);
  EXPECT_EQ(f->SelStart, 1);
}

TEST_F(CaretKeys, PageKeysWithoutAScrollBarGoToTheTextsEnds) {
  open(300, 200);
  f->myVerticalScrollbar = nullptr;
  load(QStringLiteral("one\rtwo\rthree"));
  caretAt(6);
  key(Qt::Key_PageDown);
  EXPECT_EQ(f->SelStart, f->Text.size() + 1);
  key(Qt::Key_PageUp);
  EXPECT_EQ(f->SelStart, 1);
}

}  // namespace
