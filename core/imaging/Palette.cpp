/*
 * Implements the palette model. TPaintPalette holds a colour vector whose length is fixed at
 * construction; TPaintPalettes holds an ordered list of name and owned-palette pairs. Before every
 * rename or add, a name is checked with IsValidPaletteName and then compared, ignoring ASCII case,
 * with the other names. Index arguments go through vector::at, which throws std::out_of_range
 * before anything is changed.
 */
#include "imaging/Palette.h"

#include <algorithm>

#include "imaging/ErrorReport.h"

namespace hue {

namespace {

char LowerAscii(char c) {
  // Only A to Z are lowered, independent of locale; bytes of multibyte characters pass through
  // unchanged.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letter case is ignored for the ASCII letters; other bytes compare exactly.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

// A negative count gives an empty palette; every colour starts as 0.
TPaintPalette::TPaintPalette(int count) : colors_(static_cast<size_t>(std::max(count, 0)), 0) {}

void TPaintPalette::SetColorList(const std::vector<TColor>& colors) {
  // Colours beyond this palette's count are dropped, and missing ones become 0.
  const size_t n = std::min(colors.size(), colors_.size());
  std::copy_n(colors.begin(), n, colors_.begin());
  std::fill(colors_.begin() + static_cast<std::ptrdiff_t>(n), colors_.end(), 0);
}

void TPaintPalette::Assign(const TPaintPalette& source) {
  SetColorList(source.colors_);
}

void TPaintPalette::MoveColor(int fromIndex, int toIndex) {
  (void)colors_.at(static_cast<size_t>(fromIndex));  // both indexes must lie inside
  (void)colors_.at(static_cast<size_t>(toIndex));
  const auto from = colors_.begin() + fromIndex;
  const auto to = colors_.begin() + toIndex;
  if (fromIndex < toIndex) {
    // Moving 1 to 4 on A B C D E F rotates positions 1 to 4 left by one, giving A C D E B F;
    // moving 4 to 1 rotates them right, giving A E B C D F.
    std::rotate(from, from + 1, to + 1);
  } else if (fromIndex > toIndex) {
    std::rotate(to, from, from + 1);
  }
}

bool IsValidPaletteName(const std::string& name) {
  // The limit counts bytes, so a multibyte character uses several of the 200.
  if (name.empty() || name.size() > kMaxPaletteNameBytes) return false;
  if (IsBlank(name.front()) || IsBlank(name.back())) return false;
  // A leading "[" or ";" would read as an ini section header or comment.
  if (name.front() == '[' || name.front() == ';') return false;
  if (name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == '=' || IsControl(c); });
}

TPaintPalettes::TPaintPalettes(int colorCount) : color_count_(std::max(colorCount, 0)) {}

int TPaintPalettes::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < list_.size(); ++i) {
    if (SameName(list_[i].first, name)) return static_cast<int>(i);
  }
  return -1;
}

void TPaintPalettes::CheckName(const std::string& name, int self) const {
  if (!IsValidPaletteName(name))
    ShowUserError(UserText("Palette \"%1\" is not a valid name!"), {name});
  const int found = IndexOf(name);
  // self lets a palette keep its own name in another letter case, as the match found is then
  // itself.
  if (found >= 0 && found != self)
    ShowUserError(UserText("Palette \"%1\" already exists!"), {name});
}

void TPaintPalettes::SetNames(int i, const std::string& name) {
  // at() throws on a bad index before the name is checked or anything is changed.
  auto& entry = list_.at(static_cast<size_t>(i));
  CheckName(name, i);
  entry.first = name;
}

TPaintPalette& TPaintPalettes::Add(const std::string& name, int copyFrom) {
  CheckName(name, -1);
  auto palette = std::make_unique<TPaintPalette>(color_count_);
  // A copyFrom outside the range silently gives an all-black palette.
  if (copyFrom >= 0 && copyFrom < Count()) palette->Assign(Items(copyFrom));
  list_.emplace_back(name, std::move(palette));
  // The palette lives behind a unique_ptr, so the returned reference stays valid when list_
  // reallocates.
  return *list_.back().second;
}

void TPaintPalettes::Delete(int i) {
  (void)list_.at(static_cast<size_t>(i));
  list_.erase(list_.begin() + i);
}

void TPaintPalettes::Exchange(int i1, int i2) {
  // Swapping whole pairs moves each name together with its palette.
  std::swap(list_.at(static_cast<size_t>(i1)), list_.at(static_cast<size_t>(i2)));
}

void TPaintPalettes::GetNames(std::vector<std::string>& names) const {
  names.clear();
  for (const auto& entry : list_)
    names.push_back(entry.first);
}

}  // namespace hue
