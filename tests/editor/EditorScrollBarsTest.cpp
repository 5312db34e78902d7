// The editor's scroll bars, driven by real clicks and value changes: clicks in the track, the
// events the bars raise to their host, the caret and an open completion list while the view
// moves, focus on a click, and the horizontal bar's offset.
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>

#include "KeyTestSupport.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/Ruler.h"
#include "TestSupport.h"

namespace {

const QChar CR(13);

QString rows(int count) {
  QStringList out;
  for (int i = 1; i <= count; ++i) out << QStringLiteral("row %1").arg(i);
  return out.join(CR);
}

using testsupport::pointIn;

class ScrollBarEditor : public KeyEditor {
 protected:
  void openRows(bool printWrap, int count = 300) {
    open(400, 250, [printWrap](KeyField& k) {
      k.PrintWrap = printWrap;
      k.PageHeight = 300;
      k.PageWidth = 400;
      k.TopMargin = k.BottomMargin = 36;
      k.LeftMargin = k.RightMargin = 36;
    });
    load(rows(count));
    bar->ValueChanged = [this](VerticalScrollbar* b) {
      ++events;
      firstAtEvent = f->firstline;
      valueAtEvent = b->value();
    };
  }
  void click(QStyle::SubControl part) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, pointIn(*bar, part));
    QCoreApplication::processEvents();
  }
  int events = 0, firstAtEvent = 0, valueAtEvent = 0;
};

TEST(UnboundScrollBars, DoNothingAndRaiseNothing) {
  VerticalScrollbar v;
  HorizontalScrollBar h;
  int raised = 0;
  v.ValueChanged = [&](VerticalScrollbar*) { ++raised; };
  h.ValueChanged = [&](HorizontalScrollBar*) { ++raised; };
  v.setRange(1, 100);
  h.setRange(0, 100);
  v.setValue(50);
  h.setValue(50);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(v.lastScrollValue, 0);
}

