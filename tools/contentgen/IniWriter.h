// Builds the text of an ini file in a fixed order, for the generated ini files.
#pragma once

#include <QRect>
#include <cstdint>
#include <string>

namespace hue::content {

class TIniWriter {
 public:
  void Section(const std::string& name);
  void Key(const std::string& key, const std::string& value);
  void Key(const std::string& key, long long value);
  // Keys "x", "y" and, with a size, "w", "h".
  void Point(int x, int y);
  void Rect(const QRect& r);
  // A colour as the programs store it: "$" and blue, green, red in hexadecimal.
  void Color(const std::string& key, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

std::string ColorValue(std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace hue::content
