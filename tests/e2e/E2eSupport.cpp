#include "E2eSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "TestSupport.h"

namespace e2e {

bool haveTool(const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

Session::Session(int width, int height) {
  if (!haveTool(QStringLiteral("Xvfb")) || !haveTool(QStringLiteral("xdotool"))) {
    why_ = QStringLiteral("Xvfb and xdotool are needed; 'make test' installs them");
    return;
  }
  server_ = std::make_unique<QProcess>();
  // Xvfb picks a free display itself and writes its number to the descriptor given: parallel
  // tests never race for one.
  server_->setProcessChannelMode(QProcess::SeparateChannels);
  server_->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(width).arg(height), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")});
  if (!server_->waitForStarted(10000)) {
    why_ = QStringLiteral("Xvfb did not start");
    return;
  }
  QByteArray number;
  QElapsedTimer clock;
  clock.start();
  while (!number.contains('\n') && clock.elapsed() < 15000) {
    server_->waitForReadyRead(200);
    number += server_->readAllStandardOutput();
    if (server_->state() != QProcess::Running) break;
  }
  number = number.trimmed();
  if (number.isEmpty()) {
    why_ = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(server_->readAllStandardError());
    return;
  }
  display_ = QStringLiteral(":") + QString::fromLatin1(number);
}

Session::~Session() {
  if (program_ && program_->state() != QProcess::NotRunning) {
    program_->kill();
    program_->waitForFinished(5000);
  }
  if (server_ && server_->state() != QProcess::NotRunning) {
    server_->terminate();
    if (!server_->waitForFinished(5000)) {
      server_->kill();
      server_->waitForFinished(2000);
    }
  }
}

QString Session::preferencesFile() const { return QDir(home()).filePath(QStringLiteral(".config/Tellwick/Prefs.dat")); }

QString Session::projectsFolder() const {
  return QDir(home()).filePath(QStringLiteral("Documents/Tellwick Documents/Projects"));
}

QProcessEnvironment Session::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR", "WAYLAND_DISPLAY",
                           "QT_QPA_PLATFORM", "SESSION_MANAGER"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("HOME"), home());
  env.insert(QStringLiteral("DISPLAY"), display_);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  const QString runtime = QDir(home()).filePath(QStringLiteral(".runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  env.insert(extraEnvironment_);
  return env;
}

bool Session::launch(const QStringList& arguments) {
  if (!ready()) return false;
  if (program_ && program_->state() != QProcess::NotRunning) {
    program_->kill();
    program_->waitForFinished(5000);
  }
  if (program_) output_ += QString::fromLocal8Bit(program_->readAll());
  program_ = std::make_unique<QProcess>();
  program_->setProcessChannelMode(QProcess::MergedChannels);
  program_->setProcessEnvironment(environment());
  program_->setWorkingDirectory(home());
  program_->start(testsupport::programPath(), arguments);
  return program_->waitForStarted(10000);
}

QString Session::startUntitled() {
  if (!launch()) return {};
  return waitForWindow(QStringLiteral("^Tellwick - Untitled Project$"));
}

QString Session::startScript(const QStringList& paragraphs, int settleMs) {
  const QString window = startUntitled();
  if (window.isEmpty()) return {};
  click(window, kScriptTab.x(), kScriptTab.y());
  for (qsizetype i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) key(QStringLiteral("Return"));
    type(paragraphs.at(i));
  }
  settle(settleMs);
  return window;
}

bool Session::running() const { return program_ && program_->state() != QProcess::NotRunning; }

qint64 Session::processId() const { return running() ? program_->processId() : 0; }

bool Session::waitForExit(int timeoutMs) {
  if (!program_) return true;
  if (program_->state() == QProcess::NotRunning) return true;
  return program_->waitForFinished(timeoutMs);
}

int Session::exitCode() const {
  if (!program_) return -1;
  return program_->exitStatus() == QProcess::NormalExit ? program_->exitCode() : -1;
}

QString Session::output() {
  if (program_) output_ += QString::fromLocal8Bit(program_->readAll());
  return output_;
}

QString Session::xdotool(const QStringList& arguments, bool* ok) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xdotool"), arguments);
  const bool finished = p.waitForFinished(20000);
  if (ok) *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList Session::visibleWindows(const QString& titlePattern) {
  bool ok = false;
  const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               titlePattern},
                              &ok);
  if (!ok) return {};
  return ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Session::saveAs(const QString& name) {
  key(QStringLiteral("ctrl+s"));
  if (waitForWindow(QStringLiteral("^Save As$")).isEmpty()) return {};
  key(QStringLiteral("ctrl+a"));
  type(name);
  key(QStringLiteral("Return"));
  const QString file = name + QStringLiteral(".twk");
  if (waitForWindow(QStringLiteral("^Tellwick - ") + QRegularExpression::escape(file) + QLatin1Char('$')).isEmpty())
    return {};
  return QDir(projectsFolder()).filePath(file);
}

QString Session::waitForWindow(const QString& titlePattern, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  do {
    const QStringList ids = visibleWindows(titlePattern);
    if (!ids.isEmpty()) return ids.last().trimmed();
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return {};
}

bool Session::waitForNoWindow(const QString& titlePattern, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  do {
    if (visibleWindows(titlePattern).isEmpty()) return true;
    QThread::msleep(100);
  } while (clock.elapsed() < timeoutMs);
  return false;
}

QString Session::focusedWindow() { return xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}); }

QString Session::title(const QString& window) { return xdotool({QStringLiteral("getwindowname"), window}); }

QRect Session::geometry(const QString& window) {
  const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
  QRect r;
  for (const QString& line : shell.split(QLatin1Char('\n'))) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QString name = line.left(eq);
    const int value = line.mid(eq + 1).toInt();
    if (name == QLatin1String("X")) r.moveLeft(value);
    if (name == QLatin1String("Y")) r.moveTop(value);
    if (name == QLatin1String("WIDTH")) r.setWidth(value);
    if (name == QLatin1String("HEIGHT")) r.setHeight(value);
  }
  return r;
}

void Session::key(const QString& keys) {
  xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys});
  settle(60);
}

void Session::type(const QString& text) {
  xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
  settle(60);
}

void Session::moveMouse(const QString& window, int x, int y) {
  xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
           QString::number(x), QString::number(y)});
}

void Session::click(const QString& window, int x, int y, int button) {
  moveMouse(window, x, y);
  xdotool({QStringLiteral("click"), QString::number(button)});
  settle(100);
}

void Session::settle(int ms) {
  QThread::msleep(static_cast<unsigned long>(ms));
  // A round trip to the server: every event sent before has been delivered.
  xdotool({QStringLiteral("getmouselocation")});
}

bool Session::screenshot(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("import"), {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                                     QStringLiteral("root"), path});
  return p.waitForFinished(20000) && p.exitCode() == 0 && QFile::exists(path);
}

QString outputFolder() {
  QString folder = qEnvironmentVariable("TEST_OUTPUT_DIR");
  if (folder.isEmpty()) folder = QStringLiteral(TELLWICK_BUILD_RESOURCES "/../Testing/screenshots");
  QDir().mkpath(folder);
  return QDir(folder).absolutePath();
}

int count(const QImage& image, const QRect& part, const std::function<bool(const QColor&)>& test) {
  int n = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) n += test(image.pixelColor(x, y));
  return n;
}

}  // namespace e2e
