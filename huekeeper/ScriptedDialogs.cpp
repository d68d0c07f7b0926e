/*
 * Replaces the dialogs with a queue of prepared answers. The caller runs Install, then queues
 * answers with the Expect methods in the order the code will ask. Each dialog call takes the front
 * entry when its kind matches. Requests are recorded in log_, shown messages in shown_ and
 * mismatches in unexpected_. Unexpected also adds every answer left unused, so an empty list means
 * the script and the code agreed.
 */
#include "huekeeper/ScriptedDialogs.h"

namespace hue {
namespace {

const char* KindName(int kind) {
  // The array is indexed by the TKind value cast to int, so its order must follow TKind's.
  static const char* const names[] = {"ask", "open", "save", "folder", "color", "text", "dialog"};
  return names[kind];
}

}  // namespace

TScriptedDialogs* TScriptedDialogs::Install() {
  auto dialogs = std::make_unique<TScriptedDialogs>();
  // The raw pointer is taken before ownership moves into SetDialogs, so the caller can still
  // script the installed object.
  TScriptedDialogs* raw = dialogs.get();
  SetDialogs(std::move(dialogs));
  return raw;
}

void TScriptedDialogs::ExpectAsk(TAnswer answer) {
  queue_.push_back({TKind::Ask, answer});
}
void TScriptedDialogs::ExpectOpenFile(std::optional<QString> name) {
  queue_.push_back({TKind::Open, std::move(name)});
}
void TScriptedDialogs::ExpectSaveFile(std::optional<QString> name) {
  queue_.push_back({TKind::Save, std::move(name)});
}
void TScriptedDialogs::ExpectFolder(std::optional<QString> folder) {
  queue_.push_back({TKind::Folder, std::move(folder)});
}
void TScriptedDialogs::ExpectColor(std::optional<QColor> color) {
  queue_.push_back({TKind::Color, color});
}
void TScriptedDialogs::ExpectText(std::optional<QString> text) {
  queue_.push_back({TKind::Text, std::move(text)});
}
void TScriptedDialogs::ExpectDialog(TDialogScript script) {
  queue_.push_back({TKind::Dialog, std::move(script)});
}

QStringList TScriptedDialogs::Unexpected() const {
  QStringList all = unexpected_;
  for (const TEntry& e : queue_)
    all << QStringLiteral("unused answer for %1").arg(KindName(static_cast<int>(e.Kind)));
  return all;
}

std::optional<TScriptedDialogs::TEntry> TScriptedDialogs::Take(TKind kind, const QString& what) {
  const QString line = QStringLiteral("%1: %2").arg(KindName(static_cast<int>(kind)), what);
  log_ << line;
  // A missing or mismatched answer is recorded but nothing is popped, so the queue stays as it was
  // for the later calls.
  if (queue_.empty() || queue_.front().Kind != kind) {
    unexpected_ << QStringLiteral("no answer for ") + line;
    return std::nullopt;
  }
  TEntry e = std::move(queue_.front());
  queue_.pop_front();
  return e;
}

TAnswer TScriptedDialogs::Ask(const QString& text, TAskButtons buttons, TAskKind) {
  const auto e = Take(TKind::Ask, text);
  // A question without an answer gets the cancelling reply: Cancel for yes/no/cancel, No
  // otherwise.
  const TAnswer fallback = buttons == TAskButtons::YesNoCancel ? TAnswer::Cancel : TAnswer::No;
  if (!e) return fallback;
  const TAnswer a = std::get<TAnswer>(e->Value);
  // A scripted Cancel on a two-button question is reported and turned into No.
  if (a == TAnswer::Cancel && buttons != TAskButtons::YesNoCancel) {
    unexpected_ << QStringLiteral("Cancel given to a yes/no question: ") + text;
    return TAnswer::No;
  }
  return a;
}

void TScriptedDialogs::Warn(const QString& text) {
  log_ << QStringLiteral("warn: ") + text;
  // Messages need no queued answer; they are only logged and collected.
  shown_ << text;
}

void TScriptedDialogs::Inform(const QString& text) {
  log_ << QStringLiteral("inform: ") + text;
  shown_ << text;
}

std::optional<QString> TScriptedDialogs::OpenFile(const TFileRequest& request) {
  // The request is kept before the answer is taken, whether or not one is queued.
  lastFile_ = request;
  const auto e = Take(TKind::Open, request.Title);
  return e ? std::get<std::optional<QString>>(e->Value) : std::nullopt;
}

std::optional<QString> TScriptedDialogs::SaveFile(const TFileRequest& request) {
  lastFile_ = request;
  const auto e = Take(TKind::Save, request.Title);
  return e ? std::get<std::optional<QString>>(e->Value) : std::nullopt;
}

std::optional<QString> TScriptedDialogs::ChooseFolder(const QString& title, const QString&) {
  const auto e = Take(TKind::Folder, title);
  return e ? std::get<std::optional<QString>>(e->Value) : std::nullopt;
}

std::optional<QColor> TScriptedDialogs::ChooseColor(const QString& title, const QColor&) {
  const auto e = Take(TKind::Color, title);
  return e ? std::get<std::optional<QColor>>(e->Value) : std::nullopt;
}

std::optional<QString> TScriptedDialogs::PromptText(const QString& title, const QString&,
                                                    const QString&) {
  const auto e = Take(TKind::Text, title);
  return e ? std::get<std::optional<QString>>(e->Value) : std::nullopt;
}

int TScriptedDialogs::Exec(QDialog& dialog) {
  const auto e = Take(TKind::Dialog, dialog.windowTitle());
  // Without a script the dialog counts as rejected and is never shown.
  if (!e) return QDialog::Rejected;
  // The script may fill the dialog's fields. Its return value becomes the dialog's result, as
  // after a real run.
  const int result = std::get<TDialogScript>(e->Value)(dialog);
  dialog.setResult(result);
  return result;
}

}  // namespace hue
