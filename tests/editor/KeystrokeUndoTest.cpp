// Keystroke undo records through real key events: runs of typing and of Backspace and Delete
// become single steps of the window's history, Return ends a typing run, smart delete widens a
// selection by a space, another editor's record closes the run, and each step undoes and redoes.
#include "EditTestSupport.h"

namespace {

const QChar CR(13);

class KeystrokeUndo : public EditEditor {};

TEST_F(KeystrokeUndo, ATypingRunIsOneStepThatUndoesAndRedoes) {
  open();
  load(QString());
  QAction undoItem, redoItem;
  UndoStack::setMenuItems(&undoItem, &redoItem, nullptr);
  type(QStringLiteral("abc"));
  key(Qt::Key_Left);
  ASSERT_EQ(history().actions.size(), 1);
  const ChangeActionRef run = last();
  EXPECT_EQ(run->menuText, QStringLiteral("Typing"));
  EXPECT_EQ(run->pos, 1);
  EXPECT_EQ(run->newContents.toString(), QStringLiteral("abc"));
  EXPECT_EQ(run->oldContents.toString(), QString());
  EXPECT_TRUE(run->oldStyle.isEmpty());
  ASSERT_EQ(run->newStyle.size(), 3);
  // Closed: the record holds copies, not the text's own records.
  for (int i = 0; i < 3; ++i) EXPECT_NE(run->newStyle.at(i), f->props[i + 1]);
  EXPECT_EQ(f->typingAction, nullptr);
  history().HasUndo();
  EXPECT_EQ(undoItem.text(), QStringLiteral("Undo Typing"));

  history().Undo();
  EXPECT_EQ(f->Text, QString());
  history().Redo();
  EXPECT_EQ(f->Text, QStringLiteral("abc"));
  expectModelInvariant(*f);
  UndoStack::setMenuItems(nullptr, nullptr, nullptr);
}

TEST_F(KeystrokeUndo, ReturnAfterOtherCharactersEndsTheRun) {
  open();
  load(QString());
  type(para("abc|"));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->newContents.toString(), para("abc|"));
  EXPECT_EQ(last()->newStyle.size(), 4);
  EXPECT_EQ(f->typingAction, nullptr);
  type(QStringLiteral("d"));
  EXPECT_EQ(history().actions.size(), 2);

  load(QString());
  history().Reset();
  type(para("||ab|"));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->newContents.toString(), para("||ab|"));
  EXPECT_EQ(f->typingAction, nullptr);
}

TEST_F(KeystrokeUndo, TypingOverASelectionRecordsItAndUndoSelectsItAgain) {
  open();
  load(QStringLiteral("1xyz2"), styleRecord(1, false, 0, true) + styleRecord(2, true, 0, false, true) +
                                     styleRecord(5, false, 0, false, false));
  select(2, 3);
  type(QStringLiteral("a"));
  ASSERT_EQ(history().actions.size(), 1);
  const ChangeActionRef run = last();
  EXPECT_EQ(run->oldContents.toString(), QStringLiteral("xyz"));
  ASSERT_EQ(run->oldStyle.size(), 3);
  EXPECT_TRUE(run->oldStyle.at(0)->bold);
  EXPECT_TRUE(run->isSelected);
  key(Qt::Key_Right);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("1xyz2"));
  EXPECT_TRUE(f->props[3]->bold);
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_EQ(f->SelLength, 3);
  expectModelInvariant(*f);
}

TEST_F(KeystrokeUndo, OvertypeRecordsTheOverwrittenCharacters) {
  open([](EditField& e) { e.AllowOverType = true; });
  load(QStringLiteral("xyz"));
  key(Qt::Key_Insert);
  type(QStringLiteral("ab"));
  EXPECT_EQ(f->Text, QStringLiteral("abz"));
  ASSERT_NE(f->typingAction, nullptr);
  EXPECT_EQ(f->typingAction->oldContents.toString(), QStringLiteral("xy"));
  EXPECT_EQ(f->typingAction->oldStyle.size(), 2);
  type(QStringLiteral("cd"));  // past the end nothing more is overwritten
  EXPECT_EQ(f->typingAction->oldContents.toString(), QStringLiteral("xyz"));
  EXPECT_EQ(f->typingAction->newContents.toString(), QStringLiteral("abcd"));
  f->EndCurrentAction();
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("xyz"));
}

