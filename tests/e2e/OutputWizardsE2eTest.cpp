// A new writer's road to output: File > Export walked with Return to the Options page, then
// File > Print walked to its last page, Preview, and the two-page view of the title page and the
// outline. Both pictures are kept for people to look at.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

// The preview toolbar's "Two Page" button, in the preview's own coordinates.
const QPoint kDoubleButton(360, 17);

int countColour(const QImage& picture, const QRect& area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += picture.pixelColor(x, y) == colour;
  return n;
}

}  // namespace

TEST(OutputWizardsE2e, ExportOptionsAndTheTwoPagePreview) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle();

  // File > Export: down past New, Open..., Save, Save As..., Movie Breakdowns, the two Frambrook
  // items and Import.
  session.key(QStringLiteral("alt+f"));
  session.settle();
  for (int i = 0; i < 8; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  const QString wizard = session.waitForWindow(QStringLiteral("^Export Wizard$"));
  ASSERT_FALSE(wizard.isEmpty()) << "File > Export showed no wizard";
  session.settle(300);
  session.key(QStringLiteral("Return"));
  session.settle(200);
  session.key(QStringLiteral("Return"));
  session.settle(500);
  const QString exportShot = QDir(e2e::outputFolder()).filePath(QStringLiteral("export-wizard-options.png"));
  ASSERT_TRUE(session.screenshot(exportShot));
  std::cout << "The export wizard: " << exportShot.toStdString() << std::endl;
  const QImage exportPicture(exportShot);
  const QRect frame = session.geometry(wizard).intersected(exportPicture.rect());
  // The banner's black bottom row runs across the wizard.
  EXPECT_GT(countColour(exportPicture, QRect(frame.left(), frame.top(), frame.width(), 40), QColor(0, 0, 0)), 500);
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Export Wizard$")));

  // File > Print, Next to the Options page, Preview (Alt+P lands on Preview first, Space presses it).
  session.key(QStringLiteral("ctrl+p"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Print Wizard$")).isEmpty());
  session.settle(300);
  session.key(QStringLiteral("Return"));
  session.settle(300);
  session.key(QStringLiteral("alt+p"));
  session.settle(200);
  session.key(QStringLiteral("space"));
  const QString preview = session.waitForWindow(QStringLiteral("^Print Preview$"), 15000);
  ASSERT_FALSE(preview.isEmpty()) << session.output().toStdString();
  session.settle(700);
  session.click(preview, kDoubleButton.x(), kDoubleButton.y());
  session.settle(700);
  const QString previewShot = QDir(e2e::outputFolder()).filePath(QStringLiteral("print-preview-two-pages.png"));
  ASSERT_TRUE(session.screenshot(previewShot));
  std::cout << "The two-page preview: " << previewShot.toStdString() << std::endl;

  // Two white pages side by side on the backdrop.
  const QImage picture(previewShot);
  const QRect area = session.geometry(preview).intersected(picture.rect()).adjusted(0, 40, 0, -30);
  const int middle = area.center().y();
  int runs = 0;
  bool inPage = false;
  for (int x = area.left(); x <= area.right(); ++x) {
    const bool white = picture.pixelColor(x, middle) == QColor(255, 255, 255);
    if (white && !inPage) ++runs;
    inPage = white;
  }
  EXPECT_GE(runs, 2) << "two pages";

  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Print Preview$"), 10000));
  // The print wizard comes back over the main window.
  EXPECT_FALSE(session.waitForWindow(QStringLiteral("^Print Wizard$")).isEmpty());
  EXPECT_TRUE(session.running());
}
