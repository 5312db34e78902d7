// Feeds arbitrary bytes to the preference file reader: it must never crash or hang, and whatever it
// reads must come back unchanged through the writer and the reader.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/Folders.h"

namespace {
class Prefs : public PrefContainer {
 public:
  Prefs() : PrefContainer(QStringLiteral("Prefs")) {}
  using PrefContainer::GetNthName;
  using PrefContainer::GetNthValue;
  using PrefContainer::NumPrefs;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  // Never touch the real settings: the preferences folder is a temporary one.
  platform::setSpecialFolderOverride(platform::SpecialFolder::Preferences, dir.path());
  QDir(dir.path()).mkpath(QStringLiteral("Tellwick"));
  Methods::PreferenceFile = dir.filePath(QStringLiteral("Tellwick/Prefs.dat"));
  {
    QFile f(Methods::PreferenceFile);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  Prefs first;
  first.Read();
  if (!first.Write()) return 0;
  Prefs again;
  again.Read();
  // Names that begin with a comment mark are written as they are and skipped when read back.
  for (int i = 0, j = 0; i < first.NumPrefs(); ++i) {
    const QString name = first.GetNthName(i);
    if (name.startsWith(QLatin1Char(';')) || name.startsWith(QLatin1Char('#'))) continue;
    if (again.GetNthName(j) != name || again.GetNthValue(j) != first.GetNthValue(i)) __builtin_trap();
    ++j;
  }
  return 0;
}
