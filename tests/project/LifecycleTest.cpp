// The document's life in the main window: committing the editors, saving and Save As, opening,
// a new project, the deferred actions, auto-save, start-up openings and closing the window.
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ProjectTestSupport.h"
#include "TestSupport.h"
#include "app/RecentMenuItem.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "dialogs/AutoSaveWindow.h"
#include "platform/ScopedFlag.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/FileDialogs.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"
#include "undo/SavePrompt.h"

namespace {

using namespace projecttest;

using testsupport::FileSizeLimit;

using testsupport::whenModal;

// Answers the save question with the button of that code: 0 Save, 1 Don't Save, 2 Cancel.
void answerSavePrompt(int code, QString* question = nullptr) {
  whenModal([code, question](QWidget* w) {
    auto* prompt = qobject_cast<SavePrompt*>(w);
    ASSERT_NE(prompt, nullptr);
    if (question) *question = prompt->PromptText->text();
    QPushButton* buttons[] = {prompt->Save, prompt->DontSave, prompt->Cancel};
    buttons[code]->click();
  });
}

class Lifecycle : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    testsupport::loadKnownFonts();
    folders = std::make_unique<testsupport::TempFolders>();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    ASSERT_TRUE(Methods::setFolders());
    Methods::ProjectModified = false;
    Methods::ProcessingData = false;
    Methods::loadingFile = false;
    Methods::Controls = true;
    Methods::ClickedFile.clear();
    Methods::CurrentDate = QStringLiteral("12/16/26");
    qDeleteAll(Methods::Recents);
    Methods::Recents.clear();
    OutlineWindow::quitApplication = [this] { ++quits; };
    platform::saveDialogHook = [this](const platform::FileDialogRequest& r) {
      saveRequests.append(r);
      return saveAnswer;
    };
    platform::openDialogHook = [this](const platform::FileDialogRequest& r) {
      openRequests.append(r);
      return openAnswer;
    };
    main = OutlineWindow::instance();
    main->setControls();
    main->NewFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  }
  void TearDown() override {
    OutlineWindow::destroy();
    OutlineWindow::quitApplication = nullptr;
    platform::saveDialogHook = nullptr;
    platform::openDialogHook = nullptr;
    qDeleteAll(Methods::Recents);
    Methods::Recents.clear();
    Methods::ProjectModified = false;
    Methods::Controls = false;
    folders.reset();
    ProjectTest::TearDown();
  }
  // Lets the deferred actions run.
  void settle() {
    for (int i = 0; i < 10; ++i) {
      QTest::qWait(5);
      if (main->pendingActions().isEmpty()) break;
    }
    QApplication::processEvents();
  }
  void type(CanvasField* f, const QString& text) {
    f->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(f, text);
  }
  QString projects() const { return Methods::ProjectFolder; }
  QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

  std::unique_ptr<testsupport::TempFolders> folders;
  OutlineWindow* main = nullptr;
  int quits = 0;
  QString saveAnswer, openAnswer;
  QList<platform::FileDialogRequest> saveRequests, openRequests;
};

}  // namespace

// ---- Committing the editors ----

TEST_F(Lifecycle, SaveDataWritesOnlyTheShownViewsEditorsIntoTheSelectedRow) {
  main->TitleField()->setText(QStringLiteral("ext. road"), true);
  main->SceneField()->setText(QStringLiteral("They drive."), true);
  main->ScriptField()->setText(QStringLiteral("FADE IN:"), true);
  main->TitleField()->SlugFormat = true;
  Methods::ProjectModified = false;
  main->SaveData();
  ListBox* steps = main->OutlineList();
  EXPECT_EQ(steps->Cell(0, 1), QStringLiteral("EXT. ROAD"));
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("ext. road"));  // the editor keeps its letters
  EXPECT_EQ(steps->Cell(0, 2), main->TitleField()->getStyle());
  EXPECT_EQ(steps->Cell(0, 3), QStringLiteral("They drive."));
  EXPECT_TRUE(steps->Cell(0, 6).isEmpty());  // the Script view is not shown

  // Glossary and Title Page: nothing changes; twice in a row changes nothing further.
  const QStringList before = static_cast<UndoableListbox*>(steps)->rowCells(0);
  for (int view : {3, 4}) {
    main->TabsPanel()->setValue(view);
    main->SaveData();
    EXPECT_EQ(static_cast<UndoableListbox*>(steps)->rowCells(0), before) << view;
  }
  EXPECT_FALSE(Methods::ProjectModified);  // plain cell writes
}

