// The Insert Symbol palette on the real main window: the grid of characters, a click that
// chooses, Insert as one undoable change in the editor served, and the palette following views.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "../mainwindow/MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "dialogs/SymbolWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

TEST(SymbolGrid, HoldsCodes32To255WithoutTheEightLeftOut) {
  QStringList symbols = SymbolWindow::symbols();
  ASSERT_EQ(symbols.size(), 216);
  EXPECT_EQ(symbols.first(), QStringLiteral(" "));
  EXPECT_EQ(symbols.last(), QString(QChar(0xFF)));
  EXPECT_TRUE(symbols.contains(QString(QChar(0x20AC))));  // code 128, the euro sign
  EXPECT_TRUE(symbols.contains(QString(QChar(0x2019))));  // code 146
  for (char16_t absent : {u'\x7F', u'\xA0', u'\xB8', u'\x81', u'\x8D', u'\x8F', u'\x90', u'\x9D', u'\xFFFD'})
    EXPECT_FALSE(symbols.contains(QString(QChar(absent)))) << int(absent);
  EXPECT_EQ(symbols.removeDuplicates(), 0);
}

namespace {

class SymbolWindowTest : public mainwindowtest::MainWindowTest {
 protected:
  void TearDown() override {
    if (SymbolWindow::exists()) delete SymbolWindow::instance();
    MainWindowTest::TearDown();
  }
  SymbolWindow* openPalette() {
    item("EditInsertSymbol")->trigger();
    settle();
    EXPECT_TRUE(SymbolWindow::exists());
    return SymbolWindow::exists() ? SymbolWindow::instance() : nullptr;
  }
  void clickCell(SymbolWindow* w, int row, int column) {
    ListBox* list = w->SymbolListbox;
    const QModelIndex index = list->listModel()->index(row, column);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  }
};

}  // namespace

TEST_F(SymbolWindowTest, OpensAsAFloatingGridOfFourteenRows) {
  view(1);
  SymbolWindow* w = openPalette();
  ASSERT_TRUE(w);
  EXPECT_TRUE(Methods::symbolOpen);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Insert Symbol"));
  EXPECT_EQ(w->size(), QSize(504, 254));
  ListBox* list = w->SymbolListbox;
  ASSERT_EQ(list->ListCount(), 14);
  EXPECT_EQ(list->Cell(0, 0), QStringLiteral(" "));
  EXPECT_EQ(list->Cell(13, 7), QString(QChar(0xFF)));
  EXPECT_TRUE(list->Cell(13, 8).isEmpty());
  EXPECT_EQ(list->visualRect(list->listModel()->index(0, 0)).height(), 30);
  EXPECT_EQ(list->font().family(), main->ScriptField()->TextFont);
  EXPECT_EQ(w->SelectedRow, -1);
  EXPECT_TRUE(w->InsertButton->isEnabled());
  EXPECT_TRUE(w->InsertButton->isDefault());

  // Opening again brings the same palette forward.
  EXPECT_EQ(openPalette(), w);
  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(Methods::symbolOpen);
}

TEST_F(SymbolWindowTest, InsertTypesTheChosenCharacterAsOneUndoableChange) {
  view(1);
  CanvasField* script = main->ScriptField();
  script->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(script, QStringLiteral("abc"));
  const QString before = script->Text;
  SymbolWindow* w = openPalette();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->CurrentField, script);

  clickCell(w, 0, 3);  // code 35
  EXPECT_EQ(w->SelectedRow, 0);
  EXPECT_EQ(w->SelectedColumn, 3);
  EXPECT_EQ(QApplication::focusWidget(), w->InsertButton);
  // An empty cell of the last row keeps the choice.
  clickCell(w, 13, 12);
  EXPECT_EQ(w->SelectedRow, 0);
  EXPECT_EQ(w->SelectedColumn, 3);

  QTest::mouseClick(w->InsertButton, Qt::LeftButton);
  settle();
  EXPECT_EQ(script->Text, before + QStringLiteral("#"));
  EXPECT_TRUE(script->hasFocus());
  EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Insert"));
  item("EditUndo")->trigger();
  settle();
  EXPECT_EQ(script->Text, before);
}

TEST_F(SymbolWindowTest, NothingIsInsertedWithoutAChoiceOrIntoAReadOnlyEditor) {
  view(1);
  CanvasField* script = main->ScriptField();
  script->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(script, QStringLiteral("abc"));
  const QString before = script->Text;
  SymbolWindow* w = openPalette();
  ASSERT_TRUE(w);
  QTest::mouseClick(w->InsertButton, Qt::LeftButton);
  EXPECT_EQ(script->Text, before);

  clickCell(w, 0, 0);
  script->ReadOnly = true;
  QTest::mouseClick(w->InsertButton, Qt::LeftButton);
  script->ReadOnly = false;
  EXPECT_EQ(script->Text, before);

  // The space in the first cell goes in like any other character.
  QTest::mouseClick(w->InsertButton, Qt::LeftButton);
  EXPECT_EQ(script->Text, before + QStringLiteral(" "));
}

TEST_F(SymbolWindowTest, FollowsTheViewsAndStartsAfreshWhenReopened) {
  view(0);
  SymbolWindow* w = openPalette();
  ASSERT_TRUE(w);
  clickCell(w, 1, 1);
  view(3);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->InsertButton->isEnabled());
  view(2);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->InsertButton->isEnabled());
  EXPECT_EQ(w->SymbolListbox->font().family(), main->NotesField()->TextFont);

  // An editor taking the keyboard becomes the target.
  main->NotesField()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(w->CurrentField, main->NotesField());

  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(Methods::symbolOpen);
  // The writer clicks back into the notes.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  main->NotesField()->setFocus(Qt::MouseFocusReason);
  SymbolWindow* again = openPalette();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->SelectedRow, -1);
  EXPECT_EQ(again->SelectedColumn, -1);
}
