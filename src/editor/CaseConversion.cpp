#include <algorithm>

#include "editor/UnicodeStuff.h"

namespace UnicodeStuff {

namespace {

char32_t codePointAt(const QString& text, qsizetype i, int& units) {
  const QChar c = text.at(i);
  if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
    units = 2;
    return QChar::surrogateToUcs4(c, text.at(i + 1));
  }
  units = 1;
  return c.unicode();
}

// A text that is exactly one code point gives it; anything else gives 0xFFFFFFFF.
char32_t singleCodePoint(const QString& text) {
  if (text.isEmpty() || text.size() > 2) return 0xFFFFFFFFu;
  int units = 0;
  const char32_t cp = codePointAt(text, 0, units);
  return units == text.size() ? cp : 0xFFFFFFFFu;
}

int codePointCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size();) {
    int units = 0;
    codePointAt(text, i, units);
    i += units;
    ++count;
  }
  return count;
}

std::unique_ptr<MSR> msrUpper;
std::unique_ptr<MSR> msrLower;

}  // namespace

void MSR::Add(const QString& search, const QString& replacement) {
  if (search.isEmpty()) return;
  const char32_t cp = singleCodePoint(search);
  if (cp != 0xFFFFFFFFu) {
    single_.insert(cp, replacement);
    return;
  }
  multi_.insert(search, replacement);
  int units = 0;
  multiStarts_.insert(codePointAt(search, 0, units));
  const int length = int(search.size());
  if (!multiLengths_.contains(length)) {
    multiLengths_.append(length);
    std::sort(multiLengths_.begin(), multiLengths_.end(), std::greater<int>());
  }
}

void MSR::Compress() {
  single_.squeeze();
  multi_.squeeze();
}

QString MSR::value(const QString& search) const {
  const char32_t cp = singleCodePoint(search);
  if (cp != 0xFFFFFFFFu) {
    const auto it = single_.constFind(cp);
    return it == single_.cend() ? QString() : *it;
  }
  return multi_.value(search);
}

QString MSR::ReplaceAll(const QString& data) const {
  QString out;
  out.reserve(data.size());
  for (qsizetype i = 0; i < data.size();) {
    int units = 0;
    const char32_t cp = codePointAt(data, i, units);
    if (multiStarts_.contains(cp)) {
      bool matched = false;
      for (int length : multiLengths_) {
        if (i + length > data.size()) continue;
        const auto it = multi_.constFind(data.mid(i, length));
        if (it == multi_.cend()) continue;
        out += *it;
        i += length;
        matched = true;
        break;
      }
      if (matched) continue;
    }
    const auto it = single_.constFind(cp);
    if (it != single_.cend())
      out += *it;
    else
      out += QStringView(data).mid(i, units);  // a lone surrogate is copied as it is
    i += units;
  }
  return out;
}

std::unique_ptr<MSR> Load(const QString& pairs, int direction, bool withHangul) {
  auto table = std::make_unique<MSR>();
  QString text = pairs;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (QStringView row : QStringView(text).split(QLatin1Char('\n'))) {
    const auto columns = row.split(QLatin1Char('\t'));
    if (columns.size() < 2) continue;
    const QString first = columns.at(0).toString(), second = columns.at(1).toString();
    if (direction == 0) {
      if (codePointCount(second) > 1) table->Add(second, first);
    } else if (direction == 1) {
      table->Add(second, first);
    } else {
      table->Add(first, second);
    }
  }
  if (withHangul) LoadHangul(*table, direction);
  table->Compress();
  return table;
}

void LoadHangul(MSR& table, int direction) {
  constexpr char32_t SBase = 0xAC00, LBase = 0x1100, VBase = 0x1161, TBase = 0x11A7;
  constexpr int SCount = 11172, NCount = 588, TCount = 28;
  for (int s = SCount - 1; s >= 0; --s) {
    const char32_t syllableCode = SBase + char32_t(s);
    const char32_t L = LBase + char32_t(s / NCount);
    const char32_t V = VBase + char32_t((s % NCount) / TCount);
    QString jamo;
    jamo += QChar(char16_t(L));
    jamo += QChar(char16_t(V));
    if (s % TCount != 0) jamo += QChar(char16_t(TBase + char32_t(s % TCount)));
    const QString syllable = QString(QChar(char16_t(syllableCode)));
    if (direction == 2)
      table.Add(syllable, jamo);
    else
      table.Add(jamo, syllable);
  }
}

QString Upper(const QString& text) {
  if (!msrUpper) msrUpper = Load(QString::fromUtf8(UpperCasePairs), 2, false);
  return msrUpper->ReplaceAll(text);
}

QString Lower(const QString& text) {
  if (!msrLower) msrLower = Load(QString::fromUtf8(LowerCasePairs), 2, false);
  return msrLower->ReplaceAll(text);
}

}  // namespace UnicodeStuff
