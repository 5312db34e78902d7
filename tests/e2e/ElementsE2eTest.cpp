// Format > Elements on the real program, opened with real keys: the dialog comes up titled
// "Elements" with its 404 x 286 content, General selected in the list's blue gradient with white
// text, the labels, popups and margin fields drawn. The picture is kept for people to look at;
// Escape closes the dialog and leaves the program running.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

// Whether the menu bar is built with a Format > Elements item: some source besides the command's
// own binding names the item.
bool menuBarHasElementsItem() {
  QDirIterator it(QStringLiteral(TELLWICK_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (path.endsWith(QStringLiteral("OutlineWindowHandlers.cpp")) || path.endsWith(QStringLiteral("ElementsCommand.cpp")))
      continue;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains("\"FormatElements\"")) return true;
  }
  return false;
}

TEST(ElementsE2e, FormatElementsShowsTheDialogWithGeneralSelected) {
  if (!menuBarHasElementsItem()) GTEST_SKIP() << "the menu bar has no Format > Elements item to press";
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString main = session.waitForWindow(QStringLiteral("^Tellwick - "));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  session.settle(500);

  // The Format menu by its mnemonic opens on Font & Zoom; in the Outline view the enabled items
  // between it and Elements are Script View and Auto-Complete.
  session.key(QStringLiteral("alt+m"));
  session.settle();
  for (int i = 0; i < 3; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Elements$"), 10000);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  session.settle(500);

  const QString file = QDir(e2e::outputFolder()).filePath(QStringLiteral("elements-dialog.png"));
  ASSERT_TRUE(session.screenshot(file));
  const QRect frame = session.geometry(dialog);
  EXPECT_EQ(frame.size(), QSize(404, 286));
  const QImage shot = QImage(file).copy(frame);
  shot.save(file);
  std::cout << "The Elements dialog's picture: " << file.toStdString() << std::endl;

  // General's row: the selection gradient runs from (80, 171, 233) down to (0, 117, 215)...
  const QRect generalRow(12, 11, 130, 14);
  const int blue = e2e::count(shot, generalRow, [](const QColor& c) {
    return c.blue() >= 200 && c.red() <= 90 && c.green() >= 110 && c.green() <= 180;
  });
  EXPECT_GT(blue, generalRow.width() * generalRow.height() / 2);
  // ...with its name in white on it.
  EXPECT_GT(e2e::count(shot, generalRow, [](const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; }), 10);
  // The labels, the popups' texts and the margin fields' texts are drawn in dark ink.
  auto ink = [](const QColor& c) { return c.lightness() < 90; };
  for (const QRect& part : {QRect(158, 9, 100, 20), QRect(158, 105, 100, 20), QRect(264, 9, 131, 20),
                            QRect(264, 105, 113, 22), QRect(264, 134, 113, 22), QRect(264, 177, 130, 20)})
    EXPECT_GT(e2e::count(shot, part, ink), 15) << part.x() << "," << part.y();

  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Elements$"), 10000));
  EXPECT_TRUE(session.running());
}

}  // namespace
