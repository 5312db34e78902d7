// The ticked steps become one output document: number, title and content of each, with the
// breaks between them, each break carrying the format of the paragraph it opens.
#include <gtest/gtest.h>

#include "AssemblyTestSupport.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

using namespace outputtest;
using output::OutputAssembly;

namespace {

// Three steps A, B, C with contents a, b, c in every content column; b's first paragraph is a
// Dialogue, c's a Character with a left margin of 1.25 and a space before of 1.
struct ThreeSteps : ::testing::Test {
  Project project;
  void SetUp() override {
    const QString a = run(1, elementFlags(2, 0, 0, 0).toLatin1().constData());
    const QString b = run(1, elementFlags(5, 1, 0, 0).toLatin1().constData());
    const QString c = run(1, elementFlags(3, 2, 1, 1, "1.25", "0.50").toLatin1().constData());
    const QString content[3] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QString styles[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      const int row = project.addStep(QString(QChar('A' + i)));
      for (int column : {int(StepRow::Outline), int(StepRow::Script), int(StepRow::Notes)}) {
        project.steps->setCell(row, column, content[i]);
        project.steps->setCell(row, column + 1, styles[i]);
      }
    }
  }
  void prepare(OutputAssembly& m, const char* action, QStringList options) {
    m.reset();
    m.action = QLatin1String(action);
    m.options.clear();
    for (const QString& o : options) m.options.set(o);
    m.ticks = {true, false, true};
    m.source = project.source();
  }
};

int columnOf(const char* action) {
  const QString a = QLatin1String(action);
  return a == QLatin1String("Script") ? StepRow::Script : a == QLatin1String("Notes") ? StepRow::Notes : StepRow::Outline;
}

}  // namespace

TEST_F(ThreeSteps, TheTickedStepsGiveTheDocumentsOfEachKindAndOption) {
  struct Case {
    const char* action;
    QStringList options;
    const char* text;
  } cases[] = {
      {"Script", {"titlecontent", "numbering"}, "1. A¶¶a¶¶3. C¶¶c"},
      {"Outline", {"titlecontent", "numbering"}, "1. A¶¶a¶¶3. C¶¶c"},
      {"Outline", {"title"}, "A¶¶C"},
      {"Outline", {"title", "numbering"}, "1. A¶¶3. C"},
      {"Script", {"content"}, "a¶c"},
      {"Outline", {"content"}, "a¶¶c"},
      {"Notes", {"content"}, "a¶¶c"},
      {"Script", {"titlecontent", "layout"}, "A¶¶a¶¶C¶¶c"},
  };
  for (const Case& c : cases) {
    for (OutputAssembly* m : {&PrintModule::output(), &ExportModule::output()}) {
      SCOPED_TRACE(std::string(c.action) + " " + c.options.join(QLatin1Char(' ')).toStdString());
      prepare(*m, c.action, c.options);
      m->buildOutlineData(columnOf(c.action), 2);
      EXPECT_EQ(m->document.text, T(c.text));
      EXPECT_EQ(m->document.lastIndex(), m->document.text.size());
    }
  }
}

