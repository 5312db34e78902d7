#pragma once
// The scope question of the spelling check's Replace All in the scratch pad: the open note or
// every note. The buttons only hide the dialog, so its caller reads `searchOption` afterwards and
// then closes it; each new dialog starts with "Current Note".

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;
class QRadioButton;

class ReplaceAllWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReplaceAllWindow(QWidget* parent = nullptr);

  static ReplaceAllWindow* instance();
  static bool exists();
  // Shows the question modally and answers "Current", "All" or "Cancel"; the dialog is closed
  // again before this returns.
  static QString ask();

  QPushButton* OKButton;
  QPushButton* CancelButton;
  QGroupBox* GroupBox1;
  QRadioButton* CurrentRadioButton;
  QRadioButton* AllRadioButton;

  // Empty while the question is open, then "Current", "All" or "Cancel".
  QString searchOption;

  void OKButton_Action();
  void CancelButton_Action();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
