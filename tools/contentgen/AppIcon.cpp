// The application icons: a sunny sky over a green hill with a rainbow (the coloring program),
// and the same with a pencil in front (the parent tools). Drawn once as a list of simple shapes
// in a 256 by 256 box, which becomes both the PNG pictures and the SVG drawing, so every size
// shows the same picture.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <string>
#include <vector>

#include "Generator.h"
#include "Style.h"

namespace hue::content {
namespace {

constexpr double kBox = 256;
constexpr double kLine = 8;  // the plum outline, in box units

std::string Hex(const QColor& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.red(), c.green(), c.blue());
  return buf;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// One drawing surface of the icon: the painter of a PNG or the text of the SVG.
class TIconPen {
 public:
  virtual ~TIconPen() = default;
  // A rounded square filled with a vertical gradient, outlined.
  virtual void Sky(double x, double y, double size, double radius) = 0;
  // A closed polygon filled and outlined (outline width 0: none).
  virtual void Polygon(const std::vector<QPointF>& pts, const QColor& fill, double outline) = 0;
  virtual void Circle(QPointF c, double r, const QColor& fill, double outline) = 0;
  // The upper half of a circle, stroked with round ends.
  virtual void Arc(QPointF c, double r, const QColor& colour, double width) = 0;
};

class TPainterPen : public TIconPen {
 public:
  explicit TPainterPen(QPainter& p) : p_(p) {}
  void Sky(double x, double y, double size, double radius) override {
    QLinearGradient g(0, y, 0, y + size);
    g.setColorAt(0, ink::kSkyTop);
    g.setColorAt(1, ink::kSkyBottom);
    p_.setPen(QPen(ink::kOutline, kLine));
    p_.setBrush(g);
    p_.drawRoundedRect(QRectF(x, y, size, size), radius, radius);
  }
  void Polygon(const std::vector<QPointF>& pts, const QColor& fill, double outline) override {
    Outline(outline);
    p_.setBrush(fill);
    p_.drawPolygon(pts.data(), static_cast<int>(pts.size()));
  }
  void Circle(QPointF c, double r, const QColor& fill, double outline) override {
    Outline(outline);
    p_.setBrush(fill);
    p_.drawEllipse(c, r, r);
  }
  void Arc(QPointF c, double r, const QColor& colour, double width) override {
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p_.setBrush(Qt::NoBrush);
    p_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
  }

 private:
  void Outline(double width) {
    if (width > 0)
      p_.setPen(QPen(ink::kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
      p_.setPen(Qt::NoPen);
  }
  QPainter& p_;
};

class TSvgPen : public TIconPen {
 public:
  void Sky(double x, double y, double size, double radius) override {
    svg_ += "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    svg_ += "<stop offset=\"0\" stop-color=\"" + Hex(ink::kSkyTop) + "\"/>";
    svg_ += "<stop offset=\"1\" stop-color=\"" + Hex(ink::kSkyBottom) + "\"/>";
    svg_ += "</linearGradient></defs>\n";
    svg_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(size) +
            "\" height=\"" + Num(size) + "\" rx=\"" + Num(radius) + "\" fill=\"url(#sky)\"" +
            Stroke(kLine) + "/>\n";
  }
  void Polygon(const std::vector<QPointF>& pts, const QColor& fill, double outline) override {
    std::string list;
    for (const QPointF& p : pts)
      list += (list.empty() ? "" : " ") + Num(p.x()) + "," + Num(p.y());
    svg_ +=
        "<polygon points=\"" + list + "\" fill=\"" + Hex(fill) + "\"" + Stroke(outline) + "/>\n";
  }
  void Circle(QPointF c, double r, const QColor& fill, double outline) override {
    svg_ += "<circle cx=\"" + Num(c.x()) + "\" cy=\"" + Num(c.y()) + "\" r=\"" + Num(r) +
            "\" fill=\"" + Hex(fill) + "\"" + Stroke(outline) + "/>\n";
  }
  void Arc(QPointF c, double r, const QColor& colour, double width) override {
    svg_ += "<path d=\"M" + Num(c.x() - r) + "," + Num(c.y()) + " A" + Num(r) + "," + Num(r) +
            " 0 0 1 " + Num(c.x() + r) + "," + Num(c.y()) + "\" fill=\"none\" stroke=\"" +
            Hex(colour) + "\" stroke-width=\"" + Num(width) + "\" stroke-linecap=\"round\"/>\n";
  }
  std::string Text() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n" +
           svg_ + "</svg>\n";
  }

 private:
  static std::string Stroke(double width) {
    if (width <= 0) return "";
    return " stroke=\"" + Hex(ink::kOutline) + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linejoin=\"round\"";
  }
  std::string svg_;
};

// The hill: the lower part of the rounded square under a gentle curve, as a polygon.
std::vector<QPointF> Hill() {
  std::vector<QPointF> pts;
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0;
    const double x = 20 + 216 * t;
    pts.emplace_back(x, 190 - 34 * 4 * t * (1 - t));
  }
  // Down the right side, around the rounded corners, back up the left.
  pts.emplace_back(236, 204);
  pts.emplace_back(230, 224);
  pts.emplace_back(216, 234);
  pts.emplace_back(196, 236);
  pts.emplace_back(60, 236);
  pts.emplace_back(40, 234);
  pts.emplace_back(26, 224);
  pts.emplace_back(20, 204);
  return pts;
}

void DrawIcon(TIconPen& pen, bool parentTools) {
  pen.Sky(16, 16, 224, 52);
  // The rainbow stands on the hill, outermost band first.
  const QColor bands[] = {ink::kRed,   ink::kOrange, ink::kYellow,
                          ink::kGreen, ink::kBlue,   ink::kPurple};
  const QPointF foot(128, 176);
  for (int i = 0; i < 6; ++i)
    pen.Arc(foot, 92 - i * 13, bands[i], 14);
  pen.Circle(QPointF(196, 62), 22, ink::kYellow, 6);
  pen.Polygon(Hill(), ink::kGrass, kLine);
  if (!parentTools) {
    // Three blobs of paint on the hill.
    pen.Circle(QPointF(84, 206), 14, ink::kPink, 6);
    pen.Circle(QPointF(128, 212), 14, ink::kTeal, 6);
    pen.Circle(QPointF(172, 206), 14, ink::kYellow, 6);
    return;
  }
  // A pencil lying across the lower right corner: body, wooden tip, lead.
  pen.Polygon({{108, 214}, {196, 126}, {224, 154}, {136, 242}}, ink::kOrange, 7);
  pen.Polygon({{108, 214}, {136, 242}, {101, 249}}, ink::kPanel, 7);
  pen.Polygon({{103, 238}, {112, 247}, {101, 249}}, ink::kOutline, 0);
}

}  // namespace

void WriteAppIcons(const TOutput& out) {
  const struct {
    const char* id;
    bool parentTools;
  } icons[] = {{"org.hueland.Hueland", false}, {"org.hueland.Huekeeper", true}};
  for (const auto& icon : icons) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      Smooth(p);
      p.scale(size / kBox, size / kBox);
      TPainterPen pen(p);
      DrawIcon(pen, icon.parentTools);
      p.end();
      out.Png("icons/" + std::string(icon.id) + "-" + std::to_string(size) + ".png", image);
      if (size == 256) out.Preview(std::string(icon.id) + ".png", image);
    }
    TSvgPen svg;
    DrawIcon(svg, icon.parentTools);
    out.Bytes("icons/" + std::string(icon.id) + ".svg", svg.Text());
  }
}

}  // namespace hue::content
