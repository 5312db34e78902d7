// The view tab strip: tabs drawn from the catalogue's pictures, laid out once at the first
// drawing, presses that hit both end columns, and the marks that setTab and changeTitle leave.
#include <QTest>
#include <gtest/gtest.h>

#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"

namespace {

const QRgb kLine = qRgb(115, 115, 115);

struct Strip {
  PagePanel panel;
  PanelTabClass strip;
  int downs = 0;
  Strip() {
    for (int i = 0; i < 6; ++i) panel.addWidget(new QWidget);
    strip.resize(780, 21);
    strip.Open = [this](PanelTabClass* s) {
      const char* captions[] = {"Outline", "Script", "Notes", "Glossary", "Title Page", "Scratch Pad"};
      for (int i = 0; i < 6; ++i) {
        pTabClass tab;
        tab.NewTab(QString::fromLatin1(captions[i]), &panel, i, 0);
        s->Tabs.append(tab);
      }
    };
    strip.MouseDown = [this](PanelTabClass*) { ++downs; };
    strip.Event_Open();
  }
  QRgb at(int x, int y) const { return strip.lastDrawing().pixel(x, y); }
  // Whether the drawing shows this picture's solid pixels at its place (the bottom row aside,
  // where the strip's line may run).
  bool shows(const QImage& picture, int x) const {
    const QImage solid = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y + 1 < solid.height(); ++y)
      for (int dx = 0; dx < solid.width(); ++dx)
        if (qAlpha(solid.pixel(dx, y)) == 255 && strip.lastDrawing().pixel(x + dx, 1 + y) != solid.pixel(dx, y))
          return false;
    return true;
  }
};

}  // namespace

TEST(PanelTabs, SixSmallTabsLieEdgeToEdgeFromTheLeftAndTheFirstDrawingShowsTheFirstSelected) {
  Strip s;
  ASSERT_EQ(s.strip.Tabs.size(), 6);
  EXPECT_TRUE(s.strip.FirstRun);
  for (const pTabClass& tab : s.strip.Tabs) {
    EXPECT_EQ(tab.ImageSelected.size(), QSize(78, 20));
    EXPECT_EQ(tab.ImageOff.size(), QSize(78, 20));
    EXPECT_EQ(tab.x, 0);  // placed only by the first drawing
  }
  // Even when the first drawing comes from setTab, it shows tab 0 selected and no bottom line.
  s.strip.setTab(2);
  EXPECT_FALSE(s.strip.FirstRun);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s.strip.Tabs[i].x, 78 * i);
    EXPECT_EQ(s.strip.Tabs[i].y, 1);
  }
  EXPECT_TRUE(s.shows(s.strip.Tabs[0].ImageSelected, 0));
  EXPECT_TRUE(s.shows(s.strip.Tabs[2].ImageOff, 156));
  EXPECT_NE(s.at(600, 20), kLine);
  // Beyond x 467 only the background shows.
  const QRgb background = s.at(700, 10);
  EXPECT_EQ(s.at(468, 10), background);
  EXPECT_NE(s.at(467, 10), background);

  s.strip.drawTabs();
  EXPECT_TRUE(s.shows(s.strip.Tabs[2].ImageSelected, 156));
  EXPECT_TRUE(s.shows(s.strip.Tabs[0].ImageOff, 0));
  EXPECT_EQ(s.at(600, 20), kLine);
  EXPECT_EQ(s.at(10, 20), kLine);  // the line runs over unselected tabs
  EXPECT_EQ(s.panel.Value(), 0);   // setTab leaves the panel alone

  for (int outside : {-1, 6}) {
    s.strip.setTab(outside);
    EXPECT_EQ(s.strip.selectedTab(), -1) << outside;
    EXPECT_TRUE(s.shows(s.strip.Tabs[2].ImageOff, 156)) << outside;
  }
}

