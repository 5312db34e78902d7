// Undo and redo of every kind of editor record through the window's history: the recording of
// keystrokes into runs, each record kind restoring text and records exactly in one history slot
// under its first menu text, the dispatcher's flags and events, and random edits on a generated
// script undone to the start and redone to the end.
#include <QRandomGenerator>

#include "EditTestSupport.h"
#include "ScriptGenerator.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "editor/DragAction.h"
#include "editor/ElementAction.h"
#include "editor/FontAction.h"
#include "editor/FormatAction.h"
#include "editor/StyleAction.h"

namespace {

const QChar CR(13);

class EditorUndo : public EditEditor {
 public:
  // The table of record kinds drives the fixture from its lambdas.
  using EditEditor::caretAt;
  using EditEditor::f;
  using EditEditor::key;
  using EditEditor::select;
  using EditEditor::type;

 protected:
  // Slots the tests fill capture their locals: none may fire while the window closes.
  void TearDown() override {
    if (f) {
      f->SelChange = f->TextChange = f->FieldModified = nullptr;
      f->UndoAction = nullptr;
    }
    EditEditor::TearDown();
  }
  struct State {
    QString text;
    QStringList records;
    QString style;
  };
  State state() const { return {f->Text, recordsOf(*f), f->getStyle()}; }
  void expectState(const State& s, const char* when) {
    EXPECT_EQ(f->Text, s.text) << when;
    EXPECT_EQ(recordsOf(*f), s.records) << when;
    EXPECT_EQ(f->getStyle(), s.style) << when;
    expectModelInvariant(*f);
  }
  QString currentMenuText() { return history().actions.value(history().index)->menuText; }
  QString nextMenuText() { return history().actions.value(history().index + 1)->menuText; }

public:
  // Moves `length` characters from `from` so that they start at `to` of the text without them,
  // as a drag inside the field does, and records the move the way the drag records it.
  void dragMove(int from, int length, int to) {
    auto record = std::make_shared<DragAction>(f, from, 0, f->Text, QString());
    record->oldlength = length;
    record->oldstyle = DragAction::image(f->props);
    record->menuText = QStringLiteral("Drag Text");
    const QString moved = f->Text.mid(from - 1, length);
    const charPropsArray records = f->props.mid(from, length);
    f->Text.remove(from - 1, length);
    f->props.remove(from, length);
    f->Text.insert(to - 1, moved);
    for (int i = 0; i < length; ++i) f->props.insert(to + i, records.at(i));
    f->fullWrap();
    f->setSelection(to, length, true);
    record->newContents = f->Text;
    record->newpos = f->SelStart;
    record->newlength = f->SelLength;
    record->newStyle = DragAction::image(f->props);
    history().Record(record, QString());
  }
};

// ---- The records ----

TEST_F(EditorUndo, RecordsKeepUndoCopiesOfTheFourteenFieldsOnly) {
  charPropsRef source = newCharProps();
  source->bold = source->italic = source->underline = source->strikeout = source->hasStyle = true;
  source->textcolor = QColor(1, 2, 3);
  source->isLineBreak = true;
  source->alignment = 2;
  source->element = 5;
  source->linespacing = 1;
  source->LM = QStringLiteral("1.25");
  source->RM = QStringLiteral("0.50");
  source->spacebefore = 2;
  source->stepNumber = 4;
  source->linenum = 9;
  source->lineStart = source->forceBreak = source->misSpelled = source->unMarked = true;
  source->ID = QStringLiteral("ABCDEFGHIJ");
  source->wordLength = 6;
  const auto expectCopy = [&](const charPropsRef& c) {
    ASSERT_TRUE(c);
    EXPECT_NE(c, source);
    EXPECT_TRUE(c->bold && c->italic && c->underline && c->strikeout && c->hasStyle && c->isLineBreak);
    EXPECT_EQ(c->textcolor, source->textcolor);
    EXPECT_EQ(c->alignment, 2);
    EXPECT_EQ(c->element, 5);
    EXPECT_EQ(c->linespacing, 1.0f);
    EXPECT_EQ(c->LM, QStringLiteral("1.25"));
    EXPECT_EQ(c->RM, QStringLiteral("0.50"));
    EXPECT_EQ(c->spacebefore, 2);
    EXPECT_EQ(c->stepNumber, 4);
    EXPECT_EQ(c->linenum, 0);
    EXPECT_FALSE(c->lineStart || c->forceBreak || c->misSpelled || c->unMarked);
    EXPECT_TRUE(c->ID.isEmpty());
    EXPECT_EQ(c->wordLength, 0);
  };
  const charPropsArray one{source};
  ChangeAction change(nullptr, 3, QStringLiteral("a"), QStringLiteral("b"), one, one, true, 7, 8, source, nullptr);
  expectCopy(change.oldStyle.at(0));
  expectCopy(change.newStyle.at(0));
  expectCopy(change.posBeforeOldProps);
  EXPECT_EQ(change.posBeforeNewProps, nullptr);
  EXPECT_EQ(change.oldStartPos, 7);
  EXPECT_EQ(change.newStartPos, 8);
  expectCopy(DragAction(nullptr, 1, 2, QString(), QString(), one, one, 0, 0).newStyle.at(0));
  expectCopy(StyleAction(nullptr, 1, one, one).oldStyle.at(0));
  expectCopy(FormatAction(nullptr, 1, 0, one, one).oldStyle.at(0));
  expectCopy(ElementAction(nullptr, 1, QString(), QString(), one, one, 0).newStyle.at(0));
  // Changing the source afterwards leaves the records alone.
  source->bold = false;
  EXPECT_TRUE(change.oldStyle.at(0)->bold);
  // A snapshot's first entry is blank whatever the editor's holds.
  const charPropsArray snap = DragAction::image(charPropsArray{source, source});
  ASSERT_EQ(snap.size(), 2);
  EXPECT_FALSE(snap.at(0)->isLineBreak);
  EXPECT_EQ(snap.at(0)->element, 0);

  // The other forms of a text change record.
  const ChangeAction blank(nullptr);
  EXPECT_TRUE(blank.oldContents.isNull() && blank.newContents.isNull());
  EXPECT_EQ(blank.pos, 0);
  EXPECT_FALSE(blank.isSelected);
  EXPECT_TRUE(blank.action.isEmpty() && blank.oldStyle.isEmpty() && blank.newStyle.isEmpty());
  const ChangeAction contents(nullptr, QStringLiteral("before"), QStringLiteral("after"));
  EXPECT_EQ(contents.action, QStringLiteral("Contents"));
  EXPECT_TRUE(contents.menuText.isEmpty());
  ChangeAction changed(nullptr, 4, QStringLiteral("x"));
  changed.Changed(QStringLiteral("y"));
  EXPECT_EQ(changed.pos, 4);
  EXPECT_EQ(changed.oldContents.toString(), QStringLiteral("y"));
  EXPECT_EQ(ChangeAction().ClassName(), QStringLiteral("ChangeAction"));
  EXPECT_EQ(DragAction().ClassName(), QStringLiteral("DragAction"));
  EXPECT_EQ(StyleAction().ClassName(), QStringLiteral("StyleAction"));
  EXPECT_EQ(FontAction().ClassName(), QStringLiteral("FontAction"));
}

// ---- Recording keystrokes ----

TEST_F(EditorUndo, KeystrokesGroupIntoRunsByTheRecordingRules) {
  struct Step {
    const char* keys;  // typed text; "<" Backspace, ">" Delete, "{" Left arrow, "|" Return
  };
  struct Case {
    const char* name;
    const char* text;
    int caret;
    const char* keys;
    QStringList records;  // "menu@pos:old/new" of each history entry, oldest first
    bool runOpen;
  } cases[] = {
      {"typing and Return end the run", "", 1, "abc|", {"Typing@1:/abc|"}, false},
      {"Returns alone keep it open", "", 1, "||x", {"Typing@1:/||x"}, true},
      {"a further Return closes it", "", 1, "||x|", {"Typing@1:/||x|"}, false},
      {"Backspaces join into one Delete", "abcdef", 7, "<<<", {"Delete@4:def/"}, true},
      {"Backspace then Delete", "abcdef", 4, "<>", {"Delete@3:cd/"}, true},
      {"typing, Backspace, typing", "", 1, "ab<c", {"Typing@1:/ab", "Delete@2:b/", "Typing@2:/c"}, true},
      {"an arrow splits two runs", "", 1, "ab{c", {"Typing@1:/ab", "Typing@2:/c"}, true},
      {"nothing to delete records nothing", "ab", 1, "<", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete host;
    open();
    load(para(c.text));
    caretAt(c.caret);
    history().Reset();
    for (const char* k = c.keys; *k; ++k) {
      switch (*k) {
        case '<': key(Qt::Key_Backspace); break;
        case '>': key(Qt::Key_Delete); break;
        case '{': key(Qt::Key_Left); break;
        case '|': key(Qt::Key_Return); break;
        default: type(QString(QLatin1Char(*k)));
      }
    }
    EXPECT_EQ(bool(f->typingAction || f->deletingAction), c.runOpen);
    f->EndCurrentAction();
    QStringList got;
    for (const UndoableActionRef& a : history().actions) {
      const auto r = std::dynamic_pointer_cast<ChangeAction>(a);
      ASSERT_TRUE(r);
      QString one = QStringLiteral("%1@%2:%3/%4").arg(r->menuText).arg(r->pos).arg(r->oldContents.toString(),
                                                                                   r->newContents.toString());
      one.replace(CR, QLatin1Char('|'));
      got << one;
      // Every closed record holds copies: one per character of each run, none of them the text's own.
      EXPECT_EQ(r->oldStyle.size(), r->oldContents.toString().size());
      for (const charPropsRef& copy : r->newStyle + r->oldStyle)
        for (const charPropsRef& own : f->props) EXPECT_NE(copy, own);
    }
    EXPECT_EQ(got, c.records);
  }
}

TEST_F(EditorUndo, SmartDeleteWidensTheSelectionByOneSpace) {
  struct Case {
    const char* text;
    int start, length;
    Qt::Key key;
    const char* result;
    int pos;
    const char* removed;
  } cases[] = {
      {"Hello big world", 7, 3, Qt::Key_Backspace, "Hello world", 7, "big "},
      {"Hello big, world", 7, 3, Qt::Key_Backspace, "Hello, world", 6, " big"},
      {"Hello big world", 11, 5, Qt::Key_Delete, "Hello big", 10, " world"},
      {"Hello big", 1, 5, Qt::Key_Backspace, " big", 1, "Hello"},
      {"a (big) b", 4, 3, Qt::Key_Delete, "a () b", 4, "big"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    load(QString::fromUtf8(c.text));
    history().Reset();
    select(c.start, c.length);
    key(c.key);
    EXPECT_EQ(f->Text, QString::fromUtf8(c.result));
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(last()->pos, c.pos);
    EXPECT_EQ(last()->oldContents.toString(), QString::fromUtf8(c.removed));
    EXPECT_TRUE(last()->isSelected);
    history().Undo();
    EXPECT_EQ(f->Text, QString::fromUtf8(c.text));
    EXPECT_EQ(f->SelStart, c.pos);
    EXPECT_EQ(f->SelLength, int(strlen(c.removed)));
  }
}

TEST_F(EditorUndo, UndoWhileARunIsOpenTakesTheWholeRunAndLeavesNothingOpen) {
  open();
  load(QStringLiteral("x"));
  caretAt(2);
  history().Reset();
  type(QStringLiteral("abc"));
  ASSERT_TRUE(f->typingAction);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("x"));
  EXPECT_EQ(f->typingAction, nullptr);
  EXPECT_EQ(f->SelStart, 2);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(nextMenuText(), QStringLiteral("Typing"));
  history().Redo();
  EXPECT_EQ(f->Text, QStringLiteral("xabc"));
  // The run that was undone is never extended: the next key starts a record of its own.
  history().Undo();
  type(QStringLiteral("z"));
  EXPECT_EQ(f->Text, QStringLiteral("xz"));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->newContents.toString(), QStringLiteral("z"));
  EXPECT_FALSE(history().HasRedo());

  // A Delete run the same way.
  load(QStringLiteral("abcdef"));
  caretAt(7);
  history().Reset();
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("abcdef"));
  EXPECT_EQ(f->deletingAction, nullptr);
  history().Redo();
  EXPECT_EQ(f->Text, QStringLiteral("abcd"));
}

