// The sample projects the build writes, opened by their menu commands on the real main window:
// the steps, the script's elements, the title page and scratch pad, an unmodified project tied to
// its copy in the projects folder, and the message when a sample is missing.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/charProps.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "undo/UndoableListbox.h"

namespace {

using mainwindowtest::MainWindowTest;
using mainwindowtest::paragraphElements;
using mainwindowtest::paragraphRecords;

enum Element { General, Heading, Action, Character, Parenthetical, Dialogue, Transition, Shot };

QStringList paragraphs(const CanvasField* f) { return f->Text.split(edittext::CR); }

class SampleProjects : public MainWindowTest {
 protected:
  // The samples as the build wrote them; set before the window's folders are made.
  SampleProjects() : keep_(Methods::MacResourcesFolder) {
    Methods::MacResourcesFolder = QStringLiteral(TELLWICK_BUILD_RESOURCES);
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages.append(r.message); };
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Methods::MacResourcesFolder = keep_;
  }
  // The command as a person gives it: its menu opened (the enabling runs), the item chosen, and
  // the deferred opening run.
  void choose(const char* name) {
    QAction* action = item(name);
    ASSERT_NE(action, nullptr) << name;
    QMenu* menu = nullptr;
    for (QObject* o : action->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
    ASSERT_NE(menu, nullptr) << name << " is in no menu";
    Q_EMIT menu->aboutToShow();
    ASSERT_TRUE(action->isEnabled()) << name;
    Q_EMIT menu->aboutToHide();
    action->trigger();
    settle();
    QApplication::processEvents();
  }
  QString projects() const { return Methods::ProjectFolder; }
  QString title(int row) const { return list->Cell(row, StepRow::Title); }

  QStringList messages;

 private:
  QString keep_;
};

}  // namespace

