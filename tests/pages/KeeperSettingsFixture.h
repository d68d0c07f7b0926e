// A program folder of the parent tools in a temporary folder: "Huekeeper" whose own ini names the
// shared settings file "settings.ini" and the English language file, the global configuration
// opened on it, the pictures and documents folders inside the temporary folder, and every
// message shown through ShowError recorded (its key when no text exists).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"

namespace hue::testing {

class KeeperSettingsTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    home_.emplace("HOME", (dir_ / "home").string());
    config_.emplace("XDG_CONFIG_HOME", (dir_ / "config").string());
    prog_ = dir_ / "prog";
    Put(prog_ / "Huekeeper.ini", "[System]\r\nApp=settings.ini\r\nLang=en\r\n");
    Put(prog_ / "Huekeeper_en.ini", LanguageFile());
    CreateIniSet((prog_ / "Huekeeper").string());
    MyPicturesFolder = (dir_ / "home" / "Pictures").string();
    MyDocumentsFolder = (dir_ / "home" / "Documents").string();
    oldShow_ = SetShowErrorHook([this](const std::string& t) { shown_.push_back(t); });
    oldTranslate_ = SetTranslateHook(IniSetTranslateHook());
  }
  void TearDown() override {
    SetTranslateHook(oldTranslate_);
    SetShowErrorHook(oldShow_);
    FreeWBIni();
    FreeIniSet();
    ClearFolders();
    config_.reset();
    home_.reset();
    TempDirTest::TearDown();
  }
  // The language file the tests read messages from; a test may replace it before SetUp.
  virtual std::string LanguageFile() const {
    return "[Message]\r\nerrPaletteName=Bad name \"%s\"\r\nerrPaletteNoName=No name\r\n"
           "errPasswordRepeat=Passwords differ\r\n";
  }

  std::filesystem::path SettingsPath() const { return prog_ / "settings.ini"; }
  std::string Settings() const { return Get(SettingsPath()); }
  void PutSettings(const std::string& text) const { Put(SettingsPath(), text); }

  std::filesystem::path prog_;  // the program folder
  std::vector<std::string> shown_;
  std::optional<ScopedEnv> home_, config_;
  TShowErrorHook oldShow_;
  TTranslateHook oldTranslate_;
};

}  // namespace hue::testing
