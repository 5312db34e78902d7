#include "dialogs/PaletteHidingDialog.h"

#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"

PaletteHidingDialog::~PaletteHidingDialog() {
  if (hidPalettes_) Methods::showFloating();
}

void PaletteHidingDialog::setVisible(bool visible) {
  if (visible && !isVisible()) {
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    hidPalettes_ = true;
  }
  QDialog::setVisible(visible);
  if (!visible && hidPalettes_) {
    hidPalettes_ = false;
    Methods::showFloating();
  }
}