TEST_F(EditorUndo, TypingClosedByAStyleCommandKeepsItsUnstyledCopies) {
  open();
  load(QString());
  type(QStringLiteral("abc"));
  select(1, 3);
  key(Qt::Key_B, Qt::ControlModifier);
  ASSERT_EQ(history().actions.size(), 2);
  EXPECT_EQ(history().actions.at(1)->menuText, QStringLiteral("Bold"));
  history().Undo();
  history().Undo();
  EXPECT_EQ(f->Text, QString());
  history().Redo();
  EXPECT_EQ(f->Text, QStringLiteral("abc"));
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(f->props[p]->bold) << p;
}

// ---- Every record kind undoes and redoes in one slot ----

TEST_F(EditorUndo, EveryRecordKindUndoesAndRedoesExactlyInOneSlot) {
  struct Case {
    const char* name;
    QString menuText;
    std::function<void(EditorUndo&)> change;
  };
  EditorUndo& t = *this;
  const QList<Case> cases = {
      {"typing", QStringLiteral("Typing"),
       [](EditorUndo& u) {
         u.caretAt(4);
         u.type(QStringLiteral("zz"));
         u.key(Qt::Key_Right);
       }},
      {"typing over a selection", QStringLiteral("Typing"),
       [](EditorUndo& u) {
         u.select(2, 6);
         u.type(QStringLiteral("Q"));
         u.key(Qt::Key_Right);
       }},
      {"deletion of a selection", QStringLiteral("Delete"),
       [](EditorUndo& u) {
         u.select(3, 9);
         u.key(Qt::Key_Backspace);
         u.key(Qt::Key_Right);
       }},
      {"cut", QStringLiteral("Cut"),
       [](EditorUndo& u) {
         u.select(2, 4);
         u.f->Cut();
       }},
      {"drag to a later place", QStringLiteral("Drag Text"), [](EditorUndo& u) { u.dragMove(2, 3, 9); }},
      {"drag to an earlier place", QStringLiteral("Drag Text"), [](EditorUndo& u) { u.dragMove(12, 3, 2); }},
      {"bold over mixed characters", QStringLiteral("Bold"),
       [](EditorUndo& u) {
         u.select(1, 12);
         u.key(Qt::Key_B, Qt::ControlModifier);
       }},
      {"strike-out", QStringLiteral("Strikeout"),
       [](EditorUndo& u) {
         u.select(2, 3);
         u.f->ToggleSelectionStrikeOut();
       }},
      {"text colour", QStringLiteral("Text Color"),
       [](EditorUndo& u) {
         u.select(1, 14);
         u.f->SetSelColor(QColor(200, 10, 20));
       }},
      {"plain text", QStringLiteral("Plain Text"),
       [](EditorUndo& u) {
         u.select(1, 14);
         u.f->PlainText();
       }},
      {"alignment at a caret", QStringLiteral("Alignment Change"),
       [](EditorUndo& u) {
         u.caretAt(10);
         u.f->setAlignment(3);
       }},
      {"element of selected paragraphs", QStringLiteral("Element Change"),
       [](EditorUndo& u) {
         u.select(2, 12);
         u.f->setElement(6);
       }},
      {"line spacing", QStringLiteral("Line Spacing"),
       [](EditorUndo& u) {
         u.select(1, 14);
         u.f->setLineSpacing(2);
       }},
      {"space before", QStringLiteral("Space Before"),
       [](EditorUndo& u) {
         u.caretAt(13);
         u.f->setSpaceBefore(2);
       }},
      {"indent", QStringLiteral("Paragraph Indent"),
       [](EditorUndo& u) {
         u.caretAt(2);
         u.f->setLM(1.25f);
       }},
      {"new paragraph by Return", QStringLiteral("Element Change"),
       [](EditorUndo& u) {
         u.caretAt(int(u.f->Text.size()) + 1);
         u.key(Qt::Key_Return);
       }},
      {"parenthetical started by Tab", QStringLiteral("Element Change"),
       [](EditorUndo& u) {
         u.caretAt(10);
         u.key(Qt::Key_Tab);
       }},
      {"font", QStringLiteral("Font Change"),
       [](EditorUndo& u) { u.f->setFontAndSize(QStringLiteral("Courier Prime"), 18); }},
  };
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.SmartReplace = false;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadScript(*f, {{2, "walks"}, {3, "BOB"}, {5, "Hello"}});
    f->props[2]->bold = f->props[2]->hasStyle = true;
    f->props[11]->italic = f->props[11]->hasStyle = true;
    f->TextSize = 12;
    f->setFontAndSize(QStringLiteral("Courier Prime"), 12);
    history().Reset();
    const State before = state();
    const int beforeSize = f->TextSize;
    c.change(t);
    f->EndCurrentAction();
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(currentMenuText(), c.menuText);
    const State after = state();
    const int afterSize = f->TextSize;
    EXPECT_TRUE(after.text != before.text || after.records != before.records || afterSize != beforeSize)
        << "the change changed nothing";
    for (int round = 0; round < 2; ++round) {
      history().Undo();
      expectState(before, "after undo");
      EXPECT_EQ(f->TextSize, beforeSize);
      ASSERT_EQ(history().actions.size(), 1);
      EXPECT_EQ(history().index, -1);
      EXPECT_EQ(nextMenuText(), c.menuText);
      history().Redo();
      expectState(after, "after redo");
      EXPECT_EQ(f->TextSize, afterSize);
      ASSERT_EQ(history().actions.size(), 1);
      EXPECT_EQ(currentMenuText(), c.menuText);
    }
  }
}

