#include "imaging/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "imaging/ErrorReport.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
  std::string text = what + " \"" + path.string() + "\"";
  if (err != 0) text += ": " + std::string(std::strerror(err));
  throw EHueError(text);
}

// Closes a file descriptor when it goes out of scope.
struct FdGuard {
  int fd;
  ~FdGuard() {
    if (fd >= 0) ::close(fd);
  }
};

bool WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path, std::uint64_t maxBytes) {
  FdGuard f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) Fail("Cannot open file", path, errno);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) Fail("Cannot read file", path, errno);
  if (!S_ISREG(st.st_mode)) Fail("Not a file", path, 0);
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) Fail("File is too large", path, 0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t r = ::read(f.fd, bytes.data() + got, bytes.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) Fail("Cannot read file", path, errno);
    if (r == 0) break;  // the file shrank meanwhile: keep what was there
    got += static_cast<std::size_t>(r);
  }
  bytes.resize(got);
  return bytes;
}

void WriteFileAtomic(const fs::path& path, const void* data, std::size_t size) {
  std::error_code ec;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (ec) Fail("Cannot create folder for", path, ec.value());

  static thread_local std::mt19937_64 rng{std::random_device{}()};
  // The temporary name carries the target's name where it fits, so a leftover is easy to place;
  // a long target name (file names may have up to 255 bytes) is cut so the temporary one fits too.
  constexpr std::size_t kMaxNameBytes = 255, kSuffixBytes = 16;
  std::string base = path.filename().string();
  if (base.size() > kMaxNameBytes - kSuffixBytes) base.resize(kMaxNameBytes - kSuffixBytes);
  const fs::path temp = folder / ("." + base + ".tmp" + std::to_string(rng() % 1000000007));
  {
    FdGuard f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
    if (f.fd < 0) Fail("Cannot write file", path, errno);
    // Keep the permissions of a file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::fchmod(f.fd, st.st_mode & 07777);
    const bool ok =
        WriteAll(f.fd, static_cast<const std::uint8_t*>(data), size) && ::fsync(f.fd) == 0;
    const int err = errno;
    if (!ok) {
      fs::remove(temp, ec);
      Fail("Cannot write file", path, err);
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    fs::remove(temp, ec);
    Fail("Cannot write file", path, err);
  }
}

}  // namespace hue
