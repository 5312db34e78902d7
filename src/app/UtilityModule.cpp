#include "app/UtilityModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>
#include <QWidget>
#include <QThread>
#include <unistd.h>

#include "app/Methods.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"

namespace UtilityModule {

QString convertText(const QString& text) { return text; }




void BringToFront(QWidget* window) {
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

bool Digit(const QString& text) { return !text.isEmpty() && QStringLiteral("0123456789").contains(text); }

namespace {
// A "key: value" field of a /proc file, or "" when it is not there.
QString procField(const QString& file, const QString& key) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  // /proc files report a size of 0, so atEnd() is true before the first read: read them whole.
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0 && line.left(colon).trimmed() == key) return line.mid(colon + 1).trimmed();
  }
  return {};
}

QString orUnknown(const QString& value) { return value.isEmpty() ? QStringLiteral("Unknown") : value; }
}  // namespace

SystemReadings readSystem() {
  SystemReadings r;
  r.osVersion = QSysInfo::prettyProductName();
  bool ok = false;
  // Read in 64 bits: memory beyond 2 GiB and clocks beyond 2.1 GHz overflow 32.
  const qint64 kb = procField(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal")).section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
  if (ok && kb > 0) r.ramBytes = kb * 1024;
  r.architecture = QSysInfo::currentCpuArchitecture();
  const double mhz = procField(QStringLiteral("/proc/cpuinfo"), QStringLiteral("cpu MHz")).toDouble(&ok);
  if (ok && mhz > 0) r.clockHz = qint64(mhz * 1e6);
  return r;
}

QString GetSystemInformation(const SystemReadings& r) {
  const QString end = QStringLiteral("\n");
  const QLocale c = QLocale::c();
  const QString ram = r.ramBytes ? c.toString(double(*r.ramBytes) / 1048576000.0, 'f', 2) + QStringLiteral(" GB") : QString();
  const QString speed = r.clockHz ? c.toString(double(*r.clockHz) / 1e9, 'f', 2) + QStringLiteral(" GHz") : QString();
  QString cpu = r.architecture;
  if (cpu == QLatin1String("x86_64") || cpu == QLatin1String("i386")) cpu = QStringLiteral("Intel");
  QString text;
  text += QStringLiteral("OS Version:\t\t") + orUnknown(r.osVersion) + end;
  text += QStringLiteral("RAM Size:\t\t") + orUnknown(ram) + end;
  text += QStringLiteral("CPU Type:\t\t") + orUnknown(cpu) + end;
  text += QStringLiteral("CPU Speed:\t\t") + orUnknown(speed) + end;
  return text;
}

QString GetSystemInformation() { return GetSystemInformation(readSystem()); }

QString GetBooleanStringFromValue(const QVariant& value) {
  const bool yes = (value.typeId() == QMetaType::Bool && value.toBool()) ||
                   ((value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) && value.toLongLong() == 1);
  return yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString GetElementAsString(int element) {
  TW_TRAIL("Utilities.GetElementAsString");
  switch (element) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("Scene Heading");
    case 3: return QStringLiteral("Character");
    case 4: return QStringLiteral("Parenthetical");
    case 5: return QStringLiteral("Dialogue");
    case 6: return QStringLiteral("Transition");
    case 7: return QStringLiteral("Shot");
    default: return QStringLiteral("Action");
  }
}

void DisplayMessage(const QString& message, const QString& explanation, QWidget* parent) {
  TW_TRAIL("Utilities.DisplayMessage");
  Methods::showMsgBox(message, message, explanation, 0, QStringLiteral("&OK"), parent, false);
}

bool IsInsideTrash(const QString& path) {
  TW_TRAIL("Utilities.IsInsideTrash");
  if (path.isEmpty()) return false;
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  auto within = [&](const QString& folder) {
    return !folder.isEmpty() && (clean == folder || clean.startsWith(folder + QLatin1Char('/')));
  };
  // The user's trash, then the per-volume trash folders of the desktop's trash specification.
  const QString data = platform::specialFolder(platform::SpecialFolder::ApplicationData);
  if (!data.isEmpty() && within(QDir::cleanPath(data + QStringLiteral("/Trash")))) return true;
  const QString volumeTrash = QStringLiteral("/.Trash-%1").arg(::getuid());
  return clean.contains(volumeTrash + QLatin1Char('/')) || clean.endsWith(volumeTrash) ||
         clean.contains(QStringLiteral("/.Trash/"));
}

namespace {
// Qt shows the modified mark where the title holds "[*]".
void ensureModifiedPlaceholder(QWidget* window) {
  if (!window->windowTitle().contains(QStringLiteral("[*]")))
    window->setWindowTitle(window->windowTitle() + QStringLiteral("[*]"));
}
}  // namespace

void SetWindowModified(QWidget* window) {
  if (!window) return;
  ensureModifiedPlaceholder(window);
  window->setWindowModified(Methods::ProjectModified);
}

void SetProxyAlias(QWidget* window, const QString& file) {
  if (!window || file.isEmpty()) return;
  const QFileInfo info(file);
  // A file gone since it was opened, or a volume's root (it has no folder above it): nothing.
  if (!info.exists() || info.isRoot() || !info.dir().exists()) return;
  window->setWindowFilePath(info.absoluteFilePath());
}

void SetProxyCreatorAndType(QWidget* window) {
  if (!window) return;
  window->setWindowFilePath(QString());
  ensureModifiedPlaceholder(window);
}

QString ValidateFileName(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('"'), QLatin1Char('\''));
  for (const QChar c : {QChar(u'|'), QChar(0x00AC), QChar(u'/'), QChar(u'<'), QChar(u':')}) out.replace(c, QLatin1Char(' '));
  return out;
}

}  // namespace UtilityModule
