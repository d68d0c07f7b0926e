/*
 * Keeps an ini text as a list of lines, each holding its raw bytes plus offsets of its name and
 * value. Untouched lines, including comments, blanks and spacing, therefore come back unchanged
 * apart from line endings. Classify decides what a line is, and ParseLine stores the result.
 * Queries and edits walk the lines of a section through ForEachLineOf, matching names with
 * SameText and entering every header of that name. FindIn applies the same classification straight
 * to raw text, and ToString joins the raw lines with CRLF.
 */
#include "pages/IniText.h"

#include <algorithm>

#include "imaging/ErrorReport.h"
#include "pages/StrUtil.h"

namespace hue {
namespace {

constexpr size_t npos = std::string::npos;

// Carriage returns and line feeds become spaces, so a value cannot start a new line holding a key
// or header. Example: "a\nb" becomes "a b".
std::string OneLine(std::string_view s) {
  std::string out(Trim(s));
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

// part must be a view into whole; the result is its byte offset.
std::uint32_t Off(std::string_view whole, std::string_view part) {
  return static_cast<std::uint32_t>(part.data() - whole.data());
}

}  // namespace

template <class F>
void TIniText::ForEachRawLine(std::string_view text, F&& f) {
  // Leading UTF-8 byte order marks, even repeated ones, are dropped, so they never reach lines_ or
  // ToString.
  while (text.substr(0, 3) == "\xEF\xBB\xBF")
    text.remove_prefix(3);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final line without a newline takes the rest of the text. A trailing newline adds no empty
    // line: "a\nb\n" gives "a" and "b".
    text.remove_prefix(end == npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!f(line)) return;
  }
}

TIniText::TIniText(std::string_view text) {
  ForEachRawLine(text, [this](std::string_view line) {
    lines_.push_back(ParseLine(line));
    return true;
  });
}

// Blank lines, lines starting with ';' and lines without '=' are kOther.
TIniText::LineView TIniText::Classify(std::string_view raw) {
  const std::string_view t = Trim(raw);
  if (t.empty() || t[0] == ';') return {};
  if (t[0] == '[') {
    // A section header has nothing after its closing bracket but a comment;
    // "[MyPicturesFolder]/gifs=" is an entry whose key begins with a folder placeholder.
    const size_t close = t.rfind(']');
    const std::string_view rest = close == npos ? t : Trim(t.substr(close + 1));
    // The header ends at the last ']'. "[Main] ; note" is section "Main", and "[Main" with no
    // closing bracket falls through to the entry test.
    if (close != npos && (rest.empty() || rest[0] == ';'))
      return {Kind::kSection, Trim(t.substr(1, close - 1)), t.substr(1, 0)};
  }
  const size_t eq = t.find('=');
  if (eq == npos) return {};
  // The split is at the first '=', so a value may contain '='. Example: "a = b=c" gives key "a"
  // and value "b=c".
  return {Kind::kEntry, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

TIniText::Line TIniText::ParseLine(std::string_view raw) {
  Line l;
  l.raw = std::string(raw);
  const LineView v = Classify(l.raw);
  l.kind = v.kind;
  if (v.kind == Kind::kOther) return l;
  // Empty views from Trim may point anywhere inside the line; offsets are taken from their data.
  l.nameBegin = Off(l.raw, v.name);
  l.nameLen = static_cast<std::uint32_t>(v.name.size());
  l.valueBegin = Off(l.raw, v.value);
  l.valueLen = static_cast<std::uint32_t>(v.value.size());
  return l;
}

// Across repeated headers the first matching entry wins, and scanning stops there.
std::optional<std::string> TIniText::FindIn(std::string_view text, std::string_view section,
                                            std::string_view key) {
  section = Trim(section);
  key = Trim(key);
  bool inside = false;
  std::optional<std::string> found;
  ForEachRawLine(text, [&](std::string_view line) {
    const LineView v = Classify(line);
    if (v.kind == Kind::kSection)
      inside = SameText(v.name, section);
    else if (inside && v.kind == Kind::kEntry && SameText(v.name, key))
      found = std::string(v.value);
    return !found;
  });
  return found;
}

TIniText::Line TIniText::MakeEntry(std::string_view key, std::string_view value) {
  // The line is re-parsed so its offsets match how it will read back.
  return ParseLine(std::string(key) + "=" + OneLine(value));
}

TIniText::Line TIniText::MakeSection(std::string_view name) {
  return ParseLine("[" + std::string(name) + "]");
}

// Each rule keeps the stored line reading back as the same entry: '=' would split the key, and a
// leading '[' or ';' could make the line read as a header or a comment.
bool TIniText::ValidKey(std::string_view key) {
  key = Trim(key);
  return !key.empty() && key.find_first_of("=\r\n") == npos && key[0] != '[' && key[0] != ';';
}

bool TIniText::ValidSection(std::string_view section) {
  return Trim(section).find_first_of("]\r\n") == npos;
}

template <class F>
void TIniText::ForEachLineOf(std::string_view section, F&& f) const {
  section = Trim(section);
  bool inside = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.kind == Kind::kSection) {
      inside = SameText(l.Name(), section);
    } else if (inside && !f(i)) {
      return;
    }
  }
}

std::optional<std::string_view> TIniText::Find(std::string_view section,
                                               std::string_view key) const {
  key = Trim(key);
  std::optional<std::string_view> found;
  ForEachLineOf(section, [&](size_t i) {
    const Line& l = lines_[i];
    if (l.kind == Kind::kEntry && SameText(l.Name(), key)) found = l.Value();
    return !found;
  });
  return found;
}

bool TIniText::HasSection(std::string_view section) const {
  section = Trim(section);
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.kind == Kind::kSection && SameText(l.Name(), section);
  });
}

