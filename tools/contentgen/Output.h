// The generator's only way to the disk: every file of the content goes through here, so the
// formats the programs read are written by the core's own codecs and every write is atomic.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace hue::content {

class TOutput {
 public:
  // root: the program folder. previews: a folder for PNG previews of the pictures (empty: none).
  TOutput(std::filesystem::path root, std::filesystem::path previews);

  const std::filesystem::path& Root() const { return root_; }

  // A text file; "\n" line ends become CR LF, the line end the programs write.
  void Text(const std::string& rel, const std::string& text) const;
  // Bytes as they stand.
  void Bytes(const std::string& rel, const std::string& bytes) const;
  // A copy of a file of the source tree, byte for byte.
  void Copy(const std::string& rel, const std::filesystem::path& from) const;

  // A JPEG picture (theme backgrounds, the theme preview).
  void Jpeg(const std::string& rel, const QImage& image) const;
  // A PNG picture with transparency (the application icon for the desktop).
  void Png(const std::string& rel, const QImage& image) const;
  // A 24-bit BMP picture (hot spot pictures, cursor colour pictures).
  void Bmp24(const std::string& rel, const QImage& image) const;
  // A 1-bit BMP picture: pixels of grey < 128 are black (clear), the others white (set).
  void Bmp1(const std::string& rel, const QImage& image) const;
  // A GIF picture of greys with transparency: the grey level of each opaque pixel (its red
  // channel) is kept exactly, pixels of alpha < 128 become the transparent colour.
  void GreyGif(const std::string& rel, const QImage& argb) const;
  // A coloring page file of a black and white picture (grey < 128 is line).
  void Page(const std::string& rel, const QImage& image, const std::string& title,
            const std::string& author, const std::string& description) const;

  // A PNG preview of a picture, when previews are asked for.
  void Preview(const std::string& name, const QImage& image) const;
  bool PreviewsOn() const { return !previews_.empty(); }
  // For previews: the text an element shows, from the child's language file, or a sample for
  // the texts the program sets itself (page title, version, box texts).
  std::string SampleText(const std::string& element) const;
  void SetSampleLanguage(std::filesystem::path langFile) { lang_ = std::move(langFile); }

 private:
  std::filesystem::path root_;
  std::filesystem::path previews_;
  std::filesystem::path lang_;
};

}  // namespace hue::content
