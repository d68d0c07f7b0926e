// Inputs the fuzzers once found troublesome (saved by scripts/fuzz.sh under tests/data/fuzz/)
// are decoded again: each must be refused or decoded, never crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/ImportPicture.h"
#include "imaging/JpegCodec.h"
#include "imaging/PngCodec.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

// `folder` names the subfolder of saved inputs and the instance name. `decode` receives the file's
// bytes and its name.
struct TReader {
  const char* folder;
  std::function<void(const std::vector<std::uint8_t>&, const std::string&)> decode;
};

// Lets gtest print a case as its folder name instead of raw bytes.
void PrintTo(const TReader& r, std::ostream* os) {
  *os << r.folder;
}

class FuzzRegressionTest : public ::testing::TestWithParam<TReader> {};

TEST_P(FuzzRegressionTest, EverySavedInputIsRefusedOrDecoded) {
  const fs::path dir = fs::path(HUE_TEST_DATA_DIR) / "fuzz" / GetParam().folder;
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no saved inputs";
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    try {
      // The read is capped at `kMaxPictureFileBytes`. A larger saved file throws `EHueError` here,
      // which is also accepted as long as the message names the file. Any other exception fails
      // the test.
      GetParam().decode(ReadFileBytes(entry.path(), kMaxPictureFileBytes), name);
    } catch (const EHueError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, FuzzRegressionTest,
    ::testing::Values(TReader{"jpeg", [](const auto& b, const auto& n) { DecodeJpeg(b, n); }},
                      TReader{"png", [](const auto& b, const auto& n) { DecodePng(b, n); }},
                      TReader{"import",
                              [](const auto& b, const auto& n) {
                                // When sniffing finds no known kind, the bytes are decoded as
                                // `.ICO`.
                                const std::string kind = SniffPictureKind(b);
                                DecodeImportPicture(b, kind.empty() ? ".ICO" : kind, n);
                              }}),
    [](const auto& row) { return std::string(row.param.folder); });

}  // namespace
}  // namespace hue
