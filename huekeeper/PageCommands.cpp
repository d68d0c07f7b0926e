// The page documents of the parent tools' main window: new, open, close, save, save as and
// properties, with the checks before saving and the catalog questions.
#include <filesystem>

#include "huekeeper/CatalogOffer.h"
#include "huekeeper/DialogSeam.h"
#include "huekeeper/GapCommands.h"
#include "huekeeper/Messages.h"
#include "huekeeper/ParentWindow.h"
#include "huekeeper/PropertiesDialog.h"
#include "imaging/Painter.h"
#include "imaging/PictureEdits.h"
#include "pages/FolderMatch.h"
#include "pages/SettingsStore.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

constexpr TColor kPaper = 0xFFFFFF;

// The last path component: "/pages/cat.wbx" gives "cat.wbx", and an empty name gives an empty
// string.
std::string NameOnly(const std::string& fileName) {
  return std::filesystem::path(fileName).filename().string();
}

}  // namespace

// Cancelling the properties dialog returns false with the current page untouched; CloseDocument
// may then throw EAbort, which also leaves the new page unmade. The page's flag is cleared before
// the properties are copied, so modified_ picks up only a change those setters flag.
bool TfrmParent::NewPage() {
  TWBGraphic props;
  if (!EditPageProperties(props)) return false;
  CloseDocument();
  setWindowTitle(baseCaption_ + QStringLiteral(" - [") + UiText("untitled") + QLatin1Char(']'));
  page_.Clear();
  page_.SetModified(false);
  page_.SetTitle(props.Title());
  page_.SetAuthor(props.Author());
  page_.SetDescription(props.Description());
  modified_ = modified_ || page_.Modified();
  hasDocument_ = true;
  EnterNewPicture(TWorkPicture(TSurface1(props.Width(), props.Height())));
  SetEditing(true);
  return true;
}

// The loaded page starts unmodified and without a conversion source; a file outside the catalog
// folder leads to the offer to save it there through Save As.
void TfrmParent::OpenPage(const std::string& fileName) {
  page_.LoadFromFile(fileName);
  pictureStored_ = false;
  UpdateCaption(fileName);
  // Transparent pixels are paper.
  EnterNewPicture(TWorkPicture(GifToSurface32(page_.Picture(), kPaper)));
  sourcePicture_ = TSurface32();
  modified_ = false;
  hasDocument_ = true;
  LayoutImagePanel();
  ScheduleUpdate();
  const std::string catalog = WBIni().CatalogPath();
  if (!FileInFolder(fileName, catalog) &&
      Dialogs().Ask(MsgFmtText("msgSaveToCatalog", {fileName, catalog}), TAskButtons::YesNo) ==
          TAnswer::Yes)
    SavePageAs();
}

// Throws EAbort when the user cancels or the requested save does not happen, so the caller's
// command ends with the document still open; only past that point are picture, source and page
// data cleared.
void TfrmParent::CloseDocument() {
  SetEditing(false);
  if (modified_) {
    switch (Dialogs().Ask(MsgText("msgSaveFile"), TAskButtons::YesNoCancel)) {
      case TAnswer::Cancel:
        throw EAbort();
      case TAnswer::Yes:
        // A save that did not happen (a check, a cancelled dialog) keeps the page open.
        if (!SavePage()) throw EAbort();
        break;
      case TAnswer::No:
        break;
    }
  }
  EnterNewPicture(TWorkPicture());
  sourcePicture_ = TSurface32();
  page_.Clear();
  page_.SetModified(false);
  UpdateCaption({});
  hasDocument_ = false;
  modified_ = false;
  LayoutImagePanel();
  ScheduleUpdate();
}

