/*
 * Message texts by key from the loaded configuration, or "Message: key" before one exists, passed
 * through DisplayText for showing.
 */
#include "huekeeper/Messages.h"

#include "pages/ThemeConfig.h"
#include "ui/PlatformQt.h"

namespace hue {

QString MsgText(const std::string& key) {
  return DisplayText(IniSetExists() ? IniSet().Msg(key) : "Message: " + key);
}

QString MsgFmtText(const std::string& key, const TFmtArgs& args) {
  return DisplayText(IniSetExists() ? IniSet().MsgFmt(key, args)
                                    : FormatText("Message: " + key, args));
}

}  // namespace hue
