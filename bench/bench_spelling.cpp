// The spelling engine against the real dictionary: the start-up load (on its worker thread, one
// core), the live spelling of one script page, and the suggestions for a misspelt word. The
// suggestions run without yielding to the event loop, so they must stay well within a keystroke.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "BenchSupport.h"
#include "app/Methods.h"
#include "spelling/SpellingModule.h"
#include "spelling/WordMover.h"

namespace {

// The dictionary the build wrote beside the benchmarks.
QString resourcesFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../resources")); }

bool haveDictionary(benchmark::State& state) {
  if (QFile::exists(QDir(resourcesFolder()).filePath(QStringLiteral("Spelling/EnglishUS.dic")))) return true;
  state.SkipWithError("the build's EnglishUS.dic is missing");
  return false;
}

SpellingModule::LoadSettings settings() {
  SpellingModule::LoadSettings s;
  s.resourcesFolder = resourcesFolder();
  s.key = QString::fromLatin1(SpellingModule::kDefaultSpellingKey);
  return s;
}

void loadOnce() {
  if (Methods::gotDictionary) return;
  Methods::gotDictionary = SpellingModule::install(SpellingModule::buildDictionary(settings()));
}

// About one page of the generated screenplay: some 250 words, character cues among them.
QStringList onePage() {
  const testsupport::GeneratedScript script = testsupport::generateScript(2, 7);
  QStringList words;
  WordMoverUTF8 mover(script.text);
  while (mover.MoveNext() && words.size() < 250)
    if (mover.Length() > 0) words.append(mover.Field());
  return words;
}

}  // namespace

static void BM_SpellingLoadDictionary(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  for (auto _ : state) {
    auto built = SpellingModule::buildDictionary(settings());
    benchmark::DoNotOptimize(built->dictWords.size());
  }
}
BENCHMARK(BM_SpellingLoadDictionary)->Unit(benchmark::kMillisecond);

static void BM_SpellingCheckOnePage(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  loadOnce();
  const QStringList words = onePage();
  int accepted = 0;
  for (auto _ : state)
    for (const QString& w : words) accepted += SpellingModule::gotWord(w);
  benchmark::DoNotOptimize(accepted);
  state.counters["words"] = double(words.size());
}
BENCHMARK(BM_SpellingCheckOnePage)->Unit(benchmark::kMicrosecond);

static void BM_SpellingSuggest(benchmark::State& state, const char* word) {
  if (!haveDictionary(state)) return;
  loadOnce();
  for (auto _ : state) SpellingModule::suggest(QString::fromLatin1(word), true);
  benchmark::DoNotOptimize(SpellingModule::suggestions.size());
}
BENCHMARK_CAPTURE(BM_SpellingSuggest, recieve, "recieve")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpellingSuggest, teh, "teh")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpellingSuggest, one_letter, "q")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpellingSuggest, long_paste, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")
    ->Unit(benchmark::kMillisecond);

// A 10,000-character paste: no dictionary word is near it, but its sound-alikes are measured in full.
static void BM_SpellingSuggestTenThousandCharacters(benchmark::State& state) {
  if (!haveDictionary(state)) return;
  loadOnce();
  const QString paste = QStringLiteral("Stanley").repeated(1429);
  for (auto _ : state) SpellingModule::suggest(paste, true);
  benchmark::DoNotOptimize(SpellingModule::suggestions.size());
}
BENCHMARK(BM_SpellingSuggestTenThousandCharacters)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
