// The main window's drawn pictures on the real window: the content icons of the lists, the step
// badge, the title strip's scene-heading toggle, the Notes view's notebook strips and the script
// scroll bar's end of the floating scene heading.
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "controls/Canvas.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "undo/UndoableListbox.h"

namespace {

const QColor kFrame(127, 157, 185);

class StepPictures : public mainwindowtest::MainWindowTest {
 protected:
  StepPictures() : MainWindowTest({mainwindowtest::Road::Prepared, QSize(780, 525)}) {}
  void SetUp() override {
    arialIndex = Methods::ArialIndex;
    displayFont = Methods::DisplayTextFont;
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    Methods::ArialIndex = arialIndex;
    Methods::DisplayTextFont = displayFont;
    MainWindowTest::TearDown();
  }
  static QImage shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
  // Steps with the given outline, script and notes texts.
  void steps(std::initializer_list<std::array<const char*, 3>> rows) {
    UndoableListbox* list = main->OutlineList();
    list->DeleteAllRows();
    int n = 0;
    for (const auto& r : rows) {
      const int row = list->AddRow(QString::number(++n) + QLatin1Char('.'));
      list->setCell(row, 3, QString::fromUtf8(r[0]));
      list->setCell(row, 6, QString::fromUtf8(r[1]));
      list->setCell(row, 8, QString::fromUtf8(r[2]));
    }
  }
  static QImage transparentCopy(const QImage& picture) {
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32);
    Pictures::makeTransparent(copy);
    return copy;
  }
  static bool allTransparent(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, y)) != 0) return false;
    return true;
  }
  static bool allOpaqueWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) != qRgba(255, 255, 255, 255)) return false;
    return true;
  }
  static int count(const QImage& picture, const QRect& area, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += test(picture.pixelColor(x, y));
    return n;
  }

  int arialIndex = -1;
  QString displayFont;
};

}  // namespace

TEST_F(StepPictures, AStepRowShowsWhichOfItsThreeTextsAreWritten) {
  const QImage& sizing = Pictures::snicon();
  ASSERT_FALSE(sizing.isNull());
  struct Case {
    const char* outline;
    const char* script;
    const char* notes;
    QImage& (*icon)();  // null: no icon
  } cases[] = {
      {"", "", "", nullptr},
      {"Meets her.", "", "", Pictures::oicon},
      {"Meets her.", "INT. HALL", "", Pictures::osicon},
      {"Meets her.", "", "ask Ann", Pictures::onicon},
      {"Meets her.", "INT. HALL", "ask Ann", Pictures::osnicon},
      {"", "INT. HALL", "", Pictures::sicon},
      {"", "INT. HALL", "ask Ann", Pictures::snicon},
      {"", "", "ask Ann", Pictures::nicon},
      {"", "", " ", Pictures::nicon},     // a single space counts as notes
      {"\r", "", "", Pictures::oicon},     // so does a bare return
  };
  UndoableListbox* list = main->OutlineList();
  list->DeleteAllRows();
  for (const Case& c : cases) {
    const int row = list->AddRow(QStringLiteral("1."));
    list->setCell(row, 1, QStringLiteral("A TITLE PLAYS NO PART"));
    list->setCell(row, 3, QString::fromUtf8(c.outline));
    list->setCell(row, 6, QString::fromUtf8(c.script));
    list->setCell(row, 8, QString::fromUtf8(c.notes));
  }
  main->IconsVisible = true;
  for (int row = 0; row < int(std::size(cases)); ++row) {
    const Case& c = cases[row];
    const QImage picture = main->getRowPicture(row, QStringLiteral("Outline"));
    SCOPED_TRACE(testing::Message() << "row " << row);
    ASSERT_EQ(picture.size(), QSize(sizing.width() + 12, sizing.height()));
    EXPECT_TRUE(allTransparent(picture.copy(0, 0, 12, picture.height())));
    const QImage right = picture.copy(12, 0, sizing.width(), sizing.height());
    if (c.icon)
      EXPECT_EQ(right, transparentCopy(c.icon()));
    else
      EXPECT_TRUE(allTransparent(right));
  }
}

