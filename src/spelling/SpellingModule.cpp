// The spelling engine's tables: loading the dictionary file, the word lists, the user dictionary
// and the word check.
#include "spelling/SpellingModule.h"
#include "spelling/Thesaurus.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "app/App.h"
#include "app/CrashReport.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "platform/Cipher.h"
#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"

namespace SpellingModule {
namespace {

// A dictionary file beyond this is damaged, not a dictionary: refuse it before reading it whole.
constexpr qint64 kMaxDictionaryBytes = 64 * 1024 * 1024;

// Whether "User.dic" may be written: the load has read it, or there was none to read.
bool userFileSettled = false;
// The file was damaged when read: keep it aside before the next save replaces it.
bool userFileDamaged = false;

void logProblem(const QString& text) {
  const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral("  Spelling: ") +
                       text + QLatin1Char('\n');
  CrashReport::appendToLog(App::errorLogPath(true), line);
}

QString section(const QString& text, int number) {
  qsizetype start = 0;
  for (int n = 1; n < number; ++n) {
    const qsizetype at = text.indexOf(kSectionSeparator, start);
    if (at < 0) return {};
    start = at + kSectionSeparator.size();
  }
  const qsizetype end = text.indexOf(kSectionSeparator, start);
  return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

// One table of "key<sep>value" lines. Empty fields are skipped; a field after a key is its value,
// and a key with nothing after it stores nothing.
spelling::TextDictionary readTable(const QString& text, const QString& separator) {
  spelling::TextDictionary table;
  for (const QString& line : spelling::splitLines(text)) {
    const QStringList fields = line.split(separator);
    for (qsizetype i = 0; i < fields.size(); ++i) {
      if (fields[i].isEmpty()) continue;
      if (i + 1 >= fields.size()) break;
      table.insert(fields[i], fields[i + 1]);
      ++i;
    }
  }
  return table;
}

void readWords(const QString& text, QList<QString>& words, std::optional<QSet<QString>>& set) {
  words = spelling::splitLines(text);
  set.emplace();
  set->reserve(words.size());
  for (const QString& w : std::as_const(words)) set->insert(w);
}

spelling::TextArray makeAdditions(bool uk) {
  spelling::TextArray list;
  for (const QString& w : generalWords()) list.append(w);
  if (uk)
    for (const QString& w : ukWords()) list.append(w);
  return list;
}

QString userFilePath(const QString& folder) {
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("User.dic"));
}

// Reads "User.dic" in `folder`: no value when there is no file to read.
std::optional<spelling::TextArray> readUserFile(const QString& folder, UserFileState* state) {
  const QString path = userFilePath(folder);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  file.close();
  spelling::TextArray words;
  for (const QString& w : readUserWords(bytes, state)) words.append(UtilityModule::convertText(w));
  if (state) state->read = true;
  return words;
}

}  // namespace

const QStringList& builtInScriptTerms() {
  static const QStringList terms = {
      QStringLiteral("INT"),        QStringLiteral("EXT"),          QStringLiteral("CU"),
      QStringLiteral("ECU"),        QStringLiteral("MCU"),          QStringLiteral("POV"),
      QStringLiteral("VO"),         QStringLiteral("OS"),           QStringLiteral("OC"),
      QStringLiteral("CONT'D"),     QStringLiteral("INTERCUT"),     QStringLiteral("FLASHCUT"),
      QStringLiteral("FLASHCUTS"),  QStringLiteral("CONTRAZOOM"),   QStringLiteral("CROSSFADE"),
      QStringLiteral("INTERCUTTING"), QStringLiteral("PARENTHETICAL"), QStringLiteral("STEADICAM")};
  return terms;
}

LoadSettings LoadSettings::current() {
  LoadSettings s;
  s.resourcesFolder = Methods::MacResourcesFolder;
  s.userFolder = Methods::UserFolder;
  s.ukSpellings = App::prefBoolean(QStringLiteral("IgnoreUKVariations"), true);
  s.key = App::prefString(QStringLiteral("SpellingKey"));
  if (s.key.isEmpty()) s.key = QString::fromLatin1(kDefaultSpellingKey);
  return s;
}

std::unique_ptr<LoadedDictionary> buildDictionary(const LoadSettings& settings) {
  TW_TRAIL("SpellModule.loadDictionary");
  auto d = std::make_unique<LoadedDictionary>();
  if (!settings.resourcesFolder.isEmpty()) {
    const QString path = QDir(settings.resourcesFolder).filePath(QStringLiteral("Spelling/EnglishUS.dic"));
    QFile file(path);
    if (file.exists()) {
      QByteArray content;
      if (file.size() > kMaxDictionaryBytes)
        d->problem = QStringLiteral("\u201CEnglishUS.dic\u201D is too large to be a dictionary.");
      else if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
      else
        d->problem = QStringLiteral("\u201CEnglishUS.dic\u201D cannot be read: %1").arg(file.errorString());
      if (!content.isEmpty()) {
        bool deciphered = false;
        const QByteArray plain = platform::Decrypt(content, settings.key, 0, &deciphered);
        // A changed key deciphers into noise, which is never valid UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = deciphered ? utf8(plain) : QString();
        if (!deciphered || utf8.hasError()) {
          d->problem = QStringLiteral("\u201CEnglishUS.dic\u201D cannot be deciphered (damaged, or written under "
                                      "another key than the \u201CSpellingKey\u201D setting).");
        } else {
          {
            TW_TRAIL("SpellModule.loadWords");
            readWords(section(text, 1), d->dictWords, d->spellDict);
          }
          {
            TW_TRAIL("SpellModule.loadSoundex");
            d->soundexDict = readTable(section(text, 2), QStringLiteral(" "));
          }
          {
            TW_TRAIL("SpellModule.loadTypos");
            d->typoDict = readTable(section(text, 3), QStringLiteral("->"));
          }
          if (d->dictWords.isEmpty()) d->problem = QStringLiteral("\u201CEnglishUS.dic\u201D holds no words.");
        }
      } else if (d->problem.isEmpty()) {
        d->problem = QStringLiteral("\u201CEnglishUS.dic\u201D is empty.");
      }
    }
  }
  for (const QString& t : builtInScriptTerms()) d->scriptTerms.append(t);
  d->ukSpellings = settings.ukSpellings;
  d->additions = makeAdditions(settings.ukSpellings);
  {
    TW_TRAIL("SpellCheckModule.loadUser");
    d->userWords = readUserFile(settings.userFolder, &d->userFile);
  }
  return d;
}

bool install(std::unique_ptr<LoadedDictionary> loaded) {
  if (!loaded) return false;
  LoadedDictionary& d = *loaded;
  dictWords = std::move(d.dictWords);
  spellDict = std::move(d.spellDict);
  soundexDict = std::move(d.soundexDict);
  typoDict = std::move(d.typoDict);
  for (const QString& t : d.scriptTerms.items()) scriptTerms.append(t);
  // The preference may have changed while the load ran: the list follows what holds now.
  const bool uk = App::prefBoolean(QStringLiteral("IgnoreUKVariations"), d.ukSpellings);
  additions = uk == d.ukSpellings ? std::move(d.additions) : makeAdditions(uk);
  if (d.userWords) {
    userWords = std::move(*d.userWords);
    userFileSettled = true;
  } else if (!QFileInfo(userFilePath(Methods::UserFolder)).isFile()) {
    userFileSettled = true;  // nothing there to lose
  }
  if (d.userFile.damaged) {
    userFileDamaged = true;
    logProblem(QStringLiteral("\u201CUser.dic\u201D is damaged (%1); the %2 words before the damage were kept, and "
                              "the file will be kept aside as \u201CUser.dic.damaged\u201D.")
                   .arg(d.userFile.damage)
                   .arg(userWords.count()));
  }
  if (!d.problem.isEmpty()) logProblem(d.problem + QStringLiteral(" Spelling is off for this run."));
  return !dictWords.isEmpty();
}

bool loadDictionary() {
  TW_TRAIL("SpellModule.loadDictionary");
  return install(buildDictionary(LoadSettings::current()));
}

void loadWords(const QString& text) {
  TW_TRAIL("SpellModule.loadWords");
  readWords(text, dictWords, spellDict);
}

void loadSoundex(const QString& text) {
  TW_TRAIL("SpellModule.loadSoundex");
  soundexDict = readTable(text, QStringLiteral(" "));
}

void loadTypos(const QString& text) {
  TW_TRAIL("SpellModule.loadTypos");
  typoDict = readTable(text, QStringLiteral("->"));
}

void loadTerms() {
  TW_TRAIL("SpellModule.loadTerms");
  for (const QString& t : builtInScriptTerms()) scriptTerms.append(t);
}

void loadAdditions() {
  TW_TRAIL("SpellModule.loadAdditions");
  // Built aside and swapped in whole: no reader ever sees a half-built list.
  additions = makeAdditions(App::prefBoolean(QStringLiteral("IgnoreUKVariations"), true));
}

// ---- User dictionary ----

QStringList readUserWords(const QByteArray& bytes, UserFileState* state) {
  QStringList words;
  qsizetype at = 0;
  const qsizetype n = bytes.size();
  while (at < n) {
    if (n - at < 4) {
      if (state) {
        state->damaged = true;
        state->damage = QStringLiteral("it ends inside a length field");
      }
      break;
    }
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
    const qint32 length = qint32((quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]));
    at += 4;
    if (length < 0 || length > n - at) {
      if (state) {
        state->damaged = true;
        state->damage = length < 0 ? QStringLiteral("a negative length") : QStringLiteral("a length past its end");
      }
      break;
    }
    words.append(QString::fromUtf8(bytes.constData() + at, length));
    at += length;
  }
  return words;
}

