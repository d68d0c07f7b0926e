/*
 * Prints pictures on a Qt printer through a QPainter that draws on a printer the device borrows,
 * and installs a hook that builds such a device for the system's default printer on each job. A
 * job calls BeginDoc first, then StretchDraw and FrameRect, then EndDoc or AbortDoc.
 */
#include "ui/PainterPrinter.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinterInfo>
#include <memory>

#include "imaging/ErrorReport.h"

namespace hue {

// A device destroyed before EndDoc or AbortDoc still ends its open painter here.
TQtPrintDevice::~TQtPrintDevice() {
  if (painter_.isActive()) painter_.end();
}

TPoint TQtPrintDevice::BeginDoc(const std::string& title, TPrintOrientation orientation) {
  printer_.setDocName(QString::fromStdString(title));
  printer_.setPageOrientation(orientation == TPrintOrientation::Portrait ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
  if (!painter_.begin(&printer_))
    throw EHueError(UserText("The printer could not start the page."));
  // The page size in printer device pixels, at the high resolution the default printer is opened
  // with.
  return {printer_.width(), printer_.height()};
}

void TQtPrintDevice::StretchDraw(const TRect& r, const TSurface32& picture) {
  // The QImage reads the surface's memory in place, so it is used only within this call.
  const QImage image(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                     picture.Height(), picture.BytesPerLine(), QImage::Format_RGB32);
  painter_.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), image);
}

void TQtPrintDevice::FrameRect(const TRect& r) {
  QPen pen(Qt::black);
  pen.setWidth(1);
  pen.setCosmetic(true);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  // The frame runs on the rectangle's own border pixels.
  painter_.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TQtPrintDevice::EndDoc() {
  // end() returns false when the job could not be finished, which becomes a shown error.
  if (!painter_.end()) throw EHueError(UserText("The page could not be printed."));
}

void TQtPrintDevice::AbortDoc() {
  // Aborting before ending the painter discards the job instead of printing what was drawn.
  printer_.abort();
  if (painter_.isActive()) painter_.end();
}

namespace {

// Owns the printer; a base of the device below so that it is made before and freed after it.
struct TPrinterHolder {
  explicit TPrinterHolder(const QPrinterInfo& info) : Printer(info, QPrinter::HighResolution) {}
  QPrinter Printer;
};

// The default printer with the device that prints on it.
class TDefaultPrinterDevice : private TPrinterHolder, public TQtPrintDevice {
 public:
  explicit TDefaultPrinterDevice(const QPrinterInfo& info)
      : TPrinterHolder(info), TQtPrintDevice(Printer) {}
};

}  // namespace

void InstallQtPrintHook() {
  SetPrintHook([]() -> std::unique_ptr<IPrintDevice> {
    // The default printer is looked up anew for every job, so a printer installed later is found.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw EHueError(UserText("No printer is installed."));
    return std::make_unique<TDefaultPrinterDevice>(info);
  });
}

}  // namespace hue
