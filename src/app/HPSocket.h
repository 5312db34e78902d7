#pragma once
// The HTTP client of the update check. A page reports its address, status and body (also for an
// error page such as a 404); only a failed connection is an Error. The automatic check reads the
// version file itself and asks for the update window when a newer version is published.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class HPSocket : public QObject {
  Q_OBJECT
 public:
  explicit HPSocket(QObject* parent = nullptr);
  ~HPSocket() override;

  // The automatic check: fetches the version file and returns at once. Without a usable
  // "UpdateURL" nothing is fetched.
  void checkUpdate();
  // Fetches a page for `requestAction`; false when the address is not http(s) and nothing started.
  bool get(const QUrl& url, const QString& requestAction);
  // Drops the request under way: nothing of it is reported any more.
  void abort();

  // The request under way ("checkUpdate" for the automatic check).
  QString action;
  // How many checks were started in this run.
  int checksStarted = 0;

  // Raised after the class has handled a page: its address, HTTP status and body (at most
  // VersionFile::kMaxReply characters, untrimmed).
  std::function<void(const QUrl& url, int status, const QString& body)> PageReceived;
  // A connection that failed or broke, with the network error's code.
  std::function<void(int code)> Error;
  // The automatic check found a newer version: opens the update window.
  std::function<void()> OfferUpdate;

  void Event_PageReceived(const QUrl& url, int status, const QString& body);
  void Event_Error(int code);

  // The address of the version file: the setting, else empty.
  static QString updateAddress();

 private:
  void finished(QNetworkReply* reply);
  QNetworkAccessManager* network_ = nullptr;
  QPointer<QNetworkReply> reply_;
};
