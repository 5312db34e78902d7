// The gradient bars: the lines' colours with fractions dropped, the edge line, widths below 1
// and the heights 0 and -1.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/UtilityModule.h"

namespace {

const QColor kFrom(80, 171, 233), kTo(0, 117, 215), kEdge(15, 145, 224), kGround(Qt::white);

QImage drawn(int top, int height, int left, int width) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(kGround);
  QPainter g(&image);
  UtilityModule::DrawGradient(g, top, height, kFrom, kTo, kEdge, left, width);
  return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

TEST(Gradient, LinesBlendWithTheFractionDropped) {
  const QImage image = drawn(2, 10, -1, 0);
  struct Row {
    int y;
    QColor colour;
  };
  const Row rows[] = {
      {2, kEdge},                     // the top line ends in the edge colour
      {3, QColor(72, 165, 231)},      // step 1: 72, 165.6, 231.2
      {5, QColor(56, 154, 227)},      // step 3: 56, 154.8, 227.6
      {7, QColor(40, 144, 224)},      // step 5
      {12, kTo},                      // step 10
      {13, kGround},                  // 11 lines only
      {1, kGround},
  };
  for (const Row& r : rows)
    for (int x : {0, 20, 39}) EXPECT_EQ(at(image, x, r.y), r.colour) << "y " << r.y << " x " << x;
}

TEST(Gradient, WidthsFromLeftOrToTheRightEdge) {
  // Width 0 and left 5: the gradient lines start at x 5, the edge line at x 0.
  const QImage wide = drawn(0, 4, 5, 0);
  EXPECT_EQ(at(wide, 4, 2), kGround);
  EXPECT_EQ(at(wide, 5, 2), QColor(40, 144, 224));
  EXPECT_EQ(at(wide, 39, 2), QColor(40, 144, 224));
  EXPECT_EQ(at(wide, 0, 0), kEdge);
  EXPECT_EQ(at(wide, 39, 0), kEdge);
  // Width 10: the lines and the edge line stay within it.
  const QImage narrow = drawn(0, 4, 5, 10);
  EXPECT_EQ(at(narrow, 4, 0), kGround);
  EXPECT_EQ(at(narrow, 5, 0), kEdge);
  EXPECT_EQ(at(narrow, 14, 4), kTo);
  EXPECT_EQ(at(narrow, 16, 4), kGround);
}

TEST(Gradient, HeightZeroDrawsOneRowAndNegativeOnlyTheEdge) {
  const QImage flat = drawn(3, 0, -1, 0);
  EXPECT_EQ(at(flat, 10, 3), kEdge);
  EXPECT_EQ(at(flat, 10, 4), kGround);
  EXPECT_EQ(at(flat, 10, 2), kGround);
  const QImage none = drawn(3, -1, -1, 0);
  EXPECT_EQ(at(none, 10, 3), kEdge);
  for (int y : {0, 1, 2, 4, 5}) EXPECT_EQ(at(none, 10, y), kGround) << y;
}
