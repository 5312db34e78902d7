#include "app/App.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>

#include "app/CrashReport.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "dialogs/SplashWindow.h"
#include "app/MainWindowHost.h"
#include "platform/Folders.h"
#include "platform/System.h"

namespace {
App* theApp = nullptr;
const QString kProductFolder = QStringLiteral("Tellwick");
}  // namespace

App::App() = default;
App::~App() = default;

App* App::instance() {
  if (!theApp) theApp = new App;
  return theApp;
}

bool App::exists() { return theApp != nullptr; }

PrefContainer* App::prefs() { return theApp ? theApp->mPrefs.get() : nullptr; }

namespace {
const PrefContainer* storeWith(const QString& name) {
  const PrefContainer* p = App::prefs();
  return p && p->Exists(name) ? p : nullptr;
}
}  // namespace

bool App::prefBoolean(const QString& name, bool fallback) {
  const PrefContainer* p = storeWith(name);
  return p ? p->GetBoolean(name) : fallback;
}

int App::prefInteger(const QString& name, int fallback) {
  const PrefContainer* p = storeWith(name);
  return p ? p->GetInteger(name) : fallback;
}

QString App::prefString(const QString& name, const QString& fallback) {
  const PrefContainer* p = storeWith(name);
  return p ? p->GetString(name) : fallback;
}

QColor App::prefColor(const QString& name, const QColor& fallback) {
  const PrefContainer* p = storeWith(name);
  return p ? p->GetColor(name) : fallback;
}

void App::destroy() {
  delete theApp;
  theApp = nullptr;
}

App::StartResult App::Event_Open() {
  TW_TRAIL("App.Open");
  const QString prefsFolder = platform::specialFolder(platform::SpecialFolder::Preferences);

  // 1. Single instance. A lock that cannot be made counts as a first copy.
  try {
    const QString lockFolder =
        prefsFolder.isEmpty() ? platform::specialFolder(platform::SpecialFolder::Temporary) : prefsFolder;
    mMutex = std::make_unique<platform::SingleInstanceLock>(lockFolder, kProductFolder);
    if (!mMutex->tryEnter()) Methods::MustQuit = true;
  } catch (...) {
  }

  // 2. Preference file place: only once our folder exists; the first write creates it.
  if (!prefsFolder.isEmpty()) {
    const QString ours = QDir(prefsFolder).filePath(kProductFolder);
    if (QFileInfo(ours).isDir()) Methods::PreferenceFile = QDir(ours).filePath(QStringLiteral("Prefs.dat"));
  }

  // 3. Double-click interval.
  Methods::doubleClickTime = platform::doubleClickTicks();

  // 4. The program's folders.
  try {
    Methods::MacApplicationFolder = platform::specialFolder(platform::SpecialFolder::Application);
    if (!Methods::MacApplicationFolder.isEmpty()) {
      Methods::MacBundleFolder = Methods::MacApplicationFolder;
      Methods::MacContentsFolder = Methods::MacApplicationFolder;
      Methods::MacOSFolder = Methods::MacApplicationFolder;
      Methods::MacResourcesFolder = platform::specialFolder(platform::SpecialFolder::Resources);
    }
  } catch (...) {
  }

  // 5. Without a folder of its own the program cannot find its resources.
  if (Methods::MacApplicationFolder.isEmpty()) {
    const QString apps = platform::specialFolder(platform::SpecialFolder::Applications);
    const QString fallback = apps.isEmpty() ? QString() : QDir(apps).filePath(QStringLiteral("tellwick"));
    if (fallback.isEmpty() || !QFileInfo(fallback).isDir()) {
      const QString cr2 = QStringLiteral("\n\n");
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Tellwick"),
                      QStringLiteral("Application Must Quit: Cannot Assign Folders") + cr2 +
                          QStringLiteral("Please ensure you have full administration access and have installed "
                                         "Tellwick within the Applications folder.") +
                          cr2 + QStringLiteral("Contact Pellmoor if you continue to receive this message."));
      box.exec();
      return {true, 1};
    }
    Methods::MacApplicationFolder = fallback;
    Methods::MacBundleFolder = Methods::MacContentsFolder = Methods::MacOSFolder = fallback;
    Methods::MacResourcesFolder = fallback;
  }

  // 6. The text encoding of the editors: text stays Unicode inside the program whatever the
  // user's language, and code pages apply only where bytes are read or written.
  Methods::DefaultSystemEncoding = QStringLiteral("UTF-8");

  // 7. No preferences folder at all: keep the preferences beside the program.
  if (prefsFolder.isEmpty() && !Methods::MacApplicationFolder.isEmpty())
    Methods::PreferenceFile = QDir(Methods::MacApplicationFolder).filePath(QStringLiteral("Prefs.dat"));

  // 8. Defaults, then the stored values over them.
  mPrefs = MakePreferences();
  mPrefs->Read();

  // 9, 10. Saved window geometry and the interface font.
  Methods::windowSettings = mPrefs->GetString(QStringLiteral("winsettings"));
  Methods::setDisplayFont();

  // 11. A second copy asks the running one to come to the front and ends without a window.
  if (Methods::MustQuit) {
    if (!prefsFolder.isEmpty()) {
      const QString signal = QDir(prefsFolder).filePath(QStringLiteral("btf.tmp"));
      QFileInfo info(signal);
      if (info.exists() && info.isWritable()) QFile::remove(signal);
      QFile file(signal);
      if (file.open(QIODevice::WriteOnly)) file.close();
    }
    return {true, 0};
  }

  // 12. First copy: the splash window carries start-up on.
  SplashWindow* splash = SplashWindow::instance();
  splash->createBallPic();
  splash->SplashTimer.setSingleShot(true);
  splash->SplashTimer.start();
  Methods::showWindow(splash, false);
  return {};
}

void App::Event_OpenDocument(const QString& file) {
  TW_TRAIL("App.OpenDocument");
  if (!file.endsWith(QStringLiteral(".twk"))) return;
  Methods::ClickedFile = QFileInfo(file).absoluteFilePath();
  MainWindowHost* main = MainWindowHost::current();
  if (main && UtilityModule::macTargetOS() && Methods::ApplicationLaunched) {
    main->OpenFile(Methods::ClickedFile, QStringLiteral("Recent"), false);
    UtilityModule::BringToFront(main->mainWindow());
  }
}

QString App::errorLogPath(bool createFolder) {
  const QString data = platform::specialFolder(platform::SpecialFolder::ApplicationData);
  if (data.isEmpty()) return {};
  QDir dir(data);
  if (!dir.exists(kProductFolder)) {
    if (!createFolder || !dir.mkdir(kProductFolder)) return {};
  }
  return dir.filePath(kProductFolder + QStringLiteral("/Error.log"));
}

bool App::Event_UnhandledException(platform::RuntimeException& error) {
  const QDateTime now = QDateTime::currentDateTime();
  const QString received = error.message();
  error.setMessage(received + QStringLiteral("\r\r") + CrashReport::supportSentence());
  const QString report = CrashReport::build(now, CrashReport::kindLabel(error.kind()), received,
                                            CrashReport::gatherProgramState());
  CrashReport::appendToLog(errorLogPath(true), report);
  return false;
}
