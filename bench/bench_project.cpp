// Writing and reading a project file of a generated 150-page screenplay split into 120 steps:
// the section encoders, the cipher and the file bytes, then the envelope checks, the cipher and
// the step rows read back. Editors are left out so the figures are the file code's own.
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

struct Host : QWidget, UndoWindow {};

struct Fixture {
  Host host;
  UndoableListbox* outline = new UndoableListbox(QStringLiteral("OutlineList"), 10, &host);
  UndoableListbox* pad = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, &host);
  ProjectViews views;
  QByteArray file;

  Fixture() {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
    pad->Hierarchical = true;
    views.OutlineList = outline;
    views.ScratchPadList = pad;
    const QStringList paragraphs = testsupport::generateScript(150, 1).text.split(QLatin1Char('\r'));
    const int steps = 120;
    const int per = int(paragraphs.size()) / steps + 1;
    for (int i = 0; i < steps; ++i) {
      const QString script = paragraphs.mid(i * per, per).join(QLatin1Char('\r'));
      const int row = outline->AddRow(QStringLiteral("%1.").arg(i + 1));
      outline->setCell(row, 1, QStringLiteral("Step %1 \u2014 a title").arg(i + 1));
      outline->setCell(row, 3, QStringLiteral("What happens in step %1.").arg(i + 1));
      outline->setCell(row, 6, script);
      outline->setCell(row, 7, Methods::createStyle(script));
    }
    file = ProjectFile::makeFile(ProjectReader::sections(views), ProjectFile::filePassword(),
                                 ProjectFile::programVersion());
  }
};

Fixture& fixture() {
  static Fixture* f = new Fixture;
  return *f;
}

void BM_WriteProject(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    const QByteArray bytes =
        ProjectFile::makeFile(ProjectReader::sections(f.views), ProjectFile::filePassword(), ProjectFile::programVersion());
    benchmark::DoNotOptimize(bytes.size());
  }
  state.counters["bytes"] = double(f.file.size());
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    ProjectReader::openBytes(f.file, QStringLiteral("Menu"), f.views);
    f.host.ResetUndo();
    benchmark::DoNotOptimize(f.outline->ListCount());
  }
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
