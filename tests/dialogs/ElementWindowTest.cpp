// The Elements dialog on its own: the working table loaded from the preferences (hand-edited ones
// included), the margin fields' keys, arrows and one-inch rule, the shortcut conflict check and the
// two resets, all through real keys and clicks on the shown dialog.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "controls/UpDownArrows.h"
#include "dialogs/ElementWindow.h"
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

namespace {

const QString kInch = QStringLiteral("\"");

class ElementWindowTest : public DialogTest<ElementWindow> {
 protected:
  QStringList row(int r) const {
    QStringList out;
    for (int c = 1; c <= 7; ++c) out << w->ElementList->Cell(r, c);
    return out;
  }
  // A click on a row of the element list, as a person gives it.
  void clickRow(int r) {
    const QRect cell = w->ElementList->visualRect(w->ElementList->listModel()->index(r, 0));
    QTest::mouseClick(w->ElementList->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
  }
  // Puts the keyboard in a margin field by Tab, as a person does; the field's text is then
  // selected whole by the dialog's timer.
  void tabInto(CanvasField* field) {
    // A loaded machine may take the activation away for a moment.
    for (int attempt = 0; attempt < 20 && QApplication::focusWidget() != w->ElementList; ++attempt) {
      QApplication::setActiveWindow(w);
      w->ElementList->setFocus(Qt::MouseFocusReason);
      QTest::qWait(10);
    }
    for (int i = 0; i < 12 && QApplication::focusWidget() && QApplication::focusWidget() != field; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), field);
    // The dialog's timer selects the text; a loaded machine may fire it late.
    for (int waited = 0; waited < 2000 && field->SelLength != int(field->Text.size()); waited += 10) QTest::qWait(10);
    ASSERT_EQ(field->SelLength, int(field->Text.size())) << field->Text.toStdString();
  }
  void clickArrow(UpDownArrows* arrows, bool up) {
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, up ? 4 : arrows->height() - 4));
    QApplication::processEvents();
  }
  // The Reset question answered with the button of this caption.
  void reset(const QString& answer) {
    bool asked = false;
    testsupport::whenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      asked = box->text() == QStringLiteral("Reset Current Element Values or All Element Values.");
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove(QLatin1Char('&')) == answer) QTest::mouseClick(b, Qt::LeftButton);
    });
    QTest::mouseClick(w->ResetButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(asked);
  }
};

TEST_F(ElementWindowTest, OpensWithTheStoredTableAndGeneralShown) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Elements"));
  EXPECT_EQ(w->size(), QSize(404, 286));
  EXPECT_EQ(w->ElementList->ListIndex(), 0);
  EXPECT_EQ(w->AlignmentMenu->currentText(), QStringLiteral("Left"));
  EXPECT_EQ(w->SKMenu->currentText(), QStringLiteral("Ctrl+0"));
  EXPECT_EQ(w->LMField->Text, QStringLiteral("1.25") + kInch);
  EXPECT_EQ(w->RMField->Text, QStringLiteral("1.13") + kInch);

  const struct {
    int row;
    QStringList cells;
  } rows[] = {
      {6, {"2", "0", "1", "1", "6", "3.75", "1.13"}},
      {4, {"0", "0", "0", "5", "4", "3.00", "3.25"}},
      {0, {"0", "0", "0", "0", "0", "1.25", "1.13"}},
  };
  for (const auto& r : rows) EXPECT_EQ(row(r.row), r.cells) << r.row;

  ASSERT_EQ(w->SKMenu->count(), 22);
  const struct {
    int index;
    const char* text;
  } shortcuts[] = {{0, "Ctrl+0"}, {9, "Ctrl+9"}, {10, "F1"}, {21, "F12"}};
  for (const auto& s : shortcuts) EXPECT_EQ(w->SKMenu->itemText(s.index), QLatin1String(s.text));

  ASSERT_EQ(w->MarginArray.size(), 31);
  EXPECT_EQ(w->MarginArray.at(0), QStringLiteral("0.25"));
  EXPECT_EQ(w->MarginArray.at(1), QStringLiteral("0.38"));
  EXPECT_EQ(w->MarginArray.at(6), QStringLiteral("1.00"));
  EXPECT_EQ(w->MarginArray.at(7), QStringLiteral("1.13"));
  EXPECT_EQ(w->MarginArray.at(18), QStringLiteral("2.50"));
  EXPECT_EQ(w->MarginArray.at(30), QStringLiteral("4.00"));
  for (const QString& m : w->MarginArray) EXPECT_EQ(m.size(), 4) << m.toStdString();

  // Showing a row for the first time asked nothing and changed no cell.
  EXPECT_TRUE(messages.isEmpty());
  clickRow(6);
  EXPECT_EQ(w->AlignmentMenu->currentText(), QStringLiteral("Right"));
  EXPECT_EQ(w->ElementMenu->currentText(), QStringLiteral("Scene Heading"));
  EXPECT_EQ(w->SKMenu->currentText(), QStringLiteral("Ctrl+6"));
  EXPECT_EQ(w->LMField->Text, QStringLiteral("3.75") + kInch);
  EXPECT_EQ(row(6), (QStringList{"2", "0", "1", "1", "6", "3.75", "1.13"}));
}

