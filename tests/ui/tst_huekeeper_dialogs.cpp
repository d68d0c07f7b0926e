// The parent tools' small dialogs and the dialog seam: the picture size dialog's locked
// proportions and limits, the properties dialog's boxes, the colour box, the file filters that
// also find upper-case extensions, the scripted seam's bookkeeping, and the dialogs in the
// chosen language.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "SafeTestMain.h"
#include "TestLanguage.h"
#include "huekeeper/ColorAdjustDialog.h"
#include "huekeeper/ColorBox.h"
#include "huekeeper/ConvertDialog.h"
#include "huekeeper/ImportDialog.h"
#include "huekeeper/PictureSizeRules.h"
#include "huekeeper/PropertiesDialog.h"
#include "huekeeper/ResizeDialog.h"
#include "huekeeper/ScriptedDialogs.h"
#include "huekeeper/SvgImport.h"

using namespace hue;

class TestHuekeeperDialogs : public QObject {
  Q_OBJECT

 private slots:
  // After each test the seam is reset, so that answers queued by one test cannot reach the next.
  void cleanup() { SetDialogs(nullptr); }
  void aspectLock_data();
  void aspectLock();
  void resizeDialogFollowsTheLock();
  void resizeDialogLimits();
  void askPictureSize();
  void propertiesNewAndExisting();
  void propertiesBoxes();
  void colorBox();
  void fileFilters_data();
  void fileFilters();
  void scriptedSeamReportsMisses();
  void dialogsInTheChosenLanguage_data();
  void dialogsInTheChosenLanguage();
};

void TestHuekeeperDialogs::aspectLock_data() {
  QTest::addColumn<int>("w0");
  QTest::addColumn<int>("h0");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  // The height is width × h0 / w0, rounded half to even and kept within 1 to 16384. For example,
  // 101 × 480 / 640 = 75.75 gives 76, 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4, 0.001 is raised to
  // 1, and 100000 is cut to 16384.
  QTest::newRow("640x480 width 100") << 640 << 480 << 100 << 75;
  QTest::newRow("640x480 width 101 (75.75)") << 640 << 480 << 101 << 76;
  QTest::newRow("half to even down (2.5)") << 2 << 1 << 5 << 2;
  QTest::newRow("half to even up (3.5)") << 2 << 1 << 7 << 4;
  QTest::newRow("never below 1") << 1000 << 1 << 1 << 1;
  QTest::newRow("never above 16384") << 1 << 1000 << 100 << 16384;
}

void TestHuekeeperDialogs::aspectLock() {
  QFETCH(int, w0);
  QFETCH(int, h0);
  QFETCH(int, width);
  const TAspectLock lock(w0, h0);
  QTEST(lock.HeightForWidth(width), "height");
  // The reverse uses height × w0 / h0: 75 × 640 / 480 = 100 and 1 × 3 / 2 = 1.5 gives 2. 1 × 5 / 2
  // = 2.5 gives 2, the even neighbour.
  QCOMPARE(TAspectLock(640, 480).WidthForHeight(75), 100);
  QCOMPARE(TAspectLock(3, 2).WidthForHeight(1), 2);  // 1.5 goes to 2
  QCOMPARE(TAspectLock(5, 2).WidthForHeight(1), 2);  // 2.5 goes to 2
}

void TestHuekeeperDialogs::resizeDialogFollowsTheLock() {
  TfrmResize d(640, 480);
  // The proportion lock starts pressed.
  QVERIFY(d.btnLockProportions->Down());
  d.edtWidth->setValue(100);
  QCOMPARE(d.edtHeight->value(), 75);
  d.edtWidth->setValue(101);
  QCOMPARE(d.edtHeight->value(), 76);
  // With the lock, a changed height sets the width: 240 × 640 / 480 = 320.
  d.edtHeight->setValue(240);
  QCOMPARE(d.edtWidth->value(), 320);
  // Released: the sides are free; pressed again, the height follows the width by the first
  // proportions.
  d.btnLockProportions->click();
  QVERIFY(!d.btnLockProportions->Down());
  // Unlocked, a width of 500 leaves the height at 240. Pressing the lock again sets the height
  // from the original 640 by 480: 500 × 480 / 640 = 375.
  d.edtWidth->setValue(500);
  QCOMPARE(d.edtHeight->value(), 240);
  d.btnLockProportions->click();
  QCOMPARE(d.edtHeight->value(), 375);
}

