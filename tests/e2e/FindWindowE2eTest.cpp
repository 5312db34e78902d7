// Find and replace on the real program under X: Edit > Find by its key, a find and two
// replacements carrying the letter case, the end of the search, Edit > Go To's tab, then the
// project saved and its script read back.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "E2eProject.h"
#include "E2eSupport.h"

namespace {

// Window coordinates of the Find window's buttons (their centres).
const QPoint kFindNext(383, 57);
const QPoint kReplace(383, 102);

}  // namespace

TEST(FindWindowE2e, FindAndReplaceCarryTheCaseAndTheScriptIsSavedSo) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startScript(
      {QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("Mary meets mary at noon.")});
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();

  session.key(QStringLiteral("ctrl+f"));
  const QString find = session.waitForWindow(QStringLiteral("^ Find & Replace$"), 10000);
  ASSERT_FALSE(find.isEmpty()) << session.output().toStdString();
  session.settle(300);
  session.type(QStringLiteral("mary"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("jane"));
  session.settle(300);
  session.click(find, kFindNext.x(), kFindNext.y());
  session.settle(300);
  QDir().mkpath(QStringLiteral("e2e-shots"));
  EXPECT_TRUE(session.screenshot(QDir::current().filePath(QStringLiteral("e2e-shots/find-replace.png"))));
  // "Mary" becomes "Jane"; the search goes on to "mary", which becomes "jane" and ends it.
  session.click(find, kReplace.x(), kReplace.y());
  session.settle(300);
  session.click(find, kReplace.x(), kReplace.y());
  const QString done = session.waitForWindow(QStringLiteral("^Search Complete\\.$"), 10000);
  ASSERT_FALSE(done.isEmpty()) << "the end of the search is told";
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Search Complete\\.$"), 10000));

  // Edit > Go To turns the open window to its other tab.
  session.key(QStringLiteral("ctrl+g"));
  const QString gotoWindow = session.waitForWindow(QStringLiteral("^ Goto$"), 10000);
  EXPECT_FALSE(gotoWindow.isEmpty());
  session.settle(300);
  EXPECT_TRUE(session.screenshot(QDir::current().filePath(QStringLiteral("e2e-shots/find-goto.png"))));

  const QString file = session.saveAs(QStringLiteral("Replaced"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
  EXPECT_EQ(e2e::scriptOf(file), (QStringList{"INT. KITCHEN - NIGHT", "Jane meets jane at noon."}));
}
