// The canvas control: display at every scale, the empty and disabled looks, automatic sizing,
// mouse events and repaint rectangles, printing to a PDF file.
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PaintRecorder.h"
#include "SafeTestMain.h"
#include "ui/PainterPrinter.h"
#include "ui/PainterWidget.h"

using namespace hue;
using testui::PaintRecorder;

namespace {

// A 6 x 4 page: a black frame line down column 2, red, green and white areas.
TSurface32 SamplePage() {
  // Pixel (0, 0) is 0x0000FF, which Rgb reads as red, and (4, 3) is 0x00FF00, green; all other
  // pixels are white except the black column 2.
  TSurface32 s(6, 4);
  s.Fill(0xFFFFFF);
  for (int y = 0; y < 4; ++y)
    s.SetPixel(2, y, 0x000000);
  s.SetPixel(0, 0, 0x0000FF);
  s.SetPixel(4, 3, 0x00FF00);
  return s;
}

// Red from bits 0-7, green from 8-15 and blue from 16-23, so 0x0000FF gives qRgb(255, 0, 0).
QRgb Rgb(TColor c) {
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

class TestPainterWidget : public QObject {
  Q_OBJECT

 private slots:
  void emptyCanvasIsAWhiteFramedRectangle() {
    TPainterWidget w;
    w.resize(20, 10);
    const QImage img = w.grab().toImage();
    // Without a picture, the 20 x 10 widget draws black on its edges and white inside.
    QCOMPARE(img.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(19, 9), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(10, 0), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(10, 5), qRgb(255, 255, 255));
  }

  void showsPixelBlocksAtEveryScale_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
    QTest::newRow("8") << 8;
  }
  void showsPixelBlocksAtEveryScale() {
    QFETCH(int, scale);
    TPainterWidget w;
    w.Painter().SetAutoSize(true);
    const TSurface32 page = SamplePage();
    w.Painter().AssignPicture(page, true);
    w.Painter().SetScale(scale);
    QCOMPARE(w.size(), QSize(6 * scale, 4 * scale));
    const QImage img = w.grab().toImage();
    // Each widget pixel (x, y) must show page pixel (x / scale, y / scale): at scale 8, (13, 5)
    // shows page (1, 0), and scale 4 makes a 24 x 16 widget; the OR sets the alpha byte so the
    // grab compares equal to an opaque qRgb.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        QCOMPARE(img.pixel(x, y) | 0xFF000000u, Rgb(page.Pixel(x / scale, y / scale)));
  }

  void partialRepaintDrawsTheExposedBlocksOnly() {
    TPainterWidget w;
    w.Painter().SetAutoSize(true);
    w.Painter().AssignPicture(SamplePage(), true);
    w.Painter().SetScale(8);
    // At scale 8 the widget is 48 x 32; the target is filled with (1, 2, 3) so that unpainted
    // pixels stay recognizable.
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(qRgb(1, 2, 3));
    // An exposed rectangle that starts and ends inside blocks.
    w.render(&img, QPoint(), QRegion(5, 3, 10, 7));
    // The exposed area lands at the target's corner: widget (5, 3) is target (0, 0).
    QCOMPARE(img.pixel(0, 0) | 0xFF000000u, Rgb(0x0000FF));  // block (0, 0) is red
    // Target (2, 4) is widget (7, 7), still in block (0, 0), while target (3, 4) is widget (8, 7),
    // the first column of block (1, 0).
    QCOMPARE(img.pixel(2, 4) | 0xFF000000u, Rgb(0x0000FF));
    QCOMPARE(img.pixel(3, 4) | 0xFF000000u, Rgb(0xFFFFFF));  // block (1, 0)
    QCOMPARE(img.pixel(9, 6) | 0xFF000000u, Rgb(0xFFFFFF));  // block (1, 1)
    // Target (10, 0) is widget (15, 3), one past the region's right edge at 14; (0, 7) is widget
    // row 10, one past its bottom at 9.
    QCOMPARE(img.pixel(10, 0), qRgb(1, 2, 3));               // outside the exposed area
    QCOMPARE(img.pixel(0, 7), qRgb(1, 2, 3));
  }

  void disabledLookIsHatchedSilverUnderThePicture() {
    TPainterWidget w;
    w.Painter().SetAutoSize(true);
    TSurface32 page(40, 40);
    page.Fill(0xFFFFFF);
    page.FillRect({20, 0, 40, 40}, 0x0000FF);
    w.Painter().AssignPicture(page, true);
    w.setEnabled(false);
    const QImage img = w.grab().toImage();
    int silver = 0, black = 0;
    // The sampled area stays two pixels away from the frame and from the red half at x 20, so each
    // pixel must be silver or black hatching over the white half.
    for (int y = 2; y < 38; ++y)
      for (int x = 2; x < 18; ++x) {
        const QRgb p = img.pixel(x, y) | 0xFF000000u;
        silver += p == qRgb(0xC0, 0xC0, 0xC0);
        black += p == qRgb(0, 0, 0);
        QVERIFY(p == qRgb(0xC0, 0xC0, 0xC0) || p == qRgb(0, 0, 0));
      }
    QVERIFY(silver > black);
    QVERIFY(black > 0);
    // Red ANDed with silver.
    QCOMPARE(img.pixel(30, 21) | 0xFF000000u, qRgb(0xC0, 0, 0));
  }

  void ownMouseEventsComeBeforeTheCanvasActs() {
    TPainterWidget w;
    w.Painter().AssignPicture(SamplePage(), true);
    w.Painter().SetPaintMode(pmBrush);
    w.Painter().SetBrushSize(1);
    w.resize(6, 4);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    std::vector<std::pair<const char*, bool>> seen;  // event, canvas drawing at that moment
    // Each lambda records the canvas's Drawing() state when its signal arrives, which shows
    // whether the signal comes before or after the canvas acts.
    connect(&w, &TPainterWidget::mousePressed, [&](QMouseEvent*) {
      seen.push_back({"press", w.Painter().Drawing()});
    });
    connect(&w, &TPainterWidget::mouseReleased, [&](QMouseEvent*) {
      seen.push_back({"release", w.Painter().Drawing()});
    });
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(4, 1));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(4, 1));
    QCOMPARE(seen.size(), size_t{2});
    QCOMPARE(seen[0].second, false);  // not yet drawing when the press is announced
    QCOMPARE(seen[1].second, true);   // still drawing when the release is announced
    QVERIFY(!w.Painter().Drawing());
    QCOMPARE(w.Painter().ColorAt({4, 1}), TColor{1});  // never line black, even unset
  }

  void movementRepaintsExactlyItsScaledRectangle() {
    TPainterWidget w;
    TSurface32 page(60, 40);
    page.Fill(0xFFFFFF);
    w.Painter().SetAutoSize(true);
    w.Painter().AssignPicture(page, true);
    w.Painter().SetScale(2);
    w.Painter().SetPaintMode(pmBrush);
    w.Painter().SetBrushSize(3);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PaintRecorder rec;
    w.installEventFilter(&rec);
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(20, 20));  // picture (10, 10)
    QTRY_VERIFY(!rec.rects.empty());
    // The press repaints too; clearing after it leaves only the rectangles caused by the move.
    rec.rects.clear();
    QTest::mouseMove(&w, QPoint(40, 21));  // picture (20, 11)
    QTRY_VERIFY(!rec.rects.empty());
    // A size 3 brush reaches one pixel around the stroke from (10, 10) to (20, 11), so picture
    // columns 9-21 and rows 9-12, 13 x 4 pixels, which at scale 2 is (18, 18) with size 26 x 8.
    QCOMPARE(rec.rects.front(), QRect(18, 18, 26, 8));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(40, 21));
  }

  void printsToAPdfFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    TPainter painter;
    TSurface32 page(100, 200);
    page.Fill(0x00FF00);
    painter.LoadBitmap(page, true);
    TQtPrintDevice device(printer);
    painter.Print("Dog", device);
    // The page is 100 x 200, taller than wide, and the printer is expected to be in portrait after
    // Print.
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF-"; the size check rules out a file that holds little more than
    // a header.
    QVERIFY(f.read(5) == "%PDF-");
    QVERIFY(f.size() > 500);
  }
};

HUE_TEST_MAIN(TestPainterWidget)
#include "tst_painterwidget.moc"
