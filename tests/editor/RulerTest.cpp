// The ruler control above a real editor: what it shows, pixel by pixel where the look is exact,
// how its markers follow the mouse within their limits, what it reports to its window, and the
// dotted line it lays over the editor while a marker moves. Mouse input goes to the ruler as
// real Qt mouse events.
#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "app/Methods.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"

namespace {

// The ruler with its inner state readable, counting the lines it lays over the field.
class ProbeRuler : public Ruler {
 public:
  using Ruler::Ruler;
  using Ruler::AutoScroll;
  using Ruler::BorderOffset;
  using Ruler::checkInterval;
  using Ruler::drawRuler;
  using Ruler::GradientBackground;
  using Ruler::interval;
  using Ruler::lastX;
  using Ruler::ruler;
  using Ruler::screen;
  using Ruler::Snap;
  using Ruler::XOffset;
  int canvasUpdates = 0;

 protected:
  void updateCanvas(int x) override {
    ++canvasUpdates;
    Ruler::updateCanvas(x);
  }
};

const QColor kBackground(197, 213, 254), kFrame(127, 157, 185), kOutline(192, 192, 192), kMargin(216, 216, 216);
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kNearWhite(254, 254, 254);

struct Options {
  int width = 700;         // of the ruler and the editor under it
  bool pageView = false;   // the editor shows pages: the scale is centred when narrower
  bool scrollBar = false;  // the editor has a horizontal scroll bar
};

class RulerControl : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    testsupport::loadKnownFonts();
    Methods::doubleClickTime = 0;
  }
  void TearDown() override {
    delete host;
    Methods::doubleClickTime = 0;
  }

  // The ruler over an editor in a window; the ruler has the markers and limits the main window
  // gives its script ruler, and records every event it raises.
  void open(const Options& o = {}) {
    host = new EditHost;
    host->resize(o.width, 16 + 200 + 16);
    ruler = new ProbeRuler(host);
    ruler->setGeometry(0, 0, o.width, 16);
    ruler->LeftTab = ruler->RightTab = true;
    ruler->DefaultLeft = ruler->DefaultRight = 0.25f;
    ruler->LeftMaxRight = ruler->RightMaxLeft = 2.5f;
    ruler->MovedLeftTab = [this](Ruler*, float n, float o) { log << QStringLiteral("left %1 %2").arg(n).arg(o); };
    ruler->MovedRightTab = [this](Ruler*, float n, float o) { log << QStringLiteral("right %1 %2").arg(n).arg(o); };
    ruler->MouseUp = [this](Ruler*, int, int) { log << QStringLiteral("up"); };
    ruler->DoubleClickAction = [this](Ruler*) { log << QStringLiteral("double"); };
    ruler->MouseDrag = [this](Ruler*, int, int) { ++drags; };
    ruler->Dragging = [this](Ruler*, int column) { lines << column; };
    field = new EditField(host);
    field->setGeometry(0, 16, o.width, 200);
    field->Multiline = true;
    field->Styled = true;
    field->PageView = o.pageView;
    field->PrintWrap = o.pageView;
    field->PageWidth = 612;
    field->TextFont = QStringLiteral("Courier Prime");
    field->TextSize = 12;
    if (o.scrollBar) {
      bar = new HorizontalScrollBar(host);
      bar->setGeometry(0, 216, o.width, 16);
    }
    field->SetControls = [this](CanvasField* c) {
      c->myRuler = ruler;
      c->myHorizontalScrollbar = bar;
    };
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    ASSERT_TRUE(ruler->isOpened());
    ASSERT_TRUE(field->isOpened());
    field->BorderColor = kBlack;  // a black frame: row 0 of the editor is black
    field->updateBackground = true;
    field->setTextAndStyle(QStringLiteral("Some text."), QString());
    // The editor placed the markers for its paragraph; the tests start from the default indents.
    ruler->LeftPos = 18;
    ruler->RightPos = 594;
    ruler->renderRuler();
    QApplication::processEvents();
  }

  QImage shown() { return ruler->grab().toImage(); }
  QImage fieldShown() { return field->grab().toImage(); }

  void press(int x, int y = 4) { QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(x, y)); }
  void dragTo(int x, int y = 4) { QTest::mouseMove(ruler, QPoint(x, y)); }
  void release(int x, int y = 4) { QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(x, y)); }
  // A press at one column and a release at another, through the drag steps between.
  void drag(int from, std::initializer_list<int> steps) {
    press(from);
    int last = from;
    for (int x : steps) dragTo(last = x);
    release(last);
  }
  // A mouse event that carries the given time in milliseconds.
  void send(QEvent::Type type, QPoint at, quint64 ms) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, ruler->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    e.setTimestamp(ms);
    QApplication::sendEvent(ruler, &e);
  }
  void clickAt(QPoint at, quint64 ms) {
    send(QEvent::MouseButtonPress, at, ms);
    send(QEvent::MouseButtonRelease, at, ms);
  }

  EditHost* host = nullptr;
  ProbeRuler* ruler = nullptr;
  EditField* field = nullptr;
  HorizontalScrollBar* bar = nullptr;
  QStringList log;
  QList<int> lines;  // field columns reported while a marker follows the mouse
  int drags = 0;
};

