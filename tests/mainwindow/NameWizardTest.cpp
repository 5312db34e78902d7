// Tools > Character Name Wizard on the real main window, over a small names database made by the
// program's own converter: the insertion target following the view, Insert as one undo step, the
// auto-complete list, favourites saved when a new project closes the wizard, and a missing database.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "dialogs/NamesWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "names/NamesData.h"
#include "names/NamesFavorites.h"

namespace {

class NameWizard : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    QFile text(dir.filePath(QStringLiteral("names.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("John\tM\tEnglish\tGod is gracious\nJoan\tF\tEnglish\tGod is gracious\nJonas\tM\tGerman\tdove\n"
               "Smith\tEnglish\nO'Brien\tIrish\n");
    text.close();
    QString error;
    ASSERT_TRUE(NamesData::convert(text.fileName(), dir.filePath(QStringLiteral("resx.dat")), &error));
    Methods::NamesDB.DatabaseFile = dir.filePath(QStringLiteral("resx.dat"));
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes << r.title + QLatin1Char('|') + r.explanation; };
    CanvasFieldGlobals::ACCharacters.clear();
  }
  void TearDown() override {
    if (NamesWindow::exists()) NamesWindow::instance()->close();
    CanvasFieldGlobals::ACCharacters.clear();
    MainWindowTest::TearDown();
  }
  NamesWindow* openWizard() {
    item("ToolsCharacterNameWizard")->trigger();
    QApplication::processEvents();
    return NamesWindow::exists() ? NamesWindow::instance() : nullptr;
  }
  void type(CanvasField* f, const QString& text) {
    f->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(f, text);
    QApplication::processEvents();
  }
  static QStringList column0(const ListBox* l) {
    QStringList out;
    for (int r = 0; r < l->ListCount(); ++r) out << l->Cell(r, 0);
    return out;
  }

  QTemporaryDir dir;
  QStringList boxes;
};

}  // namespace

TEST_F(NameWizard, OpensFromTheToolsMenuAndSearches) {
  NamesWindow* w = openWizard();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Methods::namesOpen);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Character Name Wizard"));
  EXPECT_EQ(w->size(), QSize(644, 381));
  EXPECT_EQ(w->windowType(), Qt::Tool);
  EXPECT_EQ(w->OptionPanel->currentIndex(), 0);
  // The origin menus: "Show All", then the origins with their IDs.
  ASSERT_EQ(w->FirstNameOriginMenu->count(), 3);
  EXPECT_EQ(w->FirstNameOriginMenu->itemText(1), QStringLiteral("English"));
  EXPECT_GT(w->FirstNameOriginMenu->itemData(1).toInt(), 0);
  EXPECT_EQ(w->LastNameRandomOriginMenu->count(), 3);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

  type(w->FirstNameFindField, QStringLiteral("jo"));
  EXPECT_EQ(column0(w->FirstNameListbox), (QStringList{"Joan", "John", "Jonas"}));
  w->FirstNameGenderMenu->setCurrentIndex(1);
  EXPECT_EQ(column0(w->FirstNameListbox), (QStringList{"John", "Jonas"}));
  EXPECT_EQ(w->FirstNameListbox->Cell(0, 1), QStringLiteral("Male"));
  // Choosing a row fills the selected name.
  w->FirstNameListbox->setListIndex(1);
  EXPECT_EQ(w->NameField->Text, QStringLiteral("Jonas"));

  w->OptionPanel->setCurrentIndex(1);
  type(w->LastNameFindField, QStringLiteral("O'"));
  EXPECT_EQ(column0(w->LastNameListbox), QStringList{"O'Brien"});

  w->OptionPanel->setCurrentIndex(2);
  w->CreateNameButton->click();
  // Three first names and two last names: two full names and one first name alone.
  ASSERT_EQ(w->RandomNameListbox->ListCount(), 3);
  int full = 0;
  for (int r = 0; r < 3; ++r) full += w->RandomNameListbox->Cell(r, 0).contains(QLatin1Char(' '));
  EXPECT_EQ(full, 2);

  w->OptionPanel->setCurrentIndex(3);
  EXPECT_FALSE(w->AddToFavoritesButton->isEnabled());
}

