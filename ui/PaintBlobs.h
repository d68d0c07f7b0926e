// The paint blobs control: shows the coloured blobs of a TPaintBlobsModel and reports which blob
// was clicked.
//
// The control has no background of its own: it draws only the opaque template pixels of coloured
// blobs, so the parent (the theme picture) shows through everywhere else. Without blobs or without
// a template it shows a navy-framed white rectangle. A colour change repaints that blob's
// rectangle only, and a paint draws only the blobs that meet the exposed area.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "imaging/PaintBlobsModel.h"

namespace hue {

class TPaintBlobs : public QWidget {
 public:
  explicit TPaintBlobs(QWidget* parent = nullptr);

  int PaletteSize() const { return model_.PaletteSize(); }
  // Every blob becomes empty (clNoColor); existing rectangles are kept, new ones are empty.
  void SetPaletteSize(int n);

  // When on, the control takes the template's size whenever a template is loaded (and at once
  // when one is already loaded).
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool on);

  // Loads the template GIF. A missing file shows File "<name>" not found. and ends the command
  // with the silent abort (EAbort); an unreadable GIF throws EHueError. Either way the control
  // stays as it was.
  void LoadTemplate(const std::filesystem::path& fileName);

  // The blob's rectangle in control pixels; setting it repaints nothing.
  void SetBlobRect(int index, const TRect& r);
  TRect BlobRect(int index) const { return model_.BlobRect(index); }

  TColor BlobColor(int index) const { return model_.BlobColor(index); }
  // Tints the blob (clNoColor empties it) and repaints that blob's rectangle only.
  void SetBlobColor(int index, TColor c);
  // SetBlobColor for every blob the palette has a colour for.
  void SetPalette(const TPaintPalette& palette);

  // The blob ringed as the one in use (the chosen colour), -1 for none. Setting it repaints the
  // old and the new ring only.
  int MarkedBlob() const { return marked_; }
  void SetMarkedBlob(int index);
  // The rectangle the ring of a blob covers, in control pixels.
  TRect MarkRect(int index) const;

  // The first blob (in index order) whose rectangle holds p; -1 for none.
  int HitTest(TPoint p) const { return model_.HitTest(p); }

  const TPaintBlobsModel& Model() const { return model_; }

  // Any mouse button went down on the control; fires before OnClickIndex.
  std::function<void(TPaintBlobs& sender, QMouseEvent* event)> OnMouseDown;
  // A mouse button (any) went down on a blob; empty blobs report too.
  std::function<void(TPaintBlobs& sender, int index)> OnClickIndex;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Repaint(const TRect& r);
  void ApplyAutoSize();

  TPaintBlobsModel model_;
  bool auto_size_ = false;
  int marked_ = -1;
};

}  // namespace hue