// Names differing only in case are listed once, in the spelling met first.
std::vector<std::string> TIniText::Sections() const {
  std::vector<std::string> names;
  for (const Line& l : lines_) {
    if (l.kind != Kind::kSection) continue;
    const auto same = [&](const std::string& n) { return SameText(n, l.Name()); };
    if (std::none_of(names.begin(), names.end(), same)) names.emplace_back(l.Name());
  }
  return names;
}

// Only the first entry of each key, in any case, is kept, matching what Find returns.
std::vector<TIniEntry> TIniText::Entries(std::string_view section) const {
  std::vector<TIniEntry> entries;
  ForEachLineOf(section, [&](size_t i) {
    const Line& l = lines_[i];
    if (l.kind != Kind::kEntry) return true;
    const auto same = [&](const TIniEntry& e) { return SameText(e.Key, l.Name()); };
    if (std::none_of(entries.begin(), entries.end(), same))
      entries.push_back({std::string(l.Name()), std::string(l.Value())});
    return true;
  });
  return entries;
}

std::vector<std::string> TIniText::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  for (TIniEntry& e : Entries(section))
    keys.push_back(std::move(e.Key));
  return keys;
}

// Returns the last non-blank line of the section's first block, or its header. A new entry
// therefore lands before the blank lines that separate blocks. Returns npos when the section is
// absent.
size_t TIniText::InsertPoint(std::string_view section) const {
  section = Trim(section);
  size_t header = npos;
  for (size_t i = 0; i < lines_.size() && header == npos; ++i)
    if (lines_[i].kind == Kind::kSection && SameText(lines_[i].Name(), section)) header = i;
  if (header == npos) return npos;
  size_t last = header;
  for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::kSection; ++i)
    if (!Trim(lines_[i].raw).empty()) last = i;
  return last;
}

void TIniText::AppendSection(std::string_view section, const std::vector<TIniEntry>& entries) {
  // A blank separator line is added unless the text is empty or already ends in a blank line.
  if (!lines_.empty() && !Trim(lines_.back().raw).empty()) lines_.push_back(Line{});
  lines_.push_back(MakeSection(Trim(section)));
  for (const TIniEntry& e : entries)
    Set(section, e.Key, e.Value);
}

// Both names are checked before anything changes. Only the first matching entry is replaced, and
// later duplicates stay.
void TIniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!ValidSection(section))
    throw EHueError::Fmt(UserText("The section name \"%1\" cannot be stored"),
                         {std::string(section)});
  if (!ValidKey(key))
    throw EHueError::Fmt(UserText("The name \"%1\" cannot be stored"), {std::string(key)});
  key = Trim(key);
  size_t at = npos;
  ForEachLineOf(section, [&](size_t i) {
    if (lines_[i].kind == Kind::kEntry && SameText(lines_[i].Name(), key)) at = i;
    return at == npos;
  });
  if (at != npos) {
    // The stored spelling of the key is kept: Set("width", "5") on "Width=1" gives "Width=5".
    lines_[at] = MakeEntry(lines_[at].Name(), value);
    return;
  }
  const size_t after = InsertPoint(section);
  if (after == npos) {
    AppendSection(section, {{std::string(key), std::string(value)}});
    return;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1, MakeEntry(key, value));
}

// Removes every matching entry in every block of the section. drop is indexed in step with lines_
// as erase_if walks it.
void TIniText::Delete(std::string_view section, std::string_view key) {
  key = Trim(key);
  std::vector<bool> drop(lines_.size());
  ForEachLineOf(section, [&](size_t i) {
    drop[i] = lines_[i].kind == Kind::kEntry && SameText(lines_[i].Name(), key);
    return true;
  });
  size_t n = 0;
  std::erase_if(lines_, [&](const Line&) { return drop[n++]; });
}

// Each header of the name goes, together with all lines up to the next header, comments and blanks
// included.
void TIniText::Erase(std::string_view section) {
  section = Trim(section);
  bool inside = false;
  std::erase_if(lines_, [&](const Line& l) {
    if (l.kind == Kind::kSection) inside = SameText(l.Name(), section);
    return inside;
  });
}

// Everything is validated before any change, so a bad key leaves the text untouched. For an
// existing section, entries are removed from all its blocks while comments and blanks stay. The
// new entries are then added through Set, so a key repeated in entries keeps its last value.
void TIniText::ReplaceSection(std::string_view section, const std::vector<TIniEntry>& entries) {
  for (const TIniEntry& e : entries)
    if (!ValidKey(e.Key))
      throw EHueError::Fmt(UserText("The name \"%1\" cannot be stored"), {e.Key});
  if (!ValidSection(section))
    throw EHueError::Fmt(UserText("The section name \"%1\" cannot be stored"),
                         {std::string(section)});
  if (!HasSection(section)) {
    AppendSection(section, entries);
    return;
  }
  std::vector<bool> drop(lines_.size());
  ForEachLineOf(section, [&](size_t i) {
    drop[i] = lines_[i].kind == Kind::kEntry;
    return true;
  });
  size_t n = 0;
  std::erase_if(lines_, [&](const Line&) { return drop[n++]; });
  for (const TIniEntry& e : entries)
    Set(section, e.Key, e.Value);
}

// Every line, the last included, ends in CRLF whatever endings the input had; the +2 per line
// sizes the buffer for that.
std::string TIniText::ToString() const {
  size_t size = 0;
  for (const Line& l : lines_)
    size += l.raw.size() + 2;
  std::string out;
  out.reserve(size);
  for (const Line& l : lines_) {
    out += l.raw;
    out += "\r\n";
  }
  return out;
}

}  // namespace hue
