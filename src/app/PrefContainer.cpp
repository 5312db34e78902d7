#include "app/PrefContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <limits>

#include "app/Methods.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"

#ifndef TELLWICK_PREF_SCRAMBLE_KEY
#define TELLWICK_PREF_SCRAMBLE_KEY "quillmark"
#endif

namespace {

// Parameters of the value scrambler: two moduli and two affine maps on bytes.
constexpr int kModA = 7;
constexpr int kModB = 11;
int f(int u) { return (u * 5 + 3) % 256; }
int g(int u) { return (u * 3 + 7) % 256; }

// Trims the characters the writer escapes (codes up to 32), so every character written survives.
QStringView trimBlanks(QStringView text) {
  qsizetype start = 0, end = text.size();
  while (start < end && text[start].unicode() <= 32) ++start;
  while (end > start && text[end - 1].unicode() <= 32) --end;
  return text.mid(start, end - start);
}

bool isLowerAscii(const QString& key) {
  if (key.isEmpty()) return false;
  for (QChar c : key)
    if (c < QLatin1Char('a') || c > QLatin1Char('z')) return false;
  return true;
}

int hexValue(QChar c) {
  const ushort u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

// The code of the escape ("%" and two hexadecimal digits) at `at`; -1 when none starts there.
int escapeAt(QStringView text, qsizetype at) {
  if (at + 2 >= text.size() || text[at] != QLatin1Char('%')) return -1;
  const int high = hexValue(text[at + 1]), low = hexValue(text[at + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

qint32 toInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
  if (value <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
  return qint32(value);
}

}  // namespace

PrefContainer::PrefContainer(const QString& storeName) : mFileName(storeName) {
  mScramblePrefix = QStringLiteral(".");
  mScrambleKey = defaultScrambleKey();
  Clear();
}

QString PrefContainer::defaultScrambleKey() {
  const QString fromEnv = qEnvironmentVariable("TELLWICK_PREF_SCRAMBLE_KEY");
  if (isLowerAscii(fromEnv)) return fromEnv;
  return QStringLiteral(TELLWICK_PREF_SCRAMBLE_KEY);
}

// ---- looking up and changing ----

void PrefContainer::rebuildIndex() {
  mIndex.clear();
  for (int i = 0; i < mNumPrefs; ++i) mIndex.insert(mPrefNames[i].toUpper(), i);
}

int PrefContainer::FindPrefIndex(const QString& name) const { return mIndex.value(name.toUpper(), -1); }

bool PrefContainer::Exists(const QString& name) const { return FindPrefIndex(name) >= 0; }

QString PrefContainer::GetNthName(int index) const {
  return index >= 0 && index < mNumPrefs ? mPrefNames[index] : QString();
}

QString PrefContainer::GetNthValue(int index) const {
  return index >= 0 && index < mNumPrefs ? mPrefValues[index] : QString();
}

QString PrefContainer::Get(const QString& name) const { return GetNthValue(FindPrefIndex(name)); }

void PrefContainer::Put(const QString& name, const QString& value) {
  const int index = FindPrefIndex(name);
  if (index >= 0)
    SetNthValue(index, value);
  else
    AppendValue(name, value);
}

void PrefContainer::AppendValue(const QString& name, const QString& value) {
  if (Exists(name)) return;
  mPrefNames.append(name);
  mPrefValues.append(value);
  mIndex.insert(name.toUpper(), mNumPrefs);
  ++mNumPrefs;
}

void PrefContainer::SetNthValue(int index, const QString& value) {
  if (index >= 0 && index < mNumPrefs) mPrefValues[index] = value;
}

void PrefContainer::DeleteNth(int index) {
  if (index < 0 || index >= mNumPrefs) return;
  mPrefNames.removeAt(index);
  mPrefValues.removeAt(index);
  --mNumPrefs;
  rebuildIndex();
}

void PrefContainer::Delete(const QString& name) { DeleteNth(FindPrefIndex(name)); }

void PrefContainer::Clear() {
  mPrefNames.clear();
  mPrefValues.clear();
  mNumPrefs = 0;
  mIndex.clear();
}

// ---- typed values ----

double PrefContainer::leadingValue(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
  const QStringView rest = QStringView(text).mid(i, 3);
  if (rest.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0 ||
      rest.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0)
    return std::numeric_limits<double>::quiet_NaN();
  auto digits = [&] {
    const qsizetype from = i;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) ++i;
    return i - from;
  };
  qsizetype count = digits();
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    count += digits();
  }
  if (count == 0) return 0;
  qsizetype end = i;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    if (digits() > 0) end = i;
  }
  // The scanned text is a well-formed number, so a failed conversion is one out of range.
  bool ok = false;
  const double value = text.mid(start, end - start).toDouble(&ok);
  return ok && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

double PrefContainer::readNumber(const QString& text) {
  const double value = leadingValue(text);
  return std::isnan(value) ? 0 : value;
}

void PrefContainer::PutString(const QString& name, const QString& value) { Put(name, value); }
QString PrefContainer::GetString(const QString& name) const { return Get(name); }

void PrefContainer::PutInteger(const QString& name, qint32 value) { PutString(name, QString::number(value)); }
qint32 PrefContainer::GetInteger(const QString& name) const { return toInt32(readNumber(GetString(name))); }

void PrefContainer::PutBoolean(const QString& name, bool value) { PutInteger(name, value ? 1 : 0); }
bool PrefContainer::GetBoolean(const QString& name) const { return GetInteger(name) != 0; }

void PrefContainer::PutDouble(const QString& name, double value) {
  PutString(name, QString::number(value, 'g', QLocale::FloatingPointShortest));
}
double PrefContainer::GetDouble(const QString& name) const { return readNumber(GetString(name)); }

void PrefContainer::PutColor(const QString& name, const QColor& value) {
  PutString(name, QStringLiteral("%1,%2,%3").arg(value.red()).arg(value.green()).arg(value.blue()));
}

QColor PrefContainer::GetColor(const QString& name) const {
  const QStringList fields = GetString(name).split(QLatin1Char(','));
  auto component = [&](int i) { return i < fields.size() ? std::clamp(toInt32(readNumber(fields[i])), 0, 255) : 0; };
  return QColor(component(0), component(1), component(2));
}

void PrefContainer::PutDate(const QString& name, const QDateTime& value) {
  const QDate d = value.date();
  const QTime t = value.time();
  PutString(name, QStringLiteral("%1,%2,%3,%4,%5,%6")
                      .arg(d.year())
                      .arg(d.month())
                      .arg(d.day())
                      .arg(t.hour())
                      .arg(t.minute())
                      .arg(t.second()));
}

QDateTime PrefContainer::GetDate(const QString& name) const {
  const QStringList fields = GetString(name).split(QLatin1Char(','));
  auto field = [&](int i) { return i < fields.size() ? toInt32(readNumber(fields[i])) : 0; };
  // Fields out of range carry into the larger units, as a calendar would.
  int year = field(0);
  if (year < 1 || year > 9999) year = year < 1 ? 1 : 9999;
  const QDate date = QDate(year, 1, 1).addMonths(field(1) - 1).addDays(qint64(field(2)) - 1);
  const qint64 seconds = qint64(field(3)) * 3600 + qint64(field(4)) * 60 + field(5);
  return QDateTime(date, QTime(0, 0)).addSecs(seconds);
}

void PrefContainer::PutFolderItem(const QString& name, const QString& path) {
  PutString(name, path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
}

QString PrefContainer::GetFolderItem(const QString& name) const {
  const QString path = GetString(name);
  return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

// ---- scrambling ----

QString PrefContainer::ScrambleString(const QString& text, const QString& key) {
  if (key.isEmpty()) return text;
  const int n = key.size();
  QString out = text;
  for (int i = 1; i <= text.size(); ++i) {
    const int x = text[i - 1].unicode();
    if (x > 255) continue;  // only byte-sized codes are scrambled, so every text round-trips
    const int k = key[(i - 1) % n].unicode() & 0xFF;
    const int p = key[(i + (k % kModA) - 1) % n].unicode() & 0xFF;
    const int q = key[(i + (k % kModB) - 1) % n].unicode() & 0xFF;
    const int m = (f(p) + x + g(q)) % 256;
    out[i - 1] = QChar(k ^ m);
  }
  return out;
}

QString PrefContainer::UnscrambleString(const QString& text, const QString& key) {
  if (key.isEmpty()) return text;
  const int n = key.size();
  QString out = text;
  for (int i = 1; i <= text.size(); ++i) {
    const int c = text[i - 1].unicode();
    if (c > 255) continue;
    const int k = key[(i - 1) % n].unicode() & 0xFF;
    const int p = key[(i + (k % kModA) - 1) % n].unicode() & 0xFF;
    const int q = key[(i + (k % kModB) - 1) % n].unicode() & 0xFF;
    const int y = k ^ c;
    out[i - 1] = QChar((y - f(p) - g(q) + 512) % 256);
  }
  return out;
}

// ---- the file ----

QString PrefContainer::EncodedChar(const QString& character) {
  const int code = character.isEmpty() ? 0 : character[0].unicode();
  const QString hex = QStringLiteral("00") + QString::number(code, 16).toUpper();
  return QLatin1Char('%') + hex.right(2);
}

QString PrefContainer::DecodedChar(const QString& escape) {
  // Anything but "%" and two hexadecimal digits is no escape and stands for itself.
  const int code = escape.size() == 3 ? escapeAt(escape, 0) : -1;
  return code < 0 ? escape : QString(QChar(code));
}

QString PrefContainer::EncodeString(const QString& text) {
  // One pass gives what the four replacements in turn give: "%" first, so no escape is escaped again.
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const ushort u = c.unicode();
    if (u == '%' || u == '=' || u == 127 || u <= 32)
      out += EncodedChar(QString(c));
    else
      out += c;
  }
  return out;
}

QString PrefContainer::DecodeString(QStringView text) {
  // One pass over the text, so a damaged file with millions of escapes still reads at once. A "%"
  // that does not start an escape keeps its place; what follows it is read as usual.
  QString out;
  out.reserve(text.size());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const int code = escapeAt(text, i);
    if (code < 0) {
      out += text[i];
    } else {
      out += QChar(code);
      i += 2;
    }
  }
  return out;
}

QString PrefContainer::EncodePreference(int index) const {
  const QString name = GetNthName(index);
  QString value = GetNthValue(index);
  if (!mScramblePrefix.isEmpty() && name.startsWith(mScramblePrefix)) value = ScrambleString(value, mScrambleKey);
  return EncodeString(name) + QStringLiteral(" = ") + EncodeString(value);
}

void PrefContainer::DecodePreference(QStringView line) {
  // Views into the file's text: a long line is copied only as it is unescaped.
  const QStringView trimmed = trimBlanks(line);
  if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) return;
  const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
  if (eq < 0) return;
  const QString name = DecodeString(trimBlanks(trimmed.left(eq)));
  QString value = DecodeString(trimBlanks(trimmed.mid(eq + 1)));
  if (!mScramblePrefix.isEmpty() && name.startsWith(mScramblePrefix)) value = UnscrambleString(value, mScrambleKey);
  Put(name, value);
}

void PrefContainer::Read() {
  TW_TRAIL("PrefContainer.Read");
  if (Methods::PreferenceFile.isEmpty() || mFileName.isEmpty()) return;
  QFile file(Methods::PreferenceFile);
  if (!file.open(QIODevice::ReadOnly)) return;
  // Bytes that are not UTF-8 become replacement characters rather than failing the read.
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(file.readAll());
  qsizetype start = 0;
  const qsizetype n = text.size();
  while (start < n) {
    qsizetype end = start;
    while (end < n && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) ++end;
    DecodePreference(QStringView(text).mid(start, end - start));
    if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n')) ++end;
    start = end + 1;
  }
}

bool PrefContainer::Write() {
  TW_TRAIL("PrefContainer.Write");
  if (mFileName.isEmpty()) return false;
  const QString prefsFolder = platform::specialFolder(platform::SpecialFolder::Preferences);
  if (!prefsFolder.isEmpty()) {
    const QString ours = QDir(prefsFolder).filePath(QStringLiteral("Tellwick"));
    if (Methods::PreferenceFile.isEmpty() && !QFileInfo(ours).isDir()) QDir(prefsFolder).mkdir(QStringLiteral("Tellwick"));
    if (QFileInfo(ours).isDir()) Methods::PreferenceFile = QDir(ours).filePath(QStringLiteral("Prefs.dat"));
  } else if (!Methods::MacApplicationFolder.isEmpty()) {
    Methods::PreferenceFile = QDir(Methods::MacApplicationFolder).filePath(QStringLiteral("Prefs.dat"));
  }
  if (Methods::PreferenceFile.isEmpty()) return false;

  QByteArray data;
  for (int i = 0; i < mNumPrefs; ++i) {
    data += EncodePreference(i).toUtf8();
    data += '\n';
  }
  // A crash, a full disk or a power cut never loses the settings.
  return platform::writeWholeFile(Methods::PreferenceFile, data);
}
