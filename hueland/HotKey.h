// Hot keys of themed elements: one character from the theme's "Key" value.
#pragma once

#include <string>

namespace hue {

// No hot key.
inline constexpr char32_t kNoHotKey = 0;

// The first character (code point) of a UTF-8 text, or kNoHotKey for an empty or malformed text.
char32_t FirstCharOf(const std::string& utf8);

// True when a typed character selects an element with this hot key: equal after converting the
// letters a to z to upper case (other characters compare as they are). kNoHotKey never matches.
bool HotKeyMatches(char32_t hotKey, char32_t typed);

}  // namespace hue
