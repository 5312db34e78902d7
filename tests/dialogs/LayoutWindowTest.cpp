// The Page Setup dialog on its own: loading the stored page setup (damaged values included), the
// margin fields' arrows, normal form and key rules, the range check of OK, Reset and Cancel, all
// through real keys and clicks on the shown dialog.
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/UpDownArrows.h"
#include "dialogs/LayoutWindow.h"
#include "editor/CanvasField.h"

namespace {

const QString kInch = QStringLiteral("\"");

QString inches(const char* number) { return QLatin1String(number) + kInch; }

class LayoutWindowTest : public DialogTest<LayoutWindow> {
 protected:
  // The dialog as the command leaves it, with the top field's text selected by the opening.
  LayoutWindow* open() {
    DialogTest::open();
    for (int i = 0; i < 50 && w->selectionTimer->isActive(); ++i) QTest::qWait(5);
    return w;
  }

  CanvasField* field(int i) const { return QList<CanvasField*>{w->TMField, w->BMField, w->LMField, w->RMField}.at(i); }
  QStringList texts() const {
    return {w->TMField->Text, w->BMField->Text, w->LMField->Text, w->RMField->Text};
  }
  // The keyboard in a field with the given text and selection; the focus comes first, so that
  // the normalising that gaining it brings is over.
  void place(CanvasField* f, const QString& text, int selStart, int selLength) {
    if (QApplication::focusWidget() != f) f->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f);
    f->setText(text, false);
    if (selLength > 0)
      f->setSelection(selStart, selLength, true);
    else if (selStart <= int(text.size()))
      f->updateCharPos(selStart, false);
  }
  void clickArrow(UpDownArrows* arrows, bool up) {
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, up ? 4 : arrows->height() - 4));
    QApplication::processEvents();
  }
  void waitForSelectAll() {
    for (int i = 0; i < 50 && w->selectionTimer->isActive(); ++i) QTest::qWait(5);
  }

  // Events, then the deletion of a dialog that closed.
  static void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(LayoutWindowTest, OpensWithTheStoredPageSetupAndTheTopMarginSelected) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Page Setup"));
  EXPECT_EQ(w->size(), QSize(386, 228));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w->USRadioButton->text(), QStringLiteral(" Letter 8.5  x  11 in"));
  EXPECT_EQ(w->UKRadioButton->text(), QStringLiteral(" A4 210 x 297 mm"));
  EXPECT_TRUE(w->PaperGroup->exclusive());
  EXPECT_TRUE(w->OKButton->isDefault());
  EXPECT_FALSE(w->ResetButton->isDefault());
  EXPECT_EQ(w->ResetButton->toolTip(), QStringLiteral("Restore Default Values"));
  const struct {
    QWidget* control;
    QRect place;
  } places[] = {{w->TMField, {68, 48, 80, 22}},   {w->RMField, {68, 150, 80, 22}}, {w->TMArrows, {153, 48, 13, 23}},
                {w->RMArrows, {153, 150, 13, 23}}, {w->OKButton, {298, 190, 68, 20}}, {w->CancelButton, {218, 190, 68, 20}},
                {w->ResetButton, {74, 190, 68, 20}}, {w->UKRadioButton, {210, 83, 149, 20}}};
  for (const auto& p : places) EXPECT_EQ(p.control->geometry(), p.place) << p.control->objectName().toStdString();

  EXPECT_EQ(texts(), (QStringList{inches("0.88"), inches("0.88"), inches("0.75"), inches("0.75")}));
  EXPECT_TRUE(w->USRadioButton->isChecked());
  EXPECT_FALSE(w->UKRadioButton->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), w->TMField);
  EXPECT_EQ(w->marginField, w->TMField);
  EXPECT_EQ(w->TMField->SelLength, 5);
  EXPECT_FALSE(w->selectionTimer->isActive());

  const QStringList allowed = {"0.25", "0.38", "0.50", "0.63", "0.75", "0.88", "1.00", "1.13", "1.25", "1.38",
                               "1.50", "1.63", "1.75", "1.88", "2.00", "2.13", "2.25", "2.38", "2.50"};
  EXPECT_EQ(w->MarginArray, allowed);
  // Asking again while it is open gives the same dialog; a new one after closing loads afresh.
  EXPECT_EQ(LayoutWindow::instance(), w);
  w->close();
  settle();
  EXPECT_FALSE(LayoutWindow::exists());
  open();
  EXPECT_EQ(w->MarginArray, allowed);
}

