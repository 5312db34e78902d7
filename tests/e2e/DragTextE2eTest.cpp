// Moving a word with the mouse on the real program: a line typed in the Script view, one word of
// it selected by dragging over it and then dragged with real X button events in front of another
// word, the project saved, and the script read back from the file.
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

TEST(DragTextE2e, AWordDraggedInFrontOfAnotherIsSavedThere) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startScript({QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("Mary")}, 700);
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  const QImage withName = e2e::screen(session, QStringLiteral("name"));
  session.type(QStringLiteral(" hot"));
  session.settle(700);
  const QImage withWord = e2e::screen(session, QStringLiteral("word"));
  session.type(QStringLiteral(" pours"));
  session.settle(700);
  const QImage withVerb = e2e::screen(session, QStringLiteral("verb"));
  session.type(QStringLiteral(" coffee."));
  session.settle(700);
  const QImage typed = e2e::screen(session, QStringLiteral("typed"));
  ASSERT_FALSE(withName.isNull());

  const QRect frame = session.geometry(window);
  const QRect area = QRect(frame.left() + 2, frame.top() + kScriptTab.y() + 20, frame.width() - 4,
                           frame.height() - kScriptTab.y() - 60) &
                     withName.rect();
  const QRect hot = e2e::changedBox(withName, withWord, area);
  const QRect coffee = e2e::changedBox(withVerb, typed, area);
  ASSERT_FALSE(hot.isEmpty());
  ASSERT_FALSE(coffee.isEmpty());
  ASSERT_LT(hot.height(), 40);
  const int y = hot.center().y() - frame.top();

  // "hot" selected by dragging over its letters, then pressed on and carried to the left half of
  // "coffee"'s "c".
  session.moveMouse(window, hot.left() - frame.left() - 1, y);
  session.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
  session.settle(100);
  session.moveMouse(window, hot.center().x() - frame.left(), y);
  session.settle(50);
  session.moveMouse(window, hot.right() - frame.left() + 1, y);
  session.settle(100);
  session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
  session.settle(300);
  session.moveMouse(window, hot.center().x() - frame.left(), y);
  session.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
  session.settle(100);
  const int target = coffee.left() - frame.left() + 2;
  for (int x = hot.center().x() - frame.left() + 6; x < target; x += 30) {
    session.moveMouse(window, x, y);
    session.settle(30);
  }
  session.moveMouse(window, target, y);
  session.settle(100);
  session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
  session.settle(500);
  e2e::screen(session, QStringLiteral("dropped"));

  const QString file = session.saveAs(QStringLiteral("Dragged"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
  EXPECT_EQ(e2e::scriptOf(file),
            QStringList({QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("Mary pours hot coffee.")}));
}
