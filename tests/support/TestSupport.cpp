#include "TestSupport.h"

#include <QDir>
#include <QFontDatabase>

#include "app/Methods.h"
#include "platform/Folders.h"

namespace testsupport {

TempFolders::TempFolders() {
  QDir root(dir_.path());
  root.mkdir(QStringLiteral("config"));
  root.mkdir(QStringLiteral("data"));
  root.mkdir(QStringLiteral("documents"));
  platform::setSpecialFolderOverride(platform::SpecialFolder::Preferences, preferences());
  platform::setSpecialFolderOverride(platform::SpecialFolder::ApplicationData, applicationData());
  platform::setSpecialFolderOverride(platform::SpecialFolder::Documents, documents());
  Methods::PreferenceFile.clear();
}

TempFolders::~TempFolders() {
  platform::clearSpecialFolderOverrides();
  Methods::PreferenceFile.clear();
}

QString TempFolders::preferences() const { return dir_.filePath(QStringLiteral("config")); }
QString TempFolders::applicationData() const { return dir_.filePath(QStringLiteral("data")); }
QString TempFolders::documents() const { return dir_.filePath(QStringLiteral("documents")); }

QString loadFont(const QString& relativePath) {
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(TELLWICK_TEST_FONT_DIR "/") + relativePath);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

void loadKnownFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const char* file : {"opentype/courier-prime/Courier Prime.otf", "opentype/courier-prime/Courier Prime Bold.otf",
                           "opentype/courier-prime/Courier Prime Italic.otf",
                           "opentype/courier-prime/Courier Prime Bold Italic.otf",
                           "truetype/liberation/LiberationMono-Regular.ttf",
                           "truetype/liberation/LiberationSans-Regular.ttf",
                           "truetype/liberation/LiberationSerif-Regular.ttf"})
    loadFont(QString::fromLatin1(file));
}

QString programPath() { return QStringLiteral(TELLWICK_BINARY); }

}  // namespace testsupport
