// The paint blobs control: the placeholder look, tinted blobs over the parent's background,
// repaint areas, clicks and the missing-template warning.
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "PaintRecorder.h"
#include "SafeTestMain.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"
#include "tests/imaging/BlobTemplate.h"
#include "ui/PaintBlobs.h"

using namespace hue;
using testblobs::MakeTemplate;
using testblobs::Rgb;
using testui::PaintRecorder;

namespace {

// Two blobs (columns 0-2 and 3-5 of an 8 x 4 template); blob 0's shadow is grey 64.
const std::vector<std::string> kTemplate = {
    "........",
    ".88.8...",
    ".48.F...",
    "........",
};
const QRgb kParent = qRgb(0, 160, 0);
const QRgb kNavy = qRgb(0, 0, 128);

// Reads red from bits 0-7, green from 8-15 and blue from 16-23 of a TColor, so 0x0000FF becomes
// qRgb(255, 0, 0).
QRgb ToRgb(TColor c) {
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A green parent holding a blob control at (0, 0).
struct Scene {
  // The parent is larger than any control these tests make, so pixels right of the control show
  // the parent's green, which only appears because the background is auto-filled with the Window
  // colour; the control, as the parent's child, is deleted with it.
  Scene() {
    parent.resize(20, 10);
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(kParent));
    parent.setPalette(pal);
    blobs = new TPaintBlobs(&parent);
  }
  QImage Grab() { return parent.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget parent;
  TPaintBlobs* blobs;
};

}  // namespace

class TestPaintBlobs : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test: it writes a fresh template GIF into the temporary folder, empties the
  // list of shown errors and installs a hook that collects them, keeping the previous hook for
  // cleanup.
  void init() {
    QVERIFY(dir_.isValid());
    path_ = std::filesystem::path(dir_.path().toStdString()) / "frmPaintPal.gif";
    WriteGifFile(path_, MakeTemplate(kTemplate));
    shown_.clear();
    old_ = SetShowErrorHook([this](const std::string& t) { shown_.push_back(t); });
  }
  void cleanup() { SetShowErrorHook(old_); }

  void placeholderIsANavyFramedWhiteRectangle_data() {
    QTest::addColumn<bool>("withTemplate");
    QTest::newRow("no template") << false;
    QTest::newRow("template, no blobs") << true;
  }
  // The control is 12 x 6, so (0, 0), (11, 5) and the edge midpoints lie on the frame, (5, 3) lies
  // inside and (12, 3) is the first parent column; a loaded template whose blobs have no colours
  // must give the same look.
  void placeholderIsANavyFramedWhiteRectangle() {
    QFETCH(bool, withTemplate);
    Scene s;
    s.blobs->resize(12, 6);
    if (withTemplate) s.blobs->LoadTemplate(path_);
    const QImage img = s.Grab();
    for (QPoint frame : {QPoint(0, 0), QPoint(11, 5), QPoint(6, 0), QPoint(0, 3), QPoint(11, 3)})
      QCOMPARE(img.pixel(frame), kNavy);
    QCOMPARE(img.pixel(5, 3), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(12, 3), kParent);  // beside the control
  }

  void colouredBlobsShowTheirTintOnlyWhereTheTemplateIsOpaque() {
    Scene s;
    Loaded(s);
    s.blobs->SetBlobColor(0, Rgb(200, 100, 0));
    const QImage img = s.Grab();
    const QRgb t128 = ToRgb(Rgb(201, 102, 2)), t64 = ToRgb(Rgb(100, 50, 0));
    // Rows 1 and 2 of the template: the '8' cells of blob 0 expect t128 and the '4' cell, its
    // shadow, t64, while column 4 belongs to blob 1, which has no colour and so shows the parent.
    const char* expected[] = {"gggggggg", "gAAgggg", "gBAgggg", "gggggggg"};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 7; ++x) {
        const char e = expected[y][x];
        const QRgb want = e == 'A' ? t128 : e == 'B' ? t64 : kParent;
        QVERIFY2(img.pixel(x, y) == want, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
      }
  }

  void emptyingABlobLetsTheParentShowAgain() {
    Scene s;
    Loaded(s);
    s.blobs->SetBlobColor(1, Rgb(0, 0, 255));
    QCOMPARE(s.Grab().pixel(4, 1), ToRgb(Rgb(2, 2, 255)));
    // After clNoColor, both blob 1's '8' cell (4, 1) and its 'F' cell (4, 2) must show the parent,
    // with no tint left over from the blue.
    s.blobs->SetBlobColor(1, clNoColor);
    QCOMPARE(s.Grab().pixel(4, 1), kParent);
    QCOMPARE(s.Grab().pixel(4, 2), kParent);
  }

  void colourChangeRepaintsThatBlobOnly() {
    Scene s;
    Loaded(s);
    s.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
    PaintRecorder rec;
    s.blobs->installEventFilter(&rec);
    QCoreApplication::processEvents();  // paints still pending from showing the window
    rec.rects.clear();
    s.blobs->SetBlobColor(1, Rgb(9, 9, 9));
    QTRY_VERIFY(!rec.rects.empty());
    // SetBlobRect(1, {3, 0, 6, 4}) spans columns 3-5 and rows 0-3, which is QRect(3, 0, 3, 4);
    // every repaint must stay inside it, so blob 0 is never redrawn.
    for (const QRect& r : rec.rects)
      QVERIFY(QRect(3, 0, 3, 4).contains(r));
  }

