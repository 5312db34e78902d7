// The paragraph commands of the editor: alignment, element and line spacing change the break
// records of exactly the paragraphs the caret or the selection reaches into, as one undo step
// that restores every record, and leave the selection where it was.
#include <gtest/gtest.h>

#include "StyleTestSupport.h"
#include "editor/FormatAction.h"

namespace {

class ParagraphCommands : public StyleEditor {
 protected:
  // "aa|bb|cc": three Action paragraphs opened by the records at 1, 3 and 6.
  void loadThree() { loadScript(*f, {{2, "aa"}, {2, "bb"}, {2, "cc"}}); }
  void place(int start, int length) {
    if (length == 0)
      caretAt(start);
    else
      selectByKeys(start, length);
  }
  // The paragraph break records that differ between two listings. (Layout copies a paragraph's
  // format onto its characters' records as it lays the paragraph out.)
  QList<int> changed(const QStringList& before, const QStringList& after) const {
    QList<int> out;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i)
      if (f->props[i + 1]->isLineBreak && before.at(i) != after.at(i)) out << i + 1;
    return out;
  }
};

struct Reach {
  const char* name;
  int start, length;  // a caret when length is 0
  QList<int> alignment, element, spacing;  // the break records each command changes
};

const Reach reaches[] = {
    {"caret at the text's start", 1, 0, {1}, {1}, {1}},
    {"caret inside the first paragraph", 2, 0, {1}, {1}, {1}},
    {"caret before a paragraph's break", 3, 0, {1}, {1}, {1}},
    {"caret right after a paragraph's break", 4, 0, {3}, {3}, {3}},
    {"caret in the last paragraph", 8, 0, {6}, {6}, {6}},
    {"selection from the first into the third paragraph", 2, 6, {1, 3, 6}, {1, 3, 6}, {1, 3, 6}},
    // The break the selection ends with opens the next paragraph: only line spacing takes it.
    {"selection ending with a break", 4, 3, {3}, {3}, {3, 6}},
    {"selection of the first character", 1, 1, {}, {}, {1}},
};

}  // namespace

TEST_F(ParagraphCommands, EachChangesTheParagraphsItReachesAsOneUndoStep) {
  struct Command {
    const char* name;
    QString menuText;
    std::function<void(CanvasField&)> run;
    QList<int> Reach::*expected;
    std::function<bool(const charProps&)> carries;
  };
  const Command commands[] = {
      {"alignment", QStringLiteral("Alignment Change"), [](CanvasField& c) { c.setAlignment(2); }, &Reach::alignment,
       [](const charProps& r) { return r.alignment == 2; }},
      {"element", QStringLiteral("Element Change"), [](CanvasField& c) { c.setElement(6); }, &Reach::element,
       [](const charProps& r) { return r.element == 6; }},
      {"line spacing", QStringLiteral("Line Spacing"), [](CanvasField& c) { c.setLineSpacing(2); }, &Reach::spacing,
       [](const charProps& r) { return r.linespacing == 2.0f; }},
  };
  open([](EditField& e) { e.ScriptFormat = true; });
  count();
  f->elementDict.insert(QStringLiteral("TransitionAlignment"), 2);
  for (const Command& c : commands) {
    for (const Reach& r : reaches) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      loadThree();
      history().Reset();
      place(r.start, r.length);
      const Selection selection = selectionOf(*f);
      const QStringList before = recordsOf(*f);
      c.run(*f);
      const QStringList after = recordsOf(*f);
      EXPECT_EQ(changed(before, after), r.*c.expected);
      for (int p : r.*c.expected) EXPECT_TRUE(c.carries(*f->props[p])) << p;
      EXPECT_EQ(selectionOf(*f), selection) << "the selection stays";
      EXPECT_EQ(f->Text, para("aa|bb|cc"));
      ASSERT_EQ(history().actions.size(), 1) << "one step, also when no record changed";
      EXPECT_EQ(lastMenuText(), c.menuText);
      history().Undo();
      EXPECT_EQ(recordsOf(*f), before) << "undo restores every record";
      EXPECT_EQ(selectionOf(*f).start, selection.start);
      history().Redo();
      EXPECT_EQ(recordsOf(*f), after);
    }
  }
}

TEST_F(ParagraphCommands, TheSelectionStyleFollowsTheNewFormatAndTheFieldIsTold) {
  open([](EditField& e) { e.ScriptFormat = true; });
  count();
  loadThree();
  caretAt(4);
  selChanges = fieldModified = textChanges = 0;
  f->setAlignment(1);
  EXPECT_EQ(f->SelAlignment, 1);
  EXPECT_EQ(selChanges, 0) << "the caret did not move: the toolbar button that asked sets itself";
  f->setLineSpacing(1);
  EXPECT_EQ(f->SelLineSpacing, 1);
  EXPECT_EQ(textChanges, 1);
  f->setElement(5);
  EXPECT_EQ(f->SelElement, 5);
  EXPECT_EQ(f->SelAlignment, f->getAlignment(5));
  EXPECT_EQ(fieldModified, 1);
  // The same line spacing or element again changes and records nothing.
  const qsizetype steps = history().actions.size();
  f->setLineSpacing(1);
  f->setElement(5);
  EXPECT_EQ(history().actions.size(), steps);
}

