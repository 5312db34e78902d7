// Replace All in an editor of the real main window: the window's history takes the one step, the
// status bar shows its sections again afterwards, and the project keeps saving its steps.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace {

class WindowReplace : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes.append(r); };
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    MainWindowTest::TearDown();
  }
  QList<Methods::MsgBoxRequest> boxes;
};

}  // namespace

TEST_F(WindowReplace, TheTitlePageTakesItsReplacementsAsOneStepOfTheWindow) {
  view(4);
  CanvasField* f = main->TPField();
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(30, 20));
  QApplication::processEvents();
  // Typed before the page's own lines; the first letter is made a capital.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("the cat and the Cat"));
  QApplication::processEvents();
  ASSERT_TRUE(f->Text.startsWith(QStringLiteral("The cat and the Cat\r"))) << f->Text.toStdString();
  const QString rest = f->Text.mid(19);
  Methods::ProjectModified = false;

  f->replaceAll(QStringLiteral("cat"), QStringLiteral("dog"), true, false, QStringLiteral("Find"));
  EXPECT_EQ(f->Text, QStringLiteral("The dog and the Dog") + rest);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.last().explanation, QStringLiteral("\"cat\" was replaced by \"dog\" 2 times."));
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(Methods::updatingScenes) << "the step saving is never held back by the run";
  StatusBarClass* bar = main->StatusBar();
  EXPECT_FALSE(bar->ProgressActive) << "the status bar shows its sections again";
  ASSERT_FALSE(main->uMgr.actions.isEmpty());
  EXPECT_EQ(main->uMgr.actions.last()->menuText, QStringLiteral("Replace All"));

  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f->Text, QStringLiteral("The cat and the Cat") + rest) << "the Edit menu's Undo takes the whole run back";
}
