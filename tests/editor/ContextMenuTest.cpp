// The editor's contextual menu: its two forms and sections built from the field's switches and
// its host's entries; entries enabled and checked from the field, the window's history and the
// clipboard; the chosen entry carried out and reported to the host; a right click opening it.
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "StyleTestSupport.h"
#include "import/ImportModule.h"
#include "spelling/SpellingModule.h"

namespace {

// The menu as text: entries joined by ",", a submenu as "Title[child,child]"; "*" marks a
// checked entry, "~" a disabled one.
QString shape(const QMenu* menu, bool states = false) {
  QStringList out;
  for (const QAction* a : menu->actions()) {
    QString t = CanvasField::menuEntryText(a);
    if (states && a->isCheckable() && a->isChecked()) t += QLatin1Char('*');
    if (states && !a->isEnabled()) t += QLatin1Char('~');
    if (a->menu()) t += QLatin1Char('[') + shape(a->menu(), states) + QLatin1Char(']');
    out << t;
  }
  return out.join(QLatin1Char(','));
}

QAction* find(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (CanvasField::menuEntryText(a) == text) return a;
    if (a->menu())
      if (QAction* inner = find(a->menu(), text)) return inner;
  }
  return nullptr;
}

// Runs `act` on the popup menu once it shows (polling, since the menu opens inside the click).
void whenMenuOpens(const std::function<void(QMenu*)>& act, int tries = 100) {
  QTimer::singleShot(10, [act, tries] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
      act(menu);
    else if (tries > 0)
      whenMenuOpens(act, tries - 1);
  });
}

const QString kStyle = QStringLiteral("Style[Plain Text,Bold,Italic,Underline,-,Uppercase,Lowercase,Titlecase,Strikeout]");

class ContextMenu : public StyleEditor {
 protected:
  void SetUp() override {
    StyleEditor::SetUp();
    SpellingModule::suggestions.clear();
    SpellingModule::ignoredList.clear();
    SpellingModule::userWords.clear();
  }
  void openMenuField(const std::function<void(EditField&)>& more = {}) {
    open([more](EditField& e) {
      e.ContextMenu = e.UndoRedoMenu = e.EditMenu = e.StyleMenu = e.AlignmentMenu = true;
      if (more) more(e);
    });
  }
  QString built(bool misspelled = false, bool states = false) {
    f->BuildMenu(misspelled);
    if (states) f->setMenuStates();
    return shape(f->contextMenu(), states);
  }
  void choose(const QString& text, bool misspelled = false) {
    f->BuildMenu(misspelled);
    QAction* a = find(f->contextMenu(), text);
    ASSERT_NE(a, nullptr) << text.toStdString();
    f->runMenuEntry(a, misspelled);
  }
};

TEST_F(ContextMenu, TheEditingFormAndItsSections) {
  openMenuField();
  load(QStringLiteral("some words"));
  EXPECT_EQ(built(), QStringLiteral("Undo,Redo,-,Cut,Copy,Paste,Clear,Select All,-,") + kStyle +
                         QStringLiteral(",Alignment[Left,Center,Right,Justified]"));
  // A one-line field has no justified alignment; font sizes come tagged.
  f->Multiline = false;
  f->UndoRedoMenu = f->StyleMenu = false;
  f->FontSizeMenu = true;
  EXPECT_EQ(built(), QStringLiteral("Cut,Copy,Paste,Clear,Select All,Alignment[Left,Center,Right],"
                                    "Font Size[8,9,10,11,12,14,16,18,20,22,24]"));
  EXPECT_EQ(find(f->contextMenu(), QStringLiteral("14"))->data().toString(), QStringLiteral("Font Size"));
  // Every switch off: an empty menu.
  f->EditMenu = f->AlignmentMenu = f->FontSizeMenu = false;
  EXPECT_EQ(built(), QString());
}

TEST_F(ContextMenu, PasteAsScriptOnlyWhileThePlainPasteDoesNotPasteAsScript) {
  openMenuField([](EditField& e) {
    e.ScriptFormat = true;
    e.UndoRedoMenu = e.StyleMenu = e.AlignmentMenu = false;
  });
  EXPECT_EQ(built(), QStringLiteral("Cut,Copy,Paste,Clear,Select All"));
  setPref("scriptPaste", false);
  EXPECT_EQ(built(), QStringLiteral("Cut,Copy,Paste,Paste As Script,Clear,Select All"));
  f->ScriptFormat = false;
  EXPECT_EQ(built(), QStringLiteral("Cut,Copy,Paste,Clear,Select All"));
}

