// What the menu commands, the toolbars and the keyboard timer do on the real main window: the
// enabling of the menus in each view, the save question before an update check, the registration
// pages, the toolbar's and the step console's buttons, and a second launch's bring-to-front file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "undo/SavePrompt.h"
#include "undo/UndoableListbox.h"

namespace {

using mainwindowtest::MainWindowTest;

class MenuCommands_ : public MainWindowTest {
 protected:
  void TearDown() override {
    MenuCommands::openUrlHook = nullptr;
    platform::saveDialogHook = nullptr;
    MainWindowTest::TearDown();
  }
  // The enabling a person sees with the Edit and Format menus open.
  void openMenus() {
    for (const char* m : {"Edit", "FormatMenu1", "OptionsMenu"})
      Q_EMIT main->menuBar()->findChild<QMenu*>(QString::fromLatin1(m))->aboutToShow();
  }
  void closeMenus() {
    for (const char* m : {"Edit", "FormatMenu1", "OptionsMenu"})
      Q_EMIT main->menuBar()->findChild<QMenu*>(QString::fromLatin1(m))->aboutToHide();
  }
  void focus(CanvasField* field) {
    field->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    CanvasFieldGlobals::WorkingCanvasField = field;
  }
  bool on(const char* name) { return item(name)->isEnabled(); }
};

}  // namespace

