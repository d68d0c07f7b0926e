// Writing single-frame GIF files: the header, the global colour map, a graphic control block for
// a transparent index, one frame covering the screen and its LZW-compressed pixels.
//
// The compressor is the plain greedy LZW of the GIF format: codes start one bit wider than the
// minimum code size, a clear code opens the data, a code widens after the first code written
// once the next free code no longer fits, and a full table (4095 codes) is cleared with another
// clear code. The bytes are exactly those giflib's sequential writer produces for the same
// picture (the tests compare them), so page files keep their bytes whichever writer made them.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"

namespace hue {
namespace {

[[noreturn]] void FailWrite(const std::string& why) {
  throw EHueError::Fmt(UserText("Cannot write the GIF picture: %1"), {why});
}

// An upper bound of the indices, eight at a time: their OR is at least each of them, so when it
// lies inside the palette every pixel does, and only otherwise must they be looked at one by one.
std::uint8_t IndexBound(const std::vector<std::uint8_t>& indices) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= indices.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, indices.data() + i, 8);
    any |= eight;
  }
  std::uint8_t bound = 0;
  for (int k = 0; k < 8; ++k)
    bound |= static_cast<std::uint8_t>(any >> (8 * k));
  for (; i < indices.size(); ++i)
    bound |= indices[i];
  return bound;
}

void CheckPicture(const TGifPicture& g) {
  if (g.IsEmpty()) FailWrite("the picture is empty");
  if (!PictureSizeAllowed(g.Width, g.Height)) FailWrite("the picture is too large");
  if (g.Indices.size() != static_cast<size_t>(g.Width) * g.Height)
    FailWrite("the pixels do not match the size");
  if (g.Palette.empty() || g.Palette.size() > 256) FailWrite("bad palette");
  if (IndexBound(g.Indices) >= g.Palette.size() &&
      *std::max_element(g.Indices.begin(), g.Indices.end()) >= g.Palette.size())
    FailWrite("a pixel lies outside the palette");
}

void PutWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Packs codes, lowest bit first, into the data sub-blocks of a frame: a length byte and up to
// 255 bytes each, ended by an empty block.
class TBlockWriter {
 public:
  explicit TBlockWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Put(unsigned code, int width) {
    pending_ |= std::uint64_t{code} << pendingBits_;
    pendingBits_ += width;
    while (pendingBits_ >= 8) {
      Byte(static_cast<std::uint8_t>(pending_));
      pending_ >>= 8;
      pendingBits_ -= 8;
    }
  }

  void Finish() {
    if (pendingBits_ > 0) Byte(static_cast<std::uint8_t>(pending_));
    if (length_ > 0) out_[block_] = static_cast<std::uint8_t>(length_);
    out_.push_back(0);
  }

 private:
  void Byte(std::uint8_t b) {
    if (length_ == 0) {
      block_ = out_.size();
      out_.push_back(0);  // the length, known when the block is full or the data ends
    }
    out_.push_back(b);
    if (++length_ == 255) {
      out_[block_] = 255;
      length_ = 0;
    }
  }

  std::vector<std::uint8_t>& out_;
  std::uint64_t pending_ = 0;
  int pendingBits_ = 0;
  std::size_t block_ = 0;
  int length_ = 0;
};

static_assert(std::endian::native == std::endian::little);

constexpr unsigned kTableFull = 4095;  // no code is given this value: the table is cleared first

