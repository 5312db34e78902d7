#pragma once
// Import Options: how a file is to be imported (a new outline or a new script, split into steps
// or not, plain text or RTF, the encoding of plain text). Import stores the choices, asks for the
// file and queues the import run, which closes the dialog once it has succeeded.

#include "dialogs/PaletteHidingDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class PreferencePane;
class picCanvas;

class ImportWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  // The open dialog, or a new one; it deletes itself when closed.
  static ImportWindow* instance();
  // The open dialog; null when none is open.
  static ImportWindow* existing();

  picCanvas* headerCanvas() const { return headerCanvas_; }
  PreferencePane* upgradeCanvas() const { return upgradeCanvas_; }
  QPushButton* ImportButton() const { return importButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QComboBox* EncodingMenu() const { return encodingMenu_; }
  QLabel* StaticText1() const { return staticText1_; }
  QLabel* StaticText2() const { return staticText2_; }
  QComboBox* FileTypeMenu() const { return fileTypeMenu_; }

  void ImportButton_Action();
  void CancelButton_Action();
  void FileTypeMenu_Change();
  void upgradeCanvas_Open(PreferencePane* pane);
  void upgradeCanvas_KeyDown(PreferencePane* pane, const QString& key);
  // The blue band with its outlined title, shown in headerCanvas.
  void drawHeader();

 private:
  explicit ImportWindow(QWidget* parent = nullptr);
  ~ImportWindow() override;

  picCanvas* headerCanvas_ = nullptr;
  PreferencePane* upgradeCanvas_ = nullptr;
  QPushButton* importButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QComboBox* encodingMenu_ = nullptr;
  QLabel* staticText1_ = nullptr;
  QLabel* staticText2_ = nullptr;
  QComboBox* fileTypeMenu_ = nullptr;
};