TEST_F(SampleProjects, EachMenuCommandOpensItsSampleUnmodified) {
  const struct {
    const char* command;
    QString file;
    int steps;
    QString first, last;
    bool script;  // the steps carry script as well as outlines
  } cases[] = {
      {"HelpSampleProject", QStringLiteral("Lighthouse Keeper"), 10, QStringLiteral("The Supply Boat"),
       QStringLiteral("Morning"), true},
      {"MovieBreakdownsSample1", QStringLiteral("The Long Weekend"), 14, QStringLiteral("Three Cars, One Drive"),
       QStringLiteral("Keys"), false},
      {"MovieBreakdownsSample2", QStringLiteral("Night Shift"), 15, QStringLiteral("Handover"),
       QStringLiteral("Day Shift"), false},
      {"MovieBreakdownsSample3", QStringLiteral("Orchard Road"), 16, QStringLiteral("September"),
       QStringLiteral("Blossom"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    choose(c.command);
    const QString copy = QDir(projects()).filePath(c.file + QStringLiteral(".twk"));
    EXPECT_TRUE(QFileInfo(copy).isFile());
    EXPECT_EQ(main->Document, copy);
    // (The title's "[*]" is where the window shows unsaved changes.)
    EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")).toStdString(), "Tellwick - " + c.file.toStdString() + ".twk");
    EXPECT_EQ(Methods::ProjectTitle, c.file);
    ASSERT_EQ(list->ListCount(), c.steps);
    EXPECT_EQ(title(0), c.first);
    EXPECT_EQ(title(c.steps - 1), c.last);
    for (int row = 0; row < c.steps; ++row) {
      EXPECT_EQ(list->Cell(row, StepRow::Number), QString::number(row + 1) + QLatin1Char('.')) << row;
      EXPECT_FALSE(title(row).isEmpty()) << row;
      EXPECT_GT(list->Cell(row, StepRow::Outline).size(), 80) << row;
      EXPECT_EQ(list->Cell(row, StepRow::Script).isEmpty(), !c.script) << row;
    }
    // The first step is on show, its outline in the outline editor.
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(main->TitleField()->Text, c.first);
    EXPECT_EQ(main->SceneField()->Text, list->Cell(0, StepRow::Outline));
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_FALSE(main->isWindowModified());
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SampleProjects, TheSampleProjectsScriptIsMadeOfScreenplayElements) {
  choose("HelpSampleProject");
  ASSERT_EQ(list->ListCount(), 10);
  view(1);
  CanvasField* script = main->ScriptField();
  const QStringList shown = paragraphs(script);
  ASSERT_GE(shown.size(), 17);
  EXPECT_EQ(shown.at(0), QStringLiteral("EXT. CARROW ROCK - LANDING STAGE - DAWN"));
  EXPECT_EQ(shown.at(4), QStringLiteral("HAMISH"));
  // A Parenthetical gets its parentheses from the element change.
  EXPECT_EQ(shown.at(12), QStringLiteral("(not meeting her eye)"));
  const QList<int> expected{Heading,   Action,   Action,   Action,   Character,     Dialogue,
                            Character, Dialogue, Character, Dialogue, Action,       Character,
                            Parenthetical, Dialogue, Action, Character, Dialogue};
  EXPECT_EQ(paragraphElements(script).mid(0, expected.size()), expected);

  // Every element of the screenplay is used somewhere in the project.
  QSet<int> used;
  for (int row = 0; row < list->ListCount(); ++row) {
    script->setTextAndStyle(list->Cell(row, StepRow::Script), list->Cell(row, StepRow::ScriptStyle));
    const QList<int> elements = paragraphElements(script);
    EXPECT_EQ(elements.first(), Heading) << "step " << row + 1 << " opens with a scene heading";
    for (int e : elements) used.insert(e);
  }
  EXPECT_EQ(used, (QSet<int>{Heading, Action, Character, Parenthetical, Dialogue, Transition, Shot}));

  // Some steps carry notes.
  int withNotes = 0;
  for (int row = 0; row < list->ListCount(); ++row) withNotes += list->Cell(row, StepRow::Notes).isEmpty() ? 0 : 1;
  EXPECT_GE(withNotes, 3);
}

TEST_F(SampleProjects, TheSampleProjectHasItsTitlePageAndScratchPadNotes) {
  choose("HelpSampleProject");
  const CanvasField* tp = main->TPField();
  const QStringList lines = paragraphs(tp);
  const qsizetype title = lines.indexOf(QStringLiteral("LIGHTHOUSE KEEPER"));
  ASSERT_GE(title, 0);
  EXPECT_TRUE(lines.contains(QStringLiteral("Tellwick Sample")));
  EXPECT_FALSE(lines.contains(QStringLiteral("Project Title"))) << "not the default title page";
  // The title is centred, the contact lines at the foot are not.
  const QList<const charProps*> records = paragraphRecords(tp);
  ASSERT_EQ(records.size(), lines.size());
  EXPECT_EQ(records.at(title)->alignment, 1);
  EXPECT_EQ(records.last()->alignment, 0);

  // The notes sit packed in their closed categories.
  UndoableListbox* pad = main->ScratchPadList();
  QStringList notes;
  for (int row = 0; row < pad->ListCount(); ++row) {
    if (!pad->IsFolder(row)) continue;
    for (const QStringList& note : ScratchPad::unpackNotes(pad->Cell(row, 1)))
      notes << pad->CellTag(row, 0).toString() + QLatin1Char('/') + note.at(0);
  }
  EXPECT_TRUE(notes.contains(QStringLiteral("Character/Agnes Tull"))) << notes.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(notes.contains(QStringLiteral("Research/Clockwork lights")));
  EXPECT_TRUE(notes.contains(QStringLiteral("Script/Opening image alternative")));
  EXPECT_GE(notes.size(), 4);
  EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(SampleProjects, AMissingSampleSaysSoAndLeavesTheProjectAsItWas) {
  QTemporaryDir empty;
  Methods::MacResourcesFolder = empty.path();
  QDir(projects()).remove(QStringLiteral("Night Shift.twk"));
  list->setCell(0, StepRow::Title, QStringLiteral("My own step"));
  choose("MovieBreakdownsSample2");
  EXPECT_EQ(messages, QStringList{QStringLiteral("The sample project cannot be found.")});
  EXPECT_EQ(list->ListCount(), 1);
  EXPECT_EQ(title(0), QStringLiteral("My own step"));
  EXPECT_TRUE(main->Document.isEmpty());
}
