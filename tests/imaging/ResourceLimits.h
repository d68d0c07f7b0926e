// Runs a piece of work in a forked child under CPU and memory limits, to check that hostile
// input costs a bounded amount of the machine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define HUE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HUE_TEST_ASAN 1
#endif
#endif

namespace hue::testfiles {

// How the child ended.
struct TLimitedRun {
  bool exited = false;         // ended through _exit, not killed by a signal
  int code = -1;               // exit code when exited: kDone, kRefused or kOther
  int signal = 0;              // the killing signal otherwise (SIGXCPU, SIGKILL, SIGSEGV, ...)
  double cpuSeconds = 0;       // user + system time of the child
  std::int64_t maxRssKiB = 0;  // its peak resident memory
  std::string Describe() const;
};
inline constexpr int kDone = 0;     // the work returned
inline constexpr int kRefused = 1;  // it threw EHueError
inline constexpr int kOther = 2;    // it threw anything else (std::bad_alloc included)

// Runs work in a child process whose address space may grow by at most extraBytes beyond what
// it had at the fork and which may use at most cpuSeconds of CPU time. The memory limit is left
// out in AddressSanitizer builds (its shadow memory needs terabytes of address space), and the
// CPU limit is multiplied there.
TLimitedRun RunLimited(const std::function<void()>& work, std::uint64_t extraBytes, int cpuSeconds);

}  // namespace hue::testfiles