TEST_F(EditorUndo, EachUndoRecordsTheInverseInItsClassAndSharesNoRecord) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, "walks"}, {3, "BOB"}});
  history().Reset();
  select(1, 5);
  key(Qt::Key_B, Qt::ControlModifier);
  const auto bold = std::dynamic_pointer_cast<StyleAction>(history().actions.at(0));
  ASSERT_TRUE(bold);
  EXPECT_EQ(bold->pos, 1);
  ASSERT_EQ(bold->oldStyle.size(), 5);
  EXPECT_FALSE(bold->oldStyle.at(1)->bold);
  EXPECT_TRUE(bold->newStyle.at(1)->bold);
  history().Undo();
  const auto inverse = std::dynamic_pointer_cast<StyleAction>(history().actions.at(0));
  ASSERT_TRUE(inverse);
  EXPECT_NE(inverse, bold);
  EXPECT_TRUE(inverse->oldStyle.at(1)->bold);
  EXPECT_FALSE(inverse->newStyle.at(1)->bold);
  EXPECT_EQ(inverse->menuText, QStringLiteral("Bold"));
  for (const charPropsRef& copy : inverse->oldStyle + inverse->newStyle) {
    EXPECT_NE(copy, bold->oldStyle.value(0));
    for (const charPropsRef& own : f->props) EXPECT_NE(copy, own);
  }
  // The restored run is selected and its common style remembered.
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(f->SelLength, 5);
  EXPECT_EQ(f->lastselstart, 1);

  // A format record's inverse keeps the range it walks.
  history().Reset();
  caretAt(8);
  f->setAlignment(1);
  const auto format = std::dynamic_pointer_cast<FormatAction>(history().actions.at(0));
  ASSERT_TRUE(format);
  EXPECT_EQ(format->firstBreak, 6);
  ASSERT_EQ(format->oldStyle.size(), 1);
  history().Undo();
  const auto formatInverse = std::dynamic_pointer_cast<FormatAction>(history().actions.at(0));
  ASSERT_TRUE(formatInverse);
  EXPECT_EQ(formatInverse->firstBreak, 6);
  EXPECT_EQ(formatInverse->newStyle.at(0)->alignment, format->oldStyle.at(0)->alignment);
}

