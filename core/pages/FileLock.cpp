#include "pages/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "imaging/ErrorReport.h"

namespace hue {
namespace fs = std::filesystem;

fs::path TFileLock::LockFileOf(const fs::path& guarded) {
  return guarded.parent_path() / ("." + guarded.filename().string() + ".lock");
}

TFileLock::TFileLock(const fs::path& guarded, std::chrono::milliseconds timeout) {
  const fs::path lockFile = LockFileOf(guarded);
  std::error_code ec;
  if (!lockFile.parent_path().empty()) fs::create_directories(lockFile.parent_path(), ec);
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // Another user's lock file can still be locked through a read-only descriptor.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    throw EHueError("Cannot write file \"" + guarded.string() + "\": " + std::strerror(errno));
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  auto pause = std::chrono::microseconds(50);
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if ((err != EWOULDBLOCK && err != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      throw EHueError("The file \"" + guarded.string() + "\" is in use by another program");
    }
    std::this_thread::sleep_for(pause);
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(5));
  }
}

TFileLock::~TFileLock() {
  ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace hue
