// The set-up dialogs of the parent tools on the offscreen platform: the palette editor with its
// grid and colour adjustment, the options dialog and the theme dialog, each wired to its model
// and to the dialog seam, and the main window's commands that open them. Every question is
// answered by the scripted dialog seam; the stored files are checked afterwards.
#include <QApplication>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "KeeperTestFolder.h"
#include "SafeTestMain.h"
#include "TestLanguage.h"
#include "huekeeper/ColorAdjustDialog.h"
#include "huekeeper/Messages.h"
#include "huekeeper/OptionsDialog.h"
#include "huekeeper/PaletteEditor.h"
#include "huekeeper/ThemeChooser.h"
#include "imaging/ColorModel.h"
#include "pages/ParentPassword.h"

using namespace hue;
using namespace hue::test;
namespace fs = std::filesystem;

namespace {

// Pure red, far from every palette colour written below, which lie between 1 and 39.
constexpr TColor kRed = RGB(255, 0, 0);

// The palettes Sea (offered), Wood (not offered) and Sky (offered), 7 colours each: palette p's
// colour i is p * 16 + i + 1.
void WritePalettes(const TKeeperFolder& f) {
  // PalSize=7 matches the seven entries per palette. The [Palettes] order Sea, Wood, Sky is the
  // order the editor lists, and 1 or 0 is the offered mark. For example Sky (p = 2) holds the
  // colours 33 to 39.
  f.Text("settings.ini", {"[Coloring]", "PalSize=7", "[Palettes]", "Sea=1", "Wood=0", "Sky=1",
                          "[Path]", "Catalog=[ProgramFolder]/catalog/"});
  const char* names[] = {"Sea", "Wood", "Sky"};
  for (int p = 0; p < 3; ++p) {
    std::vector<std::string> lines{"[Pal]"};
    for (int i = 0; i < 7; ++i)
      lines.push_back(std::to_string(i + 1) + "=" + std::to_string(p * 16 + i + 1));
    f.Text(QString("palettes/%1.ini").arg(names[p]), lines);
  }
}

// Maps the path of every regular file below the folder to its exact bytes. Comparing two snapshots
// therefore catches any added, removed or changed file.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  return files;
}

// Renders each item as its text plus '+' when checked (offered) and '-' otherwise, for example
// Sea+ Wood- Sky+.
QStringList ListTexts(const QListWidget& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i)
    out << list.item(i)->text() + (list.item(i)->checkState() == Qt::Checked ? "+" : "-");
  return out;
}

// Returns the current palette's colours, or an empty list when the model has no current palette.
std::vector<TColor> Colors(TfrmPalettes& e) {
  return e.Model().Palette() ? e.Model().Palette()->ColorList() : std::vector<TColor>{};
}

QPoint CellCentre(const TPaletteGrid& g, int cell) {
  return g.CellRect(cell).center();
}

}  // namespace

// QtTest runs these slots in declaration order; each _data slot feeds the rows of the test of the
// same name.
class TestHuekeeperSetup : public QObject {
  Q_OBJECT

 private slots:
  void paletteListShowsEveryPaletteAndItsMark();
  void paletteButtonsFollowTheCurrentPalette();
  void newPaletteAsksAgainAfterARefusedName();
  void deleteAsksFirst();
  void gridEditsTheColourOnKeysAndDoubleClick_data();
  void gridEditsTheColourOnKeysAndDoubleClick();
  void gridFocusTakesTheDefaultFromOk();
  void gridDragMovesAColour_data();
  void gridDragMovesAColour();
  void adjustDialogWorksOnTheSelectedColour();
  void okStoresAndCancelKeepsEveryFile();
  void optionsShowTheStoredValues();
  void optionsPasswordIsStoredAsAHash();
  void optionsResetThenCancelStoresNothing();
  void optionsFolderChooser();
  void themeDialogShowsResolutionsPreviewAndDescription();
  void mainWindowOpensTheDialogs();
  void editorsShowTheChosenLanguage();
};

