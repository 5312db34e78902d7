// File > Import on the real main window: the dialog through clicks and keys, real files in a
// temporary folder, the run from the deferred-action queue while the dialog shows.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "../mainwindow/MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "controls/PicCanvas.h"
#include "controls/PreferencePane.h"
#include "controls/WindowSplitter.h"
#include "dialogs/ImportWindow.h"
#include "editor/CanvasField.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "spelling/SpellingModule.h"
#include "undo/SavePrompt.h"
#include "undo/UndoableListbox.h"

namespace {

struct Choice {
  bool script = false;       // click "New Script"
  bool unsplit = false;      // click "Split Into Steps" off
  int fileTypeDowns = 0;     // Down keys on the file-type menu
  int encodingUps = 0;       // Up keys on the encoding menu (UTF-8 is preselected)
};

// The window's title without the modified mark's place.
QString titleOf(const QWidget* w) { return w->windowTitle().remove(QStringLiteral("[*]")); }

class ImportDialog : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) {
      messages.push_back(r);
      fromDialog.push_back(qobject_cast<ImportWindow*>(r.parent) != nullptr);
    };
    platform::openDialogHook = [this](const platform::FileDialogRequest& r) {
      openRequests.push_back(r);
      return chosenFile;
    };
  }
  void TearDown() override {
    platform::openDialogHook = nullptr;
    platform::saveDialogHook = nullptr;
    MainWindowTest::TearDown();
  }

  QString file(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folders->root()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  void clickItem(ImportWindow* d, int item) {
    PreferencePane* pane = d->upgradeCanvas();
    QTest::mouseClick(pane, Qt::LeftButton, {}, pane->itemRect(0, item).center());
  }

  // File > Import, the choices made by clicks and keys, Import clicked with `path` as the file the
  // open dialog gives. `during` looks at the dialog before Import. Returns whether the dialog
  // stayed open after the run; it is then cancelled.
  bool importThrough(const QString& path, Choice c = {}, std::function<void(ImportWindow*)> during = {}) {
    chosenFile = path;
    bool stayedOpen = false;
    testsupport::whenModal([&](QWidget* modal) {
      QPointer<ImportWindow> d = qobject_cast<ImportWindow*>(modal);
      ASSERT_TRUE(d);
      if (during) during(d);
      if (c.script) clickItem(d, 1);
      if (c.unsplit) clickItem(d, 2);
      for (int i = 0; i < c.fileTypeDowns; ++i) QTest::keyClick(d->FileTypeMenu(), Qt::Key_Down);
      for (int i = 0; i < c.encodingUps; ++i) QTest::keyClick(d->EncodingMenu(), Qt::Key_Up);
      QTest::mouseClick(d->ImportButton(), Qt::LeftButton);
      // The run comes from the deferred-action queue while the dialog shows.
      for (int i = 0; i < 100 && d && d->isVisible() && !main->pendingActions().isEmpty(); ++i) QTest::qWait(10);
      QTest::qWait(20);
      stayedOpen = d && d->isVisible();
      if (stayedOpen) QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
    });
    item("FileImport")->trigger();
    settle();
    return stayedOpen;
  }

  std::vector<Methods::MsgBoxRequest> messages;
  std::vector<bool> fromDialog;  // each message's parent was the import dialog
  std::vector<platform::FileDialogRequest> openRequests;
  QString chosenFile;
};

