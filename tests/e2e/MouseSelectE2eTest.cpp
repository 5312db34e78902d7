// Selecting with the mouse on the real program: a line typed in the Script view is found on the
// screen, dragged over from past its end to before its start with real X button events, typed
// over, saved and read back from the file.
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eProject.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

using e2e::kScriptTab;


}  // namespace

TEST(MouseSelectE2e, ADraggedSelectionIsTypedOver) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.click(window, kScriptTab.x(), kScriptTab.y());
  session.type(QStringLiteral("INT. KITCHEN - NIGHT"));
  session.key(QStringLiteral("Return"));
  session.settle(700);
  const QImage before = e2e::screen(session, QStringLiteral("before"));
  session.type(QStringLiteral("Mary pours coffee."));
  session.settle(700);
  const QImage after = e2e::screen(session, QStringLiteral("after"));
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(before.size(), after.size());

  // Where the line went: what changed inside the window, below its tabs and above its status bar.
  const QRect frame = session.geometry(window);
  const QRect area = QRect(frame.left() + 2, frame.top() + kScriptTab.y() + 20, frame.width() - 4,
                           frame.height() - kScriptTab.y() - 60) &
                     before.rect();
  const QRect line = e2e::changedBox(before, after, area);
  ASSERT_FALSE(line.isEmpty());
  ASSERT_LT(line.height(), 40) << "one line of text changed, not more";
  const int y = line.center().y() - frame.top();
  const int right = line.right() - frame.left() + 40, left = line.left() - frame.left() - 20;

  // Pressed past the line's end, dragged to before its start with the button held, released.
  session.moveMouse(window, right, y);
  session.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
  session.settle(100);
  for (int x = right - 10; x > left; x -= 40) {
    session.moveMouse(window, x, y);
    session.settle(30);
  }
  session.moveMouse(window, left, y);
  session.settle(100);
  session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
  session.settle(200);
  session.type(QStringLiteral("She waits."));

  const QString file = session.saveAs(QStringLiteral("Dragged"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
  EXPECT_EQ(e2e::scriptOf(file), QStringList({QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("She waits.")}));
}