void TestHuekeeperDialogs::resizeDialogLimits() {
  TfrmResize d(100, 100);
  QCOMPARE(d.edtWidth->minimum(), 1);
  QCOMPARE(d.edtWidth->maximum(), 16384);
  // While the area is over the limit, OK is disabled and the limit label is shown. 16384 by 4096
  // is still allowed, one more row is not, and a zero side is refused.
  d.edtWidth->setValue(16384);  // the height follows: 16384 x 16384 is past the area limit
  QCOMPARE(d.edtHeight->value(), 16384);
  QVERIFY(!d.btnOK->isEnabled());
  QVERIFY(!d.lblLimit->isHidden());
  d.edtHeight->setValue(4096);
  QVERIFY(d.btnOK->isEnabled());
  QVERIFY(PictureSizePossible(16384, 4096));
  QVERIFY(!PictureSizePossible(16384, 4097));
  QVERIFY(!PictureSizePossible(0, 10));
}

void TestHuekeeperDialogs::askPictureSize() {
  // The answers are used in queue order: the first dialog is accepted and the second rejected.
  auto* dialogs = TScriptedDialogs::Install();
  dialogs->ExpectDialog([](QDialog& d) {
    auto& r = dynamic_cast<TfrmResize&>(d);
    r.edtWidth->setValue(320);
    return int(QDialog::Accepted);
  });
  dialogs->ExpectDialog([](QDialog& d) {
    dynamic_cast<TfrmResize&>(d).edtWidth->setValue(10);
    return int(QDialog::Rejected);
  });
  int w = 640, h = 480;
  // Width 320 is accepted, and the lock gives the height 480 × 320 / 640 = 240. The rejected
  // dialog leaves both values as they were, even though its width box was set to 10.
  QVERIFY(AskPictureSize(w, h));
  QCOMPARE(QSize(w, h), QSize(320, 240));
  QVERIFY(!AskPictureSize(w, h));
  QCOMPARE(QSize(w, h), QSize(320, 240));
  // The log records each dialog by its title.
  QCOMPARE(dialogs->Log(), QStringList({"dialog: Picture Size", "dialog: Picture Size"}));
}

void TestHuekeeperDialogs::propertiesNewAndExisting() {
  TfrmProperties d;
  TWBGraphic page;
  // An empty size means a new page: the size boxes can be edited, start at 700 by 500, and range
  // from 100 to 1800 in steps of 10.
  d.Load(page, {});
  QVERIFY(d.SizeEditable());
  QCOMPARE(d.edtWidth->value(), 700);
  QCOMPARE(d.edtHeight->value(), 500);
  QCOMPARE(d.edtWidth->minimum(), 100);
  QCOMPARE(d.edtWidth->maximum(), 1800);
  QCOMPARE(d.edtWidth->singleStep(), 10);
  // A page with a picture (here one of the window, bigger than a new page may be) shows it
  // read-only.
  d.Load(page, QSize(2400, 90));
  QVERIFY(!d.SizeEditable());
  QCOMPARE(d.edtWidth->value(), 2400);
  QCOMPARE(d.edtHeight->value(), 90);
  d.edtTitle->setText("Moon");
  d.Store(page);
  QCOMPARE(page.Title(), std::string("Moon"));
  // Store writes the title but not the size, so the default-constructed page still has width 0.
  QCOMPARE(page.Width(), 0);  // the size of an existing picture is not the dialog's to change
}

void TestHuekeeperDialogs::propertiesBoxes() {
  TfrmProperties d;
  TWBGraphic page;
  page.SetDescription("one\r\ntwo\r\n");
  // A CRLF-separated description is shown with plain line breaks, and its final line break is
  // dropped.
  d.Load(page, {});
  QCOMPARE(d.memDescription->toPlainText(), QString("one\ntwo"));
  d.show();
  d.edtTitle->clear();
  // Typing 45 characters leaves 40, the title box's length limit.
  QTest::keyClicks(d.edtTitle, QString(45, 'x'));
  QCOMPARE(d.edtTitle->text().size(), 40);
  QCOMPARE(d.edtAuthor->maxLength(), 80);
  d.memDescription->setPlainText("a\nb\nc");
  page.SetModified(false);
  d.Store(page);
  // Store ends each line, the last one included, with CRLF and marks the page as changed.
  QCOMPARE(page.Description(), std::string("a\r\nb\r\nc\r\n"));
  QVERIFY(page.Modified());
  // The same values again change nothing.
  page.SetModified(false);
  d.Store(page);
  QVERIFY(!page.Modified());
  // An empty text gives an empty description, not a lone line ending.
  QCOMPARE(DescriptionFromLines(""), std::string());
}

