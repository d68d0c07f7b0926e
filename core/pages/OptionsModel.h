// What the options dialog edits: every option of the coloring program, the parents' password and
// the four working folders, loaded from and saved to the settings store.
//
// The password is never held in the clear beyond the dialog's box: the settings keep
// HashPassword's salted hash, the dialog only learns whether one is set, and a new password is
// hashed when the options are saved.
#pragma once

#include <string>

namespace hue {

// Ranges of the options whose values are choices or counts; a stored value outside is shown
// and saved as the nearest value inside.
inline constexpr int kMaxHistoryLimit = 20;  // "Max Undo" 0..20
inline constexpr int kStayColoredCount = 3;  // "Stay colored?" items 0..2
inline constexpr int kSaveModeCount = 2;     // "Save File Format" items 0..1

// The value of every control of the options dialog except the password box.
struct TOptionValues {
  bool MixToBrush = true;
  bool ShowSplash = true;
  bool ShowPrintDlg = true;
  bool ShowSaveDlg = true;
  bool HideTaskbar = true;
  bool UseImgCursors = true;
  int MaxHistory = 10;
  int StayColored = 2;
  bool PasswordPrint = false;
  bool PasswordSave = false;
  // Folders in placeholder form ("[MyPicturesFolder]/..."), as stored.
  std::string Catalog;
  std::string Save;
  std::string Import;
  std::string Export;
  int SaveMode = 0;

  friend bool operator==(const TOptionValues&, const TOptionValues&) = default;
};

// What OK does with the stored password.
enum class TPasswordChange {
  Keep,    // leaves it as it is
  Set,     // stores the hash of the new password
  Remove,  // stores no password
};

class TOptionsModel {
 public:
  // Reads every option from the settings (WBIni, IniSet's ShowSplash), values out of range
  // brought inside.
  void Load();
  // The defaults of every option and no password (Reset); nothing is stored yet.
  void Reset();
  // Writes every option; folders with the placeholders put back, the password as a hash. A new
  // password whose repetition differs is refused with a message (ShowError, then EAbort) before
  // anything is written.
  void Save();

  TOptionValues Values;

  // Whether a password was stored when the options were loaded.
  bool PasswordStored() const { return passwordStored_; }
  // Whether a password will be in force after Save.
  bool PasswordAfterSave() const;
  TPasswordChange PasswordChange() const;
  // The text of the password box and of its repetition; an empty box keeps the stored password.
  void SetNewPassword(const std::string& password, const std::string& repeated);
  // Whether the repetition equals the new password (Save refuses a new password otherwise).
  bool NewPasswordRepeated() const { return newPassword_ == repeated_; }
  // "Remove password": no password after Save (typing a new one afterwards sets that one).
  void RemovePassword();

 private:
  bool passwordStored_ = false;
  bool removePassword_ = false;
  std::string newPassword_;
  std::string repeated_;
};

// The options with their default values and the default folders.
TOptionValues DefaultOptionValues();

// The folder a folder chooser starts in for the text of a folder box: placeholders replaced by
// the real folders, "\" read as "/".
std::string FolderBoxToPath(const std::string& boxText);
// The text a folder box takes for a chosen folder: without a closing separator, with the folder
// placeholders put in.
std::string PathToFolderBox(const std::string& folder);

}  // namespace hue
