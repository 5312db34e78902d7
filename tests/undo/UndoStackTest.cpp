// The undo history: recording, undoing by reverse-and-replace, redo, the saved position, the
// limit, the Edit menu texts, paired font changes and resets.
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "UndoTestSupport.h"
#include "editor/CanvasField.h"
#include "editor/ChangeAction.h"

namespace {

class UndoStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Changed = [this] { ++window.changedCount; };
  }
  MenuItems menu;
  TestWindow window;
  ValueControl* control = new ValueControl(&window);
  UndoStack& stack = window.uMgr;
};

TEST_F(UndoStackTest, WorkedSequenceWithMenuTextsDirtyFlagAndSavedPosition) {
  control->set(1, QStringLiteral("A"));
  EXPECT_EQ(stack.index, 0);
  EXPECT_TRUE(stack.HasChanged());
  auto b = control->set(2, QStringLiteral("B"));
  EXPECT_EQ(stack.actions.size(), 2);
  EXPECT_EQ(stack.index, 1);
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo B"));
  EXPECT_EQ(menu.redo.text(), QStringLiteral("Can't Redo"));

  window.ClearChangeFlags();
  EXPECT_EQ(stack.savedIndex(), 1);
  EXPECT_FALSE(stack.HasChanged());

  stack.Undo();  // B's reverse takes B's place and its words
  EXPECT_EQ(control->value, 1);
  EXPECT_EQ(stack.index, 0);
  EXPECT_EQ(stack.actions.size(), 2);
  EXPECT_NE(stack.actions[1], b);
  EXPECT_EQ(stack.actions[1]->menuText, QStringLiteral("B"));
  EXPECT_EQ(menu.redo.text(), QStringLiteral("Redo B"));
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo A"));
  EXPECT_TRUE(stack.HasChanged());

  stack.Redo();
  EXPECT_EQ(control->value, 2);
  EXPECT_EQ(stack.index, 1);
  EXPECT_FALSE(stack.HasChanged());
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo B"));

  stack.Undo();
  control->set(5, QStringLiteral("C"));  // the saved position goes with the dropped redo entry
  EXPECT_TRUE(stack.dirty);
  EXPECT_EQ(stack.actions.size(), 2);
  EXPECT_EQ(stack.actions[1]->menuText, QStringLiteral("C"));
  stack.Undo();
  EXPECT_TRUE(stack.HasChanged());
  stack.Redo();
  EXPECT_TRUE(stack.HasChanged());
  window.ClearChangeFlags();
  EXPECT_FALSE(stack.HasChanged());
}

TEST_F(UndoStackTest, EmptyHistoryDoesNothingButStillTellsTheWindow) {
  window.Event_EnableMenuItems();
  EXPECT_FALSE(menu.undo.isEnabled());
  EXPECT_FALSE(menu.redo.isEnabled());
  EXPECT_FALSE(menu.save.isEnabled());
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Can't Undo"));
  EXPECT_EQ(menu.redo.text(), QStringLiteral("Can't Redo"));
  const int before = window.changedCount;
  stack.Undo();
  stack.Redo();
  EXPECT_EQ(window.changedCount, before + 2);
  EXPECT_EQ(stack.index, -1);
}

TEST_F(UndoStackTest, MenuEnablingFollowsTheHistory) {
  control->set(1, QStringLiteral("Typing"));
  window.Event_EnableMenuItems();
  EXPECT_TRUE(menu.undo.isEnabled());
  EXPECT_TRUE(menu.save.isEnabled());
  EXPECT_FALSE(menu.redo.isEnabled());
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo Typing"));
  window._EditUndo_Action();
  window.Event_EnableMenuItems();
  EXPECT_FALSE(menu.undo.isEnabled());
  EXPECT_FALSE(menu.save.isEnabled());
  EXPECT_TRUE(menu.redo.isEnabled());
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Can't Undo"));
  EXPECT_EQ(menu.redo.text(), QStringLiteral("Redo Typing"));
  // An action without words still reads "Undo " with its blank.
  window._EditRedo_Action();
  control->set(2, QString());
  stack.HasUndo();
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo "));
  // Closing any undo window resets the texts; the next menu update puts them back.
  window.Event_Close();
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Can't Undo"));
  window.Event_EnableMenuItems();
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo "));
}

