#pragma once
// Draws of the game's chance, written as the draw they make.

namespace brambix::testing {

// The u that makes a draw come out as n (1 to 10): the middle of n's tenth of [0, 1).
constexpr double UForDraw(int n) { return (n - 0.5) / 10.0; }

}  // namespace brambix::testing
