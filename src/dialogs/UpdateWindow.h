#pragma once
// Help > Check For Update: fetches the version file while the writer waits, says what it found
// and offers the matching page of the maker's site. A failed connection closes the window; the
// main window then reports it.

#include <QPointer>

#include "dialogs/PaletteHidingDialog.h"

class HPSocket;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QUrl;

class UpdateWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  explicit UpdateWindow(QWidget* parent = nullptr);
  ~UpdateWindow() override;

  // The open window, made when there is none; making it starts a check.
  static UpdateWindow* instance();
  static bool exists();

  QLabel* StatusText = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* CancelButton = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* timeElapsed = nullptr;
  QLabel* timeRemaining = nullptr;
  HPSocket* hp = nullptr;
  QTimer* UpdateTimer = nullptr;

  bool wantToClose = false;
  bool closing = false;
  QString currentVersion;

  void checkForUpdate();
  void askUpdate(bool newRelease, bool webUpdate, bool directUpdate);
  void hp_PageReceived(const QUrl& url, int status, const QString& body);
  void hp_Error(int code);
  void UpdateTimer_Action();

 protected:
  void done(int result) override;

 private:
  void Event_Open();
  bool closed_ = false;
};
