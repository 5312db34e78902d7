#pragma once
// How a timer runs, by the numbers a timer has always stored as its mode: off, once after its
// period, or again every period.

namespace TimerMode {
constexpr int Off = 0, Single = 1, Multiple = 2;
}  // namespace TimerMode
