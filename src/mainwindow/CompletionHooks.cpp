// The completion popup's ties to the main window: its deferred close "closeAC" on the
// deferred-action queue, the editor it serves before any completion named one, and its hiding
// and showing with the window's minimising and restoring.
#include "controls/PagePanel.h"
#include "editor/AutoComplete.h"
#include "editor/AutoCompleteWindow.h"
#include "mainwindow/CompletionHooks.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// The popup hides with the minimised window and comes back only where it still belongs: no
// selection in its editor and the caret line in view.
void followWindow(bool show) {
  if (!CanvasFieldGlobals::ACOpen || !AutoCompleteWindow::exists()) return;
  AutoCompleteWindow* choices = AutoCompleteWindow::instance();
  if (!show) {
    choices->hide();
    return;
  }
  const CanvasField* owner = CanvasFieldGlobals::ACField.data();
  if (!choices->isVisible() && owner && !owner->TextSelected && owner->firstline <= owner->currentline &&
      owner->currentline <= owner->lastline)
    choices->show();
}

}  // namespace

void hookCompletion(OutlineWindow& main) {
  main.setDeferredAction(QStringLiteral("closeAC"), [] { CanvasFieldGlobals::closeAC(); });
  OutlineWindow* window = &main;
  CanvasFieldGlobals::queueCloseAC = [window] {
    if (!window->GlitchTimer()) return false;
    window->runGlitchTimer(QStringLiteral("closeAC"));
    return true;
  };
  // A completion that opens the popup again keeps it: the waiting close finds it open and leaves
  // it (CanvasFieldGlobals::closeAC), so nothing needs taking out of the queue.
  CanvasFieldGlobals::cancelCloseAC = nullptr;
  CanvasFieldGlobals::defaultACField = [window] {
    return window->TabsPanel()->Value() == 0 ? window->TitleField() : window->ScriptField();
  };
  main.showToolWindows = [others = std::move(main.showToolWindows)](bool show) {
    followWindow(show);
    if (others) others(show);
  };
}

void unhookCompletion() {
  CanvasFieldGlobals::queueCloseAC = nullptr;
  CanvasFieldGlobals::cancelCloseAC = nullptr;
  CanvasFieldGlobals::defaultACField = nullptr;
}