TEST_F(ElementWindowTest, AHandEditedPreferenceFileLoadsAsStored) {
  PrefContainer& p = prefs();
  p.Delete(QStringLiteral("ActionLM"));
  p.Delete(QStringLiteral("ShotSK"));
  p.Delete(QStringLiteral("DialogueSB"));
  p.Put(QStringLiteral("dialoguesb"), QStringLiteral("2"));
  p.PutString(QStringLiteral("CharacterAlignment"), QStringLiteral("-3"));
  p.PutString(QStringLiteral("CharacterLM"), QStringLiteral("1.5"));
  p.PutString(QStringLiteral("SlugLS"), QStringLiteral("wide"));
  p.PutString(QStringLiteral("ParentheticalLS"), QStringLiteral("5"));
  p.PutString(QStringLiteral("TransitionRM"), QStringLiteral("abc"));
  open();
  const struct {
    int row, column;
    const char* cell;
  } cells[] = {
      {2, 6, ""},     // no "ActionLM"
      {7, 5, "0"},    // no "ShotSK"
      {5, 3, "2"},    // found whatever its letter case
      {3, 1, "-3"},   // a negative number
      {3, 6, "1.5"},  // a margin as written
      {1, 2, "0"},    // no number
      {4, 2, "5"},    // out of range, kept
      {6, 7, "abc"},  // no number, kept
  };
  for (const auto& c : cells) EXPECT_EQ(w->ElementList->Cell(c.row, c.column), QLatin1String(c.cell)) << c.row << "," << c.column;

  // A code outside its popup leaves the popup where it was; the row's next change stores what
  // the popup shows.
  clickRow(1);
  w->LineSpacingMenu->setCurrentIndex(1);
  clickRow(4);
  EXPECT_EQ(w->LineSpacingMenu->currentIndex(), 1);
  EXPECT_EQ(w->ElementList->Cell(4, 2), QStringLiteral("5"));
  w->AlignmentMenu->setCurrentIndex(3);
  EXPECT_EQ(row(4).mid(0, 2), (QStringList{"3", "1"}));

  // A margin that is no number shows the smallest stop once its field has the keyboard.
  clickRow(6);
  EXPECT_EQ(w->RMField->Text, QStringLiteral("abc") + kInch);
  tabInto(w->RMField);
  EXPECT_EQ(w->RMField->Text, QStringLiteral("0.25") + kInch);
  EXPECT_EQ(w->ElementList->Cell(6, 7), QStringLiteral("0.25"));
}

