// The key dispatcher driven by real key events: the host's veto, the digit-only and read-only
// filters, Enter and Tab, overtype, and the Command keys, including Command+Shift keystrokes that
// act once.
#include "KeyTestSupport.h"

namespace {

const QChar CR(13);

class KeyDispatch : public KeyEditor {};

TEST_F(KeyDispatch, HostVetoRefusesTheKeyBeforeAnythingElse) {
  open(300, 200);
  load(QStringLiteral("abc"));
  caretAt(4);
  QStringList asked;
  f->KeyNotValid = [&](CanvasField* c, const QString& k) {
    asked << k;
    EXPECT_FALSE(c->typing);
    return k == QStringLiteral("x") || k == QString(QChar(28));
  };
  keyDowns = 0;
  QTest::keyClicks(f, QStringLiteral("xy"));
  key(Qt::Key_Left);
  EXPECT_EQ(f->Text, QStringLiteral("abcy"));
  EXPECT_EQ(f->SelStart, 5) << "the refused Left moved nothing";
  EXPECT_EQ(keyDowns, 1);
  EXPECT_EQ(asked, QStringList({"x", "y", QString(QChar(28))}));
  EXPECT_FALSE(f->Event_KeyDown(QStringLiteral("x")));
  EXPECT_FALSE(f->typing);
}

TEST_F(KeyDispatch, DigitOnlyEditorsTakeDigitsAndEditingKeysOnly) {
  open(300, 200, [](KeyField& k) { k.DigitOnly = true; });
  load(QStringLiteral("12\r34"));
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool taken;
  };
  const Case cases[] = {
      {Qt::Key_7, Qt::NoModifier, true},         {Qt::Key_Tab, Qt::NoModifier, true},
      {Qt::Key_Backspace, Qt::NoModifier, true}, {Qt::Key_Delete, Qt::NoModifier, true},
      {Qt::Key_Left, Qt::NoModifier, true},      {Qt::Key_Right, Qt::NoModifier, true},
      {Qt::Key_Home, Qt::NoModifier, true},      {Qt::Key_End, Qt::NoModifier, true},
      {Qt::Key_Return, Qt::NoModifier, true},    {Qt::Key_A, Qt::NoModifier, false},
      {Qt::Key_Enter, Qt::KeypadModifier, false}, {Qt::Key_Up, Qt::NoModifier, false},
      {Qt::Key_Down, Qt::NoModifier, false},     {Qt::Key_PageUp, Qt::NoModifier, false},
      {Qt::Key_PageDown, Qt::NoModifier, false},
  };
  for (const Case& c : cases) {
    caretAt(3);
    const QString before = f->Text;
    keyDowns = 0;
    key(c.key, c.modifiers);
    EXPECT_EQ(keyDowns, c.taken ? 1 : 0) << c.key;
    if (!c.taken) {
      EXPECT_EQ(f->Text, before) << c.key;
      EXPECT_EQ(f->SelStart, 3) << c.key;
    }
    EXPECT_FALSE(f->typing) << "the caret goes on blinking after " << c.key;
  }
}

TEST_F(KeyDispatch, ReadOnlyEditorsMoveTheCaretAndRefuseEdits) {
  open(300, 200, [](KeyField& k) { k.ReadOnly = true; });
  load(QStringLiteral("read only"));
  caretAt(1);
  keyDowns = 0;
  key(Qt::Key_Right);
  EXPECT_EQ(f->SelStart, 2);
  key(Qt::Key_Tab);
  EXPECT_EQ(keyDowns, 2);
  key(Qt::Key_A);
  key(Qt::Key_Backspace);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(keyDowns, 2);
  EXPECT_EQ(f->Text, QStringLiteral("read only"));
  EXPECT_FALSE(f->props[2]->bold);
  // Command with an arrow still moves by words, to the start of the next one.
  key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(f->SelStart, 6);
}

TEST_F(KeyDispatch, EnterIsReturnAndOneLineEditorsHandOnReturnAndTab) {
  open(300, 200, [](KeyField& k) { k.ScriptFormat = true; });
  // Return splits an Action paragraph at the caret.
  loadElements(*f, {{2, QStringLiteral("ab")}});
  caretAt(2);
  key(Qt::Key_Enter, Qt::KeypadModifier);
  key(Qt::Key_Return);
  EXPECT_EQ(f->Text, QStringLiteral("a\r\rb"));
  expectModelInvariant(*f);

  KeyField line;
  line.TextFont = QStringLiteral("Courier Prime");
  int changes = 0;
  line.ChangeField = [&](CanvasField*) { ++changes; };
  line.Event_Open();
  for (const QString& k : {QString(QChar(13)), QString(QChar(3)), QString(QChar(9))})
    EXPECT_TRUE(line.Event_KeyDown(k));
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(line.Text.isEmpty());
}

TEST_F(KeyDispatch, TabInAPlainEditorTypesNothingButIsTaken) {
  open(300, 200);
  load(QStringLiteral("ab"));
  caretAt(2);
  keyDowns = 0;
  EXPECT_TRUE(f->Event_KeyDown(QString(QChar(9))));
  EXPECT_EQ(f->Text, QStringLiteral("ab"));
  EXPECT_EQ(keyDowns, 1);
}