TEST_F(ScrollBarEditor, TrackClickMovesOneScreenOfLinesInPrintWrap) {
  openRows(true);
  bar->setValue(100);
  ASSERT_EQ(f->firstline, 100);
  const int screen = f->linesperscreen;
  ASSERT_GT(screen, 2);
  ASSERT_NE(bar->pageStep(), screen) << "the page step is five times the page count";
  events = 0;
  click(QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(bar->value(), 100 + screen);
  EXPECT_EQ(f->firstline, 100 + screen);
  EXPECT_EQ(bar->lastScrollValue, 100 + screen);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(firstAtEvent, 100 + screen) << "the host hears of it after the editor scrolled";
  EXPECT_EQ(valueAtEvent, 100 + screen);

  bar->setValue(100);
  const int back = f->linesperscreen;
  click(QStyle::SC_ScrollBarSubPage);
  EXPECT_EQ(bar->value(), 100 - back);
  EXPECT_EQ(f->firstline, 100 - back);
}

TEST_F(ScrollBarEditor, ValueSetByTheEditorIsNeverTakenForATrackClick) {
  openRows(true);
  bar->setValue(100);
  const int step = bar->pageStep();
  bar->setValue(100 + step);
  EXPECT_EQ(bar->value(), 100 + step);
  EXPECT_EQ(f->firstline, 100 + step);
}

TEST_F(ScrollBarEditor, OutsidePrintWrapTheTrackMovesByThePageStep) {
  openRows(false);
  bar->setValue(100);
  const int step = bar->pageStep();
  click(QStyle::SC_ScrollBarAddPage);
  EXPECT_EQ(bar->value(), 100 + step);
  EXPECT_EQ(f->firstline, 100 + step);
}

TEST_F(ScrollBarEditor, TheViewStopsAtTheEndWhateverTheBarSays) {
  openRows(true, 120);
  bar->setValue(bar->maximum());
  const int clamped = f->firstline;
  EXPECT_LE(clamped, bar->maximum());
  EXPECT_EQ(f->walkLines(clamped, 0).last <= f->lines + f->blanklines + f->pagebottom + 4, true);
  EXPECT_GT(events, 0);
}

// ---- The caret and the completion list while scrolling ----

class ScrollingWithPopup : public ScrollBarEditor {
 protected:
  void SetUp() override {
    openRows(true);
    caretAt(f->nLines.at(5));
    CanvasFieldGlobals::ACField = f;
    CanvasFieldGlobals::ACOpen = true;
    popup = AutoCompleteWindow::instance();
    popup->show();
  }
  void TearDown() override {
    CanvasFieldGlobals::ACOpen = false;
    CanvasFieldGlobals::ACField = nullptr;
    popup->hide();
  }
  // Where the list stands for the caret line: near the line's start, under the line.
  QPoint underCaret() const {
    return f->mapToGlobal(QPoint(std::max(f->getXOffset(f->SelStart) - f->XPageOffset + 3, 0), f->YPos + 35));
  }
  AutoCompleteWindow* popup = nullptr;
};

TEST_F(ScrollingWithPopup, CaretLineScrolledAwayHidesTheListUntilItComesBack) {
  bar->setValue(60);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(CanvasFieldGlobals::ACOpen) << "hidden, not closed";
  bar->setValue(2);
  ASSERT_EQ(f->firstline, 2);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(f->currentline, 5);
  EXPECT_EQ(popup->pos(), underCaret()) << "back under the caret at its new place";
}

TEST_F(ScrollingWithPopup, WithASelectionTheListHides) {
  f->setSelection(f->nLines.at(5), 3, true);
  bar->setValue(3);
  ASSERT_EQ(f->firstline, 3);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(CanvasFieldGlobals::ACOpen);
  EXPECT_TRUE(f->TextSelected);
}

TEST_F(ScrollingWithPopup, AnotherEditorsListIsLeftAlone) {
  KeyField other;
  CanvasFieldGlobals::ACField = &other;
  bar->setValue(60);
  EXPECT_TRUE(popup->isVisible());
}

// ---- Focus ----

TEST_F(ScrollBarEditor, ClickOnTheBarGivesTheEditorTheFocus) {
  openRows(true);
  auto* elsewhere = new QLineEdit(&host);
  host.layout()->addWidget(elsewhere);
  elsewhere->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_FALSE(f->hasFocus());
  const int was = bar->value();
  click(QStyle::SC_ScrollBarAddPage);
  EXPECT_TRUE(f->hasFocus());
  EXPECT_GT(bar->value(), was) << "the click still scrolls";
}

// ---- The horizontal bar ----

class HorizontalBar : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    testsupport::loadKnownFonts();
    f = new KeyField(&host);
    hbar = new HorizontalScrollBar(&host);
    ruler = new Ruler(&host);
    f->setGeometry(0, 0, 300, 300);
    hbar->setGeometry(0, 300, 300, 16);
    f->Multiline = true;
    f->PageView = true;
    f->PrintWrap = true;
    f->TextFont = QStringLiteral("Courier Prime");
    f->TextSize = 12;
    f->SetControls = [this](CanvasField* c) {
      c->myHorizontalScrollbar = hbar;
      c->myRuler = ruler;
    };
    host.resize(300, 320);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    f->setTextAndStyle(QStringLiteral("A line of text on a page wider than the view."), QString());
    f->updateCharPos(1, false);
    hbar->ValueChanged = [this](HorizontalScrollBar*) { ++events; };
  }
  // Column of the page's left edge in the composed view, on a row in the page's side.
  int pageEdgeColumn() {
    f->SetPic();
    QCoreApplication::processEvents();
    const QImage shown = f->bgPic;
    for (int x = 0; x < shown.width(); ++x)
      if (qGray(shown.pixel(x, 150)) < 40) return x;
    return -1;
  }
  QWidget host;
  KeyField* f = nullptr;
  HorizontalScrollBar* hbar = nullptr;
  Ruler* ruler = nullptr;
  int events = 0;
};

TEST_F(HorizontalBar, MovesThePageByItsValue) {
  ASSERT_GT(hbar->maximum(), 40) << "a page wider than the view";
  const int edge = pageEdgeColumn();
  ASSERT_GE(edge, 0);
  hbar->setValue(6);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(pageEdgeColumn(), edge - 6);
  EXPECT_EQ(f->XPageOffset, 6 - f->BorderOffset);
}

TEST_F(HorizontalBar, NegativeRangeChangesNothing) {
  hbar->setRange(-20, -5);
  events = 0;
  hbar->setValue(-10);
  EXPECT_EQ(events, 0);
}

TEST_F(HorizontalBar, OpenListFollowsTheCaretSideways) {
  CanvasFieldGlobals::ACField = f;
  CanvasFieldGlobals::ACOpen = true;
  AutoCompleteWindow* popup = AutoCompleteWindow::instance();
  popup->show();
  hbar->setValue(30);
  EXPECT_EQ(popup->pos(),
            f->mapToGlobal(QPoint(std::max(f->getXOffset(f->SelStart) - f->XPageOffset + 3, 0), f->YPos + 35)));
  CanvasFieldGlobals::ACOpen = false;
  CanvasFieldGlobals::ACField = nullptr;
  popup->hide();
}

}  // namespace
