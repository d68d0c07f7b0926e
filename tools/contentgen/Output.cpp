#include "Output.h"

#include <QBuffer>
#include <QImageWriter>
#include <fstream>
#include <iterator>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue::content {

namespace fs = std::filesystem;

TOutput::TOutput(fs::path root, fs::path previews)
    : root_(std::move(root)), previews_(std::move(previews)) {}

void TOutput::Text(const std::string& rel, const std::string& text) const {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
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
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
    throw EHueError("Cannot encode " + rel + " as JPEG");
  WriteFileAtomic(root_ / rel, data.constData(), static_cast<std::size_t>(data.size()));
  Preview(rel, image);
}

void TOutput::Preview(const std::string& name, const QImage& image) const {
  if (previews_.empty()) return;
  std::string flat = name;
  for (char& c : flat)
    if (c == '/') c = '_';
  fs::create_directories(previews_);
  image.save(QString::fromStdString((previews_ / (flat + ".png")).string()), "png");
}

}  // namespace hue::content
