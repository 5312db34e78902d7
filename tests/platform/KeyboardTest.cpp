// The keyboard state by virtual key code: codes of Qt keys, and held keys and modifiers followed
// through the application event filter from real key events.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Keyboard.h"

namespace {

TEST(KeyboardCodes, QtKeysMapToTheProgramsVirtualKeyCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, 0},         {Qt::Key_B, Qt::NoModifier, 11},
      {Qt::Key_C, Qt::NoModifier, 8},         {Qt::Key_X, Qt::NoModifier, 7},
      {Qt::Key_V, Qt::NoModifier, 9},         {Qt::Key_I, Qt::NoModifier, 34},
      {Qt::Key_U, Qt::NoModifier, 32},        {Qt::Key_0, Qt::NoModifier, 29},
      {Qt::Key_3, Qt::NoModifier, 20},        {Qt::Key_NumberSign, Qt::ShiftModifier, 20},
      {Qt::Key_9, Qt::NoModifier, 25},        {Qt::Key_3, Qt::KeypadModifier, 85},
      {Qt::Key_9, Qt::KeypadModifier, 92},    {Qt::Key_Plus, Qt::KeypadModifier, 69},
      {Qt::Key_Minus, Qt::KeypadModifier, 78}, {Qt::Key_Minus, Qt::NoModifier, 27},
      {Qt::Key_F1, Qt::NoModifier, 122},      {Qt::Key_F12, Qt::NoModifier, 111},
      {Qt::Key_Control, Qt::NoModifier, 55},  {Qt::Key_Alt, Qt::NoModifier, 58},
      {Qt::Key_Shift, Qt::NoModifier, 56},    {Qt::Key_Left, Qt::NoModifier, 123},
      {Qt::Key_unknown, Qt::NoModifier, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Keyboard::virtualKeyCode(c.key, c.modifiers), c.code) << std::hex << c.key;
}

class KeyboardState : public ::testing::Test {
 protected:
  void SetUp() override {
    Keyboard::install();
    Keyboard::clear();
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  }
  void TearDown() override { Keyboard::clear(); }
  // One event as a keyboard delivers it, the modifiers held at that moment included.
  void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, key, modifiers);
    QCoreApplication::sendEvent(&edit, &event);
  }
  QLineEdit edit;
};

TEST_F(KeyboardState, HeldKeysFollowPressesAndReleases) {
  QTest::keyPress(&edit, Qt::Key_B);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(11));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(34));
  QTest::keyPress(&edit, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(69));
  QTest::keyRelease(&edit, Qt::Key_B);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(11));
  EXPECT_TRUE(Keyboard::AsyncKeyDown(69));
  QTest::keyRelease(&edit, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(69));
}

TEST_F(KeyboardState, CommandIsCtrlAndOptionIsAlt) {
  send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  EXPECT_TRUE(Keyboard::AsyncCommandKey());
  EXPECT_FALSE(Keyboard::AsyncOptionKey());
  send(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
  EXPECT_TRUE(Keyboard::AsyncOptionKey());
  EXPECT_TRUE(Keyboard::AsyncCommandKey());
  send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(Keyboard::AsyncCommandKey());
  EXPECT_TRUE(Keyboard::AsyncOptionKey());
  send(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_FALSE(Keyboard::AsyncOptionKey());
  // A click with modifiers leaves nothing held behind.
  QTest::keyClick(&edit, Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  EXPECT_FALSE(Keyboard::AsyncCommandKey());
  EXPECT_FALSE(Keyboard::AsyncKeyDown(1));
}

TEST_F(KeyboardState, ClearForgetsEveryHeldKey) {
  QTest::keyPress(&edit, Qt::Key_Shift);
  QTest::keyPress(&edit, Qt::Key_V, Qt::ShiftModifier);
  ASSERT_TRUE(Keyboard::AsyncShiftKey());
  Keyboard::clear();
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  EXPECT_FALSE(Keyboard::AsyncKeyDown(9));
}

}  // namespace

TEST(KeyboardCodes, EditingKeysBecomeTheirKeyCharacters) {
  const struct {
    int key;
    const char* text;
    int code;
  } cases[] = {{Qt::Key_Return, "\r", 13}, {Qt::Key_Enter, "\r", 3},  {Qt::Key_Tab, "\t", 9},
               {Qt::Key_Backtab, "", 9},   {Qt::Key_Backspace, "", 8}, {Qt::Key_Delete, "", 127},
               {Qt::Key_Home, "", 1},      {Qt::Key_End, "", 4},       {Qt::Key_Left, "", 28},
               {Qt::Key_Right, "", 29},    {Qt::Key_Up, "", 30},       {Qt::Key_Down, "", 31}};
  for (const auto& c : cases) EXPECT_EQ(Keyboard::keyText(c.key, QString::fromLatin1(c.text)), QString(QChar(c.code)));
  EXPECT_EQ(Keyboard::keyText(Qt::Key_A, QStringLiteral("a")), QStringLiteral("a"));
  EXPECT_EQ(Keyboard::keyText(Qt::Key_Shift, QString()), QString());
}