TEST_F(StepPictures, WithoutContentIconsOrOutsideTheListAStepRowGetsTheOpaqueBlank) {
  steps({{"Meets her.", "INT. HALL", "ask Ann"}});
  main->IconsVisible = false;
  EXPECT_TRUE(allOpaqueWhite(main->getRowPicture(0, QStringLiteral("Outline"))));
  main->IconsVisible = true;
  for (int row : {-1, 1, 50}) EXPECT_TRUE(allOpaqueWhite(main->getRowPicture(row, QStringLiteral("Outline")))) << row;
  EXPECT_FALSE(allOpaqueWhite(main->getRowPicture(0, QStringLiteral("Outline"))));
}

TEST_F(StepPictures, AScratchPadNoteShowsItsFoldersCategory) {
  UndoableListbox* pad = main->ScratchPadList();
  pad->DeleteAllRows();
  auto folder = [&](const char* key) {
    const int row = pad->AddRow(QString::fromLatin1(key));
    pad->setCellTag(row, 0, QString::fromLatin1(key));
    return row;
  };
  const int story = folder("Story");
  const int storyNote = pad->AddRow(QStringLiteral("the twist"));
  const int second = pad->AddRow(QStringLiteral("the ending"));
  folder("Research");
  const int researchNote = pad->AddRow(QStringLiteral("trains in 1950"));
  const int odd = folder("Gossip");  // not a category of ours
  const int oddNote = pad->AddRow(QStringLiteral("heard at lunch"));
  for (const char* key : {"General", "Character", "Script", "Plot", "Development"}) {
    folder(key);
    pad->AddRow(QStringLiteral("a note"));
  }

  const QString name = QStringLiteral("ScratchPadList");
  EXPECT_EQ(main->getRowPicture(storyNote, name).cacheKey(), Pictures::sp_story().cacheKey());
  EXPECT_EQ(main->getRowPicture(second, name).cacheKey(), Pictures::sp_story().cacheKey());
  EXPECT_EQ(main->getRowPicture(researchNote, name).cacheKey(), Pictures::sp_research().cacheKey());
  const struct {
    int row;
    QImage& (*picture)();
  } rest[] = {{oddNote + 2, Pictures::sp_notes},
              {oddNote + 4, Pictures::sp_character},
              {oddNote + 6, Pictures::sp_script},
              {oddNote + 8, Pictures::sp_plot},
              {oddNote + 10, Pictures::sp_development}};
  for (const auto& r : rest) EXPECT_EQ(main->getRowPicture(r.row, name).cacheKey(), r.picture().cacheKey()) << r.row;
  // A folder, the first row and an unknown category give the opaque blank.
  for (int row : {story, odd, oddNote}) EXPECT_TRUE(allOpaqueWhite(main->getRowPicture(row, name))) << row;
}

TEST_F(StepPictures, ARowOutsideTheScratchPadFallsThroughToTheStepRule) {
  steps({{"", "INT. HALL", ""}});
  main->ScratchPadList()->DeleteAllRows();
  main->IconsVisible = true;
  const QImage picture = main->getRowPicture(0, QStringLiteral("ScratchPadList"));
  EXPECT_EQ(picture, main->getRowPicture(0, QStringLiteral("Outline")));
  EXPECT_FALSE(allTransparent(picture));
}

