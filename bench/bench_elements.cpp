// OK in the Elements dialog on the generated 150-page screenplay, and its Undo: every paragraph's
// stored formats are compared and rewritten, and the script editor lays the whole script out again.
#include <QStandardPaths>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "dialogs/ElementWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

OutlineWindow* windowWith150Pages() { return benchsupport::mainWindowWith150Pages(); }

// OK with Dialogue's left margin moved by an eighth, taking turns so that every OK changes it.
void pressOk(bool wider) {
  ElementWindow* dialog = ElementWindow::instance();
  dialog->ElementList->setCell(5, 6, wider ? QStringLiteral("2.63") : QStringLiteral("2.50"));
  dialog->OKButton_Action();
  delete dialog;
}

void BM_ElementsOk(benchmark::State& state) {
  OutlineWindow* main = windowWith150Pages();
  bool wider = true;
  for (auto _ : state) {
    pressOk(wider);
    wider = !wider;
  }
  main->uMgr.Reset();
}
BENCHMARK(BM_ElementsOk)->Unit(benchmark::kMillisecond);

void BM_ElementsOkUndo(benchmark::State& state) {
  OutlineWindow* main = windowWith150Pages();
  main->uMgr.Reset();
  pressOk(true);
  for (auto _ : state) {
    main->uMgr.Undo();
    state.PauseTiming();
    main->uMgr.Redo();
    state.ResumeTiming();
  }
  main->uMgr.Undo();
  main->uMgr.Reset();
}
BENCHMARK(BM_ElementsOkUndo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
