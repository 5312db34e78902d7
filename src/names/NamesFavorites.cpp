#include "names/NamesFavorites.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include "app/UtilityModule.h"

namespace NamesFavorites {

namespace {
const QString kSeparator = QStringLiteral("<\t>");
}

QByteArray encode(const Lists& lists) {
  QString text;
  for (size_t i = 0; i < lists.size(); ++i) {
    for (const QString& name : lists[i]) text += name + QLatin1Char('\t');
    if (i + 1 < lists.size()) text += kSeparator;
  }
  const QByteArray utf8 = text.toUtf8();
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(qint32(utf8.size()), out.data());
  return out + utf8;
}

Lists decode(const QByteArray& bytes) {
  // Each block replaces the one before; the count is never trusted beyond the bytes there are.
  QByteArray block;
  qsizetype at = 0;
  while (bytes.size() - at >= 4) {
    qint64 n = qFromBigEndian<qint32>(bytes.constData() + at);
    at += 4;
    n = std::clamp<qint64>(n, 0, bytes.size() - at);
    block = bytes.mid(at, n);
    at += n;
  }
  Lists lists;
  const QString text = QString::fromUtf8(block);
  if (text.isEmpty()) return lists;
  const QStringList fields = text.split(kSeparator);
  for (int i = 0; i < 4 && i < fields.size(); ++i) {
    for (const QString& piece : fields[i].split(QLatin1Char('\t'))) {
      const QString name = piece.trimmed();
      if (!name.isEmpty()) lists[size_t(i)].append(UtilityModule::checkEncoding(name));
    }
  }
  return lists;
}

LoadResult load(const QString& path, Lists& lists) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return LoadResult::Missing;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return LoadResult::Unreadable;
  const Lists read = decode(bytes);
  for (size_t i = 0; i < lists.size(); ++i) lists[i] += read[i];
  return LoadResult::Loaded;
}

bool save(const QString& path, const Lists& lists, QString* error) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(encode(lists)) < 0 || !f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

}  // namespace NamesFavorites
