// The program's folders, the sample projects, the recent files and the dated backups.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/RecentMenuItem.h"
#include "app/UtilityModule.h"
#include "dialogs/SplashWindow.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"

namespace Methods {

namespace {

PrefContainer* prefs() { return App::prefs(); }

QString setting(const char* key) {
  PrefContainer* p = prefs();
  return p ? p->GetString(QString::fromLatin1(key)) : QString();
}

void putSetting(const QString& key, const QString& value) {
  if (PrefContainer* p = prefs()) p->PutString(key, value);
}

bool isDir(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Step 1 and 2 of the folder set-up: a chosen folder from its setting, made again when missing.
QString chosenFolder(const QString& key) {
  const QString stored = setting(key.toLatin1().constData());
  if (stored.isEmpty()) return {};
  const QString folder = resolveSaveInfo(stored);
  if (folder.isEmpty() || UtilityModule::IsInsideTrash(folder)) {
    putSetting(key, QString());
    return {};
  }
  if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
    putSetting(key, QString());
    return {};
  }
  return resolveSaveInfo(encodeSaveInfo(folder));
}

const QString kUserFolderName = QStringLiteral("Tellwick Documents");

}  // namespace

// ---- Saved references ----

QString encodeSaveInfo(const QString& path) {
  if (path.isEmpty()) return {};
  const QByteArray base64 = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toUtf8().toBase64();
  QStringList lines;
  for (qsizetype i = 0; i < base64.size(); i += 76) lines.append(QString::fromLatin1(base64.mid(i, 76)));
  return lines.join(QLatin1Char('\n'));
}

QString resolveSaveInfo(const QString& base64) {
  QByteArray data = base64.toLatin1();
  data.replace('\n', QByteArray()).replace('\r', QByteArray()).replace(' ', QByteArray());
  if (data.isEmpty()) return {};
  const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return {};
  const QString path = QString::fromUtf8(*decoded);
  if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0))) return {};
  // Like an alias, a reference resolves while the folder that held the item is there.
  const QFileInfo info(QDir::cleanPath(path));
  if (!info.dir().exists()) return {};
  return info.absoluteFilePath();
}

// ---- Folders ----

namespace {
// "Tellwick" in the user's application-data folder; "" when there is none.
QString userDataFolder() {
  const QString data = platform::specialFolder(platform::SpecialFolder::ApplicationData);
  return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Tellwick"));
}
}  // namespace

QStringList sampleProjects() {
  return {QStringLiteral("Lighthouse Keeper.twk"), QStringLiteral("The Long Weekend.twk"),
          QStringLiteral("Night Shift.twk"), QStringLiteral("Orchard Road.twk")};
}