TEST_F(NameWizard, TheInsertTargetFollowsTheView) {
  NamesWindow* w = openWizard();
  ASSERT_NE(w, nullptr);
  struct Case {
    int view;
    CanvasField* (OutlineWindow::*field)() const;
    const char* tip;
  };
  const Case cases[] = {
      {1, &OutlineWindow::ScriptField, "Insert Name into Script Field"},
      {2, &OutlineWindow::NotesField, "Insert Name into Notes Field"},
      {4, &OutlineWindow::TPField, "Insert Name into Title Page"},
      {5, &OutlineWindow::ScratchPadField, "Insert Name into Scratch Pad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    view(c.view);
    EXPECT_EQ(w->CurrentField.data(), (main->*c.field)());
    EXPECT_TRUE(w->InsertButton->isEnabled());
    EXPECT_EQ(w->InsertButton->toolTip(), QLatin1String(c.tip));
  }
  // The glossary takes no name; the target stays.
  view(3);
  EXPECT_FALSE(w->InsertButton->isEnabled());
  EXPECT_EQ(w->InsertButton->toolTip(), QString());
  EXPECT_EQ(w->CurrentField.data(), main->ScratchPadField());
  // Back in the outline the title field is the target, until the scene field gets the focus.
  view(0);
  EXPECT_EQ(w->CurrentField.data(), main->TitleField());
  EXPECT_EQ(w->InsertButton->toolTip(), QStringLiteral("Insert Name into Title Field"));
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  main->SceneField()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(w->CurrentField.data(), main->SceneField());
  EXPECT_EQ(w->InsertButton->toolTip(), QStringLiteral("Insert Name into Scene Field"));
}

TEST_F(NameWizard, InsertAndAutoCompleteUseTheTrimmedName) {
  NamesWindow* w = openWizard();
  ASSERT_NE(w, nullptr);
  view(1);
  CanvasField* script = main->ScriptField();
  const QString before = script->Text;
  type(w->NameField, QStringLiteral("  jane doe "));
  w->InsertButton->click();
  QApplication::processEvents();
  EXPECT_EQ(script->Text, before + QStringLiteral("jane doe"));
  main->refreshMenuItems();
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Insert"));
  item("EditUndo")->trigger();
  EXPECT_EQ(script->Text, before);

  Methods::ProjectModified = false;
  w->AddToACButton->click();
  EXPECT_EQ(CanvasFieldGlobals::ACCharacters, QStringList{"JANE DOE"});
  EXPECT_EQ(boxes.value(0), QStringLiteral("Auto-Complete Character Names|The name has been added to your list."));
  EXPECT_TRUE(Methods::ProjectModified);
  w->AddToACButton->click();
  EXPECT_EQ(CanvasFieldGlobals::ACCharacters, QStringList{"JANE DOE"});
  EXPECT_EQ(boxes.value(1),
            QStringLiteral("Name Not Added|The name already exists in your auto-complete character list."));

  // A name of blanks is refused by all three buttons.
  w->NameField->setText(QStringLiteral("   "), false);
  boxes.clear();
  for (QPushButton* b : {w->InsertButton, w->AddToACButton, w->AddToFavoritesButton}) b->click();
  EXPECT_EQ(boxes, QStringList(3, QStringLiteral("No Name Selected|Please select a name from the list or enter a name.")));
  EXPECT_EQ(script->Text, before);
}

TEST_F(NameWizard, ANewProjectClosesTheWizardAndSavesTheFavourites) {
  NamesWindow* w = openWizard();
  ASSERT_NE(w, nullptr);
  // Adding trims, skips a case-only duplicate and sorts; the target follows page and gender.
  w->NameField->setText(QStringLiteral(" Zed "), false);
  w->AddToFavoritesButton->click();
  w->NameField->setText(QStringLiteral("Al"), false);
  w->AddToFavoritesButton->click();
  w->NameField->setText(QStringLiteral("zed"), false);
  w->AddToFavoritesButton->click();
  EXPECT_EQ(column0(w->FavoritesMaleListbox), (QStringList{"Al", "Zed"}));
  type(w->FirstNameFindField, QStringLiteral("Joan"));
  w->FirstNameListbox->setListIndex(0);
  w->AddToFavoritesButton->click();
  EXPECT_EQ(column0(w->FavoritesFemaleListbox), QStringList{"Joan"});
  w->OptionPanel->setCurrentIndex(1);
  w->NameField->setText(QStringLiteral("Smith"), false);
  w->AddToFavoritesButton->click();
  EXPECT_EQ(column0(w->FavoritesLastNameListbox), QStringList{"Smith"});

  main->NewFile();
  QApplication::processEvents();
  EXPECT_FALSE(NamesWindow::exists());
  EXPECT_FALSE(Methods::namesOpen);
  NamesFavorites::Lists saved;
  ASSERT_EQ(NamesFavorites::load(NamesWindow::favoritesPath(), saved), NamesFavorites::LoadResult::Loaded);
  EXPECT_EQ(saved[0], (QStringList{"Al", "Zed"}));
  EXPECT_EQ(saved[1], QStringList{"Joan"});
  EXPECT_EQ(saved[2], QStringList{"Smith"});

  // The next opening loads them again.
  w = openWizard();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(column0(w->FavoritesMaleListbox), (QStringList{"Al", "Zed"}));
  w->OptionPanel->setCurrentIndex(3);
  w->FavoritesMaleListbox->setListIndex(0);
  EXPECT_TRUE(w->DeleteMaleButton->isEnabled());
  EXPECT_FALSE(w->DeleteFemaleButton->isEnabled());
  w->DeleteMaleButton->click();
  EXPECT_EQ(column0(w->FavoritesMaleListbox), QStringList{"Zed"});
}

TEST_F(NameWizard, AMissingDatabaseSaysSoAndOpensNothing) {
  Methods::NamesDB.DatabaseFile.clear();
  EXPECT_EQ(openWizard(), nullptr);
  EXPECT_EQ(boxes, QStringList{QStringLiteral("Character Name Wizard Unavailable.|Please contact Pellmoor Support.")});
  EXPECT_FALSE(Methods::namesOpen);
  // A damaged file opens but finds nothing.
  QFile bad(dir.filePath(QStringLiteral("bad.dat")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a database at all");
  bad.close();
  Methods::NamesDB.DatabaseFile = bad.fileName();
  boxes.clear();
  NamesWindow* w = openWizard();
  if (w) {
    EXPECT_EQ(w->FirstNameOriginMenu->count(), 1);
    type(w->FirstNameFindField, QStringLiteral("J"));
    EXPECT_EQ(w->FirstNameListbox->ListCount(), 0);
  } else {
    EXPECT_EQ(boxes.size(), 1);
  }
}

TEST_F(NameWizard, AnUnreadableFavouritesFileIsNotReplacedByACloseThatChangedNothing) {
  const QString path = NamesWindow::favoritesPath();
  ASSERT_FALSE(path.isEmpty());
  // A folder where the file belongs cannot be read as a file.
  ASSERT_TRUE(QDir().mkpath(path));
  NamesWindow* w = openWizard();
  ASSERT_NE(w, nullptr);
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(QFileInfo(path).isDir());
}
