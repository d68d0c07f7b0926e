/*
 * Writes every kind of content file under the root folder, each named by a path relative to it.
 * Each writer first builds the complete file contents: text with CR LF line ends, raw bytes, a
 * copied file, or a picture encoded as JPEG, PNG, BMP, GIF or page file. All except Page then hand
 * the result to WriteFileAtomic, and Page saves through the page class. Most picture writers also
 * call Preview, which does nothing when no preview folder was given. SampleText reads from the
 * language file set by SetSampleLanguage, so that call must come before any preview that needs
 * element texts.
 */
#include "Output.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "pages/IniFile.h"
#include "pages/PageFile.h"

namespace hue::content {

namespace fs = std::filesystem;

TOutput::TOutput(fs::path root, fs::path previews)
    : root_(std::move(root)), previews_(std::move(previews)) {}

void TOutput::Text(const std::string& rel, const std::string& text) const {
  std::string crlf;
  // One extra byte per 16 characters is reserved for the inserted CRs, a guess so that usual line
  // lengths need no regrowth.
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // A CR goes before every LF, so the input is expected to use bare "\n". A "\r\n" already in
    // the text would come out as "\r\r\n".
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  WriteFileAtomic(root_ / rel, crlf);
}

void TOutput::Bytes(const std::string& rel, const std::string& bytes) const {
  WriteFileAtomic(root_ / rel, bytes);
}

void TOutput::Copy(const std::string& rel, const fs::path& from) const {
  const auto bytes = ReadFileBytes(from, kMaxSettingsFileBytes);
  WriteFileAtomic(root_ / rel, bytes);
}

void TOutput::Jpeg(const std::string& rel, const QImage& image) const {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(92);
  // Converting to RGB32 drops any alpha before encoding, since JPEG has no transparency.
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
    throw EHueError("Cannot encode " + rel + " as JPEG");
  WriteFileAtomic(root_ / rel, data.constData(), static_cast<std::size_t>(data.size()));
  Preview(rel, image);
}

void TOutput::Png(const std::string& rel, const QImage& image) const {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // PNG keeps the alpha channel, so the picture is converted to ARGB32 rather than RGB32.
  if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
    throw EHueError("Cannot encode " + rel + " as PNG");
  WriteFileAtomic(root_ / rel, data.constData(), static_cast<std::size_t>(data.size()));
}

void TOutput::GreyGif(const std::string& rel, const QImage& argb) const {
  const QImage img = argb.convertToFormat(QImage::Format_ARGB32);
  // Index 0 is transparent; index g holds grey g for g = 1..255 (grey 0 is written as 1,
  // which tints the same to the eye).
  TGifPicture g;
  g.Width = img.width();
  g.Height = img.height();
  g.BitsPerPixel = 8;
  g.TransparentIndex = 0;
  g.Palette.resize(256);
  // Index 0 is the transparent colour. Its palette entry is white, but no opaque pixel ever maps
  // to it.
  g.Palette[0] = 0xFFFFFF;
  for (TColor i = 1; i < 256; ++i)
    g.Palette[i] = i | (i << 8) | (i << 16);
  g.Indices.resize(static_cast<size_t>(g.Width) * g.Height);
  for (int y = 0; y < g.Height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < g.Width; ++x)
      g.Indices[static_cast<size_t>(y) * g.Width + x] =
          qAlpha(row[x]) < 128 ? 0 : static_cast<std::uint8_t>(std::max(1, qRed(row[x])));
  }
  WriteGifFile(root_ / rel, g);
  Preview(rel, argb);
}

namespace {

TSurface32 ToSurface32(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  TSurface32 s(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    std::uint32_t* out = s.Row(y);
    for (int x = 0; x < img.width(); ++x)
      out[x] = row[x] & 0xFFFFFFu;
  }
  return s;
}

TSurface1 ToSurface1(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  TSurface1 s(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      s.SetWhite(x, y, qGray(row[x]) >= 128);
  }
  return s;
}

}  // namespace

void TOutput::Bmp24(const std::string& rel, const QImage& image) const {
  WriteFileAtomic(root_ / rel, EncodeBmp(ToSurface32(image), 24));
  Preview(rel, image);
}

void TOutput::Bmp1(const std::string& rel, const QImage& image) const {
  WriteFileAtomic(root_ / rel, EncodeBmp1(ToSurface1(image)));
  Preview(rel, image);
}

void TOutput::Page(const std::string& rel, const QImage& image, const std::string& title,
                   const std::string& author, const std::string& description) const {
  TWBGraphic page;
  page.SetTitle(title);
  page.SetAuthor(author);
  page.SetDescription(description);
  page.AssignPicture(ToSurface1(image));
  // SaveToFile is given only a plain path string, so the folders of rel are created here first.
  std::filesystem::create_directories((root_ / rel).parent_path());
  page.SaveToFile((root_ / rel).string());
  Preview(rel, image);
}

std::string TOutput::SampleText(const std::string& element) const {
  static const std::pair<const char*, const char*> samples[] = {
      {"frmPaintTitle", "Kitty and the Wool"},
      {"frmPaintAuthor", "The Hueland team"},
      {"frmWBSplashVersion", "Version 3.7.0.0"},
      {"dlgInfoTitle", "All saved!"},
      {"dlgInfoPrompt",
       "\"Kitty and the Wool\" is saved.|You can find it here:|"
       "/home/sam/Pictures/Hueland/saved/cat.001.gif"},
      {"dlgInfoSubtitle", "Have fun!"},
  };
  // The fixed samples come first, so these element names never reach the language file.
  for (const auto& [name, text] : samples)
    if (element == name) return text;
  // Any other element is read from the "Text" section of the language file, and is empty when the
  // key is absent.
  return TIniFile(lang_).ReadString("Text", element, "");
}

void TOutput::Preview(const std::string& name, const QImage& image) const {
  if (previews_.empty()) return;
  std::string flat = name;
  // Slashes become underscores so nested paths land flat in one folder: "Common/back.jpg" is
  // previewed as "Common_back.jpg.png".
  for (char& c : flat)
    if (c == '/') c = '_';
  fs::create_directories(previews_);
  image.save(QString::fromStdString((previews_ / (flat + ".png")).string()), "png");
}

}  // namespace hue::content
