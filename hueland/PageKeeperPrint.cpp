// Printing the colored page for TPageKeeper, with the printing box shown while it runs.
#include <QCoreApplication>
#include <QPrinterInfo>
#include <memory>

#include "InfoBox.h"
#include "PageKeeper.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"

namespace hue {

namespace {

// Clears a flag when the scope ends, also by an exception.
class TBusyScope {
 public:
  explicit TBusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TBusyScope() { flag_ = false; }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void TPageKeeper::PrintPicture() {
  if (busy_ || !state_.Graphic) return;
  if (WBIni().PasswordPrint() && !AskPassword()) return;
  std::unique_ptr<IPrintDevice> device;
  try {
    device = MakePrintDevice();
  } catch (const EHueError&) {
    // No printer installed (or none reachable): say so rather than fail without a word.
    ShowMessageBox("capPrint", "msgNoPrinter", {});
    return;
  }
  TBusyScope busy(busy_);
  PrintWithDevice(*device);
}

void TPageKeeper::PrintWithDevice(IPrintDevice& device) {
  std::unique_ptr<TdlgInfo> box;  // freed on every path, also when printing throws
  if (WBIni().ShowPrintDlg()) {
    const std::string caption = IniSet().Msg("capPrint");
    const std::string text = IniSet().MsgFmt(
        "msgPrint", {state_.Graphic->Title(), QPrinterInfo::defaultPrinterName().toStdString()});
    const std::string subtitle = IniSet().Msg("msgPrintWait");
    DoHideHint();
    box = OpenInfoDlg(caption, text, subtitle);
  }
  // One pass of pending events, so the box is drawn before printing holds the program.
  QCoreApplication::processEvents();
  painter_.Print(state_.Graphic->Title(), device);
  if (!box) return;
  box->SetSubtitle(IniSet().Msg("msgPrintDone"));
  // OK pressed while printing already answered the box; otherwise wait for it now.
  if (box->result() == mrNone) {
    box->hide();
    box->exec();
  }
}

}  // namespace hue
