// The full redraw that shows changed settings, and the hint text of an empty editor.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace {

class RedrawField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::renderText;
};

int greyPixels(const QImage& pic) {
  int grey = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) grey += pic.pixelColor(x, y) == QColor(128, 128, 128);
  return grey;
}

TEST(FullRedraw, ShowsASettingThatLivesInTheCachedLinePictures) {
  RedrawField f;
  f.resize(800, 300);
  openLayoutField(f, true);
  const QChar CR(13);
  f.setTextAndStyle(QStringLiteral("int. hall - night") + CR + QStringLiteral("Quiet."),
                    styleRecord(1, false, 1, true) + styleRecord(18, false, 2, true));
  f.renderText(true);
  auto inkLeftOfHeading = [&] {
    const QImage pic = f.oldLineProps.value(1)->linePic;
    int ink = 0;
    for (int x = 0; x < f.getLM(1) - 10; ++x)
      for (int y = 0; y < pic.height(); ++y) ink += qGray(pic.pixel(x, y)) < 100;
    return ink;
  };
  ASSERT_EQ(inkLeftOfHeading(), 0);
  f.sceneNumberLeft = true;
  f.sceneNumbers = {0, 1};
  f.redrawField(false);
  EXPECT_GT(inkLeftOfHeading(), 0) << "the heading's line is drawn anew with its number";
  EXPECT_EQ(f.Pages, 1) << "laid out again from the first line";
}

TEST(Watermark, ShownAndClearedAtOnce) {
  RedrawField f;
  f.resize(400, 200);
  openLayoutField(f, false);
  f.PrintWrap = false;
  f.fullWrap();
  f.showWaterMark(QStringLiteral("Use the Toolbar below the Category list to add a note to your Scratch Pad."));
  EXPECT_GT(greyPixels(f.textpic), 0);
  f.showWaterMark(QString());
  EXPECT_TRUE(f.watermark.isEmpty());
  EXPECT_EQ(greyPixels(f.textpic), 0);
}

}  // namespace
