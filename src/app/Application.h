#pragma once
// The Qt application with the program's handler of last resort: a failure that no method caught
// is reported to the error log and shown to the user, and the program carries on.

#include <QApplication>

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Reports a failure that reached the top: crash report, then the amended message to the user.
  static void reportUnhandled(std::exception_ptr error, bool showMessage);
};
