// The thesaurus against the build's real file: the start-up load (on the loader's worker thread,
// one core; target well under 2 s) with the memory the table holds (target under 60 MB), and one
// look-up as the thesaurus window makes it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "BenchSupport.h"
#include "app/Methods.h"
#include "spelling/Thesaurus.h"

namespace {

QString resourcesFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../resources")); }

bool haveThesaurus(benchmark::State& state) {
  if (QFile::exists(QDir(resourcesFolder()).filePath(QStringLiteral("Spelling/EnglishUS.ths")))) return true;
  state.SkipWithError("the build's EnglishUS.ths is missing");
  return false;
}

SpellingModule::LoadSettings settings() {
  SpellingModule::LoadSettings s;
  s.resourcesFolder = resourcesFolder();
  s.key = QString::fromLatin1(SpellingModule::kDefaultSpellingKey);
  return s;
}

}  // namespace

static void BM_ThesaurusLoad(benchmark::State& state) {
  if (!haveThesaurus(state)) return;
  qsizetype bytes = 0, terms = 0;
  for (auto _ : state) {
    auto built = SpellingModule::buildThesaurus(settings());
    bytes = built->entries.memoryUse();
    terms = built->entries.size();
    benchmark::DoNotOptimize(terms);
  }
  state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
  state.counters["terms"] = double(terms);
}
BENCHMARK(BM_ThesaurusLoad)->Unit(benchmark::kMillisecond);

static void BM_ThesaurusLookUp(benchmark::State& state) {
  if (!haveThesaurus(state)) return;
  Methods::gotThesaurus = SpellingModule::installThesaurus(SpellingModule::buildThesaurus(settings()));
  for (auto _ : state) {
    const SpellingModule::ThesaurusInfo info = SpellingModule::thesaurusInfo(QStringLiteral("running"));
    SpellingModule::getSynonyms(QStringLiteral("running"));
    benchmark::DoNotOptimize(info.text.size());
  }
}
BENCHMARK(BM_ThesaurusLookUp)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
