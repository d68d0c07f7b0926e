/*
 * Builds the themed password dialog: an OK and a Cancel hot spot, clickable OK and Cancel text
 * areas, text areas for title, prompt and notice, and a line edit with hidden echo placed on the
 * theme's "dlgPasswordEdit" rectangle. ShowPasswordBox runs it modally on DialogOwner and returns
 * the typed text only when it ends with OK. Return in the field clicks the default spot; Escape
 * cancels.
 */
#include "PasswordBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "InfoBox.h"
#include "PageKeeper.h"
#include "ui/EntryGuard.h"

namespace hue {

TdlgPassword::TdlgPassword(QWidget* owner) : TfrmGraphicDlg(owner, "dlgPassword") {
  // DefaultSpot is the OK spot, which the returnPressed connection below clicks.
  DefaultSpot = &AddHotSpot(0, "dlgPasswordBtnOK");
  DefaultSpot->ModalResult = mrOk;
  AddHotSpot(1, "dlgPasswordBtnCancel").ModalResult = mrCancel;
  TitleArea = &AddTextArea(0, "dlgPasswordTitle");
  PromptArea = &AddTextArea(1, "dlgPasswordPrompt");
  NoticeArea = &AddTextArea(2, "dlgPasswordNotice");
  AddTextArea(3, "dlgPasswordOK").ModalResult = mrOk;
  AddTextArea(4, "dlgPasswordCancel").ModalResult = mrCancel;

  edit_ = new QLineEdit(this);
  edit_->setEchoMode(QLineEdit::Password);
  edit_->setAlignment(Qt::AlignCenter);
  const TRect r = Theme().Rect("dlgPasswordEdit", ClientSize());
  const QPoint origin = ContentOrigin();
  // The theme rectangle is relative to the content, so the content origin is added to place the
  // edit in the dialog.
  edit_->setGeometry(origin.x() + r.Left, origin.y() + r.Top, r.Width(), r.Height());
  QFont f = PromptArea->Font.Font;
  // Half the field's height, but never under 12 pixels: a 40 pixel field gets 20, a 20 pixel field
  // gets 12.
  f.setPixelSize(std::max(12, r.Height() / 2));
  edit_->setFont(f);
  // A white field with the prompt's colour, rounded like the theme's buttons.
  edit_->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: %1; border: 3px "
                                      "solid %1; border-radius: %2px; }")
                           .arg(PromptArea->Font.Color.name())
                           .arg(r.Height() / 3));
  connect(edit_, &QLineEdit::returnPressed, this, Guarded([this] { DefaultSpot->Click(); }));
  edit_->setFocus();
}

void TdlgPassword::SetTexts(const std::string& caption, const std::string& prompt,
                            const std::string& notice) {
  TitleArea->SetText(caption);
  PromptArea->SetText(prompt);
  NoticeArea->SetText(notice);
}

std::string TdlgPassword::Answer() const {
  return edit_->text().toStdString();
}

// Escape is consumed here and ends the dialog with mrCancel; every other key goes to the base
// dialog.
void TdlgPassword::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Escape) {
    TfrmGraphicDlg::keyPressEvent(e);
    return;
  }
  e->accept();
  SetModalResult(mrCancel);
}

std::string ShowPasswordBox(const std::string& caption, const std::string& prompt,
                            const std::string& notice) {
  TdlgPassword box(DialogOwner);
  box.SetTexts(caption, prompt, notice);
  // Cancel returns an empty string, the same value as an empty answer confirmed with OK.
  if (box.exec() != mrOk) return {};
  return box.Answer();
}

}  // namespace hue
