// A scratch-pad note, or every note of a category, becomes one output document.
#include <gtest/gtest.h>

#include "AssemblyTestSupport.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

using namespace outputtest;
using output::OutputAssembly;

namespace {

QString packNote(const QString& title, const QString& text, const QString& style) {
  return title + UndoableListbox::kCellSeparator + text + UndoableListbox::kCellSeparator + style +
         UndoableListbox::kNoteSeparator;
}

struct ScratchPad : ::testing::Test {
  Project project;
  int category = -1;
  void SetUp() override {
    category = project.pad->AddRow(QStringLiteral("General Notes"));
    project.pad->setCellTag(category, 0, QStringLiteral("General"));
  }
  OutputAssembly& prepare(OutputAssembly& m) {
    m.reset();
    m.options.clear();
    m.source = project.source();
    return m;
  }
};

}  // namespace

TEST_F(ScratchPad, ACategoryGivesItsNotesWithABlankLineBetweenNotesWithText) {
  struct Case {
    const char* name;
    QString list;
    const char* text;
    QList<int> bookmarks;
  } cases[] = {
      {"ThreeNotes", packNote("A", "a", {}) + packNote("B", {}, {}) + packNote("C", "c", {}), "A¶¶a¶¶B¶¶C¶¶c",
       {1, 7, 10}},
      {"OneNote", packNote("T", T("x¶y"), {}), "T¶¶x¶y", {1}},
      {"NoFinalSeparator", packNote("A", "a", {}) + "B" + UndoableListbox::kCellSeparator + "b", "A¶¶a¶¶B¶¶b",
       {1, 7}},
      {"EmptyTitleAndEmptyPieces", UndoableListbox::kNoteSeparator + packNote({}, "a", {}), "¶¶a", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    project.pad->setCell(category, 1, c.list);
    OutputAssembly& m = prepare(ExportModule::output());
    m.buildScratchPadData(false, category, true);
    m.chopPropsBreak();
    EXPECT_EQ(m.document.text, T(c.text));
    EXPECT_EQ(m.document.lastIndex(), m.document.text.size());
    EXPECT_EQ(m.bookmarkDict.keys(), c.bookmarks);
    EXPECT_EQ(m.document.propsCount, m.document.lastIndex());
  }
}

TEST_F(ScratchPad, ANoteTitleIsBoldUnderlinedAndItsSecondBreakOpensTheText) {
  // A note row under the category, with an Action paragraph and a centred second one.
  const int note = project.pad->AddRow(QStringLiteral("Idea"));
  const QString style = run(1, elementFlags(2, 1, 1, 0, "1.00", "0.25").toLatin1().constData());
  project.pad->setCell(note, 1, QStringLiteral("x"));
  project.pad->setCell(note, 2, style);
  for (bool layout : {false, true}) {
    OutputAssembly& m = prepare(PrintModule::output());
    m.options.set(QStringLiteral("layout"), layout);
    m.buildScratchPadData(layout, note, false);
    ASSERT_EQ(m.document.text, T("Idea¶¶x"));
    const QString underlinedBold = QStringLiteral("10100000000000010000.000.00");
    EXPECT_EQ(flagsOf(*m.document.props.at(1)), QStringLiteral("10100000000000110000.000.00"));
    EXPECT_EQ(flagsOf(*m.document.props.at(4)), underlinedBold);
    EXPECT_EQ(flagsOf(*m.document.props.at(5)), elementFlags(0));
    // Alignment always, element, space before and margins only with "layout", never line spacing.
    EXPECT_EQ(flagsOf(*m.document.props.at(6)), layout ? elementFlags(2, 1, 1, 0, "1.00", "0.25") : elementFlags(0, 1))
        << layout;
  }
}

TEST(ScratchPadTitleStyle, ThreeRunsForEachKindOfContent) {
  Project project;
  OutputAssembly m(OutputAssembly::Module::Print);
  m.source = project.source();
  const QString first = run(1, "10100000000000110000.000.00");
  struct Case {
    const char* title;
    bool layout;
    QString contentStyle;
    QString expected;
  } cases[] = {
      {"Abcd¶¶", false, {}, first + run(5, "00000000000000100000.000.00") + run(6, "00000000000000100000.000.00")},
      // A script snippet without styles opens on the script editor's Scene Heading.
      {"Abcd¶¶", true, {}, first + run(5, "00000000000000100000.000.00") +
                                run(6, elementFlags(1, 2, 2, 1, "1.50", "0.75").toLatin1().constData())},
      {"¶¶", false, {}, first + run(1, "00000000000000100000.000.00") + run(2, "00000000000000100000.000.00")},
  };
  for (const Case& c : cases) {
    m.resetBreakProps();
    m.options.clear();
    m.options.set(QStringLiteral("layout"), c.layout);
    EXPECT_EQ(m.getScratchPadTitleStyle(T(c.title), c.contentStyle), c.expected) << c.title << c.layout;
  }
}