void TestHuekeeperDialogs::colorBox() {
  auto* dialogs = TScriptedDialogs::Install();
  TColorBox box;
  // The first byte of a TColor is red: QColor(10, 20, 30) below becomes 0x1E140A, while the item
  // text shows it in RGB order as #0A141E.
  QCOMPARE(box.Color(), TColor(0x800080));  // purple
  // The list holds the standard colours plus a final "Custom..." item.
  QCOMPARE(box.count(), kStandardColorCount + 1);
  QCOMPARE(box.itemText(box.count() - 1), QString("Custom..."));
  QSignalSpy changed(&box, &TColorBox::colorChanged);
  dialogs->ExpectColor(QColor(10, 20, 30));
  // Activating the last item asks the seam for a colour.
  emit box.activated(box.count() - 1);
  QCOMPARE(box.Color(), TColor(0x1E140A));
  QCOMPARE(box.currentText(), QString("#0A141E"));
  dialogs->ExpectColor(std::nullopt);  // cancelled: the colour stays
  emit box.activated(box.count() - 1);
  QCOMPARE(box.Color(), TColor(0x1E140A));
  // Under the same byte order, 0x0000FF is pure red.
  emit box.activated(9);  // red
  QCOMPARE(box.Color(), TColor(0x0000FF));
  // Index kStandardColorCount brings back the colour picked before, and no colour request is
  // queued for it.
  emit box.activated(kStandardColorCount);  // the custom colour picked before
  QCOMPARE(box.Color(), TColor(0x1E140A));
  // Three changes are counted: the custom pick, red, and the return to the custom colour. The
  // cancelled request counts for nothing.
  QCOMPARE(changed.count(), 3);
  QVERIFY(dialogs->Unexpected().isEmpty());
}

void TestHuekeeperDialogs::fileFilters_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("matches");
  // Each filter is a "text|patterns" pair; within one pair, patterns are separated by semicolons.
  const QString pages = "Hueland coloring pages (*.wbx)|*.wbx";
  const QString pictures = "All (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|GIF Image (*.gif)|*.gif";
  QTest::newRow("page lower case") << pages << "cat.wbx" << true;
  QTest::newRow("page upper case") << pages << "CAT.WBX" << true;
  // A pattern must match the whole name, so a name that only contains ".wbx" before another
  // extension does not match.
  QTest::newRow("page other extension") << pages << "cat.wbx.bak" << false;
  QTest::newRow("photo upper case") << pictures << "PHOTO.JPG" << true;
  QTest::newRow("photo jpeg") << pictures << "photo.jpeg" << true;
  QTest::newRow("not a picture") << pictures << "notes.txt" << false;
}

void TestHuekeeperDialogs::fileFilters() {
  QFETCH(QString, filter);
  QFETCH(QString, file);
  QTEST(FilterMatches(QtNameFilters(filter), file), "matches");
  // Each pair becomes one Qt name filter whose patterns include the upper-case form, so two pairs
  // give two filters.
  QCOMPARE(QtNameFilters("Hueland coloring pages (*.wbx)|*.wbx"),
           QStringList{"Hueland coloring pages (*.wbx *.WBX)"});
  QCOMPARE(QtNameFilters("All (*.gif;*.png)|*.gif;*.png|GIF Image (*.gif)|*.gif").size(), 2);
}

void TestHuekeeperDialogs::scriptedSeamReportsMisses() {
  auto* dialogs = TScriptedDialogs::Install();
  // Install makes Dialogs() return the scripted seam.
  QCOMPARE(&Dialogs(), static_cast<TDialogs*>(dialogs));
  dialogs->ExpectSaveFile(QString("/tmp/x.wbx"));
  // A question that comes first finds no answer of its kind.
  QCOMPARE(Dialogs().Ask("Sure?", TAskButtons::YesNoCancel), TAnswer::Cancel);
  QCOMPARE(Dialogs().Ask("Sure?", TAskButtons::YesNo), TAnswer::No);
  // The questions did not use up the queued file answer, so SaveFile still receives it.
  QCOMPARE(Dialogs().SaveFile({"Save", "", "", "", ""}), std::optional<QString>("/tmp/x.wbx"));
  Dialogs().Warn("careful");
  // A warning needs no answer: it is recorded in Shown and not counted as unexpected.
  QCOMPARE(dialogs->Shown(), QStringList{"careful"});
  QCOMPARE(dialogs->Unexpected().size(), 2);
  // A queued answer still unused counts in Pending, and Unexpected rises to 3.
  dialogs->ExpectText(QString("left over"));
  QCOMPARE(dialogs->Unexpected().size(), 3);
  QCOMPARE(dialogs->Pending(), 1);
}

