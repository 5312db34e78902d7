// The recent files: the stored slots, the order, moving a reopened file first, the File menu.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "TestSupport.h"
#include "app/RecentMenuItem.h"

using namespace servicetest;

namespace {

class RecentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = &freshPrefs();
    clearRecents();
    OutlineWindow::instance();  // the File menu lives in the main window
  }
  void TearDown() override { clearRecents(); }

  static void clearRecents() {
    qDeleteAll(Methods::Recents);
    Methods::Recents.clear();
  }
  QString file(const QString& name) {
    const QString path = QDir(folders.documents()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return QFileInfo(path).absoluteFilePath();
  }
  QString slot(int n) const {
    return Methods::resolveSaveInfo(prefs->GetString(QStringLiteral("RecentlyOpened(%1)").arg(n)));
  }
  QStringList recentPaths() const {
    QStringList paths;
    for (RecentMenuItem* item : Methods::Recents) paths.append(item->SaveInfo);
    return paths;
  }
  // The File menu's items between the last fixed separator and Quit.
  QStringList menuTail() const {
    QStringList texts;
    const QList<QAction*> items = OutlineWindow::instance()->FileMenu()->actions();
    for (QAction* a : items)
      if (qobject_cast<RecentMenuItem*>(a)) texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items.last()->objectName(), QStringLiteral("FileQuit"));
    return texts;
  }

  testsupport::TempFolders folders;
  PrefContainer* prefs = nullptr;
  PortScope scope;
};

TEST_F(RecentFiles, StartUpKeepsExistingFilesInOrderAndClosesUpTheSlots) {
  const QString a = file(QStringLiteral("a.twk")), c = file(QStringLiteral("c.twk")), g = file(QStringLiteral("g.twk"));
  const QString trashed = file(QStringLiteral("../data/Trash/files/b.twk"));
  prefs->PutString(QStringLiteral("RecentlyOpened(1)"), Methods::encodeSaveInfo(a));
  prefs->PutString(QStringLiteral("RecentlyOpened(2)"), Methods::encodeSaveInfo(trashed));
  prefs->PutString(QStringLiteral("RecentlyOpened(3)"), Methods::encodeSaveInfo(c));
  prefs->PutString(QStringLiteral("RecentlyOpened(5)"), Methods::encodeSaveInfo(folders.documents() + "/gone.twk"));
  prefs->PutString(QStringLiteral("RecentlyOpened(6)"), QStringLiteral("not base64 at all!"));
  prefs->PutString(QStringLiteral("RecentlyOpened(7)"), Methods::encodeSaveInfo(g));

  Methods::createRecentMenu();

  EXPECT_EQ(recentPaths(), (QStringList{a, c, g}));
  EXPECT_EQ(slot(1), a);
  EXPECT_EQ(slot(2), c);
  EXPECT_EQ(slot(3), g);
  for (int n = 4; n <= 10; ++n) EXPECT_TRUE(prefs->GetString(QStringLiteral("RecentlyOpened(%1)").arg(n)).isEmpty());
}

TEST_F(RecentFiles, AddingMovesTheFileFirstAndWritesThePreferenceFile) {
  const QString a = file(QStringLiteral("a.twk")), b = file(QStringLiteral("b.twk")), c = file(QStringLiteral("c.twk"));
  Methods::addRecent(c);
  Methods::addRecent(b);
  Methods::addRecent(a);
  EXPECT_EQ(recentPaths(), (QStringList{a, b, c}));
  Methods::addRecent(c);
  EXPECT_EQ(recentPaths(), (QStringList{c, a, b}));
  EXPECT_EQ(slot(1), c);
  EXPECT_EQ(slot(3), b);
  ASSERT_FALSE(Methods::PreferenceFile.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Methods::PreferenceFile));
}

TEST_F(RecentFiles, ElevenFilesStayInTheListButTenAreStored) {
  QStringList paths;
  for (int i = 1; i <= 11; ++i) Methods::addRecent(paths.emplace_back(file(QStringLiteral("p%1.twk").arg(i))));
  EXPECT_EQ(Methods::Recents.size(), 11);
  EXPECT_EQ(slot(1), paths[10]);
  EXPECT_EQ(slot(10), paths[1]);

  // The next start lists the ten stored.
  clearRecents();
  Methods::createRecentMenu();
  EXPECT_EQ(Methods::Recents.size(), 10);
}

TEST_F(RecentFiles, DuplicateSlotsGiveTwoEntriesUntilTheFileIsAddedAgain) {
  const QString a = file(QStringLiteral("a.twk")), b = file(QStringLiteral("b.twk"));
  prefs->PutString(QStringLiteral("RecentlyOpened(1)"), Methods::encodeSaveInfo(a));
  prefs->PutString(QStringLiteral("RecentlyOpened(2)"), Methods::encodeSaveInfo(b));
  prefs->PutString(QStringLiteral("RecentlyOpened(3)"), Methods::encodeSaveInfo(a));
  Methods::createRecentMenu();
  EXPECT_EQ(recentPaths(), (QStringList{a, b, a}));
  Methods::addRecent(a);
  EXPECT_EQ(recentPaths(), (QStringList{a, b}));
}