bool setFolders() {
  TW_TRAIL("Methods.setFolders");
  ProjectFolder = chosenFolder(QStringLiteral("SaveToDirectory"));
  BackupFolder = chosenFolder(QStringLiteral("BackupDirectory"));

  // The user folder: "Tellwick Documents", unless both chosen folders live elsewhere. Where a Mac
  // would fall back to the program's own folder, Linux keeps user files out of the install tree
  // and uses the program's folder in the user's application data instead.
  UserFolder.clear();
  const QString fallback = userDataFolder();
  const QString documents = platform::specialFolder(platform::SpecialFolder::Documents);
  if (documents.isEmpty()) {
    UserFolder = fallback;
  } else {
    const QString ours = QDir(documents).filePath(kUserFolderName);
    const QString projects = resolveSaveInfo(setting("SaveToDirectory"));
    const QString backups = resolveSaveInfo(setting("BackupDirectory"));
    if (!projects.isEmpty() && !backups.isEmpty()) {
      const QString a = QFileInfo(projects).absolutePath(), b = QFileInfo(backups).absolutePath();
      UserFolder = (a == ours || b == ours) ? ours : fallback;
    } else {
      UserFolder = ours;
    }
  }

  // Without a folder of its own the program cannot keep the user's files. The permissions of
  // other folders are the user's business: report and stop.
  if (UserFolder.isEmpty() || !(isDir(UserFolder) || QDir().mkpath(UserFolder)) || !isDir(UserFolder)) {
    UtilityModule::DisplayMessage(
        QStringLiteral("Application Must Quit: Cannot Create Folders"),
        QStringLiteral("Please ensure you have full administration access with read and write permissions for your "
                       "hard drive and Documents folder."),
        SplashWindow::exists() ? SplashWindow::instance() : nullptr);
    return false;
  }

  const QString projects = QDir(UserFolder).filePath(QStringLiteral("Projects"));
  if (!isDir(projects)) QDir().mkpath(projects);
  if (setting("SaveToDirectory").isEmpty()) putSetting(QStringLiteral("SaveToDirectory"), encodeSaveInfo(projects));
  if (ProjectFolder.isEmpty()) ProjectFolder = projects;

  if (BackupFolder.isEmpty()) BackupFolder = QDir(UserFolder).filePath(QStringLiteral("Backup"));
  if (!isDir(BackupFolder)) QDir().mkpath(BackupFolder);
  if (setting("BackupDirectory").isEmpty()) putSetting(QStringLiteral("BackupDirectory"), encodeSaveInfo(BackupFolder));

  // Samples go to "Projects"; one the user deleted comes back, one the user edited stays.
  if (isDir(projects) && QFileInfo(projects).isWritable() && !MacResourcesFolder.isEmpty()) {
    for (const QString& name : sampleProjects()) {
      const QString target = QDir(projects).filePath(name);
      const QString source = QDir(MacResourcesFolder).filePath(name);
      if (!QFileInfo::exists(target) && QFileInfo(source).isFile()) platform::copyWholeFile(source, target);
    }
  }

  NamesDB = NamesDatabase{};
  if (!MacResourcesFolder.isEmpty()) {
    const QFileInfo names(QDir(MacResourcesFolder).filePath(QStringLiteral("resx.dat")));
    if (names.isFile() && names.isReadable()) NamesDB.DatabaseFile = names.absoluteFilePath();
  }
  return true;
}

// ---- Recent files ----

namespace {
QString slotKey(int n) { return QStringLiteral("RecentlyOpened(%1)").arg(n); }

void storeRecents() {
  for (int n = 1; n <= 10; ++n)
    putSetting(slotKey(n), n - 1 < Recents.size() ? encodeSaveInfo(Recents[n - 1]->SaveInfo) : QString());
}

RecentMenuItem* makeRecent(const QString& path) {
  return new RecentMenuItem(path, QCoreApplication::instance());
}
}  // namespace

void createRecentMenu() {
  TW_TRAIL("Methods.createRecentMenu");
  for (int n = 1; n <= 10; ++n) {
    const QString stored = setting(slotKey(n).toLatin1().constData()).trimmed();
    if (stored.isEmpty()) continue;
    const QString file = resolveSaveInfo(stored);
    if (file.isEmpty() || !QFileInfo::exists(file) || UtilityModule::IsInsideTrash(file)) continue;
    Recents.append(makeRecent(file));
  }
  storeRecents();
}

void addRecent(const QString& file) {
  TW_TRAIL("Methods.addRecent");
  if (file.isEmpty()) return;
  const QString own = resolveSaveInfo(encodeSaveInfo(file));
  for (int i = int(Recents.size()) - 1; i >= 0; --i) {
    const QString resolved = resolveSaveInfo(encodeSaveInfo(Recents[i]->SaveInfo));
    if (resolved.isEmpty() || resolved == own) delete Recents.takeAt(i);
  }
  Recents.prepend(makeRecent(file));
  storeRecents();
  if (PrefContainer* p = prefs()) p->Write();
}

void buildRecentMenu() {
  TW_TRAIL("Method.buildRecentMenu");
  MainWindowHost* main = MainWindowHost::current();
  QMenu* menu = main ? main->FileMenu() : nullptr;
  if (!menu) return;
  const QList<QAction*> shown = menu->actions();
  for (int i = int(shown.size()) - 1; i >= 0; --i) {
    if (auto* item = qobject_cast<RecentMenuItem*>(shown[i])) {
      menu->removeAction(item);
      if (item->Separator) delete item;
    }
  }
  const int limit = prefs() ? prefs()->GetInteger(QStringLiteral("MaxRecents")) : 0;
  if (Recents.isEmpty() || limit <= 0) return;
  // The files go just before Quit.
  int position = 0;
  const QList<QAction*> items = menu->actions();
  while (position < items.size() && items[position]->objectName() != QLatin1String("FileQuit")) ++position;
  const int start = position;
  auto insertAt = [menu](int pos, QAction* action) {
    const QList<QAction*> now = menu->actions();
    menu->insertAction(pos < now.size() ? now[pos] : nullptr, action);
  };
  for (int k = 1; k <= limit && k - 1 < Recents.size(); ++k) insertAt(position++, Recents[k - 1]);
  if (position > start) insertAt(position, RecentMenuItem::makeSeparator(menu));
}

