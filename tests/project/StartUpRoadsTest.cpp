// The roads into the main window agree: the start-up sequence leaves the window as File > New
// leaves it, and a project opened at start-up (the last one, or one handed over on the command
// line) comes up as File > Open brings it up. Each road runs in a window of its own.
#include <QApplication>
#include <QDir>
#include <QTest>

#include "ProjectTestSupport.h"
#include "TestSupport.h"
#include "app/RecentMenuItem.h"
#include "controls/PagePanel.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/FileDialogs.h"
#include "project/ProjectReader.h"

namespace {

using namespace projecttest;

// What a writer meets in the window: the steps, the view, the editors of the step views with
// their texts, carets and page settings, and the project's name and state.
QStringList windowState(OutlineWindow* w) {
  QStringList s;
  auto* steps = static_cast<UndoableListbox*>(w->OutlineList());
  for (int r = 0; r < steps->ListCount(); ++r) s << QStringLiteral("step ") + steps->rowCells(r).join(QLatin1Char('|'));
  s << QStringLiteral("selected %1, Steps %2, CurrentStep %3")
           .arg(steps->ListIndex())
           .arg(Methods::Steps)
           .arg(Methods::CurrentStep);
  s << QStringLiteral("view %1, list %2").arg(w->TabsPanel()->Value()).arg(w->ListPanel()->Value());
  for (int view = 0; view <= 2; ++view)
    s << QStringLiteral("view %1 filled %2").arg(view).arg(Methods::setViews.value(view));
  s << QStringLiteral("title ") + w->windowTitle().remove(QStringLiteral("[*]"));
  s << QStringLiteral("document ") + w->Document;
  s << QStringLiteral("modified %1, undo %2").arg(Methods::ProjectModified).arg(w->uMgr.HasUndo());
  const std::pair<const char*, CanvasField*> editors[] = {
      {"title", w->TitleField()}, {"outline", w->SceneField()}, {"script", w->ScriptField()}, {"notes", w->NotesField()}};
  for (const auto& [name, e] : editors)
    s << QStringLiteral("%1: \"%2\" caret %3 style %4")
             .arg(QString::fromLatin1(name), QString(e->Text).replace(QChar(13), QLatin1Char('/')))
             .arg(e->SelStart)
             .arg(e->getStyle());
  const CanvasField* f = w->ScriptField();
  s << QStringLiteral("page view %1, page breaks %2, script format %3, smart breaks %4")
           .arg(f->PageView)
           .arg(f->ShowPageBreak)
           .arg(f->ScriptFormat)
           .arg(f->SmartBreaks);
  s << QStringLiteral("page %1 x %2, margins %3 %4 %5 %6")
           .arg(f->PageWidth)
           .arg(f->PageHeight)
           .arg(f->LeftMargin)
           .arg(f->RightMargin)
           .arg(f->TopMargin)
           .arg(f->BottomMargin);
  s << QStringLiteral("labels %1%2%3%4%5 %6 %7 %8 %9")
           .arg(f->showDBottom)
           .arg(f->showDTop)
           .arg(f->showSBottom)
           .arg(f->showSTop)
           .arg(f->numberContinueds)
           .arg(f->DBottomLabel, f->DTopLabel, f->SBottomLabel, f->STopLabel);
  s << QStringLiteral("header \"%1\" shown %2 on page one %3, footer \"%4\" shown %5")
           .arg(f->Header)
           .arg(f->ShowHeader)
           .arg(f->HOnFirstPage)
           .arg(f->Footer)
           .arg(f->ShowFooter);
  QStringList table;
  for (const QString& key : f->elementDict.keys()) table << key + QLatin1Char('=') + f->elementDict.value(key).toString();
  table.sort();
  s << QStringLiteral("elements ") + table.join(QLatin1Char(' '));
  s << QStringLiteral("title page \"%1\"").arg(QString(w->TPField()->Text).replace(QChar(13), QLatin1Char('/')));
  s << QStringLiteral("scratch pad rows %1").arg(w->ScratchPadList()->ListCount());
  return s;
}

class StartUpRoads : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    testsupport::loadKnownFonts();
    folders = std::make_unique<testsupport::TempFolders>();
    Methods::CurrentDate = QStringLiteral("12/16/26");
    platform::openDialogHook = [this](const platform::FileDialogRequest&) { return openAnswer; };
  }
  void TearDown() override {
    OutlineWindow::destroy();
    platform::openDialogHook = nullptr;
    forgetRecents();
    Methods::ClickedFile.clear();
    Methods::ProjectModified = false;
    Methods::Controls = false;
    folders.reset();
    ProjectTest::TearDown();
  }
  static void forgetRecents() {
    qDeleteAll(Methods::Recents);
    Methods::Recents.clear();
  }
  // A fresh run: new preferences and a new window through the start-up sequence.
  // The window is shown after the sequence, as the splash window shows it; the opening that the
  // sequence queued runs before or after that, whichever timer fires first.
  OutlineWindow* startUp(bool openLast, const std::function<void(PrefContainer&)>& settings = {},
                         bool shownBeforeOpening = false) {
    OutlineWindow::destroy();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    prefs().PutBoolean(QStringLiteral("OpenLastProject"), openLast);
    if (settings) settings(prefs());
    Methods::ProjectModified = false;
    Methods::ProcessingData = false;
    Methods::loadingFile = false;
    OutlineWindow* w = OutlineWindow::instance();
    w->startUpThread_Run();
    if (shownBeforeOpening) w->show();
    settle(w);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    return w;
  }
  static void settle(OutlineWindow* w) {
    for (int i = 0; i < 20 && !w->pendingActions().isEmpty(); ++i) QTest::qWait(5);
    QApplication::processEvents();
  }
  // A project whose step 1 holds a short scene, saved with the Script view (or another) in front.
  QString scriptProject(int activeField = 3, const QString& name = QStringLiteral("Scene.twk")) {
    const QString file = QDir(dir.path()).filePath(name);
    Project p;
    p.outline->AddRow(QStringLiteral("1."));
    p.outline->setCell(0, 1, QStringLiteral("Kitchen"));
    p.script->setTextAndStyle(QStringLiteral("INT. KITCHEN - NIGHT\rMary pours coffee.\rMARY\rIt is late."),
                              QStringLiteral("1|00000000000001100100.000.00\u00AC21|00000000000002100100.000.00\u00AC"
                                             "40|00000000000003100100.000.00\u00AC45|00000000000005100000.000.00\u00AC"));
    p.outline->setCell(0, 6, p.script->Text);
    p.outline->setCell(0, 7, p.script->getStyle());
    p.outline->setListIndex(0);
    p.v.ActiveField = activeField;
    p.script->SelStart = 22;
    QString error;
    EXPECT_TRUE(ProjectReader::write(file, p.v, &error)) << error.toStdString();
    return file;
  }

  std::unique_ptr<testsupport::TempFolders> folders;
  QString openAnswer;
};

}  // namespace

