#include "platform/Printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>

namespace platform {

void preparePrinter(QPrinter& printer) {
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(kPrinterLeftMargin, kPrinterTopMargin, 0, 0), QPageLayout::Point);
}

std::unique_ptr<QPrinter> getPrinter(QWidget* parent) {
  std::unique_ptr<QPrinter> printer;
  if (printDialogHook) {
    printer = printDialogHook(parent);
  } else {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) printer.reset();
  }
  if (printer) preparePrinter(*printer);
  return printer;
}

}  // namespace platform