TEST_F(LayoutWindowTest, StoredValuesShowNormalisedOnceTheTopFieldHasTheFocus) {
  const struct {
    const char* tm;
    const char* bm;
    const char* lm;
    const char* rm;
    const char* letter;
    QStringList shown;
    bool us;
  } cases[] = {
      {"1", "2.5", "0.3", "1.30", "1", {"1.00\"", "2.50\"", "0.30\"", "1.30\""}, true},
      {"", "abc", "9", "-1", "0", {"0.25\"", "0.25\"", "2.50\"", "0.25\""}, false},
      {"1.126", "0.", "2.51", "0.24", "", {"1.13\"", "0.25\"", "2.50\"", "0.25\""}, false},
      {"1.5\"", "\"\"", "1e3", "0.88", "yes", {"1.50\"", "0.25\"", "1.00\"", "0.88\""}, false},
  };
  for (const auto& c : cases) {
    prefs().PutString(QStringLiteral("TM"), QString::fromUtf8(c.tm));
    prefs().PutString(QStringLiteral("BM"), QString::fromUtf8(c.bm));
    prefs().PutString(QStringLiteral("LM"), QString::fromUtf8(c.lm));
    prefs().PutString(QStringLiteral("RM"), QString::fromUtf8(c.rm));
    prefs().PutString(QStringLiteral("USLetter"), QString::fromUtf8(c.letter));
    open();
    EXPECT_EQ(texts(), c.shown) << c.tm;
    EXPECT_EQ(w->USRadioButton->isChecked(), c.us) << c.letter;
    EXPECT_NE(w->USRadioButton->isChecked(), w->UKRadioButton->isChecked());
    EXPECT_EQ(w->TMField->SelLength, int(w->TMField->Text.size()));
    // Opening stores nothing.
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QString::fromUtf8(c.tm));
    delete w;
  }
}

TEST_F(LayoutWindowTest, ArrowsStepAlongTheAllowedMarginsAndSelectTheField) {
  open();
  const struct {
    const char* before;
    const char* up;
    const char* down;
  } cases[] = {
      {"0.88\"", "1.00", "0.75"}, {"1.30\"", "1.38", "1.25"}, {"0.25\"", "0.38", "0.25"}, {"2.50\"", "2.50", "2.38"},
      {"3.00\"", "2.50", "2.50"}, {"0.10\"", "0.25", "0.25"}, {"", "0.25", "0.25"},         {"x\"", "0.25", "0.25"},
      {"2.4", "2.50", "2.38"},
  };
  const QList<UpDownArrows*> arrows = {w->TMArrows, w->BMArrows, w->LMArrows, w->RMArrows};
  for (int i = 0; i < 4; ++i) {
    for (const auto& c : cases) {
      for (const bool up : {true, false}) {
        // The keyboard elsewhere: the arrow brings it into the field.
        field((i + 1) % 4)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        field(i)->setText(QString::fromUtf8(c.before), false);
        clickArrow(arrows.at(i), up);
        EXPECT_EQ(field(i)->Text, QLatin1String(up ? c.up : c.down) + kInch) << i << " " << c.before << " " << up;
        EXPECT_EQ(QApplication::focusWidget(), field(i));
        waitForSelectAll();
        EXPECT_EQ(field(i)->SelLength, int(field(i)->Text.size())) << c.before;
      }
    }
  }
}

TEST_F(LayoutWindowTest, EveryFieldIsNormalisedWhenAPaperButtonOrMarginFieldGainsTheFocus) {
  open();
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"1.", "1.00"}, {"1.3", "1.30"}, {"2.5", "2.50"}, {"2.51\"", "2.50"}, {"3", "2.50"},    {"0.2", "0.25"},
      {"0.", "0.25"}, {"", "0.25"},    {"\"", "0.25"},  {"1.30\"", "1.30"}, {"1\"2", "2.50"}, {"+1.5", "1.50"},
  };
  for (const auto& c : cases) {
    w->BMField->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    for (CanvasField* f : {w->TMField, w->LMField}) f->setText(QString::fromUtf8(c.before), false);
    // Onto a paper button: the fields are put right and the focus stays on the button.
    w->UKRadioButton->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->UKRadioButton);
    EXPECT_EQ(w->TMField->Text, QLatin1String(c.after) + kInch) << c.before;
    // Into a margin field: likewise, and the field keeps the focus.
    w->LMField->setText(QString::fromUtf8(c.before), false);
    w->RMField->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->RMField);
    EXPECT_EQ(w->marginField, w->RMField);
    EXPECT_EQ(w->LMField->Text, QLatin1String(c.after) + kInch) << c.before;
  }
}

