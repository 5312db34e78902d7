#pragma once
// The small modal "Spell Check Options" dialog that asks where a spelling check goes on: after
// the text under check was edited (from the beginning of the text, from the caret, or cancel), or
// at the end of a check that began in the middle of its range (from the current step or note,
// from the start, or cancel). It only records the choice; OK is the only way out.

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class ResumeWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ResumeWindow(QWidget* parent = nullptr);

  // The one dialog, made with fresh choices when none exists; closeInstance ends it.
  static ResumeWindow* instance();
  static void closeInstance();

  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QLabel* StaticText1;
  QPushButton* OKButton;

  // Set by OK when "Cancel Spell Check" was chosen.
  bool cancelCheck = false;

  void OKButton_Action();
  // The texts of the finished form, when the spelling window is at the end of its range.
  void Event_Open();

 protected:
  // No close box and no cancel button: Escape leaves the dialog standing.
  void reject() override {}
};