TEST_F(StepPictures, TheFirstSceneOfAStepCarriesABadgeFilledWhenSelected) {
  ListBox* scenes = main->SceneList();
  scenes->DeleteAllRows();
  auto scene = [&](const char* step, const char* first) {
    const int row = scenes->AddRow();
    scenes->setCell(row, 2, QStringLiteral("INT. HALL - DAY"));
    scenes->setCell(row, 3, QString::fromLatin1(step));
    scenes->setCell(row, 5, QString::fromLatin1(first));
    return row;
  };
  const int firstOf3 = scene("3", "3");
  const int secondOf3 = scene("3", "");
  const int firstOf12 = scene("12", "12");
  const int junk = scene("x", "no");
  main->IconsVisible = true;
  scenes->setListIndex(firstOf12);
  const QString name = QStringLiteral("SceneList");
  const QImage& marker = Pictures::stepmarker();
  ASSERT_FALSE(marker.isNull());

  for (int row : {secondOf3, junk}) EXPECT_TRUE(allTransparent(main->getRowPicture(row, name))) << row;

  const QImage plain = main->getRowPicture(firstOf3, name);
  ASSERT_EQ(plain.size(), QSize(marker.width() + 12, marker.height()));
  EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0);
  EXPECT_GT(count(plain, plain.rect(), [](QColor c) { return c.alpha() == 255 && c.lightness() < 60; }), 10);
  // The marker shows right of x 12.
  EXPECT_GT(count(plain, QRect(12, 0, marker.width(), marker.height()), [](QColor c) { return c.alpha() > 0; }), 100);

  const QImage selected = main->getRowPicture(firstOf12, name);
  EXPECT_EQ(selected.pixelColor(0, 0), QColor(131, 81, 193));
  EXPECT_EQ(selected.pixelColor(1, selected.height() - 1), QColor(131, 81, 193));
  EXPECT_GT(count(selected, selected.rect(), [](QColor c) { return c == QColor(254, 254, 254); }), 5);
  EXPECT_EQ(count(selected, selected.rect(), [](QColor c) { return c.alpha() < 255; }), 0);

  // Without content icons the scene list falls through to the step rule, and so to the blank.
  main->IconsVisible = false;
  EXPECT_TRUE(allOpaqueWhite(main->getRowPicture(firstOf3, name)));
}

TEST_F(StepPictures, TheBadgeShowsTheCurrentStepInWhiteOnBlueInsideAFrame) {
  steps({{"", "", ""}, {"", "", ""}, {"", "", ""}});
  main->setStepCanvas(0);
  EXPECT_EQ(Methods::CurrentStep, 1);
  main->setStepCanvas(9);
  EXPECT_EQ(Methods::CurrentStep, 3);
  const QImage badge = shot(main->StepCanvas());
  ASSERT_EQ(badge.size(), QSize(40, 40));
  for (const QPoint& p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39), QPoint(20, 0), QPoint(0, 20)})
    EXPECT_EQ(badge.pixelColor(p), kFrame) << p.x() << "," << p.y();
  EXPECT_EQ(badge.pixelColor(3, 3), QColor(66, 82, 255));
  const QRect inside(1, 1, 38, 38);
  EXPECT_GT(count(badge, inside, [](QColor c) { return c == Qt::white; }), 10);
  // The dark outline around the digits, blended at its edges.
  EXPECT_GT(count(badge, inside, [](QColor c) { return c.red() < 40 && c.green() < 70 && c.blue() < 200; }), 10);
  // The white digits sit in the middle, the point hanging right of centre.
  QRect white;
  for (int y = 1; y < 39; ++y)
    for (int x = 1; x < 39; ++x)
      if (badge.pixelColor(x, y) == Qt::white) white |= QRect(x, y, 1, 1);
  EXPECT_NEAR(white.center().y(), 20, 4);
  EXPECT_GE(white.center().x(), 19);
  EXPECT_LE(white.center().x(), 26);
}

