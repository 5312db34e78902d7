// The full redraw that shows changed settings, and the hint text of an empty editor.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "KeyTestSupport.h"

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

namespace {

class BackgroundField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::bgPenWidth;
  using CanvasField::createBGPic;
};

TEST(BackgroundPicture, FilledAndFramedOnlyWhenItMustBe) {
  BackgroundField f;
  openLayoutField(f, false);
  const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
  f.BackColor = white;
  f.BorderColor = red;
  f.resize(0, 50);
  f.createBGPic(false);
  EXPECT_EQ(f.bgPic.size(), QSize(1, 50)) << "a control without width gets one column";

  // A new size: a new picture, filled and framed although no frame was asked for.
  f.resize(40, 30);
  f.createBGPic(false);
  ASSERT_EQ(f.bgPic.size(), QSize(40, 30));
  EXPECT_EQ(f.bgPic.pixelColor(0, 15), red);
  EXPECT_EQ(f.bgPic.pixelColor(39, 15), red);
  EXPECT_EQ(f.bgPic.pixelColor(20, 0), red);
  EXPECT_EQ(f.bgPic.pixelColor(20, 29), red);
  EXPECT_EQ(f.bgPic.pixelColor(20, 15), white);
  EXPECT_EQ(f.bgPenWidth, 3) << "later drawing in the picture takes the wide pen";

  // Current and nothing pending: a call without the frame leaves the picture alone.
  f.bgPic.setPixelColor(20, 15, blue);
  f.bgPic.setPixelColor(0, 15, blue);
  f.createBGPic(false);
  EXPECT_EQ(f.bgPic.pixelColor(20, 15), blue);
  EXPECT_EQ(f.bgPic.pixelColor(0, 15), blue);
  // The frame asked for is drawn over what is there.
  f.createBGPic(true);
  EXPECT_EQ(f.bgPic.pixelColor(0, 15), red);
  EXPECT_EQ(f.bgPic.pixelColor(20, 15), blue);

  // A zoom change asks for a refill at the same size; a side switched off stays blank.
  f.borderLeft = false;
  f.dataChange = true;  // nothing is composed meanwhile
  f.setZoom(1.5f);
  EXPECT_TRUE(f.updateBackground);
  f.dataChange = false;
  f.createBGPic(false);
  EXPECT_FALSE(f.updateBackground);
  EXPECT_EQ(f.bgPic.pixelColor(20, 15), white);
  EXPECT_EQ(f.bgPic.pixelColor(0, 15), white);
  EXPECT_EQ(f.bgPic.pixelColor(20, 0), red);
}

TEST(Watermark, StoredButNotDrawnInPrintWrapView) {
  RedrawField f;
  f.resize(400, 200);
  openLayoutField(f, false);
  f.showWaterMark(QStringLiteral("Add a note."));
  EXPECT_EQ(f.watermark, QStringLiteral("Add a note."));
  EXPECT_EQ(greyPixels(f.textpic), 0);
}

}  // namespace

namespace {

class FullRedrawOnScreen : public KeyEditor {};

TEST_F(FullRedrawOnScreen, WithFocusTheCaretLineComesIntoViewAndTheEditorTakesTheFocus) {
  open(300, 250);
  QStringList rows;
  for (int i = 1; i <= 200; ++i) rows << QStringLiteral("row %1").arg(i);
  load(rows.join(QChar(13)));
  auto* elsewhere = new QLineEdit(&host);
  host.layout()->addWidget(elsewhere);
  caretAt(f->nLines.at(150));
  bar->setValue(1);
  elsewhere->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_FALSE(f->hasFocus());

  f->redrawField(false);
  EXPECT_EQ(f->firstline, 1) << "without focus the view stays";
  EXPECT_FALSE(f->hasFocus());
  EXPECT_EQ(f->currentline, 150);

  f->redrawField(true);
  EXPECT_LE(f->firstline, 150);
  EXPECT_GE(f->lastline, 150);
  EXPECT_TRUE(f->hasFocus());
}

}  // namespace