// The LZW compressor. The string table is a direct array: the code of a string followed by a
// pixel sits at (string code << keyBits | key of the pixel), 0 when there is none (no string gets
// code 0: the roots are the pixel values themselves and need no entry). A pixel's key is its
// value, or for deep palettes its rank among the values the picture uses, which keeps the table
// small for pictures of few colours. Clearing forgets only the entries made since the last
// clear. Runs of one pixel value, most of a line drawing, are matched a whole run at a time.
class TLzwCompressor {
 public:
  TLzwCompressor(int codeSize, const std::uint8_t* pixels, std::size_t count, TBlockWriter& out)
      : codeSize_(codeSize), clear_(1u << codeSize), end_(clear_ + 1), out_(out) {
    for (unsigned p = 0; p < 256; ++p)
      key_[p] = static_cast<std::uint8_t>(p);
    keyBits_ = codeSize;
    if (codeSize > 4) RankUsedValues(pixels, count);
    next_.assign(std::size_t{kTableFull + 1} << keyBits_, 0);
    Reset();
  }

  void Compress(const std::uint8_t* pixels, std::size_t count) {
    Put(clear_);
    // The string so far: its code, and whether it is one pixel value repeated (runLength > 0).
    unsigned current = pixels[0];
    std::size_t runLength = 1;
    unsigned runPixel = current;
    StartChain(current);
    const std::uint16_t* table = next_.data();  // never reallocated
    const int keyBits = keyBits_;
    std::size_t i = 1;
    while (i < count) {
      const unsigned pixel = pixels[i];
      if (runLength > 0 && pixel == runPixel) {
        // Follow the pixel's chain of run codes as far as the run and the table both go, in
        // one step. Looking one pixel past what the chain can take tells whether the run
        // outlasts it.
        const std::vector<std::uint16_t>& chain = runs_[pixel];
        const std::size_t end = std::min(count, i + (chain.size() - runLength) + 1);
        const std::size_t run = RunFrom(pixels, i, end, pixel);
        const std::size_t reach = std::min(runLength + run, chain.size());
        const std::size_t taken = reach - runLength;
        i += taken;
        runLength = reach;
        current = chain[reach - 1];
        if (taken == run) continue;
        // The table holds no longer run: this one is written and the next starts here.
      } else if (const unsigned code = table[current << keyBits | key_[pixel]]) {
        current = code;
        runLength = 0;
        ++i;
        continue;
      }
      const bool longerRun = runLength > 0 && pixel == runPixel && runLength == runs_[pixel].size();
      Add(current, pixel, longerRun);
      current = runPixel = pixel;
      runLength = 1;
      StartChain(pixel);
      ++i;
    }
    Put(current);
    Put(end_);
    out_.Finish();
  }

 private:
  // Ranks the values the picture uses; keys of that many bits address the table.
  void RankUsedValues(const std::uint8_t* pixels, std::size_t count) {
    std::array<bool, 256> used{};
    for (std::size_t i = 0; i < count; ++i)
      used[pixels[i]] = true;
    unsigned rank = 0;
    for (unsigned p = 0; p < 256; ++p)
      if (used[p]) key_[p] = static_cast<std::uint8_t>(rank++);
    keyBits_ = 1;
    while ((1u << keyBits_) < rank)
      ++keyBits_;
  }

  void Put(unsigned code) {
    out_.Put(code, width_);
    // The decoder widens its codes after reading this one when it would have to: the same rule.
    if (nextCode_ >= (1u << width_)) ++width_;
  }

  // Writes the string so far (the longest the table knows) and gives it followed by `pixel` the
  // next code, or clears the table when it is full. `longerRun`: the new string is the pixel
  // repeated once more than any run of it in the table.
  void Add(unsigned current, unsigned pixel, bool longerRun) {
    Put(current);
    if (nextCode_ >= kTableFull) {
      Put(clear_);
      Reset();
      return;
    }
    const std::uint32_t slot = current << keyBits_ | key_[pixel];
    next_[slot] = static_cast<std::uint16_t>(nextCode_);
    slotOf_[nextCode_] = slot;
    if (longerRun) runs_[pixel].push_back(static_cast<std::uint16_t>(nextCode_));
    ++nextCode_;
  }

  // Every pixel value is a run of length 1: its chain starts with its own code.
  void StartChain(unsigned pixel) {
    std::vector<std::uint16_t>& chain = runs_[pixel];
    if (!chain.empty()) return;
    chain.push_back(static_cast<std::uint16_t>(pixel));
    touched_.push_back(pixel);
  }