// ---- Dated backups ----

namespace {
// A backup's name: eight date digits, a sequence of four or more digits, the project file's name.
const QRegularExpression& backupPattern() {
  static const QRegularExpression re(QStringLiteral("^\\d{8}(\\d{4,})(.+\\.twk)$"));
  return re;
}

// The sequence of a backup name; -1 when the name is not a backup's. A name that ends in the
// project's own name is read exactly, so digits that begin a project name never count.
qint64 backupSequence(const QString& name, const QString& projectName) {
  const QRegularExpressionMatch m = backupPattern().match(name);
  if (!m.hasMatch()) return -1;
  QString digits = m.captured(1);
  if (name.size() > projectName.size() + 11 && name.endsWith(projectName)) {
    const QString head = name.left(name.size() - projectName.size());
    static const QRegularExpression allDigits(QStringLiteral("^\\d{12,}$"));
    if (allDigits.match(head).hasMatch()) digits = head.mid(8);
  }
  bool ok = false;
  const qint64 n = digits.size() <= 15 ? digits.toLongLong(&ok) : -1;
  return ok ? n : 999999999999999LL;  // a longer run still counts as the highest
}
}  // namespace

void AutoBackup(const QString& projectFile) { AutoBackup(projectFile, QDateTime::currentDateTime()); }

void AutoBackup(const QString& projectFile, const QDateTime& now) {
  TW_TRAIL("Methods.autoBackup");
  if (BackupFolder.isEmpty()) return;
  if (!isDir(BackupFolder)) QDir().mkpath(BackupFolder);
  const QFileInfo folder(BackupFolder);
  const QFileInfo project(projectFile);
  if (!folder.isDir() || !folder.isWritable() || !folder.isReadable() || projectFile.isEmpty() || !project.isFile())
    return;
  const QString projectName = project.fileName();

  std::vector<fileClass> list;
  qint64 sequence = 0;
  const QDir dir(BackupFolder);
  for (const QFileInfo& item : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
    const qint64 n = backupSequence(item.fileName(), projectName);
    if (n < 0) continue;
    sequence = std::max(sequence, n);
    list.emplace_back(item.fileName(), item.lastModified().toMSecsSinceEpoch() / 1000.0);
  }
  const fileClassComparer comparer;
  std::stable_sort(list.begin(), list.end(),
                   [&comparer](const fileClass& a, const fileClass& b) { return comparer.Compare(a, b) < 0; });

  // The next number over all backups; a name already taken is never overwritten.
  QString target;
  for (int attempt = 0; attempt < 10000; ++attempt) {
    ++sequence;
    const QString name = now.toString(QStringLiteral("yyyyMMdd")) +
                         QStringLiteral("%1").arg(sequence, 4, 10, QLatin1Char('0')) + projectName;
    if (!QFileInfo::exists(dir.filePath(name))) {
      target = dir.filePath(name);
      break;
    }
  }
  if (target.isEmpty() || !platform::copyWholeFile(project.absoluteFilePath(), target)) {
    showMsgBox(QStringLiteral("Backup Failed."), QStringLiteral("Backup Failed."),
               QStringLiteral("The backup copy of the project could not be written to the backup folder."), 0,
               QStringLiteral("&OK"), MainWindowHost::currentWidget(), false);
  } else {
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite)) copy.setFileTime(now, QFileDevice::FileBirthTime);
  }

  // Keep the sixty newest earlier backups once sixty-two or more are there.
  if (int(list.size()) - 1 > 60) {
    int counted = 0;
    for (int i = int(list.size()) - 1; i >= 0; --i) {
      if (++counted <= 60) continue;
      const QFileInfo old(dir.filePath(list[size_t(i)].name));
      // A file the user made read-only is locked: it stays.
      if (old.isFile() && (old.permissions() & QFileDevice::WriteOwner)) QFile::remove(old.absoluteFilePath());
    }
  }
}

}  // namespace Methods
