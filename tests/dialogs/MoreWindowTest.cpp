// The Mores & Continueds dialog on its own: loading the nine settings, the label fields' keys,
// limit, undo history and selections, and what OK, Cancel and the close box store, through real
// keys and clicks on the shown dialog.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/MoreWindow.h"
#include "editor/CanvasField.h"
#include "platform/Keyboard.h"

namespace {

const char* const kSwitches[] = {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"};
const char* const kLabels[] = {"DBottomLabel", "DTopLabel", "SBottomLabel", "STopLabel"};

class MoreWindowTest : public DialogTest<MoreWindow> {
 protected:
  QList<CanvasField*> fields() const { return {w->DBottomField, w->DTopField, w->SBottomField, w->STopField}; }
  QList<QCheckBox*> boxes() const {
    return {w->DPageBottomCheckbox, w->DPageTopCheckbox, w->SPageBottomCheckbox, w->SPageTopCheckbox,
            w->SContinuedCheckbox};
  }
  QStringList stored() {
    QStringList out;
    for (const char* k : kSwitches) out << prefs().GetString(QLatin1String(k));
    for (const char* k : kLabels) out << prefs().GetString(QLatin1String(k));
    return out;
  }
  void focus(CanvasField* f) {
    f->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f);
  }

  // Events, then the deletion of a dialog that closed.
  static void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(MoreWindowTest, OpensWithTheStoredSettings) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Mores & Continueds"));
  EXPECT_EQ(w->size(), QSize(377, 296));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->OKButton->isDefault());
  const QStringList captions = {"Bottom of Page", "Top of Next Page", "Bottom of Page", "Top of Next Page",
                                "CONTINUED (#)"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(boxes().at(i)->text(), captions.at(i));
    EXPECT_TRUE(boxes().at(i)->isChecked()) << i;
  }
  const QStringList labels = {"(MORE)", "(cont'd)", "(CONTINUED)", "CONTINUED:"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(fields().at(i)->Text, labels.at(i));
    EXPECT_EQ(fields().at(i)->Limit, 14);
    EXPECT_EQ(fields().at(i)->AcceptTabs, i == 3);
    EXPECT_TRUE(fields().at(i)->Undoable);
  }
  EXPECT_EQ(w->StaticText1->text(), QStringLiteral("Dialogue Breaks"));
  EXPECT_EQ(w->StaticText2->text(), QStringLiteral("Scene Breaks"));
  EXPECT_EQ(w->SContinuedCheckbox->geometry(), QRect(28, 230, 144, 20));
  EXPECT_EQ(w->STopField->geometry(), QRect(227, 198, 140, 22));
  EXPECT_EQ(w->OKButton->geometry(), QRect(299, 262, 68, 20));
  EXPECT_EQ(MoreWindow::instance(), w);

  // Unticked and odd values load as stored; an absent label is an empty field.
  prefs().PutString(QStringLiteral("DialogueTop"), QStringLiteral("0"));
  prefs().PutString(QStringLiteral("SceneTop"), QStringLiteral("x"));
  prefs().PutString(QStringLiteral("STopLabel"), QString());
  prefs().PutString(QStringLiteral("DTopLabel"), QStringLiteral("A label longer than fourteen"));
  delete w;
  open();
  EXPECT_FALSE(w->DPageTopCheckbox->isChecked());
  EXPECT_FALSE(w->SPageTopCheckbox->isChecked());
  EXPECT_TRUE(w->SContinuedCheckbox->isChecked());
  EXPECT_EQ(w->STopField->Text, QString());
  EXPECT_EQ(w->DTopField->Text, QStringLiteral("A label longer than fourteen"));
}

