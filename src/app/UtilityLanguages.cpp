// The user's languages, the encoding of the first, and the handle table of system strings.
#include <QHash>
#include <QLocale>
#include <QMutex>

#include "app/UtilityModule.h"
#include "platform/Fonts.h"
#include "platform/RuntimeException.h"

namespace UtilityModule {

QStringList GetSystemPreferredLanguages() {
  TW_TRAIL("Utilities.GetSystemPreferredLanguages");
  return QLocale::system().uiLanguages();
}

QString CreateCanonicalLanguageIdentifierFromString(const QString& identifier) {
  // Locale names come as "pt_BR.UTF-8@euro" or "zh-Hant-TW": the language in lower case, Chinese
  // with its script alone, anything else with the rest of its parts as given.
  try {
    QString id = identifier.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    id.replace(QLatin1Char('_'), QLatin1Char('-'));
    QStringList parts = id.split(QLatin1Char('-'));
    if (parts.isEmpty() || parts.first().isEmpty()) return identifier;
    parts.first() = parts.first().toLower();
    if (parts.first() == QLatin1String("zh") && parts.size() > 1) {
      const QLocale locale(id);
      if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    return parts.join(QLatin1Char('-'));
  } catch (...) {
    return identifier;
  }
}

QString GetSystemLanguageCode(const QStringList& languages) {
  TW_TRAIL("Utilities.GetSystemLanguageCode");
  return languages.isEmpty() ? QStringLiteral("en") : CreateCanonicalLanguageIdentifierFromString(languages.first());
}

QString GetSystemLanguageCode() { return GetSystemLanguageCode(GetSystemPreferredLanguages()); }

QString GetSystemLanguageEncoding(const QString& code) {
  TW_TRAIL("Utilities.GetSystemLanguageEncoding");
  // A code "occurs" in a list when the list's text holds it, as the two lists were always tested.
  if (QStringLiteral("sq,cs,nl,hu,pl,ga,sk,et,lv,lt,sl").contains(code)) return QStringLiteral("x-mac-ce");
  if (QStringLiteral("ru,sr,uk,cu,kk,ky,mk,bs,tk,uz,be,az").contains(code)) return QStringLiteral("x-mac-cyrillic");
  static const QHash<QString, QString> single = {
      {"ar", "x-mac-arabic"},     {"hy", "x-mac-armenian"},    {"bn", "x-mac-bengali"},
      {"my", "x-mac-burmese"},    {"zh-Hans", "x-mac-chinesesimp"}, {"zh-Hant", "x-mac-chinesetrad"},
      {"hr", "x-mac-croatian"},   {"gd", "x-mac-gaelic"},      {"el", "x-mac-greek"},
      {"ka", "x-mac-georgian"},   {"gu", "x-mac-gujarati"},    {"he", "x-mac-hebrew"},
      {"is", "x-mac-icelandic"},  {"ja", "x-mac-japanese"},    {"kn", "x-mac-kannada"},
      {"km", "x-mac-khmer"},      {"ko", "x-mac-korean"},      {"lo", "x-mac-laotian"},
      {"ml", "x-mac-malayalam"},  {"mn", "x-mac-mongolian"},   {"or", "x-mac-oriya"},
      {"ro", "x-mac-romanian"},   {"si", "x-mac-sinhalese"},   {"ta", "x-mac-tamil"},
      {"te", "x-mac-telugu"},     {"th", "x-mac-thai"},        {"bo", "x-mac-tibetan"},
      {"tr", "x-mac-turkish"},    {"vi", "x-mac-vietnamese"}};
  return single.value(code, QStringLiteral("UTF-8"));
}

QString GetSystemLanguageEncoding() { return GetSystemLanguageEncoding(GetSystemLanguageCode()); }

namespace {
// System strings are ours: a handle names a text until it is released. Handles are never reused,
// so a stale one reads as nothing rather than as someone else's text.
struct StringTable {
  QMutex lock;
  QHash<qint32, QString> texts;
  qint32 next = 1;
};
StringTable& strings() {
  static StringTable table;
  return table;
}
}  // namespace

qint32 CreateCFString(const QString& text) {
  TW_TRAIL("Utilities.CreateCFString");
  StringTable& t = strings();
  QMutexLocker locker(&t.lock);
  if (t.next == std::numeric_limits<qint32>::max()) return 0;
  const qint32 handle = t.next++;
  t.texts.insert(handle, text);
  return handle;
}

QString GetStringFromCFString(qint32 handle) {
  TW_TRAIL("Utilities.GetStringFromCFString");
  StringTable& t = strings();
  QMutexLocker locker(&t.lock);
  return t.texts.value(handle);
}

void ReleaseCFString(qint32 handle) {
  TW_TRAIL("Utilities.ReleaseCFString");
  if (handle == 0) return;
  StringTable& t = strings();
  QMutexLocker locker(&t.lock);
  t.texts.remove(handle);
}

QString GetFontPSName(const QString& fontName) {
  TW_TRAIL("Utilities.GetFontPSName");
  const qint32 name = CreateCFString(fontName);
  const platform::PostScriptName found = platform::postScriptName(GetStringFromCFString(name));
  ReleaseCFString(name);
  if (found.status != 0) return QStringLiteral("Error: #") + QString::number(found.status);
  const qint32 result = CreateCFString(found.name);
  const QString text = GetStringFromCFString(result);
  ReleaseCFString(result);
  return text;
}

}  // namespace UtilityModule