TEST_F(UndoStackTest, UndoLimitDropsTheOldestAndLosesTheSavedPosition) {
  struct {
    int limit, changes, expectedEntries, expectedIndex;
    bool dirty;
  } cases[] = {{3, 4, 3, 2, true}, {3, 3, 3, 2, false}, {0, 6, 6, 5, false}, {1, 2, 1, 0, true}};
  for (const auto& c : cases) {
    TestWindow w;
    auto* v = new ValueControl(&w);
    w.SetUndoLimit(c.limit);
    for (int i = 1; i <= c.changes; ++i) v->set(i, QString::number(i));
    EXPECT_EQ(w.uMgr.actions.size(), c.expectedEntries) << c.limit << "/" << c.changes;
    EXPECT_EQ(w.uMgr.index, c.expectedIndex) << c.limit << "/" << c.changes;
    EXPECT_EQ(w.uMgr.dirty, c.dirty) << c.limit << "/" << c.changes;
    EXPECT_EQ(w.uMgr.actions.last()->menuText, QString::number(c.changes));
  }
  // A lower limit takes effect at the next new change, all at once.
  for (int i = 1; i <= 5; ++i) control->set(i, QString::number(i));
  window.ClearChangeFlags();
  window.SetUndoLimit(2);
  EXPECT_EQ(stack.actions.size(), 5);
  control->set(9, QStringLiteral("9"));
  EXPECT_EQ(stack.actions.size(), 2);
  EXPECT_EQ(stack.actions[0]->menuText, QStringLiteral("5"));
  stack.Undo();
  EXPECT_TRUE(stack.HasChanged());  // the saved position can no longer be reached
}

TEST_F(UndoStackTest, AnotherProviderClosesTheOpenActionFirst) {
  auto* other = new ValueControl(&window);
  control->set(1, QStringLiteral("Typing"));
  control->set(2, QStringLiteral("Typing"));
  EXPECT_EQ(control->endCalls, 0);
  other->set(1, QStringLiteral("Cell"));
  EXPECT_EQ(control->endCalls, 1);
  EXPECT_EQ(other->endCalls, 0);
}

TEST_F(UndoStackTest, RecordWhileUndoingKeepsTheWordsOfTheEntryItReplaces) {
  control->set(1, QStringLiteral("Typing"));
  stack.Undo();
  EXPECT_EQ(stack.actions[0]->menuText, QStringLiteral("Typing"));  // the reverse was recorded with no words
}

TEST_F(UndoStackTest, ResizeUndoTakesBackTheLastEntries) {
  control->set(1, QStringLiteral("A"));
  control->set(2, QStringLiteral("Replace All"));
  const int changed = window.changedCount;
  stack.resizeUndo(1);
  EXPECT_EQ(stack.actions.size(), 1);
  EXPECT_EQ(stack.index, 0);
  EXPECT_EQ(window.changedCount, changed + 1);
  stack.HasUndo();
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Undo A"));
  for (int count : {2, 0, -1}) {
    stack.resizeUndo(count);
    EXPECT_EQ(stack.actions.size(), 1) << count;
  }
  EXPECT_EQ(window.changedCount, changed + 1);
}

TEST_F(UndoStackTest, ResetEmptiesButKeepsDirtyUntilMarkedSaved) {
  control->set(1, QStringLiteral("A"));
  window.ClearChangeFlags();
  stack.Undo();
  control->set(2, QStringLiteral("B"));
  ASSERT_TRUE(stack.dirty);
  stack.Reset();
  EXPECT_TRUE(stack.actions.isEmpty());
  EXPECT_EQ(stack.index, -1);
  EXPECT_TRUE(stack.dirty);
  EXPECT_EQ(menu.undo.text(), QStringLiteral("Can't Undo"));
  EXPECT_EQ(menu.redo.text(), QStringLiteral("Can't Redo"));
  window.ResetUndo();
  EXPECT_FALSE(stack.HasChanged());
  EXPECT_FALSE(window.PromptToSaveChanges());  // nothing to ask: no dialog shows
}

