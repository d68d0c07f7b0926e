// Runs a piece of work in a child process under hard resource limits, so a test can show that a
// hostile file costs bounded CPU time and memory.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <new>
#include <string>

namespace hue::test {

// True when the build uses AddressSanitizer, whose shadow memory makes an address-space limit
// meaningless.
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

struct TLimits {
  rlim_t AddressSpaceBytes = rlim_t{320} << 20;
  rlim_t CpuSeconds = 2;
};

// What became of the child: "ok" when the work returned or threw an ordinary exception within
// the limits, else a short reason ("out of memory", "signal 24", ...).
inline std::string RunUnderLimits(const std::function<void()>& work, TLimits limits = {}) {
  const pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    const rlimit as{limits.AddressSpaceBytes, limits.AddressSpaceBytes};
    const rlimit cpu{limits.CpuSeconds, limits.CpuSeconds + 1};
    ::setrlimit(RLIMIT_AS, &as);
    ::setrlimit(RLIMIT_CPU, &cpu);
    int code = 0;
    try {
      work();
    } catch (const std::bad_alloc&) {
      code = 3;
    } catch (const std::exception&) {
      code = 0;  // refused with an error: fine
    }
    std::_Exit(code);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return "wait failed";
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) == 3) return "out of memory";
  if (WEXITSTATUS(status) != 0) return "exit " + std::to_string(WEXITSTATUS(status));
  return "ok";
}

}  // namespace hue::test
