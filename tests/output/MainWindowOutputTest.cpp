// Printing and export take their steps, script editor and status bar from the real main window:
// the module resets read the window, the assembly reads its step list and the layout its script
// editor's page.
#include <gtest/gtest.h>

#include "../mainwindow/MainWindowFixture.cpp"  // the window tests' own fixture
#include "AssemblyTestSupport.h"
#include "controls/StatusBarClass.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

using namespace outputtest;

namespace {

class MainWindowOutput : public mainwindowtest::MainWindowTest {};

}  // namespace

TEST_F(MainWindowOutput, ThePrintRunReadsTheWindowsStepsAndScriptPage) {
  // The new project's one step and two more, scripts in each.
  while (list->ListCount() < 3) list->AddRow(QString::number(list->ListCount() + 1));
  const char* titles[] = {"Arrival", "Storm", "Home"};
  for (int row = 0; row < 3; ++row) {
    list->setCell(row, StepRow::Title, QLatin1String(titles[row]));
    list->setCell(row, StepRow::Script, T("INT. HOUSE¶Rain.").replace(QStringLiteral("HOUSE"), QString::number(row)));
    list->setCell(row, StepRow::ScriptStyle, run(1, elementFlags(1).toLatin1().constData()) +
                                                 run(7, elementFlags(2).toLatin1().constData()));
  }
  output::OutputAssembly& m = PrintModule::output();
  m.action = QStringLiteral("Script");
  m.options.clear();
  m.options.set(QStringLiteral("content"));
  m.ticks = {true, false, true};
  PrintModule::resetPrint();
  ASSERT_EQ(m.source.steps, list);
  m.buildOutlineData(PrintModule::contentColumn(), 2);
  EXPECT_EQ(m.document.text, T("INT. 0¶Rain.¶INT. 2¶Rain."));
  EXPECT_EQ(m.document.props.at(7)->element, 2);   // Rain. is Action
  EXPECT_EQ(m.document.props.at(13)->element, 1);  // the break that opens step 3's heading
  EXPECT_EQ(main->StatusBar()->maximum(), 2 * 2 * 11);  // two scripts of 11 without their break, two passes

  // The layout takes the script editor's page and the run's switches.
  output::layout::ModuleLayout& l = PrintModule::layout();
  const CanvasField* script = main->ScriptField();
  EXPECT_EQ(l.page.pageWidth, script->PageWidth);
  EXPECT_EQ(l.page.topMargin, script->TopMargin);
  EXPECT_EQ(l.scriptMode, script->ScriptFormat);
  EXPECT_EQ(l.elements, &script->elementDict);
  PrintModule::printWrap();
  EXPECT_EQ(l.laid.lines, 4);
  EXPECT_EQ(l.laid.Pages, 1);
  EXPECT_EQ(PrintModule::getLastBreak(16), 13);
  // The window goes with the test: nothing of it stays behind in the module.
  m.ticks.clear();
  m.source = {};
  l.elements = nullptr;
}

TEST_F(MainWindowOutput, AHeaderOptionGivesThePrintedPageItsRoom) {
  output::OutputAssembly& m = PrintModule::output();
  m.action = QStringLiteral("Outline");
  m.options.clear();
  m.options.set(QStringLiteral("content"));
  PrintModule::resetPrint();
  list->setCell(0, StepRow::Outline, QString(QStringLiteral("Words and more words. ")).repeated(400));
  m.buildOutlineData(PrintModule::contentColumn(), 1);
  output::layout::ModuleLayout& l = PrintModule::layout();
  l.page.topMargin = l.page.bottomMargin = 10;
  PrintModule::printWrap();
  // A page holds as many lines as fit between its margins (and the room beyond them).
  const int body = l.page.pageHeight - 20;
  EXPECT_EQ(int(l.laid.PageAtLine.count(1)), body / l.lineHeight);
  EXPECT_EQ(l.page.headerOffset, 0);
  m.options.set(QStringLiteral("header"));
  m.options.set(QStringLiteral("footer"));
  PrintModule::printWrap();
  // Two text heights and 20 pixels beyond the 10-pixel margins, at either edge.
  EXPECT_EQ(l.page.headerOffset, 2 * l.lineHeight + 20 - 10);
  EXPECT_EQ(l.page.footerOffset, 2 * l.lineHeight + 20 - 10);
  const int room = l.page.headerOffset + l.page.footerOffset;
  EXPECT_EQ(int(l.laid.PageAtLine.count(1)), (body - room) / l.lineHeight);
  m.source = {};
  l.elements = nullptr;
}