TEST_F(StepPictures, FromStep100TheBadgeMovesItsDigitsFurtherLeft) {
  // The list needs that many rows for the number to stand.
  UndoableListbox* list = main->OutlineList();
  list->DeleteAllRows();
  for (int i = 1; i <= 120; ++i) list->AddRow(QString::number(i) + QLatin1Char('.'));
  auto leftmostWhite = [&](int step) {
    main->setStepCanvas(step);
    const QImage badge = shot(main->StepCanvas());
    for (int x = 1; x < 39; ++x)
      for (int y = 1; y < 39; ++y)
        if (badge.pixelColor(x, y) == Qt::white) return x;
    return -1;
  };
  // "111" and "11" share their digit: centring alone puts the longer one half a digit further
  // left; from 100 on it moves a further 2 pixels.
  struct Case {
    int arialIndex;
    const char* displayFont;
    QString family;
    int pixels;
    int nudge;
  } cases[] = {{0, "Arial", QStringLiteral("Arial"), 14, 2}, {-1, "Arial", QApplication::font().family(), 12, 1}};
  for (const Case& c : cases) {
    Methods::ArialIndex = c.arialIndex;
    Methods::DisplayTextFont = QString::fromLatin1(c.displayFont);
    QFont font(c.family);
    font.setPixelSize(c.pixels);
    font.setBold(true);
    const double digit = QFontMetricsF(font).horizontalAdvance(QLatin1Char('1'));
    const int shift = leftmostWhite(11) - leftmostWhite(111);
    EXPECT_NEAR(shift, digit / 2 + c.nudge, 1.0) << c.arialIndex;
  }
}

TEST_F(StepPictures, TheTitleToggleSwitchesTheSceneHeadingFormatAndShowsIt) {
  steps({{"", "", ""}});
  main->OutlineList()->setListIndex(0);
  view(0);
  CanvasField* title = main->TitleField();
  Canvas* icon = main->ACIcon();
  ASSERT_FALSE(title->SlugFormat);
  title->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), title);
  title->setText(QStringLiteral("int. hall - day"), true);

  // Off: the arrow, centred, in a frame open on the left.
  QImage off = shot(icon);
  ASSERT_EQ(off.size(), QSize(20, 40));
  for (const QPoint& p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 39), QPoint(19, 20), QPoint(19, 39)})
    EXPECT_EQ(off.pixelColor(p), kFrame) << p.x() << "," << p.y();
  EXPECT_EQ(off.pixelColor(0, 20), Qt::white);
  EXPECT_GT(count(off, QRect(4, 14, 12, 12), [](QColor c) { return c != Qt::white; }), 30);
  EXPECT_EQ(count(off, QRect(1, 1, 18, 10), [](QColor c) { return c != Qt::white; }), 0);
  // The arrow took its mask through the shared picture: outside its shape it is see-through.
  const QImage& arrow = Pictures::backArrow();
  EXPECT_EQ(qAlpha(arrow.pixel(arrow.width() - 1, 0)), 0);
  EXPECT_EQ(qAlpha(arrow.pixel(arrow.width() / 2, arrow.height() / 2)), 255);

  QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(10, 20));
  QApplication::processEvents();
  EXPECT_TRUE(title->SlugFormat);
  EXPECT_TRUE(App::instance()->mPrefs->GetBoolean(QStringLiteral("titleSlug")));
  // The title went into the row as typed, before the switch.
  EXPECT_EQ(main->OutlineList()->Cell(0, 1), QStringLiteral("int. hall - day"));
  EXPECT_EQ(QApplication::focusWidget(), title);

  // On: the script icon's right part, from its column 25.
  const QImage on = shot(icon);
  const QImage& script = Pictures::sicon();
  const int top = (40 - script.height()) / 2;
  int same = 0, marked = 0;
  for (int y = 0; y < script.height(); ++y)
    for (int x = 0; x < 19; ++x) {
      const QRgb expected = script.pixel(x + 25, y);
      same += on.pixel(x, y + top) == expected;
      marked += expected != qRgb(255, 255, 255);
    }
  EXPECT_GT(marked, 40);
  EXPECT_EQ(same, 19 * script.height() - (top == 0 ? 19 : 0));
  EXPECT_EQ(on.pixelColor(19, 20), kFrame);

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(icon, &enter);
  EXPECT_EQ(icon->HelpTag(), QStringLiteral("Turn Off Scene Heading Format"));
  EXPECT_EQ(icon->cursor().shape(), Qt::PointingHandCursor);

  // Back off: stored as "0", and the next entry offers to turn it on.
  QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(10, 20));
  QApplication::processEvents();
  EXPECT_FALSE(title->SlugFormat);
  EXPECT_EQ(App::instance()->mPrefs->GetString(QStringLiteral("titleSlug")), QStringLiteral("0"));
  // Written back while the format was on, the title went in upper case.
  EXPECT_EQ(main->OutlineList()->Cell(0, 1), QStringLiteral("INT. HALL - DAY"));
  QApplication::sendEvent(icon, &enter);
  EXPECT_EQ(icon->HelpTag(), QStringLiteral("Turn On Scene Heading Format"));
}