QString rgb(const QColor& c) { return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()); }
QString at(const QImage& image, int x, int y) { return rgb(image.pixelColor(x, y)); }

// The marker: 11 columns by 9 rows, its tip at column 5 of row 8; '.' is see-through.
const char* const kMarker[9] = {"OOOOOOOOOOO", "OHHHHHHHSTO", "OHFFFFFFSTO", "OHFFFFFFSTO", ".OHFFFFFSO.",
                                "..OHFFFSO..", "...OHFSO...", "....OHO....", ".....O....."};
QColor markerColour(char letter, bool dim) {
  switch (letter) {
    case 'O': return dim ? QColor(154, 153, 153) : QColor(0, 0, 0);
    case 'H': return kNearWhite;
    case 'F': return dim ? QColor(245, 244, 244) : QColor(230, 227, 228);
    case 'S': return dim ? QColor(241, 239, 240) : QColor(219, 216, 217);
    default: return dim ? QColor(230, 229, 229) : QColor(192, 189, 190);
  }
}

// Every painted pixel of a marker whose left column is `left`, below the control's top frame row.
void expectMarker(const QImage& image, int left, bool dim) {
  for (int y = 1; y < 9; ++y)
    for (int x = 0; x < 11; ++x) {
      if (kMarker[y][x] == '.') continue;
      EXPECT_EQ(at(image, left + x, y), rgb(markerColour(kMarker[y][x], dim))) << "marker pixel " << x << "," << y;
    }
}

}  // namespace

TEST_F(RulerControl, OpensWithTheMarkersAtTheDefaultIndentsAndTheLimitsInPixels) {
  open();
  // The editor gave it the resolution and its page width.
  EXPECT_EQ(ruler->rulerDPI, 72);
  EXPECT_EQ(ruler->rulerWidth, 612);

  // Alone, without an editor: the page width defaults to 8.5 inches, the limits become pixels,
  // and it shows its frame without failing.
  ProbeRuler alone;
  alone.resize(300, 16);
  alone.DefaultLeft = alone.DefaultRight = 0.25f;
  alone.LeftMaxRight = alone.RightMaxLeft = 2.5f;
  int opened = 0;
  alone.Open = [&](Ruler*) { ++opened; };
  alone.Event_Open();
  alone.Event_Open();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(alone.rulerWidth, 612);
  EXPECT_FLOAT_EQ(alone.zoom, 1.0f);
  EXPECT_EQ(alone.LeftPos, 18);
  EXPECT_EQ(alone.RightPos, 594);
  EXPECT_FLOAT_EQ(alone.LeftMaxRight, 180.0f);
  EXPECT_FLOAT_EQ(alone.RightMaxLeft, 180.0f);
  const QImage frameOnly = alone.grab().toImage();
  EXPECT_EQ(at(frameOnly, 0, 5), rgb(kFrame));
  EXPECT_EQ(at(frameOnly, 150, 5), rgb(kBackground));
  EXPECT_EQ(at(frameOnly, 150, 15), rgb(kOutline));
}

