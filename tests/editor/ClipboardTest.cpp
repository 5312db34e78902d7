// Copy, paste and the Edit menu with the real system clipboard: the styled clipboard and its
// screenplay additions, the styled road restoring styles and formats (taken only for exactly the
// program's own copy, and within the field's limit), cleaning of text from other programs, the
// paragraph-end rules of script editors, paste undo records, and the Edit menu's enabling.
#include "EditTestSupport.h"
#include "editor/CanvasFieldTimers.h"

namespace {

const QChar CR(13);
using namespace CanvasFieldGlobals;

class Clipboard : public EditEditor {};

TEST_F(Clipboard, CopyOutsideAScriptIsTheSelectionExactly) {
  open();
  load(QStringLiteral("say word here"));
  setClipboard(QStringLiteral("before"));
  f->Copy();  // no selection: nothing changes
  EXPECT_EQ(clipboard(), QStringLiteral("before"));
  EXPECT_TRUE(clipText.isEmpty());

  select(5, 4);
  f->Copy();
  EXPECT_EQ(clipboard(), QStringLiteral("word"));
  EXPECT_EQ(clipText, QStringLiteral("word"));
  EXPECT_EQ(clipProps.size(), 4);
  EXPECT_TRUE(clipAddedText.isEmpty());
  EXPECT_FALSE(clipAddedCharacter || clipAddedLeftBracket || clipAddedRightBracket);
  EXPECT_TRUE(breakLeft);
  EXPECT_TRUE(breakRight);
  // Less its last letter the word no longer ends on a boundary.
  select(5, 3);
  f->Copy();
  EXPECT_TRUE(breakLeft);
  EXPECT_FALSE(breakRight);
}

TEST_F(Clipboard, ASlugLineCopiesInCapitals) {
  open([](EditField& e) {
    e.Multiline = false;
    e.SlugFormat = true;
  });
  load(QStringLiteral("int. house"));
  select(1, 10);
  f->Copy();
  EXPECT_EQ(clipText, QStringLiteral("INT. HOUSE"));
  EXPECT_EQ(clipProps.size(), 10);
}

class ScriptCopy : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    open([](EditField& e) { e.ScriptFormat = true; });
  }
};

TEST_F(ScriptCopy, AWordOfAnActionParagraphOpensWithItsFormat) {
  loadScript(*f, {{2, QStringLiteral("He runs fast.")}});
  select(4, 4);
  f->Copy();
  EXPECT_EQ(clipText, para("|runs"));
  EXPECT_EQ(clipboard(), QStringLiteral("\nruns"));  // line feeds for other programs
  ASSERT_EQ(clipProps.size(), 5);
  EXPECT_TRUE(clipProps.at(0)->isLineBreak);
  EXPECT_EQ(clipProps.at(0)->element, 2);
  EXPECT_FALSE(clipProps.at(1)->isLineBreak);

  setPref("retainFormat", false);
  f->Copy();
  EXPECT_EQ(clipText, QStringLiteral("runs"));
  EXPECT_EQ(clipProps.size(), 4);
}

TEST_F(ScriptCopy, DialogueTakesItsSpeakersName) {
  loadScript(*f, {{3, QStringLiteral("ANNA")}, {4, QStringLiteral("(softly)")}, {5, QStringLiteral("Go home now.")}});
  const int dialogue = int(f->Text.indexOf(QStringLiteral("home"))) + 1;
  select(dialogue, 4);
  f->Copy();
  EXPECT_EQ(clipText, para("|ANNA|home"));
  EXPECT_EQ(clipAddedText, para("|ANNA|"));
  EXPECT_TRUE(clipAddedCharacter);
  ASSERT_EQ(clipProps.size(), clipText.size());
  EXPECT_EQ(clipProps.at(0)->element, 3);  // the speaker's paragraph
  EXPECT_EQ(clipProps.at(5)->element, 5);  // the selection's paragraph
  EXPECT_TRUE(clipProps.at(5)->isLineBreak);
}

