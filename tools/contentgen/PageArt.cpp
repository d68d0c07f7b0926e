/*
 * Lists the sample coloring pages and turns a page's drawing into a pure black and white picture.
 * SamplePages is a static table of file name, title, description and draw function, built once.
 * RenderPage paints that function on a white 700 x 500 canvas with antialiasing and then
 * thresholds every pixel. HalfColoredSample renders the first page and flood-fills a few of its
 * white areas with colours for theme previews.
 */
#include "PageArt.h"

#include <QPainter>

#include "PageKit.h"

namespace hue::content {

namespace art {
void Cat(QPainter& p);
void Fish(QPainter& p);
void Butterfly(QPainter& p);
void Snail(QPainter& p);
void Teddy(QPainter& p);
void Owl(QPainter& p);
void House(QPainter& p);
void Flower(QPainter& p);
void Car(QPainter& p);
void Rocket(QPainter& p);
void Train(QPainter& p);
void Boat(QPainter& p);
}  // namespace art

// The table is built on the first call. The returned reference stays valid for the rest of the
// run, and its order is the order of the entries below.
const std::vector<TPageArt>& SamplePages() {
  static const std::vector<TPageArt> pages = {
      {"cat.wbx", "Kitty and the Wool", "A sleepy cat on a rug, with a ball of wool.", art::Cat},
      {"fish.wbx", "Under the Sea", "A big happy fish, a little friend, bubbles and seaweed.",
       art::Fish},
      {"house.wbx", "Our House", "A house with a garden, a tree and the sun.", art::House},
      {"flower.wbx", "Sunny Flower", "A smiling flower in a pot, a ladybird and a bee.",
       art::Flower},
      {"car.wbx", "Off We Go", "A little car on the road.", art::Car},
      {"rocket.wbx", "Rocket to the Stars", "A rocket flying past a planet, the moon and stars.",
       art::Rocket},
      {"butterfly.wbx", "Butterfly", "A butterfly with big spotted wings.", art::Butterfly},
      {"train.wbx", "Choo-Choo Train", "A steam engine pulling a wagon.", art::Train},
      {"boat.wbx", "Sailing Boat", "A boat sailing on the waves, with a jumping fish.", art::Boat},
      {"snail.wbx", "Snail in the Garden", "A snail, two mushrooms and the grass.", art::Snail},
      {"teddy.wbx", "Teddy Bear", "A cuddly teddy bear with a bow tie.", art::Teddy},
      {"owl.wbx", "Night Owl", "An owl on a branch under the moon and the stars.", art::Owl},
  };
  return pages;
}

QImage RenderPage(const TPageArt& art) {
  QImage img(kPageWidth, kPageHeight, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  // Antialiased edges give grey pixels that the threshold below turns into line or paper. This
  // makes lines a little fuller than aliased drawing would.
  p.setRenderHint(QPainter::Antialiasing, true);
  kit::Use(p);
  art.draw(p);
  p.end();
  // Pure black and white: every pixel at least half covered by a line becomes line.
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      row[x] = qGray(row[x]) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return img;
}

}  // namespace hue::content

namespace hue::content {

namespace {

// Fills the 4-connected white area around seed with color (nothing when seed is not white).
void FillArea(QImage& img, QPoint seed, QRgb color) {
  const QRgb white = qRgb(255, 255, 255);
  // A seed outside the picture or on a non-white pixel (a line, or an area already coloured)
  // leaves the picture unchanged.
  if (!img.rect().contains(seed) || img.pixel(seed) != white) return;
  std::vector<QPoint> stack{seed};
  while (!stack.empty()) {
    const QPoint pt = stack.back();
    stack.pop_back();
    // Neighbours are pushed without checking and tested when popped. A filled pixel is no longer
    // white, so each pixel is filled at most once and the loop ends. An explicit stack avoids deep
    // recursion on large areas.
    if (!img.rect().contains(pt) || img.pixel(pt) != white) continue;
    img.setPixel(pt, color);
    stack.push_back({pt.x() + 1, pt.y()});
    stack.push_back({pt.x() - 1, pt.y()});
    stack.push_back({pt.x(), pt.y() + 1});
    stack.push_back({pt.x(), pt.y() - 1});
  }
}

}  // namespace

QImage HalfColoredSample() {
  // front() is the first entry of SamplePages, the "cat.wbx" page.
  QImage img = RenderPage(SamplePages().front());
  const struct {
    int x, y;
    QRgb color;
  } fills[] = {{290, 150, qRgb(0xff, 0x8c, 0x00)}, {270, 330, qRgb(0xff, 0x8c, 0x00)},
               {350, 400, qRgb(0xff, 0xd1, 0xa1)}, {120, 470, qRgb(0x4f, 0xc3, 0xf7)},
               {289, 117, qRgb(0xff, 0x4f, 0xa3)}, {411, 117, qRgb(0xff, 0x4f, 0xa3)}};
  // A seed that falls on a line pixel fills nothing and raises no error, so moving the drawing can
  // silently drop one of these colours.
  for (const auto& f : fills)
    FillArea(img, {f.x, f.y}, f.color);
  return img;
}

}  // namespace hue::content