// Every editor of the window forgets its open typing record when the history is reset: a later
// keystroke must never add to a record that is no longer in the history.
TEST_F(UndoStackTest, ResetMakesEveryEditorForgetItsOpenTypingRecord) {
  struct OpenRecordField : CanvasField {
    using CanvasField::CanvasField;
    using CanvasField::deletingAction;
    using CanvasField::typingAction;
  };
  auto* first = new OpenRecordField(&window);
  auto* nested = new QWidget(&window);
  auto* second = new OpenRecordField(nested);
  for (OpenRecordField* field : {first, second}) {
    field->typingAction = std::make_shared<ChangeAction>();
    field->deletingAction = std::make_shared<ChangeAction>();
    field->FireModifiedEvent(std::make_shared<ChangeAction>(), QStringLiteral("Typing"));
    field->typingAction = std::make_shared<ChangeAction>();  // typing goes on after the record
  }
  window.ResetUndo();
  for (OpenRecordField* field : {first, second}) {
    EXPECT_EQ(field->typingAction, nullptr);
    EXPECT_EQ(field->deletingAction, nullptr);
  }
  // Reset of the stack alone, as dialogs call it, does the same.
  first->typingAction = std::make_shared<ChangeAction>();
  stack.Reset();
  EXPECT_EQ(first->typingAction, nullptr);
}

TEST_F(UndoStackTest, UndoingAChangeOnAHiddenPageShowsThatPageFirst) {
  auto* pages = new QStackedWidget(&window);
  auto* first = new ValueControl(pages);
  auto* secondPage = new QWidget;
  pages->addWidget(first);
  pages->addWidget(secondPage);
  auto* onSecond = new ValueControl(secondPage);
  onSecond->set(1, QStringLiteral("Typing"));
  first->set(1, QStringLiteral("Move Scene Card"));
  pages->setCurrentIndex(1);
  stack.Undo();  // this text leaves the view as it is
  EXPECT_EQ(pages->currentIndex(), 1);
  pages->setCurrentIndex(0);
  stack.Undo();
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_EQ(onSecond->value, 0);
}

// A font change of the Outline view records "Font Change" for the title editor and then for the
// outline editor under one change id; one Undo or Redo moves over both, and only over a pair.
TEST_F(UndoStackTest, PairedFontChangeMovesOnlyOverItsOwnPartner) {
  auto* title = new ValueControl(&window, QStringLiteral("TitleField"));
  auto* scene = new ValueControl(&window, QStringLiteral("SceneField"));
  const QString font = QStringLiteral("Font Change");

  // One change through both editors: undone and redone as one.
  const quint64 id = stack.newChangeId();
  title->set(12, font)->changeId = id;
  scene->set(14, font)->changeId = id;
  stack.Undo();
  EXPECT_EQ(title->value, 0);
  EXPECT_EQ(scene->value, 0);
  EXPECT_EQ(stack.index, -1);
  stack.Redo();
  EXPECT_EQ(title->value, 12);
  EXPECT_EQ(scene->value, 14);
  EXPECT_EQ(stack.index, 1);

  // Any other entry above a title font change undoes alone.
  control->set(3, QStringLiteral("Typing"));
  stack.Undo();
  EXPECT_EQ(control->value, 0);
  EXPECT_EQ(scene->value, 14);
  EXPECT_EQ(stack.index, 1);

  // An outline font change of a later, separate change leaves the earlier title change alone.
  TestWindow w2;
  auto* t2 = new ValueControl(&w2, QStringLiteral("TitleField"));
  auto* s2 = new ValueControl(&w2, QStringLiteral("SceneField"));
  t2->set(10, font)->changeId = w2.uMgr.newChangeId();
  s2->set(11, font)->changeId = w2.uMgr.newChangeId();
  w2.uMgr.Undo();
  EXPECT_EQ(s2->value, 0);
  EXPECT_EQ(t2->value, 10);
  EXPECT_EQ(w2.uMgr.index, 0);
  w2.uMgr.Undo();
  w2.uMgr.Redo();
  EXPECT_EQ(t2->value, 10);
  EXPECT_EQ(s2->value, 0);
}

TEST_F(UndoStackTest, AFailedUndoLeavesTheEntryCurrentAndCarriesTheTrail) {
  control->set(1, QStringLiteral("A"));
  control->failUndo = true;
  try {
    window._EditUndo_Action();
    FAIL() << "no failure";
  } catch (const platform::RuntimeException& e) {
    EXPECT_EQ(e.trail(), (QStringList{QStringLiteral("UndoStack.Undo"), QStringLiteral("UndoWindow.EditUndo")}));
  }
  EXPECT_EQ(stack.index, 0);
  EXPECT_FALSE(stack.isUndoing());
  control->failUndo = false;
  stack.Undo();
  EXPECT_EQ(control->value, 0);
  control->failUndo = true;
  EXPECT_THROW(stack.Redo(), platform::RuntimeException);
  EXPECT_EQ(stack.index, -1);  // still a redo entry
  EXPECT_FALSE(stack.isUndoing());
}

}  // namespace
