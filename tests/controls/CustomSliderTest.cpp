// The mouse-up slider: one MouseUp (or one abort) for every press, whichever way the press ends,
// driven with real mouse events; the poller reads the button state the events left.
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/CustomSlider.h"
#include "platform/Mouse.h"

namespace {

class ZoomSlider : public CustomSlider {
 public:
  ZoomSlider() {
    setRange(50, 300);
    setValue(100);
    setSingleStep(1);
    setPageStep(1);
    setLiveScroll(true);
    resize(260, 30);
  }
  QPoint handle() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
  }
};

enum class End { Release, Tick, Move, Exit };

struct Recorder {
  explicit Recorder(CustomSlider& s) {
    s.ValueChanged = [this, &s] { values << s.value(); };
    s.MouseUp = [this](int x, int y, bool changed) { ups << std::make_tuple(x, y, changed); };
    s.MouseMove = [this](int, int) { ++moves; };
    s.MouseExit = [this] { ++exits; };
  }
  QList<int> values;
  QList<std::tuple<int, int, bool>> ups;
  int moves = 0, exits = 0;
};

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The button goes up where the slider does not hear of it (over another window, say).
void releaseUnheard(QWidget* w, QPoint at) {
  QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  Mouse::track(e);
}

TEST(CustomSlider, EachPressEndsOnceWithAMouseUpOrAnAbort) {
  struct Case {
    const char* name;
    bool live, allowAbort, ownerTakes;
    int moveBy;     // pixels the thumb is dragged, then dragged back when `back`
    bool back;
    bool outside;   // released above the control
    End end;
    bool aborted;   // expectations
    bool changed;
  };
  const Case cases[] = {
      {"live drag released inside", true, false, false, 60, false, false, End::Release, false, true},
      {"ended by the poller", true, false, false, 60, false, false, End::Tick, false, true},
      {"ended by a move", true, false, false, 60, false, false, End::Move, false, true},
      {"ended by leaving", true, false, false, 60, false, true, End::Exit, false, true},
      {"not live, no change", false, false, false, 0, false, false, End::Release, false, false},
      {"not live, no change, poller", false, false, false, 0, false, false, End::Tick, false, false},
      {"abort outside", true, true, false, 60, false, true, End::Release, true, false},
      {"abort outside, poller", true, true, false, 60, false, true, End::Tick, true, false},
      {"no abort allowed", true, false, false, 60, false, true, End::Release, false, true},
      {"back where it started", true, true, false, 60, true, true, End::Release, false, true},
      {"taken over by the owner", true, true, true, 60, false, true, End::Release, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mouse::clear();
    ZoomSlider slider;
    slider.setLiveScroll(c.live);
    slider.AllowAbort = c.allowAbort;
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    Recorder r(slider);
    bool offered = false;
    slider.MouseDown = [&](int, int) {
      offered = true;
      return c.ownerTakes;
    };
    const QPoint start = slider.handle();
    send(&slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(slider.isDown());
    EXPECT_EQ(slider.EndTimer()->isActive(), !c.ownerTakes);
    EXPECT_EQ(slider.HandleDrag, c.ownerTakes);
    QPoint at = start;
    for (int step = 1; step <= 3 && c.moveBy; ++step) {
      at = start + QPoint(c.moveBy * step / 3, 0);
      send(&slider, QEvent::MouseMove, at, Qt::LeftButton);
    }
    if (c.back) send(&slider, QEvent::MouseMove, at = start, Qt::LeftButton);
    EXPECT_EQ(r.moves, 0);  // moves during a press are not the owner's
    const int dragged = slider.value();
    if (!c.ownerTakes && c.moveBy && !c.back) {
      EXPECT_GT(dragged, 100);
    }
    if (c.ownerTakes) {
      EXPECT_EQ(dragged, 100);  // the slider leaves the thumb alone
    }
    const QPoint end = c.outside ? QPoint(at.x(), -40) : at;
    switch (c.end) {
      case End::Release:
        send(&slider, QEvent::MouseButtonRelease, end, Qt::NoButton);
        break;
      case End::Tick:
        releaseUnheard(&slider, end);
        slider.EndTimer()->Event_Action();
        break;
      case End::Move:
        releaseUnheard(&slider, end);
        send(&slider, QEvent::MouseMove, end, Qt::NoButton);
        break;
      case End::Exit: {
        releaseUnheard(&slider, end);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&slider, &leave);
        break;
      }
    }
    // The release the slider hears late, and a stray tick, change nothing more.
    if (c.end != End::Release) send(&slider, QEvent::MouseButtonRelease, end, Qt::NoButton);
    slider.EndTimer()->Event_Action();

    EXPECT_FALSE(slider.isDown());
    EXPECT_FALSE(slider.EndTimer()->isActive());
    EXPECT_FALSE(slider.HandleDrag);
    EXPECT_EQ(slider.changed(), c.changed);
    if (c.aborted) {
      EXPECT_TRUE(r.ups.isEmpty());
      EXPECT_EQ(slider.value(), 100);
      ASSERT_FALSE(r.values.isEmpty());
      EXPECT_EQ(r.values.last(), 100);  // the owner sees the value put back
    } else {
      ASSERT_EQ(r.ups.size(), 1);
      EXPECT_EQ(r.ups[0], std::make_tuple(end.x(), end.y(), c.changed));
      EXPECT_EQ(slider.inControlRect, !c.outside);
      EXPECT_EQ(slider.value(), c.back ? 100 : dragged);
    }
    if (!c.live && !c.moveBy) {
      EXPECT_TRUE(r.values.isEmpty());
    }
    if (c.live && c.moveBy && !c.ownerTakes) {
      EXPECT_GE(r.values.size(), 2);
    }
  }
}

TEST(CustomSlider, ProgramChangesAndIdleMovesReachTheOwnerAsGiven) {
  Mouse::clear();
  ZoomSlider slider;
  slider.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
  EXPECT_EQ(slider.InitialValue, 100);
  Recorder r(slider);

  // Set: silent, and InitialValue follows; the same value does nothing.
  slider.Set(120);
  EXPECT_EQ(slider.value(), 120);
  EXPECT_EQ(slider.InitialValue, 120);
  slider.InitialValue = 7;
  slider.Set(120);
  EXPECT_EQ(slider.InitialValue, 7);
  slider.InitialValue = 120;
  EXPECT_TRUE(r.values.isEmpty());

  // RemoteUpdate: ValueChanged when it differs from InitialValue, then a finished press, never aborted.
  slider.AllowAbort = true;
  slider.RemoteUpdate(150);
  EXPECT_EQ(r.values, QList<int>{150});
  ASSERT_EQ(r.ups.size(), 1);
  EXPECT_EQ(r.ups[0], std::make_tuple(-99999, -99999, true));
  EXPECT_FALSE(slider.inControlRect);
  EXPECT_EQ(slider.value(), 150);
  EXPECT_EQ(slider.InitialValue, 120);
  slider.RemoteUpdate(150);
  EXPECT_EQ(r.ups.size(), 1);
  slider.RemoteUpdate(120);  // back to InitialValue: no ValueChanged, still a MouseUp
  EXPECT_EQ(r.values.size(), 1);
  EXPECT_EQ(r.ups.size(), 2);

  // Setting Value counts as a user change; InitialValue stays.
  slider.setValue(130);
  EXPECT_EQ(r.values.last(), 130);
  EXPECT_EQ(slider.InitialValue, 120);
  slider.setLiveScroll(false);
  slider.setValue(120);  // not live and equal to InitialValue: not reported
  EXPECT_EQ(r.values.last(), 130);

  // Idle moves and exits reach the owner.
  send(&slider, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&slider, &leave);
  EXPECT_EQ(r.moves, 1);
  EXPECT_EQ(r.exits, 1);

  // A press tracked by the slider: moves and exits with the button down are dropped, and so is a
  // tick that finds the button still down.
  send(&slider, QEvent::MouseButtonPress, slider.handle(), Qt::LeftButton);
  send(&slider, QEvent::MouseMove, slider.handle() + QPoint(1, 0), Qt::LeftButton);
  QApplication::sendEvent(&slider, &leave);
  slider.EndTimer()->Event_Action();
  EXPECT_TRUE(slider.isDown());
  EXPECT_TRUE(slider.EndTimer()->isActive());
  EXPECT_EQ(r.moves, 1);
  EXPECT_EQ(r.exits, 1);
  EXPECT_EQ(r.ups.size(), 2);
  send(&slider, QEvent::MouseButtonRelease, slider.handle(), Qt::NoButton);
  EXPECT_EQ(r.ups.size(), 3);

  // A tick without an owner turns the timer off.
  slider.EndTimer()->start();
  slider.EndTimer()->Event_Action();
  EXPECT_FALSE(slider.EndTimer()->isActive());
}

}  // namespace