TEST_F(KeystrokeUndo, BackspaceAndDeleteRuns) {
  open();
  load(QStringLiteral("hello"));
  caretAt(6);
  for (int i = 0; i < 3; ++i) key(Qt::Key_Backspace);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Delete"));
  EXPECT_EQ(last()->pos, 3);
  EXPECT_EQ(last()->oldContents.toString(), QStringLiteral("llo"));
  EXPECT_EQ(last()->oldStyle.size(), 3);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("hello"));

  load(QStringLiteral("hello"));
  history().Reset();
  for (int i = 0; i < 3; ++i) key(Qt::Key_Delete);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->pos, 1);
  EXPECT_EQ(last()->oldContents.toString(), QStringLiteral("hel"));

  // Delete then Backspace around the caret: one record in text order.
  load(QStringLiteral("abcd"));
  history().Reset();
  caretAt(3);
  key(Qt::Key_Delete);
  key(Qt::Key_Backspace);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->pos, 2);
  EXPECT_EQ(last()->oldContents.toString(), QStringLiteral("bc"));
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("abcd"));
  expectModelInvariant(*f);
}

TEST_F(KeystrokeUndo, NothingToDeleteRecordsNothingAndClosesTheDeleteRun) {
  open();
  load(QStringLiteral("ab"));
  caretAt(3);
  key(Qt::Key_Backspace);
  ASSERT_NE(f->deletingAction, nullptr);
  key(Qt::Key_Delete);  // at the end: nothing to delete
  EXPECT_EQ(f->deletingAction, nullptr);
  EXPECT_EQ(history().actions.size(), 1);
  caretAt(1);
  key(Qt::Key_Backspace);
  EXPECT_EQ(history().actions.size(), 1);
  EXPECT_EQ(f->Text, QStringLiteral("a"));
}

TEST_F(KeystrokeUndo, SmartDeleteTakesANeighbouringSpace) {
  open();
  struct Case {
    const char* text;
    int start, length;
    const char* expected;
  };
  for (const Case& c : {Case{"one two three", 5, 3, "one three"}, Case{"one two", 5, 3, "one"}}) {
    load(QString::fromLatin1(c.text));
    select(c.start, c.length);
    key(Qt::Key_Backspace);
    EXPECT_EQ(f->Text, QString::fromLatin1(c.expected)) << c.text;
    history().Undo();
    EXPECT_EQ(f->Text, QString::fromLatin1(c.text));
  }
}

TEST_F(KeystrokeUndo, AnEditorWithoutUndoRecordsNothingAndWidensNothing) {
  open([](EditField& e) { e.Undoable = false; });
  load(QStringLiteral("one two three"));
  select(5, 3);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f->Text, QStringLiteral("one  three"));
  type(QStringLiteral("x"));
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_EQ(f->typingAction, nullptr);
}

TEST_F(KeystrokeUndo, AnotherEditorsRecordClosesTheRun) {
  open({}, true);
  load(QString());
  type(QStringLiteral("ab"));
  const ChangeActionRef open = f->typingAction;
  ASSERT_NE(open, nullptr);
  g->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->typingAction, nullptr);
  QTest::keyClicks(g, QStringLiteral("z"));
  ASSERT_EQ(history().actions.size(), 2);
  // The first run was re-saved as a copy that shares no record with the text.
  EXPECT_NE(entry(0), open);
  EXPECT_EQ(entry(0)->newContents.toString(), QStringLiteral("ab"));
  EXPECT_NE(entry(0)->newStyle.at(0), f->props[1]);
}

TEST_F(KeystrokeUndo, AKeyOutsideTheTypingSetClosesTheRun) {
  open();
  load(QString());
  type(QStringLiteral("ab"));
  ASSERT_NE(f->typingAction, nullptr);
  key(Qt::Key_Tab);
  EXPECT_EQ(f->typingAction, nullptr);
  EXPECT_EQ(last()->newContents.toString(), QStringLiteral("ab"));
}

}  // namespace
