#pragma once
// Summaries of repeated measurements, and the table rows that bench/run.sh gathers: every line a
// benchmark prints that starts with "ROW|" becomes one row of the results table.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Summary {
  double median = 0;
  double p99 = 0;
  double min = 0;
  double max = 0;
  double mean = 0;
  std::size_t count = 0;
};

// Nearest-rank quantile of sorted values: the smallest value with at least q of all at or below it.
inline double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

inline Summary Summarize(std::vector<double> values) {
  Summary s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  s.count = n;
  s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.p99 = Quantile(values, 0.99);
  s.min = values.front();
  s.max = values.back();
  s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(n);
  return s;
}

[[gnu::format(printf, 1, 2)]] inline std::string Text(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

inline const char* Verdict(bool pass) { return pass ? "pass" : "**FAIL**"; }

// figure | median | p99 or spread | target | pass/fail
inline void PrintRow(std::string_view figure, const std::string& median, const std::string& spread,
                     std::string_view target, std::string_view verdict) {
  std::printf("ROW|%.*s|%s|%s|%.*s|%.*s\n", static_cast<int>(figure.size()), figure.data(), median.c_str(),
              spread.c_str(), static_cast<int>(target.size()), target.data(), static_cast<int>(verdict.size()),
              verdict.data());
  std::fflush(stdout);
}

using Clock = std::chrono::steady_clock;

inline double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

inline double Ms(double seconds) { return seconds * 1000.0; }

}  // namespace bench
