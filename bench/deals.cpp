// Draws per deal with the clock standing still: every draw of a deal re-seeds from the same
// clock value, as when a whole deal falls inside one tick of the time of day. A source that
// restarted its sequence on the same seed would spin for ever; the mixing source must instead
// behave like fresh draws, for a mean of 10 * H(10) = 29.29 draws a deal (coupon collecting).
//
//   bench_deals <deals>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "board.h"
#include "figures.h"

namespace {

// 10 * (1 + 1/2 + ... + 1/10)
constexpr double kExpectedMean = 29.289682539682538;
// The mean of 100000 deals has a standard error of about 0.035 draws.
constexpr double kMeanTolerance = 0.2;
constexpr unsigned kSpinSeconds = 60;

void OnSpin(int) {
  constexpr char message[] = "ROW|Draws per deal, clock frozen|spins: no deal ends|—|no spin|**FAIL**\n";
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, message, sizeof message - 1);
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <deals>\n", argv[0]);
    return 2;
  }
  const long deals = std::atol(argv[1]);
  signal(SIGALRM, OnSpin);
  alarm(kSpinSeconds);

  brambix::MixingSource source;
  brambix::Randomizer random([] { return 43200.0; }, source);
  brambix::Board board;
  std::uint64_t most = 0;
  const std::uint64_t first = random.DrawCount();
  for (long i = 0; i < deals; ++i) {
    const std::uint64_t before = random.DrawCount();
    board.Deal(random);
    most = std::max(most, random.DrawCount() - before);
  }
  const double mean = static_cast<double>(random.DrawCount() - first) / static_cast<double>(deals);
  alarm(0);

  const bool pass = std::abs(mean - kExpectedMean) < kMeanTolerance;
  bench::PrintRow("Draws per deal, clock frozen (Board::Deal, MixingSource)", bench::Text("mean %.3f", mean),
                  bench::Text("max %llu (%ld deals)", static_cast<unsigned long long>(most), deals),
                  bench::Text("mean %.2f ± %.1f, never a spin", kExpectedMean, kMeanTolerance), bench::Verdict(pass));
  return pass ? 0 : 1;
}
