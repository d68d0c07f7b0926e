// The themed Yes/No question of the coloring program.
#pragma once

#include "ThemeDialog.h"

namespace hue {

class TdlgClose : public TfrmGraphicDlg {
  Q_OBJECT

 public:
  explicit TdlgClose(QWidget* owner);
};

// Asks the question of the closing box (owned by DialogOwner); true exactly when the answer was
// Yes (closing the box any other way counts as No).
bool AskClose();

}  // namespace hue
