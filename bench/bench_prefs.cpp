// Preference look-ups happen on hot paths (editors read several settings per keystroke), and the
// whole file is read at start-up and written after every settings change.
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

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
