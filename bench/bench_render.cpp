// The editor's render pass on a generated 150-page screenplay in page view: a pass that draws
// every visible line afresh (after a change of zoom or font), a pass that composes every line
// from the line cache (a repaint with nothing changed), scrolling one line at a time near
// page 100, where all but the newly shown line come from the cache, the scroll clamp asked for a
// line far past the end, and going to a page.

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"

namespace {

using benchsupport::BenchField;

BenchField& script() {
  static BenchField* field = [] {
    auto* f = new BenchField;
    benchsupport::load150Pages(*f, true);
    return f;
  }();
  return *field;
}

void scrollTo(BenchField& f, int line) { f.myVerticalScrollbar->setValue(line); }

void BM_RenderAllLinesAfresh(benchmark::State& state) {
  BenchField& f = script();
  scrollTo(f, f.getLastLineOfPage(99) - 20);
  for (auto _ : state) {
    f.Redraw = true;
    f.renderText(true);
  }
  state.counters["lines"] = f.lastline - f.firstline + 1;
}
BENCHMARK(BM_RenderAllLinesAfresh)->Unit(benchmark::kMillisecond);

void BM_RenderFromTheLineCache(benchmark::State& state) {
  BenchField& f = script();
  scrollTo(f, f.getLastLineOfPage(99) - 20);
  f.renderText(true);
  for (auto _ : state) f.renderText(true);
}
BENCHMARK(BM_RenderFromTheLineCache)->Unit(benchmark::kMillisecond);

void BM_ScrollOneLineNearPage100(benchmark::State& state) {
  BenchField& f = script();
  const int first = f.getLastLineOfPage(99) - 20;
  scrollTo(f, first);
  f.renderText(true);
  int step = 0;
  for (auto _ : state) {
    scrollTo(f, first + (++step % 60));
    f.renderText(true);
  }
}
BENCHMARK(BM_ScrollOneLineNearPage100)->Unit(benchmark::kMillisecond);

void BM_ClampFarPastTheEnd(benchmark::State& state) {
  BenchField& f = script();
  scrollTo(f, f.getLastLineOfPage(149));
  f.renderText(true);
  for (auto _ : state) f.validScroll(f.lines + 5000);
}
BENCHMARK(BM_ClampFarPastTheEnd)->Unit(benchmark::kMillisecond);

void BM_GotoPage(benchmark::State& state) {
  BenchField& f = script();
  int step = 0;
  for (auto _ : state) f.gotoPage(++step % 2 ? 50 : 100);
}
BENCHMARK(BM_GotoPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
