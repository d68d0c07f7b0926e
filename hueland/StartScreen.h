// TfrmWBSplash: the coloring program's start screen: "Play", "Help", "Parent" (when the parent
// tools lie beside the program), "Web" (when the language file names an address), "Quit", the
// version text and the motto.
#pragma once

#include <functional>
#include <memory>

#include "SplashScreen.h"

namespace hue {

// Creates the coloring window, owned by the start screen. The coloring window's unit installs
// it; until then "Play" has nothing to open and does nothing.
using TPaintWindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* owner)>;
void SetPaintWindowFactory(TPaintWindowFactory factory);
const TPaintWindowFactory& PaintWindowFactory();

class TfrmWBSplash : public TfrmSplash {
  Q_OBJECT

 public:
  explicit TfrmWBSplash(QWidget* owner = nullptr);

  void BuildScreen() override;
  // Creates the coloring window, hides the start screen, runs the coloring window modally and
  // frees it (also when it ended with an error).
  void RunMain() override;

  void PlayClick(THotSpot& spot);
  void HelpClick(THotSpot& spot);
  void ParentClick(THotSpot& spot);
  void QuitClick(THotSpot& spot);

  std::string ParentPath;  // the parent tools program beside this one
  TTextArea* VersionArea = nullptr;
};

}  // namespace hue
