#include "pages/OptionsModel.h"

#include <algorithm>

#include "imaging/ErrorReport.h"
#include "pages/Folders.h"
#include "pages/ParentPassword.h"
#include "pages/SettingsStore.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

namespace hue {

namespace {

// Choices and counts out of range are shown as the nearest value in range, so no radio group
// is left without a choice and nothing invalid is written back.
void ClampValues(TOptionValues& v) {
  v.MaxHistory = std::clamp(v.MaxHistory, 0, kMaxHistoryLimit);
  v.StayColored = std::clamp(v.StayColored, 0, kStayColoredCount - 1);
  v.SaveMode = std::clamp(v.SaveMode, 0, kSaveModeCount - 1);
}

std::string TrimmedText(const std::string& s) {
  return std::string(Trim(s));
}

}  // namespace

TOptionValues DefaultOptionValues() {
  TOptionValues v;
  v.MixToBrush = kMixToBrush.Default;
  v.ShowSplash = true;
  v.ShowPrintDlg = kShowPrintDlg.Default;
  v.ShowSaveDlg = kShowSaveDlg.Default;
  v.HideTaskbar = kHideTaskbar.Default;
  v.UseImgCursors = kUseImgCursors.Default;
  v.MaxHistory = kMaxHistory.Default;
  v.StayColored = kStayColored.Default;
  v.PasswordPrint = kPasswordPrint.Default;
  v.PasswordSave = kPasswordSave.Default;
  v.Catalog = kCatalogPath.Default;
  v.Save = kSavePath.Default;
  v.Import = kImportPath.Default;
  v.Export = kExportPath.Default;
  v.SaveMode = kSaveMode.Default;
  return v;
}

void TOptionsModel::Load() {
  const TWBIni& ini = WBIni();
  TOptionValues v;
  v.MixToBrush = ini.MixToBrush();
  v.ShowSplash = IniSet().ShowSplash();
  v.ShowPrintDlg = ini.ShowPrintDlg();
  v.ShowSaveDlg = ini.ShowSaveDlg();
  v.HideTaskbar = ini.HideTaskbar();
  v.UseImgCursors = ini.UseImgCursors();
  v.MaxHistory = ini.MaxHistory();
  v.StayColored = ini.StayColored();
  v.PasswordPrint = ini.PasswordPrint();
  v.PasswordSave = ini.PasswordSave();
  v.Catalog = ini.RawCatalogPath();
  v.Save = ini.RawSavePath();
  v.Import = ini.RawImportPath();
  v.Export = ini.RawExportPath();
  v.SaveMode = ini.SaveMode();
  ClampValues(v);
  Values = v;
  passwordStored_ = !ini.ParentPassword().empty();
  removePassword_ = false;
  newPassword_.clear();
  repeated_.clear();
}

void TOptionsModel::Reset() {
  Values = DefaultOptionValues();
  RemovePassword();
}

TPasswordChange TOptionsModel::PasswordChange() const {
  if (!newPassword_.empty()) return TPasswordChange::Set;
  if (removePassword_ && passwordStored_) return TPasswordChange::Remove;
  return TPasswordChange::Keep;
}

bool TOptionsModel::PasswordAfterSave() const {
  switch (PasswordChange()) {
    case TPasswordChange::Set:
      return true;
    case TPasswordChange::Remove:
      return false;
    case TPasswordChange::Keep:
      break;
  }
  return passwordStored_;
}

void TOptionsModel::SetNewPassword(const std::string& password, const std::string& repeated) {
  newPassword_ = password;
  repeated_ = repeated;
}

void TOptionsModel::RemovePassword() {
  removePassword_ = true;
  newPassword_.clear();
  repeated_.clear();
}

void TOptionsModel::Save() {
  const TPasswordChange change = PasswordChange();
  if (change == TPasswordChange::Set && !NewPasswordRepeated()) ShowErrorMsg("errPasswordRepeat");
  // Hash first: a failure leaves every option as it was.
  const std::string hash = change == TPasswordChange::Set ? HashPassword(newPassword_) : "";

  TOptionValues v = Values;
  ClampValues(v);
  TWBIni& ini = WBIni();
  ini.SetMixToBrush(v.MixToBrush);
  IniSet().SetShowSplash(v.ShowSplash);
  ini.SetShowPrintDlg(v.ShowPrintDlg);
  ini.SetShowSaveDlg(v.ShowSaveDlg);
  ini.SetHideTaskbar(v.HideTaskbar);
  ini.SetUseImgCursors(v.UseImgCursors);
  ini.SetMaxHistory(v.MaxHistory);
  ini.SetStayColored(v.StayColored);
  ini.SetPasswordPrint(v.PasswordPrint);
  ini.SetPasswordSave(v.PasswordSave);
  ini.SetCatalogPath(TrimmedText(v.Catalog));
  ini.SetSavePath(TrimmedText(v.Save));
  ini.SetImportPath(TrimmedText(v.Import));
  ini.SetExportPath(TrimmedText(v.Export));
  ini.SetSaveMode(v.SaveMode);
  if (change != TPasswordChange::Keep) ini.SetParentPassword(hash);
  passwordStored_ = !ini.ParentPassword().empty();
  removePassword_ = false;
  newPassword_.clear();
  repeated_.clear();
}

std::string FolderBoxToPath(const std::string& boxText) {
  return SlashPath(ExpandFolders(Trim(boxText)));
}

std::string PathToFolderBox(const std::string& folder) {
  std::string path = SlashPath(folder);
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return CollapseFolders(path);
}

}  // namespace hue