TEST_F(EditorUndo, ParagraphCommandsCoverTheBreaksOfTheirRange) {
  open([](EditField& e) { e.ScriptFormat = true; });
  // Five paragraphs; the second to fourth selected with the break that ends the fourth.
  loadScript(*f, {{2, "aa"}, {2, "bb"}, {2, "cc"}, {2, "dd"}, {2, "ee"}});
  history().Reset();
  select(4, 9);
  f->setLineSpacing(1);
  auto spacing = std::dynamic_pointer_cast<FormatAction>(history().actions.last());
  ASSERT_TRUE(spacing);
  EXPECT_EQ(spacing->oldStyle.size(), 4);
  select(4, 9);
  f->setAlignment(2);
  auto alignment = std::dynamic_pointer_cast<FormatAction>(history().actions.last());
  ASSERT_TRUE(alignment);
  EXPECT_EQ(alignment->oldStyle.size(), 3);
  EXPECT_EQ(f->props[12]->alignment, 0) << "the paragraph after the selection keeps its alignment";
  history().Undo();
  history().Undo();
  for (int b : {1, 3, 6, 9, 12}) {
    EXPECT_EQ(f->props[b]->alignment, 0) << b;
    EXPECT_EQ(f->props[b]->linespacing, 0.0f) << b;
  }
  EXPECT_EQ(f->SelStart, 4);
  EXPECT_EQ(f->SelLength, 9);
}

TEST_F(EditorUndo, AnAlignmentChangeLeavesTheLiveSpellingRedrawOn) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, "walks"}});
  f->setAlignment(1);
  EXPECT_FALSE(f->formatCall);
}

TEST_F(EditorUndo, CompletionStaysOpenOnlyForAnUndoThatKeepsTheCaretParagraphsElement) {
  open([](EditField& e) { e.ScriptFormat = true; });
  struct Case {
    const char* name;
    std::function<void(CanvasField&)> change;
    bool selected;
    bool staysOpen;
  } cases[] = {
      {"alignment at a caret", [](CanvasField& c) { c.setAlignment(2); }, false, true},
      {"element at a caret", [](CanvasField& c) { c.setElement(6); }, false, false},
      {"alignment of a selection", [](CanvasField& c) { c.setAlignment(2); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadScript(*f, {{2, "walks"}, {3, "BOB"}});
    history().Reset();
    if (c.selected)
      select(2, 3);
    else
      caretAt(8);
    c.change(*f);
    CanvasFieldGlobals::ACOpen = true;
    CanvasFieldGlobals::ACField = f;
    history().Undo();
    EXPECT_EQ(CanvasFieldGlobals::ACOpen, c.staysOpen);
    CanvasFieldGlobals::ACOff();
  }
  // Any other record closes the popup before it is applied.
  loadScript(*f, {{2, "walks"}});
  history().Reset();
  caretAt(6);
  type(QStringLiteral("x"));
  CanvasFieldGlobals::ACOpen = true;
  history().Undo();
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
}

// ---- Records and their edge cases ----

TEST_F(EditorUndo, AFormatRecordWithoutCopiesUndoesToNothing) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, "walks"}, {3, "BOB"}});
  const State before = state();
  history().Reset();
  auto empty = std::make_shared<FormatAction>(f, 8, 0);
  empty->firstBreak = 6;
  empty->menuText = QStringLiteral("Alignment Change");
  history().Record(empty, QString());
  CanvasFieldGlobals::ACOpen = true;
  EXPECT_NO_THROW(history().Undo());
  expectState(before, "after undo");
  EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
  EXPECT_EQ(f->SelStart, 8);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_NO_THROW(history().Redo());
  expectState(before, "after redo");
  EXPECT_EQ(currentMenuText(), QStringLiteral("Alignment Change"));
}

