// Timing a program from its start to its first paint, for the start-up benchmarks: the program
// runs from a temporary copy of the program folder, with temporary user folders, under an X
// server (xvfb-run). Each iteration starts it, waits for the line "first-paint" on its standard
// output (ui/FirstPaintProbe.h) and kills it; the time measured is start to that line.
#pragma once

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hue::bench {

namespace fs = std::filesystem;

// A copy of the program folder: the program itself copied (it finds its data beside its real
// path), the data folders linked, the settings file rewritten with the start screen off.
struct TProgramCopy {
  fs::path root;
  fs::path exe;

  TProgramCopy(const fs::path& program, const std::string& prefix) {
    root = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prog");
    fs::create_directories(root / "home");
    const fs::path source = HUE_PROGRAM_DIR;
    for (const auto& entry : fs::directory_iterator(source)) {
      const fs::path target = root / "prog" / entry.path().filename();
      if (entry.is_directory())
        fs::create_directory_symlink(entry.path(), target);
      else if (entry.path().filename() != "settings.ini")
        fs::copy_file(entry.path(), target);
    }
    std::ifstream in(source / "settings.ini", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const std::string on = "ShowSplash=1", off = "ShowSplash=0";
    if (auto at = s.find(on); at != std::string::npos) s.replace(at, on.size(), off);
    std::ofstream(root / "prog" / "settings.ini", std::ios::binary) << s;
    exe = root / "prog" / program.filename();
  }
  ~TProgramCopy() { fs::remove_all(root); }
};

// Starts the program, returns the seconds until it printed "first-paint" (negative on failure).
inline double TimeToFirstPaint(const fs::path& exe, const fs::path& home) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::setenv("HUE_FIRST_PAINT_PROBE", "1", 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string seen;
  char buf[256];
  double seconds = -1;
  for (;;) {
    // A program that never paints (no X server, a broken build) must not hang the run.
    pollfd pfd{fds[0], POLLIN, 0};
    if (::poll(&pfd, 1, 20000) <= 0) break;
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find("first-paint") != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  ::close(fds[0]);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return seconds;
}

inline void RunStartup(benchmark::State& state, const fs::path& exe, const fs::path& home) {
  for (auto _ : state) {
    const double s = TimeToFirstPaint(exe, home);
    if (s < 0) {
      state.SkipWithError("the program ended without painting (is an X server running?)");
      return;
    }
    state.SetIterationTime(s);
  }
}

inline double Min(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

}  // namespace hue::bench