TEST_F(Lifecycle, SaveDataNeverDropsTheShownEditorsText) {
  // With no step selected the text goes into the step the editors were loaded from, which
  // becomes selected; with no step at all, text makes step 1 and an empty editor makes nothing.
  struct Case {
    const char* name;
    int view;
    bool noSteps;
    const char* text;
    int rows, column;
  } const cases[] = {
      {"outline, none selected", 0, false, "stray", 1, 1},
      {"script, no step", 1, true, "FADE IN:", 1, 6},
      {"notes, no step", 2, true, "a note", 1, 8},
      {"script, no step, nothing typed", 1, true, "", 0, 6},
  };
  CanvasField* const editors[] = {main->TitleField(), main->ScriptField(), main->NotesField()};
  for (const Case& c : cases) {
    main->NewFile();
    main->TabsPanel()->setValue(c.view);
    if (c.noSteps)
      main->OutlineList()->DeleteAllRows();
    else
      main->OutlineList()->setListIndex(-1);
    editors[c.view]->setText(QString::fromLatin1(c.text), true);
    main->SaveData();
    ASSERT_EQ(main->OutlineList()->ListCount(), c.rows) << c.name;
    if (c.rows == 0) continue;
    EXPECT_EQ(main->OutlineList()->ListIndex(), 0) << c.name;
    EXPECT_EQ(main->OutlineList()->Cell(0, 0), QStringLiteral("1.")) << c.name;
    EXPECT_EQ(main->OutlineList()->Cell(0, c.column), QString::fromLatin1(c.text)) << c.name;
    EXPECT_EQ(Methods::Steps, 1) << c.name;
  }
}

TEST_F(Lifecycle, SaveDataWithAFolderSelectedWritesNothing) {
  main->TabsPanel()->setValue(5);
  main->ScratchPadList()->setListIndex(0);  // a category folder
  ASSERT_TRUE(main->ScratchPadList()->IsFolder(0));
  const QString folderCell = main->ScratchPadList()->Cell(0, 1);
  main->ScratchPadField()->setText(QStringLiteral("loose note"), true);
  main->SaveData();
  EXPECT_EQ(main->ScratchPadList()->Cell(0, 1), folderCell);
}

