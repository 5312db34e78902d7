// Command+B, I and U flip bold, italic and underline of the selection and of the typing style.
#include <gtest/gtest.h>

#include "StyleTestSupport.h"
#include "editor/StyleAction.h"

namespace {
class StyleToggles : public EditEditor {};
}  // namespace

TEST_F(StyleToggles, CommandKeysFlipTheSelectionsStyleBackAndForth) {
  open();
  load(QStringLiteral("Hello world"));
  struct Case {
    Qt::Key key;
    bool charProps::*field;
  } cases[] = {{Qt::Key_B, &charProps::bold}, {Qt::Key_I, &charProps::italic}, {Qt::Key_U, &charProps::underline}};
  for (const Case& c : cases) {
    select(1, 5);
    key(c.key, Qt::ControlModifier);
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(f->props[p].get()->*c.field) << "on at " << p;
    EXPECT_FALSE(f->props[7].get()->*c.field) << "outside the selection";
    EXPECT_TRUE(f->props[1]->hasStyle);
    key(c.key, Qt::ControlModifier);
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(f->props[p].get()->*c.field) << "off at " << p;
  }
  EXPECT_FALSE(f->props[1]->hasStyle);
  EXPECT_EQ(f->Text, QStringLiteral("Hello world"));
}

TEST_F(StyleToggles, WithoutASelectionOnlyTheTypingStyleChanges) {
  open();
  load(QStringLiteral("Hello"));
  caretAt(6);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(f->SelBold);
  for (int p = 1; p <= 5; ++p) EXPECT_FALSE(f->props[p]->bold);
  type(QStringLiteral("X"));
  EXPECT_TRUE(f->props[6]->bold);
}

// ---- The commands over a selection, their guards and their undo ----

namespace {

class StyleCommands : public StyleEditor {
 public:
  // The table of commands drives the fixture from its lambdas.
  using StyleEditor::f;
  using StyleEditor::key;
};

// One style command and how to tell that a record carries its value.
struct StyleCommand {
  const char* name;
  QString menuText;
  std::function<void(StyleCommands&)> run;
  std::function<bool(const charProps&)> carries;
};

const QColor Red(200, 10, 20);

QList<StyleCommand> styleCommands() {
  return {
      {"bold", QStringLiteral("Bold"), [](StyleCommands& t) { t.key(Qt::Key_B, Qt::ControlModifier); },
       [](const charProps& r) { return r.bold; }},
      {"italic", QStringLiteral("Italic"), [](StyleCommands& t) { t.key(Qt::Key_I, Qt::ControlModifier); },
       [](const charProps& r) { return r.italic; }},
      {"underline", QStringLiteral("Underline"), [](StyleCommands& t) { t.key(Qt::Key_U, Qt::ControlModifier); },
       [](const charProps& r) { return r.underline; }},
      {"strike-out", QStringLiteral("Strikeout"), [](StyleCommands& t) { t.f->ToggleSelectionStrikeOut(); },
       [](const charProps& r) { return r.strikeout; }},
      {"colour", QStringLiteral("Text Color"), [](StyleCommands& t) { t.f->SetSelColor(Red); },
       [](const charProps& r) { return r.textcolor == Red; }},
  };
}

}  // namespace

TEST_F(StyleCommands, EachChangesTheSelectedCharactersButTheBreaksAsOneUndoStep) {
  open();
  count();
  for (const StyleCommand& c : styleCommands()) {
    SCOPED_TRACE(c.name);
    load(para("ab|cd|ef"));
    history().Reset();
    // "b|cd|": two paragraph breaks inside the selection.
    selectByKeys(2, 5);
    const QStringList before = recordsOf(*f);
    fieldModified = 0;
    c.run(*this);
    for (int p = 1; p <= f->propsUBound(); ++p)
      EXPECT_EQ(c.carries(*f->props[p]), p == 2 || p == 4 || p == 5) << "position " << p;
    for (int p : {2, 4, 5}) EXPECT_TRUE(f->props[p]->hasStyle) << p;
    for (int p : {3, 6}) EXPECT_EQ(recordsOf(*f).at(p - 1), before.at(p - 1)) << "the break at " << p;
    EXPECT_EQ(selectionOf(*f), (Selection{2, 5, true})) << "the selection stays";
    EXPECT_EQ(fieldModified, 1);
    EXPECT_EQ(f->Text, para("ab|cd|ef"));
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(lastMenuText(), c.menuText);

    const QStringList after = recordsOf(*f);
    history().Undo();
    EXPECT_EQ(recordsOf(*f), before) << "undo restores every record";
    EXPECT_EQ(selectionOf(*f), (Selection{2, 5, true}));
    history().Redo();
    EXPECT_EQ(recordsOf(*f), after);
  }
}

