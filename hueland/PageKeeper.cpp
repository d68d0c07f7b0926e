#include "PageKeeper.h"

#include <filesystem>

#include "CloseBox.h"
#include "InfoBox.h"
#include "imaging/ErrorReport.h"
#include "pages/ParentPassword.h"
#include "pages/SaveNames.h"
#include "pages/SettingsStore.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"
#include "ui/SafeApplication.h"

namespace hue {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExitSection = "ExitDlg";
constexpr const char* kExitTitle = "Visit the Website";
constexpr const char* kExitDescription =
    "Visit the Website to...|* Check the latest news.|* Download lots of new pictures.|* Enter a "
    "coloring competition.|* And lots more!";
constexpr const char* kExitDescriptionNotKept =
    "Thank you for coloring!|Some of your coloring could not be kept for next time.";

// Runs a step of closing; an error is shown and closing goes on, so a save folder that cannot
// be written never keeps the child from leaving.
template <class F>
void RunReported(F step) {
  try {
    step();
  } catch (const EHueError&) {
    TSafeApplication::ReportCurrentException();
  }
}

}  // namespace

TPageKeeper::TPageKeeper(TPainter& painter, TPageState& state) : painter_(painter), state_(state) {}

void TPageKeeper::DoHideHint() const {
  if (HideHint) HideHint();
}

void TPageKeeper::ShowMessageBox(const std::string& captionKey, const std::string& textKey,
                                 const TFmtArgs& args) {
  DoHideHint();
  const std::string caption = IniSet().Msg(captionKey);
  const std::string text = IniSet().MsgFmt(textKey, args);
  ShowInfoDlg(caption, text, "");
}

bool TPageKeeper::AskPassword() {
  const std::string stored = WBIni().ParentPassword();
  const TIniFile& lang = IniSet().LangIni;
  const std::string caption = lang.ReadString("Text", "dlgPasswordCaption", "");
  const std::string prompt = lang.ReadString("Text", "dlgPasswordPrompt", "");
  std::string notice;
  for (;;) {
    DoHideHint();
    const std::string answer = PasswordBox ? PasswordBox(caption, prompt, notice) : std::string();
    if (PasswordMatches(stored, answer)) return true;
    if (answer.empty()) return false;
    notice = IniSet().Msg("msgWrongPassword");
  }
}

void TPageKeeper::SavePicture() {
  if (!state_.Graphic || painter_.ImageWidth() <= 0) return;
  TWBIni& ini = WBIni();
  if (ini.PasswordSave() && !AskPassword()) return;
  const char* ext = ini.SaveMode() == 1 ? ".bmp" : ".gif";
  const std::string base = fs::path(state_.Graphic->FileName()).stem().string();
  fs::path file;
  try {
    // Created exclusively: a second program saving the same page takes the next number.
    file = WriteNumberedSave(ini.SavePath(), base, ext,
                             painter_.EncodeLayer(std::string("picture") + ext, false));
  } catch (const EHueError& e) {
    ShowMessageBox("capNotKept", "msgSaveFailed", {ShortenMiddle(ShownText(e), 90)});
    return;
  }
  if (!ini.ShowSaveDlg()) return;
  const std::string caption = IniSet().Msg("capSave");
  const std::string text =
      IniSet().MsgFmt("msgSave", {state_.Graphic->Title(), ShortenMiddle(file.string(), 60)});
  DoHideHint();
  ShowInfoDlg(caption, text, "");
}

void TPageKeeper::ShowPageInfo() {
  if (!state_.Graphic) {
    ShowMessageBox("capNoPage", "msgNoPage", {});
    return;
  }
  std::string author = state_.Graphic->Author();
  if (Trim(author).empty()) author = IniSet().Msg("msgAnon");
  DoHideHint();
  ShowInfoDlg(state_.Graphic->Title(), state_.Graphic->Description(), author);
}

bool TPageKeeper::CloseQuery() {
  DoHideHint();
  if (!AskClose()) return false;
  const int stay = WBIni().StayColored();
  // The pages left before: their files are written (or kept in memory) before anything else.
  FinishStayWrites();
  if (stay == 1 && state_.CatalogList) {
    for (int i = 0; i < static_cast<int>(state_.CatalogList->size()); ++i)
      DeleteStayFiles(i);
  } else if (stay == 2) {
    RunReported([this] { SaveStayColored(); });
  }
  if (state_.CatalogList && state_.PageIndex >= 0 &&
      state_.PageIndex < static_cast<int>(state_.CatalogList->size())) {
    RunReported([this] { WBIni().SetCurrentPicture((*state_.CatalogList)[state_.PageIndex]); });
  }
  ShowExitDialog();
  return true;
}

void TPageKeeper::ShowExitDialog() {
  const TIniFile& lang = IniSet().LangIni;
  const std::string title = lang.ReadString(kExitSection, "Title", kExitTitle);
  // Said truthfully: when coloring could not be kept for next time, the box says so instead.
  const std::string description =
      notKept_ && WBIni().StayColored() != 0
          ? BarToLineBreaks(
                lang.ReadString(kExitSection, "DescriptionNotKept", kExitDescriptionNotKept))
          : BarToLineBreaks(lang.ReadString(kExitSection, "Description", kExitDescription));
  // We keep no web site of our own: without a "Site" the box shows no link.
  const std::string site = lang.ReadString(kExitSection, "Site", "");
  DoHideHint();
  ShowInfoDlg(title, description, site);
}

}  // namespace hue
