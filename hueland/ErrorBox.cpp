/*
 * Wraps the error hook so errors appear in the theme's information box, keeping the previously
 * installed hook as the fallback.
 */
#include "ErrorBox.h"

#include "InfoBox.h"
#include "WindowTheme.h"
#include "imaging/ErrorReport.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

namespace hue {
namespace {

constexpr std::size_t kDetailChars = 90;

}  // namespace

std::string ErrorBoxText(const std::string& detail) {
  return IniSet().MsgFmt("msgProblem", {ShortenMiddle(detail, kDetailChars)});
}

void InstallThemedErrorBox() {
  TShowErrorHook plain = SetShowErrorHook({});
  SetShowErrorHook([plain](const std::string& text) {
    // Set while the box is up, so an error raised during its display goes to the plain hook
    // instead of opening another box.
    static bool showing = false;
    const auto fallBack = [&] {
      if (plain) plain(text);
    };
    if (showing || !TGfxTheme().Available()) return fallBack();
    showing = true;
    try {
      ShowInfoDlg(IniSet().Msg("capProblem"), ErrorBoxText(text), "");
    } catch (...) {
      showing = false;
      return fallBack();
    }
    showing = false;
  });
}

}  // namespace hue
