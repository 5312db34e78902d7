#pragma once
// File > Export: the export wizard. Its first page chooses the file format; the last one starts
// the export, which runs as a deferred action of the main window while the wizard stays open.

#include "dialogs/OutputWizard.h"

class ExportWindow : public OutputWizard {
  Q_OBJECT
 public:
  explicit ExportWindow(QWidget* parent);
  static ExportWindow* instance();
  static bool exists();

  // Asks for the file of the first format held ("text", "rtf", "html", "pdf" in that order; a
  // cancelled dialog goes on with the next) and queues its export.
  void exportOutput();

 protected:
  void startOutput() override { exportOutput(); }
};
