/*
 * Runs the import-a-folder command. The user picks a folder, each picture an importer accepts
 * becomes a page in the catalog folder, and new pages are appended to the catalog. ImportFolder
 * builds the batch settings from the stored conversion settings and the current page area. It
 * drives RunBatchImport with a loader and a progress callback tied to a window-modal progress
 * dialog, then reports the page count, cancellation and failures.
 */
#include "huekeeper/BatchImportDialog.h"

#include <QApplication>
#include <QProgressDialog>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/Messages.h"
#include "huekeeper/ParentWindow.h"
#include "huekeeper/SvgImport.h"
#include "pages/BatchImport.h"
#include "pages/ConversionSettings.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// The new pages at the end of the catalog, each once.
void AddToCatalog(const std::vector<fs::path>& pages) {
  std::vector<std::string> catalog;
  // Membership is checked against the stored catalog, so a page already listed is not appended
  // again.
  WBIni().ReadCatalog(catalog);
  for (const fs::path& p : pages)
    if (!WBIni().InCatalog(p.filename().string())) catalog.push_back(p.filename().string());
  WBIni().WriteCatalog(catalog);
}

QString Report(const TBatchResult& r) {
  QString text = MsgFmtText("msgBatchDone", {static_cast<std::int64_t>(r.Pages.size())});
  if (r.Cancelled) text += "\n" + MsgText("msgBatchCancelled");
  if (!r.Failed.empty()) {
    text += "\n\n" + MsgText("msgBatchFailed");
    int shown = 0;
    for (const TBatchFailure& f : r.Failed) {
      // Only the first 20 reasons are listed; with 25 failures the text ends with "... (5 more)".
      if (++shown > 20) {
        text += "\n" + UiText("... (%1 more)").arg(r.Failed.size() - 20);
        break;
      }
      text += "\n" + QString::fromStdString(f.Reason);
    }
  }
  return text;
}

}  // namespace

void ImportFolder(TfrmParent& w, const QString& startFolder) {
  const std::optional<QString> folder =
      Dialogs().ChooseFolder(MsgText("msgImportFolder"), startFolder);
  if (!folder) return;
  const std::vector<fs::path> pictures = FolderPictures(
      folder->toStdString(), [](const fs::path& p) { return IsAnyImportPicture(p.string()); });
  if (pictures.empty()) {
    Dialogs().Inform(MsgFmtText("msgBatchNoPictures", {folder->toStdString()}));
    return;
  }
  const TConversionSettings conv = ReadConversionSettings(IniSet().AppIni);
  TBatchSettings settings;
  settings.Threshold = conv.Threshold;
  settings.GrayMode = conv.GrayMode;
  // A gap size of 0 stands for no gap closing when the setting is off.
  settings.CloseGapsUpTo = conv.CloseGaps ? conv.GapSize : 0;
  settings.Area = CurrentPageArea(IniSet());
  const fs::path catalogFolder = WBIni().CatalogPath();
  std::error_code ec;
  // Errors are ignored here, including an existing folder.
  fs::create_directories(catalogFolder, ec);

  // Made without a cancel text, the progress dialog's Cancel button is Qt's own, translated.
  QProgressDialog progress(&w);
  progress.setLabelText(MsgFmtText("msgBatchProgress", {pictures.front().filename().string()}));
  progress.setRange(0, static_cast<int>(pictures.size()));
  progress.setObjectName("dlgBatchProgress");
  progress.setWindowTitle(UiText("Import a folder"));
  progress.setWindowModality(Qt::WindowModal);
  // A minimum duration of 0 shows the dialog at once instead of after a delay.
  progress.setMinimumDuration(0);
  const TBatchResult result = RunBatchImport(
      pictures, catalogFolder, settings,
      [&settings](const fs::path& p) {
        return LoadAnyImportPictureFitted(p.string(), settings.Area);
      },
      [&progress](int done, int total, const fs::path& current) {
        progress.setValue(done);
        // The label changes only while pictures remain, so the last name stays shown at the end.
        if (done < total)
          progress.setLabelText(MsgFmtText("msgBatchProgress", {current.filename().string()}));
        // Processing events lets the dialog repaint and a Cancel click register; returning false
        // asks the batch to stop.
        QApplication::processEvents();
        return !progress.wasCanceled();
      });
  progress.close();
  // The catalog is rewritten only when at least one page was made.
  if (!result.Pages.empty()) AddToCatalog(result.Pages);
  Dialogs().Inform(Report(result));
}

}  // namespace hue