TEST_F(EditorUndo, PlainTextWithNothingSelectedRecordsAnEmptyStepAndTheTogglesNothing) {
  open();
  load(QStringLiteral("Hello"), styleRecord(1, true, 0, true, true));
  caretAt(3);
  f->SelBold = true;
  history().Reset();
  f->PlainText();
  // Plain Text always leaves a step, here one that changes no character.
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(history().actions.last()->menuText, QStringLiteral("Plain Text"));
  EXPECT_FALSE(f->SelBold) << "the typing style is plain";
  EXPECT_TRUE(f->props[2]->bold);
  history().Reset();
  // The toggles and the colour record nothing without a selection.
  f->ToggleSelectionStrikeOut();
  f->SetSelColor(QColor(1, 2, 3));
  EXPECT_TRUE(history().actions.isEmpty());
  // An empty record from elsewhere is applied without harm.
  auto empty = std::make_shared<StyleAction>(f, 3, charPropsArray(), charPropsArray());
  empty->menuText = QStringLiteral("Plain Text");
  history().Record(empty, QString());
  int modified = 0;
  f->FieldModified = [&](CanvasField*) { ++modified; };
  history().Undo();
  EXPECT_EQ(f->SelStart, 3);
  EXPECT_EQ(f->SelLength, 0);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(f->Text, QStringLiteral("Hello"));
}

TEST_F(EditorUndo, StyleUndoGivesEachCharacterItsOwnFormatsBackButNeverItsStep) {
  open();
  load(QStringLiteral("abcd"), styleRecord(1, true, 0, true, true) + styleRecord(3, false, 0, false, false));
  f->props[2]->stepNumber = 7;
  history().Reset();
  select(1, 4);
  // The typing style at the selection's start is bold, so the command takes bold away.
  ASSERT_TRUE(f->SelBold);
  key(Qt::Key_B, Qt::ControlModifier);
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(f->props[p]->bold);
  f->props[2]->stepNumber = 9;
  history().Undo();
  EXPECT_EQ((QList<bool>{f->props[1]->bold, f->props[2]->bold, f->props[3]->bold, f->props[4]->bold}),
            (QList<bool>{true, true, false, false}));
  EXPECT_EQ(f->props[2]->stepNumber, 9);
  EXPECT_TRUE(f->stepsEdited.contains(9));
}

