/*
 * Builds, translates and shows error texts. EHueError keeps an English template with %1 to %9
 * arguments so the text can be translated when shown; FillArgs fills these in. FormatText handles
 * a small printf subset: %s and %d with the - and 0 flags, width and precision. The show,
 * user-text and translate hooks are process-wide: each setter swaps in a new one and returns the
 * previous one, and an empty hook leaves the text unchanged. Every ShowError… call ends in
 * ShowError, which calls the show hook and then throws EAbort.
 */
#include "imaging/ErrorReport.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace hue {
namespace {

TShowErrorHook& ShowHook() {
  // Function-local statics are built on first use, so a hook can be set before any other static
  // object is initialised.
  static TShowErrorHook hook;
  return hook;
}

TUserTextHook& UserTextHook() {
  static TUserTextHook hook;
  return hook;
}

TTranslateHook& TranslateHook() {
  static TTranslateHook hook;
  return hook;
}

constexpr int kMaxWidth = 255;

// Reads a run of digits, capped so a hostile "%99999d" cannot ask for a huge field.
int ReadNumber(const std::string& s, size_t& i) {
  int n = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    // For example, "999" gives 9, then 99, then 255 instead of 999.
    n = std::min(kMaxWidth, n * 10 + (s[i] - '0'));
    ++i;
  }
  return n;
}

std::string Pad(std::string body, int width, bool left, char fill) {
  if (static_cast<int>(body.size()) >= width) return body;
  std::string pad(width - body.size(), fill);
  // Left-justified text is always padded with spaces, whatever the fill.
  if (left) return body + std::string(width - body.size(), ' ');
  // Zeros go after the minus sign: "-5" at width 4 gives "-005".
  if (fill == '0' && !body.empty() && body[0] == '-') return "-" + pad + body.substr(1);
  return pad + body;
}

