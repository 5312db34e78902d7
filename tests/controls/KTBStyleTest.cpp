// The toolbar style: bar and button backgrounds, state looks, spacers, the overflow arrow, faces,
// colour swatches and the bar metrics, checked pixel by pixel on pictures of our own.
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/KTBStyle.h"
#include "controls/KillerToolBar.h"
#include "platform/RuntimeException.h"

namespace {

constexpr QRgb kMarker = 0xFF123456;

QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(kMarker);
  return img;
}

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

KTBButton button(int x, int y, int w, int h) {
  KTBButton b;
  b.x = x;
  b.y = y;
  b.Width = w;
  b.Height = h;
  return b;
}

struct Fixture {
  KillerToolBar bar;
  KTBStyleFudge style;
};

}  // namespace

TEST(KTBStyle, MetricsAndTheArrowRoomOfTheProgramsStyle) {
  KTBStyleFudge style;
  EXPECT_EQ(style.GetButtonGap(), 8);
  EXPECT_EQ(style.GetSpacerWidth(), 8);
  EXPECT_EQ(style.GetDropDownWidth(), 12);
  EXPECT_TRUE(style.GetCaptionsUnder());
  QImage img = canvas(10, 10);
  QPainter g(&img);
  g.setFont(QFont(QStringLiteral("Serif"), 30));
  const int expected = int(QFontMetricsF(KTBStyleFudge::systemFont(12)).horizontalAdvance(QChar(0x00BB)) + 8);
  EXPECT_EQ(style.GetMoreArrowWidth(g), expected);
  // The measuring font stays set on the painter.
  EXPECT_EQ(g.font().pixelSize(), 12);
}

TEST(KTBStyle, HorizontalBarBackgroundIsTwoGradientsUnderADarkTopLine) {
  Fixture f;
  QImage img = canvas(5, 40);
  {
    QPainter g(&img);
    f.style.ToolbarBackground(g, f.bar);
  }
  const struct {
    int row;
    int level;
  } rows[] = {{0, 0xA0}, {8, 0xF5}, {15, 0xEF}, {16, 0xE0}, {20, 0xE5}, {30, 0xED}, {39, 0xF0}};
  for (const auto& r : rows)
    for (int x : {0, 4}) EXPECT_EQ(rgb(img, x, r.row), qRgb(r.level, r.level, r.level) & 0xFFFFFF) << r.row;
}

TEST(KTBStyle, VerticalBarBackgroundIsOneGradientAndTheStripMatchesTheBar) {
  Fixture f;
  f.bar.Vertical = true;
  QImage img = canvas(3, 20), strip = canvas(3, 20);
  {
    QPainter g(&img), s(&strip);
    f.style.ToolbarBackground(g, f.bar);
    f.style.updateBackground(s, f.bar, 77, 5);
  }
  const int levels[] = {0xA0, 250, 249, 247, 246, 245, 243, 242, 240, 239, 238,
                        236,  235, 233, 232, 231, 229, 228, 226, 225, 224};
  for (int row = 0; row < 20; ++row) EXPECT_EQ(qRed(img.pixel(1, row)), levels[row]) << row;  // row 20 lies below
  EXPECT_EQ(img, strip);
}

TEST(KTBStyle, TinyBarsAndFlatGradientsDrawWithoutDividingByZero) {
  Fixture f;
  for (int h : {1, 2}) {
    QImage img = canvas(1, h);
    QPainter g(&img);
    f.style.ToolbarBackground(g, f.bar);
    EXPECT_EQ(rgb(img, 0, 0), 0xA0A0A0u);
  }
  QImage img = canvas(6, 3);
  QPainter g(&img);
  f.bar.DrawGradient(g, 0, 1, 5, 0, QColor(0x101010), QColor(0xFAFAFA));
  EXPECT_EQ(rgb(img, 0, 1), 0xFAFAFAu);  // one row, in the top colour
  EXPECT_EQ(rgb(img, 5, 1), 0xFAFAFAu);  // both ends included
  EXPECT_EQ(img.pixel(0, 0), kMarker);
  EXPECT_EQ(img.pixel(0, 2), kMarker);
}

