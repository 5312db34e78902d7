#pragma once
// The program's message window: an icon, a bold message, an explanation and one or two buttons.
// Shown by Methods::showMsgBox, modal within its parent window.

#include <QDialog>

class QLabel;
class QPushButton;

class MsgWindow : public QDialog {
  Q_OBJECT
 public:
  static MsgWindow* instance();
  static bool exists();
  // Closes and forgets the one window, so the next box starts from the layout.
  static void closeInstance();
  // The frame of the box: a dialog with a title bar but no close box.
  static Qt::WindowFlags boxFlags();

  QLabel* IconCanvas;
  QLabel* TitleText;
  QLabel* ExplanationText;
  QPushButton* Button1;  // default button, "&OK"
  QPushButton* Button2;  // cancel button, "&Cancel"

  // "Note", "Caution" or "Stop"; empty draws no icon.
  QString icon;
  void setIcon(const QString& name);
  // 0 after the first button, 1 after the second.
  int ButtonPressed = 0;

  void Button1_Action();
  void Button2_Action();
  // Places the controls for their texts: the layout's places and sizes, grown where a text or a
  // caption needs more. Showing the window does it.
  void fitToTexts();
  void setVisible(bool visible) override;

 protected:
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MsgWindow();
  ~MsgWindow() override;
};
