// The status bar is relabelled on every keystroke (the editors' page and element information) and
// advanced step by step through long operations: both must stay cheap.
#include "BenchSupport.h"
#include "controls/StatusBarClass.h"

namespace {

// A shown bar with the script page's sections.
struct ScriptBar {
  ScriptBar() {
    bar.resize(780, 25);
    bar.setLabel(QStringLiteral("3.  Opening"), 0);
    bar.addSection(QStringLiteral("Step 3 of 12"), 2, 115, true, false, false, {}, false, {}, {}, false);
    bar.addSection(QStringLiteral("Page 2 of 14"), 2, 115, true, false, false, {}, false, {}, {}, false);
    bar.addSection(QStringLiteral("[Tab] Character  [Return] Action"), 3, 200, true, true, false, {}, false, {}, {},
                   false);
    bar.addSection(QStringLiteral("Action"), 4, 115, false, false, true, QStringLiteral("Change Element"), false, {}, {},
                   true);
    bar.addSection(QStringLiteral("100%"), 5, 60, false, false, true, QStringLiteral("Change Zoom"), false, {}, {},
                   true);
    bar.show();
  }
  StatusBarClass bar;
};

}  // namespace

static void BM_StatusBarSectionLabel(benchmark::State& state) {
  ScriptBar s;
  const QString labels[] = {QStringLiteral("Page 2 of 14"), QStringLiteral("Page 3 of 14")};
  int i = 0;
  for (auto _ : state) s.bar.setLabel(labels[++i & 1], 2);
}
BENCHMARK(BM_StatusBarSectionLabel)->Unit(benchmark::kMicrosecond);

static void BM_StatusBarProgressRun(benchmark::State& state) {
  ScriptBar s;
  for (auto _ : state) {
    s.bar.reset();
    s.bar.setMaximum(1000000);
    for (int v = 1; v <= 1000000; ++v) s.bar.setValue(v);
  }
}
BENCHMARK(BM_StatusBarProgressRun)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
