// Toggle Case flips the letter case of every selected character by the program's case tables,
// keeps each character's formats and each paragraph's record, keeps the selection, and is one
// undo step "Toggle Case".
#include <gtest/gtest.h>

#include "StyleTestSupport.h"

namespace {

class ToggleCase : public StyleEditor {};

QString U(std::initializer_list<char32_t> codePoints) {
  QString s;
  for (char32_t c : codePoints) s += QString::fromUcs4(&c, 1);
  return s;
}

}  // namespace

TEST_F(ToggleCase, HelloBecomeshELLOAndBackKeepingStylesAndTheSelection) {
  open();
  count();
  load(QStringLiteral("Say Hello now"));
  f->props[6]->bold = f->props[6]->hasStyle = true;  // the "e"
  history().Reset();
  selectByKeys(5, 5);
  const QStringList records = recordsOf(*f);
  textChanges = 0;
  f->ToggleCase();
  EXPECT_EQ(f->Text, QStringLiteral("Say hELLO now"));
  EXPECT_TRUE(f->props[6]->bold) << "the bold e stays bold";
  EXPECT_EQ(recordsOf(*f), records) << "no record changed but the letters";
  EXPECT_EQ(selectionOf(*f), (Selection{5, 5, true}));
  EXPECT_EQ(f->SelText, QStringLiteral("hELLO"));
  EXPECT_EQ(textChanges, 1);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Toggle Case"));

  f->ToggleCase();
  EXPECT_EQ(f->Text, QStringLiteral("Say Hello now"));
  EXPECT_EQ(recordsOf(*f), records);
  EXPECT_EQ(selectionOf(*f), (Selection{5, 5, true}));

  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("Say hELLO now"));
  EXPECT_EQ(recordsOf(*f), records);
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("Say Hello now"));
  EXPECT_EQ(selectionOf(*f), (Selection{5, 5, true}));
  history().Redo();
  EXPECT_EQ(f->Text, QStringLiteral("Say hELLO now"));
  EXPECT_TRUE(f->props[6]->bold);
}

TEST_F(ToggleCase, LettersOfEveryScriptFlipAndEverythingElseStays) {
  struct Case {
    const char* name;
    QString text, toggled;
  };
  const Case cases[] = {
      {"ascii", QStringLiteral("aBc"), QStringLiteral("AbC")},
      {"digits, spaces and punctuation", QStringLiteral("12 - (3)!"), QStringLiteral("12 - (3)!")},
      {"accented", U({0xE9, 0xC9, 0xF1}), U({0xC9, 0xE9, 0xD1})},
      {"greek", U({0x3B1, 0x392, 0x3C2}), U({0x391, 0x3B2, 0x3A3})},
      {"cyrillic", U({0x436, 0x416}), U({0x416, 0x436})},
      {"outside the basic plane", U({0x10400, 'x', 0x10428}), U({0x10428, 'X', 0x10400})},
      {"sharp s stays", U({'a', 0xDF, 'B'}), U({'A', 0xDF, 'b'})},
      {"no case at all", U({0x4E2D, 0x2603}), U({0x4E2D, 0x2603})},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.text);
    history().Reset();
    f->setSelection(1, int(c.text.size()), true);
    f->ToggleCase();
    EXPECT_EQ(f->Text, c.toggled);
    EXPECT_EQ(selectionOf(*f), (Selection{1, int(c.text.size()), true}));
    EXPECT_EQ(lastMenuText(), QStringLiteral("Toggle Case")) << "a step even when nothing had a case";
    expectModelInvariant(*f);
  }
}

TEST_F(ToggleCase, ParagraphsKeepTheirFormatsAndStylesAcrossTheSelection) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadScript(*f, {{1, "int. room"}, {3, "Bob"}, {5, "Hi there."}});
  f->props[11]->italic = f->props[11]->hasStyle = true;
  f->props[12]->textcolor = QColor(200, 0, 0);
  f->props[12]->hasStyle = true;
  f->props[10]->LM = QStringLiteral("1.25");
  f->props[14]->stepNumber = f->props[15]->stepNumber = 2;
  history().Reset();
  f->setSelection(3, 16, true);
  const QStringList records = recordsOf(*f);
  f->ToggleCase();
  EXPECT_EQ(f->Text, para("inT. ROOM|bOB|hI There."));
  EXPECT_EQ(recordsOf(*f), records) << "elements, margins, styles and steps stay on their characters";
  EXPECT_EQ(paragraphElements(*f), (QList<int>{1, 3, 5}));
  history().Undo();
  EXPECT_EQ(f->Text, para("int. room|Bob|Hi there."));
  EXPECT_EQ(recordsOf(*f), records);
}

