#include "pages/PageFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"

namespace hue {
namespace {

// Shows a warning box and goes on (ShowError ends with the silent abort, which is caught here).
void ShowWarning(const std::string& text) {
  try {
    ShowError(text);
  } catch (const EAbort&) {
  }
}

bool IsPageExtension(const std::string& fileName) {
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  const std::string ext = fileName.substr(dot);
  if (ext.size() != 4) return false;
  std::string lower = ext;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower == ".wbx";
}

}  // namespace

void TWBGraphic::SetTitle(const std::string& value) {
  if (value == title_) return;
  title_ = value;
  modified_ = true;
}

void TWBGraphic::SetAuthor(const std::string& value) {
  if (value == author_) return;
  author_ = value;
  modified_ = true;
}

void TWBGraphic::SetDescription(const std::string& value) {
  if (value == description_) return;
  description_ = value;
  modified_ = true;
}

void TWBGraphic::SetWidth(int value) {
  width_ = value;
  if (PictureSizeAllowed(std::max(value, 0), std::max(picture_.Height, 0)))
    picture_.Resize(value, picture_.Height);
}

void TWBGraphic::SetHeight(int value) {
  height_ = value;
  if (PictureSizeAllowed(std::max(picture_.Width, 0), std::max(value, 0)))
    picture_.Resize(picture_.Width, value);
}

void TWBGraphic::Clear() {
  file_name_.clear();
  title_.clear();
  author_.clear();
  description_.clear();
  version_ = kWBVersion;
  picture_ = TGifPicture{};
}

void TWBGraphic::UpdateSize() {
  height_ = picture_.Height;
  width_ = picture_.Width;
}

void TWBGraphic::AssignPicture(const TGifPicture& picture) {
  picture_ = picture;
  UpdateSize();
  modified_ = true;
}

void TWBGraphic::AssignPicture(const TSurface32& picture, TGifColorReduction mode) {
  AssignPicture(GifFromSurface32(picture, mode));
}

void TWBGraphic::AssignPicture(const TSurface1& picture) {
  AssignPicture(GifFromSurface1(picture));
}

void TWBGraphic::CheckExtension(const std::string& fileName, const std::string& msgKey) {
  if (!IsPageExtension(fileName)) ShowErrorMsgFmt(msgKey, {fileName});
}

bool TWBGraphic::ReadFrom(TWBFileStream& stream, bool headerOnly) {
  std::uint8_t signature[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  if (stream.Read(signature, 4) != 4 || std::memcmp(signature, kWBSignature, 4) != 0) return false;
  version_ = stream.ReadByte();
  title_ = stream.ReadShortStr();
  author_ = stream.ReadShortStr();
  description_ = stream.ReadWordStr();
  if (version_ >= 2) {
    height_ = stream.ReadSmallInt();
    width_ = stream.ReadSmallInt();
  }
  if (headerOnly) return true;
  try {
    picture_ = DecodeGif(stream.ReadRest(), "page picture");
    UpdateSize();
  } catch (const EHueError&) {
    picture_ = TGifPicture{};  // the codec leaves nothing behind
    ShowWarning(kWBPictureCorrupt);
  }
  return true;
}

void TWBGraphic::Load(const std::string& fileName, bool headerOnly) {
  file_name_.clear();
  CheckExtension(fileName, "errOpenBadExt");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec))
    ShowErrorMsgFmt("errOpenNoExist", {fileName});
  TWBFileStream stream(fileName, true, TWBStreamMode::smOpenRead);
  // ReadFrom checks the signature before it changes anything, so a refused file leaves the page
  // as it was.
  if (!ReadFrom(stream, headerOnly)) ShowErrorMsgFmt("errCorrupt", {fileName});
  file_name_ = fileName;
  modified_ = false;
}

void TWBGraphic::LoadFromFile(const std::string& fileName) {
  Load(fileName, false);
}

void TWBGraphic::LoadHeader(const std::string& fileName) {
  Load(fileName, true);
}

void TWBGraphic::WriteTo(TWBFileStream& stream) {
  stream.Write(kWBSignature, 4);
  stream.WriteByte(version_);
  stream.WriteShortStr(title_);
  stream.WriteShortStr(author_);
  stream.WriteWordStr(description_);
  UpdateSize();
  stream.WriteSmallInt(static_cast<std::int16_t>(height_));
  stream.WriteSmallInt(static_cast<std::int16_t>(width_));
  const std::vector<std::uint8_t> gif = EncodeGif(picture_);
  stream.Write(gif.data(), gif.size());
}

void TWBGraphic::SaveToFile(const std::string& fileName) {
  CheckExtension(fileName, "errSaveBadExt");
  version_ = kWBVersion;
  TWBFileStream stream(fileName, true, TWBStreamMode::smCreate);
  WriteTo(stream);
  stream.Commit();
  file_name_ = fileName;
  modified_ = false;
}

}  // namespace hue
