// The seam through which every window and command of the parent tools asks the user something.
//
// Commands never open a message box, a file or folder chooser, a colour dialog, a text prompt or
// one of their own modal dialogs directly: they call Dialogs(), which is TQtDialogs in the
// program and a TScriptedDialogs in tests. A test queues the answers in the order the questions
// come and afterwards checks what was asked, so no test ever waits for a window to appear.
//
// Adding a dialog of your own: build the QDialog as usual and show it with
// `Dialogs().Exec(dialog)` instead of `dialog.exec()`. A test answers it with
// `scripted.ExpectDialog([](QDialog& d) { ...fill the controls...; return QDialog::Accepted; })`.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace hue {

enum class TAnswer { Yes, No, Cancel };
enum class TAskButtons { YesNo, YesNoCancel };
// How a question looks: a plain confirmation or a warning that asks.
enum class TAskKind { Confirm, Warning };

// What a file chooser shows. Filter is in the classic form "Text (*.a;*.b)|*.a;*.b|..."; every
// pattern also finds the upper-case spelling of its extension (PHOTO.JPG, CAT.WBX).
struct TFileRequest {
  QString Title;
  QString Filter;
  QString DefaultExt;  // ".wbx": added to a typed name without an extension
  QString Folder;      // where the chooser starts
  QString FileName;    // proposed name (save) or pre-selected file (open)
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;

  virtual TAnswer Ask(const QString& text, TAskButtons buttons,
                      TAskKind kind = TAskKind::Confirm) = 0;
  virtual void Warn(const QString& text) = 0;
  virtual void Inform(const QString& text) = 0;
  // The full name of an existing file, or nothing when cancelled.
  virtual std::optional<QString> OpenFile(const TFileRequest& request) = 0;
  // The full name to write (the user already agreed to replace an existing file), or nothing.
  virtual std::optional<QString> SaveFile(const TFileRequest& request) = 0;
  // An existing folder without a closing separator, or nothing.
  virtual std::optional<QString> ChooseFolder(const QString& title, const QString& start) = 0;
  virtual std::optional<QColor> ChooseColor(const QString& title, const QColor& initial) = 0;
  virtual std::optional<QString> PromptText(const QString& title, const QString& label,
                                            const QString& initial) = 0;
  // Shows one of the program's own modal dialogs; the QDialog result code.
  virtual int Exec(QDialog& dialog) = 0;
};

// The seam in force: TQtDialogs unless a test installed another one.
TDialogs& Dialogs();
// Installs a seam (nullptr: back to the Qt one) and returns the previous one.
std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs);

// The classic filter "Text (*.a;*.b)|*.a;*.b|Text2|..." as Qt name filters, each pattern in its
// lower- and upper-case spelling: "Text (*.a *.A *.b *.B)".
QStringList QtNameFilters(const QString& classicFilter);
// Whether a file name (without folder) matches one of the patterns of a Qt name filter list the
// way the file choosers match it.
bool FilterMatches(const QStringList& nameFilters, const QString& fileName);

// The real dialogs of Qt.
class TQtDialogs : public TDialogs {
 public:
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
};

}  // namespace hue
