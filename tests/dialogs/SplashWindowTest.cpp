// The splash picture with its running ball and version line, and the About box that any click or
// key closes while the start-up splash takes neither.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "dialogs/SplashWindow.h"

namespace {

class SplashPicture : public ::testing::Test {
 protected:
  void TearDown() override {
    if (SplashWindow::exists()) delete SplashWindow::instance();
    Methods::About = false;
  }
  static QImage named(const char* name) { return Pictures::Catalogue::shared().picture(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(SplashPicture, TheBlueBallIsTheCountersOneAndNoneForZeroOrEleven) {
  const QImage grey = named("greyball"), blue = named("blueball");
  ASSERT_FALSE(grey.isNull());
  ASSERT_EQ(grey.size(), blue.size());
  ASSERT_LE(40 + 10 * grey.width() + 9 * 7, 420);
  const QPoint centre(grey.width() / 2, grey.height() / 2);
  ASSERT_NE(grey.pixel(centre), blue.pixel(centre));
  SplashWindow* splash = SplashWindow::instance();
  for (int counter : {0, 1, 10, 11}) {
    SCOPED_TRACE(counter);
    splash->ballCounter = counter;
    splash->createBallPic();
    const QImage pic = splash->picture();
    ASSERT_EQ(pic.size(), QSize(500, 325));
    for (int ball = 1; ball <= 10; ++ball) {
      // On the window the balls start at x 85, y 215.
      const QPoint at(85 + (ball - 1) * (grey.width() + 7) + centre.x(), 215 + centre.y());
      const QImage& expected = ball == counter ? blue : grey;
      EXPECT_EQ(QColor(pic.pixel(at)), QColor(expected.pixel(centre))) << "ball " << ball;
    }
  }
}

TEST_F(SplashPicture, AnimationRunsTheBallAcrossThenStartsOver) {
  SplashWindow* splash = SplashWindow::instance();
  splash->startAnimation();
  EXPECT_EQ(splash->ballCounter, 0);
  EXPECT_TRUE(splash->animationTimer.isActive());
  EXPECT_EQ(splash->animationTimer.interval(), 100);
  QList<int> seen;
  for (int tick = 0; tick < 13; ++tick) {
    splash->animationTimer_Action();
    seen << splash->ballCounter;
  }
  EXPECT_EQ(seen, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));
}

TEST_F(SplashPicture, TheVersionLineEndsTwentyPixelsFromTheRightOnTheNoticeLinesBaseline) {
  EXPECT_EQ(SplashWindow::versionLine(), QStringLiteral("Version %1.%2.%3")
                                             .arg(TELLWICK_MAJOR_VERSION)
                                             .arg(TELLWICK_MINOR_VERSION)
                                             .arg(TELLWICK_BUG_VERSION));
  Methods::About = true;
  const QImage pic = SplashWindow::instance()->picture();
  QImage background(500, 325, QImage::Format_RGB32);
  background.fill(Qt::white);
  {
    QPainter g(&background);
    g.drawImage(0, 0, named("splash"));
  }
  auto inked = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (pic.pixel(x, y) != background.pixel(x, y)) return true;
    return false;
  };
  // Nothing in the last 20 pixels; ink just left of them, on and above the baseline 303 only
  // (the line has no descenders).
  EXPECT_FALSE(inked(480, 499, 280, 324));
  EXPECT_TRUE(inked(460, 479, 290, 303));
  EXPECT_FALSE(inked(300, 479, 305, 324));
  // The notice line starts at x 20 on the same baseline.
  EXPECT_FALSE(inked(0, 19, 280, 324));
  EXPECT_TRUE(inked(20, 40, 290, 303));
  // The About box draws no balls.
  const QImage grey = named("greyball");
  EXPECT_EQ(pic.pixel(85 + grey.width() / 2, 215 + grey.height() / 2),
            background.pixel(85 + grey.width() / 2, 215 + grey.height() / 2));
}

TEST_F(SplashPicture, TheAboutBoxClosesOnAClickOrAKeyAndBringsThePalettesBack) {
  const struct {
    const char* how;
    std::function<void(SplashWindow*)> act;
  } ways[] = {
      {"click", [](SplashWindow* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(250, 100)); }},
      {"key", [](SplashWindow* w) { QTest::keyClick(w, Qt::Key_A); }},
  };
  QWidget palette(nullptr, Qt::Tool);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // The start-up splash takes neither.
    Methods::About = false;
    SplashWindow* splash = SplashWindow::instance();
    splash->show();
    way.act(splash);
    EXPECT_TRUE(splash->isVisible());
    delete splash;

    palette.show();
    Methods::About = true;
    SplashWindow* about = SplashWindow::instance();
    EXPECT_TRUE(about->aboutBox());
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::SplashScreen));
    about->show();
    EXPECT_FALSE(palette.isVisible());
    way.act(about);
    QApplication::processEvents();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(palette.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SplashWindow::exists());
  }
}
