// The sample projects the build writes, opened by their menu commands on the real main window:
// the steps, the script's elements, the title page and scratch pad, an unmodified project tied to
// its copy in the projects folder, and the message when a sample is missing; and the build's
// sample writer on small sources of its own.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/charProps.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "project/ProjectReader.h"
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

// The build's sample writer on sources of our own: a step with its script, and a damaged source
// that stops the build with the place of the fault.
TEST(SampleSources, TheWriterTurnsASourceIntoAProjectAndRefusesADamagedOne) {
  const QString tool = QStringLiteral(TELLWICK_BUILD_RESOURCES "/../tools/samples/tw_makesamples");
  ASSERT_TRUE(QFileInfo(tool).isExecutable()) << tool.toStdString();
  QTemporaryDir dir;
  const auto source = [&dir](const char* name, const char* text) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return f.fileName();
  };
  const auto run = [&](const QString& file, QString* errors) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(tool, {dir.filePath(QStringLiteral("out")), file});
    EXPECT_TRUE(p.waitForFinished(60000));
    *errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
  };

  QString errors;
  const QString pier = source("Pier.txt",
                              "# a comment\ntitle: Pier\ngenre: Mystery\n\n= step Night Watch\noutline:\nRain on the\n"
                              "planks.\n\nA second paragraph.\nscript:\nH EXT. PIER - NIGHT\nC MAYA\nP (quietly)\n"
                              "D Anyone\n  down there?\n");
  ASSERT_EQ(run(pier, &errors), 0) << errors.toStdString();
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  ASSERT_EQ(ProjectReader::open(dir.filePath(QStringLiteral("out/Pier.twk")), QStringLiteral("Menu"), p.v),
            ProjectReader::Result::Opened);
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Pier"));
  EXPECT_EQ(Methods::Genre, QStringLiteral("Mystery"));
  ASSERT_EQ(p.outline->ListCount(), 1);
  EXPECT_EQ(p.outline->Cell(0, StepRow::Title), QStringLiteral("Night Watch"));
  EXPECT_EQ(p.outline->Cell(0, StepRow::Outline).toStdString(), "Rain on the planks.\rA second paragraph.");
  // A Parenthetical written with its parentheses keeps one pair.
  EXPECT_EQ(p.outline->Cell(0, StepRow::Script).toStdString(), "EXT. PIER - NIGHT\rMAYA\r(quietly)\rAnyone down there?");
  EXPECT_FALSE(p.outline->Cell(0, StepRow::ScriptStyle).isEmpty());

  const struct {
    const char* text;
    const char* says;
  } damaged[] = {
      {"title: Bad\n= step One\nscript:\nX what\n", "Bad.txt:4"},
      {"title: Bad\n= step One\nloose words\n", "Bad.txt:3"},
      {"title: Bad\n= note Gossip | Who\nsome text\n", "no such scratch-pad category"},
      {"title: Bad\nrating: PG\n", "unknown key"},
      {"title: Bad\n", "no steps"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.text);
    EXPECT_EQ(run(source("Bad.txt", d.text), &errors), 1);
    EXPECT_TRUE(errors.contains(QString::fromLatin1(d.says))) << errors.toStdString();
  }
}
