// The status bar control: sections, labels, progress, hover messages and clicks.
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/OutlineWindow.h"

namespace {

void moveTo(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void add(StatusBarClass& bar, const QString& label, int position, int width, bool resize = false,
         bool fit = false, bool clickable = false, const QString& tag = {}) {
  bar.addSection(label, position, width, resize, fit, clickable, tag, false, {}, {}, clickable);
}

TEST(StatusBarControl, SectionsAppendUntilTheirSlotExistsThenOverwrite) {
  StatusBarClass bar;
  bar.resize(800, 22);
  add(bar, QStringLiteral("a"), 2, 100);  // slot beyond the count: appended as the first
  add(bar, QStringLiteral("b"), 2, 60);
  EXPECT_EQ(bar.sectionCount(), 2);
  add(bar, QStringLiteral("c"), 1, 70);
  EXPECT_EQ(bar.sectionCount(), 2);
  EXPECT_EQ(bar.section(1).label, QStringLiteral("c"));
  EXPECT_EQ(bar.section(1).width, 70);
  EXPECT_EQ(bar.sectionLeft(1), 730);
  EXPECT_EQ(bar.sectionLeft(2), 670);

  bar.setLabel(QStringLiteral("general"), 0);
  bar.setLabel(QStringLiteral("second"), 2);
  bar.setLabel(QStringLiteral("nowhere"), 3);
  bar.setLabel(QStringLiteral("nowhere"), -1);
  EXPECT_EQ(bar.label(), QStringLiteral("general"));
  EXPECT_EQ(bar.section(2).label, QStringLiteral("second"));

  bar.resetSections(true);
  EXPECT_EQ(bar.sectionCount(), 0);
  EXPECT_EQ(bar.label(), QStringLiteral("general"));
}

TEST(StatusBarControl, ResizingSectionsFitLongLabelsAndReturnToTheirStartWidth) {
  StatusBarClass bar;
  bar.resize(1000, 22);
  const QString longText = QStringLiteral("[Tab] Parenthetical  [Return] Dialogue with more words");
  add(bar, longText, 1, 100, true, true);
  const int fitted = bar.section(1).width;
  EXPECT_GT(fitted, 100);
  add(bar, longText, 2, 100, true, false);
  EXPECT_GT(bar.section(2).width, 100);
  bar.setLabel(QStringLiteral("x"), 1);
  EXPECT_EQ(bar.section(1).width, 100);
  add(bar, longText, 3, 100, false, false);
  EXPECT_EQ(bar.section(3).width, 100);  // fixed width
}

TEST(StatusBarControl, ProgressValueStaysWithinTheMaximum) {
  StatusBarClass bar;
  bar.reset();
  EXPECT_TRUE(bar.ProgressActive);
  bar.setMaximum(1000);
  bar.setValue(400);
  bar.setValue(5000);
  EXPECT_EQ(bar.value(), 1000);
  bar.setValue(-3);
  EXPECT_EQ(bar.value(), -3);
  bar.setLabel(QStringLiteral("done"), 0);
  EXPECT_FALSE(bar.ProgressActive);
  bar.setMaximum(0);
  bar.setValue(5);
  EXPECT_EQ(bar.value(), 0);
  bar.repaint();  // a zero maximum draws without dividing by it
}

TEST(StatusBarControl, HelpTagsAreRaisedOncePerClickableSectionEnteredAndEndOnce) {
  StatusBarClass bar;
  bar.resize(800, 22);
  add(bar, QStringLiteral("100%"), 1, 60, false, false, true, QStringLiteral("Change Zoom"));
  add(bar, QStringLiteral("Dialogue"), 2, 115, false, false, true, QStringLiteral("Change Element"));
  add(bar, QStringLiteral("Page 1"), 3, 115);
  auto over = [&bar](int section) { return QPoint(bar.sectionLeft(section) + 20, bar.height() / 2); };
  auto leave = [&bar] {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&bar, &event);
  };

  // Without a host nothing is raised and nothing breaks.
  moveTo(&bar, over(1));
  moveTo(&bar, over(3));
  leave();

  QStringList events;
  bar.HelpTagText = [&](StatusBarClass* from, const QString& text) {
    EXPECT_EQ(from, &bar);
    events << text;
  };
  bar.HelpTagEnd = [&](StatusBarClass* from) {
    EXPECT_EQ(from, &bar);
    events << QStringLiteral("end");
  };
  moveTo(&bar, over(1));
  moveTo(&bar, over(1));
  moveTo(&bar, over(2));  // straight onto the next: its tag replaces the first
  moveTo(&bar, over(3));
  moveTo(&bar, over(3));
  leave();  // no message shows: nothing to end
  moveTo(&bar, over(1));
  leave();
  EXPECT_EQ(events, (QStringList{QStringLiteral("Change Zoom"), QStringLiteral("Change Element"), QStringLiteral("end"),
                                 QStringLiteral("Change Zoom"), QStringLiteral("end")}));

  // The progress display takes no hover.
  events.clear();
  bar.reset();
  moveTo(&bar, over(2));
  EXPECT_TRUE(events.isEmpty());
}

TEST(StatusBarControl, HoverShowsTheHelpTagAndLeavingRebuilds) {
  App* app = App::instance();
  app->mPrefs = app->MakePreferences();
  OutlineWindow* main = OutlineWindow::instance();
  main->resize(900, 500);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  main->TabsPanel()->setValue(4);  // Title Page: a label the rebuild always sets
  StatusBarClass* bar = main->StatusBar();
  bar->resetSections(false);
  bar->setLabel(QStringLiteral("Title Page"), 0);
  add(*bar, QStringLiteral("100%"), 1, 60, false, false, true, QStringLiteral("Change Zoom"));
  add(*bar, QStringLiteral("Page 1"), 2, 115);

  QString clickedLabel, clickedTag;
  bar->MouseClick = [&](StatusBarClass*, const QString& label, const QString& tag) {
    clickedLabel = label;
    clickedTag = tag;
  };
  const QPoint overZoom(bar->sectionLeft(1) + 20, bar->height() / 2);
  moveTo(bar, overZoom);
  EXPECT_EQ(bar->label(), QStringLiteral("Change Zoom"));
  QTest::mouseClick(bar, Qt::LeftButton, {}, overZoom);
  EXPECT_EQ(clickedLabel, QStringLiteral("100%"));
  EXPECT_EQ(clickedTag, QStringLiteral("Change Zoom"));

  // Over a plain section: the bar rebuilds for the view.
  moveTo(bar, QPoint(bar->sectionLeft(2) + 20, bar->height() / 2));
  EXPECT_EQ(bar->label(), QStringLiteral("Title Page"));

  clickedTag.clear();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, bar->height() / 2));
  EXPECT_TRUE(clickedTag.isEmpty());
  main->hide();
}

}  // namespace

