#pragma once
// A dialog that puts the floating palettes and the completion popup out of the way while it shows
// and brings the palettes back when it goes, however it goes.

#include <QDialog>

class PaletteHidingDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;
  ~PaletteHidingDialog() override;

  void setVisible(bool visible) override;

 private:
  bool hidPalettes_ = false;
};
