#pragma once
// The game's one random draw: a whole number from 1 to 10, the generator re-seeded from the
// time of day before every draw.

#include <cstdint>
#include <functional>
#include <utility>

namespace brambix {

// Seconds since midnight UTC, with their fraction.
using TimeOfDayClock = std::function<double()>;
TimeOfDayClock SystemTimeOfDay();

// A source of values u with 0 <= u < 1 that can be re-seeded with a clock value.
class UniformSource {
 public:
  virtual ~UniformSource() = default;
  virtual void Reseed(double clockValue) = 0;
  virtual double Next() = 0;
};

// Mixes each seed into its running state instead of replacing it, so that re-seeding with the
// same clock value (many draws inside one clock tick) never restarts the sequence.
class MixingSource final : public UniformSource {
 public:
  explicit MixingSource(std::uint64_t state = 0x9E3779B97F4A7C15ull) : state_(state) {}
  void Reseed(double clockValue) override;
  double Next() override;

 private:
  std::uint64_t state_;
};

class Randomizer {
 public:
  Randomizer(TimeOfDayClock clock, UniformSource& source) : clock_(std::move(clock)), source_(source) {}

  // Re-seed from the clock, then 1 + the whole part of 10u.
  int DrawOneToTen();

  // How many draws have been made; the benchmarks count draws per deal with it.
  std::uint64_t DrawCount() const { return draws_; }

 private:
  TimeOfDayClock clock_;
  UniformSource& source_;
  std::uint64_t draws_ = 0;
};

}  // namespace brambix
