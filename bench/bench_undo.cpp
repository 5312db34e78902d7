// Undo and redo in the script editor of a generated 150-page screenplay in page view: a word
// inserted near page 100, bold over a paragraph there, and a text drag, whose record holds the
// stretch between its two places on both sides.
#include <QHBoxLayout>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "editor/CanvasField.h"
#include "editor/DragAction.h"
#include "editor/EditorScrollBars.h"
#include "undo/UndoWindow.h"

namespace {

using benchsupport::BenchField;

class Host : public QWidget, public UndoWindow {};

struct Script {
  Host* host = nullptr;
  BenchField* field = nullptr;
};

Script& script() {
  static Script s = [] {
    Script made;
    made.host = new Host;
    auto* layout = new QHBoxLayout(made.host);
    auto* f = new BenchField;
    f->Undoable = true;
    f->setFixedSize(700, 800);
    layout->addWidget(f);
    made.host->show();
    benchsupport::load150Pages(*f, true);
    made.field = f;
    return made;
  }();
  return s;
}

// A caret position on page 100.
int page100(BenchField& f) {
  return f.nLines.value(f.getLastLineOfPage(99) + 1, 1);
}

void BM_UndoRedoAnInsertedWord(benchmark::State& state) {
  Script& s = script();
  s.host->uMgr.Reset();
  s.field->updateCharPos(page100(*s.field), true);
  s.field->Insert(QStringLiteral("word "), QString(), false);
  for (auto _ : state) {
    s.host->uMgr.Undo();
    s.host->uMgr.Redo();
  }
  s.host->uMgr.Undo();
}
BENCHMARK(BM_UndoRedoAnInsertedWord)->Unit(benchmark::kMillisecond);

void BM_UndoRedoBoldOfAParagraph(benchmark::State& state) {
  Script& s = script();
  s.host->uMgr.Reset();
  const int at = page100(*s.field);
  s.field->setSelection(at, std::min(300, int(s.field->Text.size()) - at), false);
  s.field->ToggleSelectionBold();
  for (auto _ : state) {
    s.host->uMgr.Undo();
    s.host->uMgr.Redo();
  }
  s.host->uMgr.Undo();
}
BENCHMARK(BM_UndoRedoBoldOfAParagraph)->Unit(benchmark::kMillisecond);

void BM_UndoRedoATextDrag(benchmark::State& state) {
  Script& s = script();
  BenchField& f = *s.field;
  s.host->uMgr.Reset();
  // The record a drag of five characters to the start of the next paragraph makes.
  const int from = page100(f) + 1;
  auto record = std::make_shared<DragAction>(&f, from, 0, f.Text, QString());
  record->oldlength = 5;
  record->oldstyle = DragAction::image(f.props);
  const QString moved = f.Text.mid(from - 1, 5);
  const charPropsArray records = f.props.mid(from, 5);
  f.Text.remove(from - 1, 5);
  f.props.remove(from, 5);
  const int to = f.getNextBreak(from) + 1;
  f.Text.insert(to - 1, moved);
  for (int i = 0; i < 5; ++i) f.props.insert(to + i, records.at(i));
  f.Pages = 0;
  f.wrapText(QString(), QString(), false, int(f.Text.size()));
  f.setSelection(to, 5, false);
  record->newpos = to;
  record->newlength = 5;
  // As the editor records a move: only the stretch between the two places.
  const QString before = record->oldContents.toString();
  const charPropsArray image = record->oldstyle;
  record->keepStretch(DragAction::changedStretch(before, image, f.Text, f.props), before, image, f.Text, f.props);
  record->menuText = QStringLiteral("Drag Text");
  s.host->uMgr.Record(record, QString());
  for (auto _ : state) {
    s.host->uMgr.Undo();
    s.host->uMgr.Redo();
  }
  s.host->uMgr.Undo();
}
BENCHMARK(BM_UndoRedoATextDrag)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
