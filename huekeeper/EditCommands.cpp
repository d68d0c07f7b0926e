// The picture commands of the parent tools' main window: editing mode and its tools, zoom, undo,
// copy, resize and export.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <filesystem>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/EditToolBar.h"
#include "huekeeper/ImageView.h"
#include "huekeeper/ParentWindow.h"
#include "huekeeper/ResizeDialog.h"
#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/PictureEdits.h"
#include "ui/InterfaceText.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

constexpr int kMaxScale = 8;
constexpr int kMaxUndoSteps = 10;
// The most memory the canvas's undo history may hold; on big pictures fewer steps are kept.
constexpr std::int64_t kUndoBudgetBytes = 192LL * 1024 * 1024;

// Undo steps that fit the budget for a picture of this size (at least one).
int UndoStepsFor(int width, int height) {
  const std::int64_t words = (static_cast<std::int64_t>(width) + 63) / 64;
  const std::int64_t step =
      static_cast<std::int64_t>(width) * height * 4 + words * 8 * static_cast<std::int64_t>(height);
  if (step <= 0) return kMaxUndoSteps;
  return static_cast<int>(std::clamp<std::int64_t>(kUndoBudgetBytes / step, 1, kMaxUndoSteps));
}

// A file name for an export: the page's file name with the extension, else its title, else
// "untitled"; never a bare extension.
QString ExportName(const TWBGraphic& page, const QString& extension) {
  std::string base = std::filesystem::path(page.FileName()).stem().string();
  if (base.empty()) base = page.Title();
  for (char& c : base)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
  if (base.empty() || base == "." || base == "..") base = "untitled";
  return QString::fromStdString(base) + extension;
}

}  // namespace

void TfrmParent::SetEditing(bool value) {
  if (QAction* a = Action(QStringLiteral("actEditEdit"))) a->setChecked(value);
  ToolBar().setVisible(value);
  if (value == editing_) return;
  if (value && !HasPicture()) {
    // Nothing to edit: the check and the tool bar go back.
    Action(QStringLiteral("actEditEdit"))->setChecked(false);
    ToolBar().setVisible(false);
    return;
  }
  editing_ = value;
  TPainter& canvas = Painter();
  if (editing_) {
    canvas.MaxHistory = UndoStepsFor(picture_.Width(), picture_.Height());
    if (picture_.IsOneBit())
      canvas.LoadBitmap(picture_.Bits(), true);
    else
      canvas.LoadBitmap(picture_.Color(), true);
  } else {
    SetPicture(TWorkPicture(canvas.GetOutlineBitmap()));
    StorePicture();
  }
  ApplyEditingLook();
  if (editing_) PainterWidget().setFocus();
  ScheduleUpdate();
}

void TfrmParent::StorePicture() {
  // Saving right after leaving editing stores the same picture once, not twice.
  if (pictureStored_ && !page_.Picture().IsEmpty()) return;
  pictureStored_ = true;
  if (picture_.IsOneBit())
    page_.AssignPicture(picture_.Bits());
  else if (IsLineArt(picture_.Color()))
    page_.AssignPicture(ToLineArt(picture_.Color()));  // a line drawing stays 1 bit per pixel
  else
    page_.AssignPicture(picture_.Color());
}

void TfrmParent::FlattenPicture() {
  // Our pictures are already opaque rasters (transparent GIF pixels were read as white paper);
  // flattening makes the working picture full colour and keeps the copy conversions start from.
  sourcePicture_ = picture_.ToSurface32();
  SetPicture(TWorkPicture(sourcePicture_));
}

TWorkPicture TfrmParent::CurrentPicture() const {
  if (editing_) return TWorkPicture(painter_->Painter().GetOutlineBitmap());
  return picture_;
}

void TfrmParent::ZoomIn() {
  if (!editing_ || Painter().Scale() >= kMaxScale) return;
  Painter().SetScale(Painter().Scale() * 2);
  LayoutImagePanel();
}

void TfrmParent::ZoomOut() {
  if (Painter().Scale() <= 1) return;
  Painter().SetScale(Painter().Scale() / 2);
  LayoutImagePanel();
}

void TfrmParent::Wash() {
  if (!editing_) return;
  const TSurface1 lines = Painter().GetOutlineBitmap();
  Painter().LoadBitmap(lines, true);
}

void TfrmParent::DrawBorder(int penWidth) {
  if (!editing_) return;
  hue::DrawBorder(Painter().OutlineSurface(), penWidth);
  Painter().ReapplyOutline();
  SetModified(true);  // a frame is a change worth asking about before it is lost
}

void TfrmParent::Undo() {
  if (!editing_ || !Painter().CanUndo()) return;
  Painter().Undo();
  SetModified(true);
  LayoutImagePanel();
}

void TfrmParent::CopyToClipboard() {
  const TWorkPicture picture = CurrentPicture();
  if (picture.IsEmpty()) return;
  QGuiApplication::clipboard()->setImage(
      WrapPicture(picture).convertToFormat(QImage::Format_RGB32));
}

void TfrmParent::Resize() {
  int width = picture_.Width(), height = picture_.Height();
  if (editing_) {
    width = Painter().ImageWidth();
    height = Painter().ImageHeight();
  }
  if (!AskPictureSize(width, height)) return;
  WasEditing = editing_;
  SetEditing(false);
  ResizePicture(width, height);
  SetEditing(WasEditing);
  SetModified(true);
}

void TfrmParent::ResizePicture(int width, int height) {
  SetPicture(StretchPicture(picture_, width, height));
  LayoutImagePanel();
}

void TfrmParent::ExportPicture(const QString& kindName, const QString& extension) {
  if (!HasPicture()) ShowErrorMsg("errNoGraphic");
  TFileRequest request;
  request.Title = UiText("Export Graphic File");
  request.Filter = QStringLiteral("%1 (*%2)|*%2").arg(kindName, extension);
  request.DefaultExt = extension;
  request.Folder = exportFolder_;
  request.FileName = ExportName(page_, extension);
  const auto name = Dialogs().SaveFile(request);
  if (!name) return;
  const TWorkPicture picture = CurrentPicture();
  const std::filesystem::path path = name->toStdString();
  if (extension.compare(QLatin1String(".bmp"), Qt::CaseInsensitive) == 0) {
    WriteFileAtomic(
        path, picture.IsOneBit() ? EncodeBmp1(picture.Bits()) : EncodeBmp(picture.Color(), 24));
  } else {
    WriteGifFile(path, picture.IsOneBit() ? GifFromSurface1(picture.Bits())
                                          : GifFromSurface32(picture.Color()));
  }
}

}  // namespace hue
