// The set-up commands of the parent tools: the options and theme dialogs (menu "Options") and
// the palette editor (menu "Palettes"). Their outcome changes nothing in the main window.
#include "huekeeper/CommandGroups.h"
#include "huekeeper/OptionsDialog.h"
#include "huekeeper/PaletteEditor.h"
#include "huekeeper/ParentWindow.h"
#include "huekeeper/ThemeChooser.h"

namespace hue {

void InstallSetupCommands(TfrmParent& w) {
  w.AddCommand({"actOptionsColoring", QT_TR_NOOP("&Coloring book options ..."), {}, "Options"},
               [&w] { ShowOptionsDialog(&w); });
  w.AddCommand({"actOptionsTheme", QT_TR_NOOP("Select &Theme ..."), {}, "Options"},
               [&w] { ShowThemeDialog(&w); });
  w.AddCommand({"actPaletteEdit", QT_TR_NOOP("&Edit palettes..."), {}, "Palettes"},
               [&w] { ShowPaletteEditor(&w); });
}

}  // namespace hue
