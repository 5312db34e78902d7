// Exporting the generated 150-page screenplay from the real main window: the whole PDF run
// (assembly, layout, pages, embedded fonts, the file written) and the plain-text run beside it.

#include <QFile>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/OutputPages.h"
#include "output/PDFModule.h"
#include "output/RunScope.h"
#include "platform/Folders.h"

namespace {

void startScriptRun(const QStringList& keys) {
  benchsupport::mainWindowWith150Pages();
  output::OutputAssembly& m = ExportModule::output();
  m.action = QStringLiteral("Script");
  m.options.clear();
  for (const QString& k : keys) m.options.set(k);
  m.ticks.clear();
  ExportModule::resetExport();
}

void PdfExport(benchmark::State& state) {
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, QStringLiteral(TELLWICK_BUILD_RESOURCES));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Script.pdf"));
  // The window and its script are made once, outside the timing.
  benchsupport::mainWindowWith150Pages();
  for (auto _ : state) {
    // As the driver runs it: the status bar shows the run's progress from empty.
    output::RunScope run;
    startScriptRun({QStringLiteral("pdf"), QStringLiteral("content"), QStringLiteral("header"), QStringLiteral("footer")});
    output::OutputAssembly& m = ExportModule::output();
    m.buildOutlineData(ExportModule::buildHFData(), 2);
    m.chopPropsBreak();
    if (!PDFModule::buildPDF(file)) state.SkipWithError(PDFModule::lastError().toUtf8().constData());
  }
  state.counters["pages"] = double(PDFModule::layout().laid.Pages);
  state.counters["bytes"] = double(QFile(file).size());
}

void PlainTextExport(benchmark::State& state) {
  qsizetype bytes = 0;
  benchsupport::mainWindowWith150Pages();
  for (auto _ : state) {
    output::RunScope run;
    startScriptRun({QStringLiteral("text"), QStringLiteral("content"), QStringLiteral("layout")});
    output::OutputAssembly& m = ExportModule::output();
    output::layout::ModuleLayout& l = ExportModule::layout();
    l.font = QStringLiteral("Courier");
    l.size = 12;
    l.createFontArrays();
    m.buildOutlineData(6, 2);
    bytes = ExportModule::plainTextFile(QString(), true, true, true).size();
  }
  state.counters["pages"] = double(ExportModule::layout().laid.Pages);
  state.counters["bytes"] = double(bytes);
}

}  // namespace

BENCHMARK(PdfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTextExport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
