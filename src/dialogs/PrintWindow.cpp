#include "dialogs/PrintWindow.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include "dialogs/DialogKit.h"
#include "output/PrintModule.h"
#include "output/print/PrintRun.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<PrintWindow>& openDialog() {
  static QPointer<PrintWindow> dialog;
  return dialog;
}

}  // namespace

PrintWindow* PrintWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](PrintWindow* dialog) { dialog->Event_Open(); });
}

bool PrintWindow::exists() { return !openDialog().isNull(); }

PrintWindow::PrintWindow(QWidget* parent) : OutputWizard(Module::Print, parent) {
  connect(PreviewButton, &QPushButton::clicked, this, [this] { PreviewButton_Action(); });
}

void PrintWindow::run(bool preview) {
  PrintModule::state().printPreview = preview;
  if (kind() == QLatin1String("TitlePage"))
    PrintModule::printTitlePage();
  else if (kind() == QLatin1String("Outline") || kind() == QLatin1String("Script") || kind() == QLatin1String("Notes"))
    PrintModule::printOutline();
}

void PrintWindow::print() {
  TW_TRAIL("PrintWindow.print");
  run(false);
}

void PrintWindow::printPreview() {
  TW_TRAIL("PrintWindow.printPreview");
  run(true);
}

void PrintWindow::PreviewButton_Action() {
  saveData();
  if (NextButton->text() == QLatin1String("&Print")) printPreview();
}

void PrintWindow::changeEvent(QEvent* event) {
  OutputWizard::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && PrintModule::state().doPrint) {
    PrintModule::state().doPrint = false;
    print();
  }
}
