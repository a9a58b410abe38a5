#pragma once
// Bounds on the memory of a child process the tests start on hostile input, so that a runaway
// ends as a failed test rather than as a machine out of memory. The tests' own time limits bound
// the rest.

#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <functional>

namespace brambix::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// Far above a whole session of the game (about 230 MB of address space, 35 MB resident).
inline constexpr rlim_t kChildMemoryMiB = 1024;

// The address-space limit of a plain build; under AddressSanitizer, whose shadow memory takes
// terabytes of address space, its own watch on resident memory instead.
inline void LimitChildMemory(QProcess& process, QProcessEnvironment& environment,
                             std::function<void()> inChild = {}) {
  if (kUnderAddressSanitizer) {
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options + (options.isEmpty() ? "" : ":") + QStringLiteral("hard_rss_limit_mb=%1").arg(kChildMemoryMiB));
  }
  process.setChildProcessModifier([inChild = std::move(inChild)] {
    if (!kUnderAddressSanitizer) {
      const rlimit limit{kChildMemoryMiB << 20, kChildMemoryMiB << 20};
      setrlimit(RLIMIT_AS, &limit);
    }
    if (inChild) inChild();
  });
}

}  // namespace brambix::testing
