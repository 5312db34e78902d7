// The main window's size: its minimum, the stored size and place kept to the screen, and the
// editors' scroll bars following the page while the window is resized, scrolled with the bars'
// arrows and paged with the keys.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

#include "ScriptGenerator.h"
#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"

namespace {

using testsupport::pointIn;

// Where the editor shows its page picture: the x in the editor of the picture's left edge, found
// by matching the picture's busiest row against the same row of the editor as it is drawn.
std::optional<int> shownPageX(CanvasField& f) {
  const QImage shown = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage pic = f.textpic.convertToFormat(QImage::Format_RGB32);
  const int rows = std::min(shown.height(), pic.height()) - 1;
  int row = -1, busiest = -1;
  for (int y = 1; y < rows; ++y) {
    int marks = 0;
    for (int x = 1; x < pic.width(); ++x) marks += pic.pixel(x, y) != pic.pixel(x - 1, y);
    if (marks > busiest) busiest = marks, row = y;
  }
  if (row < 0) return std::nullopt;
  std::optional<int> found;
  int fewest = 4;  // a caret may cross the row
  bool tie = false;
  for (int at = -pic.width() + 100; at < shown.width() - 100; ++at) {
    int compared = 0, differing = 0;
    // The editor's outer columns are its frame.
    for (int x = std::max(at, 1); x < std::min(at + pic.width(), shown.width() - 1); ++x, ++compared)
      differing += shown.pixel(x, row) != pic.pixel(x - at, row);
    if (compared < 100) continue;
    if (differing < fewest) {
      fewest = differing;
      found = at;
      tie = false;
    } else if (differing == fewest && found) {
      tie = true;
    }
  }
  if (tie) return std::nullopt;
  return found;
}

class WindowSize : public mainwindowtest::MainWindowTest {
 protected:
  // Lets the window take in a size change, including the "Resized" that follows the last one.
  void settle() {
    QTest::qWait(100);
    QApplication::processEvents();
  }
  // The window system gives the window a size, as a window manager's resize does; unlike
  // QWidget::resize nothing holds it to the minimum on the way.
  void resizeBySystem(int width, int height) {
    main->windowHandle()->resize(width, height);
    settle();
  }
  void view(int v) {
    main->TabsPanel()->setValue(v);
    settle();
  }
};

// The bars of an editor agree with what it shows: the horizontal bar runs from 0 and its value
// is the page's offset (the page's left edge in view at 0, its right edge at the maximum); the
// vertical bar runs from line 1 and its value is the first line shown, or in a page view lies past
// it where the view has stopped at the end of the text.
void expectBarsMatchPage(CanvasField& f, const std::string& step) {
  SCOPED_TRACE(step);
  if (HorizontalScrollBar* h = f.myHorizontalScrollbar) {
    EXPECT_EQ(h->minimum(), 0);
    EXPECT_GE(h->value(), 0);
    EXPECT_LE(h->value(), h->maximum());
    if (f.PageView) {
      const std::optional<int> x = shownPageX(f);
      ASSERT_TRUE(x.has_value()) << "the page is not found in the editor";
      const int pageWidth = f.textpic.width();
      if (h->maximum() == 0) {
        EXPECT_GE(*x, 0) << "a page that fits is shown whole";
        EXPECT_LE(*x + pageWidth, f.width());
      } else {
        EXPECT_EQ(*x, f.BorderOffset - h->value()) << "the page stands where the thumb says";
        if (h->value() == h->maximum()) {
          EXPECT_LE(*x + pageWidth, f.width()) << "the page's right edge is in view";
        }
      }
    }
  }
  if (VerticalScrollbar* v = f.myVerticalScrollbar) {
    EXPECT_EQ(v->minimum(), 1);
    EXPECT_LE(v->value(), v->maximum());
    // A page view stops at the end of the text before the bar's end.
    if (f.PrintWrap)
      EXPECT_LE(f.firstline, v->value());
    else
      EXPECT_EQ(f.firstline, v->value());
  }
}

}  // namespace

