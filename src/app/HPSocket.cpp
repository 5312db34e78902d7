#include "app/HPSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "app/App.h"
#include "dialogs/VersionFile.h"
#include "platform/RuntimeException.h"

HPSocket::HPSocket(QObject* parent) : QObject(parent) {}

HPSocket::~HPSocket() { abort(); }

QString HPSocket::updateAddress() { return VersionFile::fileUrl().toString(); }

void HPSocket::checkUpdate() {
  ++checksStarted;
  get(VersionFile::fileUrl(), QStringLiteral("checkUpdate"));
}

bool HPSocket::get(const QUrl& url, const QString& requestAction) {
  action = requestAction;
  abort();
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return false;
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  reply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
  return true;
}

void HPSocket::abort() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
}

void HPSocket::finished(QNetworkReply* reply) {
  if (reply != reply_) return;
  reply_ = nullptr;
  reply->deleteLater();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // An HTTP answer is a page whatever its status; only no answer at all is an error.
  if (!status.isValid()) {
    Event_Error(int(reply->error()));
    return;
  }
  const QString body = QString::fromUtf8(reply->read(VersionFile::kMaxReply * 4)).left(VersionFile::kMaxReply);
  Event_PageReceived(reply->request().url(), status.toInt(), body);
}

void HPSocket::Event_PageReceived(const QUrl& url, int status, const QString& body) {
  TW_TRAIL("hpSocket.PageReceived");
  if (status == 200 && action == QLatin1String("checkUpdate") && url == VersionFile::fileUrl()) {
    if (VersionFile::isNewerThanRunning(VersionFile::read(body, false)) && OfferUpdate) OfferUpdate();
  }
  if (PageReceived) PageReceived(url, status, body);
}

void HPSocket::Event_Error(int code) {
  // The automatic check stays silent; the owner of another request hears of it.
  if (Error) Error(code);
}
