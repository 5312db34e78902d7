#pragma once
// The application object: start-up as a single instance, the preference store and its defaults,
// projects handed over on the command line, and the crash report of last resort.

#include <QObject>
#include <QString>
#include <memory>

#include "app/PrefContainer.h"
#include "platform/RuntimeException.h"

namespace platform {
class SingleInstanceLock;
}

class App : public QObject {
  Q_OBJECT
 public:
  // What the start-up asks of main(): carry on into the event loop, or end with a status.
  struct StartResult {
    bool quit = false;
    int exitCode = 0;
  };

  static App* instance();
  static bool exists();
  // The preference store; null while there is none (before start-up, or a test without one).
  static PrefContainer* prefs();
  // A preference's value; `fallback` while there is no store or the store holds no such name.
  static bool prefBoolean(const QString& name, bool fallback);
  static int prefInteger(const QString& name, int fallback);
  static QString prefString(const QString& name, const QString& fallback = {});
  static QColor prefColor(const QString& name, const QColor& fallback);
  // Ends the one instance (tests; main() at exit).
  static void destroy();

  // The program's own start-up, run once before the event loop.
  StartResult Event_Open();
  // A file the desktop asks the program to open (a command-line argument).
  void Event_OpenDocument(const QString& file);
  // The handler of last resort: amends the failure's message and adds a crash report to
  // "Error.log". Always answers false.
  bool Event_UnhandledException(platform::RuntimeException& error);

  // Every preference of the program with its default, in its order; also lists the installed fonts.
  std::unique_ptr<PrefContainer> MakePreferences();
  // The header and footer preferences with their defaults (part of the defaults above; the
  // start-up sequence writes them anew when "ResetHeaders" is on).
  static void PutHeaderFooterDefaults(PrefContainer& prefs);
  // Fills the font list of Methods from the installed families and finds the standard fonts in it.
  static void BuildFontList(const QStringList& installed);

  // The full path of "Error.log", creating its folder; "" when there is no application-data folder.
  static QString errorLogPath(bool createFolder);

  std::unique_ptr<PrefContainer> mPrefs;
  std::unique_ptr<platform::SingleInstanceLock> mMutex;

 private:
  App();
  ~App() override;
};