TEST_F(MoreWindowTest, ReturnAndTabMoveBetweenTheLabelFields) {
  open();
  const struct {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;  // a label field, or -1 for OK
  } cases[] = {
      {0, Qt::Key_Return, {}, 1},
      {1, Qt::Key_Return, {}, 2},
      {2, Qt::Key_Return, {}, 3},
      {3, Qt::Key_Return, {}, 0},
      {0, Qt::Key_Return, Qt::ShiftModifier, 1},
      {3, Qt::Key_Return, Qt::ShiftModifier, 0},
      {2, Qt::Key_Enter, Qt::KeypadModifier, 3},
      {0, Qt::Key_Tab, {}, 1},
      {1, Qt::Key_Tab, {}, 2},
      {2, Qt::Key_Tab, {}, 3},
      {3, Qt::Key_Tab, {}, 0},
      {3, Qt::Key_Backtab, Qt::ShiftModifier, 2},
  };
  for (const auto& c : cases) {
    focus(fields().at(c.from));
    const QString before = fields().at(c.from)->Text;
    if (c.modifiers & Qt::ShiftModifier) QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    if (c.modifiers & Qt::ShiftModifier) QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), fields().at(c.to)) << c.from << " key " << c.key;
    // The keys go into no label.
    EXPECT_EQ(fields().at(c.from)->Text, before);
    ASSERT_TRUE(MoreWindow::exists());
  }
}

TEST_F(MoreWindowTest, ALabelTakesFourteenCharactersTypedOrPasted) {
  open();
  focus(w->DBottomField);
  w->DBottomField->setSelection(1, int(w->DBottomField->Text.size()), true);
  QTest::keyClicks(w->DBottomField, QStringLiteral("ABCDEFGHIJKLMN"));
  EXPECT_EQ(w->DBottomField->Text, QStringLiteral("ABCDEFGHIJKLMN"));
  QTest::keyClicks(w->DBottomField, QStringLiteral("O"));
  EXPECT_EQ(w->DBottomField->Text, QStringLiteral("ABCDEFGHIJKLMN"));

  focus(w->SBottomField);
  w->SBottomField->setSelection(1, int(w->SBottomField->Text.size()), true);
  QApplication::clipboard()->setText(QStringLiteral("(CONTINUED-ON-NEXT-PAGE)"));
  QTest::keyClick(w->SBottomField, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->SBottomField->Text, QStringLiteral("(CONTINUED-ON-"));
  // Select All and Copy reach the label field with the keyboard too.
  QTest::keyClick(w->SBottomField, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w->SBottomField->SelLength, 14);
  QTest::keyClick(w->SBottomField, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("(CONTINUED-ON-"));
}

