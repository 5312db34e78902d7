#include "app/HPSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "app/App.h"

namespace {
// The version file is three numbers and an optional prefix; anything larger is not an answer.
constexpr qint64 kMaxAnswer = 4096;
}

HPSocket::HPSocket(QObject* parent) : QObject(parent) {}

QString HPSocket::updateAddress() {
  return App::prefString(QStringLiteral("UpdateURL")).trimmed();
}

void HPSocket::checkUpdate() {
  action = QStringLiteral("checkUpdate");
  ++checksStarted;
  const QUrl url(updateAddress());
  if (!url.isValid() || url.isRelative() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return;
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(url);
  request.setTransferTimeout(30000);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void HPSocket::finished(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply->error() != QNetworkReply::NoError) {
    if (Error) Error(action, reply->errorString());
    return;
  }
  const QString page = QString::fromUtf8(reply->read(kMaxAnswer)).trimmed();
  if (PageReceived) PageReceived(action, page);
}