TEST_F(LayoutWindowTest, TypedKeysFollowTheMarginRules) {
  open();
  const struct {
    const char* before;
    int selStart, selLength;
    Qt::Key key;
    const char* after;
    int caret;  // SelStart afterwards
  } cases[] = {
      // A digit over an empty or whole text starts "d." with the caret before the inch mark.
      {"", 1, 0, Qt::Key_1, "1.\"", 3},
      {"0.88\"", 1, 5, Qt::Key_7, "7.\"", 3},
      // A digit elsewhere goes in at the caret, within five characters.
      {"1.\"", 3, 0, Qt::Key_2, "1.2\"", 4},
      {"1.25\"", 5, 0, Qt::Key_3, "1.25\"", 5},
      // The point.
      {"", 1, 0, Qt::Key_Period, "0.", 3},
      {"1\"", 2, 0, Qt::Key_Period, "1.\"", 3},
      {"1.00\"", 1, 5, Qt::Key_Period, "0.", 3},
      {"1.00\"", 1, 2, Qt::Key_Period, ".00\"", 2},
      {"1.00\"", 5, 0, Qt::Key_Period, "1.00\"", 5},
      {"1.00\"", 3, 2, Qt::Key_Period, "1.00\"", 3},
      // The inch mark.
      {"", 1, 0, Qt::Key_QuoteDbl, "0.\"", 4},
      {"1.5", 4, 0, Qt::Key_QuoteDbl, "1.5\"", 5},
      {"1.5\"", 1, 4, Qt::Key_QuoteDbl, "0.\"", 4},
      {"1.5\"", 3, 2, Qt::Key_QuoteDbl, "1.\"", 4},
      {"1.5\"", 3, 0, Qt::Key_QuoteDbl, "1.5\"", 3},
      // Editing keys pass; letters, space and Up and Down do not.
      {"1.50\"", 5, 0, Qt::Key_Backspace, "1.5\"", 4},
      {"1.50\"", 1, 0, Qt::Key_Delete, ".50\"", 1},
      {"1.50\"", 3, 0, Qt::Key_Left, "1.50\"", 2},
      {"1.50\"", 3, 0, Qt::Key_Right, "1.50\"", 4},
      {"1.50\"", 3, 0, Qt::Key_Home, "1.50\"", 1},
      {"1.50\"", 3, 0, Qt::Key_End, "1.50\"", 6},
      {"1.50\"", 3, 0, Qt::Key_A, "1.50\"", 3},
      {"1.50\"", 3, 0, Qt::Key_Space, "1.50\"", 3},
      {"1.50\"", 3, 0, Qt::Key_Minus, "1.50\"", 3},
      {"1.50\"", 3, 0, Qt::Key_Up, "1.50\"", 3},
      {"1.50\"", 3, 0, Qt::Key_Down, "1.50\"", 3},
  };
  for (const auto& c : cases) {
    place(w->LMField, QString::fromUtf8(c.before), c.selStart, c.selLength);
    QTest::keyClick(w->LMField, c.key);
    QApplication::processEvents();
    EXPECT_EQ(w->LMField->Text, QString::fromUtf8(c.after)) << c.before << " key " << c.key;
    EXPECT_EQ(w->LMField->SelStart, c.caret) << c.before << " key " << c.key;
    EXPECT_EQ(QApplication::focusWidget(), w->LMField);
  }
  // Typing 1, 2, 5 into a whole selection gives 1.25 and the inch mark.
  place(w->TMField, inches("0.88"), 1, 5);
  QTest::keyClicks(w->TMField, QStringLiteral("125"));
  EXPECT_EQ(w->TMField->Text, inches("1.25"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LayoutWindowTest, TabMovesOnAndSelectsTheFieldEntered) {
  open();
  QTest::keyClick(w->TMField, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->BMField);
  waitForSelectAll();
  EXPECT_EQ(w->BMField->SelLength, 5);
  EXPECT_EQ(w->TMField->Text, inches("0.88"));
  // Past the last margin the paper buttons take it; nothing is selected there, and the next
  // margin field entered is selected whole.
  QTest::keyClick(w->BMField, Qt::Key_Tab);
  QTest::keyClick(w->LMField, Qt::Key_Tab);
  QTest::keyClick(w->RMField, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->USRadioButton);
  QTest::keyClick(w->USRadioButton, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), w->RMField);
  waitForSelectAll();
  EXPECT_EQ(w->RMField->SelLength, 5);
}

TEST_F(LayoutWindowTest, AClickInAMarginFieldPlacesTheCaretEvenWithASelectAllPending) {
  open();
  w->selectionTimer->start();
  const QPoint at(w->BMField->width() - 8, w->BMField->height() / 2);
  QTest::mousePress(w->BMField, Qt::LeftButton, {}, at);
  QTest::qWait(30);
  QTest::mouseRelease(w->BMField, Qt::LeftButton, {}, at);
  QTest::qWait(20);
  EXPECT_EQ(QApplication::focusWidget(), w->BMField);
  EXPECT_EQ(w->BMField->SelLength, 0);
  EXPECT_FALSE(w->MouseDown);
  EXPECT_FALSE(w->selectionTimer->isActive());
}

TEST_F(LayoutWindowTest, OkRefusesTheFirstMarginOutOfRangeAndStoresNothing) {
  const struct {
    QStringList typed;  // top, bottom, left, right
    int offender;       // -1: accepted
  } cases[] = {
      {{"0.25", "2.50", "0.25", "2.50"}, -1},
      {{"0.88", "0.88", "0.43", "1.3"}, -1},
      {{"0.24", "0.88", "0.75", "2.51"}, 0},
      {{"0.88", "2.51", "0.75", "0.75"}, 1},
      {{"0.88", "0.88", "3.5", "9"}, 2},
      {{"0.88", "0.88", "0.75", "0.1"}, 3},
      {{"0.88", "", "0.75", "0.75"}, 1},
  };
  for (const auto& c : cases) {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    prefs().PutBoolean(QStringLiteral("USLetter"), true);
    messages.clear();
    open();
    QTest::mouseClick(w->UKRadioButton, Qt::LeftButton);
    // Texts as a writer leaves them in the fields, none normalised since.
    for (int i = 0; i < 4; ++i) field(i)->setText(c.typed.at(i), false);
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
    settle();
    if (c.offender < 0) {
      EXPECT_TRUE(messages.isEmpty()) << c.typed.join(QLatin1Char(' ')).toStdString();
      EXPECT_FALSE(LayoutWindow::exists());
      const char* keys[] = {"TM", "BM", "LM", "RM"};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(prefs().GetString(QLatin1String(keys[i])), c.typed.at(i));
      EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("USLetter")));
      continue;
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0), QStringLiteral("Margin Value Invalid|Please enter a margin value greater than 0.25\" and "
                                             "less than 2.50\"."));
    ASSERT_TRUE(LayoutWindow::exists());
    CanvasField* f = field(c.offender);
    EXPECT_EQ(QApplication::focusWidget(), f) << c.offender;
    EXPECT_EQ(f->SelLength, int(f->Text.size())) << c.offender;
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("0.88"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("LM")), QStringLiteral("0.75"));
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("USLetter")));
    delete w;
  }
}

