// What an editor asks of its window goes to the window it sits on, and only when that window is
// a host: the end of an undo, a stale scene list, the step rows.
#include <QMainWindow>
#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "controls/ListBox.h"
#include "undo/UndoableListbox.h"

namespace {

// An editor that lets the test ask what it asks its window.
class AskingField : public EditField {
 public:
  using CanvasField::requestSceneListUpdate;
  using CanvasField::runSlugTimer;
  using CanvasField::stepRows;
};

class CanvasFieldHostTest : public EditEditor {
 protected:
  // An asking editor on the test's host window.
  AskingField* openAsking() {
    open();
    auto* field = new AskingField;
    host->layout()->addWidget(field);
    return field;
  }
};

TEST_F(CanvasFieldHostTest, EveryUndoAndRedoEndTellsTheHostWhichEditorItWas) {
  open({}, true);
  load(QStringLiteral("one"));
  type(QStringLiteral("x"));
  f->EndCurrentAction();
  g->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(g, QStringLiteral("y"));
  g->EndCurrentAction();
  host->undoEnds.clear();
  host->_EditUndo_Action();
  host->_EditUndo_Action();
  host->_EditRedo_Action();
  EXPECT_EQ(host->undoEnds, (QList<CanvasField*>{g, f, f}));
}

TEST_F(CanvasFieldHostTest, AStaleSceneListIsReportedToTheHost) {
  AskingField* field = openAsking();
  field->requestSceneListUpdate();
  field->requestSceneListUpdate();
  EXPECT_EQ(host->sceneListRequests, 2);
}

TEST_F(CanvasFieldHostTest, TheStepRowsAreTheHostsAndNoneWithoutOne) {
  AskingField* field = openAsking();
  EXPECT_EQ(field->stepRows(), nullptr);
  ListBox rows(StepRow::ColumnCount, host);
  host->rows = &rows;
  EXPECT_EQ(field->stepRows(), &rows);
}

// An editor on a window that is no host asks nothing of it, and its undo still works.
TEST_F(CanvasFieldHostTest, AnEditorOnAWindowThatIsNoHostGoesWithout) {
  class Plain : public QMainWindow, public UndoWindow {};
  Plain window;
  auto* field = new AskingField;
  field->Multiline = field->Styled = field->AllowSelection = field->Undoable = true;
  field->TextFont = QStringLiteral("Courier Prime");
  field->TextSize = 12;
  window.setCentralWidget(field);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  field->setFocus(Qt::OtherFocusReason);
  field->setTextAndStyle(QStringLiteral("one"), QString());
  field->updateCharPos(4, true);
  QTest::keyClicks(field, QStringLiteral("x"));
  field->EndCurrentAction();
  EXPECT_EQ(field->stepRows(), nullptr);
  field->requestSceneListUpdate();
  field->runSlugTimer(5);
  window._EditUndo_Action();
  EXPECT_EQ(field->Text, QStringLiteral("one"));
}

}  // namespace
