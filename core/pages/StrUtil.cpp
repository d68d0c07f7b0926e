/*
 * Text helpers for case-insensitive names, integer parsing, comma lists and shortened display
 * text. FoldCase underlies every case-insensitive function here: it lowers ASCII letters and
 * rewrites a two-byte UTF-8 pair in place only when the folded code point is again two bytes long.
 * Because of that, SameText, ContainsText and ReplaceTextIgnoreCase can search a folded copy and
 * use its offsets on the original. StrToIntDef only wraps TryStrToInt with a default.
 */
#include "pages/StrUtil.h"

#include <cstdint>

namespace hue {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Lower-case of a code point from the two-byte UTF-8 range (U+0080..U+07FF), or the code point
// itself. Only mappings that stay inside the two-byte range are listed.
std::uint32_t FoldTwoByte(std::uint32_t cp) {
  if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;  // Latin-1 capitals
  if (cp >= 0x100 && cp <= 0x137) return cp | 1;                   // Latin Extended-A pairs
  // In this block odd code points are the capitals: 0x139 becomes 0x13A, while the even 0x13A
  // stays as it is.
  if (cp >= 0x139 && cp <= 0x148) return (cp & 1) ? cp + 1 : cp;
  if (cp >= 0x14A && cp <= 0x177) return cp | 1;
  if (cp == 0x178) return 0xFF;
  if (cp >= 0x179 && cp <= 0x17E) return (cp & 1) ? cp + 1 : cp;
  if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;  // Greek capitals
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                 // Cyrillic capitals
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  return cp;
}

}  // namespace

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b]))
    ++b;
  while (e > b && IsBlank(s[e - 1]))
    --e;
  return s.substr(b, e - b);
}

std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < out.size() &&
               (static_cast<unsigned char>(out[i + 1]) & 0xC0) == 0x80) {
      // Decodes the pair: bytes C3 89 give (0x03 << 6) | 0x09 = 0xC9, which folds to 0xE9 and is
      // written back as C3 A9.
      const std::uint32_t cp =
          ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(out[i + 1]) & 0x3Fu);
      const std::uint32_t lo = FoldTwoByte(cp);
      // Lead bytes C0 and C1 decode below 0x80 (an overlong form), and such pairs are left
      // untouched.
      if (cp >= 0x80 && lo != cp) {
        out[i] = static_cast<char>(0xC0 | (lo >> 6));
        out[i + 1] = static_cast<char>(0x80 | (lo & 0x3F));
      }
      // The continuation byte is skipped whether or not the pair changed; a lead byte with no
      // continuation byte after it passes through unchanged.
      ++i;
    }
  }
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    // At the first differing byte that is not ASCII, the whole texts are compared folded, since a
    // two-byte letter may differ in either byte.
    if (x >= 0x80 || y >= 0x80) return FoldCase(a) == FoldCase(b);
    // Bytes differing only in bit 0x20 count as equal only when that gives a letter: '@' and '`'
    // both become 0x60, which is outside a..z, so they differ.
    if ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z') return false;
  }
  return true;
}

std::string ReplaceTextIgnoreCase(std::string_view s, std::string_view from, std::string_view to) {
  // An empty needle would be found at pos on every round without pos advancing, so the text comes
  // back unchanged here.
  if (from.empty()) return std::string(s);
  const std::string hay = FoldCase(s), needle = FoldCase(from);
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = hay.find(needle, pos)) != std::string::npos; pos = hit + needle.size()) {
    // hit is an offset in the folded copy, and it is valid in s because folding keeps every byte
    // in its place.
    out.append(s, pos, hit - pos);
    out.append(to);
  }
  out.append(s, pos);
  return out;
}

bool ContainsText(std::string_view s, std::string_view part) {
  return FoldCase(s).find(FoldCase(part)) != std::string::npos;
}

bool TryStrToInt(std::string_view s, int& out) {
  s = Trim(s);
  if (s.empty()) return false;
  std::uint64_t v = 0;
  // "$" and hexadecimal digits, with no sign: the profile rules know no "-$10".
  if (s[0] == '$') {
    s.remove_prefix(1);
    // At least one digit is kept, so "$0" and "$000" are 0, and "$000012345678" still has eight
    // digits left.
    while (s.size() > 1 && s[0] == '0')
      s.remove_prefix(1);  // leading zeros do not count
    if (s.empty() || s.size() > 8) return false;
    for (char c : s) {
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return false;
      v = v * 16 + static_cast<std::uint64_t>(d);
    }
    // The bits are read as a signed 32-bit value: "$80000000" gives -2147483648.
    const auto bits = static_cast<std::uint32_t>(v);
    out = static_cast<int>(static_cast<std::int32_t>(bits));
    return true;
  }
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    // Stopping past 2147483648 keeps v from overflowing on long digit strings; that one value is
    // accepted only with a minus sign.
    if (v > 2147483648ull) return false;
  }
  if (!negative && v > 2147483647ull) return false;
  // The negation is done in 64 bits so that -2147483648 is formed without int overflow.
  out = negative ? static_cast<int>(-static_cast<std::int64_t>(v)) : static_cast<int>(v);
  return true;
}

std::vector<std::string> SplitCommaText(std::string_view s) {
  std::vector<std::string> items;
  // Bytes 1 through 32, meaning space and control characters, count as blanks.
  const auto blank = [](char c) { return c > 0 && c <= ' '; };
  size_t i = 0;
  while (i < s.size() && blank(s[i]))
    ++i;
  while (i < s.size()) {
    std::string item;
    if (s[i] == '"') {
      // A quoted item runs to the next single quote; a doubled quote adds one quote and skips the
      // second, and without a closing quote the item takes the rest of the text.
      for (++i; i < s.size(); ++i) {
        if (s[i] != '"') {
          item += s[i];
        } else if (i + 1 < s.size() && s[i + 1] == '"') {
          item += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < s.size() && !blank(s[i]) && s[i] != ',')
        item += s[i++];
    }
    items.push_back(std::move(item));
    while (i < s.size() && blank(s[i]))
      ++i;
    // Blanks alone also separate items, so "a b" gives two; after a comma the blanks are skipped,
    // and a second comma gives an empty item, so "a,,b" gives a, empty, b. A comma followed only
    // by blanks adds no item.
    if (i < s.size() && s[i] == ',') {
      if (i + 1 == s.size()) items.emplace_back();  // a trailing comma ends with an empty item
      for (++i; i < s.size() && blank(s[i]);)
        ++i;
    }
  }
  return items;
}

std::string SlashPath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

int StrToIntDef(std::string_view s, int def) {
  int v = def;
  return TryStrToInt(s, v) ? v : def;
}

std::string ShortenMiddle(std::string_view text, std::size_t maxChars) {
  // The byte offset of every character start, and the end.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  const std::size_t count = starts.size();
  if (count <= maxChars) return std::string(text);
  constexpr std::string_view kDots = "...";
  // Too short for any text beside the dots: maxChars 2 gives "..".
  if (maxChars <= kDots.size()) return std::string(kDots.substr(0, maxChars));
  const std::size_t keep = maxChars - kDots.size();
  // The odd character of keep goes to the head: 10 characters with maxChars 7 keep 4, two from the
  // start and two from the end, with the tail starting at character index 10 - 2 = 8.
  const std::size_t head = (keep + 1) / 2, tail = keep - head;
  std::string out(text.substr(0, starts[head]));
  out += kDots;
  out += text.substr(starts[count - tail]);
  return out;
}

}  // namespace hue
