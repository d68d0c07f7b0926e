/*
 * Turns recording text into a list of events and plays such a list onto a painter.
 * ParsePointerRecording walks the text line by line, splits each line with Words and lets
 * ReadEvent check the keyword, the word count and every number's range, throwing on the first line
 * it rejects. ReplayPointerRecording hands the events to the painter in order, converting RRGGBB
 * colours with FromRgbText on the way.
 */
#include "imaging/PointerRecording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "imaging/ErrorReport.h"
#include "imaging/Painter.h"

namespace hue {
namespace {

using TKind = TRecordedEvent::TKind;

// Keyword tables searched by ReadName; the int is the painter's mode value, kept in the event's A
// and cast back to the mode type on replay.
constexpr std::array<std::pair<std::string_view, int>, 5> kTools{{{"fill", pmFill},
                                                                  {"brush", pmBrush},
                                                                  {"mbrush", pmMBrush},
                                                                  {"marker", pmMarker},
                                                                  {"eraser", pmEraser}}};
constexpr std::array<std::pair<std::string_view, int>, 3> kMixes{
    {{"over", mmOver}, {"darken", mmDarken}, {"lighten", mmLighten}}};

// Splits a line into its blank-separated words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    // Carriage return counts as a blank, so text with CRLF line ends yields the same words.
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    // For the last word find_first_of gives npos; min clamps it to the line's end.
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

bool ReadInt(std::string_view word, int base, int low, int high, int& out) {
  // from_chars takes a leading minus but no plus sign or 0x prefix; the end check rejects trailing
  // characters such as "12a" in base 10, and the range check runs on the parsed value.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, base);
  return ec == std::errc() && end == word.data() + word.size() && out >= low && out <= high;
}

template <std::size_t N>
bool ReadName(std::string_view word, const std::array<std::pair<std::string_view, int>, N>& table,
              int& out) {
  for (const auto& [name, value] : table)
    if (word == name) {
      out = value;
      return true;
    }
  return false;
}

// One line's event; false when the line is not one the recording format allows.
bool ReadEvent(const std::vector<std::string_view>& w, TRecordedEvent& e) {
  // Coordinates up to plus or minus 1048576 are accepted so off-page pointer positions still
  // replay; anything larger is a read error.
  constexpr int kFar = 1 << 20;  // positions beyond any page are still only positions
  if (w.size() == 2) {
    // The comma operator sets Kind first and returns the read result; on false the caller throws,
    // so the half-filled event is never kept.
    if (w[0] == "tool") return e.Kind = TKind::Tool, ReadName(w[1], kTools, e.A);
    if (w[0] == "mix") return e.Kind = TKind::Mix, ReadName(w[1], kMixes, e.A);
    if (w[0] == "size") return e.Kind = TKind::Size, ReadInt(w[1], 10, 1, 200, e.A);
    // Exactly six digits: "FF" would parse but is refused.
    if (w[0] == "color")
      return e.Kind = TKind::Color, w[1].size() == 6 && ReadInt(w[1], 16, 0, 0xFFFFFF, e.A);
  } else if (w.size() == 3) {
    if (w[0] == "down")
      e.Kind = TKind::Down;
    else if (w[0] == "move")
      e.Kind = TKind::Move;
    else if (w[0] == "up")
      e.Kind = TKind::Up;
    else
      return false;
    return ReadInt(w[1], 10, -kFar, kFar, e.A) && ReadInt(w[2], 10, -kFar, kFar, e.B);
  }
  return false;
}

// The recording stores colours as RRGGBB; the canvas takes 0x00BBGGRR.
TColor FromRgbText(int rgb) {
  // Swaps the outer bytes: 0x123456 (red 12, green 34, blue 56) becomes 0x563412.
  return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

}  // namespace

std::vector<TRecordedEvent> ParsePointerRecording(std::string_view text, const std::string& name) {
  std::vector<TRecordedEvent> events;
  int lineNo = 0;
  while (!text.empty()) {
    // A final line without a newline gets npos from find, which min turns into the remaining
    // length; remove_prefix then empties the text and ends the loop.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before any skipping, so the line in an error matches the file's own numbering, blank
    // and comment lines included.
    ++lineNo;
    const std::vector<std::string_view> words = Words(line);
    // Words never yields an empty word, so front() always has a character; a first word starting
    // with '#' marks a comment even after leading blanks.
    if (words.empty() || words[0].front() == '#') continue;
    TRecordedEvent e;
    if (!ReadEvent(words, e))
      throw EHueError(FormatText("The recording \"%s\" cannot be read at line %d.",
                                 {name, static_cast<std::int64_t>(lineNo)}));
    events.push_back(e);
  }
  return events;
}

int ReplayPointerRecording(TPainter& painter, const std::vector<TRecordedEvent>& events) {
  int pointerEvents = 0;
  for (const TRecordedEvent& e : events) {
    switch (e.Kind) {
      case TKind::Tool:
        painter.SetPaintMode(static_cast<TPaintMode>(e.A));
        break;
      case TKind::Color:
        painter.SetPaintColor(FromRgbText(e.A));
        break;
      case TKind::Size:
        painter.SetBrushSize(e.A);
        break;
      case TKind::Mix:
        painter.SetMixMode(static_cast<TPaintMixMode>(e.A));
        break;
      case TKind::Down:
        painter.MouseDown(TMouseButton::Left, e.A, e.B);
        break;
      case TKind::Move:
        painter.MouseMove(e.A, e.B);
        break;
      case TKind::Up:
        painter.MouseUp(TMouseButton::Left, e.A, e.B);
        break;
    }
    // Tool, colour, size and mix changes are applied but not counted.
    if (e.Kind == TKind::Down || e.Kind == TKind::Move || e.Kind == TKind::Up) ++pointerEvents;
  }
  return pointerEvents;
}

}  // namespace hue
