#pragma once
// The main window's HTTP client for the update check: fetches the version text from the address
// in the setting "UpdateURL" and hands the answer to PageReceived.

#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class HPSocket : public QObject {
  Q_OBJECT
 public:
  explicit HPSocket(QObject* parent = nullptr);

  // Starts fetching the version text and returns at once. Without an address nothing is fetched.
  void checkUpdate();

  // The request under way ("checkUpdate").
  QString action;
  // How many checks were started in this run.
  int checksStarted = 0;

  // The answer's text, or the failure of the request.
  std::function<void(const QString& action, const QString& page)> PageReceived;
  std::function<void(const QString& action, const QString& error)> Error;

  // The address of the version file: the setting, else empty.
  static QString updateAddress();

 private:
  void finished(QNetworkReply* reply);
  QNetworkAccessManager* network_ = nullptr;
};
