// A writer indents a paragraph with the ruler in the real program: the Script view's left marker,
// dragged an inch to the right with real mouse moves, moves on the ruler, and the saved project
// keeps the new indent on that paragraph only.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

// The left columns of the ruler markers on the screen, found by their outline and highlight on
// their second row; with the row in `row`.
QList<int> markerColumns(const QImage& screen, int* row) {
  auto is = [&](int x, int y, QRgb c) { return (screen.pixel(x, y) & 0xffffff) == (c & 0xffffff); };
  for (int y = 0; y < screen.height(); ++y) {
    QList<int> found;
    for (int x = 0; x + 10 < screen.width(); ++x) {
      bool marker = is(x, y, qRgb(0, 0, 0)) && is(x + 10, y, qRgb(0, 0, 0)) && is(x + 9, y, qRgb(192, 189, 190));
      for (int k = 1; k <= 7 && marker; ++k) marker = is(x + k, y, qRgb(254, 254, 254));
      if (marker) found << x;
    }
    if (!found.isEmpty()) {
      *row = y;
      return found;
    }
  }
  return {};
}

// The left and right indents of each paragraph of step 1's script in a project file.
QStringList indentsOf(const QString& file) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  QStringList out;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return out;
  if (p.outline->ListCount() < 1) return out;
  CanvasField& script = *p.script;
  script.setTextAndStyle(p.outline->Cell(0, 6), p.outline->Cell(0, 7));
  for (int i = 1; i <= script.propsUBound(); ++i)
    if (script.props.at(i) && script.props.at(i)->isLineBreak) out << script.props.at(i)->LM + '/' + script.props.at(i)->RM;
  return out;
}

}  // namespace

TEST(RulerE2e, ADraggedMarkerIndentsTheCaretsParagraphAndTheProjectKeepsIt) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startScript(
      {QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("Mary pours coffee.")}, 300);
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();

  const QString shots = QDir::current().filePath(QStringLiteral("e2e-shots"));
  QDir().mkpath(shots);
  const QString beforeShot = QDir(shots).filePath(QStringLiteral("ruler-before.png"));
  ASSERT_TRUE(session.screenshot(beforeShot));
  int row = 0;
  const QList<int> before = markerColumns(QImage(beforeShot), &row);
  // At the window's first size the page is wider than the view: the right marker lies beyond it.
  ASSERT_FALSE(before.isEmpty()) << "the action's left marker on the ruler";

  // The marker's place is its left column plus half its width; one inch is 72 pixels at 100%.
  const int x = before.at(0) + 6, y = row + 2;
  session.xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)});
  session.xdotool({"mousedown", "1"});
  session.xdotool({"mousemove", "--sync", QString::number(x + 36), QString::number(y)});
  session.xdotool({"mousemove", "--sync", QString::number(x + 72), QString::number(y)});
  session.xdotool({"mouseup", "1"});
  session.settle(300);

  const QString afterShot = QDir(shots).filePath(QStringLiteral("ruler-after.png"));
  ASSERT_TRUE(session.screenshot(afterShot));
  const QList<int> after = markerColumns(QImage(afterShot), &row);
  ASSERT_FALSE(after.isEmpty());
  EXPECT_EQ(after.at(0), before.at(0) + 72);

  const QString file = session.saveAs(QStringLiteral("Indent"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  // The action stood at its element's 1.25 inches; now its own indent is an inch more.
  EXPECT_EQ(indentsOf(file), (QStringList{"0.00/0.00", "2.25/0.00"}));
}