// The editor opens on the first palette with its seven cells. Checking an unchecked item both
// offers that palette and makes it current, so the model moves to Wood, whose first colour is 1 *
// 16 + 0 + 1 = 17.
void TestHuekeeperSetup::paletteListShowsEveryPaletteAndItsMark() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  QCOMPARE(ListTexts(*e.lbPalettes), QStringList({"Sea+", "Wood-", "Sky+"}));
  QCOMPARE(e.lbPalettes->currentRow(), 0);
  QCOMPARE(e.grdPalette->CellCount(), 7);
  // Clicking Wood's check box makes it current and offered.
  e.lbPalettes->item(1)->setCheckState(Qt::Checked);
  QCOMPARE(e.lbPalettes->currentRow(), 1);
  QCOMPARE(e.Model().CurrentIndex(), 1);
  QVERIFY(e.Model().Palette()->Enabled());
  QCOMPARE(Colors(e).front(), TColor(17));
}

// Up is disabled on the first row and Down on the last. Two presses of Up move Sky from row 2 to
// row 0, and the selection follows it.
void TestHuekeeperSetup::paletteButtonsFollowTheCurrentPalette() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  QVERIFY(!e.btnUp->isEnabled());
  QVERIFY(e.btnDown->isEnabled());
  e.lbPalettes->setCurrentRow(2);
  QVERIFY(e.btnUp->isEnabled());
  QVERIFY(!e.btnDown->isEnabled());
  e.btnUp->click();
  e.btnUp->click();
  QCOMPARE(ListTexts(*e.lbPalettes), QStringList({"Sky+", "Sea+", "Wood-"}));
  QCOMPARE(e.lbPalettes->currentRow(), 0);
}

// Copy asks for a name: ../evil is refused with one errPaletteName message and the prompt repeats,
// then the spaces around Night are trimmed. The copy is appended unchecked, becomes current and
// takes the colours of Sea, the palette current when Copy was pressed.
void TestHuekeeperSetup::newPaletteAsksAgainAfterARefusedName() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  f.Dialogs->ExpectText(QString("../evil"));
  f.Dialogs->ExpectText(QString("  Night  "));
  e.btnCopy->click();
  KEEPER_VERIFY_DIALOGS(f);
  QCOMPARE(f.Dialogs->Shown().size(), 1);
  QVERIFY2(f.Dialogs->Shown().front().contains("errPaletteName"),
           qPrintable(f.Dialogs->Shown().front()));
  QCOMPARE(ListTexts(*e.lbPalettes), QStringList({"Sea+", "Wood-", "Sky+", "Night-"}));
  QCOMPARE(e.lbPalettes->currentRow(), 3);
  QCOMPARE(Colors(e).front(), TColor(1));  // copied from Sea
  // A cancelled prompt adds nothing.
  f.Dialogs->ExpectText(std::nullopt);
  e.btnNew->click();
  QCOMPARE(e.lbPalettes->count(), 4);
}

// With Wood selected, No keeps all three palettes and Yes removes it. The selection then rests on
// row 1, which is now Sky.
void TestHuekeeperSetup::deleteAsksFirst() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  e.lbPalettes->setCurrentRow(1);
  f.Dialogs->ExpectAsk(TAnswer::No);
  e.btnDelete->click();
  QCOMPARE(e.lbPalettes->count(), 3);
  f.Dialogs->ExpectAsk(TAnswer::Yes);
  e.btnDelete->click();
  KEEPER_VERIFY_DIALOGS(f);
  QCOMPARE(ListTexts(*e.lbPalettes), QStringList({"Sea+", "Sky+"}));
  QCOMPARE(e.lbPalettes->currentRow(), 1);
  // The keyboard of the list: F2 renames, Delete deletes.
  e.show();
  // Key events reach the list only once the window is exposed, active and the list has focus.
  QVERIFY(QTest::qWaitForWindowExposed(&e));
  e.activateWindow();
  e.lbPalettes->setFocus();
  // F2 renames the current palette, Sky, to Clouds; Delete, confirmed, then removes it, leaving
  // only Sea.
  f.Dialogs->ExpectText(QString("Clouds"));
  QTest::keyClick(e.lbPalettes, Qt::Key_F2);
  f.Dialogs->ExpectAsk(TAnswer::Yes);
  QTest::keyClick(e.lbPalettes, Qt::Key_Delete);
  KEEPER_VERIFY_DIALOGS(f);
  QCOMPARE(ListTexts(*e.lbPalettes), QStringList({"Sea+"}));
}