TEST_F(MenuCommands_, EachViewEnablesWhatItOffers) {
  // view: enabled items "+name", disabled "-name".
  const struct {
    int view;
    std::vector<const char*> items;
  } cases[] = {
      {0, {"-ScriptViewPageView", "-FormatShowRuler", "-FormatScriptMode", "+OptionsShowContentIcons", "+FileSave"}},
      {1, {"+ScriptViewPageView", "+ScriptViewNormalView", "+FormatShowRuler", "+FormatScriptMode",
           "+OptionsShowContentIcons", "+EditInsertSymbol", "+LineSpacing1", "+SpaceBefore0"}},
      {3, {"-EditCut", "-EditClear", "-ScriptViewPageView", "-FormatShowRuler", "-FormatScriptMode",
           "-OptionsShowContentIcons"}},
      {4, {"+ScriptViewPageView", "+ScriptViewNormalView", "+FormatShowRuler", "-FormatScriptMode",
           "-OptionsShowContentIcons"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    view(c.view);
    CanvasField* editors[] = {main->SceneField(), main->ScriptField(), main->NotesField(), main->GlossaryField(),
                              main->TPField(), main->ScratchPadField()};
    focus(editors[c.view]);
    openMenus();
    for (const char* i : c.items) EXPECT_EQ(on(i + 1), i[0] == '+') << i;
    closeMenus();
  }
  // Closed, every command is on again for its shortcut.
  EXPECT_TRUE(on("FormatScriptMode"));
  EXPECT_TRUE(on("EditInsertSymbol"));
}

TEST_F(MenuCommands_, TheFocusedEditorDecidesTheFormatItemsAndTheirChecks) {
  view(1);
  CanvasField* script = main->ScriptField();
  // No editor with the focus: the paragraph formats and Insert Symbol are off.
  CanvasFieldGlobals::WorkingCanvasField = nullptr;
  openMenus();
  for (const char* i : {"LineSpacing1", "SpaceBefore2", "EditInsertSymbol", "EditPasteAsScript"}) EXPECT_FALSE(on(i)) << i;
  closeMenus();
  // One and a half lines with one blank line before: exactly those two are checked.
  focus(script);
  script->SelLineSpacing = 1;
  script->SelSpaceBefore = 1;
  openMenus();
  const bool checks[] = {item("LineSpacing1")->isChecked(), item("LineSpacing2")->isChecked(),
                         item("LineSpacing3")->isChecked(), item("SpaceBefore0")->isChecked(),
                         item("SpaceBefore1")->isChecked(), item("SpaceBefore2")->isChecked()};
  EXPECT_EQ(std::vector<bool>(std::begin(checks), std::end(checks)),
            (std::vector<bool>{false, true, false, false, true, false}));
  closeMenus();
  // A read-only editor offers neither; a one-line input offers Insert Symbol only.
  script->ReadOnly = true;
  openMenus();
  EXPECT_FALSE(on("EditInsertSymbol"));
  EXPECT_FALSE(on("LineSpacing2"));
  closeMenus();
  script->ReadOnly = false;
  focus(main->TitleField());
  openMenus();
  EXPECT_TRUE(on("EditInsertSymbol"));
  EXPECT_FALSE(on("LineSpacing2"));
  closeMenus();
  // One step: nothing to merge; a copied step without a selected one: neither step command.
  openMenus();
  EXPECT_FALSE(on("EditMergeSteps"));
  closeMenus();
  Methods::stepCopyData = QStringLiteral("x\t");
  list->setListIndex(-1);
  openMenus();
  EXPECT_FALSE(on("EditCopyStep"));
  EXPECT_FALSE(on("EditPasteStep"));
  closeMenus();
  Methods::stepCopyData.clear();
  // The content icons' caption says what choosing it does.
  main->IconsVisible = true;
  openMenus();
  EXPECT_EQ(item("OptionsShowContentIcons")->text(), QStringLiteral("Hide Content Icons"));
  closeMenus();
  main->IconsVisible = false;
}

TEST_F(MenuCommands_, CheckForUpdatesGoesOnOnlyOnceTheProjectIsSaved) {
  int updates = 0;
  main->commandWindows[QStringLiteral("UpdateWindow")] = [&updates] { ++updates; };
  // The save dialog answers with a file in a folder that does not exist: the save fails.
  platform::saveDialogHook = [this](const platform::FileDialogRequest&) {
    return folders->root() + QStringLiteral("/missing/folder/x.twk");
  };
  const struct {
    int answer;  // 0 Save, 1 Don't Save, 2 Cancel
    int updates;
  } cases[] = {{2, 0}, {0, 0}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    updates = 0;
    Methods::ProjectModified = true;
    testsupport::ModalAnswers answers([&](QWidget* w) {
      if (auto* prompt = qobject_cast<SavePrompt*>(w)) {
        QPushButton* buttons[] = {prompt->Save, prompt->DontSave, prompt->Cancel};
        buttons[c.answer]->click();
      } else {
        w->close();  // the message that the save failed
      }
    });
    main->menuHandler(QStringLiteral("HelpCheckForUpdate"))();
    EXPECT_EQ(updates, c.updates);
  }
  // Nothing unsaved: no question.
  Methods::ProjectModified = false;
  updates = 0;
  main->menuHandler(QStringLiteral("HelpCheckForUpdate"))();
  EXPECT_EQ(updates, 1);
}

TEST_F(MenuCommands_, RegistrationPagesOpenOnlyWebAddresses) {
  QList<QUrl> opened;
  MenuCommands::openUrlHook = [&](const QUrl& url) { opened.append(url); };
  QStringList boxes;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { boxes.append(r.title); };
  const struct {
    const char* address;
    const char* page;  // empty: refused
  } cases[] = {
      {"https://scripts.example.org/reg", "https://scripts.example.org/reg/registerscript.aspx"},
      {"http://scripts.example.org/", "http://scripts.example.org/registerscript.aspx"},
      {"file:///etc/", ""},
      {"javascript:alert(1)", ""},
      {"/usr/bin/", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    opened.clear();
    boxes.clear();
    App::instance()->mPrefs->PutString(QStringLiteral("RegistrationAddress"), QString::fromLatin1(c.address));
    main->menuHandler(QStringLiteral("FileRegisterScript"))();
    if (*c.page) {
      ASSERT_EQ(opened.size(), 1);
      EXPECT_EQ(opened[0].toString(), QString::fromLatin1(c.page));
      EXPECT_TRUE(boxes.isEmpty());
    } else {
      EXPECT_TRUE(opened.isEmpty());
      EXPECT_EQ(boxes.size(), 1);
    }
  }
}

TEST_F(MenuCommands_, TheHighlightKeysDoNothingWithoutASelectedStep) {
  main->addStep();
  list->setListIndex(-1);
  const int entries = int(main->uMgr.actions.size());
  press(Qt::Key_F8, Qt::ControlModifier);
  press(Qt::Key_F8);
  EXPECT_EQ(int(main->uMgr.actions.size()), entries);
  for (int r = 0; r < list->ListCount(); ++r) EXPECT_TRUE(list->Cell(r, StepRow::Colour).isEmpty());
  // With a step selected, Ctrl+F8 sets and removes its highlight.
  list->setListIndex(0);
  press(Qt::Key_F8, Qt::ControlModifier);
  EXPECT_FALSE(list->Cell(0, StepRow::Colour).isEmpty());
  press(Qt::Key_F8, Qt::ControlModifier);
  EXPECT_TRUE(list->Cell(0, StepRow::Colour).isEmpty());
}

TEST_F(MenuCommands_, TheKeyChordsMoveThroughTheListAndTheViews) {
  main->addStep();
  main->addStep();
  ASSERT_EQ(list->ListCount(), 3);
  focus(main->SceneField());
  press(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(list->ListIndex(), 0);
  press(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(list->ListIndex(), 1);
  press(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(list->ListIndex(), 2);
  press(Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(list->ListIndex(), 1);
  // With Shift as well the first-row chord does nothing.
  press(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(list->ListIndex(), 1);
  // Option and an arrow: the view before and after, round the ends.
  view(0);
  press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(main->TabsPanel()->Value(), 5);
  press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(main->TabsPanel()->Value(), 0);
}

TEST_F(MenuCommands_, TheToolbarAndTheConsoleRunTheirCommands) {
  KillerToolBar* top = main->topToolbar();
  EXPECT_EQ(top->buttonNames(),
            (QStringList{"new", "open", "save", "print", "cut", "copy", "paste", "spellcheck", "thesaurus", "find",
                         "undo", "redo", "bold", "italic", "underline", "color", "case", "strikeout", "left", "center",
                         "right", "justified", "highlight", "splitscreen"}));
  EXPECT_EQ(top->buttonCount() - top->buttonNames().size(), 6);  // the spacers
  EXPECT_EQ(top->Name, QStringLiteral("Top Toolbar"));
  // Clicks on real buttons: bold on the title's typing style, then the centre alignment twice.
  view(1);
  CanvasField* script = main->ScriptField();
  QTest::mouseClick(script, Qt::LeftButton, {}, QPoint(200, 60));
  QApplication::processEvents();
  ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), script);
  // A typed letter moves the caret: the toolbar shows the style there.
  QTest::keyClicks(script, QStringLiteral("x"));
  QApplication::processEvents();
  const bool bold = script->SelBold;
  EXPECT_EQ(top->ButtonSelected(QStringLiteral("bold")), bold);
  auto click = [](KillerToolBar* bar, const char* name) {
    const QRect cell = bar->buttonRect(QString::fromLatin1(name));
    if (cell.isNull()) {
      bar->chooseOverflow(QString::fromLatin1(name));
      return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, cell.center());
  };
  click(top, "bold");
  EXPECT_NE(script->SelBold, bold);
  EXPECT_EQ(top->ButtonSelected(QStringLiteral("bold")), script->SelBold);
  if (!script->ScriptFormat) {
    click(top, "center");
    EXPECT_EQ(script->SelAlignment, 1);
    click(top, "center");
    EXPECT_EQ(script->SelAlignment, 0);
    EXPECT_TRUE(top->ButtonSelected(QStringLiteral("left")));
    EXPECT_FALSE(top->ButtonSelected(QStringLiteral("center")));
  }
  // The colour picker's choice becomes the button's colour and the selection's.
  MenuCommands::colorPickerHook = [](QColor& c) {
    c = QColor(200, 0, 0);
    return true;
  };
  click(top, "color");
  EXPECT_EQ(main->ColorTBColor, QColor(200, 0, 0));
  EXPECT_EQ(script->SelColor, QColor(200, 0, 0));
  MenuCommands::colorPickerHook = nullptr;
  int prints = 0;
  main->commandWindows[QStringLiteral("PrintWindow")] = [&prints] { ++prints; };
  click(top, "print");
  EXPECT_EQ(prints, 1);

  // The console: add two steps, go to the first, move it down with undo.
  view(0);
  KillerToolBar* console = main->bottomToolbar();
  click(console, "add");
  click(console, "add");
  ASSERT_EQ(list->ListCount(), 3);
  click(console, "home");
  EXPECT_EQ(list->ListIndex(), 0);
  // The highlight colour marks the step: the editors' write-back leaves it alone.
  list->setCell(0, StepRow::Colour, QStringLiteral("255000000"));
  click(console, "down");
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(list->Cell(1, StepRow::Colour), QStringLiteral("255000000"));
  EXPECT_EQ(list->Cell(0, 0), QStringLiteral("1."));
  EXPECT_EQ(list->Cell(1, 0), QStringLiteral("2."));
  EXPECT_EQ(main->uMgr.actions.last()->menuText, QStringLiteral("Move Step Down"));
  click(console, "end");
  EXPECT_EQ(list->ListIndex(), 2);
  click(console, "back");
  EXPECT_EQ(list->ListIndex(), 1);
  // Before the window is ready nothing runs.
  Methods::Controls = false;
  click(console, "home");
  EXPECT_EQ(list->ListIndex(), 1);
  Methods::Controls = true;
}

TEST_F(MenuCommands_, ASecondLaunchsFileBringsTheWindowForwardAndGoes) {
  const QString prefs = platform::specialFolder(platform::SpecialFolder::Preferences);
  ASSERT_FALSE(prefs.isEmpty());
  QDir().mkpath(prefs);
  const QString signal = QDir(prefs).filePath(QStringLiteral("btf.tmp"));
  // Another window in front; the file appears.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QFile file(signal);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  main->KeyboardTimer_Action(nullptr);
  EXPECT_FALSE(QFile::exists(signal));
  EXPECT_TRUE(QTest::qWaitForWindowActive(main));
  // A file that cannot be removed stays and is looked at again on the next tick.
  const QString locked = QDir(prefs).filePath(QStringLiteral("btf.tmp"));
  QDir().mkpath(locked);  // a folder of that name: no file to take
  main->KeyboardTimer_Action(nullptr);
  EXPECT_TRUE(QFileInfo::exists(locked));
  QDir().rmdir(locked);
}
