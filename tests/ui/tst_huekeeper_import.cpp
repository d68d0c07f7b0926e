// Import, paste, the conversion dialog, SVG drawings, the gap check on the canvas, the folder
// import and the catalog editor of the parent tools, on the offscreen platform with real files.
// Every question is answered by the scripted dialog seam.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <filesystem>

#include "KeeperTestFolder.h"
#include "huekeeper/CatalogEditor.h"
#include "huekeeper/ConvertDialog.h"
#include "huekeeper/GapMarks.h"
#include "huekeeper/ImportCommands.h"
#include "huekeeper/ImportDialog.h"
#include "huekeeper/SvgImport.h"
#include "imaging/BmpCodec.h"
#include "imaging/GapCheck.h"
#include "imaging/ImportPicture.h"
#include "pages/ConversionSettings.h"

using namespace hue;
using namespace hue::test;
namespace fs = std::filesystem;

namespace {

// A colour picture with a dark frame whose right side has an opening of `gap` rows, and a light
// gray patch that gray mode 0 keeps white.
TSurface32 Photo(int w, int h, int gap = 0) {
  // The frame bars are three pixels thick and start four pixels in from each edge. The right bar
  // is drawn in two pieces split at h/2, so with gap 0 they meet. With gap 2 the frame opens
  // there: for Photo(160, 120, 2) the upper piece ends at y = 60 and the lower one restarts at y =
  // 62.
  TSurface32 s(w, h);
  s.Fill(0xE0F0FF);
  s.FillRect({4, 4, w - 4, 7}, 0x202020);
  s.FillRect({4, h - 7, w - 4, h - 4}, 0x202020);
  s.FillRect({4, 4, 7, h - 4}, 0x202020);
  s.FillRect({w - 7, 4, w - 4, h / 2}, 0x202020);
  s.FillRect({w - 7, h / 2 + gap, w - 4, h - 4}, 0x202020);
  return s;
}

// Encodes the surface as a 24-bit bitmap with the program's own encoder and writes it through the
// atomic writer. Callers pass paths under the test folder, some in an elsewhere/ or pictures/
// subfolder.
void WriteBmp(const std::string& file, const TSurface32& s) {
  WriteFileAtomic(file, EncodeBmp(s, 24));
}

// True only if every pixel is pure black or pure white, which shows that the conversion turned the
// colour picture into two tones. The loop treats Bits() as one run of Width × Height entries.
bool BlackAndWhite(const TWorkPicture& p) {
  const TSurface32 s = p.ToSurface32();
  for (int i = 0; i < s.Width() * s.Height(); ++i)
    if (s.Bits()[i] != 0 && s.Bits()[i] != 0xFFFFFF) return false;
  return true;
}

// Answers the import dialog with a file (and the fit box as given).
void ExpectImport(TKeeperFolder& folder, const std::string& file, bool fit = false) {
  // Queues one answer for the next dialog, which must be the import file dialog because a
  // dynamic_cast to a reference throws on any other type. The answer selects the file, sets the
  // fit box and reports Accepted.
  folder.Dialogs->ExpectDialog([=](QDialog& d) {
    auto& dialog = dynamic_cast<TImportFileDialog&>(d);
    dialog.selectFile(QString::fromStdString(file));
    dialog.chkFit->setChecked(fit);
    return int(QDialog::Accepted);
  });
}

// Answers the conversion dialog after setting the threshold.
void ExpectConvert(TKeeperFolder& folder, int threshold = 50) {
  // Queues an answer for the conversion dialog. It calls accept() itself, so the closing path that
  // applies the shown values runs before Accepted is returned.
  folder.Dialogs->ExpectDialog([=](QDialog& d) {
    auto& c = dynamic_cast<TfrmConvertOpt&>(d);
    c.spnThreshold->setValue(threshold);
    c.accept();
    return int(QDialog::Accepted);
  });
}

}  // namespace

// QtTest runs these private slots in declaration order, and each slot ending in _data supplies the
// rows for the test of the same name without the suffix.
class TestHuekeeperImport : public QObject {
  Q_OBJECT

