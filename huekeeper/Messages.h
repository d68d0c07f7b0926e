// Message texts of the parent tools by key, from the language file (Part of the configuration),
// ready to be shown: "|" line breaks become Qt's.
#pragma once

#include <QString>
#include <string>

#include "imaging/ErrorReport.h"

namespace hue {

QString MsgText(const std::string& key);
QString MsgFmtText(const std::string& key, const TFmtArgs& args);

}  // namespace hue
