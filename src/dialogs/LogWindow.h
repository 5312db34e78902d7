#pragma once
// The crash log viewer: shows "Error.log" read-only so the writer can copy it into a message to
// support. It only reads the log, afresh at every opening.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class LogWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LogWindow(QWidget* parent = nullptr);

  static LogWindow* instance();
  static bool exists();

  // Where the log is looked for: "Error.log" in the "Tellwick" folder of the application data when
  // that folder exists, else beside the program. Never creates anything.
  static QString logPath();
  // The log's text, decoded as UTF-8 (bad bytes become replacement characters); past 1 MiB only
  // its last 1 MiB. Empty when the file is missing or cannot be read.
  static QString readLog(const QString& path);

  QPlainTextEdit* LogField;
  QPushButton* OKButton;
  QLabel* StaticText1;
  QPushButton* CopyButton;

  void OKButton_Action();
  void CopyButton_Action();
  void Event_Open();
};
