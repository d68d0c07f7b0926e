/*
 * Holds the one TDialogs object through which the program's dialogs run. It is created as
 * TQtDialogs on the first Dialogs() call, and SetDialogs swaps it for another, handing back the
 * previous one. TQtDialogs wraps Qt's message boxes and its file, folder, colour and text dialogs,
 * each owned by the active modal widget or the active window and titled with the application
 * display name. Cancelled dialogs come back as empty optionals. Classic "text|patterns" filter
 * strings are turned into Qt name filters, and file names are matched against them.
 */
#include "huekeeper/DialogSeam.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "ui/InterfaceText.h"

namespace hue {
namespace {

// A function-local static, empty until Dialogs() or SetDialogs fills it.
std::unique_ptr<TDialogs>& Current() {
  static std::unique_ptr<TDialogs> current;
  return current;
}

QWidget* Owner() {
  // The modal widget comes first, so a message raised from inside a dialog stays above that
  // dialog.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString Caption() {
  return QApplication::applicationDisplayName();
}

// A pattern and its upper-case spelling, once each.
void AddBothCases(QStringList& patterns, const QString& pattern) {
  // Only the lower- and upper-case forms are kept, e.g. "*.Bmp" adds "*.bmp" and "*.BMP" but not
  // "*.Bmp".
  for (const QString& p : {pattern.toLower(), pattern.toUpper()})
    if (!patterns.contains(p)) patterns << p;
}

// Open requires an existing file, save accepts any name; a leading dot of the default extension is
// dropped, e.g. ".png" becomes "png". A cancel or an empty selection gives nullopt, else the first
// selected file.
std::optional<QString> RunFileDialog(const TFileRequest& r, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(Owner(), r.Title, r.Folder);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(r.Filter));
  QString ext = r.DefaultExt;
  if (ext.startsWith('.')) ext.remove(0, 1);
  dialog.setDefaultSuffix(ext);
  if (!r.FileName.isEmpty()) dialog.selectFile(r.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

TDialogs& Dialogs() {
  // After SetDialogs(nullptr), the next call creates a fresh TQtDialogs.
  if (!Current()) Current() = std::make_unique<TQtDialogs>();
  return *Current();
}

std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs) {
  // The previous object, possibly null, goes back to the caller, who can restore it later.
  std::unique_ptr<TDialogs> previous = std::move(Current());
  Current() = std::move(dialogs);
  return previous;
}

// Parts are taken in text/pattern pairs, and a trailing odd part is ignored. E.g. "Bitmaps
// (*.bmp)|*.bmp;*.Dib" gives "Bitmaps (*.bmp *.BMP *.dib *.DIB)". No complete pair gives the
// single filter "All files (*)".
QStringList QtNameFilters(const QString& classicFilter) {
  const QStringList parts = classicFilter.split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts[i];
    // The shown text loses its own pattern list; Qt shows the patterns it matches.
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    text.remove(trailing);
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
      AddBothCases(patterns, p.trimmed());
    filters << QStringLiteral("%1 (%2)").arg(text, patterns.join(' '));
  }
  if (filters.isEmpty()) filters << UiText("All files") + QStringLiteral(" (*)");
  return filters;
}

bool FilterMatches(const QStringList& nameFilters, const QString& fileName) {
  // Only the last parenthesised group of each filter is read; filters without one are skipped.
  static const QRegularExpression inner(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  for (const QString& filter : nameFilters) {
    const auto m = inner.match(filter);
    if (!m.hasMatch()) continue;
    for (const QString& p : m.captured(1).split(' ', Qt::SkipEmptyParts)) {
      // Each pattern becomes a whole-name wildcard match, with case as written, which is why
      // QtNameFilters lists both cases.
      const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p));
      if (re.match(fileName).hasMatch()) return true;
    }
  }
  return false;
}

TAnswer TQtDialogs::Ask(const QString& text, TAskButtons buttons, TAskKind kind) {
  QMessageBox::StandardButtons set = QMessageBox::Yes | QMessageBox::No;
  // Cancel is offered only for YesNoCancel; Yes is the default button in both cases.
  if (buttons == TAskButtons::YesNoCancel) set |= QMessageBox::Cancel;
  QMessageBox box(kind == TAskKind::Warning ? QMessageBox::Warning : QMessageBox::Question,
                  Caption(), text, set, Owner());
  box.setDefaultButton(QMessageBox::Yes);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return TAnswer::Yes;
    case QMessageBox::No:
      return TAnswer::No;
    default:
      // The close box and Escape: Cancel where offered, else No.
      return buttons == TAskButtons::YesNoCancel ? TAnswer::Cancel : TAnswer::No;
  }
}

void TQtDialogs::Warn(const QString& text) {
  QMessageBox::warning(Owner(), Caption(), text, QMessageBox::Ok);
}

void TQtDialogs::Inform(const QString& text) {
  QMessageBox::information(Owner(), Caption(), text, QMessageBox::Ok);
}

std::optional<QString> TQtDialogs::OpenFile(const TFileRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtDialogs::SaveFile(const TFileRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QString> TQtDialogs::ChooseFolder(const QString& title, const QString& start) {
  // The start folder is used only if it is an existing folder. An empty result means the dialog
  // was cancelled; otherwise the path is cleaned, e.g. "/pics/a/../b/" becomes "/pics/b".
  const QString folder = QFileDialog::getExistingDirectory(
      Owner(), title, QFileInfo(start).isDir() ? start : QString(), QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return std::nullopt;
  QString clean = QDir::cleanPath(folder);
  return clean;
}

std::optional<QColor> TQtDialogs::ChooseColor(const QString& title, const QColor& initial) {
  const QColor c = QColorDialog::getColor(initial, Owner(), title);
  // An invalid colour means the dialog was cancelled.
  if (!c.isValid()) return std::nullopt;
  return c;
}

std::optional<QString> TQtDialogs::PromptText(const QString& title, const QString& label,
                                              const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(Owner(), title, label, QLineEdit::Normal, initial, &ok);
  // A cancel gives nullopt, while an accepted empty text comes back as an empty string.
  if (!ok) return std::nullopt;
  return text;
}

// Modal dialogs run here so that they follow whichever TDialogs is current; it returns the
// dialog's result code.
int TQtDialogs::Exec(QDialog& dialog) {
  return dialog.exec();
}

}  // namespace hue