TEST_F(EditorUndo, TextUndoPutsTheCaretWhereTheRecordSays) {
  open();
  struct Case {
    const char* name;
    QString old, now;
    bool isSelected;
    int newStartPos;
    int caret, selLength;
  } cases[] = {
      {"typing: caret where it began", QString(), QStringLiteral("xy"), false, 0, 3, 0},
      {"deleted selection: selected again", QStringLiteral("bc"), QString(), true, 0, 3, 2},
      {"selected but nothing to select", QString(), QStringLiteral("x"), true, 0, 3, 0},
      {"deletion with a caret position", QStringLiteral("bc"), QString(), false, 2, 2, 0},
      {"a caret position beyond the text", QStringLiteral("bc"), QString(), false, 40, 5, 0},
      {"a caret position with nothing put back", QString(), QStringLiteral("x"), false, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(QStringLiteral("ab") + c.now + QStringLiteral("def"));
    history().Reset();
    auto record = std::make_shared<ChangeAction>(f, 3, c.old, c.now);
    for (int i = 0; i < c.old.size(); ++i) record->oldStyle.append(newCharProps());
    record->isSelected = c.isSelected;
    record->newStartPos = c.newStartPos;
    record->menuText = QStringLiteral("Insert");
    history().Record(record, QString());
    history().Undo();
    EXPECT_EQ(f->Text, QStringLiteral("ab") + c.old + QStringLiteral("def"));
    EXPECT_EQ(f->SelStart, c.caret);
    EXPECT_EQ(f->SelLength, c.selLength);
    EXPECT_EQ(f->TextSelected, c.selLength > 0);
    expectModelInvariant(*f);
  }
}

TEST_F(EditorUndo, FullContentModeKeepsStepsAndTheFinalMarker) {
  open();
  load(para("one|two|"));
  for (int p = 1; p <= 4; ++p) f->props[p]->stepNumber = 1;
  for (int p = 5; p <= 8; ++p) f->props[p]->stepNumber = 2;
  f->FullContentMode = true;
  history().Reset();
  // A record restoring the character before it: its formats come back, its step stays.
  auto record = std::make_shared<ChangeAction>(f, 5, QStringLiteral("X"), QString());
  charPropsRef restored = newCharProps();
  restored->bold = true;
  restored->stepNumber = 2;
  record->oldStyle = {restored};
  charPropsRef before = newCharProps();
  before->isLineBreak = true;
  before->alignment = 2;
  before->stepNumber = 5;
  record->posBeforeOldProps = before;
  record->newStartPos = 40;
  record->menuText = QStringLiteral("Delete");
  history().Record(record, QString());
  f->stepsEdited.clear();
  history().Undo();
  EXPECT_EQ(f->Text, para("one|Xtwo|"));
  EXPECT_TRUE(f->props[5]->bold);
  EXPECT_EQ(f->props[5]->stepNumber, 2);
  EXPECT_EQ(f->props[4]->alignment, 2);
  EXPECT_EQ(f->props[4]->stepNumber, 1);
  EXPECT_TRUE(f->stepsEdited.contains(1));
  EXPECT_TRUE(f->stepsEdited.contains(2));

  // A caret that would stand behind the final marker stands before it.
  load(para("ab|"));
  f->FullContentMode = true;
  history().Reset();
  auto tail = std::make_shared<ChangeAction>(f, 4, QStringLiteral("c"), QString());
  tail->oldStyle = {newCharProps()};
  tail->menuText = QStringLiteral("Delete");
  history().Record(tail, QString());
  history().Undo();
  EXPECT_EQ(f->Text, para("ab|c"));
  EXPECT_EQ(f->SelStart, 4);
  f->FullContentMode = false;
}

TEST_F(EditorUndo, DragUndoRestoresEveryRecordAndMarksAllSteps) {
  open();
  load(QStringLiteral("one two three"), styleRecord(1, false, 0, true) + styleRecord(5, true, 0, false, true) +
                                            styleRecord(8, false, 0, false, false));
  f->props[3]->misSpelled = true;
  f->props[3]->wordLength = 3;
  const State before = state();
  history().Reset();
  dragMove(5, 3, 11);
  EXPECT_EQ(f->Text, QStringLiteral("one  threetwo"));
  const State after = state();
  f->saveAllSteps = false;
  int textChanges = 0;
  f->TextChange = [&](CanvasField*) { ++textChanges; };
  history().Undo();
  expectState(before, "after undo");
  EXPECT_EQ(f->SelStart, 5);
  EXPECT_EQ(f->SelLength, 3);
  EXPECT_TRUE(f->TextSelected);
  EXPECT_TRUE(f->saveAllSteps);
  EXPECT_EQ(textChanges, 1);
  // Records come back as new ones: spelling marks are gone.
  EXPECT_FALSE(f->props[3]->misSpelled);
  EXPECT_EQ(f->props[3]->wordLength, 0);
  history().Redo();
  expectState(after, "after redo");
  EXPECT_EQ(f->SelStart, 11);
  EXPECT_EQ(currentMenuText(), QStringLiteral("Drag Text"));
  // The records the editor got back are its own: changing them in place leaves the recorded
  // images alone, and the drag goes back and forth exactly again.
  for (int k = 1; k <= f->propsUBound(); ++k) f->props[k]->bold = f->props[k]->italic = true;
  history().Undo();
  expectState(before, "after a second undo");
  for (int k = 1; k <= f->propsUBound(); ++k) f->props[k]->underline = true;
  history().Redo();
  expectState(after, "after a second redo");
  // A damaged record that lacks records still leaves one per character.
  auto damaged = std::make_shared<DragAction>(f, 1, 1, QStringLiteral("abcdef"), f->Text);
  damaged->oldstyle = {newCharProps(), newCharProps()};
  damaged->menuText = QStringLiteral("Drag Text");
  history().Record(damaged, QString());
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("abcdef"));
  expectModelInvariant(*f);
}

TEST_F(EditorUndo, FontUndoSetsTheOldFontAndRecordsTheReverse) {
  open();
  load(QStringLiteral("Hello"));
  history().Reset();
  f->setFontAndSize(QStringLiteral("Courier Prime"), 20);
  const auto record = std::dynamic_pointer_cast<FontAction>(history().actions.at(0));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->oldSize, 12);
  EXPECT_EQ(record->newSize, 20);
  history().Undo();
  EXPECT_EQ(f->TextSize, 12);
  const auto inverse = std::dynamic_pointer_cast<FontAction>(history().actions.at(0));
  ASSERT_TRUE(inverse);
  EXPECT_EQ(inverse->oldSize, 20);
  EXPECT_EQ(inverse->newSize, 12);
  EXPECT_EQ(inverse->menuText, QStringLiteral("Font Change"));
  history().Redo();
  EXPECT_EQ(f->TextSize, 20);
}

TEST_F(EditorUndo, ElementUndoRemovesTheNewParagraphAndRedoPutsTheCaretInTheParentheses) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, "walk"}, {3, "BOB"}});
  const State before = state();
  history().Reset();
  caretAt(9);
  key(Qt::Key_Tab);
  ASSERT_EQ(f->Text, para("walk|BOB|()"));
  const State after = state();
  int textChanges = 0;
  f->TextChange = [&](CanvasField*) { ++textChanges; };
  history().Undo();
  expectState(before, "after undo");
  EXPECT_EQ(f->SelStart, 9);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(textChanges, 1);
  history().Redo();
  expectState(after, "after redo");
  EXPECT_EQ(f->SelStart, 11);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_TRUE(std::dynamic_pointer_cast<ElementAction>(history().actions.at(0)));
}

// ---- The dispatcher's frame ----

