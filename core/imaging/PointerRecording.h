// A recorded coloring run: the pointer events and tool changes a child made on one page, kept
// as text so that a run can be replayed onto the canvas (to check its result picture, or to time
// a realistic session). One event a line; blank lines and lines starting with '#' are skipped:
//
//   tool fill|brush|mbrush|marker|eraser   the painter's tool
//   color RRGGBB                           the paint colour, hexadecimal
//   size N                                 the brush size, 1..200
//   mix over|darken|lighten                how paint combines with the page
//   down X Y / move X Y / up X Y           the left button, in page pixels
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hue {

class TPainter;

struct TRecordedEvent {
  enum class TKind { Tool, Color, Size, Mix, Down, Move, Up };
  TKind Kind = TKind::Move;
  int A = 0;  // the tool, colour, size or mix mode; or x
  int B = 0;  // y
};

// Reads a recording; a line it cannot read is an error naming the recording and the line.
std::vector<TRecordedEvent> ParsePointerRecording(std::string_view text, const std::string& name);

// Plays the events onto the canvas as the coloring window would pass them on, at scale 1.
// Returns the number of pointer events (down, move, up).
int ReplayPointerRecording(TPainter& painter, const std::vector<TRecordedEvent>& events);

}  // namespace hue
