// A writer's first minutes in the Outline view, on the real program: a step title, Tab to the
// outline, a few words, off to another view, save, quit. The next start must bring back both
// texts, and the step list must have shown the title as soon as the caret left it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

namespace {

using e2e::kNotesTab;
using e2e::kOutlineTab;
using e2e::kScriptTab;

struct Step {
  QString title, outline;
};

// Step 1's title and outline in a project file, read with the program's own reader.
Step firstStepOf(const QString& file, int* steps) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return {};
  *steps = p.outline->ListCount();
  if (*steps < 1) return {};
  return {p.outline->Cell(0, StepRow::Title), p.outline->Cell(0, StepRow::Outline)};
}

struct Road {
  const char* name;
  bool outlineTabFirst;  // the Outline tab clicked before typing, or straight in after start
  QPoint leaveBy;        // the tab clicked before saving
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class OutlineSave : public ::testing::TestWithParam<Road> {};

}  // namespace

TEST_P(OutlineSave, TitleAndOutlineComeBack) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  // The new window has the keyboard, with or without a window manager to hand it over.
  session.settle();
  EXPECT_EQ(session.focusedWindow(), window);
  if (GetParam().outlineTabFirst) session.click(window, kOutlineTab.x(), kOutlineTab.y());
  session.type(QStringLiteral("The heist"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("They break in at night."));
  session.click(window, GetParam().leaveBy.x(), GetParam().leaveBy.y());
  const QString file = session.saveAs(QStringLiteral("Heist"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  int steps = 0;
  const Step step = firstStepOf(file, &steps);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(step.title.toStdString(), "The heist");  // the step list shows it from the Tab on
  EXPECT_EQ(step.outline.toStdString(), "They break in at night.");
}

INSTANTIATE_TEST_SUITE_P(Roads, OutlineSave,
                         ::testing::Values(Road{"ToNotes", false, kNotesTab}, Road{"ToScript", false, kScriptTab},
                                           Road{"TabClickedToNotes", true, kNotesTab}),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });
