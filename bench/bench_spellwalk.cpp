// The spelling window's walk over the generated 150-page screenplay (the script view of the real
// main window, offscreen) with no word stopping it: every word the real dictionary rejects is
// ignored first, so one walk reads the whole script and ends the check. It runs on the GUI thread
// without yielding, so it must stay short.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "BenchSupport.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "mainwindow/OutlineWindow.h"
#include "spelling/SpellCheckWindow.h"
#include "spelling/SpellingModule.h"
#include "spelling/WordMover.h"
#include "undo/UndoableListbox.h"

namespace {

QString resourcesFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../resources")); }

// Loads the build's dictionary and ignores every word of the text that it rejects.
bool prepare(const QString& text) {
  if (!QFile::exists(QDir(resourcesFolder()).filePath(QStringLiteral("Spelling/EnglishUS.dic")))) return false;
  SpellingModule::LoadSettings s;
  s.resourcesFolder = resourcesFolder();
  s.key = QString::fromLatin1(SpellingModule::kDefaultSpellingKey);
  Methods::gotDictionary = SpellingModule::install(SpellingModule::buildDictionary(s));
  WordMoverUTF8 mover(text);
  while (mover.MoveNext()) {
    QString word = mover.Field();
    if (word.size() > 3 && word.front() == QLatin1Char('\'') && word.back() == QLatin1Char('\'')) word = word.mid(1, word.size() - 2);
    if (!word.isEmpty() && !SpellingModule::gotWord(word)) SpellingModule::ignoredList.append(word);
  }
  return Methods::gotDictionary;
}

}  // namespace

static void BM_SpellWalkWholeScriptWithoutAStop(benchmark::State& state) {
  OutlineWindow* w = benchsupport::mainWindowWith150Pages();
  w->TabsPanel()->setValue(1);
  QCoreApplication::processEvents();
  const QString script = w->OutlineList()->Cell(0, StepRow::Script);
  if (!prepare(script)) {
    state.SkipWithError("the build's EnglishUS.dic is missing");
    return;
  }
  int completes = 0;
  Methods::msgBoxHook = [&completes](const Methods::MsgBoxRequest& r) {
    completes += r.title == QLatin1String("Spell Check Complete.");
  };
  for (auto _ : state) {
    state.PauseTiming();
    SpellCheckWindow* spell = SpellCheckWindow::instance();
    spell->setFieldMenu(1);
    spell->chooseStart();
    state.ResumeTiming();
    spell->spellCheck();
    state.PauseTiming();
    QCoreApplication::processEvents();  // the closed window goes
    state.ResumeTiming();
  }
  Methods::msgBoxHook = nullptr;
  if (completes != int(state.iterations())) state.SkipWithError("a walk stopped before the end");
  state.counters["ignored"] = double(SpellingModule::ignoredList.count());
}
BENCHMARK(BM_SpellWalkWholeScriptWithoutAStop)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
