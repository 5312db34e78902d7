#include "app/UtilityModule.h"

#include <QFile>
#include <QSysInfo>
#include <QWidget>
#include <QThread>

namespace UtilityModule {

QString convertText(const QString& text) { return text; }

QString GetSystemLanguageEncoding() { return QStringLiteral("UTF-8"); }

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
  while (!f.atEnd()) {
    const QString line = QString::fromUtf8(f.readLine());
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0 && line.left(colon).trimmed() == key) return line.mid(colon + 1).trimmed();
  }
  return {};
}

QString orUnknown(const QString& value) { return value.isEmpty() ? QStringLiteral("Unknown") : value; }
}  // namespace

QString GetSystemInformation() {
  const QString end = QStringLiteral("\n");
  QString ram = procField(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"));
  if (!ram.isEmpty()) {
    bool ok = false;
    const qint64 kb = ram.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
    ram = ok ? QStringLiteral("%1 MB").arg(kb / 1024) : QString();
  }
  QString cpu = procField(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
  if (cpu.isEmpty()) cpu = QSysInfo::currentCpuArchitecture();
  QString speed = procField(QStringLiteral("/proc/cpuinfo"), QStringLiteral("cpu MHz"));
  if (!speed.isEmpty()) speed = QStringLiteral("%1 MHz").arg(qRound(speed.toDouble()));
  QString text;
  text += QStringLiteral("OS Version:\t\t") + orUnknown(QSysInfo::prettyProductName()) + end;
  text += QStringLiteral("RAM Size:\t\t") + orUnknown(ram) + end;
  text += QStringLiteral("CPU Type:\t\t") + orUnknown(cpu) + end;
  text += QStringLiteral("CPU Speed:\t\t") + orUnknown(speed) + end;
  return text;
}

QString GetBooleanStringFromValue(const QVariant& value) {
  const bool yes = (value.typeId() == QMetaType::Bool && value.toBool()) ||
                   ((value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) && value.toLongLong() == 1);
  return yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

}  // namespace UtilityModule
