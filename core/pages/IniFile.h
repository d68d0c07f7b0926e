// A profile (ini) file on disk, read and written one value at a time.
//
// Nothing is cached: every read parses the file as it is at that moment, so a value another
// program wrote is seen at once. A missing, unreadable or oversized (above 4 MiB) file reads as
// empty, so every key gives its default; reading never fails. The text rules are those of
// TIniText.
//
// Every write goes to the file at once and creates it (and its folder) when missing. A write is a
// read-modify-write under an advisory lock shared by all writers of the file, re-reading the file
// under the lock, so a key another program wrote meanwhile is never lost; the last writer of a
// key wins. The new text is written to a temporary file and renamed over the old one, so a reader
// (which takes no lock) sees either the old or the new file, never a torn one. A write fails with
// EHueError when the file cannot be written, when the existing file cannot be read or is too
// large to parse (so it is never replaced by a file that lost its contents), or when the new text
// would be too large to read back.
//
// A file may read through to default files (an installed program's household and shipped
// settings): a key missing from the file is looked up in each default file in turn, and a
// section that is listed (ReadSection, ReadSectionValues) is taken whole from the first of the
// file and its defaults that has it, so a list the user has written (palettes, themes) replaces
// the shipped one instead of being merged with it. Writes go to the file itself only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/IniText.h"

namespace hue {

class TIniFile {
 public:
  TIniFile() = default;
  explicit TIniFile(std::filesystem::path fileName) : fileName_(std::move(fileName)) {}
  // Default files, most important first.
  TIniFile(std::filesystem::path fileName, std::vector<std::filesystem::path> defaults)
      : fileName_(std::move(fileName)), defaults_(std::move(defaults)) {}

  const std::filesystem::path& FileName() const { return fileName_; }
  const std::vector<std::filesystem::path>& Defaults() const { return defaults_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // Decimal or "$" hexadecimal (see TryStrToInt); anything else gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // An integer: 0 is false, any other integer true; anything else gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Section names in file order.
  std::vector<std::string> ReadSections() const;
  // The keys of a section in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // The keys of a section with their values, in file order.
  std::vector<TIniEntry> ReadSectionValues(std::string_view section) const;
  // The parsed file as it is now (empty when missing, unreadable or too large), with the keys
  // only the default files hold added to it.
  TIniText ReadText() const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" or "0"
  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);
  // Replaces all entries of a section in one write (see TIniText::ReplaceSection).
  void WriteSectionValues(std::string_view section, const std::vector<TIniEntry>& entries);
  // Runs several edits as one write: `edit` changes the text read under the lock, which is then
  // written back. Exceptions from `edit` leave the file untouched.
  void Update(const std::function<void(TIniText&)>& edit);

 private:
  // The value of a key as the file holds it now, or nothing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // The first of the file and its defaults that has the section, parsed; the file's own text
  // when none has it.
  TIniText TextWithSection(std::string_view section) const;

  std::filesystem::path fileName_;
  std::vector<std::filesystem::path> defaults_;
};

}  // namespace hue