TEST_F(ScriptCopy, AParentheticalWordGetsItsParentheses) {
  loadScript(*f, {{3, QStringLiteral("ANNA")}, {4, QStringLiteral("(softly)")}});
  select(7, 6);
  f->Copy();
  EXPECT_EQ(clipText, para("|ANNA|(softly)"));
  EXPECT_TRUE(clipAddedLeftBracket);
  EXPECT_TRUE(clipAddedRightBracket);
  EXPECT_EQ(clipProps.size(), 4 + 6 + 4);
  EXPECT_EQ(clipProps.last()->element, 4);

  // Spaces next to the added parentheses go.
  loadScript(*f, {{3, QStringLiteral("ANNA")}, {4, QStringLiteral("( softly )")}});
  select(7, 8);
  f->Copy();
  EXPECT_EQ(clipText, para("|ANNA|(softly)"));
  EXPECT_EQ(clipProps.size(), clipText.size());
}

TEST_F(ScriptCopy, NoSpeakerAboveGivesNoPrefix) {
  loadScript(*f, {{2, QStringLiteral("Rain.")}, {5, QStringLiteral("Go home.")}});
  select(10, 4);
  f->Copy();
  EXPECT_EQ(clipText, QStringLiteral("home"));
  EXPECT_TRUE(clipAddedText.isEmpty());
}

TEST_F(Clipboard, PasteOfTheOwnCopyRestoresStylesAndFormats) {
  open([](EditField& e) { e.ScriptFormat = true; }, true);
  g->ScriptFormat = true;
  QString style = styleRecord(1, false, 2, true) + styleRecord(4, true, 2, false, true) +
                  styleRecord(7, false, 2, false) + styleRecord(8, false, 5, true, false, f->getSpaceBefore(5));
  f->setTextAndStyle(para("go bold|talk"), style);
  select(4, 9);  // "bold" + break + "talk"
  f->_EditCopy_Action();
  ASSERT_EQ(clipText, para("|bold|talk"));

  g->setFocus(Qt::OtherFocusReason);
  g->setTextAndStyle(QString(), QString());
  g->_EditPaste_Action();
  EXPECT_EQ(g->Text, para("bold|talk"));
  EXPECT_TRUE(g->props[2]->bold);
  EXPECT_TRUE(g->props[2]->hasStyle);
  EXPECT_EQ(g->props[5]->element, 5);  // the break keeps the Dialogue format
  expectModelInvariant(*g);
  ASSERT_EQ(last()->menuText, QStringLiteral("Paste"));
  history().Undo();
  EXPECT_EQ(g->Text, QString());
}

TEST_F(Clipboard, OnlyExactlyTheOwnCopyTakesTheStyledRoad) {
  open();
  load(QStringLiteral("a Word"), styleRecord(1, false, 0, true) + styleRecord(3, true, 0, false, true));
  select(3, 4);
  f->Copy();
  load(QString());
  setClipboard(QStringLiteral("WORD"));  // the user copied this elsewhere
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("WORD"));
  EXPECT_FALSE(f->props[2]->bold);
  load(QString());
  setClipboard(QStringLiteral("Word"));
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("Word"));
  EXPECT_TRUE(f->props[2]->bold);
}

TEST_F(Clipboard, TheLimitHoldsForTheStyledCopyToo) {
  open([](EditField& e) { e.Limit = 5; });
  load(QStringLiteral("defgh"));
  select(1, 5);
  f->Copy();
  load(QStringLiteral("ab "));
  caretAt(4);
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("ab de"));
  expectModelInvariant(*f);
}

struct CleanCase {
  const char* name;
  bool multiline, upper;
  const char* clip;
  const char* expected;
};

void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.name; }

class Cleaning : public EditEditor, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(Cleaning, PlainTextIsCleanedForTheField) {
  const CleanCase& c = GetParam();
  open([&c](EditField& e) {
    e.Multiline = c.multiline;
    e.upperOnly = c.upper;
  });
  load(QString());
  setClipboard(QString::fromUtf8(c.clip));
  f->Paste();
  EXPECT_EQ(f->Text, para(c.expected));
  expectModelInvariant(*f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cleaning,
    ::testing::Values(CleanCase{"LineFeeds", true, false, "one\ntwo\nthree", "one|two|three"},
                      CleanCase{"CrLf", true, false, "one\r\ntwo\r\n", "one|two|"},
                      CleanCase{"TabIsTenBlanks", true, false, "one\ttwo", "one          two"},
                      CleanCase{"OneLineField", false, false, "line one\nline two", "line one line two"},
                      CleanCase{"EnDash", true, false, "a\u2013b", "a-b"},
                      CleanCase{"EmDashKept", true, false, "a\u2014b", "a\u2014b"},
                      CleanCase{"UpperOnly", false, true, "Int. house", "INT. HOUSE"},
                      CleanCase{"ControlCharacters", true, false, "a\x01\x07" "b\x1b", "ab"}),
    [](const ::testing::TestParamInfo<CleanCase>& info) { return std::string(info.param.name); });

TEST_F(Clipboard, NothingLeftAfterCleaningPastesNothing) {
  open();
  load(QStringLiteral("abc"));
  select(1, 3);
  f->Copy();
  load(QStringLiteral("xy"));
  setClipboard(QStringLiteral("\x01\x02\x1b"));
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("xy"));
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_EQ(clipText, QStringLiteral("abc"));  // the styled clipboard stays
  EXPECT_EQ(textChanges, 0);
  // A clipboard without text empties the styled clipboard.
  QImage picture(4, 4, QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(picture);
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("xy"));
  EXPECT_TRUE(clipText.isEmpty());
  EXPECT_TRUE(clipProps.isEmpty());
}

