// The small up-down arrows beside a numeric field: the upper half steps up, the lower half down,
// a held button repeats, the pointer over them is reported, and they never take the keyboard.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/UpDownArrows.h"

TEST(UpDownArrows, StepByHalfRepeatWhileHeldAndReportThePointer) {
  UpDownArrows arrows;
  arrows.resize(13, 23);
  arrows.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&arrows));
  int up = 0, down = 0, moves = 0;
  arrows.Up = [&](UpDownArrows*) { ++up; };
  arrows.Down = [&](UpDownArrows*) { ++down; };
  arrows.MouseMove = [&](UpDownArrows*, int, int) { ++moves; };

  const struct {
    const char* name;
    QPoint at;
    int up, down;
  } clicks[] = {{"upper half", {6, 3}, 1, 0}, {"lower half", {6, 20}, 0, 1}, {"just below the middle", {6, 12}, 0, 1}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.name);
    up = down = 0;
    QTest::mouseClick(&arrows, Qt::LeftButton, {}, c.at);
    EXPECT_EQ(up, c.up);
    EXPECT_EQ(down, c.down);
    EXPECT_EQ(arrows.pressed(), 0);
  }

  // Held down: one step at once, more after the first pause, none after the release.
  up = 0;
  QTest::mousePress(&arrows, Qt::LeftButton, {}, QPoint(6, 3));
  EXPECT_EQ(up, 1);
  EXPECT_EQ(arrows.pressed(), 1);
  for (int i = 0; i < 100 && up < 2; ++i) QTest::qWait(50);
  EXPECT_GE(up, 2);
  QTest::mouseRelease(&arrows, Qt::LeftButton, {}, QPoint(6, 3));
  const int held = up;
  QTest::qWait(200);
  EXPECT_EQ(up, held);

  QTest::mouseMove(&arrows, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_GE(moves, 1);
  EXPECT_EQ(arrows.focusPolicy(), Qt::NoFocus);
}