  void Reset() {
    for (unsigned c = end_ + 1; c < nextCode_; ++c)
      next_[slotOf_[c]] = 0;
    for (unsigned p : touched_)
      runs_[p].clear();
    touched_.clear();
    nextCode_ = end_ + 1;
    width_ = codeSize_ + 1;
  }

  // How many pixels from i on (before `end`) have the value `pixel`. Eight at a time: the
  // lowest set bit of the difference lies in the first byte that differs (little-endian words).
  static std::size_t RunFrom(const std::uint8_t* pixels, std::size_t i, std::size_t end,
                             unsigned pixel) {
    const std::size_t start = i;
    const std::uint64_t eight = 0x0101010101010101ull * pixel;
    while (i + 8 <= end) {
      std::uint64_t word;
      std::memcpy(&word, pixels + i, 8);
      if (const std::uint64_t diff = word ^ eight)
        return i - start + static_cast<std::size_t>(std::countr_zero(diff) >> 3);
      i += 8;
    }
    while (i < end && pixels[i] == pixel)
      ++i;
    return i - start;
  }

  const int codeSize_;
  const unsigned clear_, end_;
  std::array<std::uint8_t, 256> key_{};
  int keyBits_ = 0;
  std::vector<std::uint16_t> next_;
  std::array<std::uint32_t, kTableFull> slotOf_{};
  // The codes of each pixel value repeated 1, 2, 3 ... times, as far as the table has them.
  std::array<std::vector<std::uint16_t>, 256> runs_;
  std::vector<unsigned> touched_;
  unsigned nextCode_ = 0;
  int width_ = 0;
  TBlockWriter& out_;
};

}  // namespace

std::vector<std::uint8_t> EncodeGif(const TGifPicture& g) {
  CheckPicture(g);
  const int bits = GifBitsForColors(static_cast<int>(g.Palette.size()));
  const bool transparent =
      g.TransparentIndex >= 0 && g.TransparentIndex < static_cast<int>(g.Palette.size());
  std::vector<std::uint8_t> out;
  out.reserve(g.Indices.size() / 8 + 1024);
  const char* version = transparent ? "GIF89a" : "GIF87a";
  out.insert(out.end(), version, version + 6);
  // The logical screen: a global colour map of 2^bits colours, as many bits of colour
  // resolution, background index 0, no aspect ratio.
  PutWord(out, g.Width);
  PutWord(out, g.Height);
  out.push_back(static_cast<std::uint8_t>(0x80 | (bits - 1) << 4 | (bits - 1)));
  out.push_back(0);
  out.push_back(0);
  for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
    const TColor c = i < g.Palette.size() ? g.Palette[i] : 0;  // unused entries are black
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
  }
  if (transparent) {
    // A graphic control block: no disposal, no user input, no delay, the transparent index.
    const std::uint8_t block[] = {
        0x21, 0xF9, 4, 0x01, 0, 0, static_cast<std::uint8_t>(g.TransparentIndex), 0};
    out.insert(out.end(), std::begin(block), std::end(block));
  }
  // One frame covering the screen, no local colour map, not interlaced.
  out.push_back(0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, g.Width);
  PutWord(out, g.Height);
  out.push_back(0);
  const int codeSize = std::max(2, bits);  // the format's smallest minimum code size is 2
  out.push_back(static_cast<std::uint8_t>(codeSize));
  TBlockWriter blocks(out);
  TLzwCompressor(codeSize, g.Indices.data(), g.Indices.size(), blocks)
      .Compress(g.Indices.data(), g.Indices.size());
  out.push_back(0x3B);
  return out;
}

void WriteGifFile(const std::filesystem::path& path, const TGifPicture& g) {
  WriteFileAtomic(path, EncodeGif(g));
}

}  // namespace hue
