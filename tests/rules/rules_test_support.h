#pragma once
// Stand-ins for the game's chance and clock, and readable names for its values in test output.

#include <QtTest>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "draws.h"
#include "items.h"
#include "random.h"

namespace brambix {

// Found by QCOMPARE through argument-dependent lookup, so failures name the values.
inline char* toString(BoxId box) {
  return qstrdup(QByteArray(BoxName(box).data(), static_cast<qsizetype>(BoxName(box).size())));
}
inline char* toString(Side side) { return qstrdup(side == Side::first ? "first" : "second"); }
inline char* toString(ItemKind kind) {
  constexpr const char* names[] = {"star", "POW", "skull", "eye", "smile", "goomba"};
  return qstrdup(names[static_cast<std::size_t>(kind)]);
}
inline char* toString(GameResult result) {
  constexpr const char* names[] = {"firstWins", "secondWins", "tie"};
  return qstrdup(names[static_cast<std::size_t>(result)]);
}
inline char* toString(const std::optional<GameResult>& result) {
  return result ? toString(*result) : qstrdup("nothing");
}
inline char* toString(const std::vector<BoxId>& boxes) {
  QByteArray text = "{";
  for (const BoxId box : boxes) {
    if (text.size() > 1) text += ", ";
    text += QByteArray(BoxName(box).data(), static_cast<qsizetype>(BoxName(box).size()));
  }
  return qstrdup(text + "}");
}

namespace testing {

struct ScriptSpent : std::logic_error {
  ScriptSpent() : std::logic_error("the scripted source was asked for more values than it holds") {}
};

// Hands out a fixed list of values and records every clock value it was re-seeded with.
class ScriptedSource final : public UniformSource {
 public:
  explicit ScriptedSource(std::vector<double> values) : values_(std::move(values)) {}

  static ScriptedSource OfDraws(std::initializer_list<int> draws) {
    std::vector<double> values;
    for (int n : draws) values.push_back(UForDraw(n));
    return ScriptedSource(std::move(values));
  }

  void Reseed(double clockValue) override { seeds_.push_back(clockValue); }
  double Next() override {
    if (used_ == values_.size()) throw ScriptSpent();
    return values_[used_++];
  }

  std::size_t Used() const { return used_; }
  std::size_t Size() const { return values_.size(); }
  const std::vector<double>& Seeds() const { return seeds_; }

 private:
  std::vector<double> values_;
  std::size_t used_ = 0;
  std::vector<double> seeds_;
};

// The clocks below give up after `readings` readings, so a draw loop that never ends fails
// the test instead of hanging it.
struct ClockBudgetSpent : std::runtime_error {
  ClockBudgetSpent() : std::runtime_error("the clock was read more often than any fair run needs") {}
};

// A clock that moves on by `step` seconds at every reading: a fixed, repeatable run of seeds.
inline TimeOfDayClock SteppingClock(double start, double step, std::size_t readings = 10'000'000) {
  return [now = start, step, readings, count = std::size_t{0}]() mutable {
    if (++count > readings) throw ClockBudgetSpent();
    const double reading = now;
    now += step;
    return reading;
  };
}

// A clock stuck inside one tick.
inline TimeOfDayClock FrozenClock(double value, std::size_t readings) {
  return [value, readings, count = std::size_t{0}]() mutable {
    if (++count > readings) throw ClockBudgetSpent();
    return value;
  };
}

}  // namespace testing
}  // namespace brambix
