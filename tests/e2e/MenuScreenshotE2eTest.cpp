// The menu bar and the toolbars on the real program: the Format menu opened with its access key
// (Alt+M) shows its entries under its title, and the top toolbar draws its button icons. The
// picture is kept for people to look at.
#include <QDir>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

// How many pixels differ between two pictures inside a rectangle.
int changed(const QImage& a, const QImage& b, const QRect& r) {
  int n = 0;
  for (int y = std::max(r.top(), 0); y <= r.bottom() && y < a.height() && y < b.height(); ++y)
    for (int x = std::max(r.left(), 0); x <= r.right() && x < a.width() && x < b.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

TEST(MenuScreenshotE2e, TheFormatMenuOpensByItsAccessKeyAndTheToolbarShowsItsIcons) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(500);
  const QString folder = e2e::outputFolder();
  const QString closedShot = QDir(folder).filePath(QStringLiteral("menus-closed.png"));
  const QString openShot = QDir(folder).filePath(QStringLiteral("format-menu.png"));
  ASSERT_TRUE(session.screenshot(closedShot));

  session.key(QStringLiteral("alt+m"));
  session.settle(700);
  ASSERT_TRUE(session.screenshot(openShot));
  std::cout << "Format menu: " << openShot.toStdString() << std::endl;
  session.key(QStringLiteral("Escape"));
  session.settle();

  const QImage closed(closedShot), open(openShot);
  ASSERT_FALSE(closed.isNull());
  ASSERT_FALSE(open.isNull());
  const QRect frame = session.geometry(window);
  // The menu drops down over the window's top left part: many pixels there change.
  const QRect below(frame.left(), frame.top() + 20, 260, 300);
  EXPECT_GT(changed(closed, open, below), 2000);
  // The toolbar under the menu bar is not one flat colour: its icons are drawn.
  QSet<QRgb> colours;
  for (int x = frame.left() + 4; x < frame.left() + 400; ++x)
    for (int y = frame.top() + 24; y < frame.top() + 50; ++y) colours.insert(closed.pixel(x, y));
  EXPECT_GT(colours.size(), 20);
}
