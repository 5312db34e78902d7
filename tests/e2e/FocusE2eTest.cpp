// After each dialog a writer meets in the first hour (message boxes, the save question, Save As,
// the auto-save question) the keyboard is back where it was, whole: the caret blinks, the toolbar
// is lit, and the menu shortcuts work without a click on the page.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

// libfaketime moves the program's clock on when the test says so: the auto-save question falls
// due after minutes, not seconds.
QString fakeTimeLibrary() {
  for (const QString& dir : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString path = QStringLiteral("/usr/lib/%1/faketime/libfaketimeMT.so.1").arg(dir);
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

class FocusE2e : public projecttest::ProjectTest {
 protected:
  // The window's picture now.
  QImage picture(const QString& window) {
    const QString file = QDir(dir.path()).filePath(QStringLiteral("shot.png"));
    if (!session.screenshot(file)) return {};
    return QImage(file).copy(session.geometry(window));
  }

  // The window's pictures over a good second differ only by a caret-sized upright line that
  // comes and goes.
  // A window still repainting after a dialog closed changes more than that: its next change is
  // judged instead, so a loaded machine cannot fail a window that does blink; a screenshot can
  // take most of a blink period there, so the watch lasts long enough for several periods.
  bool caretBlinks(const QString& window) {
    QImage first = picture(window);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
      QThread::msleep(150);
      const QImage later = picture(window);
      if (first.isNull() || later.size() != first.size()) {
        first = later;
        continue;
      }
      QRect changed;
      for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
          if (first.pixel(x, y) != later.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      if (changed.isEmpty()) continue;
      if (changed.width() <= 3 && changed.height() >= 8 && changed.height() <= 60) return true;
      first = later;
    }
    return false;
  }

  // The toolbar draws every button washed out while the window is inactive: the first button's icon
  // (New Project) has dark pixels only while the window is active. The bar starts at its grey top
  // line, read at the window's left edge.
  bool toolbarLit(const QString& window) {
    const QImage image = picture(window);
    for (int y = 3; y < std::min(120, image.height()); ++y) {
      if (image.pixelColor(2, y) != QColor(0xA0, 0xA0, 0xA0)) continue;
      for (int row = y + 1; row < std::min(y + 29, image.height()); ++row)
        for (int x = 0; x < std::min(44, image.width()); ++x) {
          const QColor c = image.pixelColor(x, row);
          if (c.red() < 100 && c.green() < 100 && c.blue() < 100) return true;
        }
      return false;
    }
    return false;
  }

  void expectKeyboardBack(const QString& window, const char* after) {
    EXPECT_TRUE(caretBlinks(window)) << "after " << after;
    EXPECT_TRUE(toolbarLit(window)) << "after " << after;
  }

  e2e::Session session;
};

TEST_F(FocusE2e, AfterEachDialogTheKeyboardIsBackWithCaretToolbarAndShortcuts) {
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString fakeTime = fakeTimeLibrary();
  ASSERT_FALSE(fakeTime.isEmpty()) << "libfaketime is needed; 'make test' installs it";
  const QString clock = QDir(session.home()).filePath(QStringLiteral("clock"));
  auto setClock = [&clock](const char* offset) {
    QFile f(clock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(offset);
  };
  setClock("+0");
  session.setEnvironment(QStringLiteral("LD_PRELOAD"), fakeTime);
  session.setEnvironment(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), clock);
  session.setEnvironment(QStringLiteral("FAKETIME_CACHE_DURATION"), QStringLiteral("1"));

  // A message box at start-up: the file handed over is gone.
  ASSERT_TRUE(session.launch({QDir(session.home()).filePath(QStringLiteral("Gone.twk"))}));
  const QString main = session.waitForWindow(QStringLiteral("^Tellwick - "));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Can't Open File")).isEmpty()) << session.output().toStdString();
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Can't Open File")));
  session.settle(300);
  expectKeyboardBack(main, "the message box at start-up");
  // File > New by its shortcut, with nothing to save: the project gets its first step.
  session.key(QStringLiteral("ctrl+n"));
  session.settle(300);

  // The Script view's page, given the keyboard by a click before the dialogs.
  session.click(main, 117, 60);  // the Script tab
  session.click(main, 300, 200);
  session.type(QStringLiteral("INT. HOUSE - DAY"));
  session.key(QStringLiteral("ctrl+a"));
  session.key(QStringLiteral("ctrl+c"));
  session.key(QStringLiteral("Right"));

  // Pictures of the boxes, to be looked at, in the test's working folder.
  const QString shots = QDir::current().filePath(QStringLiteral("e2e-shots"));
  QDir().mkpath(shots);

  // The save question (File > New with unsaved work), cancelled with Escape.
  session.key(QStringLiteral("ctrl+n"));
  const QString question = session.waitForWindow(QStringLiteral("^Tellwick$"));
  ASSERT_FALSE(question.isEmpty());
  session.settle(300);
  EXPECT_TRUE(session.screenshot(QDir(shots).filePath(QStringLiteral("save-question.png"))));
  const QRect box = session.geometry(question);
  EXPECT_GE(box.width(), 440);
  EXPECT_GE(box.height(), 135);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Tellwick$")));
  session.settle(300);
  expectKeyboardBack(main, "the save question");
  session.key(QStringLiteral("ctrl+v"));

  // Save As: the file dialog takes a name.
  session.key(QStringLiteral("ctrl+shift+s"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Save As$")).isEmpty());
  session.settle(300);
  session.type(QStringLiteral("Focus"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Save As$")));
  const QString file = QDir(session.projectsFolder()).filePath(QStringLiteral("Focus.twk"));
  // The program writes the file once the dialog has gone.
  for (int i = 0; i < 100 && !QFileInfo::exists(file); ++i) QThread::msleep(100);
  ASSERT_TRUE(QFileInfo::exists(file));
  session.settle(300);
  expectKeyboardBack(main, "Save As");
  session.key(QStringLiteral("ctrl+v"));

  // A message box over the page: File > Save As Frambrook Project (the menu by the keyboard, past
  // the Movie Breakdowns submenu) reports where it saved.
  session.key(QStringLiteral("alt+f"));
  for (int i = 0; i < 6; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Save As Frambrook Project$")).isEmpty());
  session.settle(300);
  session.type(QStringLiteral("Focus"));
  session.key(QStringLiteral("Return"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Frambrook Project Saved")).isEmpty());
  session.settle(300);
  EXPECT_TRUE(session.screenshot(QDir(shots).filePath(QStringLiteral("message-box.png"))));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Frambrook Project Saved")));
  session.settle(300);
  expectKeyboardBack(main, "the message box");
  session.key(QStringLiteral("ctrl+v"));

  // The auto-save question, falling due when the clock moves on; Escape answers Don't Save.
  setClock("+15m");
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Auto-Save$")).isEmpty());
  session.settle(300);
  EXPECT_TRUE(session.screenshot(QDir(shots).filePath(QStringLiteral("auto-save-question.png"))));
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Auto-Save$")));
  session.settle(300);
  expectKeyboardBack(main, "the auto-save question");
  session.key(QStringLiteral("ctrl+v"));

  session.key(QStringLiteral("ctrl+s"));
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q ends the program";
  EXPECT_EQ(session.exitCode(), 0);

  // New reached its command after the first box (the project has its step), and every Ctrl+V
  // reached the page: the typed heading and four pastes, all of them saved.
  projecttest::Project project;
  ASSERT_EQ(ProjectReader::open(file, QStringLiteral("Open"), project.v), ProjectReader::Result::Opened);
  ASSERT_GE(project.outline->ListCount(), 1);
  EXPECT_EQ(project.outline->Cell(0, 6).count(QStringLiteral("INT. HOUSE - DAY")), 5)
      << project.stepRows().join(QStringLiteral("\n")).toStdString();
}

}  // namespace