TEST_F(ContextMenu, TheSpellingFormLeadsWithSuggestions) {
  openMenuField([](EditField& e) { e.StyleMenu = e.AlignmentMenu = false; });
  load(QStringLiteral("teh cat"));
  f->spellWord = QStringLiteral("teh");
  SpellingModule::suggestions = {"the", "ten", "tea", "tech", "eh", "Te", "tee", "heh", "yeh", "meh"};
  EXPECT_EQ(built(true), QStringLiteral("the,ten,tea,tech,eh,Te,-,Ignore All,Learn,-,Cut,Copy,Paste,Clear"));
  EXPECT_EQ(find(f->contextMenu(), QStringLiteral("tea"))->data().toString(), QStringLiteral("Suggestion"));
  SpellingModule::suggestions.clear();
  EXPECT_EQ(built(true, true), QStringLiteral("(no suggestions)~,-,Ignore All,Learn,-,Cut~,Copy~,Paste~,Clear~"));
  // Misspelt but no word at the caret: the editing form.
  f->spellWord.clear();
  EXPECT_EQ(built(true), QStringLiteral("Undo,Redo,-,Cut,Copy,Paste,Clear,Select All"));
}

TEST_F(ContextMenu, HostEntriesFollowOneSeparator) {
  openMenuField([](EditField& e) { e.UndoRedoMenu = e.StyleMenu = e.AlignmentMenu = e.EditMenu = false; });
  load(QStringLiteral("some words"));
  f->CustomMenu = {QStringLiteral("Check Glossary"), QStringLiteral("Send to Scratch Pad"), QStringLiteral("Other")};
  // Without a selection the glossary and scratch-pad entries are not built.
  EXPECT_EQ(built(), QStringLiteral("Other"));
  f->setSelection(1, 4, true);
  EXPECT_EQ(built(), QStringLiteral("Check Glossary,Send to Scratch Pad,Other"));
  f->EditMenu = true;
  EXPECT_EQ(built(), QStringLiteral("Cut,Copy,Paste,Clear,Select All,-,Check Glossary,Send to Scratch Pad,Other"));
  // A submenu entry, even first on an empty menu, has its separator.
  f->EditMenu = false;
  f->CustomMenu = {QStringLiteral("Insert>Title:Author:") + QChar(169) + QStringLiteral(" Symbol>ignored"),
                   QStringLiteral("Other")};
  EXPECT_EQ(built(), QStringLiteral("-,Insert[Title,Author,") + QChar(169) + QStringLiteral(" Symbol],Other"));
}

TEST_F(ContextMenu, EntryStatesFollowTheFieldHistoryAndClipboard) {
  openMenuField([](EditField& e) { e.AlignmentMenu = false; });
  load(QStringLiteral("abc"));
  history().Reset();
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(built(false, true),
            QStringLiteral("Undo~,Redo~,-,Cut~,Copy~,Paste~,Clear~,Select All,-,Style[Plain Text*,Bold,Italic,Underline,-,"
                           "Uppercase~,Lowercase~,Titlecase~,Strikeout~]"));
  caretAt(4);
  type(QStringLiteral("d"));
  f->EndCurrentAction();
  setClipboard(QStringLiteral("x"));
  f->setSelection(1, 4, true);
  EXPECT_EQ(built(false, true),
            QStringLiteral("Undo,Redo~,-,Cut,Copy,Paste,Clear,Select All~,-,Style[Plain Text*,Bold,Italic,Underline,-,"
                           "Uppercase,Lowercase,Titlecase,Strikeout]"));
  history().Undo();
  // One bold character in the selection unchecks Plain Text; Bold follows the typing style.
  f->props[2]->bold = f->props[2]->hasStyle = true;
  f->setSelection(1, 2, true);
  f->SelBold = true;
  EXPECT_EQ(built(false, true),
            QStringLiteral("Undo~,Redo,-,Cut,Copy,Paste,Clear,Select All,-,Style[Plain Text,Bold*,Italic,Underline,-,"
                           "Uppercase,Lowercase,Titlecase,Strikeout]"));
  // No selection: Plain Text is checked for a plain typing style in the field's colour only.
  caretAt(1);
  f->SelBold = false;
  f->SelColor = QColor(200, 0, 0);
  f->BuildMenu(false);
  f->setMenuStates();
  EXPECT_FALSE(find(f->contextMenu(), QStringLiteral("Plain Text"))->isChecked());
}