TEST_F(RulerControl, TheScaleShowsMarginsMarksNumbersAndMarkersWhereTheyBelong) {
  open();
  ASSERT_EQ(ruler->XOffset, 0);
  const QImage image = shown();
  ASSERT_EQ(image.size(), QSize(700, 16));

  // Frame and background of the control beyond the scale.
  EXPECT_EQ(at(image, 0, 5), rgb(kFrame));
  EXPECT_EQ(at(image, 699, 5), rgb(kFrame));
  EXPECT_EQ(at(image, 650, 0), rgb(kFrame));
  EXPECT_EQ(at(image, 0, 15), rgb(kFrame));
  EXPECT_EQ(at(image, 699, 15), rgb(kFrame));
  for (int x : {1, 300, 650, 698}) EXPECT_EQ(at(image, x, 15), rgb(kOutline)) << x;
  for (int y = 1; y < 15; ++y) EXPECT_EQ(at(image, 650, y), rgb(kBackground)) << y;

  // The grey margins cover columns 0 to 17 and 594 to 611, outlined along 611; under the marks.
  for (int y = 9; y < 15; ++y) {
    for (int x = 1; x <= 17; ++x) EXPECT_EQ(at(image, x, y), rgb(kMargin)) << x << "," << y;
    EXPECT_EQ(at(image, 18, y), rgb(kWhite)) << y;
    EXPECT_EQ(at(image, 593, y), rgb(kWhite)) << y;
    for (int x = 594; x <= 610; ++x) EXPECT_EQ(at(image, x, y), rgb(kMargin)) << x << "," << y;
    EXPECT_EQ(at(image, 611, y), rgb(kOutline)) << y;
    EXPECT_EQ(at(image, 612, y), rgb(kBackground)) << y;
  }

  // Eighth marks are single dots on row 8: six before the first number, then 9, 18, 27, 44, 53
  // and 62 columns after each, the last at 603; the markers' tips (17 and 593) are black too.
  QSet<int> dots = {8, 17, 26, 44, 53, 62, 593};
  for (int inch = 72; inch <= 576; inch += 72)
    for (int step : {9, 18, 27, 44, 53, 62})
      if (inch + step < 610) dots << inch + step;
  ASSERT_TRUE(dots.contains(603));
  QSet<int> halves;
  for (int c = 35; c < 610; c += 72) halves << c;
  for (int x = 1; x < 611; ++x) {
    const bool nearNumber = x >= 66 && std::abs((x + 36) % 72 - 36) <= 5;
    if (nearNumber) continue;  // the digits' pixels are the font's
    const bool black = dots.contains(x) || halves.contains(x);
    EXPECT_EQ(at(image, x, 8) == rgb(kBlack), black) << "row 8, column " << x;
    EXPECT_NE(at(image, x, 11), rgb(kBlack)) << "row 11, column " << x;
  }
  // Half-inch lines run from row 6 to row 10, one column left of the exact half inch.
  for (int c : halves) {
    for (int y = 6; y <= 10; ++y) EXPECT_EQ(at(image, c, y), rgb(kBlack)) << c << "," << y;
    EXPECT_NE(at(image, c, 5), rgb(kBlack)) << c;
    EXPECT_NE(at(image, c + 1, 7), rgb(kBlack)) << c;
  }
  // Numbers 1 to 8 stand on the inches.
  for (int inch = 72; inch <= 576; inch += 72) {
    int ink = 0;
    for (int x = inch - 5; x <= inch + 5; ++x)
      for (int y = 1; y < 15; ++y) ink += at(image, x, y) == rgb(kBlack);
    EXPECT_GT(ink, 3) << "number at " << inch;
  }
  // The markers at 18 and 594, drawn from columns 12 and 588.
  expectMarker(image, 12, false);
  expectMarker(image, 588, false);
  EXPECT_EQ(at(image, 12, 4), rgb(kMargin));  // see-through corner
  EXPECT_EQ(at(image, 22, 4), rgb(kWhite));

  // The snap positions: 135 of them at this size.
  const QList<int> start = {3, 8, 12, 17, 21, 26, 30, 35, 39, 44, 48, 53, 57, 62, 66, 72, 76, 81, 85};
  ASSERT_EQ(ruler->interval.size(), 135);
  EXPECT_EQ(ruler->interval.mid(0, start.size()), start);
  EXPECT_EQ(ruler->interval.mid(132), (QList<int>{598, 603, 607}));
  EXPECT_TRUE(ruler->checkInterval(35));
  EXPECT_FALSE(ruler->checkInterval(36));

  // A marker at 108 is drawn from column 102, its tip at 107.
  ruler->LeftPos = 108;
  ruler->renderRuler();
  const QImage moved = shown();
  expectMarker(moved, 102, false);
  EXPECT_EQ(at(moved, 101, 2), rgb(kWhite));
}