 private slots:
  void conversionDialogPreview();
  void conversionSettingsClampedAndStored();
  void importWithoutPageAsksForOneFirst();
  void refusedFilesLeaveThePage_data();
  void refusedFilesLeaveThePage();
  void importDialogOffersFitForLargePictures();
  void pasteReadsClipboardThroughTheCodecs();
  void svgDrawings_data();
  void svgDrawings();
  void gapCheckMarksAndClosesInOneUndoStep();
  void catalogEditorOkAndCancel();
  void folderImportAddsPagesAndListsFailures();
};

// RunPreview applies the loaded settings once (20), and each change while preview is on applies
// again (50). Changes made with preview off apply nothing until accept(), which applies the shown
// values once (65) even though two controls changed. reject() adds no call after the preview's 30.
void TestHuekeeperImport::conversionDialogPreview() {
  TKeeperFolder folder;
  TfrmConvertOpt dialog;
  QList<int> calls;
  dialog.OnConvert = [&](const TConversionSettings& s) { calls << s.Threshold; };
  // The settings are given positionally; only Threshold is observed, through OnConvert.
  dialog.LoadSettings({20, 0, false, 3});
  dialog.RunPreview();
  dialog.spnThreshold->setValue(50);
  QCOMPARE(calls, (QList<int>{20, 50}));
  dialog.chkPreview->click();  // off: changes leave the picture alone
  dialog.spnThreshold->setValue(65);
  dialog.cboGray->setCurrentIndex(2);
  QCOMPARE(calls.size(), 2);
  dialog.accept();  // closing applies the values shown, so the page matches the stored settings
  QCOMPARE(calls, (QList<int>{20, 50, 65}));
  TfrmConvertOpt unchanged;
  unchanged.OnConvert = [&](const TConversionSettings& s) { calls << s.Threshold; };
  unchanged.LoadSettings({30, 1, true, 4});
  unchanged.RunPreview();
  unchanged.reject();  // the close box: nothing new to apply
  QCOMPARE(calls, (QList<int>{20, 50, 65, 30}));
}