TEST_F(ThreeSteps, EachBreakThatOpensAContentCarriesItsFirstParagraphsFormat) {
  struct Case {
    const char* action;
    QStringList options;
    int breakAt;   // the record of the break that opens a content
    QString flags;
  } cases[] = {
      // After a script title: element, alignment, line spacing; no space before under titlecontent;
      // margins only with "layout".
      {"Script", {"titlecontent"}, 3, elementFlags(2)},
      {"Script", {"titlecontent"}, 9, elementFlags(3, 2, 0, 1)},
      {"Script", {"titlecontent", "layout"}, 9, elementFlags(3, 2, 0, 1, "1.25", "0.50")},
      // Outline and notes keep element 0.
      {"Outline", {"titlecontent"}, 9, elementFlags(0, 2, 0, 1)},
      // Contents alone: the break after a content opens the next ticked content, passing over
      // step 2, which is not output (its Dialogue must not format c).
      {"Script", {"content"}, 2, elementFlags(3, 2, 1, 1)},
      {"Outline", {"content"}, 3, elementFlags(0, 2, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.options.join(QLatin1Char(' ')).toStdString() + " at " +
                 std::to_string(c.breakAt));
    OutputAssembly& m = PrintModule::output();
    prepare(m, c.action, c.options);
    m.buildOutlineData(columnOf(c.action), 1);
    ASSERT_LE(c.breakAt, m.document.lastIndex());
    ASSERT_EQ(m.document.text.at(c.breakAt - 1), CR);
    EXPECT_EQ(flagsOf(*m.document.props.at(c.breakAt)), c.flags);
  }
}

TEST_F(ThreeSteps, EveryRecordOfATitledScript) {
  // "1. A¶¶a¶¶3. C¶¶c" with a bold title A and the options bold and underline off.
  project.steps->setCell(0, StepRow::TitleStyle, run(1, "10000000000000110000.000.00"));
  OutputAssembly& m = ExportModule::output();
  prepare(m, "Script", {"titlecontent", "numbering"});
  m.buildOutlineData(StepRow::Script, 2);
  ASSERT_EQ(m.document.text, T("1. A¶¶a¶¶3. C¶¶c"));
  const QString boldChar = QStringLiteral("10000000000000010000.000.00");
  const QString plain = QStringLiteral("00000000000000000000.000.00");
  const QStringList expected = {
      "10000000000000110000.000.00",  // 1: the number takes the title's first run, record 1 a break
      boldChar, boldChar,             // ". "
      boldChar,                       // A
      elementFlags(0),                // plain break
      elementFlags(2),                // opens a: Action
      "00000000000002000000.000.00",  // a: its run at 1 leaves the format on it, read from the break only
      elementFlags(0), elementFlags(0),  // the content's closing breaks carry nothing
      plain, plain, plain,            // "3. "
      plain,                          // C
      elementFlags(0),                // plain break
      elementFlags(3, 2, 0, 1),       // opens c
      "00000000000023000111.250.50",  // c
  };
  QStringList got;
  for (int i = 1; i <= m.document.lastIndex(); ++i) got << flagsOf(*m.document.props.at(i));
  EXPECT_EQ(got, expected);
  // The bookmarks sit on the first character of each title block.
  EXPECT_EQ(m.bookmarkDict.keys(), (QList<int>{1, 10}));
  EXPECT_TRUE(PrintModule::output().bookmarkDict.isEmpty());
}

TEST_F(ThreeSteps, AScriptWithoutStylesOpensOnTheScriptEditorsSceneHeading) {
  project.steps->setCell(2, StepRow::ScriptStyle, QString());
  for (const QStringList& options : {QStringList{"titlecontent"}, QStringList{"content"}}) {
    OutputAssembly& m = PrintModule::output();
    prepare(m, "Script", options);
    m.buildOutlineData(StepRow::Script, 1);
    const int at = int(m.document.text.lastIndexOf(CR)) + 1;
    EXPECT_EQ(flagsOf(*m.document.props.at(at)), elementFlags(1, 2, 2, 1, "1.50", "0.75")) << options.join(',').toStdString();
  }
  // Other kinds fall back to the plain format.
  OutputAssembly& m = PrintModule::output();
  prepare(m, "Outline", {"titlecontent"});
  project.steps->setCell(2, StepRow::OutlineStyle, QString());
  m.buildOutlineData(StepRow::Outline, 1);
  EXPECT_EQ(flagsOf(*m.document.props.at(m.document.lastIndex() - 1)), elementFlags(0));
}

TEST_F(ThreeSteps, NumbersAreTheStepsOwnAndTheCustomFontEndsThemInNul) {
  for (int i = 0; i < 4; ++i) project.addStep(QStringLiteral("T%1").arg(i + 4));
  OutputAssembly& m = PrintModule::output();
  prepare(m, "Outline", {"title", "numbering"});
  m.ticks = {false, false, false, false, false, false, true};
  m.useCustomFont = true;
  m.buildOutlineData(StepRow::Outline, 1);
  EXPECT_EQ(m.document.text, QStringLiteral("7") + QChar(0) + QStringLiteral(" T7"));
  m.useCustomFont = false;
  prepare(m, "Outline", {"title", "numbering"});
  m.ticks = {false, true, false, false, true, false, false};
  m.buildOutlineData(StepRow::Outline, 1);
  EXPECT_EQ(m.document.text, T("2. B¶¶5. T5"));
}

TEST_F(ThreeSteps, TitleOptionsAndEmptyPieces) {
  struct Case {
    const char* name;
    QStringList options;
    QString titleB, contentB;
    const char* text;
  } cases[] = {
      {"UppercaseTitles", {"titlecontent", "uppercase"}, "b", "b", "A¶¶a¶¶B¶¶b¶¶C¶¶c"},
      {"EmptyTitleUnderTitleContentKeepsItsBreaks", {"titlecontent", "numbering"}, "", "b",
       "1. A¶¶a¶¶2. ¶¶b¶¶3. C¶¶c"},
      {"BlankTitleAloneGivesNoBreaks", {"title", "numbering"}, "  ", "b", "1. A¶¶2.   3. C"},
      {"EmptyContentAppendsNothing", {"titlecontent"}, "B", "", "A¶¶a¶¶B¶¶C¶¶c"},
      {"ContentOpeningWithABreakMerges", {"content"}, "B", "¶b", "a¶¶b¶¶c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    project.steps->setCell(1, StepRow::Title, c.titleB);
    project.steps->setCell(1, StepRow::Outline, T(c.contentB.toUtf8().constData()));
    project.steps->setCell(1, StepRow::OutlineStyle, QString());
    OutputAssembly& m = PrintModule::output();
    prepare(m, "Outline", c.options);
    m.ticks.clear();  // every step ticked
    m.buildOutlineData(StepRow::Outline, 1);
    EXPECT_EQ(m.document.text, T(c.text));
    EXPECT_EQ(m.document.lastIndex(), m.document.text.size());
  }
}

TEST(TitleStyle, ResetStyleAndParseStyleFollowTheOptions) {
  Project project;
  // A bold, italic, red first run and a plain second one.
  const QString title = run(1, "11025500000000110000.000.00") + run(3, "00000000000000000000.000.00");
  project.addStep(QStringLiteral("Abcd"), {}, {}, StepRow::Outline, title);
  OutputAssembly m(OutputAssembly::Module::Print);
  struct Case {
    QStringList options;
    bool fromTitle;
    const char *bold, *italic, *underline, *color;
  } cases[] = {
      {{}, true, "1", "1", "", ""},
      {{}, false, "", "", "", ""},
      {{"bold", "underline"}, false, "1", "", "1", ""},
      {{"custom"}, true, "1", "1", "", ""},  // custom without color does nothing
      {{"color", "custom"}, false, "", "", "", "000128255"},
      {{"color", "default"}, true, "1", "1", "", "255000000"},
      {{"color", "default"}, false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    m.options.clear();
    for (const QString& o : c.options) m.options.set(o);
    m.options.color = QColor(0, 128, 255);
    m.resetStyle(project.steps, 0, StepRow::TitleStyle, c.fromTitle);
    const QString trace = c.options.join(',') + (c.fromTitle ? " from title" : "");
    EXPECT_EQ(m.boldValue, QLatin1String(c.bold)) << trace.toStdString();
    EXPECT_EQ(m.italicValue, QLatin1String(c.italic)) << trace.toStdString();
    EXPECT_EQ(m.underlineValue, QLatin1String(c.underline)) << trace.toStdString();
    EXPECT_EQ(m.colorValue, QLatin1String(c.color)) << trace.toStdString();
  }

  m.boldValue = QStringLiteral("1");
  m.underlineValue.clear();
  m.colorValue = QStringLiteral("000000000");
  // Bold everywhere, colour replaced, the styled mark kept once set; positions lose their zeros
  // and empty pieces go.
  EXPECT_EQ(m.parseStyle(QStringLiteral("007|00000000000000000000.000.00") + Sep + Sep +
                             run(9, "00000000000000000000.000.00"),
                         true, false, true),
            run(7, "10000000000000010000.000.00") + run(9, "10000000000000010000.000.00"));
  // No option: a bold first run marks every later run as styled.
  EXPECT_EQ(m.parseStyle(run(1, "10000000000000010000.000.00") + run(2, "00000000000000000000.000.00"), false,
                         false, false),
            run(1, "10000000000000010000.000.00") + run(2, "00000000000000010000.000.00"));
  EXPECT_EQ(m.parseStyle(QString(), true, true, true), QString());
}
