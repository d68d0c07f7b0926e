// Error reporting by message key, shared by every layer.
//
// A failure the user must see is shown through the installed error hook (a warning box in the
// programs, a recorder in tests) and then ends the running command with EAbort, the silent abort
// that the programs' event loops swallow. Other failures are thrown as EHueError and shown by the
// program's default error report.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace hue {

// The silent abort: ends the current command after its message was already shown.
struct EAbort : std::exception {
  const char* what() const noexcept override { return "Operation aborted"; }
};

// A failure with a text meant for the user (codec errors, file errors, ...).
class EHueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a formatted message: a number for %d, a text for %s.
using TFmtArg = std::variant<std::int64_t, std::string>;
using TFmtArgs = std::vector<TFmtArg>;

// Formats a message text with its arguments. Understands "%s", "%d" and "%%" (with optional
// flags, width and precision such as "%.3d", width capped at 255). The text may come from a
// language file, so it is never handed to printf: a specifier without an argument, or of a
// kind not understood ("%n", "%x"), is copied as it stands.
std::string FormatText(const std::string& fmt, const TFmtArgs& args);

// Shows a text to the user (warning box with one OK button).
using TShowErrorHook = std::function<void(const std::string& text)>;
// Returns the text for a message key (the language file's Msg).
using TTranslateHook = std::function<std::string(const std::string& key)>;

// Installs the hooks; an empty function removes one. Returns the previous hook.
TShowErrorHook SetShowErrorHook(TShowErrorHook hook);
TTranslateHook SetTranslateHook(TTranslateHook hook);  // OnTranslateMsg

// The text for a message key, or the key itself when no translation hook is installed.
std::string TranslateMsg(const std::string& key);

[[noreturn]] void ShowError(const std::string& text);
[[noreturn]] void ShowErrorFmt(const std::string& fmt, const TFmtArgs& args);
[[noreturn]] void ShowErrorMsg(const std::string& key);
[[noreturn]] void ShowErrorMsgFmt(const std::string& key, const TFmtArgs& args);

}  // namespace hue