TEST(KTBStyle, PressedButtonFrameAndGradientsSitWhereTheRectangleSays) {
  Fixture f;
  f.bar.SetToolbarStyle(KillerToolBar::LargeIcons);
  QImage img = canvas(200, 60);
  KTBButton b = button(100, 0, 40, 50);
  {
    QPainter g(&img);
    f.style.ButtonDown(g, b, f.bar);
  }
  // Edges: rows 2 and 47, columns 102 and 137.
  EXPECT_EQ(rgb(img, 110, 2), 0x9D9D92u);
  EXPECT_EQ(rgb(img, 110, 47), 0x9D9D92u);
  EXPECT_EQ(rgb(img, 102, 20), 0x9D9D92u);
  EXPECT_EQ(rgb(img, 137, 20), 0x9D9D92u);
  // Upper gradient rows 4-22 (white fading to #EFEFEF), the lower from row 20 (#D2D2D2) to 44.
  EXPECT_EQ(rgb(img, 120, 5), 0xFEFEFEu);
  EXPECT_EQ(rgb(img, 120, 19), 0xF1F1F1u);
  EXPECT_EQ(rgb(img, 120, 20), 0xD2D2D2u);
  EXPECT_EQ(rgb(img, 120, 43), 0xFAFAFAu);
  EXPECT_EQ(rgb(img, 135, 46), 0xCDCBC1u);  // inner corner, not overdrawn when pressed
  // Outside the rounded frame nothing changes.
  EXPECT_EQ(img.pixel(102, 2), kMarker);
  EXPECT_EQ(img.pixel(100, 0), kMarker);
  EXPECT_EQ(img.pixel(99, 20), kMarker);
  EXPECT_EQ(img.pixel(141, 20), kMarker);
}

TEST(KTBStyle, EachStatePicksItsBackgroundColoursOrNone) {
  const struct {
    const char* state;
    bool selected;
    QRgb edge;      // row 2
    QRgb corner;    // (135, 46): the hover looks add a line there in the bottom-inner colour
    QRgb lowerTop;  // row 20
  } cases[] = {
      {"Over", false, 0xCECEC3, 0xD5D0C4, 0xCCE0E0},
      {"Over", true, 0x8296A6, 0xE4DED8, 0xD2D2BA},
      {"Selected", true, 0x8296A6, 0xDFE5E9, 0xE0E0C8},
      {"Normal", false, kMarker, kMarker, kMarker},
      {"Disabled", false, kMarker, kMarker, kMarker},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.bar.SetToolbarStyle(KillerToolBar::Captions);
    QImage img = canvas(200, 60);
    KTBButton b = button(100, 0, 40, 50);
    b.Selected = c.selected;
    b.Enabled = QLatin1String(c.state) != QLatin1String("Disabled");
    {
      QPainter g(&img);
      const QString s = QLatin1String(c.state);
      if (s == QLatin1String("Over"))
        f.style.ButtonOver(g, b, f.bar);
      else if (s == QLatin1String("Selected"))
        f.style.ButtonSelected(g, b, f.bar);
      else if (s == QLatin1String("Normal"))
        f.style.ButtonNormal(g, b, f.bar);
      else
        f.style.ButtonDisabled(g, b, f.bar);
    }
    EXPECT_EQ(img.pixel(110, 2) | 0xFF000000, c.edge | 0xFF000000) << c.state << c.selected;
    EXPECT_EQ(img.pixel(135, 46) | 0xFF000000, c.corner | 0xFF000000) << c.state << c.selected;
    EXPECT_EQ(img.pixel(120, 20) | 0xFF000000, c.lowerTop | 0xFF000000) << c.state << c.selected;
  }
}

TEST(KTBStyle, NoButtonBackgroundWhileInactiveOrForAControlShownWithIcons) {
  Fixture f;
  f.bar.SetToolbarStyle(KillerToolBar::LargeIcons);
  QWidget control;
  for (int kase = 0; kase < 2; ++kase) {
    QImage img = canvas(200, 60);
    KTBButton b = button(100, 0, 40, 50);
    f.bar.hasLostFocus = kase == 0;
    if (kase == 1) b.RectControl = &control;
    {
      QPainter g(&img);
      f.style.ButtonDown(g, b, f.bar);
      f.style.ButtonSelected(g, b, f.bar);
    }
    EXPECT_EQ(img.pixel(110, 2), kMarker) << kase;
    EXPECT_EQ(img.pixel(120, 20), kMarker) << kase;
  }
  // In "Labels Only" a control entry gets its background like a button.
  f.bar.hasLostFocus = false;
  f.bar.SetToolbarStyle(KillerToolBar::Captions);
  QImage img = canvas(200, 60);
  KTBButton b = button(100, 0, 40, 50);
  b.RectControl = &control;
  {
    QPainter g(&img);
    f.style.ButtonDown(g, b, f.bar);
  }
  EXPECT_EQ(rgb(img, 110, 2), 0x9D9D92u);
}