TEST_F(ElementWindowTest, MarginFieldsTakeKeysAndArrowsByTheRules) {
  open();
  clickRow(2);  // Action: 1.25 and 1.13 on an 8.5-inch page
  const struct {
    const char* name;
    bool right;
    const char* typed;     // typed over the whole text, then
    int arrow;             // 1 up, -1 down, 0 none
    const char* expected;  // the field's text
    bool warned;
  } cases[] = {
      {"digits", false, "125", 0, "1.25\"", false},
      {"a first point", false, ".", 0, "0.", false},
      {"a second point", false, "..", 0, "0.", false},
      {"a point after digits", false, "1.3", 0, "1.3\"", false},
      {"letters and signs", false, "1a- 2", 0, "1.2\"", false},
      {"five characters at most", false, "12345", 0, "1.23\"", false},
      {"up from 1.30", false, "1.3", 1, "1.38\"", false},
      {"down from 1.30", false, "1.3", -1, "1.25\"", false},
      {"up from 0.1", true, ".1", 1, "0.25\"", false},
      {"down from 0.1", true, ".1", -1, "0.25\"", false},
      {"up from 4", true, "4", 1, "4.00\"", false},
      {"3.75 beside 1.13", false, "3.75", 0, "3.75\"", false},
      {"7 leaves less than an inch", false, "7", 0, "4.00\"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    CanvasField* field = c.right ? w->RMField : w->LMField;
    tabInto(field);
    QTest::keyClicks(field, QLatin1String(c.typed));
    QApplication::processEvents();
    if (c.arrow != 0) clickArrow(c.right ? w->RMArrows : w->LMArrows, c.arrow > 0);
    EXPECT_EQ(field->Text, QLatin1String(c.expected));
    EXPECT_EQ(!messages.isEmpty(), c.warned) << messages.join(QLatin1Char('/')).toStdString();
    if (c.warned) {
      EXPECT_EQ(messages.first(),
                QStringLiteral("Margin Value Invalid|You must allow at least 1 inch of space for text between margins."));
    }
    // Every change reached the working table at once, two decimals and no inch mark.
    EXPECT_EQ(w->ElementList->Cell(2, c.right ? 7 : 6),
              QString::number(ElementWindow::marginValue(field->Text), 'f', 2));
    // Put the row back for the next case.
    w->LMField->setText(QStringLiteral("1.25\""), false);
    w->RMField->setText(QStringLiteral("1.13\""), false);
  }

  // An empty field steps up to the smallest stop.
  tabInto(w->LMField);
  QTest::keyClick(w->LMField, Qt::Key_Backspace);
  EXPECT_TRUE(w->LMField->Text.isEmpty());
  clickArrow(w->LMArrows, true);
  EXPECT_EQ(w->LMField->Text, QStringLiteral("0.25\""));

  // Return and Tab are never text of a margin field.
  tabInto(w->LMField);
  QTest::keyClicks(w->LMField, QStringLiteral("2"));
  QTest::keyClick(w->LMField, Qt::Key_Tab);
  EXPECT_EQ(w->LMField->Text, QStringLiteral("2.00\""));
  EXPECT_EQ(QApplication::focusWidget(), w->RMField);
}

TEST_F(ElementWindowTest, MarginsKeepOneInchOfTextOnThePage) {
  open();
  clickRow(5);  // Dialogue: 2.50 and 2.25
  tabInto(w->LMField);
  QTest::keyClicks(w->LMField, QStringLiteral("3.75"));
  tabInto(w->RMField);
  QTest::keyClicks(w->RMField, QStringLiteral("3.75"));
  QApplication::processEvents();
  EXPECT_TRUE(messages.isEmpty()) << "3.75 and 3.75 leave exactly one inch";
  EXPECT_EQ(w->ElementList->Cell(5, 6), QStringLiteral("3.75"));
  EXPECT_EQ(w->ElementList->Cell(5, 7), QStringLiteral("3.75"));

  tabInto(w->RMField);
  QTest::keyClicks(w->RMField, QStringLiteral("3.88"));
  QApplication::processEvents();
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Margin Value Invalid|")));
  EXPECT_EQ(w->RMField->Text, QStringLiteral("3.75\""));
  EXPECT_EQ(w->LMField->Text, QStringLiteral("3.75\""));
  EXPECT_EQ(w->ElementList->Cell(5, 7), QStringLiteral("3.75"));
}

TEST_F(ElementWindowTest, AShortcutAnotherElementUsesIsRefused) {
  open();
  clickRow(2);  // Action, Ctrl+2
  w->SKMenu->setFocus();
  QTest::keyClick(w->SKMenu, Qt::Key_Down);  // Ctrl+3, Character's
  QApplication::processEvents();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.first(), QStringLiteral("Element shortcut conflict.|The Character Element uses this shortcut.  "
                                             "Please select another key combination."));
  EXPECT_EQ(w->SKMenu->currentIndex(), 2);
  EXPECT_EQ(w->ElementList->Cell(2, 5), QStringLiteral("2"));

  // A free one is taken; the element's own is never a conflict.
  messages.clear();
  w->SKMenu->setFocus();
  QTest::keyClick(w->SKMenu, Qt::Key_End);  // F12
  QApplication::processEvents();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(w->ElementList->Cell(2, 5), QStringLiteral("21"));
  clickRow(3);
  clickRow(2);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(w->SKMenu->currentText(), QStringLiteral("F12"));
}

