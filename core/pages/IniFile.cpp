/*
 * Reads settings by parsing the file and its default files afresh on every call, and writes by
 * editing a parsed TIniText under a lock. Single values go through Find, which scans each file's
 * raw bytes with TIniText::FindIn and stops at the first file holding the key. ReadText merges
 * keys from the defaults into the file's own text, and TextWithSection takes a section whole from
 * the first source that has it. Every write funnels through Update: it takes TFileLock, reads the
 * current file, runs the edit, and writes atomically only when the text changed.
 */
#include "pages/IniFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "pages/FileLock.h"
#include "pages/StrUtil.h"

namespace hue {
namespace {

std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A file's text; missing, unreadable or too large reads as empty, so every key has its default.
TIniText ParseFile(const std::filesystem::path& file) {
  try {
    // Only EHueError becomes an empty text; any other exception passes to the caller.
    return TIniText(AsText(ReadFileBytes(file, kMaxSettingsFileBytes)));
  } catch (const EHueError&) {
    return TIniText();
  }
}

// Looks up one key without building the line list. An unreadable or oversized file gives nothing,
// so Find moves on to the next default file.
std::optional<std::string> FindInFile(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(file, kMaxSettingsFileBytes);
  } catch (const EHueError&) {
    return std::nullopt;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return TIniText::FindIn(text, section, key);
}

}  // namespace

// The file's keys are never overwritten, and a default adds a key only when no earlier source set
// it. Keys that fail ValidKey are skipped because Set would throw on them. Example: file [A] x=1
// and default [A] x=2, y=3 give x=1, y=3.
TIniText TIniFile::ReadText() const {
  TIniText text = ParseFile(fileName_);
  for (const std::filesystem::path& file : defaults_) {
    const TIniText fallback = ParseFile(file);
    for (const std::string& section : fallback.Sections())
      for (const TIniEntry& e : fallback.Entries(section))
        if (!text.Find(section, e.Key) && TIniText::ValidKey(e.Key))
          text.Set(section, e.Key, e.Value);
  }
  return text;
}

// A section is never merged across files. When no source has it, the own text is returned, so
// HasSection gives false and Keys and Entries give empty lists.
TIniText TIniFile::TextWithSection(std::string_view section) const {
  TIniText own = ParseFile(fileName_);
  if (own.HasSection(section)) return own;
  for (const std::filesystem::path& file : defaults_) {
    TIniText fallback = ParseFile(file);
    if (fallback.HasSection(section)) return fallback;
  }
  return own;
}

// The file comes first, then the defaults in order, and the first source holding the key wins.
std::optional<std::string> TIniFile::Find(std::string_view section, std::string_view key) const {
  if (auto v = FindInFile(fileName_, section, key)) return v;
  for (const std::filesystem::path& file : defaults_)
    if (auto v = FindInFile(file, section, key)) return v;
  return std::nullopt;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  auto v = Find(section, key);
  return v ? std::move(*v) : std::string(def);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto v = Find(section, key);
  // A value that is present but not an integer gives def; the default files are not consulted for
  // it.
  return v ? StrToIntDef(*v, def) : def;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // def travels as 1 or 0, so a value such as "yes" gives def back unchanged.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::string_view section) const {
  return TextWithSection(section).HasSection(section);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return Find(section, key).has_value();
}

std::vector<std::string> TIniFile::ReadSections() const {
  // Section names come from the merged text, so a section found only in a default file is listed
  // too.
  return ReadText().Sections();
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  return TextWithSection(section).Keys(section);
}

std::vector<TIniEntry> TIniFile::ReadSectionValues(std::string_view section) const {
  return TextWithSection(section).Entries(section);
}

void TIniFile::Update(const std::function<void(TIniText&)>& edit) {
  // The lock is taken before the read, so no other writer can change the file between reading it
  // and replacing it.
  TFileLock lock(fileName_);
  std::string before;
  bool exists = true;
  struct stat st {};
  // A stat failure other than ENOENT (for example no permission) counts as an existing file. The
  // file is then read, and that read throws instead of letting the file be overwritten.
  if (::stat(fileName_.c_str(), &st) == 0 || errno != ENOENT) {
    // The file exists (or cannot be looked at): it must be read whole, or the write would
    // replace it by a file that lost its contents. ReadFileBytes throws when it cannot.
    before = AsText(ReadFileBytes(fileName_, kMaxSettingsFileBytes));
  } else {
    exists = false;
  }
  TIniText text(before);
  edit(text);
  std::string after = text.ToString();
  // DeleteKey on a missing file yields empty text and so creates nothing. ToString ends every line
  // with CRLF and drops a byte order mark. A file that uses LF endings or starts with a byte order
  // mark therefore differs from its re-serialised text and is rewritten.
  if (exists ? after == before : after.empty()) return;  // nothing changed: no write
  // A file that could not be read back would lose every key: refuse to write it.
  if (after.size() > kMaxSettingsFileBytes)
    throw EHueError::Fmt(UserText("The file \"%1\" would be too large"), {fileName_.string()});
  WriteFileAtomic(fileName_, after);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Checked before the lock so a refused name does not create the file's folder or lock file.
  TIniText().Set(section, key, value);
  Update([&](TIniText& t) { t.Set(section, key, value); });
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  Update([&](TIniText& t) { t.Delete(section, key); });
}

void TIniFile::EraseSection(std::string_view section) {
  Update([&](TIniText& t) { t.Erase(section); });
}

void TIniFile::WriteSectionValues(std::string_view section, const std::vector<TIniEntry>& entries) {
  // A trial run on an empty text checks every key and the section name before Update takes the
  // lock.
  TIniText().ReplaceSection(section, entries);
  Update([&](TIniText& t) { t.ReplaceSection(section, entries); });
}

}  // namespace hue
