// Error reporting by message key, shared by every layer.
//
// A failure the user must see is shown through the installed error hook (a warning box in the
// programs, a recorder in tests) and then ends the running command with EAbort, the silent abort
// that the programs' event loops swallow. Other failures are thrown as EHueError and shown by the
// program's default error report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace hue {

// The silent abort: ends the current command after its message was already shown.
struct EAbort : std::exception {
  const char* what() const noexcept override { return "Operation aborted"; }
};

// Marks a core text the user may see, so the programs can show it in the chosen language (the
// English text is the key of its translation). Its arguments are "%1".."%9".
constexpr const char* UserText(const char* text) {
  return text;
}

// Puts args[0] for "%1", args[1] for "%2", ... (up to "%9") into templ in one pass: an argument
// that holds "%2" itself is not read again, and a "%N" without its argument stays as it is.
std::string FillArgs(const std::string& templ, const std::vector<std::string>& args);

// A failure with a text meant for the user (codec errors, file errors, ...). what() is the
// English text; Template() and Args() are its parts, so the text can be shown translated.
class EHueError : public std::runtime_error {
 public:
  // A text without arguments: its own template.
  explicit EHueError(const std::string& text);
  explicit EHueError(const char* text);
  // A template with "%1".."%9" and the arguments put into it (a file name, a library's reason).
  static EHueError Fmt(std::string templ, std::vector<std::string> args);

  std::string Template() const;
  const std::vector<std::string>& Args() const;

 private:
  struct TParts {
    std::string Template;
    std::vector<std::string> Args;
  };
  explicit EHueError(std::shared_ptr<const TParts> parts);
  std::shared_ptr<const TParts> parts_;  // null for a plain text; shared so copies never throw
};

// Translates a marked user text (the programs install their widget-text translation).
using TUserTextHook = std::function<std::string(const std::string& english)>;
TUserTextHook SetUserTextHook(TUserTextHook hook);

// A marked user text in the chosen language (the text itself when no hook is installed).
std::string ShownUserText(const std::string& english);

// The text of an error as the user reads it: an EHueError's template translated with its
// arguments put in, a sentence for an allocation failure, what() of any other exception.
std::string ShownText(const std::exception& e);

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
// ShowError of a marked user text in the chosen language with "%1".."%9" put in.
[[noreturn]] void ShowUserError(const std::string& templ, const std::vector<std::string>& args);

}  // namespace hue
