// TPainter: the canvas on which a coloring page is shown and painted.
//
// A page is held as layers of one size: the outline layer (1 bit per pixel: clear = black line,
// set = white paper), the paint layer (full colour: what is shown, printed and saved), and for
// the masked brush a mask layer (1 bit) and a work layer (full colour). After every stroke
// movement the outline is ANDed into the paint layer inside the changed rectangle, so lines stay
// pure black there, and since the paint colour is never pure black an area fill stops exactly
// at the lines.
//
// The model knows nothing of a window system: the widget that shows it passes mouse positions in
// control pixels and implements TPainterHost for the pointer capture, repaint requests and the
// control's size. Everything runs on the user-interface thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/GifPicture.h"
#include "imaging/PaintModes.h"
#include "imaging/PainterHistory.h"
#include "imaging/PainterPrint.h"
#include "imaging/Rasterizer.h"
#include "imaging/Surface.h"

namespace hue {

class TPainter;

// What the canvas needs from the control that shows it. All rectangles are in control pixels.
class TPainterHost {
 public:
  virtual ~TPainterHost() = default;
  // Takes (true) or releases (false) the pointer capture, so moves outside the control still
  // arrive during a stroke.
  virtual void SetCapture(bool on) = 0;
  // Repaints r without erasing the background first.
  virtual void InvalidateRect(const TRect& r) = 0;
  // Repaints the whole control.
  virtual void InvalidateAll() = 0;
  // Sets the control's size (automatic sizing).
  virtual void SetControlSize(int width, int height) = 0;
};

// Mouse buttons as the canvas sees them; every button acts the same.
enum class TMouseButton { Left, Right, Middle };

// Canvas events, the sender first.
using TClickAt = std::function<void(TPainter& Sender, const TPoint& APt)>;
using TSetColor = std::function<void(TPainter& Sender, TColor AColor)>;
// AMode is the canvas's own mode field: assigning to it changes PaintMode without a new event.
using TPainterSetMode = std::function<void(TPainter& Sender, TPaintMode& AMode)>;

class TPainter {
 public:
  // host may be null (no control: nothing is captured or repainted); it must outlive the canvas.
  explicit TPainter(TPainterHost* host = nullptr);
  TPainter(const TPainter&) = delete;
  TPainter& operator=(const TPainter&) = delete;

  // --- Properties -------------------------------------------------------------------------
  int ImageWidth() const { return imageWidth_; }
  int ImageHeight() const { return imageHeight_; }
  int ScaledWidth() const { return imageWidth_ * scale_; }
  int ScaledHeight() const { return imageHeight_ * scale_; }

  int MaxHistory = 10;  // most undo steps kept; 0 keeps none
  // Most memory the undo steps may hold together; the oldest steps go beyond it (the newest
  // always stays).
  std::size_t MaxHistoryBytes = std::size_t{64} << 20;

  int BrushSize() const { return brushSize_; }
  void SetBrushSize(int v);  // v <= 0 is stored as 1
  int BrushRadius() const { return brushSize_ / 2; }

  TColor PaintColor() const { return paintColor_; }
  void SetPaintColor(TColor c);  // black is stored as 1; fires OnSetPaintColor every time

  TPaintMode PaintMode() const { return paintMode_; }
  void SetPaintMode(TPaintMode m);  // fires OnSetPaintMode every time; stops a stroke

  TPaintMixMode MixMode() const { return mixMode_; }
  void SetMixMode(TPaintMixMode m);

  int Scale() const { return scale_; }
  void SetScale(int s);  // the owners use 1, 2, 4 and 8; below 1 counts as 1

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);

  bool Drawing() const { return drawing_; }
  TPoint LastPoint() const { return lastPoint_; }

  TClickAt OnClickAt;
  TSetColor OnSetPaintColor;
  TPainterSetMode OnSetPaintMode;

  // --- Layers -----------------------------------------------------------------------------
  const TSurface32& PaintLayer() const { return paint_; }
  const TSurface1& OutlineLayer() const { return outline_; }
  // Lets the owner draw into the line drawing directly; call ReapplyOutline afterwards. No
  // snapshot is taken (an open undo step keeps the outline as it was).
  TSurface1& OutlineSurface();

  // Outline true: the picture becomes the page (size, outline by "exactly white is paper",
  // paint layer a copy) and the control repaints. Outline false: the picture is copied into the
  // paint layer at (0, 0) over the overlapping part; size and outline stay, nothing repaints.
  void LoadBitmap(const TSurface32& picture, bool Outline);
  void LoadBitmap(const TSurface1& picture, bool Outline);
  // Keeps a copy of the picture (the outline copy is what CleanPage restores), then LoadBitmap.
  // A GIF image's transparent pixels count as white paper.
  void AssignPicture(const TSurface32& picture, bool Outline);
  void AssignPicture(const TGifPicture& picture, bool Outline);
  // Loads a picture file by its extension (BMP, GIF, JPEG: LoadBuffer) and then LoadBitmap.
  // Throws the codec's EHueError for a missing, unreadable or unknown file; the layers are
  // unchanged then.
  void LoadFromFile(const std::filesystem::path& fileName, bool Outline);
  // Writes a layer by the name's extension in any letter case: ".BMP" (24 bits for the paint
  // layer, 1 bit for the outline) or ".GIF" (exact colours when there are at most 256, else a
  // median-cut palette; the outline black and white). Missing folders are created; the file is
  // replaced atomically. Any other extension writes nothing. Throws EHueError on failure.
  void SaveToFile(const std::filesystem::path& fileName, bool Outline) const;
  // The bytes SaveToFile would write for that name; empty for another extension.
  std::vector<std::uint8_t> EncodeLayer(const std::filesystem::path& fileName, bool Outline) const;
  const TSurface32& PaintPicture() const { return paintPicture_; }
  const TSurface32& OutlinePicture() const { return outlinePicture_; }

  // Copies of the layers: the paint layer in full colour, the outline in 1 bit.
  TSurface32 GetPaintBitmap() const { return paint_; }
  TSurface1 GetOutlineBitmap() const { return outline_; }

  // The paint layer's colour at a picture point; clOutside for a point outside the picture.
  TColor ColorAt(TPoint p) const;

  // paint := paint AND outline over the whole picture, then the whole control repaints.
  void ReapplyOutline();
  // PushHistory, then both layers return to the assigned page picture. Does nothing when no
  // page picture was assigned.
  void CleanPage();

  // Prints the paint layer on one page of the installed print device (PainterPrint.h).
  void Print(const std::string& title);
  void Print(const std::string& title, IPrintDevice& device) const;

  // --- History ----------------------------------------------------------------------------
  // Each step keeps the before-image of what changed after it was pushed (TPainterHistory).
  bool CanUndo() const { return !history_.Empty(); }
  int HistoryCount() const { return history_.Count(); }  // steps
  std::size_t HistoryBytes() const { return history_.Bytes(); }
  // Opens a step; drops exactly one oldest step when MaxHistory is reached.
  void PushHistory();
  // Returns to the state when the newest step was pushed (its size included) and drops it;
  // repaints what changed. Returns that rectangle (empty when there was nothing to undo).
  TRect Undo();
  void ClearHistory() { history_.Clear(); }

  // --- Mouse entry points (control pixels) ------------------------------------------------
  void MouseDown(TMouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(TMouseButton button, int x, int y);
  // Control pixels -> picture point, rounded to the nearest picture pixel.
  TPoint ControlToPicture(int x, int y) const;

  // --- Tools (picture points) -------------------------------------------------------------
  // The edits return the rectangle they changed (picture points; empty when nothing changed),
  // and repaint only that.
  void ClickAt(TPoint p);
  bool FillAt(TPoint p);  // true when the tool acted (the point is on paper)
  TRect FillArea(TPoint p);
  TRect BeginStroke(TPoint p);
  TRect StrokeTo(TPoint p);
  void EndStroke();
  // The square of 2 * BrushRadius + 1 pixels centred on p.
  TRect BrushRect(TPoint p) const;
  // Rebuilds the drawing tools from PaintColor, MixMode and BrushSize.
  void UpdateTools();

 private:
  // How the paint pen draws on the full-colour layers.
  struct TTool {
    std::uint32_t Pixel = 0;  // surface word of the pen colour
    TMixOp Op = TMixOp::Copy;
  };
  enum class TLayer { Paint, Work, Outline };

  void SetSize(int w, int h);
  void UpdateScaledSize();
  void EnsureMaskLayers();
  void DrawDab(TLayer layer, std::uint32_t pixel, TPoint p, const TRect& clip);
  void Invalidate(const TRect& pictureRect);
  void InvalidateAll();
  void Capture(bool on);

  TPainterHost* host_;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  TSurface32 paint_, work_;
  TSurface1 outline_, mask_;
  TSurface32 paintPicture_, outlinePicture_;
  TPainterHistory history_;

  int brushSize_ = 12;
  TColor paintColor_ = 0;
  TPaintMode paintMode_ = pmFill;
  TPaintMixMode mixMode_ = mmOver;
  int scale_ = 1;
  bool autoSize_ = false;
  bool drawing_ = false;
  bool captured_ = false;
  TPoint lastPoint_;
  TTool tool_;
  TSpanList spans_;  // reused by every dab
};

}  // namespace hue