TEST_F(Lifecycle, AProjectWithNoStepIsSavedWithTheTypedScriptInStep1) {
  // The script is typed while the step list is empty, and the editor loses the focus before the
  // save: neither the write-back nor the save may let the text go.
  main->OutlineList()->DeleteAllRows();
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  type(main->ScriptField(), QStringLiteral("Fade in"));
  main->TabsPanel()->setValue(4);
  QApplication::processEvents();
  saveAnswer = path(QStringLiteral("Kept.twk"));
  ASSERT_TRUE(main->SaveFile(false));

  Project p;
  ASSERT_EQ(ProjectReader::open(saveAnswer, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened);
  ASSERT_EQ(p.outline->ListCount(), 1);
  EXPECT_EQ(p.outline->Cell(0, 6), main->ScriptField()->Text);
  EXPECT_FALSE(p.outline->Cell(0, 6).isEmpty());

  // An empty project without steps is saved with the empty step 1 of a new project.
  main->OutlineList()->DeleteAllRows();
  main->ScriptField()->reset();
  ASSERT_TRUE(main->SaveFile(false));
  Project q;
  ASSERT_EQ(ProjectReader::open(saveAnswer, QStringLiteral("Menu"), q.v), ProjectReader::Result::Opened);
  EXPECT_EQ(q.stepRows(), QStringList{QStringLiteral("1.|||||||||")});
}

TEST_F(Lifecycle, ListDataHasEveryCellTabEndedWithOptionalRowMarks) {
  ListBox list(3);
  EXPECT_TRUE(OutlineWindow::getListboxData(&list, false, false).isEmpty());
  list.AddRow(QStringLiteral("a"));
  list.AddRow(QString());
  list.setCell(1, 2, QStringLiteral("tab\there"));
  list.setColumnType(1, 2);
  list.setCellCheck(0, 1, true);
  list.setCellType(1, 1, 1);  // a text cell in a check-box column
  list.setCell(1, 1, QStringLiteral("text"));
  EXPECT_EQ(OutlineWindow::getListboxData(&list, false, false), QStringLiteral("a\tTRUE\t\t\ttext\ttab here\t"));
  EXPECT_EQ(OutlineWindow::getListboxData(&list, false, true).count(QLatin1Char('\t')), 10);

  main->StatusBar()->setMaximum(100);
  main->StatusBar()->setValue(0);
  OutlineWindow::getListboxData(&list, true, false);
  EXPECT_EQ(main->StatusBar()->value(), 2);  // once per row
}

// ---- Saving ----

TEST_F(Lifecycle, TypedProjectSurvivesSaveCloseAndOpen) {
  type(main->TitleField(), QStringLiteral("The Heist"));
  type(main->SceneField(), QStringLiteral("They plan it."));
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  type(main->ScriptField(), QStringLiteral("Fade in"));
  main->TabsPanel()->setValue(4);  // the script editor loses the focus
  QApplication::processEvents();
  EXPECT_TRUE(Methods::ProjectModified);
  const QString script = main->OutlineList()->Cell(0, 6);
  const QString scriptStyle = main->OutlineList()->Cell(0, 7);
  const QString titlePage = main->TPField()->Text;
  Methods::ProjectTitle = QStringLiteral("Heist: Part 1");
  prefs().PutString(QStringLiteral("ScriptZoom"), QStringLiteral("125%"));

  saveAnswer = QDir(projects()).filePath(QStringLiteral("Heist"));
  main->menuHandler(QStringLiteral("FileSave"))();
  ASSERT_EQ(saveRequests.size(), 1);
  EXPECT_EQ(saveRequests[0].name, QStringLiteral("Heist  Part 1.twk"));
  EXPECT_EQ(saveRequests[0].folder, projects());
  const QString file = saveAnswer + QStringLiteral(".twk");
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_EQ(main->Document, file);
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Heist.twk"));
  EXPECT_FALSE(Methods::ProjectModified);
  ASSERT_FALSE(Methods::Recents.isEmpty());
  EXPECT_EQ(Methods::Recents.first()->SaveInfo, file);
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_FALSE(main->StatusBar()->ProgressActive);

  // Closing without changes asks nothing; a new project then empties everything.
  main->close();
  EXPECT_EQ(quits, 1);
  main->show();
  main->NewFile();
  EXPECT_TRUE(main->OutlineList()->Cell(0, 1).isEmpty());
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Untitled Project"));
  prefs().PutString(QStringLiteral("ScriptZoom"), QStringLiteral("100%"));

  main->OpenFile(file, QStringLiteral("Recent"), false);
  settle();
  EXPECT_TRUE(messages.isEmpty()) << details.join(QLatin1Char('\n')).toStdString();
  ListBox* steps = main->OutlineList();
  EXPECT_EQ(steps->Cell(0, 1), QStringLiteral("The Heist"));
  EXPECT_EQ(steps->Cell(0, 3), QStringLiteral("They plan it."));
  EXPECT_EQ(steps->Cell(0, 6), script);
  EXPECT_EQ(steps->Cell(0, 7), scriptStyle);
  EXPECT_EQ(main->TPField()->Text, titlePage);
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Heist: Part 1"));
  EXPECT_EQ(main->fileScriptZoom, QStringLiteral("125%"));
  // Saved on the Title Page, it comes back there, the window named as that page's layout names it.
  EXPECT_EQ(main->TabsPanel()->Value(), 4);
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Heist.twk - Title Page"));
  main->TabsPanel()->setValue(0);
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Heist.twk"));
  EXPECT_EQ(main->Document, file);
}

TEST_F(Lifecycle, AnUntitledProjectSuggestsUntitledProjectAndTakesThatTitle) {
  saveAnswer.clear();  // cancelled
  EXPECT_FALSE(main->SaveFile(false));
  ASSERT_EQ(saveRequests.size(), 1);
  EXPECT_EQ(saveRequests[0].name, QStringLiteral("Untitled Project.twk"));
  EXPECT_EQ(saveRequests[0].filter, QStringLiteral("Tellwick Project (*.twk)"));
  EXPECT_TRUE(saveRequests[0].title.isEmpty());
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Untitled Project"));
  EXPECT_TRUE(main->Document.isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Lifecycle, SaveReplacesInPlaceWithABackupAndSaveAsAlwaysAsks) {
  saveAnswer = path(QStringLiteral("Draft.twk"));
  ASSERT_TRUE(main->SaveFile(false));
  EXPECT_TRUE(QDir(Methods::BackupFolder).entryList(QDir::Files).isEmpty());  // nothing on disk to copy yet

  main->TitleField()->setText(QStringLiteral("changed"), true);
  Methods::ProjectModified = true;
  ASSERT_TRUE(main->SaveFile(false));
  EXPECT_EQ(saveRequests.size(), 1);  // no dialog for a writable document
  const QStringList backups = QDir(Methods::BackupFolder).entryList(QDir::Files);
  ASSERT_EQ(backups.size(), 1);
  EXPECT_TRUE(backups[0].endsWith(QStringLiteral("Draft.twk")));

  saveAnswer.clear();
  EXPECT_FALSE(main->SaveFile(true));  // the dialog shows; cancelling keeps the document
  EXPECT_EQ(saveRequests.size(), 2);
  EXPECT_EQ(main->Document, path(QStringLiteral("Draft.twk")));

  saveAnswer = path(QStringLiteral("Second.twk"));
  ASSERT_TRUE(main->SaveFile(true));
  EXPECT_EQ(main->Document, saveAnswer);
  EXPECT_EQ(Methods::Recents.first()->SaveInfo, saveAnswer);
  EXPECT_EQ(Methods::Recents.size(), 2);

  EXPECT_EQ(QDir(Methods::BackupFolder).entryList(QDir::Files).size(), 1);  // a new file has nothing to copy
  ASSERT_TRUE(main->SaveFile(false));
  EXPECT_EQ(QDir(Methods::BackupFolder).entryList(QDir::Files).size(), 2);
  prefs().PutBoolean(QStringLiteral("autoBackup"), false);
  ASSERT_TRUE(main->SaveFile(false));
  EXPECT_EQ(QDir(Methods::BackupFolder).entryList(QDir::Files).size(), 2);
}

TEST_F(Lifecycle, AFailedWriteSaysSoKeepsTheOldFileAndTheUnsavedState) {
  prefs().PutBoolean(QStringLiteral("autoBackup"), false);
  saveAnswer = path(QStringLiteral("Kept.twk"));
  ASSERT_TRUE(main->SaveFile(false));
  const QByteArray old = [&] {
    QFile f(saveAnswer);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();

  // The disk fills up halfway through the write (a file size limit works for every user).
  main->TitleField()->setText(QStringLiteral("new words"), true);
  Methods::ProjectModified = true;
  const QString title = main->windowTitle();
  {
    FileSizeLimit full(old.size() / 2);
    EXPECT_FALSE(main->SaveFile(false));
  }

  EXPECT_EQ(saveRequests.size(), 1);  // the document was writable: no dialog
  ASSERT_EQ(messages, QStringList{QStringLiteral("There was an error saving the file.")});
  EXPECT_EQ(details[0], QStringLiteral("Please try again or choose another location to save to."));
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(main->windowTitle(), title);
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_FALSE(main->StatusBar()->ProgressActive);
  QFile f(saveAnswer);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), old);
}

TEST_F(Lifecycle, AChosenFileThatCannotBeWrittenDoesNotBecomeTheDocument) {
  // A folder that went away, then a disk too full for the file.
  saveAnswer = path(QStringLiteral("gone/Nope.twk"));
  Methods::ProjectModified = true;
  EXPECT_FALSE(main->SaveFile(false));
  saveAnswer = path(QStringLiteral("Full.twk"));
  {
    FileSizeLimit full(100);
    EXPECT_FALSE(main->SaveFile(false));
  }
  EXPECT_FALSE(QFileInfo::exists(saveAnswer));
  EXPECT_TRUE(main->Document.isEmpty());
  EXPECT_EQ(messages.size(), 2);
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_TRUE(Methods::Recents.isEmpty());
}

// ---- Opening ----

TEST_F(Lifecycle, OpenAsksToSaveFirstAndGoesOnOnlyWhenItMay) {
  const QString other = path(QStringLiteral("Other.twk"));
  {
    Project p;
    p.outline->AddRow(QStringLiteral("1."));
    p.outline->setCell(0, 1, QStringLiteral("Other title"));
    p.outline->setListIndex(0);
    QString error;
    ASSERT_TRUE(ProjectReader::write(other, p.v, &error));
  }
  openAnswer = other;

  // Cancel: no dialog, nothing queued.
  Methods::ProjectModified = true;
  QString question;
  answerSavePrompt(2, &question);
  main->menuHandler(QStringLiteral("FileOpen"))();
  EXPECT_EQ(question, QStringLiteral("Save Changes First?"));
  EXPECT_TRUE(openRequests.isEmpty());
  EXPECT_TRUE(main->pendingActions().isEmpty());

  // Save with the save dialog cancelled: the unsaved work stays and nothing is opened.
  answerSavePrompt(0);
  main->menuHandler(QStringLiteral("FileOpen"))();
  EXPECT_EQ(saveRequests.size(), 1);
  EXPECT_TRUE(openRequests.isEmpty());
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(Methods::ProcessingData);

  // Don't Save: the Open dialog in the projects folder, then the file opens on the timer.
  answerSavePrompt(1);
  main->menuHandler(QStringLiteral("FileOpen"))();
  ASSERT_EQ(openRequests.size(), 1);
  EXPECT_EQ(openRequests[0].folder, projects());
  EXPECT_EQ(openRequests[0].filter, QStringLiteral("Tellwick Project (*.twk)"));
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("OpenFile")});
  EXPECT_EQ(Methods::FileCall, QStringLiteral("Menu"));
  settle();
  EXPECT_EQ(main->OutlineList()->Cell(0, 1), QStringLiteral("Other title"));
  EXPECT_EQ(main->Document, other);
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_FALSE(Methods::loadingFile);

  // A cancelled Open dialog does nothing.
  openAnswer.clear();
  main->menuHandler(QStringLiteral("FileOpen"))();
  EXPECT_TRUE(main->pendingActions().isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Lifecycle, OpenFrambrookProjectOpensInItsOwnFolderOrTheDocuments) {
  openAnswer.clear();
  main->menuHandler(QStringLiteral("FileOpenFrambrookProject"))();
  ASSERT_EQ(openRequests.size(), 1);
  EXPECT_EQ(openRequests[0].folder, folders->documents());
  EXPECT_EQ(openRequests[0].title, QStringLiteral("Open Frambrook Project"));
  QDir(folders->documents()).mkpath(QStringLiteral("Frambrook Documents/Projects"));
  main->menuHandler(QStringLiteral("FileOpenFrambrookProject"))();
  EXPECT_EQ(openRequests[1].folder, QDir(folders->documents()).filePath(QStringLiteral("Frambrook Documents/Projects")));
}