void TestHuekeeperSetup::gridEditsTheColourOnKeysAndDoubleClick_data() {
  QTest::addColumn<int>("how");  // 0 Space, 1 Enter, 2 Return, 3 double-click
  QTest::newRow("Space") << 0;
  QTest::newRow("Enter") << 1;
  QTest::newRow("Return") << 2;
  QTest::newRow("DoubleClick") << 3;
}

// Cell 3 holds the fourth colour, 4. Each way of editing opens the colour chooser, which is
// answered with red, and red replaces only that cell.
void TestHuekeeperSetup::gridEditsTheColourOnKeysAndDoubleClick() {
  QFETCH(int, how);
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  e.show();
  QVERIFY(QTest::qWaitForWindowExposed(&e));
  e.grdPalette->setFocus();
  e.grdPalette->SetCurrentCell(3);
  f.Dialogs->ExpectColor(QColor(255, 0, 0));
  switch (how) {
    case 0:
      QTest::keyClick(e.grdPalette, Qt::Key_Space);
      break;
    case 1:
      QTest::keyClick(e.grdPalette, Qt::Key_Enter);
      break;
    case 2:
      QTest::keyClick(e.grdPalette, Qt::Key_Return);
      break;
    default:
      QTest::mouseDClick(e.grdPalette, Qt::LeftButton, {}, CellCentre(*e.grdPalette, 3));
  }
  KEEPER_VERIFY_DIALOGS(f);
  QVERIFY(e.isVisible());  // Enter edited the colour instead of closing the editor
  QCOMPARE(Colors(e), (std::vector<TColor>{1, 2, 3, kRed, 5, 6, 7}));
}

// OK is the default button only while the grid lacks focus, so Enter pressed inside the grid
// reaches the grid instead of closing the editor.
void TestHuekeeperSetup::gridFocusTakesTheDefaultFromOk() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  e.show();
  QVERIFY(QTest::qWaitForWindowExposed(&e));
  e.lbPalettes->setFocus();
  QVERIFY(e.btnOK->isDefault());
  e.grdPalette->setFocus();
  QVERIFY(!e.btnOK->isDefault());
  e.lbPalettes->setFocus();
  QVERIFY(e.btnOK->isDefault());
  // The focus frame: white on a dark colour, black on a light one.
  QCOMPARE(FocusFrameColor(QColor(128, 128, 128)), QColor(Qt::white));
  // The switch lies between these two colours: raising red from 128 to 129 turns the frame from
  // white to black.
  QCOMPARE(FocusFrameColor(QColor(129, 128, 128)), QColor(Qt::black));
}

// Dropping a colour on another cell moves it there and shifts the colours in between. Colour 3
// moved from cell 2 onto cell 5 leaves cells 2 to 4 holding 4, 5 and 6, so the list reads 1 2 4 5
// 6 3 7. Dropping it on its own cell or below the grid changes nothing.
void TestHuekeeperSetup::gridDragMovesAColour_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");  // -1: below the last row
  QTest::addColumn<QString>("colors");
  QTest::newRow("2 onto 5") << 2 << 5 << "1 2 4 5 6 3 7";
  QTest::newRow("own row") << 2 << 2 << "1 2 3 4 5 6 7";
  QTest::newRow("below the last row") << 2 << -1 << "1 2 3 4 5 6 7";
}

