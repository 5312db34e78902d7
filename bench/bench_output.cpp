// Assembling the output document of the generated 150-page screenplay, one step per scene, for
// print and for export (every character a record, every break its paragraph's format), and laying
// it out for print and for export beside the editor's full wrap of the same script.

#include <QWidget>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "output/layout/ModuleLayout.h"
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

// The script editor of the benchmark page, which the layout takes its page and elements from.
benchsupport::BenchField& editor() {
  static benchsupport::BenchField* field = [] {
    auto* f = new benchsupport::BenchField;
    benchsupport::load150Pages(*f, false);
    return f;
  }();
  return *field;
}

void layOut(benchmark::State& state, output::layout::Variant variant) {
  benchsupport::BenchField& script = editor();
  output::OutputDocument doc;
  output::appendStyled(doc, script.Text, script.getStyle());
  doc.propsCount = doc.lastIndex();
  output::layout::ModuleLayout layout(variant);
  layout.copyPage(&script);
  layout.font = script.TextFont;
  layout.size = script.TextSize;
  layout.createFontArrays();
  layout.scriptMode = true;
  layout.smartBreaks = true;
  layout.sceneNumbering = true;
  for (auto _ : state) {
    layout.wrap(doc, doc.propsCount, "Bench.wrap");
    benchmark::DoNotOptimize(layout.laid.Pages);
  }
  state.counters["pages"] = layout.laid.Pages;
  state.counters["editorPages"] = script.Pages;
}

void LayOutForPrint(benchmark::State& state) { layOut(state, output::layout::Variant::Print); }
void LayOutForExport(benchmark::State& state) { layOut(state, output::layout::Variant::Export); }

// The editor's own full wrap of the same script, for comparison.
void EditorFullWrap(benchmark::State& state) {
  benchsupport::BenchField& script = editor();
  for (auto _ : state) {
    script.Pages = 0;
    script.wrapText(QString(), QString(), false, int(script.Text.size()));
    benchmark::DoNotOptimize(script.Pages);
  }
  state.counters["pages"] = script.Pages;
}

}  // namespace

BENCHMARK(LayOutForPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(LayOutForExport)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorFullWrap)->Unit(benchmark::kMillisecond);
BENCHMARK(AssembleForPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(AssembleForExport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