TEST_F(Clipboard, PlainPasteIsCutToTheLimit) {
  open([](EditField& e) { e.Limit = 5; });
  struct Case {
    const char* text;
    int start, length;
    const char* expected;
  };
  for (const Case& c : {Case{"abc", 4, 0, "abcde"}, Case{"abc", 2, 2, "adefg"}, Case{"abcde", 6, 0, "abcde"}}) {
    load(QString::fromLatin1(c.text));
    caretAt(c.start);
    if (c.length > 0) select(c.start, c.length);
    history().Reset();
    setClipboard(QStringLiteral("defgh"));
    f->Paste();
    EXPECT_EQ(f->Text, QString::fromLatin1(c.expected)) << c.text;
    EXPECT_EQ(history().actions.size(), QString::fromLatin1(c.expected) == QString::fromLatin1(c.text) ? 0 : 1);
  }
}

struct EndCase {
  const char* name;
  const char* text;
  int start, length;
  const char* clip;
  const char* expected;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ParagraphEnds : public EditEditor, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ParagraphEnds, PastedParagraphsFitTheScript) {
  const EndCase& c = GetParam();
  open([](EditField& e) { e.ScriptFormat = true; });
  load(para(c.text));
  caretAt(c.start);
  if (c.length > 0) select(c.start, c.length);
  setClipboard(para(c.clip));
  f->Paste();
  EXPECT_EQ(f->Text, para(c.expected));
  expectModelInvariant(*f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParagraphEnds,
    ::testing::Values(EndCase{"ReturnFollowsTheSelection", "abc|def", 2, 2, "XY|", "aXY|def"},
                      EndCase{"BreakMovesToTheEndAtTheStart", "abc", 1, 0, "|XYZ", "XYZ|abc"},
                      EndCase{"EmptyField", "", 1, 0, "|XYZ|", "XYZ"},
                      EndCase{"NewParagraphBetween", "abc|def", 5, 0, "|XYZ|", "abc|XYZ|def"},
                      EndCase{"LeadingBreakDroppedAtAParagraphStart", "abc|def", 5, 0, "|XYZ", "abc|XYZ def"},
                      EndCase{"InsideAParagraph", "abc|def", 6, 0, "XYZ|", "abc|dXYZef"},
                      EndCase{"LoneReturn", "abc", 2, 0, "|", "a|bc"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(Clipboard, OutsideAScriptReturnsAtTheEndsStay) {
  open();
  load(QStringLiteral("abc"));
  caretAt(2);
  setClipboard(para("|X|"));
  f->Paste();
  EXPECT_EQ(f->Text, para("a|X|bc"));
}

TEST_F(Clipboard, APasteIsOneStepOfItsOwn) {
  open();
  load(QStringLiteral("abc"));
  select(1, 3);
  setClipboard(QStringLiteral("XY"));
  f->Paste();
  ASSERT_EQ(history().actions.size(), 1);
  const ChangeActionRef paste = last();
  EXPECT_EQ(paste->menuText, QStringLiteral("Paste"));
  EXPECT_EQ(paste->oldContents.toString(), QStringLiteral("abc"));
  EXPECT_EQ(paste->oldStyle.size(), 3);
  EXPECT_EQ(paste->newContents.toString(), QStringLiteral("XY"));
  EXPECT_EQ(paste->newStyle.size(), 2);
  EXPECT_TRUE(paste->isSelected);

  load(QString());
  history().Reset();
  type(QStringLiteral("ab"));
  setClipboard(QStringLiteral("cd"));
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("abcd"));
  ASSERT_EQ(history().actions.size(), 2);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("ab"));
  EXPECT_FALSE(f->pasting);
}

TEST_F(Clipboard, NoEventRunsInsideAnEdit) {
  // An event waiting in the queue must not run between the style snapshots and the insertion.
  open();
  load(QString(200, QLatin1Char('a')));
  bool ran = false;
  QMetaObject::invokeMethod(
      f, [&ran] { ran = true; }, Qt::QueuedConnection);
  select(1, 200);
  setClipboard(QStringLiteral("XY"));
  f->Paste();
  EXPECT_FALSE(ran);
  EXPECT_EQ(f->Text, QStringLiteral("XY"));
  EXPECT_EQ(last()->oldStyle.size(), 200);
  select(1, 2);
  f->Copy();
  f->typingAction.reset();
  EXPECT_FALSE(ran);
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}

TEST_F(Clipboard, AReadOnlyEditorPastesNothing) {
  open([](EditField& e) { e.ReadOnly = true; });
  load(QStringLiteral("abc"));
  setClipboard(QStringLiteral("x"));
  f->Paste();
  EXPECT_EQ(f->Text, QStringLiteral("abc"));
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_TRUE(f->myTimer->isActive());
}

// ---- The Edit menu ----

class EditMenu : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    CanvasField::setEditMenuItems(&cut, &copy, &paste, &clear, &selectAll);
  }
  QString enabled() {
    f->Event_EnableMenuItems();
    QString s;
    for (QAction* item : {&cut, &copy, &paste, &clear, &selectAll}) s += item->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
  }
  QAction cut, copy, paste, clear, selectAll;
};