void TestHuekeeperSetup::gridDragMovesAColour() {
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, colors);
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  e.show();
  QVERIFY(QTest::qWaitForWindowExposed(&e));
  TPaletteGrid& g = *e.grdPalette;
  // The below-the-last-row target lies five pixels under the grid's bottom edge.
  const QPoint target = to >= 0 ? CellCentre(g, to) : QPoint(10, g.height() + 5);
  QTest::mousePress(&g, Qt::LeftButton, {}, CellCentre(g, from));
  QVERIFY(g.Dragging());
  // The move is sent as a raw event whose buttons include the held left button, so the grid sees a
  // move made while dragging.
  QMouseEvent move(QEvent::MouseMove, target, g.mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&g, &move);
  QTest::mouseRelease(&g, Qt::LeftButton, {}, target);
  QVERIFY(!g.Dragging());
  QStringList got;
  for (TColor c : Colors(e))
    got << QString::number(c);
  QCOMPARE(got.join(' '), colors);
}

// Cell 2 is set to red and selected. The adjust dialog must open with Adjust all and amount 50,
// Invert must disable the amount, and switching to the selection only inverts just cell 2: 255, 0,
// 0 becomes 0, 255, 255 while the other colours stay.
void TestHuekeeperSetup::adjustDialogWorksOnTheSelectedColour() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmPalettes e;
  e.Model().SetCellColor(2, kRed);
  e.grdPalette->SetCurrentCell(2);
  f.Dialogs->ExpectDialog([](QDialog& d) {
    auto& a = dynamic_cast<TfrmColorAdjust&>(d);
    // A failed expectation returns Rejected, so nothing is adjusted and the final comparison
    // fails.
    if (!a.rbAdjustAll->isChecked() || a.edtAmount->value() != 50) return int(QDialog::Rejected);
    a.adjustTypes->button(2)->click();  // Invert
    if (a.edtAmount->isEnabled()) return int(QDialog::Rejected);
    a.rbAdjustSel->setChecked(true);
    return int(QDialog::Accepted);
  });
  e.btnAdjust->click();
  KEEPER_VERIFY_DIALOGS(f);
  QCOMPARE(Colors(e), (std::vector<TColor>{1, 2, RGB(0, 255, 255), 4, 5, 6, 7}));
}

// First the editor is changed and cancelled, and every file must stay byte-identical. Then Sea is
// unchecked and Sky moved to the top, which makes it current; its first colour is set to red and
// OK stores the result.
void TestHuekeeperSetup::okStoresAndCancelKeepsEveryFile() {
  TKeeperFolder f;
  WritePalettes(f);
  const auto before = FilesOf(f.Std(""));
  {
    TfrmPalettes e;
    e.lbPalettes->item(0)->setCheckState(Qt::Unchecked);
    e.Model().SetCellColor(0, kRed);
    e.reject();
  }
  QVERIFY(FilesOf(f.Std("")) == before);
  TfrmPalettes e;
  e.lbPalettes->item(0)->setCheckState(Qt::Unchecked);
  e.lbPalettes->setCurrentRow(2);
  e.btnUp->click();
  e.btnUp->click();
  e.Model().SetCellColor(0, kRed);
  e.btnOK->click();
  QCOMPARE(e.result(), int(QDialog::Accepted));
  // What the coloring program loads.
  TPaintPalettes offered(7);
  // Sea was unchecked and Wood never offered, so Sky is the only palette loaded, and its first
  // colour is the red set before OK.
  WBIni().LoadPalettes(offered, true);
  std::vector<std::string> names;
  offered.GetNames(names);
  QCOMPARE(names, (std::vector<std::string>{"Sky"}));
  QCOMPARE(offered.Items(0).Colors(0), kRed);
}