TEST_F(ImportDialog, OpensWithItsDefaultsAndRichTextDisablesTheEncodingMenu) {
  bool looked = false;
  importThrough(QString(), {}, [&](ImportWindow* d) {
    looked = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Import Options"));
    EXPECT_EQ(d->size(), QSize(425, 322));
    const auto& items = d->upgradeCanvas()->Sections.at(0)->Items;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(d->upgradeCanvas()->Sections.at(0)->Title, QStringLiteral("Import As..."));
    EXPECT_TRUE(items[0]->Value);
    EXPECT_FALSE(items[1]->Value);
    EXPECT_TRUE(items[2]->Value);
    EXPECT_EQ(d->FileTypeMenu()->currentText(), QStringLiteral("Plain Text"));
    EXPECT_EQ(d->EncodingMenu()->currentText(), QStringLiteral("UTF-8"));
    EXPECT_TRUE(d->EncodingMenu()->isEnabled());
    QTest::keyClick(d->FileTypeMenu(), Qt::Key_Down);
    EXPECT_EQ(d->FileTypeMenu()->currentText(), QStringLiteral("Rich Text"));
    EXPECT_FALSE(d->EncodingMenu()->isEnabled());
    QTest::keyClick(d->FileTypeMenu(), Qt::Key_Up);
    EXPECT_TRUE(d->EncodingMenu()->isEnabled());
    // One radio item on at a time.
    clickItem(d, 1);
    EXPECT_FALSE(items[0]->Value);
    EXPECT_TRUE(items[1]->Value);
    clickItem(d, 1);
    EXPECT_TRUE(items[1]->Value);
    clickItem(d, 0);
    EXPECT_TRUE(items[0]->Value);
    // Return in the option pane is a press of Import (the file dialog then asks); other keys are not.
    d->upgradeCanvas()->setFocus();
    QTest::keyClick(d->upgradeCanvas(), Qt::Key_A);
    EXPECT_TRUE(openRequests.empty());
    QTest::keyClick(d->upgradeCanvas(), Qt::Key_Return);
    EXPECT_EQ(openRequests.size(), 1u);
    // The header band is drawn: blue with white lettering.
    const QImage header = d->headerCanvas()->pic();
    ASSERT_FALSE(header.isNull());
    EXPECT_EQ(header.pixelColor(2, 0), QColor(15, 145, 224));
    EXPECT_EQ(header.pixelColor(2, 34), QColor(Qt::black));
    EXPECT_GT(header.pixelColor(2, 3).blue(), 200);
  });
  EXPECT_TRUE(looked);
  // Cancelling the file dialog leaves no file and queues nothing.
  ASSERT_EQ(openRequests.size(), 2u);
  EXPECT_EQ(openRequests[1].filter, QStringLiteral("Plain Text File (*.txt)"));
  // The desktop's documents folder, or the program's own folder where the desktop has none.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(openRequests[1].folder, QFileInfo(documents).isDir() ? documents : Methods::UserFolder);
  EXPECT_TRUE(ImportModule::importFile.isEmpty());
  EXPECT_EQ(titleOf(main), QStringLiteral("Tellwick - Untitled Project"));
}

TEST_F(ImportDialog, APlainTextScriptBecomesANewUntitledProjectNamedAfterTheFile) {
  const QString path = file(QStringLiteral("notes.final.txt"),
                            QByteArray("\xEF\xBB\xBFINT. PIER - NIGHT\r\nThe fog rolls in.\r\n\r\nEXT. BOAT - NIGHT\r\nMAYA\r\nCaf\xC3\xA9?\r\n"));
  main->TitleField()->setFocus();
  QTest::keyClicks(main->TitleField(), QStringLiteral("old step"));
  main->SaveData();
  Methods::ProjectModified = false;
  SpellingModule::ignoredList.append(QStringLiteral("Okonjo"));
  EXPECT_FALSE(importThrough(path, {.script = true}));
  EXPECT_FALSE(SpellingModule::ignoredList.contains(QStringLiteral("Okonjo")));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(titleOf(main), QStringLiteral("Tellwick - notes"));
  EXPECT_EQ(Methods::CurrentProject, QStringLiteral("notes"));
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("notes"));
  EXPECT_TRUE(main->Document.isEmpty());
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_FALSE(main->uMgr.HasUndo());
  EXPECT_EQ(main->TabsPanel()->Value(), 1);
  EXPECT_EQ(main->ScriptField(), QApplication::focusWidget());
  ASSERT_EQ(list->ListCount(), 2);
  EXPECT_EQ(Methods::Steps, 2);
  EXPECT_EQ(list->ListIndex(), 0);
  // No byte-order mark reaches the first step.
  EXPECT_EQ(list->Cell(0, 1), QStringLiteral("INT. PIER - NIGHT"));
  EXPECT_EQ(list->Cell(0, 6), QStringLiteral("INT. PIER - NIGHT\rThe fog rolls in."));
  EXPECT_EQ(list->Cell(1, 6), QStringLiteral("EXT. BOAT - NIGHT\rMAYA\rCaf\u00E9?"));
  EXPECT_EQ(main->ScriptField()->Text, list->Cell(0, 6));
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_FALSE(ImportWindow::existing() && ImportWindow::existing()->isVisible());
  // The step list shows beside the views, the divider 258 pixels from the right edge.
  EXPECT_EQ(main->ListPanel()->Value(), 0);
  EXPECT_EQ(main->WindowSplitter1()->Position(), main->contentWidth() - 258);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
}

TEST_F(ImportDialog, TheChosenEncodingReadsTheBytes) {
  const QByteArray bytes("\xEF\xBB\xBF" "Caf\xE9 \x8E");
  struct Case {
    int ups;  // from UTF-8: 1 ASCII, 2 Windows Latin1, 3 Mac Roman
    QString first;
  } cases[] = {
      {0, QStringLiteral("Caf\uFFFD \uFFFD")},
      {1, QStringLiteral("\uFFFD\uFFFD\uFFFDCaf\uFFFD \uFFFD")},
      {2, QStringLiteral("\u00EF\u00BB\u00BFCaf\u00E9 \u017D")},
      {3, QStringLiteral("\u00D4\u00AA\u00F8Caf\u00C8 \u00E9")},
  };
  for (const Case& c : cases) {
    Methods::ProjectModified = false;
    const QString path = file(QStringLiteral("enc.txt"), bytes);
    importThrough(path, {.unsplit = true, .encodingUps = c.ups});
    EXPECT_EQ(list->Cell(0, 1), c.first) << c.ups;
    EXPECT_EQ(main->TabsPanel()->Value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), main->SceneField());
  }
}

