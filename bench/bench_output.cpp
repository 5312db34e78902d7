// Assembling the output document of the generated 150-page screenplay, one step per scene, for
// print and for export (every character a record, every break its paragraph's format).

#include <QWidget>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "undo/UndoableListbox.h"

namespace {

// The step list of the screenplay split at its scene headings.
UndoableListbox& steps() {
  static UndoableListbox* list = [] {
    auto* window = new QWidget;
    auto* l = new UndoableListbox(QStringLiteral("OutlineList"), StepRow::ColumnCount, window);
    const testsupport::GeneratedScript script = testsupport::generateScript(150, 1);
    const QStringList runs = script.style.split(QChar(0x00AC), Qt::SkipEmptyParts);
    QString text, style;
    auto flush = [&] {
      if (style.isEmpty()) return;
      const int row = l->AddRow(QString::number(l->ListCount() + 1));
      l->setCell(row, StepRow::Title, QStringLiteral("Scene %1").arg(row + 1));
      l->setCell(row, StepRow::Script, text);
      l->setCell(row, StepRow::ScriptStyle, style);
      text.clear();
      style.clear();
    };
    for (int i = 0; i < script.paragraphs.size(); ++i) {
      if (script.paragraphs.at(i).element == 1) flush();
      if (!style.isEmpty()) text += QChar(13);
      style += QString::number(text.isEmpty() ? 1 : int(text.size())) +
               runs.at(i).mid(runs.at(i).indexOf(QLatin1Char('|'))) + QChar(0x00AC);
      text += script.paragraphs.at(i).text;
    }
    flush();
    return l;
  }();
  return *list;
}

void assemble(benchmark::State& state, output::OutputAssembly& m) {
  output::OutputSource source;
  source.steps = &steps();
  m.options.clear();
  m.options.set(QStringLiteral("titlecontent"));
  m.options.set(QStringLiteral("numbering"));
  m.options.set(QStringLiteral("layout"));
  m.action = QStringLiteral("Script");
  for (auto _ : state) {
    m.reset();
    m.source = source;
    m.buildOutlineData(StepRow::Script, 2);
    benchmark::DoNotOptimize(m.document.props.size());
  }
  state.counters["characters"] = double(m.document.text.size());
}

void AssembleForPrint(benchmark::State& state) { assemble(state, PrintModule::output()); }
void AssembleForExport(benchmark::State& state) { assemble(state, ExportModule::output()); }

}  // namespace

BENCHMARK(AssembleForPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(AssembleForExport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
