// The editor's wrap pass on a generated 150-page screenplay: a full wrap (opening a script,
// changing its geometry), and the incremental pass after one typed character and after one typed
// Return at page 100, which must stay well inside one keystroke.

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"

namespace {

class BenchField : public benchsupport::BenchField {
 public:
  // Puts text into Text and props at a position the way typing does, without the wrap.
  void insertRaw(int position, const QString& text) {
    Text.insert(position - 1, text);
    for (int i = 0; i < text.size(); ++i) {
      charPropsRef r = newCharProps();
      const charProps& before = *props.at(position - 1 + i);
      r->element = before.element;
      r->isLineBreak = text.at(i) == QChar(13);
      r->LM = r->RM = QStringLiteral("0.00");
      props.insert(position + i, r);
    }
  }
  void removeRaw(int position, int count) {
    Text.remove(position - 1, count);
    props.remove(position, count);
  }
};

BenchField& script() {
  static BenchField* field = [] {
    auto* f = new BenchField;
    benchsupport::load150Pages(*f, false);
    return f;
  }();
  return *field;
}

// A position in the middle of a dialogue or action line on page 100.
int positionAtPage(BenchField& f, int page) {
  const int line = f.getLastLineOfPage(page - 1) + 10;
  return f.nLines.at(line) + 5;
}

void BM_FullWrap(benchmark::State& state) {
  BenchField& f = script();
  for (auto _ : state) {
    f.Pages = 0;
    f.wrapText(QString(), QString(), false, int(f.Text.size()));
  }
  state.counters["pages"] = f.Pages;
  state.counters["lines"] = f.lines;
  state.counters["characters"] = double(f.Text.size());
}
BENCHMARK(BM_FullWrap)->Unit(benchmark::kMillisecond);

void typeAndWrap(benchmark::State& state, const QString& typed) {
  BenchField& f = script();
  f.Pages = 0;
  f.wrapText(QString(), QString(), false, int(f.Text.size()));
  const int position = positionAtPage(f, 100);
  for (auto _ : state) {
    f.SelStart = position;
    f.currentline = f.getLine(position);
    f.insertRaw(position, typed);
    f.wrapText(QStringLiteral("add"), typed, false, position);  // timed: the keystroke's pass
    state.PauseTiming();
    f.removeRaw(position, int(typed.size()));
    f.SelStart = position;
    f.wrapText(QStringLiteral("delete"), QString(), false, position);
    state.ResumeTiming();
  }
}

void BM_TypeCharacterAtPage100(benchmark::State& state) { typeAndWrap(state, QStringLiteral("x")); }
BENCHMARK(BM_TypeCharacterAtPage100)->Unit(benchmark::kMicrosecond);

void BM_TypeReturnAtPage100(benchmark::State& state) { typeAndWrap(state, QString(QChar(13))); }
BENCHMARK(BM_TypeReturnAtPage100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