std::string FormatInt(std::int64_t v, int precision) {
  // The magnitude is taken as -(v + 1) + 1 in unsigned arithmetic, so the most negative value does
  // not overflow. With v = -7 and precision 3 the result is "-007".
  std::string digits = std::to_string(v < 0 ? -(v + 1) + 1ull : static_cast<unsigned long long>(v));
  if (precision >= 0 && static_cast<int>(digits.size()) < precision)
    digits.insert(0, precision - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

std::string ArgText(const TFmtArg& a) {
  if (const auto* s = std::get_if<std::string>(&a)) return *s;
  return std::to_string(std::get<std::int64_t>(a));
}

std::int64_t ArgInt(const TFmtArg& a) {
  if (const auto* n = std::get_if<std::int64_t>(&a)) return *n;
  // A string is read as decimal; leading digits are used and text without digits gives 0.
  return std::strtoll(std::get<std::string>(a).c_str(), nullptr, 10);
}

}  // namespace

std::string FillArgs(const std::string& templ, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(templ.size());
  for (size_t i = 0; i < templ.size(); ++i) {
    const char next = i + 1 < templ.size() ? templ[i + 1] : '\0';
    // Only one digit is read, so "%10" is argument 1 followed by "0". A number past the arguments,
    // or % with anything else, is copied literally, and filled-in text is not scanned again.
    const size_t n = next >= '1' && next <= '9' ? static_cast<size_t>(next - '0') : 0;
    if (templ[i] == '%' && n != 0 && n <= args.size()) {
      out += args[n - 1];
      ++i;
    } else {
      out += templ[i];
    }
  }
  return out;
}

EHueError::EHueError(const std::string& text) : std::runtime_error(text) {}

EHueError::EHueError(const char* text) : std::runtime_error(text) {}

// what() holds the filled English text, and parts_ keeps the template and arguments so ShownText
// can translate them.
EHueError::EHueError(std::shared_ptr<const TParts> parts)
    : std::runtime_error(FillArgs(parts->Template, parts->Args)), parts_(std::move(parts)) {}

EHueError EHueError::Fmt(std::string templ, std::vector<std::string> args) {
  return EHueError(std::make_shared<const TParts>(TParts{std::move(templ), std::move(args)}));
}

std::string EHueError::Template() const {
  // An error built from plain text uses that text as its template.
  return parts_ ? parts_->Template : std::string(what());
}

const std::vector<std::string>& EHueError::Args() const {
  // A static empty vector keeps the returned reference valid.
  static const std::vector<std::string> kNone;
  return parts_ ? parts_->Args : kNone;
}

TUserTextHook SetUserTextHook(TUserTextHook hook) {
  return std::exchange(UserTextHook(), std::move(hook));
}

std::string ShownUserText(const std::string& english) {
  return UserTextHook() ? UserTextHook()(english) : english;
}

std::string ShownText(const std::exception& e) {
  // An allocation failure's own text ("std::bad_alloc") tells the user nothing.
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
    return ShownUserText(UserText("There is not enough memory to do this."));
  // Other exceptions show their own text untranslated. For EHueError the template is translated
  // before filling, so a translation may reorder the %n.
  const auto* error = dynamic_cast<const EHueError*>(&e);
  if (error == nullptr) return e.what();
  return FillArgs(ShownUserText(error->Template()), error->Args());
}

std::string FormatText(const std::string& fmt, const TFmtArgs& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < fmt.size();) {
    if (fmt[i] != '%') {
      out += fmt[i++];
      continue;
    }
    const size_t start = i++;
    if (i < fmt.size() && fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    bool left = false;
    char fill = ' ';
    while (i < fmt.size() && (fmt[i] == '-' || fmt[i] == '0')) {
      if (fmt[i] == '-')
        left = true;
      else
        fill = '0';
      ++i;
    }
    const int width = ReadNumber(fmt, i);
    int precision = -1;
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      precision = ReadNumber(fmt, i);
    }
    const char kind = i < fmt.size() ? fmt[i] : '\0';
    // When the conversion is unknown or no arguments are left, the text so far is copied and the
    // loop goes on at the kind character: "%5x" gives "%5" and then "x".
    if ((kind != 's' && kind != 'd') || next >= args.size()) {
      out.append(fmt, start, i - start);  // not ours: copy as it stands
      continue;
    }
    ++i;
    const TFmtArg& arg = args[next++];
    if (kind == 's') {
      std::string text = ArgText(arg);
      // "%.3s" of "abcdef" gives "abc".
      if (precision >= 0 && static_cast<int>(text.size()) > precision) text.resize(precision);
      out += Pad(std::move(text), width, left, ' ');
    } else {
      // A precision turns the 0 flag off, as its digits are already zero-padded. "%05d" of -42
      // gives "-0042".
      out += Pad(FormatInt(ArgInt(arg), precision), width, left, precision >= 0 ? ' ' : fill);
    }
  }
  return out;
}

TShowErrorHook SetShowErrorHook(TShowErrorHook hook) {
  return std::exchange(ShowHook(), std::move(hook));
}

TTranslateHook SetTranslateHook(TTranslateHook hook) {
  return std::exchange(TranslateHook(), std::move(hook));
}

std::string TranslateMsg(const std::string& key) {
  return TranslateHook() ? TranslateHook()(key) : key;
}

void ShowError(const std::string& text) {
  // EAbort is thrown even without a hook, so callers never return normally.
  if (ShowHook()) ShowHook()(text);
  throw EAbort{};
}

void ShowErrorFmt(const std::string& fmt, const TFmtArgs& args) {
  ShowError(FormatText(fmt, args));
}

void ShowUserError(const std::string& templ, const std::vector<std::string>& args) {
  ShowError(FillArgs(ShownUserText(templ), args));
}

void ShowErrorMsg(const std::string& key) {
  ShowError(TranslateMsg(key));
}

void ShowErrorMsgFmt(const std::string& key, const TFmtArgs& args) {
  // The key is translated before it is used as a format.
  ShowErrorFmt(TranslateMsg(key), args);
}

}  // namespace hue