void TestHuekeeperDialogs::dialogsInTheChosenLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("title");        // the properties dialog
  QTest::addColumn<QString>("titleLabel");   // its label of the title box
  QTest::addColumn<QString>("grayItem");     // the conversion dialog's second gray mode
  QTest::addColumn<QString>("gapSuffix");    // the unit after the gap size
  QTest::addColumn<QString>("firstAdjust");  // the first colour adjustment, from a table
  QTest::addColumn<QString>("okButton");     // Qt's own OK button
  QTest::addColumn<QString>("refusal");      // why a drawing with a style sheet is refused
  QTest::newRow("German") << "de"
                          << "Eigenschaften"
                          << "&Titel:"
                          << "Dunkle Grautöne -> Schwarz"
                          << " Pixel"
                          << "Aufhellen"
                          << "OK"
                          << "sie verweist auf eine Stylesheet-Datei";
  QTest::newRow("French") << "fr"
                          << "Propriétés"
                          << "&Titre :"
                          << "Gris foncés -> noir"
                          << " pixels"
                          << "Éclaircir"
                          << "OK"
                          << "il renvoie à un fichier de feuille de style";
  QTest::newRow("Spanish") << "es"
                           << "Propiedades"
                           << "&Título:"
                           << "Grises oscuros -> negro"
                           << " píxeles"
                           << "Aclarar"
                           << "Aceptar"
                           << "remite a un archivo de hoja de estilo";
}

void TestHuekeeperDialogs::dialogsInTheChosenLanguage() {
  QFETCH(QString, language);
  // The language stays chosen while chosen is in scope. HasQtTexts tells whether Qt's own texts
  // are translated.
  const test::TTestLanguage chosen("Huekeeper", language.toStdString());

  TfrmProperties properties;
  QTEST(properties.windowTitle(), "title");
  QLabel* titleLabel = nullptr;
  // The title's label is found by its buddy, not by its text, which changes with the language.
  for (QLabel* l : properties.findChildren<QLabel*>())
    if (l->buddy() == properties.edtTitle) titleLabel = l;
  QVERIFY(titleLabel);
  QTEST(titleLabel->text(), "titleLabel");

  TfrmConvertOpt convert;
  QTEST(convert.cboGray->itemText(1), "grayItem");
  QTEST(convert.spnGapSize->suffix(), "gapSuffix");
  // The OK button's text comes from Qt, so it is checked only when Qt's translations are present.
  if (chosen.HasQtTexts()) QTEST(convert.btnOK->text(), "okButton");

  TfrmColorAdjust adjust;
  QTEST(adjust.adjustTypes->button(0)->text(), "firstAdjust");

  // The fit option wraps within the preview's width, its size whole on one line.
  TImportFileDialog import(nullptr, QDir::tempPath(), {1006, 504});
  const QStringList lines = import.chkFit->text().split('\n');
  QVERIFY(lines.size() > 1);
  for (const QString& line : lines)
    QVERIFY2(import.chkFit->fontMetrics().horizontalAdvance(line) < import.lblPreview->width(),
             qPrintable(line));
  QVERIFY(lines.last().endsWith("(1006 x 504)"));

  // A drawing that points to a style sheet is refused, with the reason given in the chosen
  // language.
  QTEST(SvgRefusal("<?xml-stylesheet href=\"a.css\"?><svg/>"), "refusal");

  // The translated picture filter still finds every extension, in either case.
  const QStringList filters = QtNameFilters(ImportFilter());
  // The first translated filter no longer begins with the English "All ", yet it still matches
  // both an upper-case JPG and an SVG.
  QVERIFY(!filters.first().startsWith("All "));
  QVERIFY(FilterMatches({filters.first()}, "PHOTO.JPG"));
  QVERIFY(FilterMatches({filters.first()}, "drawing.svg"));
}

HUE_TEST_MAIN(TestHuekeeperDialogs)
#include "tst_huekeeper_dialogs.moc"
