// The full script in the main window on a generated 150-page screenplay split into outline steps:
// joining every step row into the script editor, rebuilding the scene list beside it (after
// every change of the full script), and writing every step back into its row.
#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

const QChar CR(13);

QString record(int position, int element) {
  return QString::number(position) + QStringLiteral("|000000000000") + QStringLiteral("0") + QString::number(element) +
         QStringLiteral("1") + QStringLiteral("0000") + QStringLiteral("0.000.00") + QChar(0x00AC);
}

// The main window with the screenplay in its step rows, a new step at every fourth scene heading.
OutlineWindow& window() {
  static OutlineWindow* main = [] {
    benchsupport::addScreenFonts();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::startingUp = false;
    Methods::setFolders();
    Methods::Controls = true;
    OutlineWindow* w = OutlineWindow::instance();
    w->setControls();
    w->NewFile();
    w->show();
    QCoreApplication::processEvents();
    UndoableListbox* rows = w->OutlineList();
    ScopedFlag bulk(Methods::ProcessingData);
    rows->DeleteAllRows();
    QString text, style;
    int headings = 0;
    auto addStep = [&] {
      const int row = rows->AddRow(QString::number(rows->ListCount() + 1) + QLatin1Char('.'));
      rows->setCell(row, StepRow::Script, text);
      rows->setCell(row, StepRow::ScriptStyle, style);
      text.clear();
      style.clear();
    };
    for (const testsupport::ScriptParagraph& p : testsupport::generateScript(150, 1).paragraphs) {
      if (p.element == 1 && ++headings % 4 == 1 && !text.isEmpty()) addStep();
      if (!text.isEmpty() || !style.isEmpty()) text += CR;
      style += record(int(text.size()) + (text.isEmpty() ? 1 : 0), p.element);
      text += p.text;
    }
    addStep();
    rows->setListIndex(0);
    Methods::Steps = rows->ListCount();
    return w;
  }();
  return *main;
}

void enterFullScript(OutlineWindow& w) {
  w.ScriptField()->FullContentMode = true;
  w.setScriptMode(false, false, true, true, true, false, 1);
}

void BM_JoinEveryStep(benchmark::State& state) {
  OutlineWindow& w = window();
  for (auto _ : state) enterFullScript(w);
  state.counters["steps"] = w.OutlineList()->ListCount();
  state.counters["pages"] = w.ScriptField()->Pages;
}
BENCHMARK(BM_JoinEveryStep)->Unit(benchmark::kMillisecond);

void BM_RebuildTheSceneList(benchmark::State& state) {
  OutlineWindow& w = window();
  enterFullScript(w);
  for (auto _ : state) w.updateSceneList(0, true);
  state.counters["rows"] = w.SceneList()->ListCount();
}
BENCHMARK(BM_RebuildTheSceneList)->Unit(benchmark::kMillisecond);

void BM_WriteEveryStepBack(benchmark::State& state) {
  OutlineWindow& w = window();
  enterFullScript(w);
  for (auto _ : state) {
    w.ScriptField()->saveAllSteps = true;
    w.saveStepData();
  }
}
BENCHMARK(BM_WriteEveryStepBack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