TEST_F(EditMenu, EnablingFollowsTheEditorsState) {
  open();
  load(QStringLiteral("abc"));
  EXPECT_EQ(enabled(), QStringLiteral("00001"));  // cut copy paste clear selectAll
  setClipboard(QStringLiteral("x"));
  EXPECT_EQ(enabled(), QStringLiteral("00101"));
  select(1, 2);
  EXPECT_EQ(enabled(), QStringLiteral("11111"));
  f->AllowSelection = false;
  EXPECT_EQ(enabled(), QStringLiteral("00100"));
  f->AllowSelection = true;
  f->ReadOnly = true;
  EXPECT_EQ(enabled(), QStringLiteral("11011"));
  f->ReadOnly = false;
  load(QString());
  EXPECT_EQ(enabled(), QStringLiteral("00100"));
}

TEST_F(EditMenu, CutAndClearInAReadOnlyEditor) {
  open([](EditField& e) { e.ReadOnly = true; });
  load(QStringLiteral("abc"));
  select(1, 2);
  f->_EditCut_Action();
  EXPECT_EQ(clipboard(), QStringLiteral("ab"));
  EXPECT_EQ(f->Text, QStringLiteral("abc"));
  f->_EditClear_Action();
  EXPECT_EQ(f->Text, QStringLiteral("abc"));
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(EditMenu, CutCopiesThenRemovesAsOneCutStep) {
  open();
  load(QStringLiteral("one two"));
  select(1, 4);
  EXPECT_FALSE(f->_EditCut_Action());
  EXPECT_EQ(clipboard(), QStringLiteral("one "));
  EXPECT_EQ(f->Text, QStringLiteral("two"));
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Cut"));
  f->_EditSelectAll_Action();
  EXPECT_EQ(f->SelLength, 3);
}

TEST_F(EditMenu, AScriptPastesTheOwnCopyWithItsStylesAndForeignTextPlain) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, QStringLiteral("bold")}}, true);
  select(1, 4);
  f->Copy();
  EXPECT_EQ(clipboard(), QStringLiteral("\nbold"));
  load(QString());
  f->_EditPaste_Action();
  EXPECT_EQ(f->Text, QStringLiteral("bold"));
  EXPECT_TRUE(f->props[2]->bold);
  load(QString());
  setClipboard(QStringLiteral("plain"));
  f->_EditPaste_Action();
  EXPECT_EQ(f->Text, QStringLiteral("plain"));
  EXPECT_FALSE(f->props[2]->bold);
  // An empty clipboard is never the own copy, even against an empty styled clipboard.
  resetClipboard();
  QGuiApplication::clipboard()->clear();
  load(QStringLiteral("x"));
  f->_EditPaste_Action();
  EXPECT_EQ(f->Text, QStringLiteral("x"));
}

}  // namespace