TEST_F(MoreWindowTest, LabelEditsUndoAndRedoInsideTheDialog) {
  open();
  focus(w->DTopField);
  w->DTopField->setSelection(1, int(w->DTopField->Text.size()), true);
  QTest::keyClicks(w->DTopField, QStringLiteral("(CONT'D)"));
  focus(w->STopField);
  w->STopField->setSelection(1, int(w->STopField->Text.size()), true);
  QTest::keyClick(w->STopField, Qt::Key_Backspace);
  EXPECT_EQ(w->STopField->Text, QString());
  EXPECT_TRUE(w->uMgr.HasUndo());

  QTest::keyClick(w->STopField, Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->STopField->Text, QStringLiteral("CONTINUED:"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->DTopField->Text, QStringLiteral("(cont'd)"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->DTopField->Text, QStringLiteral("(CONT'D)"));
  EXPECT_EQ(w->STopField->Text, QStringLiteral("CONTINUED:"));
  EXPECT_TRUE(w->uMgr.HasRedo());

  // A dialog opened again starts with an empty history and the stored labels.
  QTest::mouseClick(w->CancelButton, Qt::LeftButton);
  settle();
  EXPECT_FALSE(MoreWindow::exists());
  open();
  EXPECT_FALSE(w->uMgr.HasUndo());
  EXPECT_EQ(w->DTopField->Text, QStringLiteral("(cont'd)"));
}

TEST_F(MoreWindowTest, OnlyTheLabelFieldWithTheFocusShowsASelection) {
  open();
  focus(w->DBottomField);
  w->DBottomField->setSelection(1, 3, true);
  // Onto a check box: the field keeps showing its selection.
  w->SPageTopCheckbox->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(w->DBottomField->SelLength, 3);
  focus(w->SBottomField);
  w->SBottomField->setSelection(2, 4, true);
  EXPECT_EQ(w->DBottomField->SelLength, 0);
  focus(w->DBottomField);
  EXPECT_EQ(w->SBottomField->SelLength, 0);
}

TEST_F(MoreWindowTest, OkStoresTheNineSettingsAndMarksTheProjectOnlyForAChange) {
  const struct {
    const char* what;
    std::function<void(MoreWindow*)> edit;
    bool modified;
  } cases[] = {
      {"nothing", [](MoreWindow*) {}, false},
      {"a box unticked and ticked again",
       [](MoreWindow* m) {
         QTest::mouseClick(m->SPageBottomCheckbox, Qt::LeftButton);
         QTest::mouseClick(m->SPageBottomCheckbox, Qt::LeftButton);
       },
       false},
      {"a box unticked", [](MoreWindow* m) { QTest::mouseClick(m->SContinuedCheckbox, Qt::LeftButton); }, true},
      {"a label's letter case",
       [](MoreWindow* m) {
         m->DTopField->setFocus(Qt::MouseFocusReason);
         m->DTopField->setSelection(1, 8, true);
         QTest::keyClicks(m->DTopField, QStringLiteral("(CONT'D)"));
       },
       true},
      {"a label emptied",
       [](MoreWindow* m) {
         m->DBottomField->setFocus(Qt::MouseFocusReason);
         m->DBottomField->setSelection(1, 6, true);
         QTest::keyClick(m->DBottomField, Qt::Key_Delete);
       },
       true},
  };
  for (const auto& c : cases) {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    for (const bool before : {false, true}) {
      Methods::ProjectModified = before;
      open();
      c.edit(w);
      QStringList expected;
      for (QCheckBox* b : boxes()) expected << QLatin1String(b->isChecked() ? "1" : "0");
      for (CanvasField* f : fields()) expected << f->Text;
      QTest::mouseClick(w->OKButton, Qt::LeftButton);
      settle();
      EXPECT_FALSE(MoreWindow::exists()) << c.what;
      EXPECT_EQ(stored(), expected) << c.what;
      EXPECT_EQ(Methods::ProjectModified, before || c.modified) << c.what;
    }
  }
  EXPECT_EQ(prefs().GetString(QStringLiteral("DBottomLabel")), QString());
}

TEST_F(MoreWindowTest, CancelEscapeAndTheCloseBoxStoreNothing) {
  for (int road = 0; road < 3; ++road) {
    const QStringList before = stored();
    open();
    QTest::mouseClick(w->DPageBottomCheckbox, Qt::LeftButton);
    focus(w->STopField);
    w->STopField->setSelection(1, 10, true);
    QTest::keyClicks(w->STopField, QStringLiteral("GOES ON:"));
    if (road == 0)
      QTest::mouseClick(w->CancelButton, Qt::LeftButton);
    else if (road == 1)
      QTest::keyClick(w->DPageBottomCheckbox, Qt::Key_Escape);
    else
      w->close();
    settle();
    EXPECT_FALSE(MoreWindow::exists()) << road;
    EXPECT_EQ(stored(), before) << road;
    EXPECT_FALSE(Methods::ProjectModified);
  }
}

TEST_F(MoreWindowTest, TheLabelFieldsTakeTheDialogFontWhenTheSystemFontIsOff) {
  open();
  const QString layoutFont = w->DBottomField->TextFont;
  delete w;
  prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
  prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Times New Roman"));
  open();
  for (CanvasField* f : fields()) EXPECT_EQ(f->TextFont, QStringLiteral("Times New Roman"));
  EXPECT_NE(layoutFont, QStringLiteral("Times New Roman"));
}

}  // namespace
