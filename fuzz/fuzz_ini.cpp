// Feeds bytes to the profile-file parser and editor. Checks that reading never crashes, that a
// written text reads back with the same sections and values, that the single-read fast path
// agrees with the model, and that a stored key reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "imaging/ErrorReport.h"
#include "pages/IniText.h"
#include "pages/StrUtil.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Same sections, keys and values.
void CheckSameContent(const hue::TIniText& a, const hue::TIniText& b) {
  Check(a.Sections() == b.Sections());
  for (const std::string& s : a.Sections())
    Check(a.Entries(s) == b.Entries(s));
}

// Takes a piece of the input up to the next byte 0x01, as a name or value for an edit.
std::string_view Take(std::string_view& data) {
  const size_t end = data.find('\x01');
  const std::string_view part = data.substr(0, end);
  data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::string_view data(reinterpret_cast<const char*>(bytes), size);
  const std::string_view section = Take(data), key = Take(data), value = Take(data);

  hue::TIniText text(data);
  const hue::TIniText reread(text.ToString());
  CheckSameContent(text, reread);
  for (const std::string& s : text.Sections())
    for (const std::string& k : text.Keys(s))
      Check(text.Find(s, k).has_value());

  try {
    text.Set(section, key, value);
  } catch (const hue::EHueError&) {
    Check(!hue::TIniText::ValidSection(section) || !hue::TIniText::ValidKey(key));
    return 0;
  }
  std::string stored(hue::Trim(value));
  for (char& c : stored)
    if (c == '\r' || c == '\n') c = ' ';
  stored = std::string(hue::Trim(stored));
  Check(text.Find(section, key) == std::string_view(stored));
  const hue::TIniText written(text.ToString());
  CheckSameContent(text, written);
  text.Delete(section, key);
  Check(!text.Find(section, key).has_value());
  text.Erase(section);
  Check(!text.HasSection(section));
  return 0;
}