TEST_F(RecentFiles, FileMenuShowsUpToMaxRecentsThenASeparatorBeforeQuit) {
  for (int i = 7; i >= 1; --i) Methods::addRecent(file(QStringLiteral("f%1.twk").arg(i)));
  prefs->PutInteger(QStringLiteral("MaxRecents"), 4);
  Methods::buildRecentMenu();
  EXPECT_EQ(menuTail(), (QStringList{"f1.twk", "f2.twk", "f3.twk", "f4.twk", "-"}));
  // The recent files stand just before Quit, after the fixed separator.
  const QList<QAction*> items = OutlineWindow::instance()->FileMenu()->actions();
  EXPECT_EQ(items.size(), 20 + 5);
  EXPECT_TRUE(items[18]->isSeparator());
  EXPECT_EQ(items[19]->text(), QStringLiteral("f1.twk"));

  // Rebuilt at every enabling: no duplicates, and a smaller limit shows at once.
  prefs->PutInteger(QStringLiteral("MaxRecents"), 2);
  Methods::buildRecentMenu();
  EXPECT_EQ(menuTail(), (QStringList{"f1.twk", "f2.twk", "-"}));

  prefs->PutInteger(QStringLiteral("MaxRecents"), 0);
  Methods::buildRecentMenu();
  EXPECT_TRUE(menuTail().isEmpty());

  prefs->PutInteger(QStringLiteral("MaxRecents"), 4);
  clearRecents();
  Methods::buildRecentMenu();
  EXPECT_TRUE(menuTail().isEmpty());
}

// The File menu as it shows when the user opens it: a separator is drawn as a line only when it
// has no text (a styled menu draws a separator's text as a title row).
TEST_F(RecentFiles, TheOpenedFileMenuShowsTheFilesBetweenPlainSeparatorsAndNoStrayItem) {
  OutlineWindow* main = OutlineWindow::instance();
  QMenu* menu = main->FileMenu();
  prefs->PutInteger(QStringLiteral("MaxRecents"), 4);
  struct Case {
    int files;
    const char* shown;  // the rows after Submit Script
  } const cases[] = {
      {0, "---- | Quit"},
      {1, "---- | f1.twk | ---- | Quit"},
      {6, "---- | f1.twk | f2.twk | f3.twk | f4.twk | ---- | Quit"},
  };
  main->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    clearRecents();
    for (int i = c.files; i >= 1; --i) Methods::addRecent(file(QStringLiteral("f%1.twk").arg(i)));
    // Opening the menu rebuilds its recent files.
    menu->popup(main->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QStringList rows;
    QAction* quit = nullptr;
    for (QAction* a : menu->actions()) {
      if (!a->isVisible()) continue;
      if (a->objectName() == QLatin1String("FileQuit")) quit = a;
      rows << (a->isSeparator() && a->text().isEmpty() ? QStringLiteral("----") : a->text());
    }
    const qsizetype submit = rows.indexOf(QStringLiteral("Submit Script"));
    ASSERT_GE(submit, 0);
    EXPECT_EQ(rows.mid(submit + 1).join(QStringLiteral(" | ")).toStdString(), c.shown);
    // Drawn as lines: every separator row is thinner than a command's row.
    ASSERT_NE(quit, nullptr);
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) continue;
      EXPECT_LT(menu->actionGeometry(a).height(), menu->actionGeometry(quit).height());
    }
    menu->hide();
  }
}

TEST_F(RecentFiles, AmpersandsShowAsText) {
  Methods::addRecent(file(QStringLiteral("Salt & Pepper.twk")));
  EXPECT_EQ(Methods::Recents.first()->text(), QStringLiteral("Salt && Pepper.twk"));
  prefs->PutInteger(QStringLiteral("MaxRecents"), 4);
  Methods::buildRecentMenu();
  EXPECT_EQ(menuTail().first(), QStringLiteral("Salt && Pepper.twk"));
}

TEST_F(RecentFiles, ChoosingAnItemOpensItOnceTheControlsAreReady) {
  const QString a = file(QStringLiteral("a.twk"));
  Methods::addRecent(a);
  OutlineWindow::instance();  // the window the item opens into
  Methods::FiletoLoad.clear();
  Methods::ProjectModified = false;
  Methods::Controls = false;
  Methods::Recents.first()->trigger();
  EXPECT_TRUE(Methods::FiletoLoad.isEmpty());
  Methods::Controls = true;
  Methods::Recents.first()->trigger();
  EXPECT_EQ(Methods::FiletoLoad, a);
  EXPECT_EQ(Methods::FileCall, QStringLiteral("Recent"));
  Methods::Controls = false;
}

TEST(SavedReference, RoundTripsAndRejectsNonsense) {
  const QString path = QStringLiteral("/tmp/a folder with a very long name that needs more than one line of base64 text/x.twk");
  const QString encoded = Methods::encodeSaveInfo(path);
  for (const QString& line : encoded.split(QLatin1Char('\n'))) EXPECT_LE(line.size(), 76);
  EXPECT_TRUE(encoded.contains(QLatin1Char('\n')));
  EXPECT_EQ(Methods::resolveSaveInfo(encoded), QString());  // its folder does not exist
  EXPECT_EQ(Methods::resolveSaveInfo(Methods::encodeSaveInfo(QStringLiteral("/tmp/x.twk"))), QStringLiteral("/tmp/x.twk"));
  for (const char* bad : {"", "%%%%", "cmVsYXRpdmUvcGF0aA=="})  // the last one is "relative/path"
    EXPECT_EQ(Methods::resolveSaveInfo(QString::fromLatin1(bad)), QString()) << bad;
}

}  // namespace
