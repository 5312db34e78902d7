#pragma once
// The Save / Don't Save / Cancel question. The caller puts its question into PromptText, shows
// the dialog modally and reads ButtonPressed: 0 Save, 1 Don't Save, 2 Cancel. Return presses
// Save, Escape presses Cancel; a button only hides the dialog, the caller closes it.

#include <QDialog>

class QLabel;
class QPushButton;

class SavePrompt : public QDialog {
  Q_OBJECT
 public:
  explicit SavePrompt(QWidget* parent = nullptr);
  ~SavePrompt() override;

  // The one shared instance, made on first use.
  static SavePrompt* instance();
  static bool exists();
  // Closes and forgets the shared instance, so the next use starts fresh.
  static void closeInstance();

  QLabel* Canvas1;
  QLabel* PromptText;
  QPushButton* Save;
  QPushButton* Cancel;
  QPushButton* DontSave;
  QLabel* StaticText1;

  int ButtonPressed = 0;

  void Save_Action();
  void Cancel_Action();
  void DontSave_Action();
  // Modal, centred on the main screen; returns once a button was pressed.
  void showModal();
  // Places the controls for their texts: the layout's places and sizes, grown where the question
  // or a caption needs more. Showing the dialog does it.
  void fitToTexts();
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  bool opened_ = false;
};