TEST_F(KeyDispatch, HelpKeyTogglesOvertypeWhereAllowed) {
  open(300, 200);
  load(QStringLiteral("abc"));
  key(Qt::Key_Insert);
  EXPECT_FALSE(f->OverType) << "not allowed";
  f->AllowOverType = true;
  key(Qt::Key_Insert);
  EXPECT_TRUE(f->OverType);
  f->AllowOverType = false;
  key(Qt::Key_Insert);
  EXPECT_FALSE(f->OverType) << "switched off whatever the setting";
}

// ---- Command keys ----

TEST_F(KeyDispatch, CommandBTogglesBoldOfTheSelectionAndTypesNothing) {
  open(300, 200);
  load(QStringLiteral("one two"));
  f->setSelection(1, 3, true);
  f->renderSelection();
  selChanges = keyDowns = 0;
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(f->Text, QStringLiteral("one two"));
  EXPECT_TRUE(f->props[1]->bold && f->props[3]->bold);
  EXPECT_FALSE(f->props[4]->bold);
  EXPECT_TRUE(f->SelBold);
  EXPECT_GE(selChanges, 1);
  EXPECT_EQ(keyDowns, 1);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_FALSE(f->props[2]->bold);
  EXPECT_FALSE(Keyboard::AsyncCommandKey()) << "the release was followed";
}

TEST_F(KeyDispatch, CommandKeysMoveByWordsAndParagraphs) {
  open(400, 200);
  load(QStringLiteral("one two\rthree"));
  caretAt(1);
  struct Case {
    Qt::Key key;
    int selStart;
  };
  // Right goes to the start of the next word, Left to the start of this or the previous one.
  for (const Case c : {Case{Qt::Key_Right, 5}, Case{Qt::Key_Right, 9}, Case{Qt::Key_Left, 5},
                       Case{Qt::Key_Down, 8}, Case{Qt::Key_Down, 14}, Case{Qt::Key_Up, 9}, Case{Qt::Key_Up, 1},
                       Case{Qt::Key_End, 14}, Case{Qt::Key_Home, 1}}) {
    key(c.key, Qt::ControlModifier);
    EXPECT_EQ(f->SelStart, c.selStart) << c.key;
  }
  // Command+Backspace takes the word before the caret.
  caretAt(8);
  key(Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(f->Text, QStringLiteral("one \rthree"));
  expectModelInvariant(*f);
}

TEST_F(KeyDispatch, CommandShiftDigitAppliesTheElementShortcutOnce) {
  open(500, 200, [](KeyField& k) { k.ScriptFormat = true; });
  loadElements(*f, {{2, QStringLiteral("Mary walks in.")}});
  caretAt(3);
  modified = 0;
  // Shortcut 3 is the Character element.
  key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f->props[1]->element, 3);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(f->Text, QStringLiteral("Mary walks in."));
  // Without Shift the digit starts a paragraph of its element after the caret's one.
  key(Qt::Key_5, Qt::ControlModifier);
  EXPECT_EQ(f->props[1]->element, 3);
  EXPECT_EQ(f->Text, QStringLiteral("Mary walks in.\r"));
  EXPECT_EQ(f->props[15]->element, 5);
}

TEST_F(KeyDispatch, CommandShiftKeypadPlusZoomsOneStep) {
  open(700, 300, [](KeyField& k) {
    k.ScriptFormat = true;
    k.PrintWrap = true;
  });
  loadElements(*f, {{2, QStringLiteral("Mary walks in.")}});
  ASSERT_FLOAT_EQ(f->Zoom, 1.0f);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(f->Zoom, 1.25f);
  EXPECT_EQ(updates, QStringList({"Zoom"}));
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(f->Zoom, 1.5f);
  key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(f->Zoom, 1.25f);
  EXPECT_EQ(updates.size(), 3);
}

TEST_F(KeyDispatch, KeypadZoomNeedsPrintWrap) {
  open(400, 200);
  load(QStringLiteral("text"));
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(f->Zoom, 1.0f);
  EXPECT_TRUE(updates.isEmpty());
}

TEST_F(KeyDispatch, FunctionKeyAppliesItsShortcutInScripts) {
  open(500, 200, [](KeyField& k) { k.ScriptFormat = true; });
  loadElements(*f, {{2, QStringLiteral("Mary walks in.")}});
  f->elementDict.insert(QStringLiteral("TransitionSK"), 10);  // F1
  caretAt(2);
  key(Qt::Key_F1);
  // A paragraph with text: a Transition paragraph follows it.
  EXPECT_EQ(f->props[1]->element, 2);
  EXPECT_EQ(f->Text, QStringLiteral("Mary walks in.\r"));
  EXPECT_EQ(f->props[15]->element, 6);
}

TEST_F(KeyDispatch, AutoCapitalisationStartsSentencesAndParagraphs) {
  open(400, 200);
  load(QStringLiteral("Done. a.. b\rx"));
  struct Case {
    int caret;
    QString expected;
  };
  // Paragraph starts by the text alone; a sentence end counts only when it was typed (the typed
  // sequences are in AutoCapitalizeTest).
  for (const Case& c : {Case{1, "Q"}, Case{7, "q"}, Case{6, "q"}, Case{11, "q"}, Case{13, "Q"}, Case{14, "q"}}) {
    f->SelStart = c.caret;
    EXPECT_EQ(f->autoCapitalize(QStringLiteral("q")), c.expected) << c.caret;
  }
  EXPECT_EQ(f->autoCapitalize(QStringLiteral("7")), QStringLiteral("7"));
}

}  // namespace