// The ini holds conversion values outside their ranges. Threshold 250 is shown as 100 and stored
// back as 100, and GapSize 0 is stored back as 1, so both loading and saving keep values in range.
void TestHuekeeperImport::conversionSettingsClampedAndStored() {
  TKeeperFolder folder;
  folder.Text("Huekeeper.ini", {"[System]", "App=settings.ini", "Lang=en", "[Conversion]",
                                "Threshold=250", "SatThreshold=7", "GapSize=0"});
  // Rebuilds the global settings from the Huekeeper.ini just written, so the dialog reads these
  // values.
  FreeIniSet();
  CreateIniSet(folder.Std("Huekeeper"));
  int shownThreshold = -1, shownGray = -1;
  // This answer only records what the dialog shows and returns Accepted without touching any
  // control, so what is applied and stored is exactly what was loaded.
  folder.Dialogs->ExpectDialog([&](QDialog& d) {
    auto& c = dynamic_cast<TfrmConvertOpt&>(d);
    shownThreshold = c.spnThreshold->value();
    shownGray = c.cboGray->currentIndex();
    return int(QDialog::Accepted);
  });
  int converted = 0;
  // The callback counts how often the conversion is applied; an accepted dialog applies it once.
  ExecuteConvertDialog(nullptr, [&](const TConversionSettings&) { ++converted; });
  QCOMPARE(shownThreshold, 100);
  QCOMPARE(shownGray, 2);
  QCOMPARE(converted, 1);
  const TConversionSettings stored = ReadConversionSettings(TIniFile(folder.Std("Huekeeper.ini")));
  QCOMPARE(stored.Threshold, 100);
  QCOMPARE(stored.GapSize, 1);
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeperImport::importWithoutPageAsksForOneFirst() {
  TKeeperFolder folder;
  // The picture lives outside the page folders, in the elsewhere/ subfolder of the test folder.
  const std::string photo = folder.Std("elsewhere/PHOTO.BMP");
  WriteBmp(photo, Photo(120, 90));
  TfrmParent w;
  folder.ExpectCancelDialog();  // the new page's properties: cancelled, nothing is imported
  w.Action("actFileImport")->trigger();
  QVERIFY(!w.HasDocument());
  // On the second attempt the properties dialog names the page, then the import and conversion
  // dialogs are answered, queued in the order the action opens them.
  folder.ExpectProperties("Photo");
  ExpectImport(folder, photo);
  ExpectConvert(folder, 50);
  w.Action("actFileImport")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QVERIFY(w.HasDocument());
  QVERIFY(w.Modified());
  QCOMPARE(w.Picture().Width(), 120);
  // The untouched source picture is kept beside the converted one and must equal a fresh decode of
  // the same file.
  QCOMPARE(w.SourcePicture(), LoadImportPicture(photo));
  QVERIFY(BlackAndWhite(w.Picture()));
  QCOMPARE(w.Picture().ToSurface32().Pixel(5, 5), TColor{0});           // the frame
  QCOMPARE(w.Picture().ToSurface32().Pixel(60, 45), TColor{0xFFFFFF});  // the light paper
}

// Each row is a file the importer must refuse: a bitmap cut to a third of its encoded length, a
// PNG-named file that stops after its first bytes, a file with a metafile name and a four-byte
// body, and an SVG that declares an internal entity.
void TestHuekeeperImport::refusedFilesLeaveThePage_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  std::vector<std::uint8_t> bmp = EncodeBmp(Photo(40, 30), 24);
  bmp.resize(bmp.size() / 3);
  QTest::newRow("truncated bitmap")
      << "cut.bmp" << QByteArray(reinterpret_cast<const char*>(bmp.data()), qsizetype(bmp.size()));
  QTest::newRow("truncated png") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  QTest::newRow("metafile") << "drawing.EMF" << QByteArray("\1\0\0\0", 4);
  QTest::newRow("hostile svg") << "evil.svg"
                               << QByteArray("<!DOCTYPE svg [<!ENTITY a \"aaaa\">]><svg>&a;</svg>");
}

// A good picture is imported first so that a page exists. The modified flag is then cleared and
// the picture copied, so any change made by the refused import shows in one of the two checks.
void TestHuekeeperImport::refusedFilesLeaveThePage() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  TKeeperFolder folder;
  const std::string good = folder.Std("elsewhere/good.bmp");
  WriteBmp(good, Photo(60, 40));
  const std::string bad = folder.Std("elsewhere/" + name);
  WriteFileAtomic(bad, bytes.toStdString());
  TfrmParent w;
  folder.ExpectProperties("Page");
  ExpectImport(folder, good);
  ExpectConvert(folder);
  w.Action("actFileImport")->trigger();
  w.SetModified(false);
  const TSurface32 before = w.Picture().ToSurface32();
  // Only the file answer is queued for the bad file, so the conversion dialog is not expected to
  // open. The last shown message must name the refused file.
  ExpectImport(folder, bad);
  w.Action("actFileImport")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QCOMPARE(w.Picture().ToSurface32(), before);
  QVERIFY(!w.Modified());
  QVERIFY2(folder.Dialogs->Shown().last().contains(name),
           qPrintable(folder.Dialogs->Shown().join("\n")));
}