// std::nullopt means the caller goes on with its own save; a value is the whole command's result.
// Example: SavePage with no title, confirmed as "Cat" in the dialog, calls SavePage again, whose
// second check finds the title and returns nullopt, so that nested call saves.
std::optional<bool> TfrmParent::CheckBeforeSave(bool asNew) {
  if (!ConfirmGapsBeforeSave(*this)) throw EAbort();
  WasEditing = editing_;
  SetEditing(false);
  if (!HasPicture()) ShowErrorMsg("errNoPic");
  if (!IsLineArt(picture_)) ShowErrorMsg("errNotConv");
  if (page_.Title().empty()) {
    // The warning explains why the properties dialog comes next; it does not end the command.
    Dialogs().Warn(MsgText("errNoTitle"));
    const bool wasChanged = page_.Modified();
    page_.SetModified(false);
    const bool confirmed = EditPageProperties(page_, QSize(picture_.Width(), picture_.Height()));
    SetModified(modified_ || page_.Modified());
    page_.SetModified(wasChanged || page_.Modified());
    if (!confirmed) return false;
    return asNew ? SavePageAs() : SavePage();
  }
  SetEditing(WasEditing);
  return std::nullopt;
}

// A file outside the catalog folder needs a Yes to the warning; any other answer throws EAbort and
// nothing is written.
void TfrmParent::ConfirmCatalogFolder(const std::string& fileName) {
  const std::string catalog = WBIni().CatalogPath();
  if (FileInFolder(fileName, catalog)) return;
  const std::string folder = std::filesystem::path(fileName).parent_path().string() + "/";
  if (Dialogs().Ask(MsgFmtText("msgNotCatalogPath", {folder, catalog}), TAskButtons::YesNo,
                    TAskKind::Warning) != TAnswer::Yes)
    throw EAbort();
}

// A page never saved goes to Save As; StorePicture runs before SaveToFile so the file holds the
// current picture.
bool TfrmParent::SavePage() {
  if (page_.FileName().empty()) return SavePageAs();
  if (const auto nested = CheckBeforeSave(false)) return *nested;
  ConfirmCatalogFolder(page_.FileName());
  StorePicture();
  page_.SaveToFile(page_.FileName());
  SetModified(false);
  OfferCatalogEntry();
  return true;
}

// The save dialog starts in catalogFolder_ with the page's own file name; a cancelled dialog
// returns false and writes nothing.
bool TfrmParent::SavePageAs() {
  if (const auto nested = CheckBeforeSave(true)) return *nested;
  TFileRequest request;
  request.Title = UiText("Save Hueland Coloring Page");
  request.Filter = UiText("Hueland coloring pages") + QStringLiteral(" (*.wbx)|*.wbx");
  request.DefaultExt = QStringLiteral(".wbx");
  request.Folder = catalogFolder_;
  request.FileName = QString::fromStdString(NameOnly(page_.FileName()));
  const auto chosen = Dialogs().SaveFile(request);
  if (!chosen) return false;
  const std::string name = chosen->toStdString();
  ConfirmCatalogFolder(name);
  StorePicture();
  page_.SaveToFile(name);
  UpdateCaption(name);
  SetModified(false);
  OfferCatalogEntry();
  return true;
}

// Asks only for a file inside the catalog folder whose name the catalog does not list yet.
void TfrmParent::OfferCatalogEntry() {
  const std::string& fileName = page_.FileName();
  if (!FileInFolder(fileName, WBIni().CatalogPath()) || WBIni().InCatalog(NameOnly(fileName)))
    return;
  if (Dialogs().Ask(MsgText("msgNotInCatalog"), TAskButtons::YesNo) == TAnswer::Yes)
    ShowCatalogEditorFor(fileName);
}

// While editing, the dialog gets the painter's image size, otherwise the picture's size, or an
// empty size without a picture; the page's flag is cleared around the dialog and both flags then
// take up any change it made.
void TfrmParent::EditProperties() {
  const bool wasChanged = page_.Modified();
  page_.SetModified(false);
  const QSize size = HasPicture() ? QSize(picture_.Width(), picture_.Height()) : QSize();
  EditPageProperties(page_,
                     editing_ ? QSize(Painter().ImageWidth(), Painter().ImageHeight()) : size);
  SetModified(modified_ || page_.Modified());
  page_.SetModified(wasChanged || page_.Modified());
}

}  // namespace hue