TEST_F(ElementWindowTest, ResetPutsTheBuiltInValuesBack) {
  open();
  // Dialogue takes F3, Action takes Dialogue's Ctrl+5, and Dialogue's other values change.
  for (int column = 1; column <= 7; ++column) w->ElementList->setCell(5, column, QStringLiteral("2"));
  w->ElementList->setCell(5, 5, QStringLiteral("12"));
  w->ElementList->setCell(2, 5, QStringLiteral("5"));
  const QStringList action = row(2);

  clickRow(5);
  reset(QStringLiteral("Current Element"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.first(), QStringLiteral("Element shortcut conflict.|The Action Element uses this shortcut.  "
                                             "Please select another key combination."));
  EXPECT_EQ(row(5), (QStringList{"0", "0", "0", "2", "12", "2.50", "2.25"}));
  EXPECT_EQ(row(2), action);
  EXPECT_EQ(w->SKMenu->currentText(), QStringLiteral("F3"));
  EXPECT_EQ(w->LMField->Text, QStringLiteral("2.50\""));

  // Cancel on the question changes nothing.
  w->ElementList->setCell(5, 1, QStringLiteral("3"));
  reset(QStringLiteral("Cancel"));
  EXPECT_EQ(w->ElementList->Cell(5, 1), QStringLiteral("3"));

  // All elements: the built-in table exactly, with no conflict asked about.
  messages.clear();
  for (int r = 0; r < 8; ++r)
    for (int column = 1; column <= 7; ++column) w->ElementList->setCell(r, column, QStringLiteral("1"));
  reset(QStringLiteral("All Elements"));
  EXPECT_TRUE(messages.isEmpty());
  for (int r = 0; r < 8; ++r) {
    QStringList defaults;
    for (int p = 0; p < 7; ++p) defaults << ElementSettings::defaultText(r, p);
    EXPECT_EQ(row(r), defaults) << r;
  }
  EXPECT_EQ(w->AlignmentMenu->currentText(), QStringLiteral("Left"));
  EXPECT_EQ(w->SKMenu->currentText(), QStringLiteral("Ctrl+5"));
  EXPECT_EQ(w->RMField->Text, QStringLiteral("2.25\""));
}

TEST_F(ElementWindowTest, AClickBelowTheRowsKeepsTheElementShown) {
  open();
  clickRow(3);
  QTest::mouseClick(w->ElementList->viewport(), Qt::LeftButton, {}, QPoint(20, w->ElementList->viewport()->height() - 3));
  QApplication::processEvents();
  EXPECT_EQ(w->ElementList->ListIndex(), 3);
  EXPECT_EQ(w->LMField->Text, QStringLiteral("3.50\""));
}

TEST_F(ElementWindowTest, AClickInAMarginFieldPlacesTheCaretWhereTabSelectsAll) {
  open();
  // A person's click: the button stays down a moment.
  const QPoint at(w->RMField->width() - 10, w->RMField->height() / 2);
  QTest::mousePress(w->RMField, Qt::LeftButton, {}, at);
  QTest::qWait(30);
  QTest::mouseRelease(w->RMField, Qt::LeftButton, {}, at);
  QTest::qWait(20);
  EXPECT_EQ(QApplication::focusWidget(), w->RMField);
  EXPECT_EQ(w->RMField->SelLength, 0);
  EXPECT_FALSE(w->selectionTimer->isActive());
  tabInto(w->RMField);  // which asserts that the whole text is selected
}

}  // namespace

namespace {

TEST_F(ElementWindowTest, ADialogThatCannotLoadIsNotKept) {
  App::instance()->mPrefs.reset();
  EXPECT_THROW(ElementWindow::instance(), platform::RuntimeException);
  EXPECT_FALSE(ElementWindow::exists());
  App::instance()->mPrefs = App::instance()->MakePreferences();
  EXPECT_EQ(open()->SKMenu->count(), 22);
}

}  // namespace
