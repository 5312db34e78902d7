#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>
#include <limits>
#include <utility>
#include <QSet>
#include <fontconfig/fontconfig.h>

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

PostScriptName postScriptName(const QString& fontName) {
  const QByteArray wanted = fontName.trimmed().toUtf8();
  if (wanted.isEmpty()) return {QString(), FcResultNoMatch};
  FcObjectSet* fields = FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
  // Looked for as a full name, then as a family, then as a PostScript name.
  QString best;
  for (const char* key : {FC_FULLNAME, FC_FAMILY, FC_POSTSCRIPT_NAME}) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, key, reinterpret_cast<const FcChar8*>(wanted.constData()));
    FcFontSet* set = FcFontList(nullptr, pattern, fields);
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; set && i < set->nfont; ++i) {
      FcChar8* ps = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_POSTSCRIPT_NAME, 0, &ps) != FcResultMatch) continue;
      int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
      FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
      FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
      // The upright face nearest to regular weight and width; ties go to the name sorting first, so the
      // answer does not depend on the order fontconfig lists the files in.
      const int distance = std::abs(weight - FC_WEIGHT_REGULAR) + std::abs(width - FC_WIDTH_NORMAL) + slant * 1000;
      const QString name = QString::fromUtf8(reinterpret_cast<const char*>(ps));
      if (distance < bestDistance || (distance == bestDistance && name < best)) {
        bestDistance = distance;
        best = name;
      }
    }
    if (set) FcFontSetDestroy(set);
    FcPatternDestroy(pattern);
    if (!best.isEmpty()) break;
  }
  FcObjectSetDestroy(fields);
  if (best.isEmpty()) return {QString(), FcResultNoMatch};
  return {best, 0};
}

}  // namespace platform
