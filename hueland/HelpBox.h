// The child's help: a themed box that shows the coloring window's tools with their own pictures
// and their hints, so a child who cannot read yet still sees which button does what.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "ThemeDialog.h"

namespace hue {

class TdlgHelp : public TfrmGraphicDlg {
  Q_OBJECT

 public:
  explicit TdlgHelp(QWidget* owner);

  // One tool as the box shows it: the coloring window's picture of its button at rest, and
  // its hint.
  struct TTool {
    QImage Picture;
    std::string Text;
  };
  const std::vector<TTool>& Tools() const { return tools_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void ReadTools();

  TTextArea* toolsArea_ = nullptr;  // where the tools go, and their font
  std::vector<TTool> tools_;
};

// Shows the help box owned by the given window and returns when it is closed.
void ShowHelpDlg(QWidget* owner);

}  // namespace hue
