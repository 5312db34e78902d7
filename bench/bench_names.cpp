// The name wizard's look-ups over the shipped names database: the widest searches a writer can
// type (every first name, every meaning holding "a", every last name), with the wizard's lists
// filled from them, and a random draw. Each runs on a keystroke, so each must stay within one.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "BenchSupport.h"
#include "controls/ListBox.h"
#include "controls/ListBoxRows.h"
#include "dialogs/NamesWindow.h"
#include "names/NamesQuery.h"

namespace {

const QString kConnection = QStringLiteral("bench-names");

bool openNames(benchmark::State& state) {
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../resources/resx.dat"));
  if (!QFile::exists(path)) {
    state.SkipWithError("the build's resx.dat is missing");
    return false;
  }
  if (QSqlDatabase::contains(kConnection)) return true;
  if (NamesQuery::openReadOnly(kConnection, path, nullptr, nullptr)) return true;
  state.SkipWithError("resx.dat does not open");
  return false;
}

QSqlDatabase names() { return QSqlDatabase::database(kConnection, false); }

// The first-name list as the wizard fills it.
void fill(ListBox& list, const QList<NamesQuery::FirstName>& rows) {
  setListRows(list, NamesWindow::firstNameRows(rows));
}

void BM_FirstNamesStartingWithAnything(benchmark::State& state) {
  if (!openNames(state)) return;
  ListBox list(4);
  for (auto _ : state)
    fill(list, NamesQuery::firstNames(names(), QStringLiteral("%"), NamesQuery::Match::NameStartsWith, 0, 0));
  state.counters["rows"] = list.ListCount();
}
BENCHMARK(BM_FirstNamesStartingWithAnything)->Unit(benchmark::kMillisecond);

void BM_MeaningsContainingA(benchmark::State& state) {
  if (!openNames(state)) return;
  ListBox list(4);
  for (auto _ : state)
    fill(list, NamesQuery::firstNames(names(), QStringLiteral("a"), NamesQuery::Match::MeaningContains, 0, 0));
  state.counters["rows"] = list.ListCount();
}
BENCHMARK(BM_MeaningsContainingA)->Unit(benchmark::kMillisecond);

void BM_LastNamesStartingWithAnything(benchmark::State& state) {
  if (!openNames(state)) return;
  ListBox list(2);
  for (auto _ : state)
    setListRows(list, NamesWindow::lastNameRows(NamesQuery::lastNames(names(), QStringLiteral("%"), 0)));
  state.counters["rows"] = list.ListCount();
}
BENCHMARK(BM_LastNamesStartingWithAnything)->Unit(benchmark::kMillisecond);

void BM_RandomDraw(benchmark::State& state) {
  if (!openNames(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(NamesQuery::randomNames(names(), 0, 0, 0).size());
}
BENCHMARK(BM_RandomDraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
