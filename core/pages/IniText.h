// The text of a profile (ini) file: parsing, lookups and edits, independent of any file.
//
// Reading rules (they define what a damaged or hand-edited file means):
// - Lines end with LF or CR LF; a UTF-8 byte order mark at the start is skipped (and a repeated
// one).
// - A line whose first non-blank character is "[" and that holds a "]" starts a section; its
//   name is the trimmed text between that "[" and the last "]"; text after the "]" is ignored.
//   A line that starts with "[" but has no "]" is ignored.
// - A line whose first non-blank character is ";" is a comment and is ignored.
// - Any other line holding "=" is an entry of the current section: the key is the trimmed text
//   before the first "=", the value the trimmed text after it. Lines without "=" are ignored, and
//   so are entries before the first section.
// - Section names and keys are compared without regard to letter case.
// - A section that appears more than once is read as one section: its occurrences are joined in
//   file order. Of several entries with the same key in a section, the first one counts.
// - Nothing else is special: other bytes (control characters, NUL, invalid UTF-8, very long
//   lines) are kept as they stand.
//
// Edits keep every line they do not touch (comments, blank lines, ignored lines, key spelling),
// and the text is written back with CR LF line ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hue {

// One key and its value, as listed by a section read.
struct TIniEntry {
  std::string Key;
  std::string Value;
  friend bool operator==(const TIniEntry&, const TIniEntry&) = default;
};

class TIniText {
 public:
  TIniText() = default;
  explicit TIniText(std::string_view text);

  // The value of a key (trimmed), or nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // Section names in file order, each once (the spelling of its first occurrence).
  std::vector<std::string> Sections() const;
  // The keys of a section in file order, each once (the spelling of its first occurrence).
  std::vector<std::string> Keys(std::string_view section) const;
  // The keys of a section with the values that count, in file order, each key once.
  std::vector<TIniEntry> Entries(std::string_view section) const;

  // Sets a key: the first entry with that key in the section gets the new value; a missing key is
  // added after the last non-blank line of the section's first occurrence, a missing section at
  // the end of the text. Line breaks in the value become blanks. Throws EHueError for a section or
  // key that could not be read back (see ValidName).
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes every entry with that key from the section.
  void Delete(std::string_view section, std::string_view key);
  // Removes every occurrence of the section with all of its lines.
  void Erase(std::string_view section);
  // Replaces all entries of a section by the given ones, in their order (a later duplicate key
  // overwrites an earlier one); comments of the section stay. The section keeps its place in the
  // file, or is added at the end.
  void ReplaceSection(std::string_view section, const std::vector<TIniEntry>& entries);

  // The same as TIniText(text).Find(section, key), without building the model: the fast path for
  // a single read.
  static std::optional<std::string> FindIn(std::string_view text, std::string_view section,
                                           std::string_view key);

  // The whole text with CR LF line ends.
  std::string ToString() const;

  // Whether a trimmed name can be stored and read back: for a key, not empty, no "=", no line
  // break, not starting with "[" or ";"; for a section, no "]" and no line break.
  static bool ValidKey(std::string_view key);
  static bool ValidSection(std::string_view section);

 private:
  enum class Kind : std::uint8_t { kOther, kSection, kEntry };
  struct Line {
    Kind kind = Kind::kOther;
    std::string raw;  // the line without its line end
    // Section name or key, and value: offsets into raw.
    std::uint32_t nameBegin = 0, nameLen = 0, valueBegin = 0, valueLen = 0;
    std::string_view Name() const { return std::string_view(raw).substr(nameBegin, nameLen); }
    std::string_view Value() const { return std::string_view(raw).substr(valueBegin, valueLen); }
  };
  // A line classified by the reading rules; name and value point into the line.
  struct LineView {
    Kind kind = Kind::kOther;
    std::string_view name, value;
  };
  static LineView Classify(std::string_view raw);
  // Calls f(line) for every line of a text (byte order marks skipped, line ends removed).
  template <class F>
  static void ForEachRawLine(std::string_view text, F&& f);
  static Line ParseLine(std::string_view raw);
  static Line MakeEntry(std::string_view key, std::string_view value);
  static Line MakeSection(std::string_view name);

  // Calls f(index) for every line that belongs to an occurrence of the section (headers
  // excluded); f returns false to stop.
  template <class F>
  void ForEachLineOf(std::string_view section, F&& f) const;
  // Index after which a new entry of the section's first occurrence goes, or npos.
  size_t InsertPoint(std::string_view section) const;
  void AppendSection(std::string_view section, const std::vector<TIniEntry>& entries);

  std::vector<Line> lines_;
};

}  // namespace hue
