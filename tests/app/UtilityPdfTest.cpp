// PDF matrix arithmetic and the ordering of a page's text lines.
#include <algorithm>
#include <limits>
#include <gtest/gtest.h>
#include <vector>

#include "app/UtilityText.h"

using UtilityModule::PdfMatrix;

namespace {
void expectSame(const PdfMatrix& m, const PdfMatrix& n) {
  EXPECT_DOUBLE_EQ(m.a, n.a);
  EXPECT_DOUBLE_EQ(m.b, n.b);
  EXPECT_DOUBLE_EQ(m.c, n.c);
  EXPECT_DOUBLE_EQ(m.d, n.d);
  EXPECT_DOUBLE_EQ(m.x, n.x);
  EXPECT_DOUBLE_EQ(m.y, n.y);
}
}  // namespace

TEST(PdfMatrixes, ProductAppliesTheSecondFirst) {
  const PdfMatrix identity;
  const PdfMatrix skewed{1.5, 0.25, -0.5, 2, 30, -40};
  expectSame(UtilityModule::MulMatrix(identity, skewed), skewed);
  expectSame(UtilityModule::MulMatrix(skewed, identity), skewed);

  // First a translation, second a scaling by 2: (1, 1) goes to (2, 2), then to (102, 52).
  const PdfMatrix translate{1, 0, 0, 1, 100, 50}, scale{2, 0, 0, 2, 0, 0};
  double x = 1, y = 1;
  UtilityModule::Transform(UtilityModule::MulMatrix(translate, scale), x, y);
  EXPECT_DOUBLE_EQ(x, 102);
  EXPECT_DOUBLE_EQ(y, 52);

  // A rotation by 90 degrees, then a text matrix with its own offset: the order matters.
  const PdfMatrix rotate{0, 1, -1, 0, 0, 0}, text{1, 0, 0, 1, 10, 0};
  double px = 0, py = 0;
  UtilityModule::Transform(UtilityModule::MulMatrix(rotate, text), px, py);
  EXPECT_DOUBLE_EQ(px, 0);
  EXPECT_DOUBLE_EQ(py, 10);
  double qx = 0, qy = 0;
  UtilityModule::Transform(UtilityModule::MulMatrix(text, rotate), qx, qy);
  EXPECT_DOUBLE_EQ(qx, 10);
  EXPECT_DOUBLE_EQ(qy, 0);
}

TEST(PdfMatrixes, TransformOfOriginAndUnitPoint) {
  const PdfMatrix m{3, 4, 5, 6, 7, 8};
  double x = 0, y = 0;
  UtilityModule::Transform(m, x, y);
  EXPECT_DOUBLE_EQ(x, 7);
  EXPECT_DOUBLE_EQ(y, 8);
  x = 1, y = 0;
  UtilityModule::Transform(m, x, y);
  EXPECT_DOUBLE_EQ(x, 10);  // a + x
  EXPECT_DOUBLE_EQ(y, 12);  // b + y
  // Both coordinates are read before either is written.
  x = 2, y = 3;
  UtilityModule::Transform(m, x, y);
  EXPECT_DOUBLE_EQ(x, 2 * 3 + 3 * 5 + 7);
  EXPECT_DOUBLE_EQ(y, 2 * 4 + 3 * 6 + 8);
}

TEST(PdfLines, CompareByOneCoordinateOnly) {
  const pdfLineComparer byY(true), byX(false);
  struct Case {
    pdfLine first, second;
    int byY, byX;
  };
  const Case cases[] = {
      {{"high", 72, 700}, {"low", 72, 640}, 1, 0},
      {{"low", 72, 640}, {"high", 72, 700}, -1, 0},
      {{"left", 10, 500}, {"right", 300, 500}, 0, -1},
      {{"below", 5, -20}, {"above", -5, 3}, -1, 1},
      {{"min", 0, std::numeric_limits<int>::min()}, {"max", 0, std::numeric_limits<int>::max()}, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(byY.Compare(c.first, c.second), c.byY) << c.first.text.toStdString();
    EXPECT_EQ(byX.Compare(c.first, c.second), c.byX) << c.first.text.toStdString();
  }
}

TEST(PdfLines, DescendingSortReadsThePageTopDown) {
  std::vector<pdfLine> lines = {{"middle", 90, 400}, {"top", 72, 700}, {"bottom", 72, 80}, {"also top", 300, 700}};
  const pdfLineComparer byY(true);
  std::stable_sort(lines.begin(), lines.end(), [&](const pdfLine& a, const pdfLine& b) { return byY.Compare(a, b) > 0; });
  EXPECT_EQ(lines[0].y, 700);
  EXPECT_EQ(lines[1].y, 700);
  EXPECT_EQ(lines[2].text, QStringLiteral("middle"));
  EXPECT_EQ(lines[3].text, QStringLiteral("bottom"));
}
