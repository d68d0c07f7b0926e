// Printing the painter's picture: the page layout is computed here, the drawing is done by a
// print device that the desktop layer supplies (a printer, or a PDF file in tests).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

enum class TPrintOrientation { Portrait, Landscape };

// One print job on one page. Calls come in this order: BeginDoc, StretchDraw, FrameRect,
// EndDoc; AbortDoc instead of EndDoc when something failed in between. Any call may throw.
class IPrintDevice {
 public:
  virtual ~IPrintDevice() = default;
  // Starts the job with its title and orientation; returns the page size in device pixels.
  virtual TPoint BeginDoc(const std::string& title, TPrintOrientation orientation) = 0;
  // Draws the whole picture stretched into r (device pixels, right and bottom excluded).
  virtual void StretchDraw(const TRect& r, const TSurface32& picture) = 0;
  // A 1-pixel solid black frame on the border pixels of r, no fill.
  virtual void FrameRect(const TRect& r) = 0;
  virtual void EndDoc() = 0;
  virtual void AbortDoc() = 0;
};

// Makes the device for the current printer; throws a clear error when there is none.
using TPrintHook = std::function<std::unique_ptr<IPrintDevice>()>;
// Installs the hook; an empty function removes it. Returns the previous one.
TPrintHook SetPrintHook(TPrintHook hook);
// The device of the installed hook; throws EHueError when no hook is installed.
std::unique_ptr<IPrintDevice> MakePrintDevice();

// The margin kept free on each side of the page, in device pixels.
inline constexpr int kPrintMargin = 200;

// Portrait when the picture is taller than wide, otherwise landscape.
TPrintOrientation PrintOrientation(int imageWidth, int imageHeight);

// The picture fitted into the page less the margins, keeping its proportions (enlarged as well
// as reduced; sizes rounded halves to even) and centred on the page. Empty for an empty picture.
TRect PrintRect(int imageWidth, int imageHeight, TPoint pageSize);

// Prints the picture on one page of the device: orientation, fitted and centred rectangle, and
// a 1-pixel black frame around it. The document is aborted when a step throws. An empty
// picture prints nothing.
void PrintPicture(IPrintDevice& device, const std::string& title, const TSurface32& picture);

}  // namespace hue
