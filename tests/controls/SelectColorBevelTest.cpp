// The colour button: its text form, the square it draws and what a click with the picker does.
#include <QTest>
#include <gtest/gtest.h>

#include "controls/SelectColorBevel.h"

namespace {

TEST(SelectColorBevel, TextFormReadsAnythingAndWritesUpperCaseHex) {
  struct Case {
    const char* text;
    int r, g, b;
  } cases[] = {
      {"&h808080", 128, 128, 128}, {"&hFF0a1B", 255, 10, 27}, {"&h000000", 0, 0, 0},
      {"&hFF", 255, 0, 0},         {"", 0, 0, 0},             {"&hZZ10zz", 0, 16, 0},
      {"&h1Z2Y3X", 1, 2, 3},       {"xxABCDEF99", 171, 205, 239}, {"&h-1ff01", 0, 255, 1},
  };
  SelectColorBevel button;
  for (const Case& c : cases) {
    button.SetColor(Qt::white);
    button.SetColorFromString(QString::fromLatin1(c.text));
    EXPECT_EQ(button.GetColor(), QColor(c.r, c.g, c.b)) << c.text;
  }
  button.SetColor(QColor(128, 128, 128));
  EXPECT_EQ(button.GetColorAsString(), QStringLiteral("&h808080"));
  button.SetColor(QColor(10, 171, 0));
  EXPECT_EQ(button.GetColorAsString(), QStringLiteral("&h0AAB00"));
}

TEST(SelectColorBevel, TheSquareHasTwoDarkerRings) {
  SelectColorBevel button;
  button.resize(50, 22);
  button.SetColor(QColor(255, 100, 10));
  const QImage square = button.colorRect();
  ASSERT_EQ(square.size(), QSize(42, 14));
  EXPECT_EQ(QColor(square.pixel(0, 0)), QColor(204, 80, 8));
  EXPECT_EQ(QColor(square.pixel(1, 1)), QColor(229, 90, 9));
  EXPECT_EQ(QColor(square.pixel(2, 2)), QColor(255, 100, 10));
  EXPECT_EQ(QColor(square.pixel(41, 13)), QColor(204, 80, 8));
  EXPECT_EQ(SelectColorBevel::SaveTempPicture(square).pixel(20, 7), square.pixel(20, 7));
}

TEST(SelectColorBevel, AClickRaisesColorChangedOnlyForADifferentConfirmedColour) {
  struct Case {
    const char* name;
    QColor answer;  // invalid: the picker was cancelled
    bool changed;
  } cases[] = {{"other", QColor(1, 2, 3), true}, {"same", QColor(9, 9, 9), false}, {"cancelled", QColor(), false}};
  for (const Case& c : cases) {
    SelectColorBevel button;
    button.resize(50, 22);
    button.SetColor(QColor(9, 9, 9));
    int actions = 0, changes = 0;
    bool downWhilePicking = false;
    button.Action = [&](SelectColorBevel*) { ++actions; };
    button.ColorChanged = [&](SelectColorBevel*) { ++changes; };
    SelectColorBevel::pickColor = [&](const QColor& current, QWidget*) {
      EXPECT_EQ(current, QColor(9, 9, 9));
      downWhilePicking = button.isDown();
      return c.answer;
    };
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(actions, 1) << c.name;
    EXPECT_EQ(changes, c.changed ? 1 : 0) << c.name;
    EXPECT_EQ(button.GetColor(), c.changed ? c.answer : QColor(9, 9, 9)) << c.name;
    EXPECT_TRUE(downWhilePicking) << c.name;
    EXPECT_FALSE(button.isDown()) << c.name;
  }
  SelectColorBevel::pickColor = nullptr;
}

}  // namespace
