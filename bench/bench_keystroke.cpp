// The whole cost of a keystroke as a writer pays it: a key press and release sent to the script
// editor of the real main window (offscreen) holding a generated 150-page screenplay, and the
// events processed until the editor has repainted, at page 1 and at page 100. The Backspace that
// takes the letter back again is not timed.
#include <QKeyEvent>

#include "BenchSupport.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"

namespace {

using benchsupport::BenchField;

// Counts the editor's paint events.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

CanvasField& scriptEditor() {
  static CanvasField* field = [] {
    OutlineWindow* w = benchsupport::mainWindowWith150Pages();
    w->TabsPanel()->setValue(1);
    w->activateWindow();
    QCoreApplication::processEvents();
    CanvasField* f = w->ScriptField();
    f->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    return f;
  }();
  return *field;
}

void caretAtPage(CanvasField& f, int page) {
  auto& b = static_cast<BenchField&>(f);
  const int line = page <= 1 ? 1 : b.getLastLineOfPage(page - 1) + 1;
  if (f.myVerticalScrollbar) f.myVerticalScrollbar->setValue(line);
  f.setSelection(b.nLines.value(line, 1) + 2, 0, true);
  QCoreApplication::processEvents();
}

// Sends the key to the widget that has the keyboard and processes events until the editor has
// painted; false when no paint came.
bool keyUntilPainted(CanvasField& f, PaintCounter& counter, int key, const QString& text) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
  const int before = counter.paints;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  for (int i = 0; i < 1000 && counter.paints == before; ++i) QCoreApplication::processEvents();
  return counter.paints != before;
}

void BM_KeystrokeToRepaint(benchmark::State& state) {
  CanvasField& f = scriptEditor();
  caretAtPage(f, int(state.range(0)));
  PaintCounter counter;
  f.installEventFilter(&counter);
  const QString before = f.Text;
  bool painted = true;
  for (auto _ : state) {
    painted = keyUntilPainted(f, counter, Qt::Key_X, QStringLiteral("x")) && painted;
    state.PauseTiming();
    keyUntilPainted(f, counter, Qt::Key_Backspace, QString(QChar(8)));
    state.ResumeTiming();
  }
  f.removeEventFilter(&counter);
  if (!painted) state.SkipWithError("the editor did not repaint after a key");
  if (f.Text != before) state.SkipWithError("Backspace did not take the letter back");
}
BENCHMARK(BM_KeystrokeToRepaint)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
