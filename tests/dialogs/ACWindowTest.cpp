// The Auto-Complete settings dialog on its own: the lists, separators, switches and colour it
// shows, editing a row through its entry field with real keys, the list commands, and what OK
// stores and Cancel leaves alone.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/ACWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "undo/UndoStack.h"

namespace {

namespace G = CanvasFieldGlobals;

QStringList texts(const QListWidget* l) {
  QStringList out;
  for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
  return out;
}

class ACWindowTest : public DialogTest<ACWindow> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    G::resetAC();
    G::ACCharacters = {QStringLiteral("MARY"), QStringLiteral("JOHN")};
    G::ACLocations.clear();
  }
  void TearDown() override {
    DialogTest::TearDown();
    G::resetAC();
    G::ACCharacters.clear();
  }
  void page(int p) {
    w->ACPanel->setCurrentIndex(p);
    QApplication::processEvents();
  }
  void click(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  void clickRow(QListWidget* l, int row) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    QApplication::processEvents();
  }
};

TEST_F(ACWindowTest, OpensWithTheListsSeparatorsAndSwitches) {
  App::prefs()->PutBoolean(QStringLiteral("ACGuessCharacter"), false);
  App::prefs()->PutColor(QStringLiteral("ACColor"), QColor(10, 20, 30));
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto-Complete"));
  EXPECT_EQ(w->ACPanel->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), w->CharacterField);
  EXPECT_EQ(texts(w->CharacterList), G::ACCharacters);
  EXPECT_EQ(texts(w->IntroList), G::ACIntros);
  EXPECT_EQ(texts(w->TimeList), G::ACTimes);
  EXPECT_EQ(w->LocationList->count(), 0);
  EXPECT_EQ(w->CharacterField->Text, QStringLiteral("MARY")) << "the first row is selected and loaded";
  EXPECT_EQ(w->IntroSepField->Text, QStringLiteral(". "));
  EXPECT_EQ(w->TimeSepField->Text, QStringLiteral(" - "));
  EXPECT_TRUE(w->SlugCheckbox->isChecked());
  EXPECT_FALSE(w->GuessCharacterCheckbox->isChecked());
  EXPECT_EQ(w->ColorButton->GetColor(), QColor(10, 20, 30));
  EXPECT_TRUE(w->AddButton->isEnabled());
  EXPECT_TRUE(w->DeleteButton->isEnabled());
  EXPECT_FALSE(w->ResetButton->isEnabled()) << "the Characters page has no built-in entries";
  EXPECT_FALSE(w->uMgr.HasUndo());
}

TEST_F(ACWindowTest, TheEntryFieldEditsTheSelectedRowInCapitals) {
  open();
  clickRow(w->CharacterList, 1);
  EXPECT_EQ(w->CharacterField->Text, QStringLiteral("JOHN"));
  EXPECT_EQ(QApplication::focusWidget(), w->CharacterField);
  QTest::keyClick(w->CharacterField, Qt::Key_End);
  QTest::keyClicks(w->CharacterField, QStringLiteral("ny"));
  QApplication::processEvents();
  EXPECT_EQ(w->CharacterList->item(1)->text(), QStringLiteral("JOHNNY"));
  EXPECT_TRUE(w->uMgr.HasUndo()) << "typing records on the dialog's own history";
  // Another row: the history starts again.
  clickRow(w->CharacterList, 0);
  EXPECT_FALSE(w->uMgr.HasUndo());
}

