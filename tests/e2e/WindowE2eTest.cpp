// The main window's size on a real X server, which holds a window to nothing without a window
// manager: a damaged stored size, and a resize below the smallest size.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <signal.h>

#include "E2eSupport.h"

namespace {

const QString kMainWindow = QStringLiteral("^Tellwick - ");

std::string sizeText(const QRect& r) { return std::to_string(r.width()) + " x " + std::to_string(r.height()); }

// The most memory the process has held at once (its peak resident size), in megabytes; -1 when it
// cannot be read.
long peakMegabytes(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("VmHWM:")) continue;
    return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
  }
  return -1;
}

void storePreferences(const e2e::Session& session, const QByteArray& lines) {
  QDir().mkpath(QFileInfo(session.preferencesFile()).absolutePath());
  QFile prefs(session.preferencesFile());
  ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
  prefs.write(lines);
}

}  // namespace

TEST(WindowE2e, AHugeStoredWindowSizeStartsOnTheScreenInLittleMemory) {
  // Editors build pictures at the window's size: 30000 by 30000 was several gigabytes of them.
  constexpr long kBoundMegabytes = 400;
  e2e::Session session(1280, 1024);
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  storePreferences(session, "winsettings = 0:0:30000:30000\nOpenLastProject = 0\n");
  ASSERT_TRUE(session.launch());
  const qint64 pid = session.processId();
  ASSERT_GT(pid, 0);

  // Watched while it starts, so that a runaway is stopped before it takes the machine's memory.
  QString window;
  for (int tries = 0; tries < 100 && window.isEmpty(); ++tries) {
    const long peak = peakMegabytes(pid);
    if (peak > kBoundMegabytes) {
      ::kill(pid_t(pid), SIGKILL);
      FAIL() << "the program took " << peak << " MB while starting";
    }
    window = session.waitForWindow(kMainWindow, 200);
  }
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(500);
  ASSERT_TRUE(session.running());
  const long peak = peakMegabytes(pid);
  EXPECT_GT(peak, 0);
  EXPECT_LE(peak, kBoundMegabytes);
  const QRect frame = session.geometry(window);
  EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(frame)) << frame.x() << ", " << frame.y() << ", " << sizeText(frame);
  EXPECT_GE(frame.width(), 780);
}

TEST(WindowE2e, AResizeBelowTheSmallestSizeComesBackToIt) {
  e2e::Session session(1280, 1024);
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString window = session.waitForWindow(kMainWindow);
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  const QRect first = session.geometry(window);
  ASSERT_GE(first.width(), 780);
  ASSERT_GE(first.height(), 525);

  session.xdotool({QStringLiteral("windowsize"), window, QStringLiteral("1100"), QStringLiteral("800")});
  session.settle(500);
  EXPECT_EQ(sizeText(session.geometry(window)), "1100 x 800");

  // No window manager here holds the window to its size hints: the program does.
  session.xdotool({QStringLiteral("windowsize"), window, QStringLiteral("500"), QStringLiteral("300")});
  session.settle(500);
  EXPECT_EQ(sizeText(session.geometry(window)), sizeText(first));

  // A size above the smallest is kept.
  session.xdotool({QStringLiteral("windowsize"), window, QStringLiteral("900"), QStringLiteral("600")});
  session.settle(500);
  EXPECT_EQ(sizeText(session.geometry(window)), "900 x 600");
}
