// The picture canvas: its picture at the top left, unscaled, under the host's drawing; clicks
// always reach MouseUp.
#include <QTest>
#include <gtest/gtest.h>

#include "controls/PicCanvas.h"

namespace {

QImage solid(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  return img;
}

}  // namespace

TEST(PicCanvas, PictureShowsAtTheTopLeftUnscaledAndPaintDrawsOverIt) {
  const struct {
    QSize picture;
    QPoint inside, outside;  // outside: beyond the picture, inside the canvas (-1: none)
  } cases[] = {{{20, 10}, {19, 9}, {20, 5}}, {{200, 200}, {49, 49}, {-1, -1}}};
  for (const auto& c : cases) {
    picCanvas canvas;
    canvas.resize(50, 50);
    int paints = 0;
    canvas.Paint = [&](Canvas*, QPainter& g) {
      ++paints;
      g.fillRect(0, 0, 1, 1, Qt::green);
    };
    canvas.setPic(solid(c.picture.width(), c.picture.height(), 0xFFFF0000));
    const QImage shot = canvas.grab().toImage();
    EXPECT_GT(paints, 0);
    EXPECT_EQ(shot.pixel(c.inside) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    if (c.outside.x() >= 0) {
      EXPECT_NE(shot.pixel(c.outside) & 0xFFFFFF, 0xFF0000u);
    }
  }
}

TEST(PicCanvas, MouseUpFollowsEveryPressAndOpenIsRaisedOnce) {
  picCanvas canvas;
  canvas.resize(40, 40);
  int opens = 0;
  canvas.Open = [&](picCanvas*) { ++opens; };
  QStringList seen;
  canvas.MouseUp = [&](picCanvas*, int x, int y) { seen << QStringLiteral("up %1,%2").arg(x).arg(y); };
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  canvas.hide();
  canvas.show();
  EXPECT_EQ(opens, 1);
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(5, 6));  // no MouseDown handler
  canvas.MouseDown = [&](Canvas*, int, int) { return false; };
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(7, 8));
  EXPECT_EQ(seen, (QStringList{"up 5,6", "up 7,8"}));
}
