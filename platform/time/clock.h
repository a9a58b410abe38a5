#pragma once
// Seconds on a clock that never jumps and never wraps at midnight.

#include <chrono>

namespace brambix {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double Seconds() const = 0;
};

class SteadyClock final : public MonotonicClock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace brambix
