/*
 * Builds the text of an ini file in memory, in the order of the calls. Each section after the
 * first gets a blank line before it. Keys are "key=value" lines, points and rectangles become "x",
 * "y", "w" and "h" keys, and colours become "$BBGGRR" values.
 */
#include "IniText.h"

#include <cstdio>

namespace hue::content {

void TIniText::Section(const std::string& name) {
  if (!text_.empty()) text_ += '\n';
  text_ += '[' + name + "]\n";
}

void TIniText::Key(const std::string& key, const std::string& value) {
  text_ += key + '=' + value + '\n';
}

void TIniText::Key(const std::string& key, long long value) { Key(key, std::to_string(value)); }

void TIniText::Point(int x, int y) {
  Key("x", x);
  Key("y", y);
}

void TIniText::Rect(const QRect& r) {
  Point(r.x(), r.y());
  Key("w", r.width());
  Key("h", r.height());
}

std::string ColorValue(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  char buf[16];
  // The channels are written in reverse order: r = 255, g = 128, b = 0 gives "$0080FF".
  std::snprintf(buf, sizeof buf, "$%02X%02X%02X", b, g, r);
  return buf;
}

void TIniText::Color(const std::string& key, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Key(key, ColorValue(r, g, b));
}

}  // namespace hue::content
