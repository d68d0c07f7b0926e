// Text rules shared by the settings files, the theme files and the folder placeholders.
//
// Names (sections, keys, folders) are compared without regard to letter case. Case folding
// covers ASCII and the common two-byte UTF-8 letters (Latin-1, Latin Extended-A, Greek,
// Cyrillic); it never changes the byte length of a text, so an offset found in the folded text is
// the same offset in the original.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hue {

// The text without leading and trailing blanks (space, tab, CR, LF, vertical tab, form feed).
std::string_view Trim(std::string_view s);

// The text with every letter folded to lower case (same byte length as the input).
std::string FoldCase(std::string_view s);

// Whether two texts are equal without regard to letter case.
bool SameText(std::string_view a, std::string_view b);

// Every occurrence of `from` (found in any letter case) replaced by `to`, left to right, without
// rescanning replaced text. An empty `from` changes nothing.
std::string ReplaceTextIgnoreCase(std::string_view s, std::string_view from, std::string_view to);

// Whether `s` contains `part` in any letter case.
bool ContainsText(std::string_view s, std::string_view part);

// Parses a whole text as a 32-bit integer: an optional sign and decimal digits, or "$" and up
// to eight hexadecimal digits without a sign (taken as an unsigned 32-bit pattern, so "$FFFFFFFF"
// is -1). Blanks around the number are allowed. Anything else (empty text, other characters, a
// decimal number outside the 32-bit range) fails and leaves `out` alone.
bool TryStrToInt(std::string_view s, int& out);

// Splits a list the way comma texts are written: items are separated by commas and blanks, an
// item in double quotes may hold both (a doubled quote inside stands for one quote), and two
// commas in a row give an empty item.
std::vector<std::string> SplitCommaText(std::string_view s);

// A stored path with "\" separators written with "/".
std::string SlashPath(std::string_view path);

// A text of more than maxChars characters (UTF-8) shortened in the middle: its beginning, "...",
// and its end, maxChars characters in all, so both the start and the file name of a long path
// stay readable. Shorter texts come back unchanged.
std::string ShortenMiddle(std::string_view text, std::size_t maxChars);

// TryStrToInt with a default for text that is not an integer.
int StrToIntDef(std::string_view s, int def);

}  // namespace hue
