// A writer's first session and the next one, on the real program: start on a fresh account, write
// a scene in the Script view, save it under a name, quit; start again, add to the end of the
// script, save, quit. The file must hold everything typed, in step 1, each paragraph with its
// element, whichever way the project came back: as the last project, after File > New at the
// start of the first session, or handed over on the command line.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "editor/StyleRecord.h"
#include "project/ProjectReader.h"

namespace {

using e2e::kScriptTab;

// Places in the main window at its first size, in the window's own coordinates.
const QPoint kFileMenu(20, 9), kFileNew(47, 29), kScriptPage(300, 300);

struct Road {
  const char* name;
  bool newFirst;     // File > New before anything is typed
  bool handedOver;   // the second session gets the file on the command line
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

struct Paragraph {
  int element;
  QString text;
};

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

bool operator==(const Paragraph& a, const Paragraph& b) { return a.element == b.element && a.text == b.text; }
void PrintTo(const Paragraph& p, std::ostream* os) { *os << p.element << ':' << p.text.toStdString(); }

class WriteSaveRestart : public ::testing::TestWithParam<Road> {};

}  // namespace

TEST_P(WriteSaveRestart, EverythingTypedIsInTheSavedFile) {
  const Road road = GetParam();
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();

  // First session: a scene typed into the Script view, saved as "Scene".
  QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  if (road.newFirst) {
    session.click(window, kFileMenu.x(), kFileMenu.y());
    session.click(window, kFileNew.x(), kFileNew.y());
  }
  session.click(window, kScriptTab.x(), kScriptTab.y());
  session.type(QStringLiteral("INT. KITCHEN - NIGHT"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("Mary pours coffee."));
  session.key(QStringLiteral("Return"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("MARY"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("It is late."));
  QString file = session.saveAs(QStringLiteral("Scene"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  // Second session: the project comes back and one more action goes at the end of the script.
  QStringList arguments;
  if (road.handedOver) {
    // Moved away, so the last-project entry finds nothing and only the hand-over can open it.
    const QString moved = QDir(session.home()).filePath(QStringLiteral("Scene.twk"));
    ASSERT_TRUE(QFile::rename(file, moved));
    file = moved;
    arguments << file;
  }
  ASSERT_TRUE(session.launch(arguments));
  window = session.waitForWindow(QStringLiteral("^Tellwick - Scene.twk$"));
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.click(window, kScriptPage.x(), kScriptPage.y());
  session.key(QStringLiteral("ctrl+End"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("She leaves."));
  session.key(QStringLiteral("ctrl+s"));
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  int steps = 0;
  const QList<Paragraph> expected = {{1, QStringLiteral("INT. KITCHEN - NIGHT")},
                                     {2, QStringLiteral("Mary pours coffee.")},
                                     {3, QStringLiteral("MARY")},
                                     {5, QStringLiteral("It is late.")},
                                     {2, QStringLiteral("She leaves.")}};
  EXPECT_EQ(scriptOf(file, &steps), expected);
  EXPECT_EQ(steps, 1);
}

INSTANTIATE_TEST_SUITE_P(Roads, WriteSaveRestart,
                         ::testing::Values(Road{"LastProject", false, false}, Road{"NewFirst", true, false},
                                           Road{"HandedOver", false, true}),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });
