/*
 * Lays out a single printed page and drives an IPrintDevice obtained through one process-wide,
 * replaceable hook. PrintPicture takes the page size from BeginDoc, fits and centres the picture
 * with PrintRect, then draws and frames it, calling AbortDoc and rethrowing if either of those
 * steps throws.
 */
#include "imaging/PainterPrint.h"

#include <algorithm>
#include <utility>

#include "imaging/ErrorReport.h"

namespace hue {
namespace {

TPrintHook& Hook() {
  // A function-local static is created on first use and is shared by SetPrintHook and
  // MakePrintDevice.
  static TPrintHook hook;
  return hook;
}

}  // namespace

TPrintHook SetPrintHook(TPrintHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

std::unique_ptr<IPrintDevice> MakePrintDevice() {
  if (!Hook()) throw EHueError(UserText("No printer is available."));
  return Hook()();
}

TPrintOrientation PrintOrientation(int imageWidth, int imageHeight) {
  // A square picture prints landscape.
  return imageHeight > imageWidth ? TPrintOrientation::Portrait : TPrintOrientation::Landscape;
}

TRect PrintRect(int imageWidth, int imageHeight, TPoint pageSize) {
  if (imageWidth <= 0 || imageHeight <= 0) return {};
  // A page smaller than its margins still gets the picture, at the smallest size.
  const double areaW = std::max(pageSize.X - 2 * kPrintMargin, 1);
  const double areaH = std::max(pageSize.Y - 2 * kPrintMargin, 1);
  // The tighter side sets the scale: a 2400 x 3400 page leaves a 2000 x 3000 area, so a 100 x 200
  // picture gets min(20, 15) = 15 and becomes 1500 x 3000, placed at left 450 and top 200.
  const double factor = std::min(areaW / imageWidth, areaH / imageHeight);
  const int w = std::max(RoundHalfEven(imageWidth * factor), 1);
  const int h = std::max(RoundHalfEven(imageHeight * factor), 1);
  // Integer division puts any odd leftover pixel on the right or bottom side.
  const int left = (pageSize.X - w) / 2, top = (pageSize.Y - h) / 2;
  return {left, top, left + w, top + h};
}

void PrintPicture(IPrintDevice& device, const std::string& title, const TSurface32& picture) {
  if (picture.IsEmpty()) return;
  const TPoint page = device.BeginDoc(title, PrintOrientation(picture.Width(), picture.Height()));
  // BeginDoc sits before the try, so AbortDoc is not called when BeginDoc itself throws.
  try {
    const TRect r = PrintRect(picture.Width(), picture.Height(), page);
    device.StretchDraw(r, picture);
    device.FrameRect(r);
  } catch (...) {
    device.AbortDoc();
    throw;
  }
  device.EndDoc();
}

}  // namespace hue