TEST_F(ParagraphCommands, AnElementKeepsCharacterStylesAndDropsRulerIndents) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadThree();
  f->props[3]->LM = QStringLiteral("1.50");
  f->props[3]->RM = QStringLiteral("0.75");
  f->props[4]->bold = f->props[4]->hasStyle = true;
  f->props[3]->italic = f->props[3]->hasStyle = true;
  caretAt(5);
  f->setElement(3);
  EXPECT_EQ(f->props[3]->element, 3);
  EXPECT_EQ(f->props[3]->LM, QStringLiteral("0.00"));
  EXPECT_EQ(f->props[3]->RM, QStringLiteral("0.00"));
  EXPECT_EQ(f->props[3]->spacebefore, f->getSpaceBefore(3));
  EXPECT_TRUE(f->props[3]->italic);
  EXPECT_TRUE(f->props[4]->bold);
  EXPECT_EQ(f->Text, para("aa|bb|cc")) << "letter case and text stay";
}

TEST_F(ParagraphCommands, ElementNumbersOutsideTheEightAreRefusedOrGeneral) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadThree();
  caretAt(4);
  const QStringList records = recordsOf(*f);
  for (int unknown : {8, 9, 42}) {
    SCOPED_TRACE(unknown);
    f->setElement(unknown);
    EXPECT_EQ(recordsOf(*f), records);
    EXPECT_TRUE(history().actions.isEmpty());
  }
  f->setElement(-3);
  EXPECT_EQ(f->props[3]->element, 0);
  EXPECT_EQ(f->props[3]->alignment, f->getAlignment(0));
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
}

TEST_F(ParagraphCommands, AnElementByItsShortcutKeyOverSelectedParagraphs) {
  open([](EditField& e) { e.ScriptFormat = true; });
  loadThree();
  history().Reset();
  selectByKeys(2, 4);  // from the first paragraph into the second
  const QStringList before = recordsOf(*f);
  key(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(paragraphElements(*f), (QList<int>{5, 5, 2}));
  EXPECT_EQ(f->Text, para("aa|bb|cc"));
  ASSERT_EQ(history().actions.size(), 1);
  history().Undo();
  EXPECT_EQ(recordsOf(*f), before);
}

TEST_F(ParagraphCommands, TheFieldDecidesWhetherACommandActsAndAlwaysTakesTheFocus) {
  struct Field {
    const char* name;
    std::function<void(EditField&)> configure;
    bool alignment, element, spacing;  // which commands act
  };
  const Field fields[] = {
      {"script", [](EditField& e) { e.ScriptFormat = true; }, true, true, true},
      {"read-only", [](EditField& e) { e.ScriptFormat = e.ReadOnly = true; }, false, false, false},
      {"not a screenplay", [](EditField&) {}, true, false, true},
      {"one line", [](EditField& e) { e.ScriptFormat = true, e.Multiline = false; }, false, false, false},
      {"one line on a page", [](EditField& e) { e.ScriptFormat = e.PageView = true, e.Multiline = false; }, true,
       false, true},
  };
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    open(field.configure, true);
    load(QStringLiteral("Hello"));
    const std::pair<bool, std::function<void()>> commands[] = {
        {field.alignment, [this] { f->setAlignment(2); }},
        {field.element, [this] { f->setElement(6); }},
        {field.spacing, [this] { f->setLineSpacing(2); }},
    };
    for (const auto& [acts, run] : commands) {
      history().Reset();
      g->setFocus(Qt::OtherFocusReason);
      QCoreApplication::processEvents();
      run();
      QCoreApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), f);
      EXPECT_EQ(history().actions.size(), acts ? 1 : 0);
    }
    delete host;
    host = nullptr;
    f = g = nullptr;
  }
}

TEST_F(ParagraphCommands, AnAlignmentOutsideTheFourChangesNothing) {
  open();
  load(QStringLiteral("Hello"));
  const QStringList records = recordsOf(*f);
  for (int alignment : {-1, 4, 12}) {
    f->setAlignment(alignment);
    EXPECT_EQ(recordsOf(*f), records) << alignment;
  }
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(ParagraphCommands, AnEmptyFieldTakesTheFormatOnItsFirstRecord) {
  open([](EditField& e) { e.ScriptFormat = true; });
  count();
  f->elementDict.insert(QStringLiteral("TransitionAlignment"), 2);
  load(QString());
  f->props[1]->LM.clear();
  f->setAlignment(1);
  EXPECT_EQ(f->props[1]->alignment, 1);
  EXPECT_EQ(f->props[1]->LM, QStringLiteral("0.00"));
  EXPECT_EQ(f->SelAlignment, 1);
  // A right-aligned element puts the caret at the right margin of the first paragraph.
  fieldModified = 0;
  f->setElement(6);
  EXPECT_EQ(f->props[1]->element, 6);
  EXPECT_EQ(f->SelElement, 6);
  EXPECT_EQ(f->SelAlignment, 2);
  EXPECT_EQ(f->XPos, f->getWidth() - (f->*StyleMemory::rightMargin)(1));
  EXPECT_EQ(fieldModified, 0) << "nothing laid out";
  EXPECT_EQ(lastMenuText(), QStringLiteral("Element Change"));
  // Line spacing of an empty field is its selection style's, and one undo step all the same.
  textChanges = 0;
  history().Reset();
  f->setLineSpacing(2);
  EXPECT_EQ(f->SelLineSpacing, 2);
  EXPECT_EQ(f->props[1]->linespacing, 2.0f);
  EXPECT_EQ(textChanges, 0);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Line Spacing"));
}

TEST_F(ParagraphCommands, WithoutUndoTheFormatChangesAndNothingIsRecorded) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.Undoable = false;
  });
  loadThree();
  caretAt(4);
  f->setAlignment(3);
  f->setElement(5);
  f->setLineSpacing(1);
  EXPECT_EQ(f->props[3]->element, 5);
  EXPECT_EQ(f->props[3]->linespacing, 1.0f);
  EXPECT_TRUE(history().actions.isEmpty());
}