TEST_F(RulerControl, SizesAndZoomsShapeTheScale) {
  open();
  // A taller control is cut to 16 rows.
  ruler->resize(700, 20);
  ruler->renderRuler();
  EXPECT_EQ(ruler->height(), 16);
  EXPECT_EQ(ruler->ruler.height(), 16);

  // At zoom 0.75 some snap positions come twice; the snap test does not care.
  ruler->zoom = 0.75f;
  ruler->renderRuler();
  EXPECT_EQ(ruler->ruler.width(), 459);
  EXPECT_EQ(ruler->interval.count(26), 2);
  EXPECT_EQ(ruler->interval.count(54), 2);
  EXPECT_TRUE(ruler->checkInterval(26));
  EXPECT_FALSE(ruler->checkInterval(25));

  // An inch on the last column: its number shows its left half, the last snap position is 576.
  ruler->zoom = 1;
  ruler->rulerWidth = 576;
  ruler->renderRuler();
  EXPECT_EQ(ruler->interval.last(), 576);

  // Nothing to scale: one column and no marks; no height: one row.
  ruler->rulerWidth = 0;
  ruler->renderRuler();
  EXPECT_EQ(ruler->ruler.width(), 1);
  EXPECT_TRUE(ruler->interval.isEmpty());
  EXPECT_FALSE(ruler->checkInterval(0));
  ruler->rulerWidth = 612;
  ruler->resize(700, 0);
  ruler->renderRuler();
  EXPECT_EQ(ruler->ruler.height(), 1);
}

TEST_F(RulerControl, APressTakesTheMarkerWithinItsWidthAndTheReleaseReportsWhereItWent) {
  struct Case {
    const char* name;
    int left, right, pressAt;
    const char* reported;  // nothing when no marker is taken
  };
  const Case cases[] = {
      {"left edge of the left marker's zone", 18, 594, 13, "left 13 18"},
      {"right edge of the left marker's zone", 18, 594, 23, "left 23 18"},
      {"just left of the zone", 18, 594, 12, nullptr},
      {"just right of the zone", 18, 594, 24, nullptr},
      {"both in reach: the left one", 100, 105, 103, "left 103 100"},
      {"the right marker", 18, 594, 590, "right 590 594"},
      {"between the markers", 18, 594, 300, nullptr},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ruler->LeftPos = c.left;
    ruler->RightPos = c.right;
    ruler->renderRuler();
    log.clear();
    press(c.pressAt);
    release(c.pressAt);
    // The marker jumps to the mouse; every release ends with MouseUp.
    QStringList expected;
    if (c.reported) expected << QString::fromLatin1(c.reported);
    expected << QStringLiteral("up");
    EXPECT_EQ(log, expected);
  }
}

TEST_F(RulerControl, ADraggedMarkerStaysWithinItsLimits) {
  open();
  // The left marker follows from 18 to an inch left of the right marker, 522, and is held there.
  drag(18, {300, 530, 560});
  EXPECT_EQ(log.last(2), (QStringList{QStringLiteral("left 522 18"), QStringLiteral("up")}));
  EXPECT_EQ(ruler->LeftPos, 522);
  // ... and not below the default margin.
  drag(522, {200, 5});
  EXPECT_EQ(ruler->LeftPos, 18);

  // The right marker stays an inch right of the left one (18: from 90) and within its margin.
  log.clear();
  drag(594, {300, 60});
  EXPECT_EQ(log.first(), QStringLiteral("right 90 594"));
  drag(90, {400, 650});
  EXPECT_EQ(ruler->RightPos, 594);

  // A pointer beyond the control's edges leaves the marker where it was last shown.
  drags = 0;
  press(594);
  dragTo(400);
  dragTo(0);
  dragTo(700);
  dragTo(900);
  release(900);
  EXPECT_EQ(drags, 4);  // every drag step is reported
  EXPECT_EQ(ruler->RightPos, 400);

  // At zoom 1.5 a release at picture column 241 is 160 unzoomed pixels.
  ruler->zoom = 1.5f;
  ruler->LeftPos = 18;
  ruler->renderRuler();
  drag(27, {241});
  EXPECT_EQ(ruler->LeftPos, 160);
}

