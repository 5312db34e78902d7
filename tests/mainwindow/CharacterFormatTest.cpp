// Character formatting in the real main window: the commands reach the script editor, the
// toolbar follows the style of the selection, and the Edit menu names each step.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"

namespace {

class CharacterFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::loadKnownFonts();
    folders = std::make_unique<testsupport::TempFolders>();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    ASSERT_TRUE(Methods::setFolders());
    Methods::Controls = true;
    main = OutlineWindow::instance();
    main->setControls();
    main->NewFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // The Script view, its editor with the keyboard.
    main->TabsPanel()->setValue(1);
    QApplication::processEvents();
    script = main->ScriptField();
    QTest::mouseClick(script, Qt::LeftButton, {}, QPoint(60, 40));
    QApplication::processEvents();
    ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), script);
    bar = main->topToolbar();
  }
  void TearDown() override {
    OutlineWindow::destroy();
    Methods::ProjectModified = false;
    Methods::Controls = false;
    Methods::setViews.clear();
    folders.reset();
    App::destroy();
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
  }
  void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
  }
  // The Edit menu's Undo item as the writer sees it when the menu opens.
  QString undoCaption() {
    QAction* undo = main->findChild<QAction*>(QStringLiteral("EditUndo"));
    if (!undo || undo->associatedObjects().isEmpty()) return QStringLiteral("<no Undo item>");
    auto* menu = qobject_cast<QMenu*>(undo->associatedObjects().first());
    Q_EMIT menu->aboutToShow();
    const QString caption = undo->text();
    Q_EMIT menu->aboutToHide();
    return caption;
  }
  bool boldButton() const { return bar->ButtonSelected(QStringLiteral("bold")); }

  std::unique_ptr<testsupport::TempFolders> folders;
  OutlineWindow* main = nullptr;
  CanvasField* script = nullptr;
  KillerToolBar* bar = nullptr;
};

}  // namespace

TEST_F(CharacterFormat, ToggleCaseOnTheScriptIsOneStepTheEditMenuNames) {
  type(QStringLiteral("Hello"));
  press(Qt::Key_Home, Qt::ShiftModifier);
  ASSERT_EQ(script->SelText, QStringLiteral("Hello"));
  script->props[2]->bold = script->props[2]->hasStyle = true;
  script->ToggleCase();
  EXPECT_EQ(script->Text, QStringLiteral("hELLO"));
  EXPECT_TRUE(script->props[2]->bold);
  EXPECT_EQ(script->SelStart, 1);
  EXPECT_EQ(script->SelLength, 5);
  EXPECT_EQ(undoCaption(), QStringLiteral("Undo Toggle Case"));
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(script->Text, QStringLiteral("Hello"));
  EXPECT_TRUE(script->props[2]->bold);
  EXPECT_TRUE(script->TextSelected);
  EXPECT_EQ(undoCaption(), QStringLiteral("Undo Typing"));
}

TEST_F(CharacterFormat, TheToolbarFollowsTheStyleOfTheSelection) {
  type(QStringLiteral("Hello world"));
  for (int i = 0; i < 5; ++i) press(Qt::Key_Left, Qt::ShiftModifier);
  ASSERT_EQ(script->SelText, QStringLiteral("world"));
  EXPECT_FALSE(boldButton());
  press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(script->props[7]->bold);
  EXPECT_TRUE(boldButton()) << "the command key tells the window";
  EXPECT_EQ(undoCaption(), QStringLiteral("Undo Bold"));
  EXPECT_TRUE(Methods::ProjectModified);

  // Select All takes the style the whole text shares: not bold, "Hello" is plain.
  press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(boldButton());
  press(Qt::Key_B, Qt::ControlModifier);
  for (int p = 1; p <= 11; ++p) EXPECT_TRUE(script->props[p]->bold) << p;
  EXPECT_TRUE(boldButton());
  // Undo selects the characters again and shows their common style.
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(script->props[1]->bold);
  EXPECT_TRUE(script->props[7]->bold);
  EXPECT_TRUE(script->TextSelected);
  EXPECT_FALSE(boldButton());
  // A caret after a bold character shows bold once the key's redraw is done.
  press(Qt::Key_End);
  press(Qt::Key_Left);
  EXPECT_TRUE(script->SelBold);
  EXPECT_TRUE(QTest::qWaitFor([this] { return boldButton(); }, 3000));
}

TEST_F(CharacterFormat, AlignmentAndLineSpacingOfTheCaretParagraphShowOnTheToolbar) {
  type(QStringLiteral("One"));
  press(Qt::Key_Return);
  type(QStringLiteral("Two"));
  script->setAlignment(1);
  script->setLineSpacing(2);
  EXPECT_EQ(script->SelAlignment, 1);
  EXPECT_EQ(script->SelLineSpacing, 2);
  EXPECT_EQ(undoCaption(), QStringLiteral("Undo Line Spacing"));
  press(Qt::Key_Up);
  EXPECT_TRUE(QTest::qWaitFor([this] { return bar->ButtonSelected(QStringLiteral("left")); }, 3000));
  EXPECT_FALSE(bar->ButtonSelected(QStringLiteral("center")));
  press(Qt::Key_Down);
  EXPECT_TRUE(QTest::qWaitFor([this] { return bar->ButtonSelected(QStringLiteral("center")); }, 3000));
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(script->SelAlignment, 0);
  EXPECT_EQ(script->SelLineSpacing, script->getLineSpacing(script->SelElement));
}
