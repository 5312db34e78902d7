// A writer opens a sample breakdown from the real program's menu: File > Movie Breakdowns by the
// keyboard, the second title chosen; the project opens from its copy in the projects folder with
// its steps on show, and quitting asks nothing, because nothing was changed. The pictures of the
// open submenu and of the opened sample are kept for people to look at.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

}  // namespace

TEST(SampleProjectE2e, ABreakdownOpensFromTheFileMenuAndQuitsWithoutAQuestion) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(500);
  // The start-up put the samples into the projects folder.
  EXPECT_TRUE(QFileInfo(QDir(session.projectsFolder()).filePath(QStringLiteral("Night Shift.twk"))).isFile());

  // The File menu opens on New; Open..., Save and Save As... lie between it and Movie Breakdowns.
  session.key(QStringLiteral("alt+f"));
  session.settle();
  for (int i = 0; i < 4; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Right"));
  session.settle();
  session.key(QStringLiteral("Down"));
  session.settle(500);
  const QString menuShot = QDir(e2e::outputFolder()).filePath(QStringLiteral("movie-breakdowns-menu.png"));
  ASSERT_TRUE(session.screenshot(menuShot));
  std::cout << "Movie Breakdowns: " << menuShot.toStdString() << std::endl;
  session.key(QStringLiteral("Return"));

  const QString opened = session.waitForWindow(QStringLiteral("^Tellwick - Night Shift\\.twk$"));
  ASSERT_FALSE(opened.isEmpty()) << "File > Movie Breakdowns opened no sample\n" << session.output().toStdString();
  session.settle(700);
  const QString shot = QDir(e2e::outputFolder()).filePath(QStringLiteral("sample-breakdown.png"));
  ASSERT_TRUE(session.screenshot(shot));
  std::cout << "Night Shift: " << shot.toStdString() << std::endl;
  // The step list at the window's right holds the fifteen titles: dark text on the light rows.
  const QImage picture(shot);
  ASSERT_FALSE(picture.isNull());
  const QRect frame = session.geometry(opened);
  int dark = 0;
  for (int y = frame.top() + 100; y < frame.top() + 380 && y < picture.height(); ++y)
    for (int x = frame.right() - 220; x < frame.right() - 10 && x < picture.width(); ++x)
      dark += qGray(picture.pixel(x, y)) < 90;
  EXPECT_GT(dark, 1000) << "no step titles in the step list";

  // Nothing changed: the program ends without asking to save.
  session.key(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(session.waitForExit()) << "Ctrl+Q after opening a sample did not end the program";
}