TEST_F(RulerControl, TheDraggedMarkerShowsAtTheMouseWithItsLineAndIsDimAtItsOldPlace) {
  open();
  press(18);
  dragTo(120);
  const QImage during = shown();
  expectMarker(during, 12, true);    // dimmed at the old place
  expectMarker(during, 114, false);  // in full at the mouse, its tip at 119
  // The dotted line hangs from the tip at column 119: black on rows 9, 11 and 13.
  for (int y = 9; y <= 14; ++y)
    EXPECT_EQ(at(during, 119, y), rgb(y % 2 ? kBlack : kWhite)) << y;
  EXPECT_EQ(at(during, 119, 15), rgb(kOutline));

  // Over the editor a dotted line at field column 119: dots on even rows, light over black pixels
  // (the editor's black top border), black elsewhere; the editor shows through between them.
  const QImage over = fieldShown();
  EXPECT_EQ(at(over, 119, 0), rgb(kNearWhite));
  for (int y : {2, 4, 100, 150}) EXPECT_EQ(at(over, 119, y), rgb(kBlack)) << y;
  EXPECT_EQ(at(over, 119, 3), at(over, 130, 3));
  EXPECT_NE(at(over, 130, 4), rgb(kBlack));

  // Released, the marker stands at 120 and the line is gone from the editor.
  release(120);
  EXPECT_EQ(ruler->LeftPos, 120);
  expectMarker(shown(), 114, false);
  const QImage after = fieldShown();
  for (int y : {2, 4, 100, 150}) EXPECT_EQ(at(after, 119, y), at(after, 130, y)) << y;
}

TEST_F(RulerControl, TheLineOverTheEditorMovesWithTheMarkerAndIsDrawnOnceWhereAMarkerIsHeld) {
  open();
  press(18);
  EXPECT_EQ(ruler->canvasUpdates, 1);
  dragTo(100);
  dragTo(100);  // the same column: nothing new to draw
  dragTo(101);
  EXPECT_EQ(ruler->canvasUpdates, 3);
  EXPECT_EQ(lines, (QList<int>{99, 100}));
  // Held an inch left of the right marker: the line is drawn at the limit once, and no
  // Dragging is reported while held.
  for (int x : {530, 540, 550, 560}) dragTo(x);
  EXPECT_EQ(ruler->canvasUpdates, 4);
  EXPECT_EQ(lines.size(), 2);
  // Back in range it follows again.
  dragTo(300);
  EXPECT_EQ(ruler->canvasUpdates, 5);
  // Held at the default margin without a scroll bar: drawn again only where its column changes.
  dragTo(10);
  dragTo(8);
  dragTo(3);
  EXPECT_EQ(ruler->canvasUpdates, 6);
  release(3);
  EXPECT_EQ(ruler->LeftPos, 18);
}

TEST_F(RulerControl, TwoReleasesCloseInTimeAndPlaceAreADoubleClick) {
  struct Case {
    const char* name;
    int ms;      // from the first release to the second
    int dx, dy;  // from the first release's place
    bool doubleClick;
  };
  const Case cases[] = {
      {"30 ticks apart, 5 pixels off each way", 500, 5, 5, true},
      {"31 ticks apart", 517, 0, 0, false},
      {"6 pixels right", 100, 6, 0, false},
      {"6 pixels down", 100, 0, -6, false},
      {"6 pixels left", 100, -6, 0, false},
  };
  open();
  Methods::doubleClickTime = 30;
  quint64 time = 100000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    clickAt(QPoint(300, 8), time);
    clickAt(QPoint(300 + c.dx, 8 + c.dy), time + c.ms);
    // The double click comes before the second release's MouseUp.
    const QStringList expected = c.doubleClick ? QStringList{"up", "double", "up"} : QStringList{"up", "up"};
    EXPECT_EQ(log, expected);
    time += 10000;
  }
  // A drag's release counts as one of the two.
  log.clear();
  clickAt(QPoint(203, 8), time);
  send(QEvent::MouseButtonPress, QPoint(18, 8), time + 50);
  send(QEvent::MouseMove, QPoint(200, 8), time + 70);
  send(QEvent::MouseButtonRelease, QPoint(200, 8), time + 100);
  EXPECT_EQ(log, (QStringList{"up", "left 200 18", "double", "up"}));
}

