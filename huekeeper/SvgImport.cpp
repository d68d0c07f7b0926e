/*
 * Checks SVG bytes for anything that reaches outside the document, uses entities or grows without
 * bound, then renders accepted drawings onto a white 32-bit surface sized to the page area.
 * SvgRefusal walks the XML once with QXmlStreamReader, and RenderSvg calls it first, so
 * QSvgRenderer only sees drawings that passed. LoadSvgPicture adds a file-size limit before
 * reading. The LoadAny and IsAny functions dispatch on the upper-cased extension, sending ".SVG"
 * here and every other picture to the raster import.
 */
#include "huekeeper/SvgImport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstring>

#include "imaging/ErrorReport.h"
#include "imaging/ImportPicture.h"
#include "imaging/PictureFit.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

// A reference that stays inside the document: "#id" or embedded "data:".
bool InsideReference(QStringView ref) {
  // An empty or blank reference counts as inside, so an empty href does not refuse the drawing;
  // "data:" is compared without regard to case.
  const QStringView r = ref.trimmed();
  return r.isEmpty() || r.startsWith(u'#') || r.startsWith(u"data:", Qt::CaseInsensitive);
}

// Every url(...) in a text must point inside the document.
bool UrlsInside(QStringView text) {
  // Each search resumes just past the last "url(", so every occurrence is checked. Example:
  // "fill:url(#g)" leaves the rest "#g)", and the text before ')' is "#g", which is inside.
  for (qsizetype at = text.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(u"url(", at + 4, Qt::CaseInsensitive)) {
    QStringView rest = text.mid(at + 4).trimmed();
    // Only an opening quote is stripped. A closing quote stays in the checked text, which still
    // starts with '#' or "data:" when the reference is inside.
    if (rest.startsWith(u'\'') || rest.startsWith(u'"')) rest = rest.mid(1);
    if (!InsideReference(rest.left(rest.indexOf(u')')))) return false;
  }
  // An "@import" anywhere refuses the text, even when every url(...) in it was inside.
  return !text.contains(u"@import", Qt::CaseInsensitive);
}

}  // namespace

// depth counts the elements open at the moment and elements counts every start tag. The first
// offending token returns at once, so a DTD is refused before any entity it declares is used.
QString SvgRefusal(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  int depth = 0, elements = 0;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        return UiText("it declares a document type (entities are not allowed)");
      case QXmlStreamReader::EntityReference:
        return UiText("it uses entities");
      case QXmlStreamReader::StartElement:
        // depth is raised before the test, so 100 nested levels pass and the 101st is refused;
        // elements is only counted once the depth test passes.
        if (++depth > kMaxSvgDepth) return UiText("its elements are nested too deeply");
        if (++elements > kMaxSvgElements) return UiText("it has too many elements");
        for (const QXmlStreamAttribute& a : xml.attributes()) {
          // name() is the local name, so both href and xlink:href are checked; the reference shown
          // in the message is cut to 80 characters.
          if (a.name() == u"href" && !InsideReference(a.value()))
            return UiText("it refers to another file or address (%1)")
                .arg(a.value().toString().left(80));
          // Every attribute value is also scanned for url(...), which covers style, fill and
          // similar attributes.
          if (!UrlsInside(a.value())) return UiText("it refers to another file or address");
        }
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      case QXmlStreamReader::Characters:
        // Character data includes the text of style elements and CDATA sections, so style sheets
        // written inline are checked here.
        if (!UrlsInside(xml.text())) return UiText("its style refers to another file or address");
        break;
      case QXmlStreamReader::ProcessingInstruction:
        if (xml.processingInstructionTarget() == u"xml-stylesheet")
          return UiText("it refers to a style sheet file");
        break;
      default:
        break;
    }
  }
  // The reader stops at its first error, which ends the loop, so the parser's error text reaches
  // the user in the message.
  if (xml.hasError()) return UiText("it is not a well-formed drawing (%1)").arg(xml.errorString());
  if (elements == 0) return UiText("it holds no drawing");
  return {};
}

