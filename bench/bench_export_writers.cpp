// The RTF and HTML writers on the generated 150-page screenplay: the whole RTF document with its
// code-page bytes, and the HTML pages of the laid-out script.

#include "BenchSupport.h"
#include "output/OutputDocument.h"
#include "output/html/HTMLModule.h"
#include "output/layout/ModuleLayout.h"
#include "output/rtf/RTFModule.h"

namespace {

struct Script {
  benchsupport::BenchField field;
  output::OutputDocument doc;
  Script() {
    benchsupport::load150Pages(field, false);
    output::appendStyled(doc, field.Text, field.getStyle());
    doc.propsCount = doc.lastIndex();
  }
};

Script& script() {
  static Script* s = new Script;
  return *s;
}

void RtfExport(benchmark::State& state) {
  Script& s = script();
  RTFModule::RtfRun run;
  run.action = QStringLiteral("Script");
  run.scriptFormat = true;
  run.text = &s.doc.text;
  run.props = &s.doc.props;
  run.elements = &s.field.elementDict;
  run.page = {s.field.PageWidth, s.field.PageHeight, s.field.LeftMargin, s.field.RightMargin, s.field.TopMargin,
              s.field.BottomMargin};
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QString rtf = RTFModule::buildRTF(run, false, false, false);
    bytes = RTFModule::encodeDocument(rtf, 10000).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = double(bytes);
}

void HtmlExport(benchmark::State& state) {
  Script& s = script();
  output::layout::ModuleLayout layout(output::layout::Variant::Export);
  layout.copyPage(&s.field);
  layout.font = s.field.TextFont;
  layout.size = s.field.TextSize;
  layout.createFontArrays();
  layout.scriptMode = true;
  layout.wrap(s.doc, s.doc.propsCount, "Bench.wrap");
  HTMLModule::HtmlRun run;
  run.action = QStringLiteral("Script");
  run.scriptFormat = true;
  run.options.set(QStringLiteral("html"));
  run.options.set(QStringLiteral("content"));
  run.text = &s.doc.text;
  run.props = &s.doc.props;
  run.propsCount = s.doc.propsCount;
  run.nLines = &layout.laid.nLines;
  run.lines = layout.laid.lines;
  run.lineHeight = layout.lineHeight;
  run.exportFile = QStringLiteral("Script.html");
  const output::OutputDocument& doc = s.doc;
  run.lastBreak = [&doc](int pos) { return output::layout::getLastBreak(doc.props, doc.propsCount, pos); };
  run.lsValue = [](int) { return 0; };
  run.padLine = [](const QString& t, int, int, int) { return QString(10, QChar(0)) + t; };
  for (auto _ : state) {
    HTMLModule::buildHTML(run, QStringLiteral("Bench Script"));
    benchmark::DoNotOptimize(HTMLModule::state().htmlPages.size());
  }
  state.counters["pages"] = double(HTMLModule::state().htmlPages.size());
}

}  // namespace

BENCHMARK(RtfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(HtmlExport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