// ---- Model, layout and pictures, measured on the bar itself ----

#include "TestSupport.h"
#include "app/Pictures.h"
#include "controls/KTBStyle.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"

#include <QTemporaryDir>

namespace {

// The model values at which the bar redraws while a run advances one unit at a time.
QList<int> redrawsWhileCounting(StatusBarClass& bar, int from, int to) {
  QList<int> at;
  for (int v = from; v <= to; ++v) {
    const int before = bar.redraws();
    bar.setValue(v);
    if (bar.redraws() > before) at << v;
  }
  return at;
}

TEST(StatusBarModel, ProgressRedrawsAtEachStepOfAFiftiethOfAHundredthOfTheMaximum) {
  struct Case {
    int maximum;
    int upTo;
    QList<int> redrawnAt;
  };
  const Case cases[] = {
      {200, 4, {1, 2, 3, 4}},  {201, 3, {1, 2, 3}},     {399, 3, {1, 2, 3}}, {400, 7, {2, 4, 6}},
      {1000, 16, {5, 10, 15}}, {0, 2, {1, 2}},          {-4, 2, {1, 2}},  // the value sits at the maximum
      {3, 6, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    StatusBarClass bar;
    bar.resize(300, 25);
    bar.reset();
    EXPECT_TRUE(bar.ProgressActive);
    bar.setMaximum(c.maximum);
    EXPECT_EQ(redrawsWhileCounting(bar, 1, c.upTo), c.redrawnAt) << c.maximum;
  }

  StatusBarClass bar;
  bar.resize(300, 25);
  // Before any run the step is 0: every value redraws, the same one too.
  const int before = bar.redraws();
  bar.setValue(7);
  bar.setValue(7);
  EXPECT_EQ(bar.redraws(), before + 2);

  bar.reset();
  bar.setMaximum(1000);
  redrawsWhileCounting(bar, 1, 48);
  int n = bar.redraws();
  bar.setValue(50);  // the counter reaches the step
  EXPECT_EQ(bar.redraws(), n + 1);
  n = bar.redraws();
  bar.setValue(10);  // falling: nothing added, nothing drawn
  bar.setValue(10);
  EXPECT_EQ(bar.redraws(), n);
  EXPECT_EQ(bar.value(), 10);
  bar.setValue(1500);  // stored as the maximum, and drawn
  EXPECT_EQ(bar.value(), 1000);
  EXPECT_EQ(bar.redraws(), n + 1);
  bar.setMaximum(600);  // a lower maximum leaves the value above it until the next value
  EXPECT_EQ(bar.value(), 1000);
  bar.setValue(700);
  EXPECT_EQ(bar.value(), 600);
  bar.reset();
  EXPECT_EQ(bar.getMaximum(), 600);  // reset keeps the maximum
  EXPECT_EQ(bar.value(), 0);
}

TEST(StatusBarModel, EveryOtherChangeRedrawsOnceAndSectionsKeepTheirPositionRules) {
  StatusBarClass bar;
  bar.resize(800, 25);
  const QString longText = QStringLiteral("A label much wider than any section of a hundred pixels");
  int n = bar.redraws();
  // An empty bar: position 2 appends as position 1, without a size check.
  bar.addSection(longText, 2, 100, true, false, false, {}, false, {}, {}, false);
  EXPECT_EQ(bar.redraws(), n + 1);
  ASSERT_EQ(bar.sectionCount(), 1);
  EXPECT_EQ(bar.section(1).width, 100);
  // Position 2 again appends position 2 and checks it: one step of 25.
  bar.addSection(longText, 2, 100, true, false, false, {}, false, {}, {}, false);
  ASSERT_EQ(bar.sectionCount(), 2);
  EXPECT_EQ(bar.section(2).width, 125);
  EXPECT_EQ(bar.section(2).startWidth, 100);
  // Overwriting puts back both widths and every attribute.
  bar.addSection(QStringLiteral("x"), 2, 90, false, false, true, QStringLiteral("Tag"), true, QStringLiteral("h"),
                 QStringLiteral("Grey"), true);
  const StatusBarClass::Section& s = bar.section(2);
  EXPECT_EQ(s.width, 90);
  EXPECT_EQ(s.startWidth, 90);
  EXPECT_TRUE(s.clickable && s.hoverHighlight && s.hasMenu && !s.resize);
  EXPECT_EQ(s.hoverColor, QStringLiteral("h"));  // hover colour before background colour
  EXPECT_EQ(s.bgColor, QStringLiteral("Grey"));
  n = bar.redraws();
  bar.addSection(QStringLiteral("none"), 0, 50, false, false, false, {}, false, {}, {}, false);
  bar.addSection(QStringLiteral("none"), -2, 50, false, false, false, {}, false, {}, {}, false);
  EXPECT_EQ(bar.sectionCount(), 2);
  EXPECT_EQ(bar.redraws(), n + 2);

  // setLabel leaves a progress run whatever it names.
  bar.reset();
  bar.setLabel(QStringLiteral("beyond"), 9);
  EXPECT_FALSE(bar.ProgressActive);
  EXPECT_EQ(bar.section(1).label, longText);
  EXPECT_TRUE(bar.label().isEmpty());

  n = bar.redraws();
  bar.resetSections(true);
  EXPECT_TRUE(bar.changeColor);
  EXPECT_EQ(bar.redraws(), n + 1);
  bar.addSection(QStringLiteral("again"), 4, 60, false, false, false, {}, false, {}, {}, false);
  EXPECT_EQ(bar.sectionCount(), 1);
}

TEST(StatusBarModel, CheckSizeGrowsOneStepAtATimeAndNarrowsBackToItsStartWidth) {
  const QFontMetricsF m(KTBStyleFudge::systemFont(12));
  // A text of about w pixels in the measuring font.
  auto textOf = [&m](double w) {
    QString t;
    while (m.horizontalAdvance(t + QLatin1Char('n')) <= w) t += QLatin1Char('n');
    return t;
  };
  struct Case {
    const char* name;
    int barWidth, otherWidth, start;
    bool resize, fit;
    double text;  // the new label's width, roughly
    int expected;
  };
  const Case cases[] = {
      {"fits: unchanged", 800, 0, 100, true, false, 60, 100},
      {"a little too wide: 15", 800, 0, 100, true, false, 80, 115},
      {"much too wide: 25", 800, 0, 100, true, false, 200, 125},
      {"fixed width never changes", 800, 0, 100, false, false, 300, 100},
      {"to fit: text + 30", 800, 0, 100, true, true, 300, -1},
      {"to fit beyond the free width: a step", 400, 250, 100, true, true, 200, 125},
      {"no room for the step", 400, 280, 100, true, false, 200, 100},
  };
  for (const Case& c : cases) {
    StatusBarClass bar;
    bar.resize(c.barWidth, 25);
    if (c.otherWidth) bar.addSection(QStringLiteral("o"), 1, c.otherWidth, false, false, false, {}, false, {}, {}, false);
    bar.addSection(QStringLiteral("s"), 2, c.start, c.resize, c.fit, false, {}, false, {}, {}, false);
    const int position = bar.sectionCount();
    const QString text = textOf(c.text);
    bar.checkSize(text, position);
    const int expected = c.expected < 0 ? int(m.horizontalAdvance(text) + 30) : c.expected;
    EXPECT_EQ(bar.section(position).width, expected) << c.name;
  }

  StatusBarClass bar;
  bar.resize(800, 25);
  bar.addSection(QStringLiteral("s"), 1, 100, true, false, false, {}, false, {}, {}, false);
  bar.setLabel(textOf(200), 1);
  bar.setLabel(textOf(200), 1);
  EXPECT_EQ(bar.section(1).width, 150);  // one step per change
  bar.setLabel(textOf(100), 1);          // fits, but not narrower than start - 25: stays
  EXPECT_EQ(bar.section(1).width, 150);
  bar.setLabel(textOf(60), 1);
  EXPECT_EQ(bar.section(1).width, 100);
  bar.checkSize(textOf(400), 0);
  bar.checkSize(textOf(400), 2);
  EXPECT_EQ(bar.section(1).width, 100);
}

TEST(StatusBarModel, TruncateLabelKeepsTheCrossingCharacterTrimsAndAddsAnEllipsis) {
  testsupport::loadKnownFonts();
  QFont mono(QStringLiteral("Liberation Mono"));
  mono.setPixelSize(10);
  const QFontMetricsF m(mono);
  const int room = int(m.horizontalAdvance(QStringLiteral("abcde")));
  StatusBarClass bar;
  bar.resize(room + 50, 25);  // no sections: the label's room is the width less 50
  QImage scratch(10, 10, QImage::Format_RGB32);
  QPainter g(&scratch);
  g.setFont(mono);
  const struct {
    const char *text, *shown;
  } cases[] = {
      {"abcd", "abcd"},            {"abcde", "abcde"},  // reaches the room only with its last character
      {"abcdef", "abcde..."},      {"abcd fgh", "abcd..."},
      {"  abcdefg", "abc..."},     {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bar.truncateLabel(g, QString::fromLatin1(c.text), 0), QString::fromLatin1(c.shown)) << c.text;

  // With sections: a section's room is its width less 25, the label's what the sections leave less 25.
  bar.resize(room + 25 + 40, 25);
  bar.addSection(QStringLiteral("s"), 1, room + 25, false, false, false, {}, false, {}, {}, false);
  bar.addSection(QStringLiteral("t"), 2, 40, false, false, false, {}, false, {}, {}, false);
  EXPECT_EQ(bar.truncateLabel(g, QStringLiteral("abcdef"), 1), QStringLiteral("abcde..."));
  EXPECT_EQ(bar.truncateLabel(g, QStringLiteral("abcdef"), 2), QStringLiteral("abc..."));
  EXPECT_EQ(bar.truncateLabel(g, QStringLiteral("abcdef"), 0), QStringLiteral("a..."));
}

TEST(StatusBarPictures, BackgroundRowsFollowBothGradientsAndTheEdgeLine) {
  struct Case {
    const char* name;
    int height;
    bool purple;
    QList<std::pair<int, QRgb>> rows;
  };
  const Case cases[] = {
      {"grey 25", 25, false, {{0, 0x878787}, {1, 0xFAFAFA}, {9, 0xF0F0F0}, {10, 0xE0E0E0}, {24, 0xF0F0F0}}},
      {"grey 27", 27, false, {{0, 0x878787}, {1, 0xFAFAFA}, {9, 0xF0F0F0}, {10, 0xE0E0E0}, {26, 0xF1F1F1}}},
      {"purple 25", 25, true, {{0, 0xB69ACC}, {1, 0xE9E6F2}, {9, 0xD9D1EA}, {10, 0xCAB5DB}, {24, 0xDDD3E9}}},
      {"purple 15", 15, true, {{0, 0xB69ACC}, {1, 0xE8E4F2}, {5, 0xDAD3EA}, {6, 0xCAB5DB}, {14, 0xDDD2E9}}},
  };
  for (const Case& c : cases) {
    StatusBarClass bar;
    bar.setMinimumHeight(0);
    bar.resize(120, c.height);
    bar.resetSections(c.purple);
    const QImage bg = bar.createBackground();
    ASSERT_EQ(bg.size(), QSize(120, c.height)) << c.name;
    for (auto [row, rgb] : c.rows) {
      EXPECT_EQ(bg.pixel(0, row) & 0xFFFFFF, rgb) << c.name << " row " << row;
      EXPECT_EQ(bg.pixel(119, row) & 0xFFFFFF, rgb) << c.name << " row " << row;
    }
  }
  // Bars under 3 pixels split at row 0 and draw without dividing by zero.
  for (int h : {1, 2}) {
    StatusBarClass bar;
    bar.setMinimumHeight(0);
    bar.resize(10, h);
    EXPECT_EQ(bar.createBackground().pixel(0, 0) & 0xFFFFFF, 0x878787u) << h;
  }
}

TEST(StatusBarPictures, SectionBackgroundsPickTheirSchemeByName) {
  StatusBarClass bar;
  bar.resize(400, 25);
  for (const char* name : {"Purple", "", "Blue", "Grey", "gREY"})
    bar.addSection(QStringLiteral("s"), 9, 60, false, false, false, {}, true, {}, QString::fromLatin1(name), false);
  const int arrow = Pictures::greyarrow().width();
  const int x = std::min(arrow + 1, 59);  // beyond the arrow picture
  const QList<std::pair<int, QRgb>> purple{{0, 0x8F61B6}, {1, 0xA696C6}, {10, 0x633489}, {24, 0x8B6EAD}};
  const QList<std::pair<int, QRgb>> grey{{0, 0x878787}, {10, 0x5A5A5A}, {24, 0x8E8E8E}};
  for (int i = 0; i < 5; ++i) {
    const QImage bg = bar.getSectionBG(i, false);
    ASSERT_EQ(bg.size(), QSize(60, 25));
    for (auto [row, rgb] : i < 3 ? purple : grey) EXPECT_EQ(bg.pixel(x, row) & 0xFFFFFF, rgb) << i << " row " << row;
    EXPECT_EQ(bg, bar.getSectionBG(i, true));
  }
  for (int index : {-1, 5}) {
    try {
      bar.getSectionBG(index, false);
      ADD_FAILURE() << index;
    } catch (const platform::RuntimeException& e) {
      EXPECT_EQ(e.kind(), platform::ExceptionKind::OutOfBounds);
      EXPECT_TRUE(e.trail().contains(QStringLiteral("StatusBar.getSectionBG")));
    }
  }
}

TEST(StatusBarPictures, TheSectionFaceLaysSectionsOutFromTheRightAndRecordsTheirEdges) {
  StatusBarClass bar;
  bar.resize(500, 25);
  bar.setLabel(QStringLiteral("Label"), 0);
  bar.addSection(QStringLiteral("100%"), 1, 60, false, false, true, QStringLiteral("Change Zoom"), false, {}, {}, true);
  bar.addSection(QStringLiteral("Mode"), 2, 155, false, false, true, QStringLiteral("Switch Mode"), true, {},
                 QStringLiteral("Purple"), false);
  bar.addSection(QStringLiteral("Page"), 3, 100, false, false, false, {}, false, {}, {}, false);
  EXPECT_EQ(bar.section(1).left, 440);
  EXPECT_EQ(bar.section(2).left, 285);
  EXPECT_EQ(bar.section(3).left, 185);
  const QImage face = bar.face();
  ASSERT_EQ(face.size(), QSize(500, 25));
  // Separators: grey with a light line to their right, rows 4 to 21.
  for (int y : {4, 12, 21}) {
    EXPECT_EQ(face.pixel(440, y) & 0xFFFFFF, 0xC0C0C0u) << y;
    EXPECT_EQ(face.pixel(441, y) & 0xFFFFFF, 0xF2F2F2u) << y;
    EXPECT_EQ(face.pixel(185, y) & 0xFFFFFF, 0xC0C0C0u) << y;
  }
  EXPECT_NE(face.pixel(440, 3) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_NE(face.pixel(440, 22) & 0xFFFFFF, 0xC0C0C0u);
  // The highlighted section covers its separators with its own background.
  EXPECT_EQ(face.pixel(285 + 150, 0) & 0xFFFFFF, 0x8F61B6u);
  EXPECT_EQ(face.pixel(285 + 150, 10) & 0xFFFFFF, 0x633489u);
  // Its label is white; the others are black.
  auto inked = [&face](int x0, int x1, bool white) {
    int n = 0;
    for (int y = 0; y < face.height(); ++y)
      for (int x = x0; x < x1; ++x) {
        const QColor c = face.pixelColor(x, y);
        n += white ? std::min({c.red(), c.green(), c.blue()}) > 235 : std::max({c.red(), c.green(), c.blue()}) < 60;
      }
    return n;
  };
  const int arrow = Pictures::purplearrow().width();
  EXPECT_GT(inked(285 + arrow, 440, true), 5);
  EXPECT_GT(inked(185, 285, false), 5);
  EXPECT_GT(inked(0, 185, false), 5);  // the bar's own label
  // Purple separators in the full-script scheme.
  bar.resetSections(true);
  bar.addSection(QStringLiteral("Page"), 1, 100, false, false, false, {}, false, {}, {}, false);
  EXPECT_EQ(bar.face().pixel(400, 12) & 0xFFFFFF, 0x6E5297u);
}

TEST(StatusBarPictures, ProgressStripsThatCannotBeDrawnLeaveTheBackgroundAlone) {
  StatusBarClass bar;
  bar.resize(400, 25);
  bar.reset();
  const QImage blank = bar.face();
  bar.setMaximum(100);
  EXPECT_EQ(bar.face(), blank);  // value 0: nothing drawn
  const QImage background = bar.createBackground();
  ASSERT_FALSE(Pictures::progresspattern().isNull());
  struct Case {
    const char* name;
    int maximum, value, maximumAfter;
    bool strip;
  };
  const Case cases[] = {
      {"half", 100, 50, 100, true},
      {"under a pixel", 1000000, 1, 1000000, false},
      {"maximum lowered to 0", 100, 50, 0, false},
      {"negative maximum", 100, 50, -10, false},
      {"full", 100, 100, 100, true},
  };
  for (const Case& c : cases) {
    bar.reset();
    bar.setMaximum(c.maximum);
    bar.setValue(c.value);
    bar.setMaximum(c.maximumAfter);
    ASSERT_EQ(bar.value(), c.value);
    if (!c.strip) {
      EXPECT_EQ(bar.face(), background) << c.name;
      continue;
    }
    EXPECT_NE(bar.face().pixel(0, 12), background.pixel(0, 12)) << c.name;
    const int end = int(std::lround(double(c.value) / c.maximum * 400));
    if (end < 400) {
      EXPECT_EQ(bar.face().pixel(end, 12), background.pixel(end, 12)) << c.name;
    }
  }

  // Without its pattern picture the run shows the background and every later paint still works.
  const QString resources = platform::specialFolder(platform::SpecialFolder::Resources);
  QTemporaryDir empty;
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, empty.path());
  Pictures::progresspattern() = QImage();
  bar.reset();
  bar.setMaximum(100);
  bar.setValue(50);
  EXPECT_EQ(bar.face(), background);
  bar.setLabel(QStringLiteral("after"), 0);
  EXPECT_NE(bar.face(), background);
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, resources);
  EXPECT_FALSE(Pictures::progresspattern().isNull());
}

TEST(StatusBarHover, TheHitTestIsInclusiveAndPrefersTheRightHandSection) {
  StatusBarClass bar;
  bar.resize(400, 25);
  // From the right: clickable A (340-400), plain B (280-340), clickable C (200-280), clickable D (100-200).
  bar.addSection(QStringLiteral("A"), 1, 60, false, false, true, QStringLiteral("a"), false, {}, {}, false);
  bar.addSection(QStringLiteral("B"), 2, 60, false, false, false, {}, false, {}, {}, false);
  bar.addSection(QStringLiteral("C"), 3, 80, false, false, true, QStringLiteral("c"), false, {}, {}, false);
  bar.addSection(QStringLiteral("D"), 4, 100, false, false, true, QStringLiteral("d"), false, {}, {}, false);
  const struct {
    int x;
    int index;
  } cases[] = {{399, 0}, {340, 0}, {400, 0}, {339, -1}, {281, -1}, {280, 2}, {200, 2}, {199, 3}, {100, 3}, {99, -1}, {5, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(bar.inBounds(c.x), c.index >= 0) << c.x;
    EXPECT_EQ(bar.sectionIndex, c.index) << c.x;
    EXPECT_EQ(bar.clickedLabel, c.index >= 0 ? bar.section(c.index + 1).label : QString()) << c.x;
  }
  // A release anywhere above or below counts by its x alone; without a handler nothing happens.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(350, 12));
  QStringList clicks;
  bar.MouseClick = [&](StatusBarClass*, const QString& label, const QString& tag) { clicks << label + u'/' + tag; };
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(350, -30));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(300, 12));  // not clickable
  EXPECT_EQ(bar.sectionIndex, -1);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(150, 60));
  EXPECT_EQ(clicks, (QStringList{QStringLiteral("A/a"), QStringLiteral("D/d")}));
  // Pressed on one section, released on another: the release counts.
  clicks.clear();
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(350, 12));
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(220, 12));
  EXPECT_EQ(clicks, QStringList{QStringLiteral("C/c")});
}

}  // namespace
