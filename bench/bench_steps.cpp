// The whole script in one field on a generated 150-page screenplay split into outline steps:
// loading every step, copying every step's text and style string back (a save after a change
// that touched all steps), and moving a scene on page 100 with its undo images.

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/StepCopies.h"

namespace {

const QChar CR(13);

struct StepLoad {
  QStringList texts;
  QStringList styles;
};

QString record(int position, int element, bool lineBreak) {
  return QString::number(position) + QStringLiteral("|000000000000") + QStringLiteral("0") + QString::number(element) +
         (lineBreak ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("0000") + QStringLiteral("0.000.00") +
         QChar(0x00AC);
}

// A new step at every fourth scene heading; each step's arguments as the main window builds them.
StepLoad splitIntoSteps(const testsupport::GeneratedScript& script) {
  QList<QList<testsupport::ScriptParagraph>> steps{{}};
  int headings = 0;
  for (const auto& p : script.paragraphs) {
    if (p.element == 1 && ++headings % 4 == 1 && !steps.last().isEmpty()) steps.append(QList<testsupport::ScriptParagraph>());
    steps.last().append(p);
  }
  StepLoad load;
  int loaded = 0;
  for (int k = 0; k < steps.size(); ++k) {
    QString text, style;
    for (int i = 0; i < steps.at(k).size(); ++i) {
      const int at = loaded + int(text.size()) + 1;
      if (i > 0) text += CR;
      style += record(at, steps.at(k).at(i).element, k == 0 || i > 0);
      text += steps.at(k).at(i).text;
    }
    text += CR;
    loaded += int(text.size());
    const int next = k + 1 < steps.size() ? steps.at(k + 1).first().element : 1;
    style += record(loaded, next, true);
    load.texts << text;
    load.styles << style;
  }
  return load;
}

CanvasField& field() {
  static CanvasField* f = [] {
    benchsupport::addScreenFonts();
    auto* c = new CanvasField;
    benchsupport::setScriptPage(*c);
    c->FullContentMode = true;
    c->Undoable = true;  // the move makes its undo images even without a window to keep them
    c->resize(700, 800);
    c->Event_Open();
    return c;
  }();
  return *f;
}

const StepLoad& steps() {
  static const StepLoad load = splitIntoSteps(testsupport::generateScript(150, 1));
  return load;
}

void loadAll(CanvasField& f) {
  const StepLoad& load = steps();
  const int n = int(load.texts.size());
  for (int k = 0; k < n; ++k) f.setStepTextAndStyle(load.texts.at(k), load.styles.at(k), k + 1, n, 1);
}

void BM_LoadEveryStep(benchmark::State& state) {
  CanvasField& f = field();
  for (auto _ : state) loadAll(f);
  state.counters["steps"] = double(steps().texts.size());
  state.counters["pages"] = f.Pages;
}
BENCHMARK(BM_LoadEveryStep)->Unit(benchmark::kMillisecond);

void BM_CopyEveryStepBack(benchmark::State& state) {
  CanvasField& f = field();
  loadAll(f);
  const int n = int(steps().texts.size());
  for (auto _ : state) {
    for (int k = 1; k <= n; ++k) {
      benchmark::DoNotOptimize(f.getStepText(k));
      benchmark::DoNotOptimize(f.getStepStyle(k));
    }
  }
}
BENCHMARK(BM_CopyEveryStepBack)->Unit(benchmark::kMillisecond);

// The way the outline writes every step back: all the starts found in one pass.
void BM_CopyEveryStepBackInOnePass(benchmark::State& state) {
  CanvasField& f = field();
  loadAll(f);
  const int n = int(steps().texts.size());
  for (auto _ : state) {
    const QList<int> firsts = stepcopy::firstPositions(f.props, n);
    for (int k = 1; k <= n; ++k) {
      benchmark::DoNotOptimize(stepcopy::text(f, stepcopy::boundsFrom(firsts, k)));
      benchmark::DoNotOptimize(stepcopy::style(f, stepcopy::boundsFrom(firsts, k)));
    }
  }
}
BENCHMARK(BM_CopyEveryStepBackInOnePass)->Unit(benchmark::kMillisecond);

void BM_MoveSceneAtPage100(benchmark::State& state) {
  CanvasField& f = field();
  loadAll(f);
  const int around = int(f.Text.size()) * 2 / 3;
  const int scene = f.getPreviousSceneStart(around);
  const int target = f.getPreviousSceneStart(scene - 1);
  for (auto _ : state) {
    // Up and back down: the text ends as it began.
    f.moveScene(scene, target, 1);
    f.moveScene(f.SelStart, f.getNextSceneStart(f.getNextSceneStart(f.SelStart)), 1);
  }
}
BENCHMARK(BM_MoveSceneAtPage100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
