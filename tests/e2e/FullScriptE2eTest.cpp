// The full script on the real program: a scene typed in the Script view, a double click on the
// Script tab to see every step's script at once, more typed there, a double click back, save and
// quit. The file must hold everything typed in step 1, each paragraph with its element.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

using e2e::kScriptTab;

// Places in the main window at its first size, in the window's own coordinates.
const QPoint kAside(400, 40);
const QRect kScriptTabArea(80, 52, 74, 16);

struct Paragraph {
  int element;
  QString text;
  bool operator==(const Paragraph& o) const { return element == o.element && text == o.text; }
};
void PrintTo(const Paragraph& p, std::ostream* os) { *os << p.element << ':' << p.text.toStdString(); }

// The paragraphs of step 1's script in a project file, read with the program's own reader.
QList<Paragraph> scriptOf(const QString& file, int* steps) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  QList<Paragraph> out;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return out;
  *steps = p.outline->ListCount();
  if (*steps < 1) return out;
  CanvasField& script = *p.script;
  script.setTextAndStyle(p.outline->Cell(0, 6), p.outline->Cell(0, 7));
  int position = 1;
  for (const QString& text : script.Text.split(QChar(13))) {
    const auto& record = position <= script.propsUBound() ? script.props.at(position) : nullptr;
    out.append({record ? record->element : -1, text});
    position += int(text.size()) + 1;
  }
  return out;
}

// The Script tab as the screen shows it.
QImage scriptTab(e2e::Session& session, const QString& window, const QString& name) {
  const QString path = QDir(session.home()).filePath(name + QStringLiteral(".png"));
  if (!session.screenshot(path)) return {};
  const QRect frame = session.geometry(window);
  return QImage(path).copy(kScriptTabArea.translated(frame.topLeft()));
}

}  // namespace

TEST(FullScriptE2e, WhatIsTypedInTheFullScriptIsSavedInItsStep) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();

  session.click(window, kScriptTab.x(), kScriptTab.y());
  session.type(QStringLiteral("INT. KITCHEN - NIGHT"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("Mary pours coffee."));
  session.settle();
  const QImage stepView = scriptTab(session, window, QStringLiteral("step"));
  ASSERT_FALSE(stepView.isNull());

  auto doubleClickScriptTab = [&] {
    // A move to where the pointer already is would wait for a motion that never comes.
    session.moveMouse(window, kAside.x(), kAside.y());
    session.moveMouse(window, kScriptTab.x(), kScriptTab.y());
    session.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                     QStringLiteral("60"), QStringLiteral("1")});
    session.settle(400);
  };
  doubleClickScriptTab();
  const QImage fullScript = scriptTab(session, window, QStringLiteral("full"));
  EXPECT_NE(fullScript, stepView) << "the tab reads \"Full Script\"";
  // The caret kept its place in the step: the end of the action.
  session.type(QStringLiteral(" She waits."));
  doubleClickScriptTab();
  EXPECT_EQ(scriptTab(session, window, QStringLiteral("back")), stepView) << "the tab reads \"Script\" again";
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("Nobody comes."));

  session.key(QStringLiteral("ctrl+s"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Save As$")).isEmpty()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("Kitchen"));
  session.key(QStringLiteral("Return"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Tellwick - Kitchen.twk$")).isEmpty());
  const QString file = QDir(session.projectsFolder()).filePath(QStringLiteral("Kitchen.twk"));
  ASSERT_TRUE(QFileInfo(file).isFile());
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  int steps = 0;
  const QList<Paragraph> expected = {{1, QStringLiteral("INT. KITCHEN - NIGHT")},
                                     {2, QStringLiteral("Mary pours coffee. She waits.")},
                                     {2, QStringLiteral("Nobody comes.")}};
  EXPECT_EQ(scriptOf(file, &steps), expected);
  EXPECT_EQ(steps, 1);
}
