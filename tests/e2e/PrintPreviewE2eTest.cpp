// A writer previews a sample's script: the sample opened from File > Movie Breakdowns, File >
// Print by its shortcut, Script chosen and Preview pressed with the keyboard. The preview window
// shows a white page with text on its backdrop; Escape closes it. The picture is kept for people
// to look at.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

}  // namespace

TEST(PrintPreviewE2e, FilePrintPreviewShowsTheSamplesScript) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString window = session.waitForWindow(QStringLiteral("^Tellwick - Untitled Project$"));
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(500);
  session.key(QStringLiteral("alt+f"));
  session.settle();
  for (int i = 0; i < 4; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Right"));
  session.settle();
  session.key(QStringLiteral("Down"));
  session.settle(300);
  session.key(QStringLiteral("Return"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Tellwick - Night Shift\\.twk$")).isEmpty())
      << session.output().toStdString();
  session.settle(700);

  session.key(QStringLiteral("ctrl+p"));
  const QString print = session.waitForWindow(QStringLiteral("^Print Wizard$"), 10000);
  ASSERT_FALSE(print.isEmpty()) << session.output().toStdString();
  session.settle(300);
  // The kind radios have the focus first: Down chooses Script, Return goes on to the Options page,
  // where Preview is offered.
  session.key(QStringLiteral("Down"));
  session.settle(200);
  session.key(QStringLiteral("Return"));
  session.settle(300);
  // Alt+P is both Print and Preview: the first press lands on Preview, Space presses it.
  session.key(QStringLiteral("alt+p"));
  session.settle(200);
  session.key(QStringLiteral("space"));
  const QString preview = session.waitForWindow(QStringLiteral("^Print Preview$"), 15000);
  ASSERT_FALSE(preview.isEmpty()) << session.output().toStdString();
  session.settle(1000);
  // The options the settings start from print the (empty) title page first: the script's first
  // page is the next one.
  session.key(QStringLiteral("Next"));
  session.settle(700);
  const QString shot = QDir(e2e::outputFolder()).filePath(QStringLiteral("print-preview.png"));
  ASSERT_TRUE(session.screenshot(shot));
  std::cout << "The preview: " << shot.toStdString() << std::endl;

  // Under the toolbar: the backdrop around a white page, and text on the page.
  const QImage picture(shot);
  ASSERT_FALSE(picture.isNull());
  const QRect frame = session.geometry(preview).intersected(picture.rect());
  QRect page;
  int backdrop = 0;
  for (int y = frame.top() + 40; y < frame.bottom() - 30; ++y)
    for (int x = frame.left(); x < frame.right() - 20; ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c == QColor(255, 255, 255)) page |= QRect(x, y, 1, 1);
      backdrop += c == QColor(111, 139, 169);
    }
  EXPECT_GT(backdrop, 2000);
  ASSERT_GT(page.width(), 100);
  ASSERT_GT(page.height(), 150);
  int ink = 0;
  for (int y = page.top() + 3; y < page.bottom() - 3; ++y)
    for (int x = page.left() + 3; x < page.right() - 3; ++x) ink += qGray(picture.pixel(x, y)) < 120;
  EXPECT_GT(ink, 300) << "the page shows no text";

  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Print Preview$"), 10000));
  EXPECT_TRUE(session.running());
}
