// Format > Elements: the visible view's text goes back into its row first, so that the dialog's
// OK re-formats every step's stored script, the visible one included.
#include "app/Methods.h"
#include "dialogs/ElementWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

bool OutlineWindow::_FormatElements_Action() {
  TW_TRAIL("OutlineWindow.FormatElements.Action");
  if (!Methods::Controls) return false;
  SaveData();
  Methods::showWindow(ElementWindow::instance(), true);
  return false;
}
