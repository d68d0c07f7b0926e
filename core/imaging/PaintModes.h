// The enumerations shared by the painter canvas and its owners. Their ordinal values are used by
// the owners' tables (tool buttons, settings), so the order is fixed.
#pragma once

namespace hue {

// The current tool of the canvas.
enum TPaintMode : int {
  pmFill = 0,     // fills the clicked area up to the black lines
  pmBrush = 1,    // paints freely
  pmMBrush = 2,   // paints only inside the area where the stroke started
  pmDropper = 3,  // only reports the click (the owner reads the colour)
  pmMarker = 4,   // draws black lines into the line drawing
  pmEraser = 5,   // erases lines and paints white
  pmTap = 6,      // only reports the click
};

// How paint combines with the paint layer.
enum TPaintMixMode : int {
  mmOver = 0,     // new := drawn
  mmDarken = 1,   // new := existing AND drawn
  mmLighten = 2,  // new := existing OR drawn
};

}  // namespace hue