TEST_F(Lifecycle, ASampleProjectIsCopiedOnceAndThenOpenedFromTheProjectsFolder) {
  QTemporaryDir resources;
  const QString keep = Methods::MacResourcesFolder;
  Methods::MacResourcesFolder = resources.path();
  QFile sample(QDir(resources.path()).filePath(QStringLiteral("Sample.twk")));
  ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
  sample.write("original");
  sample.close();
  main->OpenSampleProject(QStringLiteral("Sample.twk"));
  const QString copy = QDir(projects()).filePath(QStringLiteral("Sample.twk"));
  EXPECT_EQ(Methods::FiletoLoad, copy);
  QFile edited(copy);
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  edited.write("edited");
  edited.close();
  main->OpenSampleProject(QStringLiteral("Sample.twk"));
  QFile again(copy);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), QByteArray("edited"));

  main->OpenSampleProject(QStringLiteral("Missing.twk"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("The sample project cannot be found.")});
  Methods::MacResourcesFolder = keep;
  main->GlitchTimer()->setMode(0);
}

// ---- The deferred-action queue ----

TEST_F(Lifecycle, DeferredActionsRunAfterTheAskingHandlerAndNeverAfterTheClose) {
  QStringList ran;
  main->setDeferredAction(QStringLiteral("one"), [&] { ran << QStringLiteral("one"); });
  main->setDeferredAction(QStringLiteral("two"), [&] { ran << QStringLiteral("two"); });
  main->runGlitchTimer(QStringLiteral("one"));
  main->runGlitchTimer(QStringLiteral("updateSceneList"));  // dropped
  main->runGlitchTimer(QStringLiteral("unknown"));           // runs as nothing
  main->runGlitchTimer(QStringLiteral("two"));
  EXPECT_TRUE(ran.isEmpty());
  settle();
  EXPECT_EQ(ran, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

  ran.clear();
  main->runGlitchTimer(QStringLiteral("one"));
  main->close();
  EXPECT_EQ(quits, 1);
  main->runGlitchTimer(QStringLiteral("two"));
  QTest::qWait(30);
  EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Lifecycle, NewFileAfterTheSaveQuestionResetsTheProject) {
  main->TitleField()->setText(QStringLiteral("old"), true);
  main->SaveData();
  Methods::ProjectTitle = QStringLiteral("Old");
  main->TabsPanel()->setValue(2);
  Methods::ProjectModified = true;
  answerSavePrompt(2);
  main->menuHandler(QStringLiteral("FileNew"))();
  EXPECT_TRUE(main->pendingActions().isEmpty());

  answerSavePrompt(1);
  main->menuHandler(QStringLiteral("FileNew"))();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("NewFile")});
  settle();
  EXPECT_EQ(main->OutlineList()->ListCount(), 1);
  EXPECT_EQ(main->OutlineList()->Cell(0, 0), QStringLiteral("1."));
  EXPECT_EQ(main->OutlineList()->ListIndex(), 0);
  EXPECT_TRUE(main->TitleField()->Text.isEmpty());
  EXPECT_TRUE(Methods::ProjectTitle.isEmpty());
  EXPECT_EQ(Methods::CreationDate, QStringLiteral("12/16/26"));
  EXPECT_EQ(main->TabsPanel()->Value(), 0);
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Untitled Project"));
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_FALSE(main->uMgr.HasUndo());
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_EQ(main->ScratchPadList()->ListCount(), 7);

  // Without changes no question is asked; the next save asks for a file.
  main->menuHandler(QStringLiteral("FileNew"))();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("NewFile")});
  settle();
  saveAnswer.clear();
  main->SaveFile(false);
  EXPECT_EQ(saveRequests.size(), 1);
}