TEST_F(EditorUndo, TheFrameRaisesItsEventsAndLeavesNoFlagSet) {
  open();
  load(QStringLiteral("Hello"));
  QStringList events;
  f->SelChange = [&](CanvasField*) { events << QStringLiteral("SelChange"); };
  f->UndoAction = [&](CanvasField*, const QString& text) { events << QStringLiteral("UndoAction ") + text; };
  history().Reset();
  // A record of a class the editor does not know changes nothing and still ends the frame.
  auto foreign = std::make_shared<UndoableAction>(f);
  foreign->menuText = QStringLiteral("Something");
  history().Record(foreign, QString());
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("Hello"));
  ASSERT_FALSE(events.isEmpty());
  EXPECT_EQ(events.last(), QStringLiteral("UndoAction Something"));
  EXPECT_TRUE(events.contains(QStringLiteral("SelChange")));
  EXPECT_FALSE(f->updateSpell);
  EXPECT_FALSE(Methods::updatingScenes);

  // A failure inside a branch leaves every flag the undo set at rest.
  history().Reset();
  caretAt(6);
  type(QStringLiteral("abc"));
  f->EndCurrentAction();
  f->TextChange = [](CanvasField*) { throw std::runtime_error("refused"); };
  EXPECT_ANY_THROW(history().Undo());
  f->TextChange = {};
  EXPECT_FALSE(f->updateSpell);
  EXPECT_FALSE(Methods::updatingScenes);
  EXPECT_FALSE(f->dataChange);
  EXPECT_FALSE(f->noRenderAction);
  EXPECT_FALSE(f->NoSelChange);
  EXPECT_FALSE(f->OverType);
  EXPECT_FALSE(f->pasting);
}

TEST_F(EditorUndo, ModeSwitchUndoFlipsFullContentMode) {
  open();
  load(QStringLiteral("one step"));
  history().Reset();
  // Recorded as a switch into the whole script makes it: the whole text before and after.
  const State before = state();
  auto record = std::make_shared<ChangeAction>(f, 1, f->Text, QString());
  for (int i = 1; i <= f->propsUBound(); ++i) record->oldStyle.append(ChangeAction::styleCopy(f->props.at(i)));
  record->newStartPos = 3;
  f->setTextAndStyle(para("one step|two|"), QString());
  f->FullContentMode = true;
  record->newContents = f->Text;
  for (int i = 1; i <= f->propsUBound(); ++i) record->newStyle.append(ChangeAction::styleCopy(f->props.at(i)));
  record->oldStartPos = 14;
  record->isSelected = true;
  record->menuText = QStringLiteral("Script Mode Change");
  history().Record(record, QString());
  const State after = state();
  history().Undo();
  EXPECT_FALSE(f->FullContentMode);
  expectState(before, "after undo");
  EXPECT_EQ(f->SelStart, 3);
  EXPECT_FALSE(f->TextSelected) << "a mode switch ends with a caret";
  history().Redo();
  EXPECT_TRUE(f->FullContentMode);
  expectState(after, "after redo");
  EXPECT_EQ(f->SelStart, 14) << "the caret may stand behind the final marker";
  EXPECT_EQ(currentMenuText(), QStringLiteral("Script Mode Change"));
  f->FullContentMode = false;
}

TEST_F(EditorUndo, SceneModeUndoFillsAnUnfilledViewOnlyFromASelectedStep) {
  const QHash<int, bool> views = Methods::setViews;
  for (const bool rowSelected : {true, false}) {
    SCOPED_TRACE(rowSelected);
    delete host;
    host = new EditHost;
    auto* layout = new QHBoxLayout(host);
    auto* field = new EditField;
    field->setFixedSize(400, 200);
    field->Multiline = field->Styled = field->AllowSelection = field->Undoable = true;
    field->TextFont = QStringLiteral("Courier Prime");
    field->TextSize = 12;
    auto* rows = new ListBox(8, host);
    host->rows = rows;
    layout->addWidget(field);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    f = field;
    rows->AddRow(QStringLiteral("1"));
    rows->setCell(0, 6, QStringLiteral("one step"));
    rows->setCell(0, 7, QString());
    rows->setListIndex(rowSelected ? 0 : -1);
    // The view shows something stale; a switch from the whole script to the step was recorded.
    load(QStringLiteral("stale"));
    Methods::setViews.insert(1, false);
    history().Reset();
    auto record = std::make_shared<ChangeAction>(f, 1, para("one step|two|"), QStringLiteral("one step"));
    for (int i = 0; i < 13; ++i) record->oldStyle.append(newCharProps());
    record->menuText = QStringLiteral("Scene Mode Change");
    history().Record(record, QString());
    history().Undo();
    EXPECT_TRUE(f->FullContentMode);
    EXPECT_EQ(f->Text, para("one step|two|"));
    EXPECT_EQ(Methods::setViews.value(1), rowSelected);
    expectModelInvariant(*f);
    f->FullContentMode = false;
  }
  Methods::setViews = views;
}

// ---- Random edits on a generated script ----

