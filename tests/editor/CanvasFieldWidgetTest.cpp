// The editor as a widget on screen: it opens when shown, takes keys and the focus, and raises its
// events to the host.
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TestSupport.h"

namespace {

class CanvasFieldWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    testsupport::loadKnownFonts();
    auto* layout = new QVBoxLayout(&host);
    field = new TestField;
    other = new TestField;
    layout->addWidget(field);
    layout->addWidget(other);
    field->Multiline = true;
    field->SelChange = [this](CanvasField*) { events << QStringLiteral("SelChange"); };
    field->GotFocus = [this](CanvasField*) { events << QStringLiteral("GotFocus"); };
    field->LostFocus = [this](CanvasField*) { events << QStringLiteral("LostFocus"); };
    field->KeyDown = [this](CanvasField*, const QString&) { events << QStringLiteral("KeyDown"); };
    field->TextChange = [this](CanvasField*) { ++textChanges; };
    host.resize(400, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
  }

  void focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  // Declared before the host: closing the host raises LostFocus into them.
  QStringList events;
  int textChanges = 0;
  QWidget host;
  TestField* field = nullptr;
  TestField* other = nullptr;
};

TEST_F(CanvasFieldWidgetTest, ShowingOpensTheEditor) {
  EXPECT_TRUE(field->isOpened());
  EXPECT_EQ(field->propsUBound(), 1);
  EXPECT_EQ(field->focusPolicy(), Qt::StrongFocus);
}

TEST_F(CanvasFieldWidgetTest, TypedKeysKeepOneRecordPerCharacter) {
  focus(field);
  QTest::keyClicks(field, QStringLiteral("Hi"));
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClicks(field, QStringLiteral("Box"));
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->Text, QStringLiteral("Hi\rBo"));
  expectModelInvariant(*field);
  EXPECT_EQ(field->SelStart, 6);
  EXPECT_EQ(textChanges, 7);
  EXPECT_EQ(field->lines, 2);
}

TEST_F(CanvasFieldWidgetTest, RefusedKeysChangeNothing) {
  field->KeyNotValid = [](CanvasField*, const QString& key) { return key.at(0).isDigit(); };
  focus(field);
  events.clear();
  QTest::keyClicks(field, QStringLiteral("a1b"));
  EXPECT_EQ(field->Text, QStringLiteral("ab"));
  EXPECT_EQ(events.count(QStringLiteral("KeyDown")), 2);
  EXPECT_FALSE(field->Event_KeyDown(QStringLiteral("7")));
}

TEST_F(CanvasFieldWidgetTest, FocusMakesTheWorkingEditor) {
  focus(other);
  events.clear();
  focus(field);
  EXPECT_EQ(events, QStringList({"SelChange", "GotFocus"}));
  EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, field);
  EXPECT_EQ(CanvasFieldGlobals::ActiveCanvasField, field);

  field->OverType = true;
  focus(other);
  EXPECT_EQ(events.last(), QStringLiteral("LostFocus"));
  EXPECT_FALSE(field->OverType);
  EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, other);
}

TEST_F(CanvasFieldWidgetTest, ReturnInAOneLineEditorEndsInput) {
  int changes = 0;
  other->ChangeField = [&](CanvasField*) { ++changes; };
  focus(other);
  QTest::keyClicks(other, QStringLiteral("abc"));
  QTest::keyClick(other, Qt::Key_Return);
  EXPECT_EQ(other->Text, QStringLiteral("abc"));
  EXPECT_EQ(changes, 1);
}

TEST_F(CanvasFieldWidgetTest, DestroyedEditorLeavesNoWorkingEditor) {
  focus(field);
  ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField, field);
  delete field;
  field = nullptr;
  EXPECT_TRUE(CanvasFieldGlobals::WorkingCanvasField.isNull() ||
              CanvasFieldGlobals::WorkingCanvasField == other);
}

}  // namespace
