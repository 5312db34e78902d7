#include "project/ProjectFile.h"

#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "platform/Cipher.h"
#include "platform/System.h"

namespace ProjectFile {

Version programVersion() {
  return {platform::majorVersion(), platform::minorVersion(), platform::bugVersion()};
}

QString header(const Version& v) {
  return QStringLiteral("[%1.%2.%3][*!*][MAC][Pellmoor Limited]").arg(v.major).arg(v.minor).arg(v.revision);
}

QByteArray joinPieces(const QByteArray& file) {
  QByteArray out;
  qsizetype at = 0;
  while (file.size() - at >= 4) {
    const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
    at += 4;
    const qsizetype take = std::min<qsizetype>(qsizetype(length), file.size() - at);
    out.append(file.constData() + at, take);
    at += take;
  }
  return out;
}

Refusal check(const QString& header, const QString& refused, const Version& v) {
  if (!header.contains(QLatin1String("[*!*]"))) return Refusal::NotProject;
  const QString forms[] = {QStringLiteral("[%1]").arg(v.major), QStringLiteral("[%1.%2]").arg(v.major).arg(v.minor),
                           QStringLiteral("[%1.%2.%3]").arg(v.major).arg(v.minor).arg(v.revision)};
  for (const QString& form : forms)
    if (refused.contains(form)) return Refusal::Version;
  return Refusal::None;
}

QString refusalMessage(Refusal refusal, const Version& v) {
  switch (refusal) {
    case Refusal::None:
      return {};
    case Refusal::NotProject:
      return kNotProjectMessage;
    case Refusal::Version:
      return QStringLiteral("This file version is not compatible with Tellwick %1.%2.%3")
          .arg(v.major)
          .arg(v.minor)
          .arg(v.revision);
  }
  return {};
}

QString filePassword() {
  if (App::exists() && App::instance()->mPrefs) {
    const QString setting = App::instance()->mPrefs->GetString(QStringLiteral("FilePassword"));
    if (!setting.isEmpty()) return setting;
  }
  return QString::fromLatin1(platform::kDefaultFilePassword);
}

QByteArray makeFile(const QStringList& sections, const QString& password, const Version& version) {
  QStringList all = sections.mid(0, kSectionCount);
  while (all.size() < kSectionCount) all.append(QString());
  const QByteArray body = all.join(kSeparator).toUtf8();
  const QByteArray sep = kSeparator.toLatin1();
  const QByteArray envelope = header(version).toUtf8() + sep + sep + platform::Encrypt(body, password, 0);
  QByteArray file(4, Qt::Uninitialized);
  qToBigEndian<quint32>(quint32(envelope.size()), file.data());
  return file + envelope;
}

Contents readFile(const QByteArray& file, const QString& password, const Version& version) {
  Contents result;
  const QByteArray text = joinPieces(file);
  const QByteArray sep = kSeparator.toLatin1();
  // The three envelope fields; the body runs up to a further separator, if any.
  const qsizetype first = text.indexOf(sep);
  const QByteArray head = first < 0 ? text : text.left(first);
  QByteArray refused, body;
  bool complete = false;
  if (first >= 0) {
    const qsizetype second = text.indexOf(sep, first + sep.size());
    refused = text.mid(first + sep.size(), second < 0 ? -1 : second - first - sep.size());
    if (second >= 0) {
      complete = true;
      const qsizetype from = second + sep.size();
      const qsizetype third = text.indexOf(sep, from);
      body = text.mid(from, third < 0 ? -1 : third - from);
    }
  }
  result.refusal = check(QString::fromUtf8(head), QString::fromUtf8(refused), version);
  if (result.refusal != Refusal::None) return result;
  if (!complete) {  // a header without the fields after it: a damaged file
    result.refusal = Refusal::NotProject;
    return result;
  }
  bool ok = false;
  const QByteArray plain = platform::Decrypt(body, password, 0, &ok);
  if (!ok) {
    result.refusal = Refusal::NotProject;
    return result;
  }
  result.sections = QString::fromUtf8(plain).split(kSeparator);
  result.sections.resize(kSectionCount);
  return result;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile out(path);
  // Unbuffered, every write reaches the file at once and its failure is seen here: a failure
  // left in a write buffer until the commit could otherwise put a cut-off file in place.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size() ||
      out.error() != QFileDevice::NoError) {
    if (error) *error = out.errorString();
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    if (error) *error = out.errorString();
    return false;
  }
  return true;
}

QString cleanField(const QString& text) {
  if (!text.contains(QLatin1Char('\t'))) return text;
  QString out = text;
  out.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return out;
}

QString cleanItem(const QString& text) {
  QString out = cleanField(text);
  out.remove(QChar(0));
  return out;
}

int number(const QString& text) {
  const double v = PrefContainer::readNumber(text);
  if (!std::isfinite(v)) return 0;
  if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(v);
}

}  // namespace ProjectFile
