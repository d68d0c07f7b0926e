/*
 * Turns a catalog entry into the names of its stay-colored files, and a page file into a
 * size-and-checksum identity. Stems and identities share one 64-bit FNV-1a hash, printed as
 * sixteen hex digits. Long entries are shortened so every derived name fits a file name.
 * SetStayFilesAside moves an outdated entry's files into a numbered subfolder rather than deleting
 * them.
 */
#include "pages/StayColored.h"

#include <cstdio>
#include <system_error>

#include "imaging/FileIO.h"
#include "pages/SettingsStore.h"
#include "pages/XdgFolders.h"

namespace hue {

namespace fs = std::filesystem;

namespace {

// The longest suffix appended to a stem (".outline.png"), and room for the temporary name that
// WriteFileAtomic derives from it (a "." and ".tmp" with ten digits).
constexpr std::size_t kMaxStemBytes = 255 - 12 - 16;
constexpr std::size_t kHashDigits = 16;

// The default h is the FNV-1a 64-bit offset basis; passing an earlier result lets hashing continue
// over more bytes.
std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t h = 14695981039346656037ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

}  // namespace

fs::path StayColoredFolder() {
  const fs::path state = UserStateFolder();
  return state.empty() ? fs::path() : state / "stay-colored";
}

std::string StayFileStem(std::string_view entry) {
  if (entry.size() <= kMaxStemBytes) return std::string(entry);
  // With kMaxStemBytes at 227, cut starts at 210, so the prefix, "~" and 16 hex digits fit; it
  // steps back over UTF-8 continuation bytes (10xxxxxx) to land on a character start.
  std::size_t cut = kMaxStemBytes - kHashDigits - 1;
  while (cut > 0 && (static_cast<unsigned char>(entry[cut]) & 0xC0) == 0x80)
    --cut;
  return std::string(entry.substr(0, cut)) + "~" + Hex(Fnv1a(entry.data(), entry.size()));
}

TStayFiles StayColoredFiles(const fs::path& folder, std::string_view entry) {
  if (folder.empty() || !IsCatalogEntry(entry)) return {};
  const std::string stem = StayFileStem(entry);
  return {folder / (stem + ".paint.png"), folder / (stem + ".outline.png"),
          folder / (stem + ".page")};
}

std::string TPageIdentity::ToText() const {
  return std::to_string(Size) + " " + Hex(Sum);
}

std::optional<TPageIdentity> TPageIdentity::FromText(std::string_view text) {
  unsigned long long size = 0, sum = 0;
  char extra = 0;
  const std::string s(text);
  // The trailing %c matches only if something follows the two numbers, so a count of exactly 2
  // rejects extra text.
  if (std::sscanf(s.c_str(), "%llu %16llx %c", &size, &sum, &extra) != 2) return std::nullopt;
  return TPageIdentity{size, sum};
}

TPageIdentity IdentifyBytes(const void* data, std::size_t size) {
  return {size, Fnv1a(data, size)};
}

std::optional<TPageIdentity> IdentifyPageFile(const fs::path& file) {
  try {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxPageFileBytes);
    return IdentifyBytes(bytes.data(), bytes.size());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void SetStayFilesAside(const TStayFiles& files) {
  std::error_code ec;
  const fs::path aside = files.Paint.parent_path() / "set-aside";
  for (const fs::path& file : {files.Paint, files.Outline, files.Identity}) {
    if (!fs::is_regular_file(file, ec)) continue;
    fs::create_directories(aside, ec);
    // Numbers 1 to 999 are tried; symlink_status counts even dangling links as taken, and a file
    // whose numbers are all taken stays put.
    for (int n = 1; n < 1000; ++n) {
      const fs::path target = aside / (std::to_string(n) + "-" + file.filename().string());
      if (fs::exists(fs::symlink_status(target, ec))) continue;
      fs::rename(file, target, ec);
      break;
    }
  }
}

}  // namespace hue
