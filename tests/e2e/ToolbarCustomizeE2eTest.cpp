// A writer customises the top toolbar on the real program: right-click the bar, "Customize...",
// take "Open Project" off it, OK; the bar changes at once, and after quitting and starting again
// it is still the bar the writer made.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

// In the customisation window: the second row of the current buttons, the Remove button, OK.
const QPoint kSecondUsedRow(440, 64), kRemove(280, 108), kOK(505, 298);

class ToolbarCustomizeE2e : public ::testing::Test {
 protected:
  // The window's picture now.
  QImage picture(const QString& window) {
    const QString file = QDir(shots.path()).filePath(QStringLiteral("shot.png"));
    if (!session.screenshot(file)) return {};
    return QImage(file).copy(session.geometry(window));
  }
  // The top toolbar's grey top line, read at the window's left edge; -1 when there is none.
  static int toolbarTop(const QImage& image) {
    for (int y = 3; y < std::min(120, image.height()); ++y)
      if (image.pixelColor(2, y) == QColor(0xA0, 0xA0, 0xA0)) return y;
    return -1;
  }
  // The top toolbar's strip, 29 rows from its top line, with the pointer away from its buttons;
  // up to the text-style buttons, whose selected look follows the editor that has the keyboard.
  QImage toolbar(const QString& window) {
    session.moveMouse(window, 400, 400);
    session.settle(300);
    const QImage image = picture(window);
    const int top = toolbarTop(image);
    return top < 0 ? QImage() : image.copy(0, top, std::min(500, image.width()), 29);
  }

  QTemporaryDir shots;
  e2e::Session session;
};

TEST_F(ToolbarCustomizeE2e, ARemovedButtonStaysOffTheBarAfterARestart) {
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(500);
  const QImage before = toolbar(window);
  ASSERT_FALSE(before.isNull()) << "no toolbar at the top of the window";

  // The bar's context menu, from its empty right end: "Customize..." is its last item.
  const int top = toolbarTop(picture(window));
  session.click(window, session.geometry(window).width() - 30, top + 14, 3);
  session.settle(400);
  session.key(QStringLiteral("Up"));
  session.key(QStringLiteral("Return"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Customize Top Toolbar$"), 10000);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  const QImage opened = toolbar(window);  // inactive behind the dialog

  session.click(dialog, kSecondUsedRow.x(), kSecondUsedRow.y());
  session.settle();
  session.click(dialog, kRemove.x(), kRemove.y());
  session.settle(400);
  const QImage changed = toolbar(window);
  ASSERT_FALSE(changed.isNull());
  EXPECT_NE(changed, opened) << "the bar did not follow the Remove at once";
  session.click(dialog, kOK.x(), kOK.y());
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Customize Top Toolbar$"), 10000));
  session.settle(400);
  const QImage customised = toolbar(window);
  EXPECT_NE(customised, before);

  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
  ASSERT_TRUE(session.launch());
  window = session.waitForWindow(QStringLiteral("^Tellwick - "));
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(800);
  const QImage again = toolbar(window);
  ASSERT_FALSE(again.isNull());
  EXPECT_EQ(again, customised) << "the customised bar did not come back";
  const QDir out(e2e::outputFolder());
  before.save(out.filePath(QStringLiteral("toolbar-default.png")));
  customised.save(out.filePath(QStringLiteral("toolbar-customised.png")));
  again.save(out.filePath(QStringLiteral("toolbar-after-restart.png")));
  EXPECT_NE(again, before);
  session.key(QStringLiteral("ctrl+q"));
  session.waitForExit();
}

}  // namespace
