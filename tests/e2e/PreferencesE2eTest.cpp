// Options > Preferences on the real program, opened with Ctrl+,: the dialog comes up on the
// General page, the page list switches to Fonts & Sizes, a setting unticked there survives OK, a
// quit and a new start; and the import dialog's option pane draws its section and items. The
// pictures are kept for people to look at.
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

bool ink(const QColor& c) { return c.lightness() < 90; }

// The window's picture, cut out of the screen and kept under the name.
QImage picture(e2e::Session& session, const QString& window, const QString& name) {
  const QString file = QDir(e2e::outputFolder()).filePath(name);
  EXPECT_TRUE(session.screenshot(file));
  const QImage shot = QImage(file).copy(session.geometry(window));
  shot.save(file);
  std::cout << "The window's picture: " << file.toStdString() << std::endl;
  return shot;
}

// The update check's box on the General page, in the dialog's coordinates.
const QRect kUpdateBox(187, 231, 16, 21);

QString openPreferences(e2e::Session& session) {
  session.key(QStringLiteral("ctrl+comma"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Preferences$"), 10000);
  session.settle(500);
  return dialog;
}

}  // namespace

TEST(PreferencesE2e, CtrlCommaOpensThePreferencesAndOkKeepsAChangeOverARestart) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Tellwick - ")).isEmpty()) << session.output().toStdString();
  session.settle(500);

  QString dialog = openPreferences(session);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  EXPECT_EQ(session.geometry(dialog).size(), QSize(574, 426));
  QImage general = picture(session, dialog, QStringLiteral("preferences-general.png"));
  // The selected row's blue, the page's captions and the buttons are drawn.
  EXPECT_GT(e2e::count(general, QRect(12, 12, 140, 16), [](const QColor& c) { return c.blue() > 180 && c.red() < 100; }),
            500);
  for (const QRect& part : {QRect(205, 63, 200, 20), QRect(205, 231, 200, 21), QRect(496, 392, 68, 20)})
    EXPECT_GT(e2e::count(general, part, ink), 10) << part.x() << "," << part.y();

  // Fonts & Sizes, the fourth row of the page list.
  session.click(dialog, 60, 10 + 3 * 20 + 10);
  session.settle(500);
  const QImage fonts = picture(session, dialog, QStringLiteral("preferences-fonts.png"));
  EXPECT_NE(fonts.copy(QRect(180, 20, 380, 300)), general.copy(QRect(180, 20, 380, 300)));
  EXPECT_GT(e2e::count(fonts, QRect(270, 63, 150, 20), ink), 10) << "no font name in the Outline menu";

  // Back to General: untick "Check for Update every week" and press Return for OK.
  session.click(dialog, 60, 10 + 10);
  session.settle();
  session.click(dialog, kUpdateBox.x() + 8, kUpdateBox.y() + 10);
  session.settle();
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Preferences$"), 10000));
  {
    QFile prefs(session.preferencesFile());
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(prefs.readAll().contains("checkUpdate = 0\n"));
  }
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  ASSERT_TRUE(session.launch());
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Tellwick - ")).isEmpty()) << session.output().toStdString();
  session.settle(500);
  dialog = openPreferences(session);
  ASSERT_FALSE(dialog.isEmpty());
  const QImage again = picture(session, dialog, QStringLiteral("preferences-after-restart.png"));
  // The update box stays unticked: it differs from the ticked box above it.
  EXPECT_NE(again.copy(QRect(187, 231, 16, 20)), again.copy(QRect(187, 207, 16, 20)));
  // ... and from itself as it was ticked before the change.
  EXPECT_NE(again.copy(QRect(187, 231, 16, 20)), general.copy(QRect(187, 231, 16, 20)));
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Preferences$"), 10000));

  // File > Import: the option pane with its one open section.
  session.key(QStringLiteral("alt+f"));
  session.settle();
  for (int i = 0; i < 7; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  const QString import = session.waitForWindow(QStringLiteral("^Import Options$"), 10000);
  ASSERT_FALSE(import.isEmpty()) << "File > Import showed no dialog";
  session.settle(500);
  const QImage pane = picture(session, import, QStringLiteral("import-option-pane.png"));
  // The header's light bands, the lavender of the item that is on, the white of the one that is off.
  EXPECT_EQ(pane.pixelColor(400, 45 + 5), QColor(251, 251, 251));
  EXPECT_EQ(pane.pixelColor(400, 45 + 22 + 45), QColor(237, 237, 255));
  EXPECT_EQ(pane.pixelColor(400, 45 + 72 + 45), QColor(Qt::white));
  EXPECT_GT(e2e::count(pane, QRect(10 + 44, 45 + 22 + 8, 150, 14), ink), 10) << "no item title";
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Import Options$"), 10000));
  session.settle(500);
  session.key(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(session.waitForExit());
}