TEST_F(EditorUndo, RandomEditsUndoneToTheStartAndRedoneToTheEnd) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.setFixedSize(500, 300);
    e.myVerticalScrollbar = new VerticalScrollbar(&e);
  });
  for (unsigned seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    const testsupport::GeneratedScript script = testsupport::generateScript(2, seed);
    testsupport::loadScript(*f, script);
    history().Reset();
    const QString startText = f->Text;
    const QString startStyle = f->getStyle();
    QRandomGenerator random(seed);
    // A message box means the editor lost track of its lines: fail with the edits that led there.
    QStringList edits;
    Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& box) {
      ADD_FAILURE() << box.explanation.toStdString() << " after " << edits.join(QLatin1Char(' ')).toStdString();
    };
    auto position = [&] { return 1 + int(random.bounded(quint32(f->Text.size() + 1))); };
    for (int edit = 0; edit < 60; ++edit) {
      const int choice = int(random.bounded(12u));
      const int at = position();
      const int span = std::min(1 + int(random.bounded(12u)), int(f->Text.size()) - at + 1);
      edits << QStringLiteral("%1@%2+%3").arg(choice).arg(at).arg(span);
      switch (choice) {
        case 0:
        case 1:
          caretAt(at);
          type(QStringLiteral("word "));
          break;
        case 2:
          caretAt(at);
          for (int k = 0; k < 3; ++k) key(Qt::Key_Backspace);
          break;
        case 3:
          caretAt(at);
          key(Qt::Key_Delete);
          key(Qt::Key_Delete);
          break;
        case 4:
          if (span > 0) {
            select(at, span);
            key(Qt::Key_Backspace);
          }
          break;
        case 5:
          if (span > 0) {
            select(at, span);
            type(QStringLiteral("X"));
          }
          break;
        case 6:
          if (span > 0) {
            select(at, span);
            key(Qt::Key_B, Qt::ControlModifier);
          }
          break;
        case 7:
          caretAt(at);
          f->setAlignment(int(random.bounded(4u)));
          break;
        case 8:
          if (span > 0) select(at, span); else caretAt(at);
          f->setElement(int(random.bounded(8u)));
          break;
        case 9:
          if (span > 0) {
            select(at, span);
            f->SetSelColor(QColor(int(random.bounded(256u)), 0, 0));
          }
          break;
        case 10:
          caretAt(at);
          f->setSpaceBefore(int(random.bounded(3u)));
          break;
        case 11: {
          // Words within a paragraph, dropped anywhere but before the first character.
          const QString words = f->Text.mid(at - 1, std::max(span, 0));
          if (at >= 2 && span > 1 && !words.contains(CR)) {
            const int room = int(f->Text.size()) - span;
            if (room >= 2) dragMove(at, span, 2 + int(random.bounded(quint32(room))));
          }
          break;
        }
      }
      // A caret key ends the run, and finds its line wherever the edit left the view.
      key(Qt::Key_Right);
      expectModelInvariant(*f);
    }
    f->EndCurrentAction();
    const QString endText = f->Text;
    const QString endStyle = f->getStyle();
    int undone = 0;
    while (history().HasUndo()) {
      history().Undo();
      ++undone;
    }
    EXPECT_EQ(f->Text, startText);
    EXPECT_EQ(f->getStyle(), startStyle);
    while (history().HasRedo()) history().Redo();
    EXPECT_EQ(f->Text, endText);
    EXPECT_EQ(f->getStyle(), endStyle);
    EXPECT_GT(undone, 10);
    Methods::msgBoxHook = nullptr;
  }
}

}  // namespace

namespace {

// The whole script of several steps: every edit and its undo keep each character's step.
TEST_F(EditorUndo, RandomEditsOfAWholeScriptKeepEveryStepThroughUndoAndRedo) {
  open([](EditField& e) {
    e.FullContentMode = true;
    e.setFixedSize(500, 300);
  });
  const auto stepsOf = [this] {
    QString s;
    for (int i = 1; i <= f->propsUBound(); ++i) s += QString::number(f->props.at(i)->stepNumber) + QLatin1Char(',');
    return s;
  };
  for (unsigned seed : {21u, 22u}) {
    SCOPED_TRACE(seed);
    const testsupport::GeneratedScript script = testsupport::generateScript(1, seed);
    // Six steps of a few paragraphs each, loaded as the main window loads them.
    QStringList steps;
    for (int k = 0; k < script.paragraphs.size(); ++k) {
      const int step = std::min(k / 4, 5);
      if (steps.size() <= step) steps.append(QString());
      if (!steps[step].isEmpty()) steps[step] += CR;
      steps[step] += script.paragraphs.at(k).text;
    }
    int loaded = 0;
    for (int k = 0; k < steps.size(); ++k) {
      QString style;
      if (k == 0) style += styleRecord(1, false, 0, true);
      loaded += int(steps.at(k).size()) + 1;
      style += styleRecord(loaded, false, 0, true);
      f->setStepTextAndStyle(steps.at(k) + CR, style, k + 1, int(steps.size()), 1);
    }
    history().Reset();
    const QString startText = f->Text, startStyle = f->getStyle(), startSteps = stepsOf();
    QRandomGenerator random(seed);
    QStringList edits;
    Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& box) {
      ADD_FAILURE() << box.explanation.toStdString() << " after " << edits.join(QLatin1Char(' ')).toStdString();
    };
    for (int edit = 0; edit < 40; ++edit) {
      const int length = int(f->Text.size());
      const int at = 1 + int(random.bounded(quint32(std::max(length - 1, 1))));
      const int span = std::min(1 + int(random.bounded(30u)), length - at);
      const int choice = int(random.bounded(6u));
      edits << QStringLiteral("%1@%2+%3").arg(choice).arg(at).arg(span);
      switch (choice) {
        case 0:
          caretAt(at);
          type(QStringLiteral("new words "));
          break;
        case 1:
          caretAt(at);
          key(Qt::Key_Backspace);
          key(Qt::Key_Backspace);
          break;
        case 2:
          if (span > 0) {
            select(at, span);
            key(Qt::Key_Backspace);
          }
          break;
        case 3:
          if (span > 0) {
            select(at, span);
            type(QStringLiteral("Y"));
          }
          break;
        case 4:
          if (span > 0) {
            select(at, span);
            key(Qt::Key_I, Qt::ControlModifier);
          }
          break;
        case 5:
          caretAt(at);
          f->setAlignment(int(random.bounded(4u)));
          break;
      }
      f->EndCurrentAction();
      expectModelInvariant(*f);
      ASSERT_TRUE(f->Text.endsWith(CR)) << "the final step end marker stays";
    }
    const QString endText = f->Text, endStyle = f->getStyle(), endSteps = stepsOf();
    EXPECT_NE(endText, startText);
    EXPECT_GT(history().actions.size(), 20);
    while (history().HasUndo()) history().Undo();
    EXPECT_EQ(f->Text, startText);
    EXPECT_EQ(f->getStyle(), startStyle);
    EXPECT_EQ(stepsOf(), startSteps);
    while (history().HasRedo()) history().Redo();
    EXPECT_EQ(f->Text, endText);
    EXPECT_EQ(f->getStyle(), endStyle);
    EXPECT_EQ(stepsOf(), endSteps);
    Methods::msgBoxHook = nullptr;
  }
  f->FullContentMode = false;
}

}  // namespace
