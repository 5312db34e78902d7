// The scope question of Replace All in the scratch pad: what each way out leaves, that the dialog
// outlives its hiding so its caller can read the answer, and that every new dialog starts with
// "Current Note".
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TestSupport.h"
#include "dialogs/ReplaceAllWindow.h"

namespace {

class ReplaceAllWindowTest : public DialogTest<ReplaceAllWindow> {};

TEST_F(ReplaceAllWindowTest, OpensAsLaidOutWithoutACloseBox) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Replace All Options"));
  EXPECT_EQ(w->size(), QSize(168, 136));
  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(w->OKButton->isDefault());
  EXPECT_EQ(w->OKButton->text(), QStringLiteral("&OK"));
  EXPECT_EQ(w->CancelButton->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(w->CurrentRadioButton->text(), QStringLiteral("Current Note"));
  EXPECT_EQ(w->AllRadioButton->text(), QStringLiteral("All Notes"));
  EXPECT_TRUE(w->CurrentRadioButton->isChecked());
  EXPECT_EQ(w->CurrentRadioButton->parentWidget(), w->GroupBox1);
  EXPECT_TRUE(w->searchOption.isEmpty());
}

// Each way out, as a person takes it: the answer stays on the hidden dialog until it is closed.
TEST_F(ReplaceAllWindowTest, EachWayOutLeavesItsAnswer) {
  struct Case {
    const char* name;
    bool all;
    std::function<void(ReplaceAllWindow*)> leave;
    const char* answer;
  };
  const Case cases[] = {
      {"OK with Current Note", false, [](ReplaceAllWindow* d) { QTest::mouseClick(d->OKButton, Qt::LeftButton); }, "Current"},
      {"OK with All Notes", true, [](ReplaceAllWindow* d) { QTest::mouseClick(d->OKButton, Qt::LeftButton); }, "All"},
      {"Return with All Notes", true, [](ReplaceAllWindow* d) { QTest::keyClick(d, Qt::Key_Return); }, "All"},
      {"Cancel", true, [](ReplaceAllWindow* d) { QTest::mouseClick(d->CancelButton, Qt::LeftButton); }, "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    if (c.all) QTest::mouseClick(w->AllRadioButton, Qt::LeftButton);
    EXPECT_EQ(w->CurrentRadioButton->isChecked(), !c.all);
    c.leave(w);
    QApplication::processEvents();
    ASSERT_TRUE(ReplaceAllWindow::exists());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ReplaceAllWindow::instance(), w);
    EXPECT_EQ(w->searchOption, QString::fromLatin1(c.answer));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ReplaceAllWindow::exists());
  }
}

TEST_F(ReplaceAllWindowTest, EscapeLeavesTheQuestionOpen) {
  open();
  QTest::keyClick(w, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->searchOption.isEmpty());
}

// The caller's road: shown modally, answered, read and closed; the next asking starts afresh.
TEST_F(ReplaceAllWindowTest, AskingReadsTheAnswerAndClosesTheDialog) {
  testsupport::whenModal([](QWidget* d) {
    auto* q = qobject_cast<ReplaceAllWindow*>(d);
    ASSERT_NE(q, nullptr);
    QTest::mouseClick(q->AllRadioButton, Qt::LeftButton);
    QTest::mouseClick(q->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(ReplaceAllWindow::ask(), QStringLiteral("All"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ReplaceAllWindow::exists());

  bool current = false;
  testsupport::whenModal([&](QWidget* d) {
    auto* q = qobject_cast<ReplaceAllWindow*>(d);
    ASSERT_NE(q, nullptr);
    current = q->CurrentRadioButton->isChecked();
    QTest::mouseClick(q->CancelButton, Qt::LeftButton);
  });
  EXPECT_EQ(ReplaceAllWindow::ask(), QStringLiteral("Cancel"));
  EXPECT_TRUE(current);

  // A dialog that is gone before it was answered counts as Cancel.
  testsupport::whenModal([](QWidget* d) { delete d; });
  EXPECT_EQ(ReplaceAllWindow::ask(), QStringLiteral("Cancel"));
}

}  // namespace
