// Format > Font & Zoom on the real program, by the keyboard, in the Script view: the dialog comes
// up titled "Font & View Options" with its 398 x 298 content, the heading naming the view and the
// preview showing the screenplay sample; the zoom slider moved with End changes the
// heading, Return keeps the zoom, and the program stores it as the Script view's zoom when it
// quits. The pictures are kept for people to look at.
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

QImage picture(e2e::Session& session, const QString& window, const QString& name) {
  const QString file = QDir(e2e::outputFolder()).filePath(name);
  EXPECT_TRUE(session.screenshot(file));
  const QImage shot = QImage(file).copy(session.geometry(window));
  shot.save(file);
  std::cout << "The dialog's picture: " << file.toStdString() << std::endl;
  return shot;
}

bool ink(const QColor& c) { return c.lightness() < 90; }

TEST(FontZoomE2e, AZoomChosenInTheDialogIsKeptForTheScriptView) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString main = session.waitForWindow(QStringLiteral("^Tellwick - "));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  session.settle(500);
  session.click(main, e2e::kScriptTab.x(), e2e::kScriptTab.y());
  session.settle(500);

  // Font & Zoom is the Format menu's first item.
  session.key(QStringLiteral("alt+m"));
  session.settle();
  session.key(QStringLiteral("Return"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Font & View Options$"), 10000);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  session.settle(500);
  EXPECT_EQ(session.geometry(dialog).size(), QSize(398, 298));
  const QImage before = picture(session, dialog, QStringLiteral("font-zoom-dialog.png"));
  // The heading, the preview's sample and the captions are drawn.
  for (const QRect& part : {QRect(15, 14, 276, 20), QRect(30, 60, 300, 60), QRect(15, 188, 42, 20)})
    EXPECT_GT(e2e::count(before, part, ink), 15) << part.x() << "," << part.y();

  // Font menu, size menu, then the slider: to its top, 300%.
  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("End"));
  session.settle(500);
  const QImage after = picture(session, dialog, QStringLiteral("font-zoom-dialog-300.png"));
  // The heading's number changed, so its ink did.
  EXPECT_NE(before.copy(15, 14, 276, 20), after.copy(15, 14, 276, 20));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Font & View Options$"), 10000));
  EXPECT_TRUE(session.running());

  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
  QFile prefs(session.preferencesFile());
  ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
  // The file escapes "%" as "%25".
  const QByteArray stored = prefs.readAll();
  const qsizetype at = stored.indexOf("\nScriptZoom = ");
  EXPECT_EQ(stored.mid(at + 1, stored.indexOf('\n', at + 1) - at - 1), QByteArray("ScriptZoom = 300%25"));
}

}  // namespace
