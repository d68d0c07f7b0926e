/*
 * Accumulates ini text call by call: Section puts a blank line between sections, Key appends a
 * "key=value" line, Point and Rect expand into x, y, w, h keys. Color writes the channels blue
 * first as "$BBGGRR".
 */
#include "IniWriter.h"

#include <cstdio>

namespace hue::content {

void TIniWriter::Section(const std::string& name) {
  if (!text_.empty()) text_ += '\n';
  text_ += '[' + name + "]\n";
}

void TIniWriter::Key(const std::string& key, const std::string& value) {
  text_ += key + '=' + value + '\n';
}

void TIniWriter::Key(const std::string& key, long long value) {
  Key(key, std::to_string(value));
}

void TIniWriter::Point(int x, int y) {
  Key("x", x);
  Key("y", y);
}

void TIniWriter::Rect(const QRect& r) {
  Point(r.x(), r.y());
  Key("w", r.width());
  Key("h", r.height());
}

std::string ColorValue(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  char buf[16];
  // For example, r = 16, g = 32, b = 48 becomes "$302010". Eight characters and the terminator fit
  // in the 16-byte buffer.
  std::snprintf(buf, sizeof buf, "$%02X%02X%02X", b, g, r);
  return buf;
}

void TIniWriter::Color(const std::string& key, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Key(key, ColorValue(r, g, b));
}

}  // namespace hue::content