TEST_F(Lifecycle, AfterFileNewTypingGoesIntoTheStepTitle) {
  // Laying every editor out again on New hands the focus along them all, the hidden scratch-pad
  // note last; the writer's keys belong in the step title of the Outline view shown.
  type(main->SceneField(), QStringLiteral("They plan it."));
  answerSavePrompt(1);
  main->menuHandler(QStringLiteral("FileNew"))();
  settle();
  ASSERT_EQ(main->TabsPanel()->Value(), 0);
  EXPECT_EQ(QApplication::focusWidget(), main->TitleField());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Heist"));
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Heist"));
}

// ---- Auto-save ----

TEST_F(Lifecycle, AutoSaveSettingsSetTheTimer) {
  struct Case {
    int index;
    bool on;
    int period;
  } const cases[] = {{0, true, 300000}, {6, true, 3600000}, {7, true, 3600000}, {-1, false, 3600000}, {2, false, 900000}};
  for (const Case& c : cases) {
    prefs().PutInteger(QStringLiteral("AutoSaveIndex"), c.index);
    prefs().PutBoolean(QStringLiteral("AutoSave"), c.on);
    main->setAutoSave();
    EXPECT_EQ(main->AutoSaveTimer()->Period(), c.period) << c.index;
    EXPECT_EQ(main->AutoSaveTimer()->Mode(), c.on ? 2 : 0) << c.index;
  }
}