QByteArray userWordsFile(const QStringList& words) {
  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);  // big-endian lengths, the stream's default
  for (const QString& w : words) {
    const QByteArray utf8 = w.toUtf8();
    stream << qint32(utf8.size());
    stream.writeRawData(utf8.constData(), int(utf8.size()));
  }
  return out;
}

void loadUser() {
  TW_TRAIL("SpellCheckModule.loadUser");
  UserFileState state;
  auto words = readUserFile(Methods::UserFolder, &state);
  if (words) {
    userWords = std::move(*words);
    userFileSettled = true;
  } else if (!QFileInfo(userFilePath(Methods::UserFolder)).isFile()) {
    userFileSettled = true;
  }
  if (state.damaged) {
    userFileDamaged = true;
    logProblem(QStringLiteral("\u201CUser.dic\u201D is damaged (%1); the words before the damage were kept.")
                   .arg(state.damage));
  }
}

bool saveUser(QString* error) {
  TW_TRAIL("SpellCheckWindow.saveUser");
  const QString path = userFilePath(Methods::UserFolder);
  if (path.isEmpty()) return true;
  if (!userFileSettled && QFileInfo(path).isFile()) return true;  // never read: nothing to replace it with
  QString why;
  if (userFileDamaged && QFileInfo(path).isFile()) {
    if (!platform::copyWholeFile(path, path + QStringLiteral(".damaged"), &why)) {
      const QString message = QStringLiteral("\u201CUser.dic\u201D was not saved: its damaged copy could not be kept "
                                             "aside (%1).").arg(why);
      logProblem(message);
      if (error) *error = message;
      return false;
    }
    logProblem(QStringLiteral("The damaged \u201CUser.dic\u201D was kept as \u201CUser.dic.damaged\u201D."));
    userFileDamaged = false;
  }
  if (!platform::writeWholeFile(path, userWordsFile(userWords.items()), &why)) {
    const QString message = QStringLiteral("\u201CUser.dic\u201D could not be saved (%1); it was left as it was.").arg(why);
    logProblem(message);
    if (error) *error = message;
    return false;
  }
  userFileSettled = true;
  return true;
}