TEST_F(ContextMenu, AReadOnlyFieldOffersCopyAlone) {
  openMenuField([](EditField& e) { e.ReadOnly = true; });
  // Opening a read-only field drops its style and alignment sections; one set later still
  // shows its entries disabled.
  EXPECT_FALSE(f->StyleMenu || f->AlignmentMenu);
  f->AlignmentMenu = true;
  load(QStringLiteral("abc"));
  setClipboard(QStringLiteral("x"));
  f->setSelection(1, 2, true);
  f->SelAlignment = 2;
  f->BuildMenu(false);
  f->setMenuStates();
  const QString s = shape(f->contextMenu(), true);
  EXPECT_TRUE(s.contains(QStringLiteral("Cut~,Copy,Paste~,Clear~"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("Alignment[Left~,Center~,Right*~,Justified~]"))) << s.toStdString();
}

TEST_F(ContextMenu, ChosenEntriesRunTheirCommandAndReachTheHost) {
  openMenuField();
  load(QStringLiteral("hello world"));
  QStringList reported;
  f->MenuAction = [&reported](CanvasField*, const QString& item) { reported << item; };
  count();
  f->setSelection(1, 5, true);
  choose(QStringLiteral("Uppercase"));
  EXPECT_EQ(f->Text, QStringLiteral("HELLO world"));
  choose(QStringLiteral("Titlecase"));
  EXPECT_EQ(f->Text, QStringLiteral("Hello world"));
  choose(QStringLiteral("Strikeout"));
  EXPECT_TRUE(f->props[2]->strikeout);
  choose(QStringLiteral("Plain Text"));
  EXPECT_FALSE(f->props[2]->strikeout);
  choose(QStringLiteral("Center"));
  EXPECT_EQ(f->props[1]->alignment, 1);
  choose(QStringLiteral("Undo"));
  EXPECT_EQ(f->props[1]->alignment, 0);
  choose(QStringLiteral("Select All"));
  EXPECT_EQ(selectionOf(*f), (Selection{1, 11, true}));
  f->CustomMenu = {QStringLiteral("Send to Scratch Pad")};
  const int before = selChanges;
  choose(QStringLiteral("Send to Scratch Pad"));
  EXPECT_EQ(f->Text, QStringLiteral("Hello world")) << "a host entry changes nothing in the field";
  EXPECT_GT(selChanges, before);
  EXPECT_EQ(reported, (QStringList{"Uppercase", "Titlecase", "Strikeout", "Plain Text", "Center", "Undo", "Select All",
                                   "Send to Scratch Pad"}));
}

TEST_F(ContextMenu, SpellingEntriesWorkOnTheWordAtTheCaret) {
  openMenuField();
  load(QStringLiteral("a teh cat"));
  f->spellWord = QStringLiteral("teh");
  f->spellSelStart = 3;
  f->spellLength = 3;
  SpellingModule::suggestions = {"the"};
  choose(QStringLiteral("the"), true);
  EXPECT_EQ(f->Text, QStringLiteral("a the cat"));
  EXPECT_EQ(lastMenuText(), QStringLiteral("Spelling Change"));
  EXPECT_TRUE(f->spellWord.isEmpty());
  EXPECT_EQ(f->spellSelStart, 0);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("a teh cat"));

  // The suggestion takes the letter case of the word it replaces.
  struct Case {
    const char* text;
    const char* expected;
  };
  for (const Case& c : {Case{"a Teh cat", "a The cat"}, Case{"a TEH cat", "a THE cat"}, Case{"a tEh cat", "a the cat"}}) {
    load(QLatin1String(c.text));
    f->spellWord = f->Text.mid(2, 3);
    f->spellSelStart = 3;
    f->spellLength = 3;
    choose(QStringLiteral("the"), true);
    EXPECT_EQ(f->Text, QLatin1String(c.expected));
  }

  f->spellWord = QStringLiteral("zorp");
  choose(QStringLiteral("Ignore All"), true);
  choose(QStringLiteral("Ignore All"), true);
  EXPECT_EQ(SpellingModule::ignoredList.count(), 1);
  SpellingModule::userWords.append(QStringLiteral("zeta"));
  choose(QStringLiteral("Learn"), true);
  choose(QStringLiteral("Learn"), true);
  EXPECT_EQ(SpellingModule::userWords.items(), (QStringList{"zeta", "zorp", "zorp"}));
}

TEST_F(ContextMenu, PasteChoosesTheScriptRoadForOutsideText) {
  openMenuField([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{2, QString()}});
  ImportModule::lastElement = 0;
  setClipboard(QStringLiteral("JOHN\nHello."));
  choose(QStringLiteral("Paste"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 5}));
}

// A right click opens the real menu at the pointer; Escape closes it with nothing run, a chosen
// entry runs and is reported.
TEST_F(ContextMenu, ARightClickOpensTheMenu) {
  openMenuField();
  load(QStringLiteral("hello world"));
  QStringList reported;
  f->MenuAction = [&reported](CanvasField*, const QString& item) { reported << item; };
  count();
  QString seen;
  whenMenuOpens([&seen](QMenu* menu) {
    seen = shape(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
  });
  QTest::mouseClick(f, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
  EXPECT_TRUE(seen.startsWith(QStringLiteral("Undo,Redo,-,Cut"))) << seen.toStdString();
  EXPECT_TRUE(reported.isEmpty());
  EXPECT_EQ(f->Text, QStringLiteral("hello world"));

  whenMenuOpens([](QMenu* menu) {
    menu->setActiveAction(find(menu, QStringLiteral("Select All")));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::mouseClick(f, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
  EXPECT_EQ(reported, QStringList{QStringLiteral("Select All")});
  EXPECT_EQ(selectionOf(*f), (Selection{1, 11, true}));

  // Without ContextMenu the right click opens nothing.
  f->ContextMenu = false;
  bool popped = false;
  whenMenuOpens(
      [&popped](QMenu* menu) {
        popped = true;
        menu->close();
      },
      5);
  QTest::mouseClick(f, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
  QTest::qWait(100);
  EXPECT_FALSE(popped);
}

}  // namespace
