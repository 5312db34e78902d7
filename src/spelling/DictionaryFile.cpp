#include "spelling/DictionaryFile.h"

#include <QHash>
#include <QSet>

#include "platform/Cipher.h"
#include "spelling/SpellingModule.h"
#include "spelling/StringKit.h"

namespace spelling {

QString composeDictionary(const QStringList& words, const QList<QPair<QString, QString>>& typos) {
  QStringList list;
  QSet<QString> seen;
  for (const QString& w : words) {
    const QString upper = upperCase(w);
    if (upper.isEmpty() || seen.contains(upper)) continue;
    seen.insert(upper);
    list.append(upper);
  }
  QStringList codes;
  QHash<QString, QStringList> byCode;
  for (const QString& w : std::as_const(list)) {
    const QString code = SpellingModule::soundex(w, true);
    // A code that holds a blank (a word of one character gives none) could not be read back.
    if (code.contains(QLatin1Char(' ')) || code.contains(QLatin1Char(':'))) continue;
    auto it = byCode.find(code);
    if (it == byCode.end()) {
      codes.append(code);
      it = byCode.insert(code, {});
    }
    it->append(w);
  }
  QString text = list.join(QLatin1Char('\n'));
  text += SpellingModule::kSectionSeparator;
  QStringList lines;
  for (const QString& code : std::as_const(codes)) lines.append(code + QLatin1Char(' ') + byCode[code].join(QLatin1Char(':')));
  text += lines.join(QLatin1Char('\n'));
  text += SpellingModule::kSectionSeparator;
  lines.clear();
  for (const auto& [typo, fixes] : typos) lines.append(typo + QStringLiteral("->") + fixes);
  text += lines.join(QLatin1Char('\n'));
  return text;
}

QByteArray encipherDictionary(const QString& plain, const QString& key) {
  return platform::Encrypt(plain.toUtf8(), key, 0);
}

QList<QPair<QString, QString>> parseTypoList(const QString& text) {
  QList<QPair<QString, QString>> out;
  for (const QString& raw : splitLines(text)) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype arrow = line.indexOf(QStringLiteral("->"));
    if (arrow <= 0 || arrow + 2 >= line.size()) continue;
    out.append({line.left(arrow).trimmed(), line.mid(arrow + 2).trimmed()});
  }
  return out;
}

}  // namespace spelling