TEST(KTBStyle, SpacersAreAShortLineAcrossTheBar) {
  Fixture f;
  QImage img = canvas(120, 30);
  KTBButton s(100, 0, 8, 24, 0);
  {
    QPainter g(&img);
    f.style.DrawSpacer(g, s, f.bar);
  }
  EXPECT_EQ(rgb(img, 104, 2), 0xBFBFC5u);
  EXPECT_EQ(rgb(img, 104, 20), 0xBFBFC5u);
  EXPECT_EQ(img.pixel(104, 1), kMarker);
  EXPECT_EQ(img.pixel(104, 21), kMarker);
  EXPECT_EQ(img.pixel(103, 10), kMarker);

  f.bar.Vertical = true;
  QImage v = canvas(70, 70);
  KTBButton vs(0, 50, 60, 8, 0);
  {
    QPainter g(&v);
    f.style.DrawSpacer(g, vs, f.bar);
  }
  EXPECT_EQ(rgb(v, 4, 54), 0xBFBFC5u);
  EXPECT_EQ(rgb(v, 56, 54), 0xBFBFC5u);
  EXPECT_EQ(v.pixel(3, 54), kMarker);
  EXPECT_EQ(v.pixel(57, 54), kMarker);
  EXPECT_EQ(s.Name, QStringLiteral("Space"));
  EXPECT_TRUE(s.IsSpace && s.Enabled);
}

TEST(KTBStyle, ADisabledIconIsWashedAndKeepsItsTransparentParts) {
  Fixture f;
  f.bar.SetToolbarStyle(KillerToolBar::LargeIcons);
  QImage icon(20, 20, QImage::Format_ARGB32);
  icon.fill(Qt::black);
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) icon.setPixel(x, y, qRgb(0xC8, 0, 0));
  QImage mask(20, 20, QImage::Format_Grayscale8);
  mask.fill(0);
  for (int x = 0; x < 20; ++x) mask.setPixel(x, 0, qRgb(255, 255, 255));  // top row see-through
  KTBButton b = button(0, 0, 40, 40);
  b.Icon = icon;
  b.IconMask = mask;
  b.Enabled = false;
  QImage img = canvas(40, 40);
  {
    QPainter g(&img);
    f.style.ButtonDisabled(g, b, f.bar);
  }
  // The icon is centred: (10, 10) to (29, 29).
  auto near = [](QRgb got, int r, int g, int b) {
    return std::abs(qRed(got) - r) <= 2 && std::abs(qGreen(got) - g) <= 2 && std::abs(qBlue(got) - b) <= 2;
  };
  EXPECT_TRUE(near(img.pixel(12, 15), 0x92, 0x92, 0x92)) << std::hex << img.pixel(12, 15);
  EXPECT_TRUE(near(img.pixel(25, 15), 0xE0, 0x92, 0x92)) << std::hex << img.pixel(25, 15);
  EXPECT_EQ(img.pixel(12, 10), kMarker);
  // The pressed look draws the icon itself one pixel lower and to the right.
  QImage down = canvas(40, 40);
  b.Enabled = true;
  {
    QPainter g(&down);
    f.style.ButtonDown(g, b, f.bar);
  }
  EXPECT_EQ(rgb(down, 11, 12), 0x000000u);
  EXPECT_NE(rgb(down, 11, 11), 0x000000u);  // the see-through top row, shifted
}

