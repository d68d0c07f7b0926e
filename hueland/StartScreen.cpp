#include "StartScreen.h"

#include <filesystem>

#include "CloseBox.h"
#include "HelpBox.h"
#include "pages/Folders.h"
#include "pages/ThemeConfig.h"
#include "pages/VersionInfo.h"

namespace hue {
namespace {

TPaintWindowFactory& Factory() {
  static TPaintWindowFactory f;
  return f;
}

}  // namespace

void SetPaintWindowFactory(TPaintWindowFactory factory) {
  Factory() = std::move(factory);
}

const TPaintWindowFactory& PaintWindowFactory() {
  return Factory();
}

TfrmWBSplash::TfrmWBSplash(QWidget* owner) : TfrmSplash(owner, "frmWBSplash") {
  setWindowTitle(QString::fromUtf8(kAppTitle));
}

void TfrmWBSplash::BuildScreen() {
  const std::string n = FormName();
  THotSpot& play = AddHotSpot(0, n + "Play");
  play.OnClick = [this](THotSpot& s) { PlayClick(s); };
  DefaultSpot = &play;
  AddHotSpot(1, n + "Help").OnClick = [this](THotSpot& s) { HelpClick(s); };
  ParentPath = (std::filesystem::path(ProgramFolder) / "Huekeeper").string();
  std::error_code ec;
  if (std::filesystem::is_regular_file(ParentPath, ec))
    AddHotSpot(2, n + "Parent").OnClick = [this](THotSpot& s) { ParentClick(s); };
  if (!Theme().Lang("URL", n + "Web").empty()) AddHotSpot(3, n + "Web");
  AddHotSpot(4, n + "Quit").OnClick = [this](THotSpot& s) { QuitClick(s); };
  VersionArea = &AddTextArea(0, n + "Version");
  VersionArea->SetText("Version " + GetVersionText());
  AddTextArea(0, n + "Motto");
}

void TfrmWBSplash::RunMain() {
  if (!PaintWindowFactory()) return;
  std::unique_ptr<QDialog> paint = PaintWindowFactory()(this);
  HideHint();
  hide();
  try {
    paint->exec();
  } catch (...) {
    show();
    throw;
  }
}

void TfrmWBSplash::PlayClick(THotSpot&) {
  // Nothing to open until the coloring window exists.
  if (!PaintWindowFactory()) return;
  IniSet().LoadTheme();
  RunMain();
  // The start screen is hidden while the coloring window runs, and closing a hidden dialog
  // reports nothing; finishing it tells the program to end.
  done(QDialog::Accepted);
}

void TfrmWBSplash::HelpClick(THotSpot&) {
  HideHint();
  const std::string address = Theme().Lang("URL", "Help");
  if (address.empty()) {
    // No help pages on the web: the child's own help, at once.
    ShowHelpDlg(this);
    return;
  }
  // The themed question, with the help pages' address in place of its usual prompt.
  TdlgClose ask(this);
  for (int i = 0; i < ask.TextAreas().Count(); ++i)
    if (ask.TextAreas().Items(i).Name == "dlgClosePrompt")
      ask.TextAreas().Items(i).SetText(IniSet().MsgFmt("msgGotoWebHelp", {address}));
  if (ask.exec() == mrYes) OpenAddress(address);
}

void TfrmWBSplash::ParentClick(THotSpot&) {
  RunProgram(ParentPath);
}

void TfrmWBSplash::QuitClick(THotSpot&) {
  close();
}

}  // namespace hue