TEST_F(WindowSize, TheWindowNeverGetsSmallerThanItsContentArea) {
  // The content area below the menu bar is at least 780 by 525; the window is that plus its menu bar.
  const QSize smallest = main->minimumSize();
  EXPECT_EQ(smallest.width(), 780);
  EXPECT_EQ(smallest.height(), 525 + main->height() - main->contentHeight());

  const QSize asked[] = {{600, 400}, {300, 900}, {1000, 200}, {1, 1}};
  for (const QSize& size : asked) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    resizeBySystem(900, 700);
    resizeBySystem(size.width(), size.height());
    EXPECT_GE(main->width(), smallest.width());
    EXPECT_GE(main->height(), smallest.height());
    EXPECT_GE(main->contentWidth(), 780);
    EXPECT_GE(main->contentHeight(), 525);
    // Nothing is cut off: the status bar's far corner lies inside the window.
    const QWidget* bar = main->StatusBar();
    const QPoint corner = bar->mapTo(main, QPoint(bar->width() - 1, bar->height() - 1));
    EXPECT_TRUE(main->rect().contains(corner)) << corner.x() << ", " << corner.y();
  }
  // A size above the minimum is left as given.
  resizeBySystem(800, 600);
  EXPECT_EQ(main->size(), QSize(800, 600));
}

TEST_F(WindowSize, TheScriptsScrollBarsFollowThePageThroughResizesArrowsAndPageKeys) {
  view(1);
  CanvasField& f = *main->ScriptField();
  testsupport::loadScript(f, testsupport::generateScript(5));
  settle();
  HorizontalScrollBar& h = *main->ScripthScrollbar();
  VerticalScrollbar& v = *main->ScriptvScrollbar();
  auto clickArrow = [&](QScrollBar& bar, QStyle::SubControl arrow) {
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, pointIn(bar, arrow));
    settle();
  };
  expectBarsMatchPage(f, "opened");

  // Wide enough for the whole page: nothing to scroll sideways.
  main->resizeContent(1300, 700);
  settle();
  expectBarsMatchPage(f, "wide");
  EXPECT_EQ(h.maximum(), 0);

  // Narrowed by the window system: the page no longer fits, the bar starts at its left edge.
  resizeBySystem(780, 600);
  expectBarsMatchPage(f, "narrowed");
  ASSERT_GT(h.maximum(), 40);
  EXPECT_EQ(h.value(), 0);

  // The arrows move thumb and page together, one step at a time.
  clickArrow(h, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(h.value(), h.singleStep());
  expectBarsMatchPage(f, "right arrow");
  clickArrow(h, QStyle::SC_ScrollBarAddLine);
  expectBarsMatchPage(f, "right arrow again");
  clickArrow(h, QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(h.value(), h.singleStep());
  expectBarsMatchPage(f, "left arrow");
  h.setValue(h.maximum());
  settle();
  expectBarsMatchPage(f, "far right");

  // Narrowed below the smallest size: the window stays at it and the bars stay right.
  resizeBySystem(500, 400);
  expectBarsMatchPage(f, "too narrow");

  // Down the script with the page keys and the vertical bar's arrows.
  f.setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(&f, Qt::Key_PageDown);
    settle();
    expectBarsMatchPage(f, "Page Down " + std::to_string(i + 1));
  }
  ASSERT_GT(v.value(), 1);
  const int paged = v.value();
  clickArrow(v, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(v.value(), paged + 1);
  expectBarsMatchPage(f, "down arrow");
  QTest::keyClick(&f, Qt::Key_PageUp);
  settle();
  expectBarsMatchPage(f, "Page Up");

  // Widened while scrolled to the right and narrowed again.
  resizeBySystem(1000, 650);
  expectBarsMatchPage(f, "widened while scrolled");
  resizeBySystem(820, 560);
  expectBarsMatchPage(f, "narrowed again");
  clickArrow(h, QStyle::SC_ScrollBarAddLine);
  expectBarsMatchPage(f, "right arrow after narrowing again");
}

TEST_F(WindowSize, EveryEditorsBarsKeepTheirRangesThroughAWideningAndANarrowing) {
  struct Editor {
    int view;
    CanvasField* field;
  } const editors[] = {{0, main->SceneField()},   {1, main->ScriptField()}, {2, main->NotesField()},
                       {3, main->GlossaryField()}, {4, main->TPField()},     {5, main->ScratchPadField()}};
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.field->objectName().toStdString());
    view(e.view);
    VerticalScrollbar* v = e.field->myVerticalScrollbar;
    ASSERT_TRUE(v);
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Line %1 of a long text").arg(i);
    e.field->setText(lines.join(QChar(13)), true);
    settle();
    // Scrolled to the far end of both bars, where a shrinking range must take the value along.
    v->setValue(v->maximum());
    if (HorizontalScrollBar* h = e.field->myHorizontalScrollbar) h->setValue(h->maximum());
    settle();
    expectBarsMatchPage(*e.field, "scrolled to the end");
    ASSERT_GT(v->value(), 1);
    main->resizeContent(1400, 800);
    settle();
    expectBarsMatchPage(*e.field, "wide");
    resizeBySystem(780, 560);
    expectBarsMatchPage(*e.field, "narrow");
    // A view shown after a resize of the window while it was hidden.
    view(e.view == 1 ? 0 : 1);
    main->resizeContent(1200, 700);
    settle();
    view(e.view);
    expectBarsMatchPage(*e.field, "resized while hidden");
    resizeBySystem(780, 560);
  }
}

