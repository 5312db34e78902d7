// Every kind of edit a writer makes at page 100 of a generated 150-page screenplay in page view,
// each timed three ways: the edit itself, its undo and its redo. The edit goes through the
// editor's own command (key dispatcher, paste, style and element commands, drag and scene move),
// the undo and redo through the window's history, so each figure is what one step costs.
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "undo/UndoWindow.h"

namespace {

using benchsupport::BenchField;

class Host : public QWidget, public UndoWindow {};

class EditField : public BenchField {
 public:
  using CanvasField::getCurrentElement;
  using CanvasField::setCharPos;
};

struct Script {
  Host* host = nullptr;
  EditField* field = nullptr;
};

Script& script() {
  static Script s = [] {
    Script made;
    made.host = new Host;
    auto* layout = new QHBoxLayout(made.host);
    auto* f = new EditField;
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

// The first character of page 100, with that page in view.
int page100(EditField& f) {
  const int line = f.getLastLineOfPage(99) + 1;
  f.myVerticalScrollbar->setValue(line);
  return f.nLines.value(line, 1);
}

// The caret at `position`, its line drawn in view as a writer sees it before the key.
void caretAt(EditField& f, int position) {
  f.updateCharPos(position, true);
  QCoreApplication::processEvents();
}

// The paragraph that holds `position`: its first character and its length without the break.
QPair<int, int> paragraphAt(const EditField& f, int position) {
  const int start = f.Text.lastIndexOf(QChar(13), position - 2) + 2;
  int end = int(f.Text.indexOf(QChar(13), position - 1));
  if (end < 0) end = int(f.Text.size());
  return {start, end + 1 - start};
}

enum Kind { Typing, Return, Backspace, PasteParagraph, BoldParagraph, ElementChange, TextDrag, SceneMove };
enum Phase { Edit, Undo, Redo };

// Makes the edit of its kind at page 100; the caret or selection it needs is set up first, untimed.
void prepare(Kind kind, EditField& f) {
  const int at = page100(f);
  const QPair<int, int> paragraph = paragraphAt(f, at + 1);
  switch (kind) {
    case Typing:
    case ElementChange:
      caretAt(f, paragraph.first + 2);
      break;
    case Return:
      // A new paragraph after this one, as a writer makes one.
      caretAt(f, paragraph.first + paragraph.second);
      break;
    case Backspace:
      caretAt(f, paragraph.first + 3);
      break;
    case PasteParagraph:
      QGuiApplication::clipboard()->setText(
          QStringLiteral("A new paragraph of action, long enough to wrap over two lines of the page, pasted in.\r"));
      caretAt(f, paragraph.first);
      break;
    case BoldParagraph:
      f.setSelection(paragraph.first, paragraph.second, false);
      break;
    case TextDrag: {
      // The paragraph's first word, dropped at the start of the paragraph after the next.
      const int word = int(f.Text.indexOf(QLatin1Char(' '), paragraph.first - 1)) + 1 - paragraph.first + 1;
      f.setSelection(paragraph.first, word, false);
      const int drop = f.getNextBreak(f.getNextBreak(paragraph.first) + 1) + 1;
      f.SelStart = drop;
      f.currentline = f.getLine(drop);
      f.setCharPos();
      break;
    }
    case SceneMove:
      break;
  }
}

void edit(Kind kind, EditField& f) {
  switch (kind) {
    case Typing:
      f.Event_KeyDown(QStringLiteral("x"));
      break;
    case Return:
      f.Event_KeyDown(QString(QChar(13)));
      break;
    case Backspace:
      f.Event_KeyDown(QString(QChar(8)));
      break;
    case PasteParagraph:
      f.Paste();
      break;
    case BoldParagraph:
      f.ToggleSelectionBold();
      break;
    case ElementChange:
      f.setElement(f.getCurrentElement() == 2 ? 0 : 2);
      break;
    case TextDrag:
      f.dragText();
      break;
    case SceneMove: {
      const int scene = f.getPreviousSceneStart(page100(f) + 1);
      f.moveScene(scene, f.getPreviousSceneStart(scene - 1), 1);
      break;
    }
  }
  f.EndCurrentAction();
}

void BM_Edit(benchmark::State& state) {
  const auto kind = Kind(state.range(0));
  const auto phase = Phase(state.range(1));
  Script& s = script();
  EditField& f = *s.field;
  UndoStack& history = s.host->uMgr;
  const QString before = f.Text;
  for (auto _ : state) {
    state.PauseTiming();
    history.Reset();
    prepare(kind, f);
    if (phase == Edit) state.ResumeTiming();
    edit(kind, f);
    if (phase == Edit) state.PauseTiming();
    if (phase == Undo) state.ResumeTiming();
    history.Undo();
    if (phase == Undo) state.PauseTiming();
    if (phase == Redo) state.ResumeTiming();
    history.Redo();
    if (phase == Redo) state.PauseTiming();
    history.Undo();
    state.ResumeTiming();
  }
  if (f.Text != before) state.SkipWithError("the undo did not give the text back");
}

const char* const kindNames[] = {"type a letter", "Return",        "Backspace", "paste a paragraph",
                                 "bold a paragraph", "element change", "text drag", "scene move"};
const char* const phaseNames[] = {"edit", "undo", "redo"};

[[maybe_unused]] const bool registered = [] {
  for (int kind = Typing; kind <= SceneMove; ++kind)
    for (int phase = Edit; phase <= Redo; ++phase)
      benchmark::RegisterBenchmark(
          (QStringLiteral("BM_AtPage100/%1/%2").arg(QLatin1String(kindNames[kind]), QLatin1String(phaseNames[phase])))
              .toStdString()
              .c_str(),
          BM_Edit)
          ->Args({kind, phase})
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
