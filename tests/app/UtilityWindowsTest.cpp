// Visible rows of a list, the minimized test, bringing windows up and file references.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/UtilityModule.h"
#include "app/UtilityWindows.h"
#include "undo/UndoableListbox.h"

using namespace UtilityModule;

TEST(WindowHelpers, RowVisibleCountsWholeRowsBothEndsIncluded) {
  QWidget window;
  auto* list = new UndoableListbox(QStringLiteral("Scenes"), 1, &window);
  list->rowheight = 16;
  list->setGeometry(0, 0, 200, 100);  // 6 whole rows of 16 pixels
  for (int r = 0; r < 40; ++r) list->AddRow(QStringLiteral("row %1").arg(r));
  window.show();
  list->scrollTo(list->model()->index(10, 0), QAbstractItemView::PositionAtTop);
  QApplication::processEvents();

  struct Case {
    int row, scroll;
    bool visible;
  };
  const Case cases[] = {
      {10, -1, true}, {13, -1, true}, {16, -1, true}, {9, -1, false}, {17, -1, false},
      {0, 0, true},   {6, 0, true},   {7, 0, false},  {-1, 0, false}, {10, 10, true},
      {16, 10, true}, {17, 10, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRowVisible(*list, c.row, c.scroll), c.visible) << c.row << " " << c.scroll;
  EXPECT_TRUE(list->IsRowVisible(16));
  EXPECT_FALSE(list->IsRowVisible(17));
  // A list without a row height shows no rows.
  list->rowheight = 0;
  EXPECT_FALSE(IsRowVisible(*list, 10, 10));
}

TEST(WindowHelpers, MinimizedAndBroughtToFront) {
  EXPECT_FALSE(isMinimized(nullptr));
  BringToFront(nullptr);  // nothing, and no failure
  QWidget w;
  w.show();
  EXPECT_FALSE(isMinimized(&w));
  w.showMinimized();
  EXPECT_TRUE(isMinimized(&w));
  BringToFront(&w);
  EXPECT_FALSE(isMinimized(&w));
  EXPECT_TRUE(w.isVisible());
  w.hide();
  BringToFront(&w);
  EXPECT_TRUE(w.isVisible());
}

TEST(FileReferences, PathsSharedBlocksAndTheOneEmptyReference) {
  const auto none = GetFSRefFromFolderItem(QString());
  EXPECT_EQ(GetFSRefFromFolderItem(QString()), none);
  EXPECT_TRUE(none->IsValid());
  EXPECT_EQ(none->FolderItem(), QString());

  const auto ref = GetFSRefFromFolderItem(QStringLiteral("/tmp/Pilot.twk"));
  EXPECT_NE(ref, none);
  EXPECT_EQ(ref->FolderItem(), QStringLiteral("/tmp/Pilot.twk"));
  EXPECT_EQ(GetFolderItemFromFSRef(*ref), QStringLiteral("/tmp/Pilot.twk"));

  // Made from a block, a reference shares it rather than copying it.
  auto block = std::make_shared<QString>(QStringLiteral("/a"));
  const FSRef shared(block);
  *block = QStringLiteral("/b");
  EXPECT_EQ(shared.FolderItem(), QStringLiteral("/b"));
  EXPECT_FALSE(FSRef(nullptr).IsValid());
  EXPECT_EQ(FSRef(nullptr).FolderItem(), QString());
}

TEST(WindowHelpers, ProxyFollowsAnExistingFileElseTheUntitledProject) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Pilot.twk"));
  QFile(file).open(QIODevice::WriteOnly);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Pilot"));
  SetProxyAlias(&w, file);
  EXPECT_EQ(w.windowFilePath(), file);
  // A file deleted since, the root folder and no file at all leave the proxy as it was.
  for (const QString& other : {dir.filePath(QStringLiteral("Gone.twk")), QStringLiteral("/"), QString()}) {
    SetProxyAlias(&w, other);
    EXPECT_EQ(w.windowFilePath(), file) << other.toStdString();
  }
  SetProxyAlias(nullptr, file);
  // A new untitled project: the file's proxy goes, the modified mark can still show.
  SetProxyCreatorAndType(&w);
  EXPECT_TRUE(w.windowFilePath().isEmpty());
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("[*]")));
}
