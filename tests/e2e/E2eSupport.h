#pragma once
// The real program on an X server of its own: a fresh Xvfb display and a fresh home folder per
// session, the binary started as a user starts it, and real X key and mouse events through xdotool.
// Tests here stand for a person at the keyboard, so they go through exactly what a person's input
// goes through: the window system, the shortcut map, the focus.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace e2e {

class Session {
 public:
  // Starts Xvfb on a free display (screen size in pixels) and makes an empty home folder.
  explicit Session(int width = 1280, int height = 1024);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // False when the X server could not be started; why() says what went wrong.
  bool ready() const { return !display_.isEmpty(); }
  QString why() const { return why_; }
  QString display() const { return display_; }

  // The user's home folder and the folders the program keeps its files in under it.
  QString home() const { return home_.path(); }
  QString preferencesFile() const;  // ~/.config/Tellwick/Prefs.dat
  QString projectsFolder() const;   // ~/Documents/Tellwick Documents/Projects

  // Starts build/tellwick with the arguments, as a file manager or a shell would. A program still
  // running from an earlier launch is killed first.
  bool launch(const QStringList& arguments = {});
  // An environment variable for the program's next launches (a preloaded library, say).
  void setEnvironment(const QString& name, const QString& value) { extraEnvironment_.insert(name, value); }
  // launch() with no arguments, then the new untitled project's main window: its id, or empty when
  // the program did not start or the window did not come.
  QString startUntitled();
  // startUntitled(), then the Script tab and the paragraphs typed with Return between them (none after
  // the last), settled for settleMs: the window's id, or empty as startUntitled() gives it.
  QString startScript(const QStringList& paragraphs, int settleMs = 500);
  bool running() const;
  // The running program's process id; 0 when none runs.
  qint64 processId() const;
  // Waits for the program to end by itself; false on timeout.
  bool waitForExit(int timeoutMs = 20000);
  int exitCode() const;
  // Everything the program wrote to stdout and stderr so far.
  QString output();

  // The id of a mapped window whose title matches the regular expression (xdotool's search),
  // waiting up to timeoutMs for it to appear; empty on timeout.
  QString waitForWindow(const QString& titlePattern, int timeoutMs = 20000);
  // Waits until no mapped window's title matches; false on timeout.
  bool waitForNoWindow(const QString& titlePattern, int timeoutMs = 20000);
  // The window that has the keyboard focus, and a window's title and geometry (root coordinates).
  QString focusedWindow();
  QString title(const QString& window);
  QRect geometry(const QString& window);

  // Input, as a person gives it. Keys use xdotool's names: "ctrl+s", "Return", "shift+Tab".
  void key(const QString& keys);
  void type(const QString& text);
  // A click at (x, y) inside the window, in the window's own coordinates.
  void click(const QString& window, int x, int y, int button = 1);
  void moveMouse(const QString& window, int x, int y);

  // Saves an untitled project the way a writer does: Ctrl+S, the name typed over the suggested
  // one in the Save As dialog, Return. The saved file's path, or empty when the dialog or the
  // retitled main window did not come.
  QString saveAs(const QString& name);

  // Lets the program take in what it was sent: waits the time, then until the X server has
  // processed every request before it.
  void settle(int ms = 250);

  // The whole screen as a PNG file.
  bool screenshot(const QString& path);

  // Runs xdotool with the arguments on this display; its stdout, trimmed.
  QString xdotool(const QStringList& arguments, bool* ok = nullptr);

 private:
  // Ids of the visible windows whose title matches the pattern, oldest first.
  QStringList visibleWindows(const QString& titlePattern);
  QProcessEnvironment environment() const;

  QTemporaryDir home_;
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> program_;
  QString display_;
  QString why_;
  QString output_;
  QProcessEnvironment extraEnvironment_;
};

// Where the view tabs of the main window are, in its own coordinates.
inline const QPoint kOutlineTab(35, 60), kScriptTab(117, 60), kNotesTab(190, 60);

// The folder the tests keep their screen pictures in (TEST_OUTPUT_DIR, else the build's
// Testing/screenshots), made when missing.
QString outputFolder();
// How many pixels of the part of a picture pass the test.
int count(const QImage& image, const QRect& part, const std::function<bool(const QColor&)>& test);

// Whether a tool the end-to-end tests need is on the PATH.
bool haveTool(const QString& name);

}  // namespace e2e
