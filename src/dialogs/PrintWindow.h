#pragma once
// File > Print: the print wizard. Its last page prints or opens the print preview; when the
// preview's Print closed the preview, the wizard prints as it comes back.

#include "dialogs/OutputWizard.h"
#include "output/StoredOptions.h"

class PrintWindow : public OutputWizard {
  Q_OBJECT
 public:
  explicit PrintWindow(QWidget* parent);
  static PrintWindow* instance();
  static bool exists();

  void print();
  void PreviewButton_Action();

 protected:
  void startOutput() override { print(); }
  void printPreview();
  // Activation prints when the preview's Print asked for it.
  void changeEvent(QEvent* event) override;

 private:
  void run(bool preview);
};