TEST_F(RulerControl, SnapAndAutoScrollMoveTheMarkerOnlyWhereTheyAllow) {
  open({.width = 400, .pageView = true, .scrollBar = true});
  // With snapping a marker stops only on snap positions.
  ruler->Snap = true;
  ruler->LeftPos = 150;
  bar->setValue(100);
  const int offset = ruler->XOffset;
  ASSERT_EQ(offset, 90);
  press(150 - offset);
  dragTo(100 - offset);  // 100 lies between snap positions 99 and 103
  EXPECT_EQ(ruler->lastX, 150);
  dragTo(103 - offset);
  EXPECT_EQ(ruler->lastX, 103);
  release(103 - offset);
  EXPECT_EQ(ruler->LeftPos, 103);
  ruler->Snap = false;

  // Dragged past the left edge with auto-scrolling on, the left marker scrolls the view by 5 on
  // every step; the right marker does so only while it is not held at its own limit.
  ruler->AutoScroll = true;
  bar->setValue(100);
  press(ruler->LeftPos - ruler->XOffset);
  dragTo(0);
  dragTo(0);
  EXPECT_EQ(bar->value(), 90);
  release(0);
  ruler->LeftPos = 200;
  ruler->RightPos = 300;
  ruler->renderRuler();
  bar->setValue(200);
  press(300 - ruler->XOffset);
  dragTo(0);  // the pointer is further left than the right marker may go
  EXPECT_EQ(bar->value(), 200);
  release(0);
  // Without a scroll bar there is nothing to scroll.
  ruler->myScrollbar = nullptr;
  ruler->renderRuler();
  EXPECT_FALSE(ruler->AutoScroll);
}

TEST_F(RulerControl, TheScaleStandsOverThePageCentredWhenTheControlIsWider) {
  open({.width = 800, .pageView = true});
  // The editor centres its page with the page's 4-pixel shadow: the page's left edge, a black
  // line, stands at column 92, and so does the scale's first column.
  EXPECT_EQ(ruler->XOffset, -92);
  EXPECT_EQ(at(fieldShown(), 92, 100), rgb(kBlack));
  EXPECT_NE(at(fieldShown(), 91, 100), rgb(kBlack));
  EXPECT_EQ(at(shown(), 92, 12), rgb(kOutline));
  EXPECT_EQ(at(shown(), 91, 12), rgb(kBackground));
  // A press at control column 110 takes the left marker at 18; its line is at field column 109,
  // and there it stays while the marker is held at its minimum.
  const QImage before = fieldShown();
  press(110);
  EXPECT_EQ(ruler->canvasUpdates, 1);
  dragTo(100);
  const QImage over = fieldShown();
  QList<int> dotted;
  for (int x = 0; x < over.width(); ++x)
    if (at(over, x, 100) != at(before, x, 100) && at(over, x, 102) == rgb(kBlack)) dotted << x;
  EXPECT_EQ(dotted, QList<int>{109});
  release(100);
  EXPECT_EQ(log.first(), QStringLiteral("left 18 18"));

  // Page view off: the zero point is the border offset less the scroll value, never below 0 scroll.
  field->PageView = false;
  ruler->BorderOffset = 5;
  ruler->renderRuler();
  EXPECT_EQ(ruler->XOffset, -5);
  EXPECT_EQ(at(shown(), 5, 12), rgb(kOutline));
  EXPECT_EQ(at(shown(), 4, 12), rgb(kBackground));
}