  void paintOfAnAreaDrawsOnlyTheBlobsMeetingIt() {
    Scene s;
    Loaded(s);
    s.blobs->SetBlobColor(0, Rgb(200, 100, 0));
    s.blobs->SetBlobColor(1, Rgb(0, 0, 255));
    // The target starts as (1, 2, 3), a colour no blob draws, so unpainted pixels keep it; with
    // offset (3, 0) and the region starting at (3, 0), widget and target coordinates coincide.
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(qRgb(1, 2, 3));
    // Only blob 1's area is exposed: blob 0 is not drawn even where the target holds nothing.
    s.blobs->render(&img, QPoint(3, 0), QRegion(3, 0, 3, 4), QWidget::RenderFlags());
    QCOMPARE(img.pixel(1, 1), qRgb(1, 2, 3));
    QCOMPARE(img.pixel(4, 2), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(4, 1), ToRgb(Rgb(2, 2, 255)));
    QCOMPARE(img.pixel(3, 1), qRgb(1, 2, 3));  // transparent: left alone
  }

  void anyButtonOnABlobReportsItsIndex_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("left on coloured blob 0") << Qt::LeftButton << QPoint(1, 1) << 0;
    // Row 3 of the template is transparent, yet (4, 3) is expected to report blob 1, as (5, 0)
    // does: the index follows the blob's rectangle, and a blob without colour still counts.
    QTest::newRow("right on empty blob 1") << Qt::RightButton << QPoint(4, 3) << 1;
    QTest::newRow("middle on blob 1") << Qt::MiddleButton << QPoint(5, 0) << 1;
    // Blob 1's last column is 5, so x = 6 lies outside both rectangles and no index is reported.
    QTest::newRow("right edge of blob 1") << Qt::LeftButton << QPoint(6, 1) << -1;
    QTest::newRow("bottom edge") << Qt::LeftButton << QPoint(1, 4) << -1;
  }
  void anyButtonOnABlobReportsItsIndex() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    Scene s;
    Loaded(s);
    s.blobs->resize(8, 6);  // room below the blobs
    s.blobs->SetBlobColor(0, Rgb(1, 1, 1));
    std::vector<int> clicked;
    int downs = 0;
    // OnMouseDown must fire once for every press, whether or not it hits a blob, and OnClickIndex
    // only on a hit.
    s.blobs->OnMouseDown = [&](TPaintBlobs&, QMouseEvent*) { ++downs; };
    s.blobs->OnClickIndex = [&](TPaintBlobs& sender, int index) {
      QCOMPARE(&sender, s.blobs);
      clicked.push_back(index);
    };
    QTest::mousePress(s.blobs, button, {}, point);
    QCOMPARE(downs, 1);
    QCOMPARE(clicked, expected < 0 ? std::vector<int>{} : std::vector<int>{expected});
  }

  void autoSizeTakesTheTemplateSize() {
    Scene s;
    s.blobs->resize(3, 3);
    s.blobs->SetAutoSize(true);
    QCOMPARE(s.blobs->size(), QSize(3, 3));  // nothing loaded yet
    s.blobs->LoadTemplate(path_);
    QCOMPARE(s.blobs->size(), QSize(8, 4));

    // In the other order, a template loaded with AutoSize off keeps the set 3 x 3 until AutoSize
    // is turned on, which resizes to 8 x 4 at once.
    Scene off;
    off.blobs->resize(3, 3);
    off.blobs->LoadTemplate(path_);
    QCOMPARE(off.blobs->size(), QSize(3, 3));
    off.blobs->SetAutoSize(true);
    QCOMPARE(off.blobs->size(), QSize(8, 4));
  }

  void missingTemplateWarnsAndLeavesTheControlAsItWas() {
    Scene s;
    Loaded(s);
    s.blobs->SetBlobColor(0, Rgb(200, 100, 0));
    const QImage before = s.Grab();
    const std::filesystem::path missing = path_.parent_path() / "frmPaintMix.gif";
    // A missing file is reported once through the error hook and then thrown as EAbort; the size,
    // the blob colour and the whole picture must match the state before the call.
    QVERIFY_THROWS_EXCEPTION(EAbort, s.blobs->LoadTemplate(missing));
    QCOMPARE(shown_, std::vector<std::string>{"File \"" + missing.string() + "\" not found."});
    QCOMPARE(s.blobs->size(), QSize(8, 4));
    QCOMPARE(s.blobs->BlobColor(0), Rgb(200, 100, 0));
    QCOMPARE(s.Grab(), before);
  }

 private:
  // The template loaded at its own size, blob 0 over columns 0-2 and blob 1 over 3-5.
  void Loaded(Scene& s) {
    // The palette size is set before loading, and the template then gives the 8 x 4 size;
    // rectangles are left, top, right, bottom with right and bottom exclusive, so {3, 0, 6, 4}
    // covers columns 3-5.
    s.blobs->SetPaletteSize(2);
    s.blobs->SetAutoSize(true);
    s.blobs->LoadTemplate(path_);
    s.blobs->SetBlobRect(0, {0, 0, 3, 4});
    s.blobs->SetBlobRect(1, {3, 0, 6, 4});
  }

  QTemporaryDir dir_;
  std::filesystem::path path_;
  std::vector<std::string> shown_;
  TShowErrorHook old_;
};

HUE_TEST_MAIN(TestPaintBlobs)
#include "tst_paintblobs.moc"