// ---- The stored size and place ----

TEST(WindowPlacement, StoredSettingsAreKeptToTheScreen) {
  const QRect screen(0, 0, 1280, 1024);
  const QRect right(1280, 0, 1920, 1080);
  const QSize frame(0, 20);  // a menu bar above the content area
  struct Case {
    const char* settings;
    QList<QRect> screens;
    QRect placed;  // the frame's top left, the content area's size
    const char* why;
  } const cases[] = {
      {"-1:-1:780:525", {screen}, {250, 239, 780, 525}, "the default is centred"},
      {"100:200:900:600", {screen}, {200, 100, 900, 600}, "a place and size that fit are kept"},
      {"0:0:30000:30000", {screen}, {0, 0, 1280, 1004}, "a huge size is the screen's"},
      {"5000:9000:800:600", {screen}, {240, 202, 800, 600}, "a place on no screen is centred on the main one"},
      {"100:50:600:400", {screen}, {50, 100, 780, 525}, "a small size grows to the smallest, the place kept"},
      {"-1:10:1000:700", {screen}, {10, 152, 1000, 700}, "only the top is centred"},
      {"", {screen}, {0, 0, 780, 525}, "an empty setting: the smallest size at the corner"},
      {"-1:300:30000:700", {screen}, {0, 152, 1280, 700}, "a centred top with a huge width"},
      {"100:1500:1000:600", {screen, right}, {1500, 100, 1000, 600}, "a second screen keeps the window"},
      {"100:2900:1000:600", {screen, right}, {2200, 100, 1000, 600}, "kept whole on the second screen"},
      {"100:100:900:700", {QRect(0, 0, 640, 480)}, {0, 0, 780, 525}, "never below the smallest size"},
      {"garbage:x::", {screen}, {0, 0, 780, 525}, "unreadable fields count as 0"},
      {"10:10:-400:99999999999", {screen}, {10, 10, 780, 525}, "a negative or unreadable size"},
      {"-2147483648:2147483647:2147483647:2147483647", {screen}, {0, 0, 1280, 1004}, "the ends of the integers"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutlineWindow::placeWindow(QString::fromLatin1(c.settings), frame, c.screens), c.placed)
        << c.settings << ": " << c.why;
  }
}

TEST_F(WindowSize, AHugeStoredSizeBuildsNothingLargerThanTheScreen) {
  main->hide();
  main->applyWindowSettings(QStringLiteral("0:0:30000:30000"));
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  settle();
  const QRect area = main->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(main->frameGeometry())) << main->width() << " x " << main->height();
  for (CanvasField* f : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(),
                         main->GlossaryField(), main->TPField(), main->ScratchPadField()}) {
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_LE(f->bgPic.width(), area.width());
    EXPECT_LE(f->bgPic.height(), area.height());
    EXPECT_LE(f->textpic.height(), area.height());
  }
}