TEST_F(Lifecycle, AutoSaveSavesATitledProjectSilentlyWhenNotAsking) {
  saveAnswer = path(QStringLiteral("Auto.twk"));
  ASSERT_TRUE(main->SaveFile(false));
  prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
  main->setAutoSave();
  main->AutoSaveTimer_Action(main->AutoSaveTimer());  // nothing unsaved: nothing happens
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 2);
  main->TitleField()->setText(QStringLiteral("more"), true);
  Methods::ProjectModified = true;
  {
    ScopedFlag busy(Methods::ProcessingData);  // a tick inside a save waits for the next one
    main->AutoSaveTimer_Action(main->AutoSaveTimer());
    EXPECT_TRUE(Methods::ProjectModified);
  }
  main->AutoSaveTimer_Action(main->AutoSaveTimer());
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 2);
  EXPECT_EQ(saveRequests.size(), 1);
}

TEST_F(Lifecycle, TheAutoSaveQuestionSavesOrNotAndStoresItsChoices) {
  saveAnswer = path(QStringLiteral("Asked.twk"));
  ASSERT_TRUE(main->SaveFile(false));
  main->setAutoSave();
  Methods::ProjectModified = true;

  // Don't Save with "Turn off Auto-Save": nothing saved, switched off for good.
  QString text;
  whenModal([&](QWidget* w) {
    auto* q = qobject_cast<AutoSaveWindow*>(w);
    ASSERT_NE(q, nullptr);
    text = q->StaticText1->text();
    EXPECT_TRUE(q->askCheckbox->isChecked());
    q->autoSaveCheckbox->setChecked(true);
    q->NoButton->click();
  });
  main->AutoSaveTimer_Action(main->AutoSaveTimer());
  EXPECT_EQ(text, QStringLiteral("Do you want to save \"Asked.twk\"?"));
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 0);
  EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("AutoSave")));

  // Save with "Ask before Auto-Save" cleared: saved once the question is gone, timer back on.
  prefs().PutBoolean(QStringLiteral("AutoSave"), true);
  whenModal([&](QWidget* w) {
    auto* q = qobject_cast<AutoSaveWindow*>(w);
    ASSERT_NE(q, nullptr);
    q->askCheckbox->setChecked(false);
    q->YesButton->click();
  });
  main->AutoSave();
  EXPECT_TRUE(Methods::ProjectModified);  // not yet: the save is deferred
  settle();
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 2);
  EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("askAutoSave")));
}

