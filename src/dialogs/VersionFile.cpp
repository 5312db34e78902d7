#include "dialogs/VersionFile.h"

#include <QCoreApplication>
#include <limits>

#include "app/App.h"

namespace VersionFile {

qint32 fieldNumber(const QString& field) {
  qsizetype i = 0;
  while (i < field.size() && (field.at(i) == QLatin1Char(' ') || field.at(i) == QLatin1Char('\t'))) ++i;
  qint64 value = 0;
  for (; i < field.size() && field.at(i) >= QLatin1Char('0') && field.at(i) <= QLatin1Char('9'); ++i) {
    value = value * 10 + (field.at(i).unicode() - '0');
    if (value > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
  }
  return qint32(value);
}

Reply read(const QString& body, bool prefixNeedsMore) {
  Reply r;
  const QString head = body.left(kMaxReply);
  auto takes = [&](QLatin1String prefix) {
    if (!head.startsWith(prefix, Qt::CaseInsensitive)) return false;
    return !prefixNeedsMore || head.size() > prefix.size();
  };
  if (takes(QLatin1String("WEB UPDATE"))) {
    r.kind = Kind::WebUpdate;
    r.text = head.mid(10);
  } else if (takes(QLatin1String("DIRECT UPDATE"))) {
    r.kind = Kind::DirectUpdate;
    r.text = head.mid(13);
  } else {
    r.text = head;
  }
  const QStringList fields = r.text.split(QLatin1Char('.'));
  r.major = fieldNumber(fields.value(0));
  r.minor = fieldNumber(fields.value(1));
  r.bug = fieldNumber(fields.value(2));
  return r;
}

bool isNewer(const Reply& reply, qint32 major, qint32 minor, qint32 bug) {
  if (reply.major != major) return reply.major > major;
  if (reply.minor != minor) return reply.minor > minor;
  return reply.bug > bug;
}

bool isNewerThanRunning(const Reply& reply) {
  return isNewer(reply, TELLWICK_MAJOR_VERSION, TELLWICK_MINOR_VERSION, TELLWICK_BUG_VERSION);
}

QUrl fileUrl() {
  const QUrl url(App::prefString(QStringLiteral("UpdateURL")).trimmed());
  // Only a web address is fetched: a setting never makes the program read a local file.
  if (!url.isValid() || url.isRelative() || url.host().isEmpty() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return QUrl();
  return url;
}

QUrl pageUrl(const QString& pathAndQuery) {
  const QUrl file = fileUrl();
  if (!file.isValid()) return QUrl();
  QUrl page;
  page.setScheme(file.scheme());
  page.setHost(file.host());
  page.setPort(file.port());
  return page.resolved(QUrl(pathAndQuery));
}

}  // namespace VersionFile