TEST_F(ImportDialog, EachRefusalSaysWhyAndLeavesTheProjectUntouched) {
  QDir(folders->root()).mkdir(QStringLiteral("busy.txt"));
  struct Case {
    QString path;
    int fileTypeDowns;
    const char* explanation;
  } cases[] = {
      {file(QStringLiteral("binary.txt"), QByteArray("INT. HOUSE\0 - DAY", 17)), 0,
       "Tellwick cannot import binary files, only plain text files."},
      {file(QStringLiteral("empty.txt"), QByteArray()), 0, "There is no data to import."},
      {file(QStringLiteral("lines.txt"), QByteArray("\r\n\r\n\t\r\n")), 0, "There is no data to import."},
      {QDir(folders->root()).filePath(QStringLiteral("busy.txt")), 0,
       "Please ensure the file is not being used by another application."},
      {file(QStringLiteral("nothing.rtf"), QByteArray("{\\rtf1 {\\fonttbl nothing}}")), 1, "There is no data to import."},
  };
  main->TitleField()->setFocus();
  QTest::keyClicks(main->TitleField(), QStringLiteral("Keep me"));
  main->SaveData();
  settle();
  for (const Case& c : cases) {
    Methods::ProjectModified = false;
    messages.clear();
    EXPECT_TRUE(importThrough(c.path, {.fileTypeDowns = c.fileTypeDowns})) << c.path.toStdString();
    ASSERT_EQ(messages.size(), 1u) << c.explanation;
    EXPECT_EQ(messages[0].title, QStringLiteral("File Import Failed"));
    EXPECT_EQ(messages[0].message, QStringLiteral("File Import Failed"));
    EXPECT_EQ(messages[0].explanation, QString::fromUtf8(c.explanation));
    EXPECT_EQ(messages[0].caption, QStringLiteral("&OK"));
    EXPECT_EQ(messages[0].iconCode, 0);
    EXPECT_TRUE(fromDialog.back()) << "the dialog is the message's parent";
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Keep me"));
    EXPECT_EQ(titleOf(main), QStringLiteral("Tellwick - Untitled Project"));
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::ProcessingData);
  }
  // With Rich Text chosen the encoding menu's text is stored all the same.
  EXPECT_EQ(ImportModule::importFileType, QStringLiteral("RTF"));
  EXPECT_EQ(ImportModule::importEncoding, QStringLiteral("UTF-8"));
}

TEST_F(ImportDialog, AFileRemovedAfterItWasChosenHasNoData) {
  ImportModule::importFile = QDir(folders->root()).filePath(QStringLiteral("gone.txt"));
  ImportModule::importFileType = QStringLiteral("TXT");
  ImportModule::Import();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].explanation, QStringLiteral("There is no data to import."));
  EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ImportDialog, TheSavePromptGoesOnOnlyWhenTheProjectWasSavedOrNotWanted) {
  const QString path = file(QStringLiteral("scene.txt"), QByteArray("INT. SHED - DAY\nA lamp.\n"));
  int asked = 0;
  const auto answer = [&asked](int button) {
    return [button, &asked](QWidget* modal) {
      if (auto* prompt = qobject_cast<SavePrompt*>(modal)) {
        ++asked;
        QPushButton* b = button == 0 ? prompt->Save : button == 1 ? prompt->DontSave : prompt->Cancel;
        QTest::mouseClick(b, Qt::LeftButton);
      }
    };
  };
  // Save, and the file dialog of an untitled project cancelled: nothing saved, nothing imported.
  platform::saveDialogHook = [](const platform::FileDialogRequest&) { return QString(); };
  {
    Methods::ProjectModified = true;
    testsupport::ModalAnswers prompts(answer(0));
    EXPECT_TRUE(importThrough(path));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(openRequests.empty());
    EXPECT_EQ(titleOf(main), QStringLiteral("Tellwick - Untitled Project"));
  }
  {
    Methods::ProjectModified = true;
    testsupport::ModalAnswers prompts(answer(2));
    EXPECT_TRUE(importThrough(path));
    EXPECT_TRUE(openRequests.empty());
  }
  // Save to a file: the project is saved, then imported over.
  const QString saved = QDir(folders->root()).filePath(QStringLiteral("before.twk"));
  platform::saveDialogHook = [saved](const platform::FileDialogRequest&) { return saved; };
  {
    Methods::ProjectModified = true;
    testsupport::ModalAnswers prompts(answer(0));
    EXPECT_FALSE(importThrough(path));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(titleOf(main), QStringLiteral("Tellwick - scene"));
  }
  {
    testsupport::ModalAnswers prompts(answer(1));
    asked = 0;
    EXPECT_FALSE(importThrough(path));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("INT. SHED - DAY"));
  }
}

}  // namespace
