// The dialog seam for tests: answers come from a queue the test fills, and every question is
// recorded.
//
//   auto* dialogs = TScriptedDialogs::Install();   // owned by the seam
//   dialogs->ExpectAsk(TAnswer::No);
//   dialogs->ExpectSaveFile(folder + "/moon.wbx");
//   ... run the command ...
//   QVERIFY2(dialogs->Unexpected().isEmpty(), qPrintable(dialogs->Unexpected().join("\n")));
//
// A question with no queued answer, or with an answer of another kind at the head of the queue,
// is recorded in Unexpected() and answered "cancel" (No for a yes/no question, nothing for a
// chooser, Rejected for a dialog). Warnings and information need no answer; they are recorded in
// Shown().
#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <variant>

#include "huekeeper/DialogSeam.h"

namespace hue {

class TScriptedDialogs : public TDialogs {
 public:
  using TDialogScript = std::function<int(QDialog&)>;

  // Installs a new scripted seam and returns it (the seam owns it until it is replaced).
  static TScriptedDialogs* Install();

  void ExpectAsk(TAnswer answer);
  // An empty optional answers "cancelled".
  void ExpectOpenFile(std::optional<QString> name);
  void ExpectSaveFile(std::optional<QString> name);
  void ExpectFolder(std::optional<QString> folder);
  void ExpectColor(std::optional<QColor> color);
  void ExpectText(std::optional<QString> text);
  // The script gets the dialog (already built, not shown) and returns its result code.
  void ExpectDialog(TDialogScript script);

  // What was asked or shown, in order: "ask: text", "warn: text", "inform: text",
  // "open: title", "save: title", "folder: title", "color: title", "text: title",
  // "dialog: window title".
  const QStringList& Log() const { return log_; }
  // The texts of warnings and information, in order.
  const QStringList& Shown() const { return shown_; }
  // Questions that found no fitting answer, and answers left over.
  QStringList Unexpected() const;
  // The request of the last file chooser.
  const TFileRequest& LastFileRequest() const { return lastFile_; }
  int Pending() const { return static_cast<int>(queue_.size()); }

  TAnswer Ask(const QString& text, TAskButtons buttons, TAskKind kind) override;
  void Warn(const QString& text) override;
  void Inform(const QString& text) override;
  std::optional<QString> OpenFile(const TFileRequest& request) override;
  std::optional<QString> SaveFile(const TFileRequest& request) override;
  std::optional<QString> ChooseFolder(const QString& title, const QString& start) override;
  std::optional<QColor> ChooseColor(const QString& title, const QColor& initial) override;
  std::optional<QString> PromptText(const QString& title, const QString& label,
                                    const QString& initial) override;
  int Exec(QDialog& dialog) override;

 private:
  enum class TKind { Ask, Open, Save, Folder, Color, Text, Dialog };
  struct TEntry {
    TKind Kind;
    std::variant<TAnswer, std::optional<QString>, std::optional<QColor>, TDialogScript> Value;
  };
  // The head of the queue when it is of the kind, else nothing (and the miss is recorded).
  std::optional<TEntry> Take(TKind kind, const QString& what);

  std::deque<TEntry> queue_;
  QStringList log_, shown_, unexpected_;
  TFileRequest lastFile_;
};

}  // namespace hue
