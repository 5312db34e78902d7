// Preference look-ups happen on hot paths (editors read several settings per keystroke), and the
// whole file is read at start-up and written after every settings change.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "platform/Folders.h"

static void BM_PrefLookup(benchmark::State& state) {
  auto prefs = App::instance()->MakePreferences();
  const QString keys[] = {QStringLiteral("printcolor"), QStringLiteral("DialogueLM"), QStringLiteral("AutoSave")};
  for (auto _ : state)
    for (const QString& key : keys) benchmark::DoNotOptimize(prefs->GetInteger(key));
}
BENCHMARK(BM_PrefLookup);

static void BM_PrefWriteAndRead(benchmark::State& state) {
  QTemporaryDir dir;
  platform::setSpecialFolderOverride(platform::SpecialFolder::Preferences, dir.path());
  auto prefs = App::instance()->MakePreferences();
  for (auto _ : state) {
    prefs->Write();
    prefs->Read();
  }
  platform::clearSpecialFolderOverrides();
  Methods::PreferenceFile.clear();
}
BENCHMARK(BM_PrefWriteAndRead);

// A damaged preference file read at start-up, before any window shows: one 10 MB line of escapes.
static void BM_PrefReadTenMegabyteLineOfEscapes(benchmark::State& state) {
  QTemporaryDir dir;
  Methods::PreferenceFile = QDir(dir.path()).filePath(QStringLiteral("Prefs.dat"));
  {
    QFile file(Methods::PreferenceFile);
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the preference file");
    file.write("Junk = " + QByteArray("%41%zz%").repeated(10 * 1024 * 1024 / 7) + "\n");
  }
  auto prefs = App::instance()->MakePreferences();
  for (auto _ : state) prefs->Read();
  state.SetBytesProcessed(state.iterations() * 10 * 1024 * 1024);
  Methods::PreferenceFile.clear();
}
BENCHMARK(BM_PrefReadTenMegabyteLineOfEscapes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
