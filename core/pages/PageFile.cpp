/*
 * Reads and writes coloring page documents. A page is stored as a four-byte signature, a version
 * byte, then title, author and description strings, a height and width from version 2 on, and the
 * rest of the stream as a GIF. ReadFrom does the reading for both Load and TryLoadFromFile. Load
 * reports problems through the error-message functions. TryLoadFromFile reads into a fresh page
 * and moves it over this one only when everything was read, picture included.
 */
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

// The extension starts at the last "." only when that dot follows the last separator, so "a.b/c"
// has none. It must be exactly four bytes: ".wbx" in any ASCII letter case.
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
  // Equal values return early, so setting the same text does not mark the page modified.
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
  // width_ takes the value even when PictureSizeAllowed refuses it, so Width can differ from the
  // picture's width until UpdateSize.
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
  // The signature is compared before any member is written, so a false return leaves the page
  // untouched.
  if (stream.Read(signature, 4) != 4 || std::memcmp(signature, kWBSignature, 4) != 0) return false;
  version_ = stream.ReadByte();
  title_ = stream.ReadShortStr();
  author_ = stream.ReadShortStr();
  description_ = stream.ReadWordStr();
  // A page of the older layout stores no size: it has none until its picture gives one, never
  // the size of the page read before.
  height_ = 0;
  width_ = 0;
  if (version_ >= 2) {
    height_ = stream.ReadSmallInt();
    width_ = stream.ReadSmallInt();
  }
  // Cleared on every read that got past the signature, header-only reads included.
  picture_error_.clear();
  if (headerOnly) return true;
  try {
    const std::vector<std::uint8_t> gif = stream.ReadRest();
    // The size in the GIF header is checked before decoding, so an oversized picture is refused
    // without being decoded.
    CheckPagePictureSize(gif, stream.FileName());
    picture_ = DecodeGif(gif, stream.FileName());
    UpdateSize();
  } catch (const EHueError& e) {
    picture_ = TGifPicture{};  // the codec leaves nothing behind
    // The reason is kept so TryLoadFromFile can return it instead of a warning.
    picture_error_ = ShownText(e);
    if (warn_bad_picture_) ShowWarning(kWBPictureCorrupt);
  }
  return true;
}

std::string TWBGraphic::TryLoadFromFile(const std::string& fileName) {
  // Reasons are returned rather than shown; errors from the stream itself are not caught here.
  if (!IsPageExtension(fileName)) return "\"" + fileName + "\" is not a coloring page file";
  TWBFileStream stream(fileName, true, TWBStreamMode::smOpenRead);
  // Read into a new page, so a page that cannot be shown leaves this one as it was.
  TWBGraphic page;
  // With the warning off, a bad picture only fills picture_error_; the caller's own setting is
  // copied back before the move.
  page.warn_bad_picture_ = false;
  if (!page.ReadFrom(stream, false))
    return "\"" + fileName + "\" is damaged: it is not a coloring page file";
  if (!page.picture_error_.empty()) return page.picture_error_;
  page.file_name_ = fileName;
  page.modified_ = false;
  page.warn_bad_picture_ = warn_bad_picture_;
  *this = std::move(page);
  return {};
}

bool PagePictureSizeAllowed(std::int64_t width, std::int64_t height) {
  // After the side checks, both factors are at most 8192, so the product fits easily. For example,
  // 4000 x 4000 = 16 000 000 passes, while 4001 x 4000 fails the area limit.
  return width >= 0 && height >= 0 && width <= kMaxPageSide && height <= kMaxPageSide &&
         width * height <= kMaxPageArea;
}

void CheckPagePictureSize(const std::vector<std::uint8_t>& gif, const std::string& fileName) {
  // The logical screen size of a GIF: bytes 6 to 9, little-endian, after the 6-byte signature.
  if (gif.size() < 10) return;  // the codec refuses it with its own reason
  // The two bytes are combined unsigned, so each size lies between 0 and 65535.
  const int width = gif[6] | (gif[7] << 8);
  const int height = gif[8] | (gif[9] << 8);
  if (!PagePictureSizeAllowed(width, height))
    throw EHueError::Fmt(
        UserText("The picture of \"%1\" is too large for a coloring page (%2 x %3 pixels; at most "
                 "%4 pixels a side and %5 megapixels)"),
        {fileName, std::to_string(width), std::to_string(height), std::to_string(kMaxPageSide),
         std::to_string(kMaxPageArea / 1000000)});
}

void TWBGraphic::Load(const std::string& fileName, bool headerOnly) {
  // Cleared first, so a load refused below leaves FileName empty.
  file_name_.clear();
  CheckExtension(fileName, "errOpenBadExt");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec))
    ShowErrorMsgFmt("errOpenNoExist", {fileName});
  TWBFileStream stream(fileName, true, TWBStreamMode::smOpenRead);
  // ReadFrom checks the signature before it changes anything, so a refused file leaves the page
  // as it was.
  if (!ReadFrom(stream, headerOnly)) ShowErrorMsgFmt("errCorrupt", {fileName});
  // Reached only when ReadFrom succeeded, since each refusal above ends the call.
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
  // The size written comes from the picture, not from values stored by SetWidth or SetHeight, and
  // each is narrowed to 16 bits.
  UpdateSize();
  stream.WriteSmallInt(static_cast<std::int16_t>(height_));
  stream.WriteSmallInt(static_cast<std::int16_t>(width_));
  const std::vector<std::uint8_t> gif = EncodeGif(picture_);
  stream.Write(gif.data(), gif.size());
}

void TWBGraphic::SaveToFile(const std::string& fileName) {
  CheckExtension(fileName, "errSaveBadExt");
  // Set before writing because WriteTo always writes the size fields that version 2 added.
  version_ = kWBVersion;
  TWBFileStream stream(fileName, true, TWBStreamMode::smCreate);
  WriteTo(stream);
  stream.Commit();
  // FileName and Modified change only after Commit has returned.
  file_name_ = fileName;
  modified_ = false;
}

}  // namespace hue
