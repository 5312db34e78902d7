// Keystrokes through the key dispatcher in the script editor of a generated 150-page screenplay
// in page view, near page 100: a letter typed and taken back with Backspace, and the caret
// stepped right and back left. Each goes the whole way a key takes: the dispatcher's rules, the
// edit, the wrap and the redraw of the changed line.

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

// The caret in the middle of the first word on page 100, with that page in view.
void caretAtPage100(BenchField& f) {
  const int line = f.getLastLineOfPage(99) + 1;
  f.myVerticalScrollbar->setValue(line);
  f.updateCharPos(f.nLines.value(line, 1) + 2, true);
}

void BM_TypeAndEraseALetterAtPage100(benchmark::State& state) {
  BenchField& f = script();
  caretAtPage100(f);
  const QString letter = QStringLiteral("x"), backspace(QChar(8));
  for (auto _ : state) {
    f.Event_KeyDown(letter);
    f.Event_KeyDown(backspace);
  }
}
BENCHMARK(BM_TypeAndEraseALetterAtPage100)->Unit(benchmark::kMicrosecond);

void BM_CaretRightAndLeftAtPage100(benchmark::State& state) {
  BenchField& f = script();
  caretAtPage100(f);
  const QString right(QChar(29)), left(QChar(28));
  for (auto _ : state) {
    f.Event_KeyDown(right);
    f.Event_KeyDown(left);
  }
}
BENCHMARK(BM_CaretRightAndLeftAtPage100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