TEST(PanelTabs, APressTakesEveryTabItHitsSoTheRightHandTabOfASharedColumnWins) {
  Strip s;
  s.strip.drawTabs();
  const struct {
    int x, y;
    int page;
  } presses[] = {{78, 10, 1}, {77, 10, 0}, {468, 10, 5}, {200, 0, 2}, {0, 19, 0}};
  for (const auto& p : presses) {
    QTest::mouseClick(&s.strip, Qt::LeftButton, Qt::NoModifier, QPoint(p.x, p.y));
    EXPECT_EQ(s.panel.Value(), p.page) << p.x;
    EXPECT_EQ(s.strip.selectedTab(), p.page) << p.x;
    EXPECT_TRUE(s.shows(s.strip.Tabs[p.page].ImageSelected, 78 * p.page)) << p.x;
  }
  EXPECT_EQ(s.downs, 5);
  // A press past the last tab's end column marks nothing and keeps the panel's page.
  QTest::mouseClick(&s.strip, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
  EXPECT_EQ(s.strip.selectedTab(), -1);
  EXPECT_EQ(s.panel.Value(), 0);
  EXPECT_EQ(s.downs, 6);
}

TEST(PanelTabs, ChangeTitleGivesNewSmallPicturesInPlaceAndIgnoresPositionsOutOfRange) {
  Strip s;
  s.strip.setTab(1);
  s.strip.changeTitle(1, QStringLiteral("Full Script"));
  const pTabClass& tab = s.strip.Tabs[1];
  EXPECT_EQ(tab.Text, QStringLiteral("Full Script"));
  EXPECT_EQ(tab.x, 78);
  EXPECT_EQ(s.strip.Tabs[2].x, 156);
  EXPECT_EQ(tab.ImageSelected, s.strip.getImageSelected(QStringLiteral("Full Script"), 0));
  EXPECT_EQ(tab.ImageOff, s.strip.getImageOff(QStringLiteral("Full Script"), 0));
  EXPECT_NE(tab.ImageSelected, s.strip.getImageSelected(QStringLiteral("Script"), 0));
  EXPECT_TRUE(s.shows(tab.ImageSelected, 78));
  // The caption is centred: as much ink left of the middle as right of it, within a pixel column.
  const QImage plain = s.strip.getImageSelected(QString(), 0);
  int left = 0, right = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 78; ++x)
      if (tab.ImageSelected.pixel(x, y) != plain.pixel(x, y)) (x < 39 ? left : right) += 1;
  EXPECT_GT(left, 20);
  EXPECT_NEAR(left, right, (left + right) / 5);

  const qint64 before = s.strip.lastDrawing().cacheKey();
  s.strip.changeTitle(7, QStringLiteral("Nothing"));
  s.strip.changeTitle(-1, QStringLiteral("Nothing"));
  EXPECT_EQ(s.strip.lastDrawing().cacheKey(), before);
  // A large tab and a caption wider than its tab.
  EXPECT_EQ(s.strip.getImageOff(QStringLiteral("A caption far wider than the tab"), 1).size(), QSize(104, 30));
  const QImage wide = s.strip.getImageSelected(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), 0);
  EXPECT_EQ(wide.size(), QSize(78, 20));
}

TEST(PanelTabs, AnEmptyStripDrawsItsBackgroundAndAPressOnlyRaisesMouseDown) {
  PanelTabClass strip;
  strip.resize(200, 21);
  int downs = 0;
  strip.MouseDown = [&](PanelTabClass*) { ++downs; };
  strip.Event_Open();
  strip.drawTabs();
  EXPECT_NE(strip.lastDrawing().pixel(50, 20), kLine);
  strip.drawTabs();
  EXPECT_EQ(strip.lastDrawing().pixel(50, 20), kLine);
  EXPECT_EQ(qAlpha(strip.lastDrawing().pixel(50, 0)), 0);  // the top row is not covered
  QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(downs, 1);
}