TEST_F(StartUpRoads, TheStartUpSequenceLeavesTheWindowAsNewDoes) {
  OutlineWindow* w = startUp(false);
  const QStringList afterStartUp = windowState(w);
  w->NewFile();
  const QStringList afterNew = windowState(w);
  EXPECT_EQ(afterStartUp, afterNew);
  EXPECT_EQ(w->OutlineList()->ListCount(), 1);
}

TEST_F(StartUpRoads, AProjectOpenedAtStartUpComesUpAsFileOpenBringsItUp) {
  const QString file = scriptProject();

  // File > Open in a fresh run.
  OutlineWindow* w = startUp(false);
  openAnswer = file;
  w->menuHandler(QStringLiteral("FileOpen"))();
  settle(w);
  const QStringList byOpen = windowState(w);
  ASSERT_EQ(w->Document, file);
  EXPECT_EQ(w->TabsPanel()->Value(), 1);
  EXPECT_EQ(w->ScriptField()->Text, w->OutlineList()->Cell(0, 6));
  EXPECT_EQ(w->ScriptField()->SelStart, 22);

  // The last project, opened by the start-up sequence.
  Methods::addRecent(file);
  w = startUp(true);
  EXPECT_EQ(windowState(w), byOpen);

  // A project handed over on the command line.
  forgetRecents();
  Methods::ClickedFile = file;
  w = startUp(false);
  EXPECT_EQ(windowState(w), byOpen);
}

TEST_F(StartUpRoads, WithTheResetsOffTheScriptEditorTakesThePageSettingsOfThePreferences) {
  // What the preferences hold from the last project is what the first page shows, even when no
  // reset of a new project puts the built-in values in.
  OutlineWindow* w = startUp(false, [](PrefContainer& p) {
    for (const char* reset : {"ResetPageBreaks", "ResetMargins", "ResetElements", "ResetHeaders"})
      p.PutBoolean(QString::fromLatin1(reset), false);
    p.PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(more)"));
    p.PutBoolean(QStringLiteral("SceneTop"), false);
    p.PutString(QStringLiteral("LM"), QStringLiteral("1.00"));
    p.PutBoolean(QStringLiteral("USLetter"), false);
    p.PutString(QStringLiteral("ActionLM"), QStringLiteral("1.50"));
    p.PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Page <Page>"));
  });
  const CanvasField* f = w->ScriptField();
  EXPECT_TRUE(f->SmartBreaks);
  EXPECT_EQ(f->DBottomLabel, QStringLiteral("(more)"));
  EXPECT_EQ(f->DTopLabel, QStringLiteral("(cont'd)"));
  EXPECT_FALSE(f->showSTop);
  EXPECT_TRUE(f->showDTop);
  EXPECT_EQ(f->LeftMargin, 72);
  EXPECT_EQ(f->PageWidth, int(8.27 * 72));
  EXPECT_EQ(f->elementDict.value(QStringLiteral("ActionLM")).toString(), QStringLiteral("1.50"));
  EXPECT_EQ(f->Header, QStringLiteral("Page <Page>"));
  EXPECT_TRUE(f->ShowHeader);
}

TEST_F(StartUpRoads, AProjectSavedOnTheTitlePageComesUpThereWhicheverTimerFiresFirst) {
  const QString file = scriptProject(6, QStringLiteral("Title.twk"));
  OutlineWindow* w = startUp(false);
  openAnswer = file;
  w->menuHandler(QStringLiteral("FileOpen"))();
  settle(w);
  ASSERT_EQ(w->TabsPanel()->Value(), 4);
  const QStringList byOpen = windowState(w);

  for (bool shownFirst : {false, true}) {
    Methods::addRecent(file);
    w = startUp(true, {}, shownFirst);
    EXPECT_EQ(windowState(w), byOpen) << (shownFirst ? "shown before the opening" : "opened before the show");
    EXPECT_FALSE(Methods::setTitlePageFromFile);
  }
}
