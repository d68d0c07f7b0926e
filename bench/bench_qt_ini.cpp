// Reading and writing one settings value, as the programs do on every use: our profile file
// (fresh read of the file each time, locked read-modify-write with an atomic replace) against
// QSettings in ini format (a fresh QSettings object each time; Qt keeps a process-wide cache and
// writes through QSaveFile under a QLockFile).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <string>

#include "pages/IniFile.h"

namespace {
namespace fs = std::filesystem;

// A settings file of the usual size: five sections, about sixty keys.
fs::path MakeSettings(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / "hue-bench-ini";
  fs::create_directories(dir);
  const fs::path p = dir / name;
  std::ofstream f(p, std::ios::binary);
  for (const char* section : {"System", "Coloring", "Path", "Palettes", "ThemeRes"}) {
    f << "[" << section << "]\r\n";
    for (int i = 0; i < 12; ++i)
      f << "Key" << i << "=Value number " << i << "\r\n";
    f << "\r\n";
  }
  f << "[Coloring]\r\nMaxHistory=10\r\n";
  return p;
}

void BM_SettingsRead_Ours(benchmark::State& state) {
  const hue::TIniFile ini(MakeSettings("read-ours.ini"));
  for (auto _ : state)
    benchmark::DoNotOptimize(ini.ReadInteger("Coloring", "MaxHistory", 0));
}
BENCHMARK(BM_SettingsRead_Ours);

void BM_SettingsRead_QSettings(benchmark::State& state) {
  const QString file = QString::fromStdString(MakeSettings("read-qt.ini").string());
  for (auto _ : state) {
    QSettings settings(file, QSettings::IniFormat);
    benchmark::DoNotOptimize(settings.value("Coloring/MaxHistory", 0).toInt());
  }
}
BENCHMARK(BM_SettingsRead_QSettings);

void BM_SettingsWrite_Ours(benchmark::State& state) {
  hue::TIniFile ini(MakeSettings("write-ours.ini"));
  int n = 0;
  for (auto _ : state)
    ini.WriteInteger("Coloring", "MaxHistory", ++n);
}
BENCHMARK(BM_SettingsWrite_Ours);

void BM_SettingsWrite_QSettings(benchmark::State& state) {
  const QString file = QString::fromStdString(MakeSettings("write-qt.ini").string());
  int n = 0;
  for (auto _ : state) {
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("Coloring/MaxHistory", ++n);
    settings.sync();
  }
}
BENCHMARK(BM_SettingsWrite_QSettings);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(fs::temp_directory_path() / "hue-bench-ini");
  return 0;
}
