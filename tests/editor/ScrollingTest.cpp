// The view following the caret: vertical scrolling by the line walk through the scroll bar, the
// caret's YPos, horizontal following (its worked values), and resizing.
#include <cmath>

#include "KeyTestSupport.h"

namespace {

const QChar CR(13);

class Scrolling : public KeyEditor {
 protected:
  void loadRows(int count) {
    QStringList rows;
    for (int i = 1; i <= count; ++i) rows << QStringLiteral("row %1").arg(i);
    load(rows.join(CR));
  }
};

TEST_F(Scrolling, CaretBelowTheScreenComesBackAFifthOfAScreenDown) {
  open(300, 250);
  loadRows(200);
  const int screen = f->linesperscreen;
  ASSERT_GE(screen, 10);
  f->moveCaretTo(f->nLines.at(100));
  f->scrollCheck(0);
  const int expected = 100 - int(std::lround(screen / 5.0));
  EXPECT_EQ(bar->value(), expected);
  EXPECT_EQ(f->firstline, expected) << "the bar's handler scrolled the view";
  EXPECT_TRUE(f->lineText(100).startsWith(QStringLiteral("row 100")));
  // On screen: nothing moves.
  f->moveCaretTo(f->nLines.at(101));
  f->scrollCheck(0);
  EXPECT_EQ(f->firstline, expected);
  // Above the screen, by keys: the same fifth of a screen.
  caretAt(f->nLines.at(expected));
  key(Qt::Key_Up);
  EXPECT_EQ(f->firstline, expected - 1 - int(std::lround(f->linesperscreen / 5.0)));
  EXPECT_EQ(f->currentline, expected - 1);
}

TEST_F(Scrolling, TheEndOfTheTextStaysAtTheBottom) {
  open(300, 250);
  loadRows(200);
  key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(f->currentline, 200);
  EXPECT_EQ(f->lastline, 200);
  // The first line from which the end of the scrolling range is in view, not caret minus a fifth.
  const auto walk = f->walkLines(f->firstline, 0);
  EXPECT_GE(walk.last + 1, f->lines + f->blanklines + f->pagebottom);
  const auto above = f->walkLines(f->firstline - 1, 0);
  EXPECT_LT(above.last + 1, f->lines + f->blanklines + f->pagebottom);
  key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(f->firstline, 1);
}

TEST_F(Scrolling, ResetScrollReturnsToTheTopOnlyForACaretJustBelowTheLaidOutLines) {
  open(300, 250);
  loadRows(100);
  bar->setValue(20);
  ASSERT_EQ(f->firstline, 20);
  const int last = f->lastline;
  for (const int line : {last, last + 2, 5}) {
    f->currentline = line;
    f->resetScroll();
    EXPECT_EQ(bar->value(), 20) << "caret line " << line;
  }
  f->currentline = last + 1;
  f->resetScroll();
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(f->firstline, 1);

  // A text that fits has nothing to scroll back.
  load(QStringLiteral("one\rtwo"));
  f->scrollCheck(0);
  ASSERT_LE(bar->maximum(), 1);
  f->currentline = f->lastline + 1;
  f->resetScroll();
  EXPECT_EQ(bar->value(), 1);
}

TEST_F(Scrolling, TextThatFitsSetsTheBarToOne) {
  open(300, 250);
  load(QStringLiteral("one\rtwo"));
  f->scrollCheck(0);
  EXPECT_EQ(bar->maximum(), 1);
  EXPECT_EQ(bar->value(), 1);
}

TEST_F(Scrolling, MovingTheBarScrollsAndKeepsTheCaretPlaced) {
  open(300, 250);
  loadRows(100);
  caretAt(f->nLines.at(5));
  bar->setValue(20);
  EXPECT_EQ(f->firstline, 20);
  EXPECT_TRUE(f->lineText(20).startsWith(QStringLiteral("row 20")));
  EXPECT_FALSE(f->lineText(5).size() > 0) << "lines out of view are not laid out";
  EXPECT_EQ(f->currentline, 5) << "the caret stays where it was";
  bar->setValue(3);
  EXPECT_EQ(f->firstline, 3);
  EXPECT_EQ(f->YPos, f->walkLines(3, 5).caretY);
}

TEST_F(Scrolling, YPosIsTheBaselineOfTheCaretLine) {
  open(300, 250);
  loadRows(100);
  caretAt(1);
  EXPECT_EQ(f->YPos, f->getYStart(0));
  caretAt(f->nLines.at(3));
  EXPECT_EQ(f->YPos, f->getYStart(0) + 2 * f->Lineheight);
  // The first line below the screen: at or below the height available.
  f->moveCaretTo(f->nLines.at(f->lastline + 1));
  f->setYPos();
  EXPECT_GE(f->YPos, f->heightAvailable);
  // Above the screen in normal view: one line above the first baseline.
  bar->setValue(30);
  f->moveCaretTo(f->nLines.at(2));
  f->setYPos();
  EXPECT_EQ(f->YPos, f->getYStart(0) - f->Lineheight);
}

TEST_F(Scrolling, LineWalkEndsWhateverTheLineHeight) {
  open(300, 250);
  loadRows(50);
  f->zoomlineheight = 0;
  f->zoomratio = 0;
  f->Lineheight = 0;
  const auto walk = f->walkLines(1, 0);  // would never end with a line height of 0
  EXPECT_GT(walk.last, 1);
  f->scrollCheck(0);
  EXPECT_GE(f->Lineheight, 1);
  f->setYPos();
  EXPECT_GE(f->Lineheight, 1);
}

TEST_F(Scrolling, WheelStepsOntoALaterPageLandOnItsFirstLine) {
  open(700, 400, [](KeyField& k) {
    k.PrintWrap = true;
    k.PageHeight = 300;
  });
  loadRows(120);
  ASSERT_GE(f->Pages, 3);
  const int page2 = f->getLastLineOfPage(1) + 1;
  bar->setValue(page2 + 2);
  const int target = f->getLastLineOfPage(2) + 3;
  f->verticalScroll(target - bar->value());
  EXPECT_EQ(bar->value(), f->getLastLineOfPage(2) + 1);
  const int was = bar->value();
  f->verticalScroll(-2);
  EXPECT_EQ(bar->value(), was - 2) << "upwards unchanged";
}

TEST_F(Scrolling, ResizingRewrapsToTheNewWidth) {
  open(400, 250);
  load(QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu"));
  const int wide = f->lines;
  f->setFixedSize(150, 250);
  QCoreApplication::processEvents();
  EXPECT_GT(f->lines, wide);
  EXPECT_EQ(f->textpic.height(), 250);
}

// ---- Horizontal following, with the worked values ----

class HorizontalCheck : public KeyEditor {};

TEST_F(HorizontalCheck, OffsetModeInAOneLineEditor) {
  open(200, 40, [](KeyField& k) {
    k.Multiline = false;
    k.TextSize = 14;  // "H" 8.4 pixels: 8 whole
  });
  f->Padding = 3;
  ASSERT_EQ(f->getLeftMargin(), 3);
  ASSERT_EQ(f->getRightMargin(), 3);
  struct Case {
    int xPos, offset, expected;
  };
  for (const Case c : {Case{150, 0, 0}, Case{197, 0, 10}, Case{260, 0, 66}, Case{220, 66, 66}, Case{70, 66, 0},
                       Case{230, 225, 36}}) {
    f->XPos = c.xPos;
    f->XPageOffset = c.offset;
    f->XScrollCheck();
    EXPECT_EQ(f->XPageOffset, c.expected) << "XPos " << c.xPos << " offset " << c.offset;
  }
}

TEST_F(HorizontalCheck, ScrollBarModeInPrintWrap) {
  HorizontalScrollBar* hbar = nullptr;
  open(500, 300, [&](KeyField& k) {
    k.PrintWrap = true;
    k.TextSize = 14;
    hbar = new HorizontalScrollBar(&host);
    k.SetControls = [this, hbar](CanvasField* c) {
      c->myVerticalScrollbar = bar;
      c->myHorizontalScrollbar = hbar;
    };
  });
  f->Padding = 3;
  hbar->setRange(0, 2000);
  struct Case {
    int xPos, value, expected;
  };
  for (const Case c : {Case{495, 0, 10}, Case{600, 0, 580}, Case{100, 300, 0}, Case{700, 750, 620}, Case{200, 0, 0}}) {
    hbar->blockSignals(true);
    hbar->setValue(c.value);
    hbar->blockSignals(false);
    f->XPageOffset = c.value;
    f->XPos = c.xPos;
    f->XScrollCheck();
    EXPECT_EQ(hbar->value(), c.expected) << "XPos " << c.xPos;
  }
}

TEST_F(HorizontalCheck, WideNormalViewIsLeftAlone) {
  open(400, 200);
  f->XPos = 2000;
  f->XPageOffset = 0;
  f->XScrollCheck();
  EXPECT_EQ(f->XPageOffset, 0);
}

TEST_F(HorizontalCheck, EndOnALongOneLineInputShowsTheCaret) {
  open(120, 40, [](KeyField& k) { k.Multiline = false; });
  load(QStringLiteral("a fairly long line of input text"));
  key(Qt::Key_End);
  EXPECT_GT(f->XPageOffset, 0);
  EXPECT_LT(f->XPos - f->XPageOffset, f->width());
  key(Qt::Key_Home);
  EXPECT_EQ(f->XPageOffset, 0);
}

}  // namespace
