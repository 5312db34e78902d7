#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include "platform/Folders.h"

namespace platform {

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
  QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Courier Prime"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace platform
