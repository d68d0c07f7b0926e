/*
 * Shows the theme's information box. The constructor adds an OK hot spot and four text areas.
 * ShowInfoDlg fills the title, prompt and subtitle and runs the box modally over DialogOwner,
 * while OpenInfoDlg shows one without an owner and leaves its lifetime to the caller.
 */
#include "InfoBox.h"

#include <algorithm>
#include <cctype>

namespace hue {

QPointer<QWidget> DialogOwner;

bool IsWebAddress(const std::string& text) {
  auto startsWith = [&](const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
             return p == std::tolower(static_cast<unsigned char>(t));
           });
  };
  return startsWith("http://") || startsWith("www.");
}

TdlgInfo::TdlgInfo(QWidget* owner) : TfrmGraphicDlg(owner, "dlgInfo") {
  DefaultSpot = &AddHotSpot(0, "dlgInfoBtnOK");
  DefaultSpot->ModalResult = mrOk;
  TitleArea = &AddTextArea(0, "dlgInfoTitle");
  PromptArea = &AddTextArea(1, "dlgInfoPrompt");
  SubtitleArea = &AddTextArea(2, "dlgInfoSubtitle");
  AddTextArea(3, "dlgInfoOK").ModalResult = mrOk;
}

void TdlgInfo::SetSubtitle(const std::string& text) {
  SubtitleArea->SetText(text);
}

namespace {

void SetTexts(TdlgInfo& dlg, const std::string& title, const std::string& prompt,
              const std::string& subtitle) {
  dlg.TitleArea->SetText(title);
  dlg.PromptArea->SetText(prompt);
  dlg.SubtitleArea->SetText(subtitle);
}

}  // namespace

void ShowInfoDlg(const std::string& title, const std::string& prompt, const std::string& subtitle) {
  TdlgInfo dlg(DialogOwner);
  SetTexts(dlg, title, prompt, subtitle);
  if (IsWebAddress(subtitle)) dlg.SubtitleArea->URL = subtitle;
  dlg.exec();
}

std::unique_ptr<TdlgInfo> OpenInfoDlg(const std::string& title, const std::string& prompt,
                                      const std::string& subtitle) {
  auto dlg = std::make_unique<TdlgInfo>(nullptr);
  SetTexts(*dlg, title, prompt, subtitle);
  dlg->show();
  return dlg;
}

}  // namespace hue
