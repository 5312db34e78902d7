// The user guide, the automatic update check and the interface sounds.
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/Sounds.h"
#include "platform/RuntimeException.h"

namespace Methods {

void showHelpFile() {
  TW_TRAIL("Methods.showHelpFile");
  const QString guide =
      MacApplicationFolder.isEmpty() ? QString() : QDir(MacApplicationFolder).filePath(QStringLiteral("User Guide.pdf"));
  if (!guide.isEmpty() && QFileInfo(guide).isFile()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
    return;
  }
  showMsgBox(QStringLiteral("Help File Unavailable"), QStringLiteral("User Guide could not be found"),
             QStringLiteral("Please contact Pellmoor Support."), 0, QStringLiteral("&OK"),
             MainWindowHost::currentWidget(), false);
}

QString updateDateText(const QDateTime& moment) { return moment.date().toString(Qt::ISODate); }

void checkUpdate() { checkUpdate(QDateTime::currentDateTime()); }

void checkUpdate(const QDateTime& now) {
  // The automatic check never troubles the user: any failure ends it quietly.
  try {
    PrefContainer* store = App::prefs();
    MainWindowHost* main = MainWindowHost::current();
    if (!store || !main) return;
    PrefContainer& prefs = *store;
    const QString stored = prefs.GetString(QStringLiteral("updateChecked"));
    const bool wanted = prefs.GetBoolean(QStringLiteral("checkUpdate"));
    auto start = [&] {
      prefs.PutString(QStringLiteral("updateChecked"), updateDateText(now));
      main->HPSocket1()->checkUpdate();
    };
    const QDate last = QDate::fromString(stored.trimmed(), Qt::ISODate);
    if (last.isValid()) {
      // Only the day is stored: count from the start of that day.
      const qint64 seconds = QDateTime(last, QTime(0, 0), now.timeZone()).secsTo(now);
      const qint64 days = qint64(double(seconds) / 60 / 60 / 24);
      if (wanted && days >= 6) start();
    } else if (stored.isEmpty()) {
      if (wanted) start();
    } else {
      prefs.PutString(QStringLiteral("updateChecked"), updateDateText(now));
    }
  } catch (...) {
  }
}

void Play(const QString& soundName) {
  TW_TRAIL("Methods.Play");
  if (!App::prefBoolean(QStringLiteral("PlaySound"), false)) return;
  // A sound whose file could not be read stays silent rather than failing its caller.
  if (const Sounds::Sound* sound = Sounds::Catalogue::shared().sound(soundName)) sound->play();
}

}  // namespace Methods
