// Blob template pictures written as text, for the paint blobs tests: one string a row, one
// character a pixel. '.' is transparent; the other characters are greys (see TemplateGreys).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "imaging/GifPicture.h"

namespace hue::testblobs {

// Grey level of each template character.
inline const std::map<char, int>& TemplateGreys() {
  static const std::map<char, int> greys{{'0', 0},   {'4', 64},  {'7', 127},
                                         {'8', 128}, {'C', 192}, {'F', 255}};
  return greys;
}

// A GIF picture from rows of template characters. The transparent index is 0 and its palette
// colour is a loud magenta, so a test notices when transparent pixels are shown. With
// `transparent` false the picture has no transparent index ('.' is then magenta and opaque).
inline TGifPicture MakeTemplate(const std::vector<std::string>& rows, bool transparent = true) {
  TGifPicture g;
  g.Width = static_cast<int>(rows.at(0).size());
  g.Height = static_cast<int>(rows.size());
  g.BitsPerPixel = 3;
  g.Palette.assign(8, 0);
  g.Palette[0] = 0xFF00FF;
  std::map<char, std::uint8_t> index{{'.', 0}};
  std::uint8_t next = 1;
  for (const auto& [ch, grey] : TemplateGreys()) {
    g.Palette[next] = static_cast<TColor>(grey * 0x010101);
    index[ch] = next++;
  }
  for (const std::string& row : rows)
    for (char ch : row)
      g.Indices.push_back(index.at(ch));
  g.TransparentIndex = transparent ? 0 : -1;
  return g;
}

// A colour from its red, green and blue bytes.
constexpr TColor Rgb(int r, int g, int b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}

}  // namespace hue::testblobs
