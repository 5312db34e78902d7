#include "spelling/StringKit.h"

#include <algorithm>
#include <vector>

namespace spelling {

QString upperCase(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c.isSurrogate()) continue;
    const char16_t u = c.unicode();
    if (u < 0x80) {
      if (u >= 'a' && u <= 'z') c = QChar(char16_t(u - 32));
      continue;
    }
    const char32_t upper = QChar::toUpper(char32_t(u));
    if (upper < 0x10000) c = QChar(char16_t(upper));
  }
  return out;
}

QString foldKey(const QString& text) { return text.toCaseFolded(); }

int editDistance(const QString& a, const QString& b) {
  const qsizetype n = a.size(), m = b.size();
  if (n == 0) return int(m);
  if (m == 0) return int(n);
  std::vector<int> row(size_t(m) + 1);
  for (qsizetype j = 0; j <= m; ++j) row[size_t(j)] = int(j);
  for (qsizetype i = 1; i <= n; ++i) {
    int diagonal = row[0];
    row[0] = int(i);
    for (qsizetype j = 1; j <= m; ++j) {
      const int above = row[size_t(j)];
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost});
      diagonal = above;
    }
  }
  return row[size_t(m)];
}

int editDistanceWithin(const QString& a, const QString& b, int limit) {
  const qsizetype n = a.size(), m = b.size();
  if (std::abs(int(n - m)) > limit) return limit + 1;
  if (n == 0 || m == 0) return int(std::max(n, m));
  // Only the cells within `limit` of the diagonal can hold a value within the limit; the rest
  // count as over it.
  constexpr int kOver = 1 << 20;
  int rowA[64], rowB[64];
  std::vector<int> bigA, bigB;
  int* prev = rowA;
  int* cur = rowB;
  if (m + 1 > 64) {
    bigA.resize(size_t(m) + 1);
    bigB.resize(size_t(m) + 1);
    prev = bigA.data();
    cur = bigB.data();
  }
  for (qsizetype j = 0; j <= m; ++j) prev[j] = j <= limit ? int(j) : kOver;
  for (qsizetype i = 1; i <= n; ++i) {
    const qsizetype from = std::max<qsizetype>(1, i - limit), to = std::min<qsizetype>(m, i + limit);
    cur[0] = i <= limit ? int(i) : kOver;
    if (from > 1) cur[from - 1] = kOver;
    int best = cur[0];
    for (qsizetype j = from; j <= to; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int v = prev[j - 1] + cost;
      v = std::min(v, cur[j - 1] + 1);
      if (j < i + limit) v = std::min(v, prev[j] + 1);  // prev[j] lies in the band of row i-1
      cur[j] = v;
      best = std::min(best, v);
    }
    if (to < m) cur[to + 1] = kOver;
    if (best > limit) return limit + 1;
    std::swap(prev, cur);
  }
  return prev[m] <= limit ? prev[m] : limit + 1;
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

TextArray::TextArray(std::initializer_list<const char*> words) {
  for (const char* w : words) append(QString::fromUtf8(w));
}

void TextArray::append(const QString& word) {
  const QString key = foldKey(word);
  if (!firstIndex_.contains(key)) firstIndex_.insert(key, int(items_.size()));  // the first occurrence wins
  items_.append(word);
}

void TextArray::removeAt(int index) {
  if (index < 0 || index >= items_.size()) return;
  items_.removeAt(index);
  reindex();
}

void TextArray::clear() {
  items_.clear();
  firstIndex_.clear();
}

int TextArray::indexOf(const QString& word) const { return firstIndex_.value(foldKey(word), -1); }

void TextArray::reindex() {
  firstIndex_.clear();
  for (int i = 0; i < items_.size(); ++i) {
    const QString key = foldKey(items_[i]);
    if (!firstIndex_.contains(key)) firstIndex_.insert(key, i);
  }
}

}  // namespace spelling