TEST_F(RulerControl, TheGradientBackgroundFillsTheRowsBesideTheScale) {
  const QColor rows[16] = {{135, 137, 222}, {145, 148, 227}, {154, 158, 231}, {163, 167, 236},
                           {172, 176, 240}, {179, 184, 243}, {186, 191, 247}, {192, 197, 250},
                           {192, 197, 250}, {186, 191, 247}, {179, 184, 243}, {172, 176, 240},
                           {163, 167, 236}, {154, 158, 231}, {145, 148, 227}, {135, 137, 222}};
  open({.width = 800});
  ruler->BorderOffset = 10;
  ruler->GradientBackground = true;
  ruler->renderRuler();
  ASSERT_EQ(ruler->XOffset, -10);
  const QImage image = shown();
  // Rows 1 to 14 show the gradient left of the scale (columns 1 to 9) and right of it (622 on);
  // the frame keeps row 0 and the edges, the bottom line row 15.
  for (int y = 1; y <= 14; ++y) {
    for (int x : {1, 5, 9, 622, 700, 798}) EXPECT_EQ(at(image, x, y), rgb(rows[y - 1])) << x << "," << y;
    EXPECT_EQ(at(image, 0, y), rgb(kFrame));
    EXPECT_EQ(at(image, 10, y), rgb(kOutline));  // the scale starts at the zero point
  }
  EXPECT_EQ(at(image, 5, 0), rgb(kFrame));
  EXPECT_EQ(at(image, 5, 15), rgb(kOutline));

  // The right band starts at the default right indent, 752 at zoom 1.25 (752.5 made whole): it
  // shows through the half see-through scale of a disabled ruler.
  // What the scale covered last stays under it: here white.
  ruler->GradientBackground = false;
  ruler->zoom = 1.25f;
  ruler->renderRuler();
  ruler->GradientBackground = true;
  ruler->setEnabled(false);
  ruler->renderRuler();
  const QImage disabled = shown();
  auto blend = [](const QColor& top, const QColor& under) {
    return QColor((top.red() * 128 + under.red() * 127) / 255, (top.green() * 128 + under.green() * 127) / 255,
                  (top.blue() * 128 + under.blue() * 127) / 255);
  };
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
  };
  for (int y = 9; y <= 14; ++y) {
    EXPECT_TRUE(near(disabled.pixelColor(752, y), blend(kMargin, rows[y - 1]))) << y << ": " << at(disabled, 752, y).toStdString();
    EXPECT_EQ(at(disabled, 751, y), rgb(kWhite)) << y;
  }
  // The frame of a disabled ruler keeps its full colour.
  EXPECT_EQ(at(disabled, 0, 5), rgb(kFrame));
}

TEST_F(RulerControl, AFailureNamesTheRulersOperationsItPassed) {
  ProbeRuler alone;
  alone.resize(300, 16);
  alone.Event_Open();
  try {
    alone.drawRuler();
    FAIL() << "a ruler without its editor has nowhere to place the scale";
  } catch (const platform::RuntimeException& e) {
    EXPECT_EQ(e.kind(), platform::ExceptionKind::NilObject);
    EXPECT_EQ(e.trail(), (QStringList{"ruler.getOffset", "ruler.drawRuler"}));
    EXPECT_TRUE(e.message().endsWith(QStringLiteral("\rruler.getOffset\rruler.drawRuler")));
  }
  // The control's own events never fail for it: a press does nothing, a paint shows the frame.
  int events = 0;
  alone.MouseUp = [&](Ruler*, int, int) { ++events; };
  alone.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone));
  QTest::mouseClick(&alone, Qt::LeftButton, {}, QPoint(36, 4));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(at(alone.grab().toImage(), 100, 5), rgb(kBackground));
}

TEST_F(RulerControl, TheEditorKeepsItsRulerAtItsZoom) {
  open({.width = 700, .pageView = true});
  field->setZoom(1.5f);
  EXPECT_GT(ruler->zoom, 1.4f);
  EXPECT_FLOAT_EQ(ruler->zoom, field->zoomratio);
  // The scale is as long as the zoomed page, and the markers stand at their zoomed places.
  EXPECT_EQ(ruler->ruler.width(), layout::toPixels(612 * double(ruler->zoom)));
  ruler->LeftPos = 108;
  ruler->renderRuler();
  ASSERT_EQ(ruler->XOffset, -10);
  expectMarker(shown(), layout::toPixels(108 * double(ruler->zoom) - 5.5) + 10, false);
}

TEST_F(RulerControl, MarkersMovedByAKeyAreShownWithTheText) {
  open();
  field->setTextAndStyle(para("One|Two"), styleRecord(1, false, 0, true) +
                                               styleRecord(4, false, 0, true, false, 0, QStringLiteral("2.00")));
  field->setFocus();
  field->updateCharPos(2, true);
  QApplication::processEvents();
  // The caret key moves into the indented paragraph; what the control shows follows at once.
  QTest::keyClick(field, Qt::Key_Down);
  ASSERT_GT(field->SelStart, 4);
  EXPECT_EQ(ruler->LeftPos, 144);
  EXPECT_EQ(at(ruler->screen, 138, 1), rgb(kBlack));
  EXPECT_EQ(at(ruler->screen, 139, 1), rgb(kNearWhite));
  EXPECT_EQ(at(ruler->screen, 148, 1), rgb(kBlack));
}
