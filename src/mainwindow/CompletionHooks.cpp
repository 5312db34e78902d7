// The completion popup's ties to the main window: its deferred close "closeAC" on the
// deferred-action queue, the editor it serves before any completion named one, and its hiding
// and showing with the window's minimising and restoring.
#include "controls/PagePanel.h"
#include "editor/AutoCompleteWindow.h"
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

void OutlineWindow::hookCompletion() {
  setDeferredAction(QStringLiteral("closeAC"), [] { CanvasFieldGlobals::closeAC(); });
  CanvasFieldGlobals::queueCloseAC = [this] {
    if (!glitchTimer_ || closing_) return false;
    runGlitchTimer(QStringLiteral("closeAC"));
    return true;
  };
  // A completion that opens the popup again takes a close still waiting in the queue back out.
  CanvasFieldGlobals::cancelCloseAC = [this] {
    if (glitchQueue_.removeAll(QStringLiteral("closeAC")) > 0)
      GlitchAction = glitchQueue_.isEmpty() ? QString() : glitchQueue_.last();
  };
  CanvasFieldGlobals::defaultACField = [this] { return tabsPanel_->Value() == 0 ? titleField_ : scriptField_; };
  showToolWindows = [others = std::move(showToolWindows)](bool show) {
    followWindow(show);
    if (others) others(show);
  };
}

void OutlineWindow::unhookCompletion() {
  CanvasFieldGlobals::queueCloseAC = nullptr;
  CanvasFieldGlobals::cancelCloseAC = nullptr;
  CanvasFieldGlobals::defaultACField = nullptr;
}
