#include "spelling/Thesaurus.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "app/Methods.h"
#include "platform/Cipher.h"
#include "platform/RuntimeException.h"

namespace SpellingModule {

namespace {

// Far beyond the real file (about 12 MB enciphered); anything larger is not a thesaurus.
constexpr qint64 kMaxThesaurusBytes = 256LL * 1024 * 1024;

QString folded(const QString& term) { return term.toLower(); }

// Whether the bytes are UTF-8 throughout, decoded in slices so the whole text is never held twice.
bool isUtf8(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  constexpr qsizetype kSlice = 1 << 16;
  for (qsizetype at = 0; at < bytes.size(); at += kSlice) {
    const QString part = utf8(QByteArrayView(bytes.constData() + at, std::min(kSlice, bytes.size() - at)));
    Q_UNUSED(part);
    if (utf8.hasError()) return false;
  }
  (void)utf8(QByteArrayView());
  return !utf8.hasError();
}

// The six trimmed fields of the line at `start` (a missing field is empty).
std::array<QString, 6> lineFields(const QByteArray& text, qsizetype start) {
  std::array<QString, 6> fields;
  qsizetype end = text.indexOf('\r', start);
  if (end < 0) end = text.size();
  qsizetype at = start;
  for (int f = 0; f < 6 && at <= end; ++f) {
    qsizetype tab = text.indexOf('\t', at);
    if (tab < 0 || tab > end) tab = end;
    fields[size_t(f)] = QString::fromUtf8(text.constData() + at, tab - at).trimmed();
    at = tab + 1;
  }
  return fields;
}

}  // namespace

// ---- wordEntry ----

wordEntry::wordEntry(const QString& term, const QString& type, const QString& example, const QString& definition,
                     const QString& synonyms, const QString& antonym) {
  append(term, type, example, definition, synonyms, antonym);
}

void wordEntry::append(const QString& t, const QString& ty, const QString& ex, const QString& def, const QString& syn,
                       const QString& ant) {
  term.append(t);
  type.append(ty);
  example.append(ex);
  definition.append(def);
  synonyms.append(syn);
  antonym.append(ant);
  ++count;
}

// ---- The table ----

ThesaurusTable ThesaurusTable::fromText(const QByteArray& text) {
  TW_TRAIL("SpellModule.loadThesaurus");
  ThesaurusTable table;
  table.text_ = text;
  const QByteArray& t = table.text_;
  // One pass gives each line its term number; a counting pass then groups the lines by term.
  std::vector<std::pair<quint32, quint32>> lineTerms;  // (line start, term number)
  lineTerms.reserve(size_t(t.count('\r')) + 1);
  QString lastKey;
  quint32 lastId = 0;
  qsizetype start = 0;
  while (start < t.size()) {
    qsizetype end = t.indexOf('\r', start);
    if (end < 0) end = t.size();
    qsizetype tab = t.indexOf('\t', start);
    if (tab < 0 || tab > end) tab = end;
    const QString term = QString::fromUtf8(t.constData() + start, tab - start).trimmed();
    if (!term.isEmpty()) {
      QString key = folded(term);
      quint32 id;
      if (!lastKey.isNull() && key == lastKey) {
        id = lastId;  // the senses of a term usually follow each other
      } else {
        auto it = table.index_.constFind(key);
        if (it == table.index_.constEnd()) it = table.index_.insert(key, quint32(table.index_.size()));
        id = it.value();
        lastKey = std::move(key);
        lastId = id;
      }
      lineTerms.emplace_back(quint32(start), id);
    }
    start = end + 1;
  }
  const size_t terms = size_t(table.index_.size());
  table.termFirst_.assign(terms + 1, 0);
  for (const auto& lt : lineTerms) ++table.termFirst_[lt.second + 1];
  for (size_t i = 1; i <= terms; ++i) table.termFirst_[i] += table.termFirst_[i - 1];
  table.lines_.assign(lineTerms.size(), 0);
  std::vector<quint32> next(table.termFirst_.begin(), table.termFirst_.end() - 1);
  for (const auto& lt : lineTerms) table.lines_[next[lt.second]++] = lt.first;
  if (terms == 0) table.clear();
  return table;
}

bool ThesaurusTable::hasKey(const QString& term) const { return index_.contains(folded(term)); }

wordEntry ThesaurusTable::value(const QString& term) const {
  wordEntry entry;
  const auto it = index_.constFind(folded(term));
  if (it == index_.constEnd()) return entry;
  for (quint32 i = termFirst_[it.value()]; i < termFirst_[it.value() + 1]; ++i) {
    const auto f = lineFields(text_, lines_[i]);
    // The file's order is term, type, definition, example, synonyms, antonyms.
    entry.append(f[0], f[1], f[3], f[2], f[4], f[5]);
  }
  return entry;
}

void ThesaurusTable::clear() {
  text_.clear();
  index_.clear();
  termFirst_.clear();
  lines_.clear();
}

qsizetype ThesaurusTable::memoryUse() const {
  qsizetype bytes = text_.capacity() + qsizetype((termFirst_.capacity() + lines_.capacity()) * sizeof(quint32));
  // A hash node: the key's string header and characters, its value, and the bucket share.
  for (auto it = index_.constBegin(); it != index_.constEnd(); ++it) bytes += 16 + 2 * it.key().capacity() + 40;
  return bytes;
}

// ---- Loading ----

std::unique_ptr<LoadedThesaurus> buildThesaurus(const LoadSettings& settings) {
  TW_TRAIL("SpellModule.loadThesaurus");
  auto loaded = std::make_unique<LoadedThesaurus>();
  if (settings.resourcesFolder.isEmpty()) return loaded;
  QFile file(QDir(settings.resourcesFolder).filePath(QStringLiteral("Spelling/EnglishUS.ths")));
  if (!file.exists() || file.size() > kMaxThesaurusBytes || !file.open(QIODevice::ReadOnly)) return loaded;
  const QByteArray content = file.readAll();
  file.close();
  if (content.isEmpty()) return loaded;
  bool deciphered = false;
  const QByteArray plain = platform::Decrypt(content, settings.key, 0, &deciphered);
  // A changed key or a damaged file deciphers into noise, which is never valid UTF-8.
  if (!deciphered || !isUtf8(plain)) return loaded;
  loaded->entries = ThesaurusTable::fromText(plain);
  return loaded;
}

bool installThesaurus(std::unique_ptr<LoadedThesaurus> loaded) {
  if (loaded)
    thesDict = std::move(loaded->entries);
  else
    thesDict.clear();
  return !thesDict.isEmpty();
}

bool loadThesaurus() { return installThesaurus(buildThesaurus(LoadSettings::current())); }

// ---- Look-ups ----

QString checkWord(const QString& word) {
  TW_TRAIL("SpellModule.checkWord");
  struct Rule {
    const char* ending;
    const char* other;  // a second ending the rule also takes, or null
    int drop;
    const char* add;
  };
  static const Rule rules[] = {
      {"s", nullptr, 1, ""},      {"ches", "sses", 2, ""}, {"ch", "ss", 0, "es"}, {"ies", nullptr, 3, "y"},
      {"y", nullptr, 1, "ies"},   {"ling", nullptr, 3, "e"}, {"ing", nullptr, 3, "e"}, {"ing", nullptr, 3, ""},
      {"ting", nullptr, 4, ""},   {"ping", nullptr, 4, ""}, {"e", nullptr, 1, "ing"}, {"e", nullptr, 0, "d"},
      {"ied", nullptr, 3, "y"},   {"y", nullptr, 1, "ied"}, {"y", nullptr, 1, ""},   {"ed", nullptr, 2, ""},
      {"d", nullptr, 1, ""},
  };
  if (thesDict.hasKey(word)) return word;
  for (const Rule& r : rules) {
    const bool ends = word.endsWith(QLatin1String(r.ending), Qt::CaseInsensitive) ||
                      (r.other && word.endsWith(QLatin1String(r.other), Qt::CaseInsensitive));
    if (!ends) continue;
    const QString candidate = word.left(word.size() - r.drop) + QLatin1String(r.add);
    if (thesDict.hasKey(candidate)) return candidate;
  }
  return word;
}

void getSynonyms(const QString& word) {
  TW_TRAIL("SpellCheckModule.getSynonyms");
  synonyms.clear();
  if (!Methods::gotThesaurus) return;
  const QString base = checkWord(word);
  if (!thesDict.hasKey(base)) return;
  const wordEntry entry = thesDict.value(base);
  for (int i = 0; i < entry.count; ++i) {
    for (const QString& raw : entry.synonyms.at(i).split(QLatin1Char(','))) {
      const QString piece = raw.trimmed();
      if (piece.isEmpty() || piece.contains(QLatin1Char('(')) || synonyms.contains(piece, Qt::CaseInsensitive))
        continue;
      synonyms.append(piece);
    }
  }
}

ThesaurusInfo thesaurusInfo(const QString& word) {
  TW_TRAIL("SpellCheckModule.checkThesaurus");
  ThesaurusInfo info;
  QString& text = info.text;
  const QString base = checkWord(word);
  info.baseForm = base;
  const QChar cr(13);
  if (thesDict.hasKey(base)) {
    const wordEntry entry = thesDict.value(base);
    for (int i = 0; i < entry.count; ++i) {
      const int n = ++info.senses;
      const QString& type = entry.type.at(i);
      const QString heading = QString::number(n) + QStringLiteral(". ") + base + QLatin1Char(' ') + type;
      info.bold.append({int(text.size()) + 1, int(heading.size())});
      text += heading;
      info.italic.append({int(text.size() - type.size()) + 1, int(type.size())});
      text += QStringLiteral(" :  ") + entry.definition.at(i);
      if (!entry.example.at(i).isEmpty())
        text += cr + QStringLiteral("As in \"") + entry.example.at(i) + QLatin1Char('"');
      const QString* labelled[2] = {&entry.synonyms.at(i), &entry.antonym.at(i)};
      const char* labels[2] = {"Synonyms: ", "Antonyms: "};
      for (int k = 0; k < 2; ++k) {
        if (labelled[k]->isEmpty()) continue;
        text += cr;
        info.bold.append({int(text.size()) + 1, 9});
        info.colour.append({int(text.size()) + 1, 9});
        text += QLatin1String(labels[k]) + *labelled[k];
      }
      text += cr;
      text += cr;
    }
  } else if (!base.isEmpty()) {
    text = QStringLiteral("No Entries Found.");
    if (!gotWord(word)) {
      suggest(word, true);
      bool first = true;
      for (const QString& s : std::as_const(suggestions)) {
        if (!thesDict.hasKey(s)) continue;
        if (first) {
          text += cr;
          text += cr;
          info.bold.append({int(text.size()) + 1, 12});
          text += QStringLiteral("Suggestions: ");
          first = false;
        }
        text += s + QStringLiteral(", ");
      }
      if (text.endsWith(QStringLiteral(", "))) text.chop(2);
    }
  }
  text = text.trimmed();
  return info;
}

// ---- Conversion ----

QString convertMyThes(const QString& data, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return QString();
  };
  const QStringList lines = data.split(QLatin1Char('\n'));
  QString out;
  qsizetype i = 0;
  // The first line names the data's encoding.
  if (!lines.isEmpty() && !lines.first().contains(QLatin1Char('|'))) i = 1;
  static const QLatin1String kGeneric(" (generic term)"), kSimilar(" (similar term)"), kRelated(" (related term)"),
      kAntonym(" (antonym)");
  auto clean = [](QString s) {
    if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    return s.trimmed();
  };
  for (; i < lines.size(); ++i) {
    const QString head = clean(lines.at(i));
    if (head.isEmpty()) continue;
    const qsizetype bar = head.lastIndexOf(QLatin1Char('|'));
    bool ok = false;
    const int senses = bar > 0 ? head.mid(bar + 1).toInt(&ok) : 0;
    if (!ok || senses < 0) return fail(QStringLiteral("line %1: not a term line: %2").arg(i + 1).arg(head));
    const QString term = head.left(bar).trimmed();
    for (int s = 0; s < senses; ++s) {
      if (++i >= lines.size() || clean(lines.at(i)).isEmpty())
        return fail(QStringLiteral("the senses of \"%1\" end early").arg(term));
      const QStringList parts = clean(lines.at(i)).split(QLatin1Char('|'));
      QString type = parts.value(0).trimmed();
      if (type.startsWith(QLatin1Char('(')) && type.endsWith(QLatin1Char(')'))) type = type.mid(1, type.size() - 2);
      QStringList plain, similar, related, generic, antonyms;
      for (qsizetype p = 1; p < parts.size(); ++p) {
        const QString e = parts.at(p).trimmed();
        if (e.isEmpty()) continue;
        if (e.endsWith(kGeneric))
          generic.append(e.chopped(kGeneric.size()));
        else if (e.endsWith(kSimilar))
          similar.append(e.chopped(kSimilar.size()));
        else if (e.endsWith(kRelated))
          related.append(e.chopped(kRelated.size()));
        else if (e.endsWith(kAntonym))
          antonyms.append(e.chopped(kAntonym.size()));
        else
          plain.append(e);
      }
      const QString fields[6] = {term, type, generic.join(QStringLiteral(", ")), QString(),
                                 (plain + similar + related).join(QStringLiteral(", ")),
                                 antonyms.join(QStringLiteral(", "))};
      for (const QString& f : fields)
        if (f.contains(QLatin1Char('\t')) || f.contains(QLatin1Char('\r')))
          return fail(QStringLiteral("a field of \"%1\" holds a TAB or CR").arg(term));
      for (int f = 0; f < 6; ++f) {
        if (f) out += QLatin1Char('\t');
        out += fields[f];
      }
      out += QLatin1Char('\r');
    }
  }
  if (out.isEmpty()) return fail(QStringLiteral("no senses in the data"));
  return out;
}

}  // namespace SpellingModule
