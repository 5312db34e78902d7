// The rulers above the script and the title-page editor. A released marker sets the left or
// right indent of the selected paragraphs of its own editor, one undoable "Paragraph Indent"; the
// caret stops blinking while the ruler is dragged; a double click asks for the page setup.
// The two rulers are twins that differ only in their editor.
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// A ruler reports unzoomed pixels from the page's left edge, so the zoom never enters here.
float leftIndent(float position) { return float(double(position) / layout::dpi()); }
float rightIndent(const Ruler* ruler, float position) {
  return float((ruler->rulerWidth - double(position)) / layout::dpi());
}

// The caret stays still while the mouse works on the ruler.
void stopCaret(const Ruler* ruler) {
  if (CanvasField* f = ruler->myCanvas; f && f->myTimer) f->myTimer->stop();
}

// Blinking again afterwards, in the editor that has the keyboard: a caret never blinks in an
// editor the writer is not typing into.
void restartCaret(const Ruler* ruler) {
  if (CanvasField* f = ruler->myCanvas; f && f->myTimer && f->hasFocus()) f->myTimer->start();
}

}  // namespace

void OutlineWindow::bindRulers() {
  struct Binding {
    Ruler* ruler;
    float margin;  // the default indents: inches greyed at either end of the page
  };
  for (const Binding& b : {Binding{scriptRuler_, 0.25f}, Binding{tpRuler_, 0.5f}}) {
    Ruler* r = b.ruler;
    r->LeftTab = true;
    r->RightTab = true;
    r->DefaultLeft = b.margin;
    r->DefaultRight = b.margin;
    r->LeftMaxRight = 2.5f;
    r->RightMaxLeft = 2.5f;
  }
  scriptRuler_->MovedLeftTab = [this](Ruler* r, float n, float o) { ScriptRuler_MovedLeftTab(r, n, o); };
  scriptRuler_->MovedRightTab = [this](Ruler* r, float n, float o) { ScriptRuler_MovedRightTab(r, n, o); };
  scriptRuler_->MouseDrag = [this](Ruler* r, int x, int y) { ScriptRuler_MouseDrag(r, x, y); };
  scriptRuler_->MouseUp = [this](Ruler* r, int x, int y) { ScriptRuler_MouseUp(r, x, y); };
  scriptRuler_->DoubleClickAction = [this](Ruler* r) { ScriptRuler_DoubleClickAction(r); };
  tpRuler_->MovedLeftTab = [this](Ruler* r, float n, float o) { TPRuler_MovedLeftTab(r, n, o); };
  tpRuler_->MovedRightTab = [this](Ruler* r, float n, float o) { TPRuler_MovedRightTab(r, n, o); };
  tpRuler_->MouseDrag = [this](Ruler* r, int x, int y) { TPRuler_MouseDrag(r, x, y); };
  tpRuler_->MouseUp = [this](Ruler* r, int x, int y) { TPRuler_MouseUp(r, x, y); };
  tpRuler_->DoubleClickAction = [this](Ruler* r) { TPRuler_DoubleClickAction(r); };
  // Open before their editors do, so that the markers the editors place are the ones shown.
  scriptRuler_->Event_Open();
  tpRuler_->Event_Open();
}

void OutlineWindow::ScriptRuler_MovedLeftTab(Ruler*, float position, float) {
  ScriptField()->setLM(leftIndent(position));
}

void OutlineWindow::ScriptRuler_MovedRightTab(Ruler* ruler, float position, float) {
  ScriptField()->setRM(rightIndent(ruler, position));
}

void OutlineWindow::ScriptRuler_MouseDrag(Ruler* ruler, int, int) { stopCaret(ruler); }

void OutlineWindow::ScriptRuler_MouseUp(Ruler* ruler, int, int) { restartCaret(ruler); }

void OutlineWindow::ScriptRuler_DoubleClickAction(Ruler*) {
  if (!Methods::Controls) return;
  // The page setup works on the project: it gets what the editor shows first.
  SaveData();
  showCommandWindow(QStringLiteral("LayoutWindow"));
}

void OutlineWindow::TPRuler_MovedLeftTab(Ruler*, float position, float) {
  TPField()->setLM(leftIndent(position));
}

void OutlineWindow::TPRuler_MovedRightTab(Ruler* ruler, float position, float) {
  TPField()->setRM(rightIndent(ruler, position));
}

void OutlineWindow::TPRuler_MouseDrag(Ruler* ruler, int, int) { stopCaret(ruler); }

void OutlineWindow::TPRuler_MouseUp(Ruler* ruler, int, int) { restartCaret(ruler); }

void OutlineWindow::TPRuler_DoubleClickAction(Ruler*) {
  if (!Methods::Controls) return;
  SaveData();
  showCommandWindow(QStringLiteral("LayoutWindow"));
}