TEST_F(LayoutWindowTest, ResetPutsTheDefaultMarginsBackAndKeepsThePaper) {
  prefs().PutString(QStringLiteral("TM"), QStringLiteral("1.50"));
  prefs().PutString(QStringLiteral("RM"), QStringLiteral("2.00"));
  prefs().PutBoolean(QStringLiteral("USLetter"), false);
  open();
  QTest::mouseClick(w->ResetButton, Qt::LeftButton);
  EXPECT_EQ(texts(), (QStringList{inches("0.88"), inches("0.88"), inches("0.75"), inches("0.75")}));
  EXPECT_TRUE(w->UKRadioButton->isChecked());
  EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.50"));
  // Escape is Cancel: nothing stored, the next opening shows the stored margins.
  QTest::keyClick(w->TMField, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(LayoutWindow::exists());
  EXPECT_EQ(prefs().GetString(QStringLiteral("RM")), QStringLiteral("2.00"));
  open();
  EXPECT_EQ(texts(), (QStringList{inches("1.50"), inches("0.88"), inches("0.75"), inches("2.00")}));
  EXPECT_TRUE(w->UKRadioButton->isChecked());
}

TEST_F(LayoutWindowTest, ReturnInAMarginFieldPressesOk) {
  open();
  QTest::keyClicks(w->TMField, QStringLiteral("1.5"));
  QTest::keyClick(w->TMField, Qt::Key_Return);
  settle();
  EXPECT_FALSE(LayoutWindow::exists());
  EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.5"));
}

}  // namespace