TEST_F(ACWindowTest, ListCommandsAddDeleteClearResetAndSort) {
  open();
  page(2);
  EXPECT_EQ(QApplication::focusWidget(), w->IntroField);
  EXPECT_TRUE(w->ResetButton->isEnabled());
  click(w->AddButton);
  EXPECT_EQ(w->IntroList->count(), 4);
  EXPECT_EQ(w->IntroList->currentRow(), 3);
  EXPECT_EQ(w->IntroField->Text, QString());
  QTest::keyClicks(w->IntroField, QStringLiteral("est"));
  QApplication::processEvents();
  EXPECT_EQ(w->IntroList->item(3)->text(), QStringLiteral("EST"));

  // Delete the middle row: the following row takes its place and is selected.
  clickRow(w->IntroList, 1);
  click(w->DeleteButton);
  EXPECT_EQ(texts(w->IntroList), (QStringList{"INT", "I/E", "EST"}));
  EXPECT_EQ(w->IntroList->currentRow(), 1);
  // Delete the last row: the new last is selected.
  clickRow(w->IntroList, 2);
  click(w->DeleteButton);
  EXPECT_EQ(w->IntroList->currentRow(), 1);

  // Alphabetize selects the last row on this page.
  click(w->AlphaButton);
  EXPECT_EQ(texts(w->IntroList), (QStringList{"I/E", "INT"}));
  EXPECT_EQ(w->IntroList->currentRow(), 1);

  // Reset: the dialog's own built-in intros and separator.
  w->IntroSepField->setText(QStringLiteral(":"), false);
  click(w->ResetButton);
  EXPECT_EQ(texts(w->IntroList), (QStringList{"INT", "EXT", "I/E", "C.U"}));
  EXPECT_EQ(w->IntroList->currentRow(), 0);
  EXPECT_EQ(w->IntroSepField->Text, QStringLiteral(". "));

  // Clear All leaves an empty list whose field takes no typing.
  click(w->ClearButton);
  EXPECT_EQ(w->IntroList->count(), 0);
  EXPECT_TRUE(w->IntroField->ReadOnly);
  EXPECT_FALSE(w->DeleteButton->isEnabled());
  EXPECT_FALSE(w->ClearButton->isEnabled());
  EXPECT_FALSE(w->AlphaButton->isEnabled());
  EXPECT_TRUE(w->AddButton->isEnabled());

  // The Options page hides the list commands.
  page(6);
  EXPECT_FALSE(w->AddButton->isVisible());
  EXPECT_FALSE(w->AddButton->isEnabled());
  EXPECT_TRUE(w->SlugCheckbox->isVisible());
  EXPECT_FALSE(w->CharacterList->isVisible());
  page(4);
  EXPECT_TRUE(w->AddButton->isVisible());
  EXPECT_TRUE(w->TimeSepField->isVisible());
}

TEST_F(ACWindowTest, HelpTagsNameTheCommandForThePageInFront) {
  open();
  page(4);
  EXPECT_EQ(w->helpTag(w->AddButton), QStringLiteral("Add New Scene Time"));
  EXPECT_EQ(w->helpTag(w->ClearButton), QStringLiteral("Clear Time List"));
  EXPECT_EQ(w->helpTag(w->AlphaButton), QStringLiteral("Alphabetize Scene Time List"));
  page(0);
  EXPECT_EQ(w->helpTag(w->ResetButton), QString());
  EXPECT_EQ(w->helpTag(w->DeleteButton), QStringLiteral("Delete Selected Character"));
  EXPECT_EQ(w->ResetColorButton->toolTip(), QStringLiteral("Reset Auto-Complete Color"));
}

TEST_F(ACWindowTest, OKStoresListsSeparatorsSwitchesAndColour) {
  open();
  click(w->AddButton);  // an empty row: dropped
  click(w->AddButton);
  QTest::keyClicks(w->CharacterField, QStringLiteral("  ann  "));
  QApplication::processEvents();
  page(4);
  w->TimeSepField->setText(QString(), false);
  page(6);
  w->SlugCheckbox->setChecked(false);
  w->ColorButton->SetColor(QColor(200, 0, 0));
  click(w->ResetColorButton);
  EXPECT_EQ(w->ColorButton->GetColor(), QColor(128, 128, 128));
  w->ColorButton->SetColor(QColor(200, 0, 0));
  click(w->OKButton);
  EXPECT_FALSE(ACWindow::exists() && ACWindow::instance()->isVisible());
  EXPECT_EQ(G::ACCharacters, (QStringList{"MARY", "JOHN", "ANN"}));
  EXPECT_EQ(G::ACTimeSeparator, QString()) << "an emptied separator is stored empty";
  EXPECT_EQ(G::ACIntroSeparator, QStringLiteral(". "));
  EXPECT_FALSE(G::ACSlug);
  EXPECT_FALSE(App::prefs()->GetBoolean(QStringLiteral("ACSlug")));
  EXPECT_EQ(G::ACColor, QColor(200, 0, 0));
  EXPECT_EQ(App::prefs()->GetColor(QStringLiteral("ACColor")), QColor(200, 0, 0));
  EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(ACWindowTest, CancelStoresNothing) {
  const QStringList characters = G::ACCharacters, intros = G::ACIntros;
  G::ACSlug = true;
  open();
  click(w->ClearButton);
  page(2);
  w->IntroSepField->setText(QStringLiteral("/"), false);
  click(w->ClearButton);
  page(6);
  w->SlugCheckbox->setChecked(false);
  click(w->CancelButton);
  EXPECT_EQ(G::ACCharacters, characters);
  EXPECT_EQ(G::ACIntros, intros);
  EXPECT_EQ(G::ACIntroSeparator, QStringLiteral(". "));
  EXPECT_TRUE(G::ACSlug);
  EXPECT_TRUE(App::prefs()->GetBoolean(QStringLiteral("ACSlug")));
  EXPECT_FALSE(Methods::ProjectModified);
  // The next opening starts afresh on the first page.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  open();
  EXPECT_EQ(w->ACPanel->currentIndex(), 0);
  EXPECT_EQ(texts(w->CharacterList), characters);
}

}  // namespace
