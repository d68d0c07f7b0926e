/*
 * Forks a child that runs a piece of work under an address-space and a CPU limit, and reports
 * through TLimitedRun how it ended and what it cost. RunChild sets the limits, runs the work and
 * maps its outcome to kDone, kRefused or kOther as exit code. RunLimited forks and collects the
 * child's usage with wait4, and Describe turns that into a message. Without HUE_TEST_ASAN the
 * memory limit counts from the child's size at the fork; with it only a CPU limit five times
 * larger applies.
 */
#include "ResourceLimits.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "imaging/ErrorReport.h"

namespace hue::testfiles {
namespace {

#ifndef HUE_TEST_ASAN
// The process's current address space size in bytes (VmSize), or 0 when unknown.
std::uint64_t CurrentAddressSpace() {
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
#endif

[[noreturn]] void RunChild(const std::function<void()>& work, std::uint64_t extraBytes,
                           int cpuSeconds) {
#ifdef HUE_TEST_ASAN
  (void)extraBytes;
  cpuSeconds *= 5;
#else
  // The headroom counts from what the child already maps: with 100 MiB mapped and 320 MiB extra,
  // the limit is 420 MiB.
  const rlimit as{CurrentAddressSpace() + extraBytes, CurrentAddressSpace() + extraBytes};
  setrlimit(RLIMIT_AS, &as);
#endif
  // Past the soft limit the kernel sends SIGXCPU; one second later the hard limit kills the child.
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

}  // namespace

std::string TLimitedRun::Describe() const {
  const std::string cost = " after " + std::to_string(cpuSeconds) + " s CPU, peak " +
                           std::to_string(maxRssKiB / 1024) + " MiB resident";
  if (exited) return "exited with code " + std::to_string(code) + cost;
  return "killed by signal " + std::to_string(signal) + cost;
}

TLimitedRun RunLimited(const std::function<void()>& work, std::uint64_t extraBytes,
                       int cpuSeconds) {
  const pid_t pid = fork();
  if (pid == 0) RunChild(work, extraBytes, cpuSeconds);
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

}  // namespace hue::testfiles