TEST_F(StepPictures, TheNotesPageIsFramedBySpiralAndEdgeStripsThatGrowWithTheWindow) {
  view(2);
  const QImage& spiral = Pictures::spiral();
  const QImage& edge = Pictures::edge();
  ASSERT_FALSE(spiral.isNull());
  ASSERT_FALSE(edge.isNull());
  for (int height : {525, 700}) {
    main->resizeContent(780, height);
    QApplication::processEvents();
    SCOPED_TRACE(height);
    const QImage left = shot(main->SpiralCanvas());
    const QImage right = shot(main->EdgeCanvas());
    const int h = left.height();
    ASSERT_EQ(h, main->NotesField()->height());
    ASSERT_GT(h, 3 * spiral.height());
    // Frames: top, bottom and left of the binding; top, bottom and right of the edge.
    for (int x = 0; x < left.width(); ++x) {
      EXPECT_EQ(left.pixelColor(x, 0), kFrame);
      EXPECT_EQ(left.pixelColor(x, h - 1), kFrame);
    }
    for (int y = 0; y < h; ++y) EXPECT_EQ(left.pixelColor(0, y), kFrame);
    for (int y = 0; y < h; ++y) EXPECT_EQ(right.pixelColor(right.width() - 1, y), kFrame);
    EXPECT_EQ(right.pixelColor(0, 0), kFrame);
    EXPECT_EQ(right.pixelColor(0, h - 1), kFrame);
    // Inside, the pictures repeat down to the bottom.
    const int lowest = h - 2;
    for (int x = 1; x < left.width(); ++x)
      EXPECT_EQ(left.pixel(x, lowest), spiral.pixel(x, lowest % spiral.height())) << x;
    for (int x = 0; x < right.width() - 1; ++x)
      EXPECT_EQ(right.pixel(x, lowest), edge.pixel(x, lowest % edge.height())) << x;
  }

  // A strip lower than one picture still gets one copy, cut at its bottom line.
  main->SpiralCanvas()->resize(51, spiral.height() - 5);
  const QImage low = shot(main->SpiralCanvas());
  for (int x = 1; x < 51; ++x) EXPECT_EQ(low.pixel(x, low.height() - 2), spiral.pixel(x, low.height() - 2)) << x;
  EXPECT_EQ(low.pixelColor(25, low.height() - 1), kFrame);
}

