// The themed boxes of the coloring program: an information box with one OK button.
#pragma once

#include <QPointer>
#include <memory>

#include "ThemeDialog.h"

namespace hue {

// The window that owns the themed boxes: the coloring window once it runs, before that none.
extern QPointer<QWidget> DialogOwner;

// True when a text begins with "http://" or "www." (letter case ignored): a web address.
bool IsWebAddress(const std::string& text);

class TdlgInfo : public TfrmGraphicDlg {
  Q_OBJECT

 public:
  explicit TdlgInfo(QWidget* owner);

  // Replaces the subtitle text and repaints it.
  void SetSubtitle(const std::string& text);

  TTextArea* TitleArea = nullptr;
  TTextArea* PromptArea = nullptr;
  TTextArea* SubtitleArea = nullptr;
};

// Shows an information box owned by DialogOwner and returns when it is closed. A subtitle that is
// a web address (IsWebAddress) becomes a link that opens it.
void ShowInfoDlg(const std::string& title, const std::string& prompt, const std::string& subtitle);
// Shows an information box without owner and without waiting; the caller frees it.
std::unique_ptr<TdlgInfo> OpenInfoDlg(const std::string& title, const std::string& prompt,
                                      const std::string& subtitle);

}  // namespace hue
