// Runs a piece of work in a forked child under CPU and memory limits, so a test can show that
// hostile input costs a bounded amount of the machine. Header-only: the imaging and the pages
// tests both use it.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "imaging/ErrorReport.h"

namespace hue::testfiles {

// True when the build uses AddressSanitizer, whose shadow memory needs terabytes of address
// space, so an address-space limit cannot be set there.
constexpr bool kUnderSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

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

namespace detail {

// The process's current address space size in bytes (VmSize), or 0 when unknown.
inline std::uint64_t CurrentAddressSpace() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmSize:") {
      std::uint64_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
  return 0;
}

[[noreturn]] inline void RunChild(const std::function<void()>& work, std::uint64_t extraBytes,
                                  int cpuSeconds) {
  if (kUnderSanitizer) {
    cpuSeconds *= 5;
  } else {
    const rlim_t limit = CurrentAddressSpace() + extraBytes;
    const rlimit as{limit, limit};
    setrlimit(RLIMIT_AS, &as);
  }
  const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
  setrlimit(RLIMIT_CPU, &cpu);
  int code = kDone;
  try {
    work();
  } catch (const EHueError&) {
    code = kRefused;
  } catch (...) {
    code = kOther;
  }
  _exit(code);
}

}  // namespace detail

inline std::string TLimitedRun::Describe() const {
  const std::string cost = " after " + std::to_string(cpuSeconds) + " s CPU, peak " +
                           std::to_string(maxRssKiB / 1024) + " MiB resident";
  if (exited) return "exited with code " + std::to_string(code) + cost;
  return "killed by signal " + std::to_string(signal) + cost;
}

// Runs work in a child process whose address space may grow by at most extraBytes beyond what
// it had at the fork and which may use at most cpuSeconds of CPU time. The memory limit is left
// out under the sanitizer, and the CPU limit is multiplied there.
inline TLimitedRun RunLimited(const std::function<void()>& work, std::uint64_t extraBytes,
                              int cpuSeconds) {
  const pid_t pid = fork();
  if (pid == 0) detail::RunChild(work, extraBytes, cpuSeconds);
  TLimitedRun run;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return run;
  run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.maxRssKiB = usage.ru_maxrss;
  run.exited = WIFEXITED(status);
  run.code = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

// Runs work under the limits and succeeds when it returned or refused its input with EHueError
// (the default limits: 320 MiB more address space and 2 s of CPU).
inline ::testing::AssertionResult StaysWithinLimits(const std::function<void()>& work,
                                                    std::uint64_t extraBytes = 320ull << 20,
                                                    int cpuSeconds = 2) {
  const TLimitedRun run = RunLimited(work, extraBytes, cpuSeconds);
  if (run.exited && (run.code == kDone || run.code == kRefused))
    return ::testing::AssertionSuccess() << run.Describe();
  return ::testing::AssertionFailure() << run.Describe();
}

}  // namespace hue::testfiles
