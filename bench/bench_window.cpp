// Making the main window and placing and showing it by its stored settings, as start-up does: a
// damaged stored size (30000 x 30000) must cost no more than the default one.
#include "BenchSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "mainwindow/OutlineWindow.h"

static void BM_StartWindowFromStoredSettings(benchmark::State& state, const char* settings) {
  benchsupport::addScreenFonts();
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::startingUp = false;
  for (auto _ : state) {
    OutlineWindow* main = OutlineWindow::instance();
    main->setControls();
    main->applyWindowSettings(QString::fromLatin1(settings));
    main->show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    OutlineWindow::destroy();
    state.ResumeTiming();
  }
  App::destroy();
}
BENCHMARK_CAPTURE(BM_StartWindowFromStoredSettings, stored_default, "-1:-1:780:525")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartWindowFromStoredSettings, stored_30000_by_30000, "0:0:30000:30000")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
