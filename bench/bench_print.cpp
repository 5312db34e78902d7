// Printing and previewing the generated 150-page screenplay from the real main window: one
// preview pass at page 100 (the layout and two pages drawn) and every page printed to a PDF file.
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "output/PrintModule.h"
#include "output/print/PreviewWindow.h"
#include "output/print/PrintRun.h"
#include "platform/Printer.h"

namespace {

void startRun(bool preview) {
  output::OutputAssembly& m = PrintModule::output();
  m.action = QStringLiteral("Script");
  m.options.clear();
  m.options.set(QStringLiteral("content"));
  m.ticks.clear();
  PrintModule::state().printPreview = preview;
}

void BM_PreviewPassAtPage100(benchmark::State& state) {
  benchsupport::mainWindowWith150Pages();
  startRun(true);
  PrintModule::printOutline();
  PreviewWindow* w = PreviewWindow::instance();
  w->pagesViewed = 2;
  int page = 100;
  for (auto _ : state) {
    // Alternating pages, so that every pass lays out and draws.
    w->currentPage = page;
    page = page == 100 ? 102 : 100;
    PrintModule::updatePreview();
  }
  state.counters["pages"] = w->pageCount;
  w->close();
}
BENCHMARK(BM_PreviewPassAtPage100)->Unit(benchmark::kMillisecond);

void BM_PrintEveryPageToPdf(benchmark::State& state) {
  benchsupport::mainWindowWith150Pages();
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("bench.pdf"));
  platform::printDialogHook = [&](QWidget*) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
  };
  for (auto _ : state) {
    startRun(false);
    PrintModule::printOutline();
  }
  platform::printDialogHook = nullptr;
  state.counters["pages"] = PrintModule::layout().laid.Pages;
}
BENCHMARK(BM_PrintEveryPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