// fail throws, so each failed check leaves the function, with the reason wrapped in a message
// naming the drawing.
TSurface32 RenderSvg(const QByteArray& svg, const std::string& name, TPageArea area) {
  const auto fail = [&](const QString& why) {
    throw EHueError(UiText("The drawing \"%1\" cannot be imported: %2.")
                        .arg(QString::fromStdString(name), why)
                        .toStdString());
  };
  if (const QString why = SvgRefusal(svg); !why.isEmpty()) fail(why);
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) fail(UiText("Qt cannot read it as SVG"));
  // Without a usable area, the drawing is rendered at 1000 x 1000.
  if (area.Width <= 0 || area.Height <= 0) area = {1000, 1000};
  const QRectF box = renderer.viewBoxF();
  int w = area.Width, h = area.Height;
  // The view box is used only when both sides are positive and below 1e7; otherwise the drawing is
  // stretched over the whole area. Example: a 200 x 100 box in a 1000 x 1000 area gives scale
  // min(5, 10) = 5, so 1000 x 500.
  if (box.width() > 0 && box.height() > 0 && box.width() < 1e7 && box.height() < 1e7) {
    // The drawing's own proportions inside the area, as large as the area allows.
    const double scale = std::min(area.Width / box.width(), area.Height / box.height());
    // Adding 0.5 rounds, and the clamp keeps at least one pixel and never more than the area after
    // rounding.
    w = std::clamp(static_cast<int>(box.width() * scale + 0.5), 1, area.Width);
    h = std::clamp(static_cast<int>(box.height() * scale + 0.5), 1, area.Height);
  }
  if (!PictureSizeAllowed(w, h)) fail(UiText("it is too large"));
  TSurface32 out(w, h);
  // The white fill shows through the transparent parts of the drawing.
  out.Fill(0xFFFFFF);
  // This QImage constructor wraps the surface's memory without copying it, so the painting lands
  // directly in out.
  QImage target(reinterpret_cast<uchar*>(out.Bits()), w, h, out.BytesPerLine(),
                QImage::Format_RGB32);
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, w, h));
  // Ending the painter flushes all painting before the pixels are touched below.
  painter.end();
  // Painting into Format_RGB32 leaves 0xFF in each pixel's top byte, which this loop clears.
  for (int i = 0; i < w * h; ++i)
    out.Bits()[i] &= 0xFFFFFFu;  // the unused byte stays 0
  return out;
}

// The size is checked before readAll, so a file over kMaxSvgFileBytes (8 MiB) is never read into
// memory.
TSurface32 LoadSvgPicture(const std::string& fileName, TPageArea area) {
  QFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::ReadOnly))
    throw EHueError(UiText("Cannot open the drawing \"%1\"")
                        .arg(QString::fromStdString(fileName))
                        .toStdString());
  if (file.size() > kMaxSvgFileBytes)
    throw EHueError(UiText("The drawing \"%1\" is too large to import")
                        .arg(QString::fromStdString(fileName))
                        .toStdString());
  return RenderSvg(file.readAll(), fileName, area);
}

// An SVG is rendered at the area's size and then passed through FitIntoArea; every other picture
// is decoded by LoadImportPictureFitted.
TSurface32 LoadAnyImportPictureFitted(const std::string& fileName, TPageArea area) {
  if (UpperExtension(fileName) == ".SVG")
    return FitIntoArea(LoadSvgPicture(fileName, area), area.Width, area.Height);
  return LoadImportPictureFitted(fileName, area.Width, area.Height);
}

bool IsAnyImportPicture(const std::string& fileName) {
  return UpperExtension(fileName) == ".SVG" || IsImportPicture(fileName);
}

// Unlike the fitted loader, a non-SVG picture is loaded at its own size and the area is ignored.
TSurface32 LoadAnyImportPicture(const std::string& fileName, TPageArea area) {
  if (UpperExtension(fileName) == ".SVG") return LoadSvgPicture(fileName, area);
  return LoadImportPicture(fileName);
}

}  // namespace hue
