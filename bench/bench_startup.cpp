// Start-up of the real program (offscreen, a fresh settings folder each run): the time from
// launch until the main window is shown with start-up's openings done, once with no project and
// once with a generated 150-page screenplay as the last project. The second also reports the
// program's peak resident memory with that project open.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

namespace {

struct Started {
  bool shown = false;
  double milliseconds = 0;  // launch to shown, as the launcher sees it
  double peakMiB = 0;
};

QProcessEnvironment freshEnvironment(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  env.insert(QStringLiteral("TELLWICK_STARTUP_PROBE"), QStringLiteral("1"));
  return env;
}

// Starts the program and waits for its probe's line.
Started start(const QString& home, const QStringList& arguments = {}) {
  QProcess program;
  program.setProcessEnvironment(freshEnvironment(home));
  program.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer clock;
  clock.start();
  program.start(QStringLiteral(TELLWICK_BINARY), arguments);
  program.setReadChannel(QProcess::StandardError);
  Started result;
  QByteArray errors;
  while (!result.shown && program.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
    program.waitForReadyRead(50);
    errors += program.readAllStandardError();
    const qsizetype at = errors.indexOf("shown ");
    if (at < 0 || errors.indexOf('\n', at) < 0) continue;
    result.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> fields = errors.mid(at, errors.indexOf('\n', at) - at).split(' ');
    result.peakMiB = fields.value(2).toDouble() / 1024.0;
    result.shown = true;
  }
  if (!program.waitForFinished(10000)) {
    program.kill();
    program.waitForFinished();
  }
  return result;
}

// A project of the generated 150-page screenplay in 120 steps, written where the program's
// documents go.
QString write150PageProject(const QString& folder) {
  struct Host : QWidget, UndoWindow {} host;
  App::instance()->mPrefs = App::instance()->MakePreferences();
  auto* outline = new UndoableListbox(QStringLiteral("OutlineList"), 10, &host);
  auto* pad = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, &host);
  pad->Hierarchical = true;
  ProjectViews views;
  views.OutlineList = outline;
  views.ScratchPadList = pad;
  const QStringList paragraphs = testsupport::generateScript(150, 1).text.split(QLatin1Char('\r'));
  const int steps = 120;
  const int per = int(paragraphs.size()) / steps + 1;
  for (int i = 0; i < steps; ++i) {
    const QString script = paragraphs.mid(i * per, per).join(QLatin1Char('\r'));
    const int row = outline->AddRow(QStringLiteral("%1.").arg(i + 1));
    outline->setCell(row, 1, QStringLiteral("Step %1").arg(i + 1));
    outline->setCell(row, 6, script);
    outline->setCell(row, 7, Methods::createStyle(script));
  }
  const QByteArray bytes =
      ProjectFile::makeFile(ProjectReader::sections(views), ProjectFile::filePassword(), ProjectFile::programVersion());
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(QStringLiteral("Feature.twk"));
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(bytes);
    file.commit();
  }
  App::destroy();
  return path;
}

void BM_StartUp(benchmark::State& state) {
  const bool withProject = state.range(0) != 0;
  QTemporaryDir documents;
  const QString project = withProject ? write150PageProject(documents.path()) : QString();
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir home;
    // The project opened once, so that it is the last project of the settings.
    if (withProject && !start(home.path(), {project}).shown) {
      state.SkipWithError("the program did not start with the project");
      break;
    }
    state.ResumeTiming();
    const Started run = start(home.path());
    if (!run.shown) {
      state.SkipWithError("the program did not show its main window");
      break;
    }
    state.SetIterationTime(run.milliseconds / 1000.0);
    peak = std::max(peak, run.peakMiB);
  }
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_StartUp)
    ->ArgName("last_project_150_pages")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
