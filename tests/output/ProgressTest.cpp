// The assembly's progress on the main window's status bar: the maximum leaves the breaks out and
// counts each pass, the increments count them, and the bar holds at its maximum.
#include <QMainWindow>
#include <gtest/gtest.h>

#include "AssemblyTestSupport.h"
#include "app/MainWindowHost.h"
#include "controls/StatusBarClass.h"

using namespace outputtest;
using output::OutputAssembly;

namespace {

// A main window with a status bar and nothing else the assembly asks for.
struct BarWindow : QMainWindow, MainWindowHost {
  BarWindow() {
    bar = new StatusBarClass(this);
    install(this);
  }
  ~BarWindow() override { remove(this); }
  QMainWindow* mainWindow() override { return this; }
  StatusBarClass* StatusBar() const override { return bar; }
  PagePanel* TabsPanel() const override { return nullptr; }
  PagePanel* ListPanel() const override { return nullptr; }
  ListBox* OutlineList() const override { return nullptr; }
  ListBox* GlossaryList() const override { return nullptr; }
  ListBox* ScratchPadList() const override { return nullptr; }
  QMenu* FileMenu() const override { return nullptr; }
  HPSocket* HPSocket1() const override { return nullptr; }
  EditorPort* editorPort(EditorRole) const override { return nullptr; }
  QString documentFile() const override { return {}; }
  void OpenFile(const QString&, const QString&, bool) override {}
  void fillCrashState(CrashReport::ProgramState&) const override {}
  StatusBarClass* bar;
};

}  // namespace

TEST(AssemblyProgress, TheMaximumLeavesBreaksOutAndTheBarHoldsAtIt) {
  Project project;
  project.addStep(QStringLiteral("Ab"), T("x¶yz"), {}, StepRow::Notes);
  project.addStep(QStringLiteral("C"), T("¶¶w"), {}, StepRow::Notes);
  project.addStep(QStringLiteral("Unticked"), QStringLiteral("long text"), {}, StepRow::Notes);
  struct Case {
    int passes;
    QStringList options;
    int maximum, value;
  } cases[] = {
      // Titles 2 + 1, contents 3 + 1 without their breaks; the increments add the 3 breaks.
      {2, {"titlecontent"}, 14, 10},
      {1, {"titlecontent"}, 7, 7},  // 10 increments held at 7
      {1, {"title"}, 3, 3},
      // The title page counts once, in a PDF run that has one.
      {2, {"titlecontent", "pdf", "titlepage"}, 14 + 5, 10},
  };
  for (const Case& c : cases) {
    BarWindow window;
    window.bar->reset();
    OutputAssembly m(OutputAssembly::Module::Export);
    m.source = project.source();
    m.source.titlePageLength = 5;
    for (const QString& o : c.options) m.options.set(o);
    m.ticks = {true, true, false};
    m.buildOutlineData(StepRow::Notes, c.passes);
    EXPECT_EQ(window.bar->maximum(), c.maximum) << c.passes << c.options.join(',').toStdString();
    EXPECT_EQ(window.bar->value(), c.value) << c.passes << c.options.join(',').toStdString();
  }

  // A scratch-pad category: titles and texts without breaks; each title line and text counted whole.
  BarWindow window;
  window.bar->reset();
  const int category = project.pad->AddRow(QStringLiteral("General Notes"));
  project.pad->setCellTag(category, 0, QStringLiteral("General"));
  project.pad->setCell(category, 1,
                       QStringLiteral("A") + UndoableListbox::kCellSeparator + T("a¶b") + UndoableListbox::kCellSeparator +
                           UndoableListbox::kNoteSeparator + QStringLiteral("B") + UndoableListbox::kCellSeparator +
                           UndoableListbox::kCellSeparator + UndoableListbox::kNoteSeparator);
  OutputAssembly m(OutputAssembly::Module::Print);
  m.source = project.source();
  m.buildScratchPadData(false, category, true);
  EXPECT_EQ(window.bar->maximum(), 1 + 2 + 1);
  EXPECT_EQ(window.bar->value(), 4);
}