// The dialog is built directly with an 800 × 600 limit, which its fit box names. The box is
// checked for 900 × 500, too wide for the limit, and cleared for 300 × 200, which fits.
void TestHuekeeperImport::importDialogOffersFitForLargePictures() {
  TKeeperFolder folder;
  WriteBmp(folder.Std("elsewhere/big.bmp"), Photo(900, 500));
  WriteBmp(folder.Std("elsewhere/small.bmp"), Photo(300, 200));
  TImportFileDialog dialog(nullptr, QString::fromStdString(folder.Std("elsewhere")), {800, 600});
  QVERIFY(dialog.chkFit->text().contains("(800 x 600)"));
  dialog.selectFile(QString::fromStdString(folder.Std("elsewhere/big.bmp")));
  // QTRY_VERIFY polls while events are processed, because the box and labels may be updated only
  // after the selection's events run.
  QTRY_VERIFY(dialog.chkFit->isChecked());
  QVERIFY(dialog.lblSize->text().contains("900 x 500"));
  QVERIFY(!dialog.lblPreview->pixmap().isNull());
  dialog.selectFile(QString::fromStdString(folder.Std("elsewhere/small.bmp")));
  QTRY_VERIFY(!dialog.chkFit->isChecked());
  // A photo is previewed from a reduced decode, but its own size is the one told and judged.
  QImage photo(1900, 700, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  QVERIFY(photo.save(QString::fromStdString(folder.Std("elsewhere/photo.jpg")), "JPG"));
  dialog.selectFile(QString::fromStdString(folder.Std("elsewhere/photo.jpg")));
  QTRY_VERIFY(dialog.lblSize->text().contains("1900 x 700"));
  QVERIFY(dialog.chkFit->isChecked());
  // The first Qt name filter built from ImportFilter must include the upper-case JPG pattern.
  QVERIFY(QtNameFilters(ImportFilter()).first().contains("*.JPG"));
}

// An empty clipboard gives the errClipNoPic message. A clipboard holding both text and image/bmp
// is read through the bitmap data, converted at threshold 40 and placed on the page. Damaged
// bitmap data gives a message about the clipboard and leaves the 70-pixel-wide picture in place.
void TestHuekeeperImport::pasteReadsClipboardThroughTheCodecs() {
  TKeeperFolder folder;
  TfrmParent w;
  folder.ExpectProperties("Paste");
  w.Action("actFileNew")->trigger();
  QApplication::clipboard()->clear();
  w.Action("actEditPaste")->trigger();
  QVERIFY(folder.Dialogs->Shown().last().contains("errClipNoPic"));
  const std::vector<std::uint8_t> bmp = EncodeBmp(Photo(70, 50), 24);
  // setMimeData hands ownership of the QMimeData object to the clipboard, so it is created with
  // new and never deleted here.
  auto* data = new QMimeData;
  data->setData("text/plain", "not a picture");
  data->setData("image/bmp",
                QByteArray(reinterpret_cast<const char*>(bmp.data()), qsizetype(bmp.size())));
  QApplication::clipboard()->setMimeData(data);
  ExpectConvert(folder, 40);
  w.Action("actEditPaste")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QCOMPARE(w.Picture().Width(), 70);
  QVERIFY(BlackAndWhite(w.Picture()));
  QVERIFY(w.Modified());
  // Damaged picture data is refused with a message, not pasted.
  auto* broken = new QMimeData;
  // Twelve bytes that begin like a bitmap but carry no usable header. No conversion answer is
  // queued, since the dialog must not open.
  broken->setData("image/bmp", QByteArray("BM\x10\0\0\0garbage", 12));
  QApplication::clipboard()->setMimeData(broken);
  w.Action("actEditPaste")->trigger();
  QCOMPARE(w.Picture().Width(), 70);
  QVERIFY(folder.Dialogs->Shown().last().contains("clipboard"));
}

// The refusal column holds a fragment the error message must contain; an empty value means the
// drawing must render. The 9000000-unit drawing is expected to render, scaled down like any other.
void TestHuekeeperImport::svgDrawings_data() {
  QTest::addColumn<QByteArray>("svg");
  QTest::addColumn<QString>("refusal");  // empty: drawn
  const QByteArray ok =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
      "<rect x='10' y='10' width='180' height='80' fill='none' stroke='black' "
      "stroke-width='4'/></svg>";
  QTest::newRow("plain") << ok << "";
  QTest::newRow("entities")
      << QByteArray("<!DOCTYPE svg [<!ENTITY a 'x'>]><svg xmlns='http://www.w3.org/2000/svg'/>")
      << "document type";
  QTest::newRow("outside file")
      << QByteArray(
             "<svg xmlns='http://www.w3.org/2000/svg' "
             "xmlns:xlink='http://www.w3.org/1999/xlink'><image xlink:href='/etc/passwd'/></svg>")
      << "another file";
  QTest::newRow("address in style") << QByteArray(
                                           "<svg xmlns='http://www.w3.org/2000/svg'><style>@import "
                                           "url(http://example.org/a.css);</style></svg>")
                                    << "another file";
  // 500 nested groups: still well-formed, but deep enough to be refused for nesting.
  QByteArray deep = "<svg xmlns='http://www.w3.org/2000/svg'>";
  for (int i = 0; i < 500; ++i)
    deep += "<g>";
  for (int i = 0; i < 500; ++i)
    deep += "</g>";
  QTest::newRow("deep nesting") << deep + "</svg>"
                                << "nested too deeply";
  QTest::newRow("huge size")
      << QByteArray(
             "<svg xmlns='http://www.w3.org/2000/svg' width='9000000' height='9000000' viewBox='0 "
             "0 9000000 9000000'><circle cx='4500000' cy='4500000' r='4000000'/></svg>")
      << "";
  // The g element is never closed, so the text is not well-formed XML.
  QTest::newRow("not xml") << QByteArray("<svg><g></svg>") << "well-formed";
}

// RenderSvg either returns a surface fitted into 800 × 600 or throws EHueError. A drawing must be
// refused exactly when its row names a refusal, and the message must name both the reason and the
// file.
void TestHuekeeperImport::svgDrawings() {
  QFETCH(QByteArray, svg);
  QFETCH(QString, refusal);
  try {
    const TSurface32 s = RenderSvg(svg, "drawing.svg", {800, 600});
    QVERIFY2(refusal.isEmpty(), "drawn although it should be refused");
    // The result must stay inside the box and reach it on at least one side. For the plain 200 ×
    // 100 view box that allows 800 × 400, its size scaled by min(800/200, 600/100) = 4.
    QVERIFY(s.Width() <= 800 && s.Height() <= 600);
    QVERIFY(s.Width() == 800 || s.Height() == 600);
  } catch (const EHueError& e) {
    QVERIFY2(!refusal.isEmpty() && QString(e.what()).contains(refusal) &&
                 QString(e.what()).contains("drawing.svg"),
             e.what());
  }
}

// The photo is reduced to pure black and white and entered as the page's picture with editing
// switched off around the change. Its outline then has a single opening two rows high on the right
// side.
void TestHuekeeperImport::gapCheckMarksAndClosesInOneUndoStep() {
  TKeeperFolder folder;
  TfrmParent w;
  folder.ExpectProperties("Gaps");
  w.Action("actFileNew")->trigger();
  TSurface32 art = Photo(160, 120, 2);
  for (int i = 0; i < art.Width() * art.Height(); ++i)
    art.Bits()[i] = art.Bits()[i] == 0x202020 ? 0 : 0xFFFFFF;
  w.SetEditing(false);
  w.EnterNewPicture(TWorkPicture(art));
  w.SetEditing(true);
  // The gap check asks one question, answered No; the marks must still appear, showing one gap of
  // width 2.
  folder.Dialogs->ExpectAsk(TAnswer::No);
  w.Action("actEditCheckGaps")->trigger();
  auto* marks = w.PainterWidget().findChild<TGapMarks*>("gapMarks");
  QVERIFY(marks && !marks->isHidden());
  QCOMPARE(marks->Gaps().size(), size_t{1});
  QCOMPARE(marks->Gaps()[0].Width, 2);
  // Closing the gaps must add exactly one history step, so a single Undo brings the opening back.
  const int steps = w.Painter().HistoryCount();
  w.Action("actEditCloseGaps")->trigger();
  QCOMPARE(w.Painter().HistoryCount(), steps + 1);
  QVERIFY(FindGaps(w.Painter().OutlineLayer(), 3).empty());
  QVERIFY(marks->isHidden());
  w.Painter().Undo();
  QCOMPARE(FindGaps(w.Painter().OutlineLayer(), 3).size(), size_t{1});
  KEEPER_VERIFY_DIALOGS(folder);
}

// The stored catalog names a missing file (gone.wbx) and an unreadable one. The editor lists the
// three existing files, and Cancel leaves the stored list untouched, gone.wbx included.
void TestHuekeeperImport::catalogEditorOkAndCancel() {
  TKeeperFolder folder;
  folder.WritePage("catalog/a.wbx", "Apple");
  folder.WritePage("catalog/b.wbx", "Bee", 2000, 1500);
  const std::string fresh = folder.WritePage("catalog/new.wbx", "New");
  WriteFileAtomic(folder.Std("catalog/broken.wbx"), std::string("not a page"));
  WBIni().WriteCatalog({"a.wbx", "gone.wbx", "broken.wbx", "b.wbx"});
  folder.Dialogs->ExpectDialog([](QDialog& d) {
    auto& c = dynamic_cast<TfrmCatalog&>(d);
    // QVERIFY cannot be used inside this int-returning answer, so an unexpected list returns 97
    // (98 below). That result is neither Accepted nor Rejected, and the later catalog comparison
    // then fails.
    if (c.lbCatalog->count() != 3) return 97;  // gone.wbx is not shown
    c.lbCatalog->setCurrentRow(2);
    c.btnUp->click();
    c.btnCancel->click();
    return c.result();
  });
  ShowCatalogEditor();
  QCOMPARE(folder.StoredCatalog(),
           (std::vector<std::string>{"a.wbx", "gone.wbx", "broken.wbx", "b.wbx"}));
  folder.Dialogs->ExpectDialog([](QDialog& d) {
    auto& c = dynamic_cast<TfrmCatalog&>(d);
    QString texts;
    for (int i = 0; i < c.lbCatalog->count(); ++i)
      texts += c.lbCatalog->item(i)->text() + ";";
    if (!texts.startsWith("New;Apple;broken.wbx")) return 98;
    c.lbCatalog->setCurrentRow(0);
    c.btnDown->click();
    c.btnOK->click();
    return d.result();
  });
  // Passing a new page's file puts it at the top of the list, so the list reads New, Apple, then
  // broken.wbx by its file name. Moving New down once and pressing OK stores a, new, broken, b;
  // gone.wbx is dropped only when OK writes the list.
  ShowCatalogEditor(fresh);
  KEEPER_VERIFY_DIALOGS(folder);
  QCOMPARE(folder.StoredCatalog(),
           (std::vector<std::string>{"a.wbx", "new.wbx", "broken.wbx", "b.wbx"}));
}

// The folder holds a good bitmap, a broken PNG and an SVG. Each readable picture becomes a page in
// catalog/ named after its source file with .wbx. The broken one produces no page, and the closing
// message names it.
void TestHuekeeperImport::folderImportAddsPagesAndListsFailures() {
  TKeeperFolder folder;
  QDir(QString::fromStdString(folder.Std(""))).mkpath("pictures");
  WriteBmp(folder.Std("pictures/house.bmp"), Photo(80, 60, 2));
  WriteFileAtomic(folder.Std("pictures/broken.png"), std::string("nope"));
  WriteFileAtomic(folder.Std("pictures/boat.svg"),
                  std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'><path "
                              "d='M2 2 L38 2 L20 18 Z' "
                              "fill='none' stroke='black' stroke-width='2'/></svg>"));
  TfrmParent w;
  // Only the folder chooser is answered, with the pictures folder; no properties or conversion
  // answers are queued for the import.
  folder.Dialogs->ExpectFolder(QString::fromStdString(folder.Std("pictures")));
  w.Action("actFileImportFolder")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QCOMPARE(folder.StoredCatalog(), (std::vector<std::string>{"boat.wbx", "house.wbx"}));
  QVERIFY(fs::exists(folder.Std("catalog/house.wbx")));
  QVERIFY(!fs::exists(folder.Std("catalog/broken.wbx")));
  QVERIFY(folder.Dialogs->Shown().last().contains("broken.png"));
}

QTEST_MAIN(TestHuekeeperImport)
#include "tst_huekeeper_import.moc"
