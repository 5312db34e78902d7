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

  // The one question, asking about the main window's project (its file's name, or "Untitled
  // Project"); closing it ends it, so each asking starts from the layout.
  static AutoSaveWindow* instance();
  static bool exists();

  QLabel* StaticText1;
  QCheckBox* askCheckbox;      // "Ask before Auto-Save"
  QCheckBox* autoSaveCheckbox;  // "Turn off Auto-Save"
  QPushButton* YesButton;
  QPushButton* NoButton;

  void YesButton_Action();
  void NoButton_Action();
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
