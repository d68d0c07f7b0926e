// Hand-built GIF files for the codec tests: each byte where the tests can see it, so a hostile
// variant is one changed field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hue::test {

struct TRawGif {
  std::string Signature = "GIF89a";
  int ScreenWidth = 2, ScreenHeight = 2;
  int Background = 0;
  std::vector<std::uint32_t> GlobalMap = {0x000000, 0xFFFFFF};  // 0xRRGGBB, size a power of 2
  int Transparent = -1;                                         // GCB before the frame
  int Left = 0, Top = 0, Width = 2, Height = 2;
  bool Interlace = false;
  std::vector<std::uint32_t> LocalMap;
  int CodeSize = 2;
  std::vector<std::uint8_t> Lzw;  // LZW bytes of the frame, cut into sub-blocks when built
  bool Trailer = true;
};

inline void PutWord(std::vector<std::uint8_t>& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline int MapBits(size_t n) {
  int bits = 1;
  while ((size_t{1} << bits) < n)
    ++bits;
  return bits;
}

inline void PutMap(std::vector<std::uint8_t>& b, const std::vector<std::uint32_t>& map) {
  for (std::uint32_t c : map) {
    b.push_back(static_cast<std::uint8_t>(c >> 16));
    b.push_back(static_cast<std::uint8_t>(c >> 8));
    b.push_back(static_cast<std::uint8_t>(c));
  }
}

// LZW codes of `codeSize`-bit pixels with a clear code before every pixel, so the code width
// never grows: valid for any decoder and easy to write by hand.
inline std::vector<std::uint8_t> LzwUncompressed(const std::vector<int>& pixels, int codeSize) {
  const int clear = 1 << codeSize, eoi = clear + 1, width = codeSize + 1;
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int nbits = 0;
  auto put = [&](int code) {
    acc |= static_cast<std::uint32_t>(code) << nbits;
    nbits += width;
    while (nbits >= 8) {
      out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
      acc >>= 8;
      nbits -= 8;
    }
  };
  for (int p : pixels) {
    put(clear);
    put(p);
  }
  put(eoi);
  if (nbits > 0) out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
  return out;
}

inline std::vector<std::uint8_t> BuildGif(const TRawGif& g) {
  std::vector<std::uint8_t> b(g.Signature.begin(), g.Signature.end());
  PutWord(b, g.ScreenWidth);
  PutWord(b, g.ScreenHeight);
  b.push_back(g.GlobalMap.empty()
                  ? 0
                  : static_cast<std::uint8_t>(0x80 | 0x70 | (MapBits(g.GlobalMap.size()) - 1)));
  b.push_back(static_cast<std::uint8_t>(g.Background));
  b.push_back(0);
  PutMap(b, g.GlobalMap);
  if (g.Transparent >= 0) {
    const std::uint8_t gce[] = {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(g.Transparent),
                                0};
    b.insert(b.end(), std::begin(gce), std::end(gce));
  }
  b.push_back(0x2C);
  PutWord(b, g.Left);
  PutWord(b, g.Top);
  PutWord(b, g.Width);
  PutWord(b, g.Height);
  std::uint8_t flags = g.Interlace ? 0x40 : 0;
  if (!g.LocalMap.empty()) flags |= 0x80 | (MapBits(g.LocalMap.size()) - 1);
  b.push_back(flags);
  PutMap(b, g.LocalMap);
  b.push_back(static_cast<std::uint8_t>(g.CodeSize));
  for (size_t i = 0; i < g.Lzw.size(); i += 255) {
    const size_t n = std::min<size_t>(255, g.Lzw.size() - i);
    b.push_back(static_cast<std::uint8_t>(n));
    b.insert(b.end(), g.Lzw.begin() + i, g.Lzw.begin() + i + n);
  }
  b.push_back(0);
  if (g.Trailer) b.push_back(0x3B);
  return b;
}

}  // namespace hue::test
