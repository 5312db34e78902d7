#include "project/ProjectFile.h"

#include <QRegularExpression>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "platform/Cipher.h"
#include "platform/System.h"
#include "platform/WholeFile.h"

namespace ProjectFile {

Version programVersion() {
  return {platform::majorVersion(), platform::minorVersion(), platform::bugVersion()};
}

QString header(const Version& v) {
  return QStringLiteral("[%1.%2.%3][*!*][MAC][Pellmoor Limited]").arg(v.major).arg(v.minor).arg(v.revision);
}

QByteArray joinPieces(const QByteArray& file, bool* whole) {
  QByteArray out;
  qsizetype at = 0;
  bool complete = true;
  while (file.size() - at >= 4) {
    const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
    at += 4;
    const qsizetype take = std::min<qsizetype>(qsizetype(length), file.size() - at);
    if (take < qsizetype(length)) complete = false;
    out.append(file.constData() + at, take);
    at += take;
  }
  if (at != file.size()) complete = false;  // a length word cut short
  if (whole) *whole = complete;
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
    case Refusal::CutShort:
    case Refusal::Undeciphered:
      return kNotProjectMessage;
    case Refusal::Version:
      return QStringLiteral("This file version is not compatible with Tellwick %1.%2.%3")
          .arg(v.major)
          .arg(v.minor)
          .arg(v.revision);
  }
  return {};
}

QString damageExplanation(Refusal refusal, const QString& fileName) {
  const QString file = fileName.isEmpty() ? QStringLiteral("The file") : QStringLiteral("\u201C%1\u201D").arg(fileName);
  switch (refusal) {
    case Refusal::CutShort:
      return file + QStringLiteral(" ends before its contents do: it was cut short, by an interrupted copy or a full "
                                   "disk perhaps.");
    case Refusal::Undeciphered:
      return file + QStringLiteral(" could not be deciphered: it is damaged, or it was saved with another file "
                                   "password (the \u201CFilePassword\u201D setting).");
    default:
      return {};
  }
}

bool hasSections(const QByteArray& body) { return body.contains(kSeparator.toLatin1()); }

QString filePassword() {
  const QString setting = App::prefString(QStringLiteral("FilePassword"));
  return setting.isEmpty() ? QString::fromLatin1(platform::kDefaultFilePassword) : setting;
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
  bool whole = false;
  const QByteArray text = joinPieces(file, &whole);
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
  // A body cut short deciphers to the first part of a project: refused, not read as a whole one.
  if (!whole) {
    result.refusal = Refusal::CutShort;
    return result;
  }
  if (!complete) {  // a header without the fields after it
    result.refusal = Refusal::NotProject;
    return result;
  }
  bool ok = false;
  const QByteArray plain = platform::Decrypt(body, password, 0, &ok);
  if (!ok || !hasSections(plain)) {
    result.refusal = Refusal::Undeciphered;
    return result;
  }
  result.sections = QString::fromUtf8(plain).split(kSeparator);
  result.sections.resize(kSectionCount);
  return result;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
  return platform::writeWholeFile(path, bytes, error);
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

int boundedNumber(const QString& text, int low, int high, int fallback) {
  const double whole = std::trunc(PrefContainer::leadingValue(text));
  return whole >= low && whole <= high ? int(whole) : fallback;
}

QString boundedInches(const QString& text, double low, double high, const QString& fallback) {
  const double value = PrefContainer::leadingValue(text);
  if (!(value >= low && value <= high)) return fallback;
  static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
  return plain.match(text).hasMatch() ? text : QString::number(value, 'f', 2);
}

}  // namespace ProjectFile
