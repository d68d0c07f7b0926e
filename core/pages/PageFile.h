// The coloring page document: one line drawing with its title, author and description, read from
// and written to a page file (".wbx"). The file layout is described in docs/page-file-format.md.
#pragma once

#include <cstdint>
#include <string>

#include "imaging/GifPicture.h"
#include "imaging/Surface.h"
#include "pages/PageStream.h"

namespace hue {

// The four bytes every page file starts with (before scrambling): "WBF" and a zero byte.
inline constexpr std::uint8_t kWBSignature[4] = {'W', 'B', 'F', 0};
// The version writers write; files below it lack the two size fields.
inline constexpr std::uint8_t kWBVersion = 2;
// The fixed warning (not translated) for a page whose picture cannot be decoded.
inline constexpr const char* kWBPictureCorrupt = "File is corrupted";

class TWBGraphic {
 public:
  TWBGraphic() { Clear(); }

  const std::string& FileName() const { return file_name_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  std::uint8_t Version() const { return version_; }

  // The line drawing, owned by the page.
  const TGifPicture& Picture() const { return picture_; }

  const std::string& Title() const { return title_; }
  const std::string& Author() const { return author_; }
  const std::string& Description() const { return description_; }  // lines end in CR LF
  // A value that differs from the current one (exact, case-sensitive) is stored and sets
  // Modified; an equal value changes nothing.
  void SetTitle(const std::string& value);
  void SetAuthor(const std::string& value);
  void SetDescription(const std::string& value);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Store the value and give the picture that logical screen size (new pixels are paper white
  // when the palette has white); Modified is not changed. A size over the picture limit is
  // stored but leaves the picture as it was.
  void SetWidth(int value);
  void SetHeight(int value);

  // Empties FileName, Title, Author and Description, sets Version to 2 and the picture to an
  // empty one; Modified, Width and Height stay as they are.
  void Clear();
  // Reads the whole page, picture included. Bad extension: "errOpenBadExt"; missing file:
  // "errOpenNoExist"; wrong signature: "errCorrupt" (each shown with the file name and ended
  // with EAbort; FileName is then empty and the rest as before). A picture that cannot be
  // decoded shows the warning kWBPictureCorrupt and the load goes on. Errors of the file system
  // throw EHueError.
  void LoadFromFile(const std::string& fileName);
  // As LoadFromFile, but reports nothing and changes nothing when the page cannot be shown:
  // returns the reason, a text naming the file (not a page file, damaged, a picture that cannot
  // be decoded or is too large for a page); empty when the page was read whole. Errors of the
  // file system throw EHueError.
  std::string TryLoadFromFile(const std::string& fileName);
  // The reason the picture of the last full read could not be decoded; empty when it could.
  const std::string& PictureError() const { return picture_error_; }
  // As LoadFromFile, but reads the properties only; the picture is neither read nor changed.
  void LoadHeader(const std::string& fileName);
  // Reads a page from a stream positioned at its first byte (steps shared by both loads).
  // Returns false after "errCorrupt" would apply, without reporting it.
  bool ReadFrom(TWBFileStream& stream, bool headerOnly);
  // Writes the page (atomically). Bad extension: "errSaveBadExt" before anything is touched.
  // A failed save leaves FileName and Modified as they were and the previous file intact.
  void SaveToFile(const std::string& fileName);
  // Writes the page into a stream.
  void WriteTo(TWBFileStream& stream);

  // Width and Height take the picture's size.
  void UpdateSize();
  // The picture becomes a copy of the given one (full-colour pictures by the web palette rule,
  // or by `mode`), then UpdateSize, then Modified is set.
  void AssignPicture(const TGifPicture& picture);
  void AssignPicture(const TSurface32& picture,
                     TGifColorReduction mode = TGifColorReduction::gcrWebPalette);
  void AssignPicture(const TSurface1& picture);

  // Passes when the extension of fileName (from its last "." after the last "/" or "\") is
  // ".wbx" in any letter case; otherwise reports msgKey with the file name (EAbort).
  static void CheckExtension(const std::string& fileName, const std::string& msgKey);

 private:
  void Load(const std::string& fileName, bool headerOnly);

  std::string file_name_;
  bool modified_ = false;
  std::uint8_t version_ = kWBVersion;
  TGifPicture picture_;
  std::string title_, author_, description_;
  int width_ = 0, height_ = 0;
  std::string picture_error_;
  bool warn_bad_picture_ = true;
};

// Pages are line art: their pictures are limited well below what picture files may hold, so a
// tiny page file can never make the coloring program allocate its layers for a huge picture.
inline constexpr std::int64_t kMaxPageSide = 8192;
inline constexpr std::int64_t kMaxPageArea = 16000000;
bool PagePictureSizeAllowed(std::int64_t width, std::int64_t height);
// Checks the size in a page's GIF header before anything is decoded; throws EHueError naming
// the file when it is over the page limits.
void CheckPagePictureSize(const std::vector<std::uint8_t>& gif, const std::string& fileName);

}  // namespace hue
