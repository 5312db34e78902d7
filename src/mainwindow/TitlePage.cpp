// The Title Page view: the page takes the whole window while it shows, with the divider closed
// and locked, and comes up with the caret where the page keeps it.
#include "app/Methods.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

void OutlineWindow::showTitlePage() {
  TW_TRAIL("OutlineWindow.showTitlePage");
  // Set first: the divider's own handlers read it while it is docked below.
  TitlePage = true;
  splitterDocked = windowSplitter_->IsDocked();
  setWindowTitle(Methods::CurrentProject + QStringLiteral(" - Title Page"));
  windowSplitter_->setHelpTag(QString());
  windowSplitter_->WinStyle = 2;
  windowSplitter_->DoubleClickAction = 0;
  windowSplitter_->Dock(false);
  windowSplitter_->setEnabled(false);
  // The whole page wrapped again for the view's size, scrolled to the caret, with the keyboard;
  // a page never shown before is set up first.
  if (!tpField_->isOpened()) tpField_->Event_Open();
  tpField_->redrawField(true);
}
