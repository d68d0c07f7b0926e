// An advisory lock that serialises the writers of one file across processes.
#pragma once

#include <filesystem>

namespace hue {

// Holds an exclusive flock() on the lock file "." + name + ".lock" beside the guarded file while
// it lives. The guarded file itself cannot carry the lock because every write replaces it by
// renaming a new file over it. The lock file stays in place (removing it would race with a
// waiting writer); the folder is created when missing. A process that dies releases its lock.
class TFileLock {
 public:
  // Waits for the lock; throws EHueError naming the file when the lock file cannot be opened or
  // locked. On a file system without locks it goes on without one.
  explicit TFileLock(const std::filesystem::path& guarded);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  static std::filesystem::path LockFileOf(const std::filesystem::path& guarded);

 private:
  int fd_ = -1;
};

}  // namespace hue
