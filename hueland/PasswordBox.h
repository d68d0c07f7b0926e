// The parents' password question of the coloring window, in the theme's look: a title, a prompt,
// a field whose characters stay hidden, a line that says when the last answer was wrong, and the
// buttons OK and Cancel.
#pragma once

#include <string>

#include "ThemeDialog.h"

class QLineEdit;

namespace hue {

class TdlgPassword : public TfrmGraphicDlg {
  Q_OBJECT

 public:
  explicit TdlgPassword(QWidget* owner);

  // The texts of the title, the prompt and the notice (empty for none).
  void SetTexts(const std::string& caption, const std::string& prompt, const std::string& notice);
  // What was typed.
  std::string Answer() const;
  QLineEdit* Edit() const { return edit_; }

  TTextArea* TitleArea = nullptr;
  TTextArea* PromptArea = nullptr;
  TTextArea* NoticeArea = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLineEdit* edit_ = nullptr;  // a child widget; Qt frees it
};

}  // namespace hue
