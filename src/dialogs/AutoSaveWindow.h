#pragma once
// The auto-save question: save the project now or not, whether to ask again next time, and
// whether to switch auto-save off.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class AutoSaveWindow : public QDialog {
  Q_OBJECT
 public:
  // `name`: the project file's name, or "Untitled Project".
  explicit AutoSaveWindow(const QString& name, QWidget* parent = nullptr);

  QLabel* Message;
  QCheckBox* AskCheck;      // "Ask before Auto-Save"
  QCheckBox* TurnOffCheck;  // "Turn off Auto-Save"
  QPushButton* SaveButton;
  QPushButton* DontSaveButton;

  void Save_Action();
  void DontSave_Action();
  // Places the controls for their texts: the layout's places and sizes, grown where the question
  // or a caption needs more. Showing the question does it.
  void fitToTexts();
  void setVisible(bool visible) override;

 protected:
  void done(int result) override;

 private:
  bool answered_ = false;
  bool stored_ = false;
};