TEST_F(StepPictures, TheNotesEditorsSideColumnsAreWhiteBetweenItsTopAndBottomLines) {
  view(2);
  CanvasField* notes = main->NotesField();
  // Text from the very first column would otherwise show at the page's sides.
  notes->setText(QString(400, QLatin1Char('W')), true);
  QApplication::processEvents();
  const QImage page = shot(notes);
  const int w = page.width();
  const int h = page.height();
  for (int y = 1; y < h - 1; ++y) {
    EXPECT_EQ(page.pixelColor(0, y), Qt::white) << y;
    EXPECT_EQ(page.pixelColor(w - 1, y), Qt::white) << y;
  }
  // The editor's own Paint event whitens exactly those columns over whatever lies below.
  ASSERT_TRUE(notes->Paint);
  QImage under(w, h, QImage::Format_RGB32);
  under.fill(QColor(200, 0, 0));
  {
    QPainter g(&under);
    notes->Paint(notes, g);
  }
  for (int y = 0; y < h; ++y) {
    const QColor side = y == 0 || y == h - 1 ? QColor(200, 0, 0) : QColor(Qt::white);
    EXPECT_EQ(under.pixelColor(0, y), side) << y;
    EXPECT_EQ(under.pixelColor(w - 1, y), side) << y;
  }
  EXPECT_EQ(under.pixelColor(1, h / 2), QColor(200, 0, 0));
  EXPECT_EQ(under.pixelColor(w - 2, h / 2), QColor(200, 0, 0));
  // The top and bottom border lines keep their corners.
  EXPECT_NE(page.pixelColor(0, 0), Qt::white);
  EXPECT_NE(page.pixelColor(w - 1, h - 1), Qt::white);
}

TEST_F(StepPictures, ScrollingTheScriptEndsARunningSceneHeadingAnimationOnly) {
  view(1);
  CanvasField* script = main->ScriptField();
  VerticalScrollbar* bar = main->ScriptvScrollbar();
  ASSERT_TRUE(bar->ValueChanged);
  ASSERT_TRUE(script->myTimer);
  auto playing = [&] {
    script->lastSlugIndex = 17;
    script->sluglinePics = {QImage(10, 10, QImage::Format_RGB32)};
    script->myTimer->stop();
  };

  // No animation: nothing but the scroll position changes.
  playing();
  main->sluglineTimer()->setMode(0);
  bar->ValueChanged(bar);
  EXPECT_EQ(script->lastSlugIndex, 17);
  EXPECT_EQ(script->sluglinePics.size(), 1);

  playing();
  main->sluglineTimer()->setMode(2);
  bar->ValueChanged(bar);
  EXPECT_EQ(script->lastSlugIndex, 0);
  EXPECT_TRUE(script->sluglinePics.isEmpty());
  EXPECT_EQ(main->sluglineTimer()->Mode(), 0);
  EXPECT_TRUE(script->myTimer->isActive());
}

TEST_F(StepPictures, TheOutlineAndNotesViewsShowTheirPicturesInTheWholeWindow) {
  // Kept beside the test binary for a person to look at.
  const QDir shots(QCoreApplication::applicationDirPath() + QStringLiteral("/view-shots"));
  ASSERT_TRUE(shots.mkpath(QStringLiteral(".")));
  steps({{"She finds the letter.", "INT. HALL - DAY", "ask Ann"}, {"", "", ""}, {"He runs.", "", ""}});
  main->OutlineList()->setListIndex(0);
  main->setFieldsData(true, true);
  main->setStepCanvas(1);
  main->IconsVisible = true;
  view(0);
  const QImage outline = main->grab().toImage();
  outline.save(shots.filePath(QStringLiteral("outline.png")));
  const QPoint badge = main->StepCanvas()->mapTo(main, QPoint(3, 3));
  EXPECT_EQ(outline.pixelColor(badge), QColor(66, 82, 255));
  const QPoint toggle = main->ACIcon()->mapTo(main, QPoint(19, 20));
  EXPECT_EQ(outline.pixelColor(toggle), kFrame);

  view(2);
  const QImage notes = main->grab().toImage();
  notes.save(shots.filePath(QStringLiteral("notes.png")));
  const QPoint binding = main->SpiralCanvas()->mapTo(main, QPoint(0, 100));
  const QPoint edge = main->EdgeCanvas()->mapTo(main, QPoint(main->EdgeCanvas()->width() - 1, 100));
  EXPECT_EQ(notes.pixelColor(binding), kFrame);
  EXPECT_EQ(notes.pixelColor(edge), kFrame);
}