// Each answer of the auto-save question, as a person gives it (Return is Save, Escape Don't
// Save): what is saved, whether the timer runs on, and the two settings it stores.
TEST_F(Lifecycle, EachAnswerOfTheAutoSaveQuestionLeavesItsProjectTimerAndSettings) {
  saveAnswer = path(QStringLiteral("Table.twk"));
  ASSERT_TRUE(main->SaveFile(false));
  struct Row {
    const char* name;
    bool save;
    bool turnOff;
    bool keepAsking;
    bool byKey;
    bool saved;
    int timer;
    bool autoSave;
  };
  const Row rows[] = {
      {"Save", true, false, true, true, true, 2, true},
      // Turned off means off: the deferred save does not start the timer again.
      {"Save, turned off", true, true, false, false, true, 0, false},
      {"Don't Save", false, false, false, true, false, 2, true},
      {"Don't Save, turned off", false, true, true, false, false, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    prefs().PutBoolean(QStringLiteral("askAutoSave"), true);
    prefs().PutBoolean(QStringLiteral("AutoSave"), true);
    main->setAutoSave();
    Methods::ProjectModified = true;
    bool opened = false;
    whenModal([&](QWidget* w) {
      auto* q = qobject_cast<AutoSaveWindow*>(w);
      ASSERT_NE(q, nullptr);
      // Every opening: asking as stored, auto-save not turned off.
      opened = q->askCheckbox->isChecked() && !q->autoSaveCheckbox->isChecked();
      // On the box itself: the check box's row is wider than what it answers clicks on.
      const auto tick = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); };
      if (r.turnOff) tick(q->autoSaveCheckbox);
      if (!r.keepAsking) tick(q->askCheckbox);
      if (r.byKey)
        QTest::keyClick(q, r.save ? Qt::Key_Return : Qt::Key_Escape);
      else
        QTest::mouseClick(r.save ? q->YesButton : q->NoButton, Qt::LeftButton);
    });
    main->AutoSaveTimer_Action(main->AutoSaveTimer());
    settle();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(AutoSaveWindow::exists());
    EXPECT_EQ(Methods::ProjectModified, !r.saved);
    EXPECT_EQ(main->AutoSaveTimer()->Mode(), r.timer);
    EXPECT_EQ(prefs().GetBoolean(QStringLiteral("AutoSave")), r.autoSave);
    EXPECT_EQ(prefs().GetBoolean(QStringLiteral("askAutoSave")), r.keepAsking);
  }
}

TEST_F(Lifecycle, AnUntitledProjectIsAskedAboutEvenWithoutAsking) {
  prefs().PutBoolean(QStringLiteral("askAutoSave"), false);
  Methods::ProjectModified = true;
  bool asked = false;
  whenModal([&](QWidget* w) {
    auto* q = qobject_cast<AutoSaveWindow*>(w);
    ASSERT_NE(q, nullptr);
    asked = q->StaticText1->text() == QStringLiteral("Do you want to save \"Untitled Project\"?");
    q->NoButton->click();
  });
  main->AutoSave();
  EXPECT_TRUE(asked);
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 2);
}

TEST_F(Lifecycle, AQuestionDueWhileMinimisedWaitsForTheRestore) {
  Methods::ProjectModified = true;
  main->showMinimized();
  QApplication::processEvents();
  if (!main->isMinimized()) GTEST_SKIP() << "the platform does not minimise windows";
  main->AutoSave();
  EXPECT_TRUE(main->askAutoSave);
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 0);
}

// ---- Start-up openings ----

