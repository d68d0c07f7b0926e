/*
 * Moves the options dialog's values between a TOptionValues and the settings store. Three constant
 * tables pair members of TOptionValues with their settings, so DefaultOptionValues, Load and Save
 * walk the same lists; ShowSplash goes through the theme configuration instead. The password is
 * tracked across calls: Load records whether a hash is stored, and SetNewPassword and
 * RemovePassword record what the user asked for. Save turns that into at most one write of a hash
 * or of an empty value.
 */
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

// Which setting each value of the dialog shows. "ShowSplash" lives in the theme configuration
// and is dealt with on its own.
template <class T>
struct TField {
  // A pointer to member, so one loop can read or write the matching field of any TOptionValues
  // through `v.*f.Value`.
  T TOptionValues::*Value;
  const TSetting<T>* Setting;
};
constexpr TField<bool> kFlags[] = {{&TOptionValues::MixToBrush, &kMixToBrush},
                                   {&TOptionValues::ShowPrintDlg, &kShowPrintDlg},
                                   {&TOptionValues::ShowSaveDlg, &kShowSaveDlg},
                                   {&TOptionValues::HideTaskbar, &kHideTaskbar},
                                   {&TOptionValues::UseImgCursors, &kUseImgCursors},
                                   {&TOptionValues::PasswordPrint, &kPasswordPrint},
                                   {&TOptionValues::PasswordSave, &kPasswordSave}};
constexpr TField<int> kCounts[] = {{&TOptionValues::MaxHistory, &kMaxHistory},
                                   {&TOptionValues::StayColored, &kStayColored},
                                   {&TOptionValues::SaveMode, &kSaveMode}};
struct TFolderField {
  std::string TOptionValues::*Value;
  const TSetting<std::string_view>* Setting;
};
constexpr TFolderField kFolders[] = {{&TOptionValues::Catalog, &kCatalogPath},
                                     {&TOptionValues::Save, &kSavePath},
                                     {&TOptionValues::Import, &kImportPath},
                                     {&TOptionValues::Export, &kExportPath}};

}  // namespace

TOptionValues DefaultOptionValues() {
  TOptionValues v;
  for (const auto& f : kFlags)
    v.*f.Value = f.Setting->Default;
  for (const auto& f : kCounts)
    v.*f.Value = f.Setting->Default;
  for (const auto& f : kFolders)
    v.*f.Value = std::string(f.Setting->Default);
  // ShowSplash is in none of the tables, so its default is set here.
  v.ShowSplash = true;
  return v;
}

void TOptionsModel::Load() {
  const TWBIni& ini = WBIni();
  // Filled in a local and assigned at the end, so Values stays as it was if a read throws.
  TOptionValues v;
  for (const auto& f : kFlags)
    v.*f.Value = ini.Get(*f.Setting);
  for (const auto& f : kCounts)
    v.*f.Value = ini.Get(*f.Setting);
  for (const auto& f : kFolders)
    v.*f.Value = ini.RawFolder(*f.Setting);
  v.ShowSplash = IniSet().ShowSplash();
  ClampValues(v);
  Values = v;
  // Only whether a hash exists is kept; the hash itself stays in the settings.
  passwordStored_ = !ini.ParentPassword().empty();
  // Pending password edits are dropped, so a fresh load starts from Keep.
  removePassword_ = false;
  newPassword_.clear();
  repeated_.clear();
}

void TOptionsModel::Reset() {
  Values = DefaultOptionValues();
  // After a reset, Save removes a stored password; with none stored, PasswordChange stays Keep.
  RemovePassword();
}

TPasswordChange TOptionsModel::PasswordChange() const {
  // A typed password wins over a pending removal. A removal counts only when a password is stored,
  // so with none it reduces to Keep.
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
  // Keep: the answer is what Load or the last Save found stored.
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
  // Runs only for a new password; the refusal leaves the function before any setting is written.
  if (change == TPasswordChange::Set && !NewPasswordRepeated()) ShowErrorMsg("errPasswordRepeat");
  // Hash first: a failure leaves every option as it was.
  const std::string hash = change == TPasswordChange::Set ? HashPassword(newPassword_) : "";

  // Values itself is not clamped, so the dialog keeps what it holds while the store gets values in
  // range: a MaxHistory of 25 is written as 20.
  TOptionValues v = Values;
  ClampValues(v);
  TWBIni& ini = WBIni();
  for (const auto& f : kFlags)
    ini.Set(*f.Setting, v.*f.Value);
  for (const auto& f : kCounts)
    ini.Set(*f.Setting, v.*f.Value);
  for (const auto& f : kFolders)
    ini.SetFolder(*f.Setting, TrimmedText(v.*f.Value));
  IniSet().SetShowSplash(v.ShowSplash);
  if (change != TPasswordChange::Keep) ini.SetParentPassword(hash);
  // Read back from the store rather than derived from `change`, so PasswordStored reflects what
  // the store now holds.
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
  // Strips trailing slashes but keeps a lone "/": "/a/b//" becomes "/a/b", while "/" stays "/".
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return CollapseFolders(path);
}

}  // namespace hue
