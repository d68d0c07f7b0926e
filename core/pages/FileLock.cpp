#include "pages/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "imaging/ErrorReport.h"

namespace hue {
namespace fs = std::filesystem;

fs::path TFileLock::LockFileOf(const fs::path& guarded) {
  return guarded.parent_path() / ("." + guarded.filename().string() + ".lock");
}

TFileLock::TFileLock(const fs::path& guarded) {
  const fs::path lockFile = LockFileOf(guarded);
  std::error_code ec;
  if (!lockFile.parent_path().empty()) fs::create_directories(lockFile.parent_path(), ec);
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // Another user's lock file can still be locked through a read-only descriptor.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    throw EHueError::Fmt(UserText("Cannot write file \"%1\": %2"),
                         {guarded.string(), std::strerror(errno)});
  }
  // A blocking wait: the kernel wakes the waiter when the holder lets go, so a writer that
  // writes in a tight loop cannot starve another. Writers hold the lock only for one small
  // read-modify-write.
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // A file system without locks: go on unlocked (the atomic replace still keeps every
    // reader's view whole; only the merging of simultaneous writers is lost).
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) break;
    const int err = errno;
    ::close(fd_);
    throw EHueError::Fmt(UserText("Cannot lock file \"%1\": %2"),
                         {guarded.string(), std::strerror(err)});
  }
}

TFileLock::~TFileLock() {
  ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace hue
