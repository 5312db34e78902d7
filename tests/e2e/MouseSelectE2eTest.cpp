// Selecting with the mouse on the real program: a line typed in the Script view is found on the
// screen, dragged over from past its end to before its start with real X button events, typed
// over, saved and read back from the file.
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

const QPoint kScriptTab(117, 60);

// The screen as an image, or a null image when it could not be taken.
QImage screen(e2e::Session& session, const QString& name) {
  const QString path = session.home() + QStringLiteral("/") + name + QStringLiteral(".png");
  return session.screenshot(path) ? QImage(path) : QImage();
}

// The box of the pixels that differ between two pictures of the screen within `area`.
QRect changed(const QImage& a, const QImage& b, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// The paragraphs of step 1's script, read with the program's own reader.
QStringList scriptOf(const QString& file) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return {};
  if (p.outline->ListCount() < 1) return {};
  p.script->setTextAndStyle(p.outline->Cell(0, 6), p.outline->Cell(0, 7));
  return p.script->Text.split(QChar(13));
}

}  // namespace

TEST(MouseSelectE2e, ADraggedSelectionIsTypedOver) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString window = session.waitForWindow(QStringLiteral("^Tellwick - Untitled Project$"));
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.click(window, kScriptTab.x(), kScriptTab.y());
  session.type(QStringLiteral("INT. KITCHEN - NIGHT"));
  session.key(QStringLiteral("Return"));
  session.settle(700);
  const QImage before = screen(session, QStringLiteral("before"));
  session.type(QStringLiteral("Mary pours coffee."));
  session.settle(700);
  const QImage after = screen(session, QStringLiteral("after"));
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(before.size(), after.size());

  // Where the line went: what changed inside the window, below its tabs and above its status bar.
  const QRect frame = session.geometry(window);
  const QRect area = QRect(frame.left() + 2, frame.top() + kScriptTab.y() + 20, frame.width() - 4,
                           frame.height() - kScriptTab.y() - 60) &
                     before.rect();
  const QRect line = changed(before, after, area);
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
  EXPECT_EQ(scriptOf(file), QStringList({QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("She waits.")}));
}
