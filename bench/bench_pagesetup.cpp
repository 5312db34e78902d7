// OK in the Page Setup and Mores & Continueds dialogs on the generated 150-page screenplay: the
// settings are stored and the script editor (with the title page) lays the whole script out anew.
#include <QRadioButton>

#include "BenchSupport.h"
#include "dialogs/LayoutWindow.h"
#include "dialogs/MoreWindow.h"

namespace {

using benchsupport::mainWindowWith150Pages;

// Page Setup's OK, the paper switched between Letter and A4 and the left margin moved each time.
void BM_PageSetupOk(benchmark::State& state) {
  mainWindowWith150Pages();
  bool a4 = true;
  for (auto _ : state) {
    LayoutWindow* dialog = LayoutWindow::instance();
    (a4 ? dialog->UKRadioButton : dialog->USRadioButton)->setChecked(true);
    dialog->LMField->setText(a4 ? QStringLiteral("1.00\"") : QStringLiteral("0.75\""), false);
    dialog->OKButton_Action();
    delete dialog;
    a4 = !a4;
  }
}
BENCHMARK(BM_PageSetupOk)->Unit(benchmark::kMillisecond);

// Mores & Continueds' OK, a label changed each time.
void BM_MoresContinuedsOk(benchmark::State& state) {
  mainWindowWith150Pages();
  bool other = true;
  for (auto _ : state) {
    MoreWindow* dialog = MoreWindow::instance();
    dialog->DBottomField->setText(other ? QStringLiteral("(MORE TO COME)") : QStringLiteral("(MORE)"), false);
    dialog->OKButton_Action();
    delete dialog;
    other = !other;
  }
}
BENCHMARK(BM_MoresContinuedsOk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
