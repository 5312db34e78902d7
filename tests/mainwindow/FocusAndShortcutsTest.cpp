// The keyboard in the real main window: every menu shortcut reaches its command from each place
// the focus can be, and after each kind of dialog the window that had the keyboard has it back
// whole: caret, toolbar, shortcuts.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "dialogs/AutoSaveWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "undo/SavePrompt.h"
#include "undo/UndoableListbox.h"

namespace {

using testsupport::whenModal;

class KeyboardTest : public mainwindowtest::MainWindowTest {
 public:
  void SetUp() override {
    OutlineWindow::quitApplication = [this] { ++quits; };
    platform::saveDialogHook = [this](const platform::FileDialogRequest&) {
      ++saveDialogs;
      return QString();
    };
    platform::openDialogHook = [this](const platform::FileDialogRequest&) {
      ++openDialogs;
      return QString();
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    OutlineWindow::quitApplication = nullptr;
    platform::saveDialogHook = nullptr;
    platform::openDialogHook = nullptr;
  }

  // Gives the focus as a person does: shows the view, clicks into the control.
  void clickInto(int v, QWidget* control) {
    view(v);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 12));
    QApplication::processEvents();
  }

  int quits = 0, saveDialogs = 0, openDialogs = 0;
};

}  // namespace

TEST_F(KeyboardTest, EveryMenuShortcutReachesItsCommandWhereverTheFocusIs) {
  struct Shortcut {
    const char* item;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Shortcut shortcuts[] = {
      {"FileNew", Qt::Key_N, Qt::ControlModifier},
      {"FileOpen", Qt::Key_O, Qt::ControlModifier},
      {"FileSave", Qt::Key_S, Qt::ControlModifier},
      {"FileSaveAs", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
      {"EditUndo", Qt::Key_Z, Qt::ControlModifier},
      {"EditRedo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
      {"EditCut", Qt::Key_X, Qt::ControlModifier},
      {"EditCopy", Qt::Key_C, Qt::ControlModifier},
      {"EditPaste", Qt::Key_V, Qt::ControlModifier},
      {"EditSelectAll", Qt::Key_A, Qt::ControlModifier},
      {"FileQuit", Qt::Key_Q, Qt::ControlModifier},
  };
  struct Place {
    const char* name;
    int view;
    QWidget* control;
  };
  const Place places[] = {
      {"script editor", 1, main->ScriptField()},
      {"outline editor", 0, main->SceneField()},
      {"step list", 0, main->OutlineList()},
  };
  for (const Place& place : places) {
    for (const Shortcut& s : shortcuts) {
      const std::string what = std::string(place.name) + ": " + s.item;
      QAction* action = item(s.item);
      ASSERT_NE(action, nullptr) << what;
      if (s.item == std::string("EditUndo")) {
        // Something to take back (and then to redo), typed where a person types.
        clickInto(1, main->ScriptField());
        press(Qt::Key_X);
      }
      clickInto(place.view, place.control);
      ASSERT_EQ(QApplication::focusWidget(), place.control) << what;
      // Quit asks first when there is work to lose; Cancel keeps the window for the next key.
      Methods::ProjectModified = s.item == std::string("FileQuit");
      bool asked = false;
      if (Methods::ProjectModified)
        whenModal([&asked](QWidget* w) {
          auto* prompt = qobject_cast<SavePrompt*>(w);
          asked = prompt != nullptr;
          if (prompt) prompt->Cancel->click();
        });
      int fired = 0;
      const auto connection = QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
      const int saves = saveDialogs, opens = openDialogs;
      const QString clip = QGuiApplication::clipboard()->text();
      press(s.key, s.modifiers);
      QObject::disconnect(connection);
      EXPECT_EQ(fired, 1) << what;
      // The commands behind the items ran, not only the items.
      const std::string name = s.item;
      if (name == "FileOpen") {
        EXPECT_EQ(openDialogs, opens + 1) << what;
      } else if (name == "FileSave" || name == "FileSaveAs") {
        EXPECT_EQ(saveDialogs, saves + 1) << what;
      } else if (name == "FileQuit") {
        EXPECT_TRUE(asked) << what;
        EXPECT_TRUE(main->isVisible()) << what;
      } else if (auto* editor = dynamic_cast<CanvasField*>(place.control); editor && name == "EditPaste") {
        // Line ends arrive as paragraph breaks; a copy from the script carries its opening one.
        EXPECT_TRUE(editor->Text.contains(QString(clip).replace(QChar(10), QChar(13)))) << what;
      } else if (editor && name == "EditSelectAll") {
        EXPECT_EQ(editor->SelLength, int(editor->Text.size())) << what;
      }
      Methods::ProjectModified = false;
    }
  }
  EXPECT_EQ(quits, 0);
}

TEST_F(KeyboardTest, PrintAndPageSetupShortcutsReachTheirWindowsOnlyWhenTheyExist) {
  clickInto(1, main->ScriptField());
  for (const auto& [name, window] : {std::pair{"FilePrint", "PrintWindow"}, std::pair{"FilePageSetup", "LayoutWindow"}}) {
    QAction* action = item(name);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->shortcut().isEmpty()) << name;
    // Without its window the command opens nothing and changes nothing.
    const auto registered = main->commandWindows.find(QString::fromLatin1(window));
    const std::function<void()> own = registered != main->commandWindows.end() ? registered->second : nullptr;
    main->commandWindows.erase(QString::fromLatin1(window));
    const QString before = main->ScriptField()->Text;
    press(Qt::Key(action->shortcut()[0].key()), action->shortcut()[0].keyboardModifiers());
    EXPECT_EQ(main->ScriptField()->Text, before) << name;
    int opened = 0;
    main->commandWindows[QString::fromLatin1(window)] = [&opened] { ++opened; };
    press(Qt::Key(action->shortcut()[0].key()), action->shortcut()[0].keyboardModifiers());
    EXPECT_EQ(opened, 1) << name;
    main->commandWindows.erase(QString::fromLatin1(window));
    if (own) main->commandWindows[QString::fromLatin1(window)] = own;
  }
}

TEST_F(KeyboardTest, AfterEachDialogTheEditorHasTheKeyboardWhole) {
  struct Dialog {
    const char* name;
    std::function<void(KeyboardTest&)> open;
  };
  const Dialog dialogs[] = {
      {"message box",
       [](KeyboardTest& t) {
         whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
         Methods::showMsgBox(QStringLiteral("Can't Open File."), QStringLiteral("Can't Open File."),
                             QStringLiteral("The file path no longer exists."), 0, QStringLiteral("&OK"), t.main, false);
       }},
      {"save question",
       [](KeyboardTest& t) {
         Methods::ProjectModified = true;
         whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
         t.press(Qt::Key_N, Qt::ControlModifier);
       }},
      {"File > Open: the save question answered Save, then Save As",
       [](KeyboardTest& t) {
         // The second dialog opens as the first closes: the keyboard goes to it, then back. The
         // project has no file yet, so saving asks for one; then Open is cancelled.
         platform::saveDialogHook = nullptr;
         const QString file = QDir(t.folders->root()).filePath(QStringLiteral("Chain.twk"));
         Methods::ProjectModified = true;
         whenModal([file](QWidget* w) {
           auto* prompt = qobject_cast<SavePrompt*>(w);
           ASSERT_NE(prompt, nullptr);
           whenModal([file](QWidget* w) {
             auto* dialog = qobject_cast<QFileDialog*>(w);
             ASSERT_NE(dialog, nullptr);
             QTest::qWait(20);
             EXPECT_EQ(QApplication::activeWindow(), dialog);
             auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             ASSERT_NE(name, nullptr);
             name->setText(file);
             QTest::keyClick(name, Qt::Key_Return);
           });
           QTest::keyClick(prompt, Qt::Key_Return);
         });
         t.press(Qt::Key_O, Qt::ControlModifier);
         EXPECT_TRUE(QFileInfo::exists(file));
       }},
      {"Save As",
       [](KeyboardTest& t) {
         // The real file dialog, not the test's answer.
         platform::saveDialogHook = nullptr;
         const QString file = QDir(t.folders->root()).filePath(QStringLiteral("Focus.twk"));
         whenModal([file](QWidget* w) {
           auto* dialog = qobject_cast<QFileDialog*>(w);
           ASSERT_NE(dialog, nullptr);
           auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
           ASSERT_NE(name, nullptr);
           name->setText(file);
           QTest::keyClick(name, Qt::Key_Return);
         });
         t.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
         EXPECT_TRUE(QFileInfo::exists(file));
       }},
      {"auto-save question",
       [](KeyboardTest& t) {
         Methods::ProjectModified = true;
         whenModal([](QWidget* w) {
           auto* question = qobject_cast<AutoSaveWindow*>(w);
           ASSERT_NE(question, nullptr);
           QTest::mouseClick(question->NoButton, Qt::LeftButton);
         });
         t.main->AutoSaveTimer_Action(t.main->AutoSaveTimer());
       }},
  };
  for (const Dialog& d : dialogs) {
    CanvasField* script = main->ScriptField();
    clickInto(1, script);
    ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), script) << d.name;
    const QString before = script->Text;
    d.open(*this);
    QTest::qWait(20);

    EXPECT_EQ(QApplication::activeWindow(), main) << d.name;
    EXPECT_EQ(QApplication::focusWidget(), script) << d.name;
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), script) << d.name;
    EXPECT_TRUE(script->myTimer->isActive()) << d.name << ": the caret blinks";
    EXPECT_FALSE(main->topToolbar()->hasLostFocus) << d.name;
    press(Qt::Key_V, Qt::ControlModifier);
    // The paste goes in where the click put the caret (smart spaces may come with it).
    EXPECT_EQ(script->Text.count(QStringLiteral("clip")), before.count(QStringLiteral("clip")) + 1) << d.name;
    Methods::ProjectModified = false;
  }
}