// ---- The word check ----
namespace {

bool isInteger(const QString& w) {
  qsizetype i = 0;
  if (w.startsWith(u'-')) i = 1;
  if (i >= w.size()) return false;
  for (; i < w.size(); ++i)
    if (w[i] < u'0' || w[i] > u'9') return false;
  return true;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isOrdinal(const QString& w) {
  const qsizetype n = w.size();
  if (n == 0 || !isDigit(w[0])) return false;
  auto at = [&](qsizetype i) { return i >= 0 && i < n ? w[i] : QChar(); };
  const QChar units = at(n - 3), tens = at(n - 4);
  if (w.endsWith(QLatin1String("1st"))) return w == QLatin1String("1st") || (tens >= u'2' && tens <= u'9');
  if (w.endsWith(QLatin1String("2nd")) || w.endsWith(QLatin1String("3rd"))) return true;
  if (w.endsWith(QLatin1String("th")) && n >= 3) {
    if (n == 3) return units >= u'4' && units <= u'9';
    if (!isDigit(units) || !isDigit(tens)) return false;
    if (tens == u'1') return true;
    return tens >= u'2' && (units == u'0' || units >= u'4');
  }
  return false;
}

QStringList variants(const QString& w) {
  QStringList out;
  const qsizetype n = w.size();
  auto ends = [&](const char* s) { return w.endsWith(QLatin1String(s), Qt::CaseInsensitive); };
  if (ends("es")) out.append(w.left(n - 1));
  if (ends("ches") || ends("sses")) out.append(w.left(n - 2));
  if (ends("ies")) out.append(w.left(n - 3) + QLatin1Char('y'));
  if (ends("ling")) out.append(w.left(n - 3) + QLatin1Char('e'));
  if (ends("'s")) out.append(w.left(n - 2));
  return out;
}

}  // namespace

bool gotWord(const QString& given) {
  TW_TRAIL("SpellingModule.gotWord");
  QString word = given;
  word.replace(UTF8Apostrophe, ASCIIApostrophe);
  if (!Methods::gotDictionary) return true;
  if (word.size() > 3 && word.startsWith(u'\'') && word.endsWith(u'\'')) word = word.mid(1, word.size() - 2);
  if (isInteger(word) || isOrdinal(word)) return true;
  const QStringList forms = variants(word);
  if (spellDict) {
    if (spellDict->contains(spelling::upperCase(word))) return true;
    for (const QString& v : forms)
      if (spellDict->contains(spelling::upperCase(v))) return true;
  }
  if (ignoredList.contains(word) || userWords.contains(word) || scriptTerms.contains(word)) return true;
  if (additions.contains(word)) return true;
  for (const QString& v : forms)
    if (additions.contains(v)) return true;
  return false;
}

void reset() {
  dictWords.clear();
  spellDict.reset();
  soundexDict.reset();
  typoDict.reset();
  scriptTerms.clear();
  additions.clear();
  userWords.clear();
  ignoredList.clear();
  suggestions.clear();
  metaPrimary.clear();
  metaAlternate.clear();
  userFileSettled = false;
  userFileDamaged = false;
  Methods::gotDictionary = false;
  thesDict.clear();
  synonyms.clear();
  settingSynonyms = false;
  Methods::gotThesaurus = false;
}

}  // namespace SpellingModule