TEST_F(StyleCommands, TheFirstRecordChangesAlthoughItOpensTheFirstParagraph) {
  open();
  load(para("ab|c"));
  selectByKeys(1, 4);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ((QList<bool>{f->props[1]->bold, f->props[2]->bold, f->props[3]->bold, f->props[4]->bold}),
            (QList<bool>{true, true, false, true}));
  // A selection of breaks only: no record changes, yet the typing style flips and the step is
  // recorded with equal copies.
  load(para("a||b"));
  history().Reset();
  selectByKeys(3, 1);
  const QStringList records = recordsOf(*f);
  const bool typingBold = f->SelBold;
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(recordsOf(*f), records);
  EXPECT_NE(f->SelBold, typingBold);
  ASSERT_EQ(history().actions.size(), 1);
  const auto step = std::dynamic_pointer_cast<StyleAction>(history().actions.at(0));
  ASSERT_TRUE(step);
  EXPECT_EQ(step->oldStyle.size(), 1);
  EXPECT_EQ(step->oldStyle.at(0)->bold, step->newStyle.at(0)->bold);
}

TEST_F(StyleCommands, TheNewValueFollowsTheTypingStyleNotTheCharacters) {
  open();
  // "a" bold: the typing style after it is bold, so the plain "b" selected from there loses a
  // bold it never had; the second press makes it bold.
  load(QStringLiteral("ab"), styleRecord(1, true, 0, true, true) + styleRecord(2, false, 0, false, false));
  selectByKeys(2, 1);
  ASSERT_TRUE(f->SelBold);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_FALSE(f->props[2]->bold);
  EXPECT_FALSE(f->SelBold);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(f->props[2]->bold);
  // Select All takes the common style: everything bold now, so bold goes from everything.
  f->SelectAll();
  EXPECT_TRUE(f->SelBold);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_FALSE(f->props[1]->bold);
  EXPECT_FALSE(f->props[2]->bold);
  EXPECT_FALSE(f->props[1]->hasStyle) << "a character back to the plain style has no style of its own";
}

TEST_F(StyleCommands, WithoutASelectionOnlyTheTypingStyleChangesAndNothingIsRecorded) {
  open();
  count();
  for (const StyleCommand& c : styleCommands()) {
    SCOPED_TRACE(c.name);
    load(QStringLiteral("Hello"));
    history().Reset();
    caretAt(3);
    const QStringList records = recordsOf(*f);
    fieldModified = 0;
    c.run(*this);
    EXPECT_EQ(recordsOf(*f), records);
    EXPECT_TRUE(history().actions.isEmpty());
    EXPECT_EQ(fieldModified, 1) << "the field is laid out and redrawn all the same";
    EXPECT_EQ(f->SelStart, 3);
    // The next typed character takes the new typing style.
    type(QStringLiteral("x"));
    EXPECT_TRUE(c.carries(*f->props[3]));
    EXPECT_FALSE(c.carries(*f->props[2]));
  }
}

TEST_F(StyleCommands, AnEmptyFieldKeepsTheNewTypingStyleUntilTextIsTyped) {
  open();
  count();
  load(QString());
  key(Qt::Key_B, Qt::ControlModifier);
  f->SetSelColor(Red);
  EXPECT_TRUE(f->SelBold);
  EXPECT_TRUE(rememberedStyle(*f).bold);
  EXPECT_EQ(rememberedStyle(*f).color, Red);
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_EQ(fieldModified, 0) << "nothing to lay out";
  // Placing the caret again, as a click at the start does, keeps it.
  f->setCaret();
  EXPECT_TRUE(f->SelBold);
  type(QStringLiteral("Hi"));
  EXPECT_TRUE(f->props[1]->bold);
  EXPECT_TRUE(f->props[2]->bold);
  EXPECT_EQ(f->props[2]->textcolor, Red);
}

TEST_F(StyleCommands, RefusedInReadOnlyFieldsAndTogglesRefusedWithoutStylesButTheFieldTakesTheFocus) {
  struct Field {
    const char* name;
    std::function<void(EditField&)> configure;
    QList<const char*> working;  // the commands that still act
  };
  const Field fields[] = {
      {"read-only", [](EditField& e) { e.ReadOnly = true; }, {}},
      {"unstyled", [](EditField& e) { e.Styled = false; }, {"colour"}},
  };
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    open(field.configure, true);
    for (const StyleCommand& c : styleCommands()) {
      SCOPED_TRACE(c.name);
      load(QStringLiteral("Hello"));
      history().Reset();
      f->setSelection(1, 5, true);
      const QStringList records = recordsOf(*f);
      const CharStyle typing = selStyle(*f);
      g->setFocus(Qt::OtherFocusReason);
      QCoreApplication::processEvents();
      // Called as the toolbar and the context menu call them.
      if (c.menuText == QLatin1String("Bold"))
        f->ToggleSelectionBold();
      else if (c.menuText == QLatin1String("Italic"))
        f->ToggleSelectionItalic();
      else if (c.menuText == QLatin1String("Underline"))
        f->ToggleSelectionUnderline();
      else
        c.run(*this);
      QCoreApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), f);
      const bool works = std::any_of(field.working.begin(), field.working.end(),
                                     [&](const char* w) { return qstrcmp(w, c.name) == 0; });
      if (works) {
        for (int p = 1; p <= 5; ++p) EXPECT_TRUE(c.carries(*f->props[p])) << p;
        EXPECT_EQ(lastMenuText(), c.menuText);
      } else {
        EXPECT_EQ(recordsOf(*f), records);
        EXPECT_EQ(selStyle(*f), typing);
        EXPECT_TRUE(history().actions.isEmpty());
      }
    }
    f->SelChange = f->FieldModified = f->TextChange = nullptr;
    delete host;
    host = nullptr;
    f = g = nullptr;
  }
}