// Stored values outside what the dialog offers are not shown as stored: MaxHistory 99 appears as
// 20 and StayColored 9 selects button 2. The save path, absent from the file, shows its default,
// and the mix-to-brush box shows checked.
void TestHuekeeperSetup::optionsShowTheStoredValues() {
  TKeeperFolder f;
  f.Text("settings.ini",
         {"[System]", "ShowSplash=0", "[Coloring]", "HideTaskbar=0", "MaxHistory=99",
          "StayColored=9", "SaveMode=1", "PasswordSave=1", "ParentPassword=" + HashPassword("x"),
          "[Path]", "Catalog=[ProgramFolder]/catalog"});
  TfrmWBOpt d;
  QCOMPARE(d.pages->currentIndex(), 0);
  QCOMPARE(d.chkHideTaskbar->text(), QString("Cover the whole screen, hiding the panels"));
  QVERIFY(!d.chkHideTaskbar->isChecked());
  QVERIFY(!d.chkShowSplash->isChecked());
  QVERIFY(d.chkMixToBrush->isChecked());
  QCOMPARE(d.edtMaxHistory->value(), 20);
  QCOMPARE(d.stayColored->checkedId(), 2);
  QCOMPARE(d.saveMode->checkedId(), 1);
  QVERIFY(d.chkPasswordSave->isChecked());
  QCOMPARE(d.edtCatalog->text(), QString("[ProgramFolder]/catalog"));
  QCOMPARE(d.edtSave->text(), QString::fromUtf8(kSavePath.Default.data()));
  // The stored password is never shown: the box is empty and masked, the note says it is set.
  QVERIFY(d.edtParentPass->text().isEmpty());
  QCOMPARE(d.edtParentPass->echoMode(), QLineEdit::Password);
  QVERIFY(d.lblPasswordNote->text().contains("password is set"));
  QVERIFY(d.btnRemovePassword->isEnabled());
}