TEST_F(Lifecycle, StartUpOpensTheClickedFileOrTheLastProject) {
  const QString last = path(QStringLiteral("Last.twk"));
  const QString clicked = path(QStringLiteral("Clicked.twk"));
  for (const QString& file : {last, clicked}) {
    Project p;
    p.outline->AddRow(QStringLiteral("1."));
    p.outline->setCell(0, 1, QFileInfo(file).baseName());
    p.outline->setListIndex(0);
    QString error;
    ASSERT_TRUE(ProjectReader::write(file, p.v, &error));
  }
  Methods::addRecent(last);
  main->startUpThread_Run();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("OpenLastProject")});
  settle();
  EXPECT_EQ(main->OutlineList()->Cell(0, 1), QStringLiteral("Last"));
  EXPECT_EQ(main->Document, last);

  Methods::ClickedFile = clicked;
  main->startUpThread_Run();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("OpenClickedFile")});
  settle();
  EXPECT_EQ(main->OutlineList()->Cell(0, 1), QStringLiteral("Clicked"));

  // "OpenLastProject" off, or the last file gone: the untitled project stays, unannounced.
  Methods::ClickedFile.clear();
  prefs().PutBoolean(QStringLiteral("OpenLastProject"), false);
  main->startUpThread_Run();
  EXPECT_TRUE(main->pendingActions().isEmpty());
  main->NewFile();
  QFile::remove(clicked);
  main->runGlitchTimer(QStringLiteral("OpenLastProject"));
  settle();
  EXPECT_TRUE(main->Document.isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

// ---- Closing ----

TEST_F(Lifecycle, ClosingWithChangesAsksAndStaysOpenUnlessTheWorkIsSafe) {
  Methods::ProjectModified = true;
  QString question;
  answerSavePrompt(2, &question);
  EXPECT_FALSE(main->close());
  EXPECT_EQ(question, QStringLiteral("Do you want to save changes to this document before closing?"));
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(quits, 0);

  // Save, with the file dialog cancelled: nothing is lost, the window stays.
  answerSavePrompt(0);
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(quits, 0);

  // Save into a file: written, then the program quits.
  saveAnswer = path(QStringLiteral("Closing.twk"));
  answerSavePrompt(0);
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(QFileInfo(saveAnswer).isFile());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(main->AutoSaveTimer()->Mode(), 0);
  EXPECT_EQ(main->KeyboardTimer()->Mode(), 0);
}

TEST_F(Lifecycle, ClosingAndDontSaveWritesNothing) {
  Methods::ProjectModified = true;
  answerSavePrompt(1);
  EXPECT_TRUE(main->close());
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(saveRequests.isEmpty());
  EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(Lifecycle, TheFileMenuReachesTheDocumentCommands) {
  auto action = [this](const char* name) {
    for (QAction* a : main->FileMenu()->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    return static_cast<QAction*>(nullptr);
  };
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FileOpenFrambrookProject",
                           "FileSaveAsFrambrookProject"}) {
    ASSERT_NE(action(name), nullptr) << name;
    EXPECT_TRUE(action(name)->isEnabled()) << name;
  }
  saveAnswer = path(QStringLiteral("Menu.twk"));
  action("FileSaveAs")->trigger();
  EXPECT_EQ(main->Document, saveAnswer);
  openAnswer.clear();
  action("FileOpenFrambrookProject")->trigger();
  ASSERT_EQ(openRequests.size(), 1);
  EXPECT_EQ(openRequests[0].title, QStringLiteral("Open Frambrook Project"));
  action("FileNew")->trigger();
  EXPECT_EQ(main->pendingActions(), QStringList{QStringLiteral("NewFile")});
  settle();
}

TEST_F(Lifecycle, AFailureInsideASaveOrANewProjectLeavesNoBusyFlagOrProgressBehind) {
  // The save fails after it has raised its busy flag (the dialog throws).
  platform::saveDialogHook = [](const platform::FileDialogRequest&) -> QString {
    throw platform::IOException(QStringLiteral("dialog gone"));
  };
  Methods::ProjectModified = true;
  try {
    main->SaveFile(false);
    ADD_FAILURE() << "no failure";
  } catch (platform::RuntimeException& e) {
    EXPECT_TRUE(e.message().endsWith(QStringLiteral("\rSave Project File: Failed - OutlineWindow.SaveFile")))
        << e.message().toStdString();
  }
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_FALSE(main->StatusBar()->ProgressActive);
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_TRUE(main->Document.isEmpty());

  // A new project that fails midway.
  main->closeToolWindows = [] { throw platform::RuntimeException(QStringLiteral("tool window")); };
  try {
    main->NewFile();
    ADD_FAILURE() << "no failure";
  } catch (platform::RuntimeException& e) {
    EXPECT_TRUE(e.message().endsWith(QStringLiteral("\rOutlineWindow.NewFile"))) << e.message().toStdString();
  }
  EXPECT_FALSE(Methods::ProcessingData);
}
