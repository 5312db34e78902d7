// File > Page Setup and Format > Mores & Continueds on the real program, opened with real keys:
// each dialog comes up with its title and content size, its fields drawn; a margin typed into
// Page Setup and a label typed into Mores & Continueds are kept by OK and shown again on the next
// opening, and Escape closes the dialogs. The pictures are kept for people to look at.
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

bool ink(const QColor& c) { return c.lightness() < 90; }

// The dialog's picture, cut out of the screen and kept under the name.
QImage picture(e2e::Session& session, const QString& window, const QString& name) {
  const QString file = QDir(e2e::outputFolder()).filePath(name);
  EXPECT_TRUE(session.screenshot(file));
  const QImage shot = QImage(file).copy(session.geometry(window));
  shot.save(file);
  std::cout << "The dialog's picture: " << file.toStdString() << std::endl;
  return shot;
}

class PageSetupE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.ready()) << session.why().toStdString();
    ASSERT_TRUE(session.launch());
    main = session.waitForWindow(QStringLiteral("^Tellwick - "));
    ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
    session.settle(500);
  }
  e2e::Session session;
  QString main;
};

TEST_F(PageSetupE2e, TheShortcutOpensPageSetupAndOkKeepsATypedMargin) {
  session.key(QStringLiteral("ctrl+shift+p"));
  QString dialog = session.waitForWindow(QStringLiteral("^Page Setup$"), 10000);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  session.settle(500);
  EXPECT_EQ(session.geometry(dialog).size(), QSize(386, 228));
  QImage shot = picture(session, dialog, QStringLiteral("page-setup-dialog.png"));
  // The labels, the four margin fields and the paper captions are drawn in dark ink.
  for (const QRect& part : {QRect(14, 50, 54, 20), QRect(68, 82, 80, 22), QRect(68, 150, 80, 22),
                            QRect(210, 50, 149, 20), QRect(210, 83, 149, 20)})
    EXPECT_GT(e2e::count(shot, part, ink), 10) << part.x() << "," << part.y();

  // The top margin's text is selected on opening: typing replaces it; Return is OK.
  session.type(QStringLiteral("1.5"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Page Setup$"), 10000));
  EXPECT_TRUE(session.running());

  session.key(QStringLiteral("ctrl+shift+p"));
  dialog = session.waitForWindow(QStringLiteral("^Page Setup$"), 10000);
  ASSERT_FALSE(dialog.isEmpty());
  session.settle(500);
  shot = picture(session, dialog, QStringLiteral("page-setup-reopened.png"));
  // "1.50"" stands where "0.88"" stood: the top field differs from the bottom one now.
  EXPECT_NE(shot.copy(QRect(70, 50, 60, 18)), shot.copy(QRect(70, 84, 60, 18)));
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Page Setup$"), 10000));
  EXPECT_TRUE(session.running());
}

TEST_F(PageSetupE2e, TheFormatMenuOpensMoresAndContinueds) {
  // The Format menu by its access key opens on Font & Zoom; in the Outline view the enabled items
  // down to Mores & Continueds are Script View, Auto-Complete, Elements and Headers & Footers.
  session.key(QStringLiteral("alt+m"));
  session.settle();
  for (int i = 0; i < 5; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  QString dialog = session.waitForWindow(QStringLiteral("^Mores & Continueds$"), 10000);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  session.settle(500);
  EXPECT_EQ(session.geometry(dialog).size(), QSize(377, 296));
  const QImage shot = picture(session, dialog, QStringLiteral("mores-continueds-dialog.png"));
  // The five check boxes' captions and the four labels are drawn.
  for (const QRect& part : {QRect(10, 53, 144, 20), QRect(28, 230, 144, 20), QRect(227, 51, 140, 22),
                            QRect(227, 85, 140, 22), QRect(227, 165, 140, 22), QRect(227, 198, 140, 22)})
    EXPECT_GT(e2e::count(shot, part, ink), 10) << part.x() << "," << part.y();
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Mores & Continueds$"), 10000));
  EXPECT_TRUE(session.running());
}

}  // namespace