TEST_F(ToggleCase, AFormThatGrowsGivesEveryNewCharacterTheRecordOfItsOwnCharacter) {
  // "ﬀ" upper-cases to "FF", capital I with dot above lower-cases to two characters, and
  // "ŉ" to "ʼN": the text grows, and no record past it is ever written.
  struct Case {
    const char* name;
    QString text;
    int start, length;
    QString toggled;
    int boldFrom, boldTo;  // the toggled text's characters that came from the bold one
    QString after;         // the text after the selection's paragraph
  };
  const QString next = para("|next");
  const Case cases[] = {
      {"ligature in a word", U({'a', 0xFB00, 'b'}), 1, 3, U({'A', 'F', 'F', 'B'}), 2, 3, next},
      {"ligature before a paragraph break", U({'a', 0xFB00}), 2, 1, U({'a', 'F', 'F'}), 2, 3, next},
      {"ligature at the text's end", U({'a', 0xFB00}), 2, 1, U({'a', 'F', 'F'}), 2, 3, QString()},
      {"dotted capital I at the text's end", U({'x', 0x130}), 1, 2, U({'X', 'i', 0x307}), 2, 3, QString()},
      {"n with apostrophe first", U({0x149, 'z'}), 1, 2, U({0x2BC, 'N', 'Z'}), 1, 2, next},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.text + c.after);
    const int bold = c.boldFrom;  // the original character sits where its first toggled one does
    f->props[bold]->bold = f->props[bold]->hasStyle = true;
    const charProps following = *f->props[std::min(int(c.text.size()) + 1, f->propsUBound())];
    history().Reset();
    f->setSelection(c.start, c.length, true);
    f->ToggleCase();
    EXPECT_EQ(f->Text, c.toggled + c.after);
    expectModelInvariant(*f);
    for (int p = 1; p <= int(c.toggled.size()); ++p)
      EXPECT_EQ(f->props[p]->bold, p >= c.boldFrom && p <= c.boldTo) << "position " << p;
    if (!c.after.isEmpty()) {
      const charProps& movedBreak = *f->props[int(c.toggled.size()) + 1];
      EXPECT_TRUE(movedBreak.isLineBreak);
      EXPECT_EQ(movedBreak.element, following.element);
      EXPECT_EQ(movedBreak.bold, following.bold);
    }
    // The selection holds the toggled characters.
    const int grown = int(c.toggled.size() - c.text.size());
    EXPECT_EQ(selectionOf(*f), (Selection{c.start, c.length + grown, true}));
    history().Undo();
    EXPECT_EQ(f->Text, c.text + c.after);
    expectModelInvariant(*f);
    EXPECT_TRUE(f->props[bold]->bold);
    history().Redo();
    EXPECT_EQ(f->Text, c.toggled + c.after);
    expectModelInvariant(*f);
    EXPECT_EQ(f->props[c.boldTo]->bold, true);
  }
}

TEST_F(ToggleCase, AGrowingFormIsNeverCutByTheFieldsLimit) {
  open([](EditField& e) { e.Limit = 3; });
  load(U({'a', 0xFB00, 'b'}));
  f->setSelection(1, 3, true);
  f->ToggleCase();
  EXPECT_EQ(f->Text, QStringLiteral("AFFB"));
  EXPECT_EQ(f->Limit, 3);
}

TEST_F(ToggleCase, WithoutASelectionOrInAReadOnlyFieldOnlyTheFocusMoves) {
  struct Field {
    const char* name;
    std::function<void(EditField&)> configure;
    bool select;
  };
  const Field fields[] = {
      {"no selection", {}, false},
      {"read-only", [](EditField& e) { e.ReadOnly = true; }, true},
  };
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    open(field.configure, true);
    count();
    load(QStringLiteral("Hello"));
    if (field.select) f->setSelection(1, 5, true);
    const Selection selection = selectionOf(*f);
    history().Reset();
    g->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    textChanges = 0;
    f->ToggleCase();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Text, QStringLiteral("Hello"));
    EXPECT_EQ(selectionOf(*f), selection);
    EXPECT_TRUE(history().actions.isEmpty());
    EXPECT_EQ(textChanges, 0);
    EXPECT_EQ(QApplication::focusWidget(), f);
    f->SelChange = f->FieldModified = f->TextChange = nullptr;
    delete host;
    host = nullptr;
    f = g = nullptr;
  }
}

TEST_F(ToggleCase, WithoutUndoTheTextChangesAndNothingIsRecorded) {
  open([](EditField& e) { e.Undoable = false; });
  load(QStringLiteral("Hello"));
  f->setSelection(1, 5, true);
  f->ToggleCase();
  EXPECT_EQ(f->Text, QStringLiteral("hELLO"));
  EXPECT_TRUE(history().actions.isEmpty());
}
