// A writer on the real program merges two steps of a sample breakdown through Edit > Merge Steps,
// by the keyboard; then opens the character name wizard with
// its shortcut and types the start of a name. The pictures are kept for people to look at.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

// The window's picture, cut out of the screen and kept under the name.
QImage picture(e2e::Session& session, const QString& window, const QString& name) {
  const QString file = QDir(e2e::outputFolder()).filePath(name);
  EXPECT_TRUE(session.screenshot(file));
  const QImage shot = QImage(file).copy(session.geometry(window));
  shot.save(file);
  std::cout << "The picture: " << file.toStdString() << std::endl;
  return shot;
}

int dark(const QImage& image, const QRect& part) {
  int n = 0;
  for (int y = part.top(); y <= part.bottom() && y < image.height(); ++y)
    for (int x = part.left(); x <= part.right() && x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 90;
  return n;
}

// The File menu's Movie Breakdowns, its first sample.
QString openSample(e2e::Session& session) {
  session.key(QStringLiteral("alt+f"));
  session.settle();
  for (int i = 0; i < 4; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Right"));
  session.settle();
  session.key(QStringLiteral("Return"));
  return session.waitForWindow(QStringLiteral("^Tellwick - .*\\.twk$"));
}

}  // namespace

TEST(MergeNamesE2e, TwoStepsMergeByTheKeyboard) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_FALSE(session.startUntitled().isEmpty()) << session.output().toStdString();
  session.settle(500);
  const QString window = openSample(session);
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(700);
  const QString before = QDir(session.home()).filePath(QStringLiteral("before.png"));
  ASSERT_TRUE(session.screenshot(before));

  // Merge Steps is the Edit menu's last item.
  session.key(QStringLiteral("alt+e"));
  session.settle();
  session.key(QStringLiteral("Up"));
  session.key(QStringLiteral("Return"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Merge Steps$"), 10000);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  session.settle(500);
  EXPECT_EQ(session.geometry(dialog).size(), QSize(445, 296));
  // The first two steps ticked with the keys, then OK.
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("space"));
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("space"));
  session.settle(300);
  const QImage shot = picture(session, dialog, QStringLiteral("merge-steps-dialog.png"));
  // Step numbers and titles in the list, the captions below it.
  EXPECT_GT(dark(shot, QRect(10, 10, 425, 100)), 100);
  EXPECT_GT(dark(shot, QRect(10, 262, 180, 20)), 10);
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Merge Steps$"), 10000));
  session.settle(700);
  const QString merged = QDir(e2e::outputFolder()).filePath(QStringLiteral("merged-steps.png"));
  ASSERT_TRUE(session.screenshot(merged));
  std::cout << "After the merge: " << merged.toStdString() << std::endl;
  EXPECT_NE(QImage(merged), QImage(before));

  EXPECT_TRUE(session.running());
}

TEST(MergeNamesE2e, TheNameWizardOpensWithItsShortcutAndFindsNames) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_FALSE(session.startUntitled().isEmpty()) << session.output().toStdString();
  session.settle(500);
  session.key(QStringLiteral("ctrl+w"));
  const QString wizard = session.waitForWindow(QStringLiteral("^Character Name Wizard$"), 10000);
  ASSERT_FALSE(wizard.isEmpty()) << session.output().toStdString();
  session.settle(500);
  const QImage empty = picture(session, wizard, QStringLiteral("name-wizard-empty.png"));
  session.type(QStringLiteral("Jo"));
  session.settle(500);
  const QImage found = picture(session, wizard, QStringLiteral("name-wizard-results.png"));
  // The first-name list fills with names starting "Jo", their genders, origins and meanings.
  const QRect list(30, 146, 584, 130);
  EXPECT_GT(dark(found, list), dark(empty, list) + 200);
  EXPECT_TRUE(session.running());
}
