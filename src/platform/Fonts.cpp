#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <utility>
#include <QSet>

#include "platform/Folders.h"

namespace platform {

namespace {
// The font names that settings and projects store, and the installed fonts that draw them.
const std::pair<const char*, const char*> kStoredNames[] = {
    {"Courier", "Courier Prime"},
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};
}  // namespace

void installFonts(const QString& folder) {
  // The Courier Prime faces of the system package all claim to be the light regular face, so a
  // request for regular text may get the bold italic file; our copies carry their real styles.
  static QSet<QString> loaded;
  const QString dir = folder.isEmpty()
                          ? QDir(specialFolder(SpecialFolder::Resources)).filePath(QStringLiteral("fonts"))
                          : folder;
  if (!specialFolder(SpecialFolder::Resources).isEmpty() || !folder.isEmpty()) {
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString& file : files) {
      const QString path = QDir(dir).filePath(file);
      if (!loaded.contains(path) && QFontDatabase::addApplicationFont(path) >= 0) loaded.insert(path);
    }
  }
  static bool substituted = false;
  if (substituted) return;
  substituted = true;
  for (const auto& [stored, installed] : kStoredNames)
    QFont::insertSubstitution(QLatin1String(stored), QLatin1String(installed));
  // "System" is the desktop's interface font.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QFont::insertSubstitution(QStringLiteral("System"), QGuiApplication::font().family());
}

QStringList withStoredNames(QStringList families) {
  for (const auto& [stored, installed] : kStoredNames)
    if (families.contains(QLatin1String(installed)) && !families.contains(QLatin1String(stored)))
      families.append(QLatin1String(stored));
  if (!families.contains(QLatin1String("System"))) families.append(QStringLiteral("System"));
  return families;
}

}  // namespace platform
