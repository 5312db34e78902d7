// The main window's Edit menu acts on the editor that has the keyboard focus, from the menu and
// from its shortcuts.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"

namespace {

class EditMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::loadKnownFonts();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    QGuiApplication::clipboard()->clear();
    main = OutlineWindow::instance();
    field = new CanvasField(main);
    field->setObjectName(QStringLiteral("TestField"));
    field->Multiline = true;
    field->Styled = true;
    field->AllowSelection = true;
    field->Undoable = true;
    field->TextFont = QStringLiteral("Courier Prime");
    field->setGeometry(10, 40, 300, 120);
    main->resize(800, 600);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    field->setTextAndStyle(QStringLiteral("Hello there"), QString());
    field->setFocus();
    QApplication::processEvents();
  }
  void TearDown() override {
    OutlineWindow::destroy();
    App::destroy();
  }
  QAction* item(const char* name) { return main->findChild<QAction*>(QString::fromLatin1(name)); }

  OutlineWindow* main = nullptr;
  CanvasField* field = nullptr;
};

}  // namespace

TEST_F(EditMenu, ItemsActOnTheFocusedEditor) {
  ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), field);
  for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    ASSERT_NE(item(name), nullptr) << name;

  item("EditSelectAll")->trigger();
  EXPECT_EQ(field->SelLength, 11);

  item("EditCopy")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hello there"));
  item("EditClear")->trigger();
  EXPECT_EQ(field->Text, QString());
  item("EditPaste")->trigger();
  EXPECT_EQ(field->Text, QStringLiteral("Hello there"));
}

TEST_F(EditMenu, ShortcutsReachTheEditorAndEnablingFollowsItsState) {
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(field->SelLength, 11);
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field->Text, QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hello there"));
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->Text, QStringLiteral("Hello there"));

  // Opening the menu decides what is enabled: nothing selected, so no Cut, Copy or Clear.
  QMenu* menu = item("EditCut")->associatedObjects().isEmpty()
                    ? nullptr
                    : qobject_cast<QMenu*>(item("EditCut")->associatedObjects().first());
  ASSERT_NE(menu, nullptr);
  Q_EMIT menu->aboutToShow();
  EXPECT_FALSE(item("EditCut")->isEnabled());
  EXPECT_FALSE(item("EditCopy")->isEnabled());
  EXPECT_TRUE(item("EditPaste")->isEnabled());
  EXPECT_TRUE(item("EditSelectAll")->isEnabled());
  Q_EMIT menu->aboutToHide();
  // A shortcut with nothing to act on changes nothing.
  QGuiApplication::clipboard()->setText(QStringLiteral("other"));
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("other"));
}

TEST_F(EditMenu, UndoAndRedoTakeBackAnEditorsChangesUnderTheirNames) {
  ASSERT_NE(item("EditUndo"), nullptr);
  ASSERT_NE(item("EditRedo"), nullptr);
  field->updateCharPos(12, true);
  QTest::keyClicks(field, QStringLiteral(" you"));
  field->setSelection(1, 5, true);
  QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
  ASSERT_TRUE(field->props[1]->bold);
  main->uMgr.HasUndo();
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Bold"));

  item("EditUndo")->trigger();
  EXPECT_FALSE(field->props[1]->bold);
  main->uMgr.HasUndo();
  main->uMgr.HasRedo();
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Typing"));
  EXPECT_EQ(item("EditRedo")->text(), QStringLiteral("Redo Bold"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->Text, QStringLiteral("Hello there"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(field->Text, QStringLiteral("Hello there you"));
  item("EditRedo")->trigger();
  EXPECT_TRUE(field->props[1]->bold);
  EXPECT_EQ(main->uMgr.actions.size(), 2);
}
