#include "random.h"

#include <bit>
#include <chrono>

namespace brambix {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

TimeOfDayClock SystemTimeOfDay() {
  return [] {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    return duration<double>(sinceMidnight).count();
  };
}

void MixingSource::Reseed(double clockValue) {
  state_ ^= std::bit_cast<std::uint64_t>(clockValue);
  SplitMix(state_);
}

double MixingSource::Next() {
  // The top 53 bits as a fraction: exactly representable, always below 1.
  return static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53;
}

int Randomizer::DrawOneToTen() {
  ++draws_;
  source_.Reseed(clock_());
  const double u = source_.Next();
  // A source that breaks its promise of 0 <= u < 1 must still yield 1 to 10: the value is brought
  // into range before the conversion, which is undefined for NaN or for anything past int's range.
  if (!(u >= 0.0)) return 1;  // NaN too
  if (u >= 1.0) return 10;
  return 1 + static_cast<int>(10.0 * u);
}

}  // namespace brambix
