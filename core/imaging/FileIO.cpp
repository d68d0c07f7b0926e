#include "imaging/FileIO.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include "imaging/ErrorReport.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

// templ names the file as "%1" and, when it has one, the system's reason as "%2".
[[noreturn]] void Fail(const char* templ, const fs::path& path, int err = 0) {
  throw EHueError::Fmt(templ, {path.string(), std::strerror(err)});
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
  if (f.fd < 0) Fail(UserText("Cannot open file \"%1\": %2"), path, errno);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) Fail(UserText("Cannot read file \"%1\": %2"), path, errno);
  if (!S_ISREG(st.st_mode)) Fail(UserText("Not a file \"%1\""), path);
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
    Fail(UserText("File is too large \"%1\""), path);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t r = ::read(f.fd, bytes.data() + got, bytes.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) Fail(UserText("Cannot read file \"%1\": %2"), path, errno);
    if (r == 0) break;  // the file shrank meanwhile: keep what was there
    got += static_cast<std::size_t>(r);
  }
  bytes.resize(got);
  return bytes;
}

namespace {

// Writes the bytes to a new temporary file beside `path` and returns its name. Creates missing
// folders. Throws EHueError naming `path` on failure (the temporary file is then gone).
fs::path WriteTempFile(const fs::path& path, const void* data, std::size_t size) {
  std::error_code ec;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (ec) Fail(UserText("Cannot create folder for \"%1\": %2"), path, ec.value());

  static thread_local std::mt19937_64 rng{std::random_device{}()};
  // The temporary name carries the target's name where it fits, so a leftover is easy to place;
  // a long target name (file names may have up to 255 bytes) is cut so the temporary one fits too.
  constexpr std::size_t kMaxNameBytes = 255, kSuffixBytes = 16;
  std::string base = path.filename().string();
  if (base.size() > kMaxNameBytes - kSuffixBytes) base.resize(kMaxNameBytes - kSuffixBytes);
  const fs::path temp = folder / ("." + base + ".tmp" + std::to_string(rng() % 1000000007));
  FdGuard f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
  if (f.fd < 0) Fail(UserText("Cannot write file \"%1\": %2"), path, errno);
  // Keep the permissions of a file being replaced.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) ::fchmod(f.fd, st.st_mode & 07777);
  const bool ok =
      WriteAll(f.fd, static_cast<const std::uint8_t*>(data), size) && ::fsync(f.fd) == 0;
  const int err = errno;
  if (!ok) {
    fs::remove(temp, ec);
    Fail(UserText("Cannot write file \"%1\": %2"), path, err);
  }
  return temp;
}

}  // namespace

void WriteFileAtomic(const fs::path& path, const void* data, std::size_t size) {
  const fs::path temp = WriteTempFile(path, data, size);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    std::error_code ec;
    fs::remove(temp, ec);
    Fail(UserText("Cannot write file \"%1\": %2"), path, err);
  }
}

bool WriteFileExclusive(const fs::path& path, const void* data, std::size_t size) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return false;
  const fs::path temp = WriteTempFile(path, data, size);
  // link() never replaces an existing name: of two programs taking the same name, one fails.
  int rc = ::link(temp.c_str(), path.c_str());
  int err = rc == 0 ? 0 : errno;
  if (rc != 0 && err != EEXIST) {
    // A file system without hard links: a rename that refuses to replace.
    rc = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    err = rc == 0 ? 0 : errno;
  }
  fs::remove(temp, ec);
  if (rc == 0) return true;
  if (err == EEXIST) return false;
  Fail(UserText("Cannot write file \"%1\": %2"), path, err);
}

int RemoveStaleTempFiles(const fs::path& folder, long maxAgeSeconds) {
  int removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t tmp = name.rfind(".tmp");
    if (name.size() < 6 || name[0] != '.' || tmp == std::string::npos || tmp < 2) continue;
    const std::string digits = name.substr(tmp + 4);
    if (digits.empty() || digits.size() > 10 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::error_code e2;
    if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
    const auto changed = it->last_write_time(e2);
    if (e2 || now - changed < std::chrono::seconds(maxAgeSeconds)) continue;
    if (fs::remove(it->path(), e2)) ++removed;
  }
  return removed;
}

}  // namespace hue