// A mismatched repetition shows one message and leaves the dialog open with result 0; a matching
// one is accepted. The stored value must verify against Moon42 through PasswordMatches, while the
// plain text appears nowhere in settings.ini.
void TestHuekeeperSetup::optionsPasswordIsStoredAsAHash() {
  TKeeperFolder f;
  {
    TfrmWBOpt d;
    QVERIFY(d.lblPasswordNote->text().contains("No password"));
    QVERIFY(!d.btnRemovePassword->isEnabled());
    d.edtParentPass->setText("Moon42");
    d.edtParentPassRepeat->setText("Moon4");
    d.btnOK->click();
    QCOMPARE(f.Dialogs->Shown().size(), 1);  // the repetition differs: refused, still open
    QCOMPARE(d.result(), 0);
    d.edtParentPassRepeat->setText("Moon42");
    d.chkPasswordSave->setChecked(true);
    d.btnOK->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }
  const std::string stored = WBIni().ParentPassword();
  QVERIFY(PasswordMatches(stored, "Moon42"));
  QVERIFY(WBIni().PasswordSave());
  std::ifstream in(f.Std("settings.ini"), std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  QVERIFY(text.find("Moon42") == std::string::npos);
  // Remove password, then OK: none is stored.
  TfrmWBOpt d;
  d.btnRemovePassword->click();
  QVERIFY(d.lblPasswordNote->text().contains("removed"));
  d.btnOK->click();
  QCOMPARE(WBIni().ParentPassword(), std::string());
}

// Reset, once confirmed, puts the defaults into the controls (MaxHistory 10, the default catalog
// path) and marks the password as removed, but only inside the dialog. Cancel leaves every file
// byte-identical; Reset followed by OK stores the defaults and an empty password.
void TestHuekeeperSetup::optionsResetThenCancelStoresNothing() {
  TKeeperFolder f;
  f.Text("settings.ini", {"[Coloring]", "MaxHistory=3", "ParentPassword=secret"});
  const auto before = FilesOf(f.Std(""));
  {
    TfrmWBOpt d;
    f.Dialogs->ExpectAsk(TAnswer::Yes);
    d.btnReset->click();
    KEEPER_VERIFY_DIALOGS(f);
    QCOMPARE(d.edtMaxHistory->value(), 10);
    QCOMPARE(d.edtCatalog->text(), QString::fromUtf8(kCatalogPath.Default.data()));
    QVERIFY(d.lblPasswordNote->text().contains("removed"));
    d.btnCancel->click();
  }
  QVERIFY(FilesOf(f.Std("")) == before);
  TfrmWBOpt d;
  f.Dialogs->ExpectAsk(TAnswer::Yes);
  d.btnReset->click();
  d.btnOK->click();
  QCOMPARE(WBIni().MaxHistory(), 10);
  QCOMPARE(WBIni().ParentPassword(), std::string());
}

void TestHuekeeperSetup::optionsFolderChooser() {
  TKeeperFolder f;
  const QTemporaryDir home;  // outside the program folder
  // MyDocumentsFolder is a global that fills in the [MyDocumentsFolder] placeholder. Here it
  // points into a temporary directory, and it is cleared at the end so later tests do not inherit
  // it.
  MyDocumentsFolder = (home.path() + "/Documents").toStdString();
  TfrmWBOpt d;
  const QString docs = QString::fromStdString(MyDocumentsFolder);
  // The chooser is answered with the expanded path plus /Colorings/, and the field takes it back
  // in placeholder form without the trailing slash. The chooser's prompt is the msgExportPath
  // text, and a cancelled chooser leaves the field as it was.
  d.edtExport->setText("[MyDocumentsFolder]");
  QDir().mkpath(docs);
  f.Dialogs->ExpectFolder(docs + "/Colorings/");
  d.btnExport->click();
  KEEPER_VERIFY_DIALOGS(f);
  QCOMPARE(d.edtExport->text(), QString("[MyDocumentsFolder]/Colorings"));
  QVERIFY(f.Dialogs->Log().contains("folder: " + MsgText("msgExportPath")));
  f.Dialogs->ExpectFolder(std::nullopt);
  d.btnExport->click();
  QCOMPARE(d.edtExport->text(), QString("[MyDocumentsFolder]/Colorings"));
  MyDocumentsFolder.clear();
}

// Two themes are listed: Sunny, whose path holds a <res> placeholder and two resolutions, and
// Plain with one resolution. The list shows Sunny's path with the placeholder removed. Its buttons
// are Automatic plus one per resolution, and Automatic is chosen because the stored 640x480 is not
// among them. The description's '|' is shown as a line break.
void TestHuekeeperSetup::themeDialogShowsResolutionsPreviewAndDescription() {
  TKeeperFolder f;
  f.Text("settings.ini", {"[System]", "Theme=themes/Sunny/<res>", "UseRes=640x480", "[Themes]",
                          "themes/Sunny/<res>=1024x768,1366x768", "themes/Plain=1024x768"});
  fs::create_directories(f.Std("themes/Sunny/Common"));
  QImage thumb(48, 36, QImage::Format_RGB32);
  thumb.fill(QColor(250, 200, 40));
  QVERIFY(thumb.save(QString::fromStdString(f.Std("themes/Sunny/Common/thumbnail.jpg")), "JPG"));
  f.Text("Huekeeper_en.ini", {"[Themes]", "themes/Sunny/<res>=Sunny|bright"});
  // Loads the language file written just above and the theme settings into the global settings the
  // dialog reads.
  IniSet().OpenLangIni();
  IniSet().LoadTheme();
  TfrmWBTheme d;
  QCOMPARE(d.lbThemes->count(), 2);
  QCOMPARE(d.lbThemes->item(0)->text(), QString("themes/Sunny/"));
  QCOMPARE(d.lbThemes->currentRow(), 0);
  QCOMPARE(d.themeRes->buttons().size(), 3);
  QCOMPARE(d.themeRes->button(0)->text(), QString("Automatic"));
  QVERIFY(d.themeRes->button(0)->isChecked());  // 640x480 is not offered
  QVERIFY(!d.imgPreviewTheme->pixmap().isNull());
  QCOMPARE(d.lblThemeDescr->text(), QString("Sunny\nbright"));
  // Plain offers one resolution and so one button. Choosing it and pressing OK stores the theme
  // path and 1024x768, and no message appears even though Plain has no preview.
  d.lbThemes->setCurrentRow(1);
  QCOMPARE(d.themeRes->buttons().size(), 1);
  QVERIFY(d.imgPreviewTheme->pixmap().isNull());  // no preview: empty, no message
  d.themeRes->button(0)->click();
  d.btnOK->click();
  QCOMPARE(IniSet().Theme, std::string("themes/Plain"));
  QCOMPARE(IniSet().SettingsIni.ReadString("System", "UseRes", ""), std::string("1024x768"));
  QVERIFY(f.Dialogs->Shown().isEmpty());
}

// Each row names an action, the menu that must hold it and the objectName of the dialog it opens.
// The answer records that name and rejects, so no dialog stores anything.
void TestHuekeeperSetup::mainWindowOpensTheDialogs() {
  TKeeperFolder f;
  WritePalettes(f);
  TfrmParent w;
  const struct {
    const char* action;
    const char* menu;
    const char* dialog;
  } rows[] = {{"actOptionsColoring", "Options", "frmWBOpt"},
              {"actOptionsTheme", "Options", "frmWBTheme"},
              {"actPaletteEdit", "Palettes", "frmPalettes"}};
  for (const auto& r : rows) {
    QAction* a = w.Action(r.action);
    QVERIFY2(a, r.action);
    QVERIFY(a->isEnabled());
    QVERIFY(w.Menu(r.menu)->actions().contains(a));
    QString opened;
    f.Dialogs->ExpectDialog([&](QDialog& d) {
      opened = d.objectName();
      return int(QDialog::Rejected);
    });
    a->trigger();
    QCOMPARE(opened, QString(r.dialog));
  }
  KEEPER_VERIFY_DIALOGS(f);
}

// With German installed the editors show German texts: their own from the language file, the
// standard buttons from Qt's translation, a stored English setting shown in German.
void TestHuekeeperSetup::editorsShowTheChosenLanguage() {
  TKeeperFolder f;
  WritePalettes(f);
  f.Text("settings.ini", {"[System]", "Theme=themes/Sunny/<res>", "UseRes=Automatic", "[Themes]",
                          "themes/Sunny/<res>=1024x768,1366x768"});
  IniSet().LoadTheme();
  // The German texts come from the Huekeeper language file and Qt's own translations; the test
  // fails at the next check if Qt's are not installed.
  const TTestLanguage german("Huekeeper", "de");
  QVERIFY2(german.HasQtTexts(), "Qt's German translations are not installed");
  {
    TfrmPalettes e;
    QCOMPARE(e.windowTitle(), QString("Malbuch: Paletten"));
    QCOMPARE(e.btnDown->text(), QString("Nach un&ten"));
    QCOMPARE(e.btnCancel->text(), QString("Abbrechen"));
  }
  TfrmWBTheme d;
  QCOMPARE(d.windowTitle(), QString("Malbuch: Thema"));
  QCOMPARE(d.themeRes->button(0)->text(), QString("Automatisch"));
  QVERIFY(d.themeRes->button(0)->isChecked());
  d.btnOK->click();
  // The stored resolution stays the English key Automatic; only the text on the button is
  // translated.
  QCOMPARE(IniSet().SettingsIni.ReadString("System", "UseRes", ""), std::string("Automatic"));
}

HUE_TEST_MAIN(TestHuekeeperSetup)
#include "tst_huekeeper_setup.moc"