TEST(KTBStyle, MenuTriangleSitsInTheDropDownZoneAndIgnoresThePress) {
  QMenu menu;
  for (bool pressed : {false, true}) {
    for (bool disabled : {false, true}) {
      Fixture f;
      f.bar.SetToolbarStyle(KillerToolBar::LargeIcons);
      KTBButton b = button(0, 0, 60, 30);
      b.Menu = &menu;
      b.Enabled = !disabled;
      QImage img = canvas(60, 30);
      {
        QPainter g(&img);
        if (disabled)
          f.style.ButtonDisabled(g, b, f.bar);
        else if (pressed)
          f.style.ButtonDown(g, b, f.bar);
        else
          f.style.ButtonNormal(g, b, f.bar);
      }
      // Origin (48, 13): rows 13 to 17, columns 44 to 52.
      const QRgb fill = disabled ? 0x808080 : 0x000000;
      EXPECT_EQ(rgb(img, 48, 14), fill) << pressed << disabled;
      EXPECT_EQ(rgb(img, 48, 16), fill) << pressed << disabled;
      EXPECT_NE(rgb(img, 48, 19), fill) << pressed << disabled;
      EXPECT_NE(rgb(img, 48, 11), fill) << pressed << disabled;
    }
  }
}

TEST(KTBStyle, ColourSwatchesAndDarkening) {
  KTBStyleFudge style;
  const QImage square = style.createColorPic(QColor(0xFF0000), true, false);
  ASSERT_EQ(square.size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(square.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(square.pixel(15, 15)), 0);
  EXPECT_EQ(square.pixel(1, 1) & 0xFFFFFF, 0xCC0000u);
  EXPECT_EQ(square.pixel(14, 14) & 0xFFFFFF, 0xCC0000u);
  EXPECT_EQ(square.pixel(2, 2) & 0xFFFFFF, 0xE50000u);
  EXPECT_EQ(square.pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(square.pixel(12, 12) & 0xFFFFFF, 0xFF0000u);

  const QImage letter = style.createColorPic(QColor(0x00FF00), false, true);
  EXPECT_EQ(letter.pixel(2, 12) & 0xFFFFFF, 0x666666u);  // the bar's border, from grey
  EXPECT_EQ(letter.pixel(3, 13) & 0xFFFFFF, 0x737373u);
  EXPECT_EQ(letter.pixel(13, 15) & 0xFFFFFF, 0x666666u);
  EXPECT_EQ(qAlpha(letter.pixel(1, 12)), 0);
  bool greyLetter = false;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      if (qAlpha(letter.pixel(x, y)) > 200 && (letter.pixel(x, y) & 0xFFFFFF) == 0x808080) greyLetter = true;
  EXPECT_TRUE(greyLetter);

  const struct {
    double factor;
    QRgb in, out;
  } darken[] = {{0.9, 0x808080, 0x737373}, {0.8, 0xFF0000, 0xCC0000}, {0.9, 0xFF0000, 0xE50000}, {0.8, 0, 0}};
  for (const auto& d : darken) {
    QColor c(d.in);
    KTBStyleFudge::DarkenColorByPercent(d.factor, c);
    EXPECT_EQ(c.rgb() & 0xFFFFFF, d.out) << d.factor << std::hex << d.in;
  }
}

TEST(KTBStyle, ColourButtonsShowTheirSwatchOnlyInIconViews) {
  for (int style : {int(KillerToolBar::LargeIcons), int(KillerToolBar::SmallIcons), int(KillerToolBar::LargeIconsCaptions)}) {
    Fixture f;
    f.bar.SetToolbarStyle(style);
    KTBButton b = button(0, 0, 30, 30);
    b.Name = QStringLiteral("highlight");
    b.buttonColor = QColor(0x0000FF);
    QImage img = canvas(30, 30);
    {
      QPainter g(&img);
      f.style.ButtonNormal(g, b, f.bar);
    }
    // The square sits centred: its centre colour at (15, 15).
    const bool swatch = (img.pixel(15, 15) & 0xFFFFFF) == 0x0000FF;
    EXPECT_EQ(swatch, style != KillerToolBar::LargeIconsCaptions) << style;
  }
}

TEST(KTBStyle, TheOverflowArrowSitsAtTheBarsFarEnd) {
  Fixture f;
  f.bar.resize(500, 30);
  QImage img = canvas(500, 30);
  img.fill(Qt::white);
  KTBButton b;
  int aw = 0;
  {
    QPainter g(&img);
    f.style.DrawMoreArrow(g, b, f.bar);
    aw = f.style.GetMoreArrowWidth(g);
    EXPECT_FALSE(g.font().bold());
  }
  int left = 500, right = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 500; ++x)
      if (qRed(img.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, 0);
  EXPECT_GE(left, 500 - aw + 4);
  EXPECT_LT(right, 500);
}
