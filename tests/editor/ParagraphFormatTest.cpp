// Space Before and paragraph indents: the paragraphs each command changes, one undo step each,
// values equal to the current one, refused editors, empty editors and the ruler markers.
#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "editor/FormatAction.h"
#include "editor/Ruler.h"

namespace {

class ParagraphFormatTest : public EditEditor {
 protected:
  // "One|Two|Three": breaks at 1, 4 and 8.
  void loadThree() {
    load(para("One|Two|Three"), styleRecord(1, false, 0, true) + styleRecord(4, false, 0, true) +
                                     styleRecord(8, false, 0, true));
  }
  void place(int start, int length) {
    if (length > 0)
      select(start, length);
    else
      caretAt(start);
  }
  QList<int> spaceBefore() const { return {f->props.at(1)->spacebefore, f->props.at(4)->spacebefore, f->props.at(8)->spacebefore}; }
  QStringList leftIndents() const { return {f->props.at(1)->LM, f->props.at(4)->LM, f->props.at(8)->LM}; }
  std::shared_ptr<FormatAction> lastFormat() {
    return std::dynamic_pointer_cast<FormatAction>(history().actions.value(int(history().actions.size()) - 1));
  }
  int fieldModified = 0;
};

struct Range {
  const char* name;
  int start, length;
  QList<int> changed;  // 1 where the paragraph's break takes the value
};

const Range spaceBeforeRanges[] = {
    {"caret inside a paragraph", 6, 0, {0, 1, 0}},
    {"caret right after a carriage return", 5, 0, {0, 1, 0}},
    {"caret at the start", 1, 0, {1, 0, 0}},
    {"selection inside one paragraph", 6, 2, {0, 1, 0}},
    {"selection over two paragraphs", 2, 5, {1, 1, 0}},
    {"selection ending on a carriage return", 2, 3, {1, 1, 0}},
    {"selection of everything", 1, 13, {1, 1, 1}},
};

TEST_F(ParagraphFormatTest, SpaceBeforeChangesExactlyTheNamedParagraphsAsOneUndoStep) {
  open();
  for (const Range& r : spaceBeforeRanges) {
    SCOPED_TRACE(r.name);
    loadThree();
    history().Reset();
    place(r.start, r.length);
    fieldModified = 0;
    f->FieldModified = [this](CanvasField*) { ++fieldModified; };
    f->setSpaceBefore(2);
    QList<int> expected;
    for (int c : r.changed) expected << 2 * c;
    EXPECT_EQ(spaceBefore(), expected);
    ASSERT_EQ(history().actions.size(), 1);
    const auto action = lastFormat();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->menuText, QStringLiteral("Space Before"));
    EXPECT_EQ(action->oldStyle.size(), std::count(r.changed.begin(), r.changed.end(), 1));
    EXPECT_EQ(action->newStyle.size(), action->oldStyle.size());
    EXPECT_EQ(f->SelSpaceBefore, 2);
    EXPECT_EQ(fieldModified, 1);
    // The caret and selection stay; undo puts every paragraph back, redo changes them again.
    EXPECT_EQ(f->SelStart, r.start);
    EXPECT_EQ(f->SelLength, r.length);
    history().Undo();
    EXPECT_EQ(spaceBefore(), (QList<int>{0, 0, 0}));
    EXPECT_EQ(f->SelStart, r.start);
    history().Redo();
    EXPECT_EQ(spaceBefore(), expected);
  }
}

