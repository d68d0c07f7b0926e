#include "huekeeper/ImportCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include "huekeeper/BatchImportDialog.h"
#include "huekeeper/CommandGroups.h"
#include "huekeeper/ConvertDialog.h"
#include "huekeeper/DialogSeam.h"
#include "huekeeper/ImportDialog.h"
#include "huekeeper/Messages.h"
#include "huekeeper/ParentWindow.h"
#include "huekeeper/SvgImport.h"
#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/GapCheck.h"
#include "imaging/ImportPicture.h"
#include "imaging/LineArt.h"
#include "imaging/PictureFit.h"
#include "pages/SettingsStore.h"
#include "ui/SafeApplication.h"

namespace hue {
namespace {

// The busy pointer for the time of one conversion, restored also when it fails.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};

// OnConvert of the conversion dialog: the picture from the source with the settings.
void ConvertToLineArt(TfrmParent& w, const TConversionSettings& s) {
  TBusyCursor busy;
  try {
    TSurface1 art;
    hue::ConvertToLineArt(w.SourcePicture(), s.Threshold, s.GrayMode, art);
    if (s.CloseGaps) CloseGaps(art, FindGaps(art, s.GapSize));
    w.SetPicture(TWorkPicture(std::move(art)));
  } catch (const std::exception& e) {
    Dialogs().Warn(ErrorText(e));
  }
}

// Asks whether a pasted picture larger than the page area is to be fitted into it.
TSurface32 OfferFit(TSurface32 picture, TPageArea area) {
  if (!ExceedsArea(picture.Width(), picture.Height(), area.Width, area.Height) || area.Width <= 0)
    return picture;
  const QString text =
      MsgFmtText("msgFitToPageArea", {std::int64_t{picture.Width()}, std::int64_t{picture.Height()},
                                      std::int64_t{area.Width}, std::int64_t{area.Height}});
  if (Dialogs().Ask(text, TAskButtons::YesNo) != TAnswer::Yes) return picture;
  return FitIntoArea(picture, area.Width, area.Height);
}

// Runs a picture into the window the way Import and Paste do.
void TakePicture(TfrmParent& w, TSurface32 picture) {
  w.WasEditing = w.Editing();
  w.SetEditing(false);
  PrepareImported(w, std::move(picture));
  w.SetModified(true);
  w.SetEditing(w.WasEditing);
}

void ImportFile(TfrmParent& w, const QString& importFolder) {
  if (!w.HasDocument() && !w.NewPage()) return;
  const TPageArea area = CurrentPageArea(IniSet());
  TImportFileDialog dialog(&w, importFolder, area);
  if (Dialogs().Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string file = dialog.selectedFiles().first().toStdString();
  // A refused file changes nothing.
  TakePicture(w, dialog.FitToPageArea() ? LoadAnyImportPictureFitted(file, area)
                                        : LoadAnyImportPicture(file, area));
}

void Paste(TfrmParent& w) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  std::optional<TSurface32> picture = data ? ClipboardPicture(*data) : std::nullopt;
  if (!picture) {
    w.SetEditing(false);
    ShowErrorMsg("errClipNoPic");
  }
  TakePicture(w, OfferFit(std::move(*picture), CurrentPageArea(IniSet())));
}

TSurface32 FromQImage(const QImage& image) {
  if (!PictureSizeAllowed(image.width(), image.height()))
    throw EHueError(UserText("The picture on the clipboard is too large."));
  const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
  TSurface32 s(rgb.width(), rgb.height());
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      s.Row(y)[x] = row[x] & 0xFFFFFFu;
      alpha[static_cast<std::size_t>(y) * rgb.width() + x] =
          static_cast<std::uint8_t>(qAlpha(row[x]));
    }
  }
  FlattenOntoWhite(s, alpha);
  return s;
}

}  // namespace

std::optional<TSurface32> ClipboardPicture(const QMimeData& data) {
  const auto bytesOf = [&](const QString& format) {
    const QByteArray b = data.data(format);
    return std::vector<std::uint8_t>(b.begin(), b.end());
  };
  QStringList formats = data.formats();
  if (formats.contains("image/bmp")) formats.move(formats.indexOf("image/bmp"), 0);
  for (const QString& format : formats) {
    if (format == "image/svg+xml")
      return RenderSvg(data.data(format), "clipboard", CurrentPageArea(IniSet()));
    if (!format.startsWith("image/")) continue;
    const std::vector<std::uint8_t> bytes = bytesOf(format);
    const std::string kind = SniffPictureKind(bytes);
    if (!kind.empty()) return DecodeImportPicture(bytes, kind, "clipboard");
  }
  // A picture placed by this program has no encoded form until another program asks for one.
  if (data.hasImage()) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (!image.isNull()) return FromQImage(image);
  }
  return std::nullopt;
}

void PrepareImported(TfrmParent& w, TSurface32 picture) {
  // The picture itself is never shown: the conversion dialog converts it before it opens. So
  // it becomes the source of every conversion as it is, and a blank page of its size stands in
  // until then (a photo of 12 megapixels is 48 MB a copy).
  w.EnterNewPicture(TWorkPicture(TSurface1(picture.Width(), picture.Height())));
  w.SourcePicture() = std::move(picture);
  w.LayoutImagePanel();
  ExecuteConvertDialog(&w, [&w](const TConversionSettings& s) { ConvertToLineArt(w, s); });
}

void InstallImportCommands(TfrmParent& w) {
  // The import dialog starts in the import folder as it was when the window was made.
  const QString importFolder = QString::fromStdString(WBIni().ImportPath());
  w.AddCommand({.Name = "actFileImport",
                .Caption = QT_TR_NOOP("&Import..."),
                .Shortcut = QKeySequence("Ctrl+I"),
                .Menu = "File",
                .Before = "mnuFileExport"},
               [&w, importFolder] { ImportFile(w, importFolder); });
  w.AddCommand({.Name = "actFileImportFolder",
                .Caption = QT_TR_NOOP("Import a &folder..."),
                .Menu = "File",
                .Before = "mnuFileExport",
                .Rule = TEnableRule::Always},
               [&w, importFolder] { ImportFolder(w, importFolder); });
  w.AddCommand({.Name = "actEditPaste",
                .Caption = QT_TR_NOOP("&Paste"),
                .Shortcut = QKeySequence("Ctrl+V"),
                .Menu = "Edit",
                .Before = "sepEditResize"},
               [&w] { Paste(w); });
}

}  // namespace hue
