#pragma once
// The print window in its least form: what to print (outline, script, notes or title page), the
// options of the last run as the settings keep them, and Print and Preview.

#include <QDialog>

#include "output/OutputOptions.h"

class QPushButton;
class QRadioButton;

class PrintWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PrintWindow(QWidget* parent);
  static PrintWindow* instance();
  static bool exists();

  QRadioButton* OutlineRadio;
  QRadioButton* ScriptRadio;
  QRadioButton* NotesRadio;
  QRadioButton* TitlePageRadio;
  QPushButton* PrintButton;
  QPushButton* PreviewButton;
  QPushButton* CancelButton;
  // The pane the options would show in; repainted after each printer set-up.
  QWidget* optionsCanvas;

  void Event_Open();
  // A fresh options dictionary from the settings for the kind chosen.
  void setValues();
  void print();
  void printPreview();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void chooseKind(const QString& kind);
};

namespace PrintModule {
// The options a run of `kind` starts from: the flags of "PrintOutline" (a position whose
// character reads as a number other than 0 is on; position 2 is "title" for an outline and
// "titlecontent" otherwise) and the colour of "PrintColor".
output::OutputOptions storedOptions(const QString& kind);
}  // namespace PrintModule
