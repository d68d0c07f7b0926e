// The painter's print device on Qt Print Support: the default printer for the programs, any
// QPrinter (a PDF file in tests) for whoever asks.
#pragma once

#include <QPainter>
#include <QPrinter>

#include "imaging/PainterPrint.h"

namespace hue {

// Prints on the given printer, which must outlive the device.
class TQtPrintDevice : public IPrintDevice {
 public:
  explicit TQtPrintDevice(QPrinter& printer) : printer_(printer) {}
  ~TQtPrintDevice() override;

  TPoint BeginDoc(const std::string& title, TPrintOrientation orientation) override;
  void StretchDraw(const TRect& r, const TSurface32& picture) override;
  void FrameRect(const TRect& r) override;
  void EndDoc() override;
  void AbortDoc() override;

 private:
  QPrinter& printer_;
  QPainter painter_;
};

// Installs the print hook of the programs: each print job goes to the system's default printer.
// A job when no printer is installed fails with a clear message.
void InstallQtPrintHook();

}  // namespace hue