TEST_F(ParagraphFormatTest, SpaceBeforeThatChangesNothingRecordsNothing) {
  struct Case {
    const char* name;
    std::function<void(EditField&)> configure;
    int value;
  };
  const Case cases[] = {
      {"value equal to the caret paragraph's", {}, 0},
      {"read-only editor", [](EditField& e) { e.ReadOnly = true; }, 1},
      {"single-line editor", [](EditField& e) { e.Multiline = false; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.configure);
    loadThree();
    history().Reset();
    f->setSpaceBefore(c.value);
    EXPECT_EQ(spaceBefore(), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(history().actions.isEmpty());
    delete std::exchange(host, nullptr);
  }
  // Equal to the caret paragraph's, though another selected paragraph differs.
  open();
  loadThree();
  f->props.at(4)->spacebefore = 1;
  history().Reset();
  select(2, 5);
  f->setSpaceBefore(0);
  EXPECT_EQ(spaceBefore(), (QList<int>{0, 1, 0}));
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(ParagraphFormatTest, FormatCommandsOnAnEmptyEditorRecordNothing) {
  open();
  load(QString());
  history().Reset();
  f->setSpaceBefore(1);
  EXPECT_EQ(f->SelSpaceBefore, 1);
  f->setLM(1.5f);
  EXPECT_EQ(f->props.at(1)->LM, QStringLiteral("1.50"));
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(ParagraphFormatTest, LargeSpaceBeforeIsStoredAndKeepsTheStyleStringLayout) {
  open();
  loadThree();
  caretAt(6);
  f->setSpaceBefore(12);
  EXPECT_EQ(f->props.at(4)->spacebefore, 12);
  // Every record keeps its 27 flag characters.
  for (const QString& record : f->getStyle().split(QChar(0x00AC), Qt::SkipEmptyParts))
    EXPECT_EQ(record.section(QLatin1Char('|'), 1).size(), 27) << record.toStdString();
}

TEST_F(ParagraphFormatTest, IndentsChangeTheSelectedParagraphsAsOneUndoStep) {
  const Range ranges[] = {
      {"caret inside a paragraph", 6, 0, {0, 1, 0}},
      {"caret right after a carriage return", 5, 0, {0, 1, 0}},
      {"selection over three paragraphs", 2, 9, {1, 1, 1}},
      {"selection ending right after a break", 1, 4, {1, 0, 0}},
  };
  open();
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.name);
    loadThree();
    history().Reset();
    place(r.start, r.length);
    f->setLM(1.5f);
    QStringList expected;
    for (int c : r.changed) expected << (c ? QStringLiteral("1.50") : QStringLiteral("0.00"));
    EXPECT_EQ(leftIndents(), expected);
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(lastFormat()->menuText, QStringLiteral("Paragraph Indent"));
    EXPECT_EQ(lastFormat()->oldStyle.size(), std::count(r.changed.begin(), r.changed.end(), 1));
    history().Undo();
    EXPECT_EQ(leftIndents(), (QStringList{"0.00", "0.00", "0.00"}));
  }
}

TEST_F(ParagraphFormatTest, IndentValues) {
  open();
  loadThree();
  caretAt(6);
  history().Reset();
  f->setRM(1.5f);
  EXPECT_EQ(f->props.at(4)->RM, QStringLiteral("1.50"));
  EXPECT_EQ(f->SelRM, QStringLiteral("1.50"));
  // The same value again records nothing.
  f->setRM(1.5f);
  EXPECT_EQ(history().actions.size(), 1);
  // Under half a hundredth: the paragraph follows the field's margin again.
  f->setRM(0.004f);
  EXPECT_EQ(f->props.at(4)->RM, QStringLiteral("0.00"));
  EXPECT_EQ(history().actions.size(), 2);
  EXPECT_EQ(f->props.at(1)->RM, QStringLiteral("0.00"));
}

TEST_F(ParagraphFormatTest, FormatUndoToleratesARecordWithoutCopies) {
  open();
  loadThree();
  history().Reset();
  auto empty = std::make_shared<FormatAction>(f, 1, 0);
  empty->menuText = QStringLiteral("Space Before");
  history().Record(empty, QString());
  // Copies for records that are gone since are passed over too.
  auto stale = std::make_shared<FormatAction>(f, 40, 3);
  stale->firstBreak = 40;
  stale->oldStyle = {newCharProps()};
  stale->newStyle = {newCharProps()};
  history().Record(stale, QString());
  EXPECT_NO_THROW(history().Undo());
  EXPECT_NO_THROW(history().Undo());
  EXPECT_NO_THROW(history().Redo());
  EXPECT_EQ(spaceBefore(), (QList<int>{0, 0, 0}));
}

TEST_F(ParagraphFormatTest, RulerMarkersFollowTheCaretParagraph) {
  open([](EditField& e) {
    e.ScriptFormat = true;
    e.PrintWrap = true;
    e.PageView = true;
  });
  auto* ruler = new Ruler(host);
  ruler->rulerWidth = 612;
  f->myRuler = ruler;
  f->elementDict.insert(QStringLiteral("ActionLM"), QStringLiteral("1.50"));
  f->elementDict.insert(QStringLiteral("ActionRM"), QStringLiteral("1.00"));
  f->zoomratio = 1.25f;
  load(para("One|Two"), styleRecord(1, false, 2, true) + styleRecord(4, false, 2, true, false, 0, "2.00", "0.50"));
  caretAt(2);
  // The element's margins in unzoomed pixels, whatever the zoom.
  EXPECT_EQ(ruler->LeftPos, 108);
  EXPECT_EQ(ruler->RightPos, 612 - 72);
  caretAt(6);
  EXPECT_EQ(ruler->LeftPos, 144);
  EXPECT_EQ(ruler->RightPos, 612 - 36);
  EXPECT_FLOAT_EQ(f->zoomratio, 1.25f);
  // Without a ruler the caret moves as ever.
  f->myRuler = nullptr;
  EXPECT_NO_THROW(caretAt(2));
}

}  // namespace
