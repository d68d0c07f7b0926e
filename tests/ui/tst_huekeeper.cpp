// The parent tools' main window on the offscreen platform: the enabling of its commands in the
// empty, viewing and editing states, the changed flag, new/draw/save/open round trips, the close
// question, the start-up page and the catalog questions. Every question is answered by the
// scripted dialog seam.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "KeeperTestFolder.h"
#include "SafeTestMain.h"
#include "huekeeper/EditToolBar.h"
#include "imaging/PictureEdits.h"
#include "ui/InterfaceText.h"

using namespace hue;
using namespace hue::test;
namespace fs = std::filesystem;

namespace {

// The window's commands enabled in a state, as "name=0/1" pairs, for readable failures.
QString EnabledList(const TfrmParent& w, const QStringList& names) {
  QStringList out;
  for (const QString& n : names)
    out << n + "=" + (w.Action(n) && w.Action(n)->isEnabled() ? "1" : "0");
  return out.join(' ');
}

// A key typed where the keyboard is: the focused control of the window, else the window.
void TypeKey(TfrmParent& w, char key) {
  // Only a focused control inside this window takes the key. With no focus, or focus in another
  // top-level window, the key goes to the window itself, so the result does not depend on what the
  // offscreen platform focused last.
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != &w) target = &w;
  QTest::keyClick(target, key);
}

// Each name here must give a non-null Action; enablingInTheWindow checks every entry.
const QStringList kCommands = {
    "actFileNew",        "actFileOpen",      "actFileSave",      "actFileSaveAs",  "actFileClose",
    "actFileProperties", "actFileExportBmp", "actFileExportGif", "actEditEdit",    "actEditCopy",
    "actEditResize",     "actEditUndo",      "actEditZoomIn",    "actEditZoomOut", "actHelpStart",
    "actHelpHelp",       "actFileExit"};

}  // namespace

class TestHuekeeper : public QObject {
  Q_OBJECT

 private slots:
  void enablingRules_data();
  void enablingRules();
  void enablingInTheWindow();
  void newDrawSaveOpenGivesSamePixels();
  void changedFlag_data();
  void changedFlag();
  void closeQuestion_data();
  void closeQuestion();
  void closingTheWindowAsks();
  void startupPageOpensOnce_data();
  void startupPageOpensOnce();
  void saveChecks();
  void missingTitleOpensProperties();
  void savingOutsideTheCatalog();
  void openingOutsideTheCatalogOffersACopy();
  void undoNeverReachesAnotherPage();
  void zoomAndKeys();
  void copyAndExportIncludeStrokes();
  void welcomePanelAndHelp();
  void windowInTheChosenLanguage();
};

void TestHuekeeper::enablingRules_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("expected");  // empty, viewing, editing, editing with history
  // Each expected string has one character per state, in the order of the states array in
  // enablingRules, and '1' means enabled. For example, actEditUndo "0001" is on only with history,
  // and actHelpStart "1000" is on only while empty.
  const QList<QPair<QString, QString>> rows = {
      {"actFileNew", "1111"},       {"actFileSave", "0111"},       {"actFileClose", "0111"},
      {"actFileExportBmp", "0111"}, {"actEditEdit", "0111"},       {"actEditUndo", "0001"},
      {"actEditCopy", "0111"},      {"actEditPaste", "0111"},      {"actEditResize", "0111"},
      {"actEditZoomIn", "0011"},    {"actEditZoomOut", "1111"},    {"actHelpStart", "1000"},
      {"actFileImport", "1111"},    {"actOptionsColoring", "1111"}};
  for (const auto& [name, expected] : rows)
    QTest::newRow(qPrintable(name)) << name << expected;
}

void TestHuekeeper::enablingRules() {
  QFETCH(QString, action);
  QFETCH(QString, expected);
  // Index i of this array gives character i of got. Reordering the entries breaks every row of the
  // table. The first state is value-initialised, and the second to fourth differ only in which
  // flags are set.
  const TDocState states[4] = {{},
                               {true, false, false, true, false},
                               {true, true, true, true, false},
                               {true, true, true, true, true}};
  QString got;
  for (const TDocState& s : states)
    got += CommandEnabled(action.toStdString(), s) ? '1' : '0';
  QCOMPARE(got, expected);
  // A page without a picture (an import that was cancelled) has nothing to copy or export.
  const TDocState noPicture{true, false, false, false, false};
  QVERIFY(!CommandEnabled("actEditCopy", noPicture));
  QVERIFY(CommandEnabled("actHelpStart", noPicture));
}

void TestHuekeeper::enablingInTheWindow() {
  // The folder is declared before the window, so it outlives it; scripted answers are queued on
  // folder.Dialogs before each command that asks.
  TKeeperFolder folder;
  TfrmParent w;
  // The enabling is read only after actmUpdate refreshes it, here and after each later change of
  // state.
  w.actmUpdate();
  QCOMPARE(EnabledList(w, {"actFileSave", "actEditEdit", "actEditUndo", "actHelpStart"}),
           QString("actFileSave=0 actEditEdit=0 actEditUndo=0 actHelpStart=1"));
  w.OpenPage(folder.WritePage("catalog/moon.wbx", "Moon"));
  w.actmUpdate();
  QCOMPARE(EnabledList(w, {"actFileSave", "actEditEdit", "actEditUndo", "actHelpStart"}),
           QString("actFileSave=1 actEditEdit=1 actEditUndo=0 actHelpStart=0"));
  // Triggering the command enters editing, and the action's checked state mirrors it; a new edit
  // starts with no history, so Undo stays off.
  w.Action("actEditEdit")->trigger();
  QVERIFY(w.Editing());
  QVERIFY(w.Action("actEditEdit")->isChecked());
  QVERIFY(!w.Action("actEditUndo")->isEnabled());
  Stroke(w.Painter(), {{5, 5}, {20, 20}});
  // The stroke gives the painter history, and after the refresh Undo turns on, matching the "0001"
  // row of the table.
  w.actmUpdate();
  QVERIFY(w.Action("actEditUndo")->isEnabled());
  for (const QString& name : kCommands)
    QVERIFY2(w.Action(name), qPrintable(name));
  // Menus without commands are hidden; the window's own are there in order.
  QCOMPARE(w.Menu("File")->menuAction()->isVisible(), true);
  // Each of these menus must be visible exactly when it holds at least one action, whatever
  // actions it holds.
  for (const char* menu : {"Edit", "Options", "Catalog", "Palettes", "Help"})
    QCOMPARE(w.Menu(menu)->menuAction()->isVisible(), !w.Menu(menu)->actions().isEmpty());
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::newDrawSaveOpenGivesSamePixels() {
  TKeeperFolder folder;
  TfrmParent w;
  // The queued properties answers give the title Kite and a 120 by 100 picture, which the
  // ImageWidth and ImageHeight checks below confirm.
  folder.ExpectProperties("Kite", 120, 100);
  w.Action("actFileNew")->trigger();
  QVERIFY(w.HasDocument() && w.Editing());
  QCOMPARE(w.Painter().ImageWidth(), 120);
  QCOMPARE(w.Painter().ImageHeight(), 100);
  // An unsaved page shows " - [untitled]" after the base caption; after the save the file name
  // takes its place.
  QCOMPARE(w.windowTitle(), w.BaseCaption() + " - [untitled]");
  QVERIFY(!w.Action("actHelpStart")->isChecked());
  // The five points close a rectangle that lies inside the 120 by 100 picture.
  Stroke(w.Painter(), {{10, 10}, {100, 10}, {100, 80}, {10, 80}, {10, 10}});
  QVERIFY(w.Modified());
  // The outline is kept to compare pixel for pixel with the page once it has been reopened.
  const TSurface1 drawn = w.Painter().GetOutlineBitmap();

  const std::string name = folder.CatalogFolder() + "kite.wbx";
  // The answers are queued in the order the save asks for them: the file name, then the catalog
  // question answered Yes, then the catalog step.
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(name));
  folder.Dialogs->ExpectAsk(TAnswer::Yes);  // add it to the catalog
  folder.ExpectCatalogOk();
  w.Action("actFileSave")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QVERIFY(!w.Modified());
  QVERIFY(w.Editing());  // saving returns to editing
  QCOMPARE(w.windowTitle(), w.BaseCaption() + " - kite.wbx");
  // The catalog list holds only the bare file name, not the full path.
  QCOMPARE(folder.StoredCatalog(), std::vector<std::string>{"kite.wbx"});
  QCOMPARE(folder.Dialogs->LastFileRequest().Title, QString("Save Hueland Coloring Page"));

  // The stored page is a 1-bit picture with the same lines.
  TWBGraphic stored;
  stored.LoadFromFile(name);
  // Reading the file back independently of the window shows it was written as a one-bit picture
  // that keeps the title.
  QCOMPARE(stored.Picture().BitsPerPixel, 1);
  QCOMPARE(stored.Title(), std::string("Kite"));

  folder.Dialogs->ExpectOpenFile(QString::fromStdString(name));
  // Opening switches to viewing with an unmodified page. The picture is accepted either as one-bit
  // or as something IsLineArt accepts.
  w.Action("actFileOpen")->trigger();  // not modified: no question
  QVERIFY(!w.Editing() && w.HasDocument() && !w.Modified());
  QVERIFY(w.Picture().IsOneBit() || IsLineArt(w.Picture()));
  // Editing is turned back on so that Painter holds the reopened outline for the == comparison
  // with the drawn lines.
  w.SetEditing(true);
  QVERIFY(w.Painter().GetOutlineBitmap() == drawn);
  // Saved again under a name already in the catalog: no catalog question.
  w.Action("actFileSave")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::changedFlag_data() {
  // Each row names one step, taken on a freshly opened page in editing; changes is what Modified()
  // must report afterwards.
  QTest::addColumn<QString>("step");
  QTest::addColumn<bool>("changes");
  QTest::newRow("stroke") << "stroke" << true;
  QTest::newRow("border") << "border" << true;
  QTest::newRow("resize") << "resize" << true;
  QTest::newRow("undo after a stroke") << "undo" << true;
  QTest::newRow("undo with nothing to undo") << "undo-empty" << false;
  QTest::newRow("wash") << "wash" << false;
  QTest::newRow("leave editing") << "leave" << false;
  QTest::newRow("copy") << "copy" << false;
  QTest::newRow("zoom") << "zoom" << false;
}

void TestHuekeeper::changedFlag() {
  QFETCH(QString, step);
  TKeeperFolder folder;
  TfrmParent w;
  w.OpenPage(folder.WritePage("catalog/moon.wbx", "Moon"));
  w.SetEditing(true);
  // For "undo", a stroke is made and the flag cleared first, so the undo itself must set it again.
  // "undo-empty" triggers Undo with no history and must leave the flag clear.
  if (step == "undo") {
    Stroke(w.Painter(), {{5, 5}, {20, 20}});
    w.SetModified(false);  // as after a save
  }
  // Every row starts from an unchanged page, so the flag afterwards comes from the step alone.
  QVERIFY(!w.Modified());
  if (step == "stroke") Stroke(w.Painter(), {{5, 5}, {20, 20}});
  if (step == "border") w.ToolBar().tbBorder->click();
  if (step == "resize") {
    // The resize dialog is answered by setting only the width box to 30 and accepting. The height
    // is not touched and is expected to follow to 20.
    folder.Dialogs->ExpectDialog([](QDialog& d) {
      d.findChild<QSpinBox*>("edtWidth")->setValue(30);
      return int(QDialog::Accepted);
    });
    w.Action("actEditResize")->trigger();
    QCOMPARE(w.Painter().ImageWidth(), 30);
    QCOMPARE(w.Painter().ImageHeight(), 20);
    QVERIFY(w.Editing());
  }
  // Both undo rows trigger the same command; they differ only in whether a stroke came before.
  if (step == "undo" || step == "undo-empty") w.Action("actEditUndo")->trigger();
  if (step == "wash") w.ToolBar().tbWash->click();
  if (step == "leave") w.SetEditing(false);
  if (step == "copy") w.Action("actEditCopy")->trigger();
  if (step == "zoom") w.ToolBar().tbZoomIn->click();
  // QTEST compares the flag with this row's "changes" column.
  QTEST(w.Modified(), "changes");
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::closeQuestion_data() {
  // "cancel" and "no" are answers to the save question alone. "yes-cancel" says Yes and then
  // cancels the file request, and "yes-save" says Yes, gives a file name and declines the catalog
  // list.
  QTest::addColumn<QString>("answers");
  QTest::addColumn<bool>("stillOpen");
  QTest::addColumn<bool>("saved");
  QTest::newRow("cancel") << "cancel" << true << false;
  QTest::newRow("no") << "no" << false << false;
  QTest::newRow("yes, save as cancelled") << "yes-cancel" << true << false;
  QTest::newRow("yes, saved") << "yes-save" << false << true;
}

void TestHuekeeper::closeQuestion() {
  QFETCH(QString, answers);
  QFETCH(bool, stillOpen);
  QFETCH(bool, saved);
  TKeeperFolder folder;
  TfrmParent w;
  folder.ExpectProperties("Star");
  w.Action("actFileNew")->trigger();
  Stroke(w.Painter(), {{10, 10}, {50, 50}});
  const std::string name = folder.CatalogFolder() + "star.wbx";
  // The answers are queued in the order they are asked: first the save question, then, after Yes,
  // the file request and possibly the catalog question.
  if (answers == "cancel") folder.Dialogs->ExpectAsk(TAnswer::Cancel);
  if (answers == "no") folder.Dialogs->ExpectAsk(TAnswer::No);
  if (answers.startsWith("yes")) folder.Dialogs->ExpectAsk(TAnswer::Yes);
  if (answers == "yes-cancel") folder.Dialogs->ExpectSaveFile(std::nullopt);
  if (answers == "yes-save") {
    folder.Dialogs->ExpectSaveFile(QString::fromStdString(name));
    folder.Dialogs->ExpectAsk(TAnswer::No);  // not into the catalog list
  }
  w.Action("actFileClose")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QCOMPARE(w.HasDocument(), stillOpen);
  // Modified follows stillOpen: a page that stays open keeps its unsaved stroke, while a closed
  // page reports no change.
  QCOMPARE(w.Modified(), stillOpen);
  QCOMPARE(fs::exists(name), saved);
  // A close that did not happen also leaves the picture in place.
  if (stillOpen) QVERIFY(w.HasPicture());
}

void TestHuekeeper::closingTheWindowAsks() {
  TKeeperFolder folder;
  TfrmParent w;
  // The window is shown, so close() goes through its close event and the isVisible checks mean
  // something.
  w.show();
  folder.ExpectProperties("Sun");
  w.Action("actFileNew")->trigger();
  Stroke(w.Painter(), {{10, 10}, {50, 50}});
  folder.Dialogs->ExpectAsk(TAnswer::Yes);
  folder.Dialogs->ExpectSaveFile(std::nullopt);
  // close() returns false when the close event is refused: here Yes was answered but the file
  // request was cancelled.
  QVERIFY(!w.close());  // the save did not happen: the window stays
  QVERIFY(w.isVisible() && w.HasDocument());
  folder.Dialogs->ExpectAsk(TAnswer::Cancel);
  // Exit asks the same question; with Cancel the window stays visible.
  w.Action("actFileExit")->trigger();
  QVERIFY(w.isVisible());
  folder.Dialogs->ExpectAsk(TAnswer::No);
  // No closes the window without saving, and close() reports success.
  QVERIFY(w.close());
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::startupPageOpensOnce_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<bool>("opens");
  // A bare name is looked up in the catalog folder; a missing one is reported instead of opened.
  QTest::newRow("name in the catalog folder") << "moon.wbx" << true;
  QTest::newRow("missing file") << "gone.wbx" << false;
}

void TestHuekeeper::startupPageOpensOnce() {
  QFETCH(QString, argument);
  QFETCH(bool, opens);
  TKeeperFolder folder;
  folder.WritePage("catalog/moon.wbx", "Moon");
  // The argument is only kept by the constructor; it is acted on once the window is shown.
  TfrmParent w({argument});
  QCOMPARE(w.StartupFile(), argument);
  w.show();
  // The opening happens after show, so QTRY_VERIFY runs the event loop until the start-up name is
  // cleared, which happens whether or not the file opened.
  QTRY_VERIFY(w.StartupFile().isEmpty());
  QCOMPARE(w.HasDocument(), opens);
  // A found file opens with no message; a missing one produces exactly one.
  QCOMPARE(folder.Dialogs->Shown().size(), opens ? 0 : 1);
  if (opens) QCOMPARE(w.Page().Title(), std::string("Moon"));
  // Shown and activated again later: nothing is opened or reported again.
  if (opens) w.Action("actFileClose")->trigger();
  // Hiding and showing again, then waiting 20 ms, lets any queued start-up work run; the unchanged
  // message count shows that the file was neither tried nor reported a second time.
  w.hide();
  w.show();
  QTest::qWait(20);
  QVERIFY(!w.HasDocument());
  QCOMPARE(folder.Dialogs->Shown().size(), opens ? 0 : 1);
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::saveChecks() {
  TKeeperFolder folder;
  TfrmParent w;
  // A page whose picture is not black and white (as an import leaves it before conversion).
  w.OpenPage(folder.WritePage("catalog/moon.wbx", "Moon"));
  // A 20 by 20 mid-grey picture stands in for one that is not yet black and white.
  TSurface32 grey(20, 20);
  grey.Fill(0x808080);
  w.SetPicture(TWorkPicture(grey));
  // The flag is set so that Save has a change to store.
  w.SetModified(true);
  w.Action("actFileSave")->trigger();
  // The only message is errNotConv, and the flag stays set.
  QCOMPARE(folder.Dialogs->Shown(), QStringList{"<errNotConv>"});
  QVERIFY(w.Modified());
  // Without a picture.
  w.SetPicture(TWorkPicture());
  w.Action("actFileSave")->trigger();
  // last() is used because the errNotConv message is still first in Shown.
  QCOMPARE(folder.Dialogs->Shown().last(), QString("<errNoPic>"));
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::missingTitleOpensProperties() {
  TKeeperFolder folder;
  TfrmParent w;
  // The new page gets an empty title, so the save below finds none.
  folder.ExpectProperties("");
  w.Action("actFileNew")->trigger();
  Stroke(w.Painter(), {{10, 10}, {50, 50}});
  // Cancelled properties: nothing saved, editing stays off.
  folder.ExpectCancelDialog();
  w.Action("actFileSave")->trigger();
  QCOMPARE(folder.Dialogs->Shown(), QStringList{"<errNoTitle>"});
  QVERIFY(w.Modified());
  QVERIFY(!w.Editing());
  // Confirmed with a title: the same save (Save As for a new page) runs.
  folder.ExpectProperties("Moon");
  const std::string name = folder.CatalogFolder() + "moon.wbx";
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(name));
  folder.Dialogs->ExpectAsk(TAnswer::No);
  w.Action("actFileSave")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  QVERIFY(fs::exists(name));
  QVERIFY(!w.Modified());
  QCOMPARE(w.Page().Title(), std::string("Moon"));
}

void TestHuekeeper::savingOutsideTheCatalog() {
  TKeeperFolder folder;
  TfrmParent w;
  folder.ExpectProperties("Tree");
  w.Action("actFileNew")->trigger();
  Stroke(w.Painter(), {{10, 10}, {50, 50}});
  // Std gives a path inside the test folder but outside its catalog folder.
  const std::string outside = folder.Std("elsewhere/tree.wbx");
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(outside));
  // Answering No to the question about saving outside the catalog drops the save: no file is
  // written and the flag stays set.
  folder.Dialogs->ExpectAsk(TAnswer::No);  // not outside the catalog
  w.Action("actFileSaveAs")->trigger();
  QVERIFY(!fs::exists(outside));
  QVERIFY(w.Modified());
  // The catalog folder spelt with another letter case is another folder on Linux.
  QDir().mkpath(QString::fromStdString(folder.Std("Catalog")));
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(folder.Std("Catalog/tree.wbx")));
  // Yes to the same question lets the save go ahead into that folder.
  folder.Dialogs->ExpectAsk(TAnswer::Yes);
  w.Action("actFileSaveAs")->trigger();
  QVERIFY(fs::exists(folder.Std("Catalog/tree.wbx")));
  QVERIFY(!w.Modified());
  // The last logged entry is that question, so the differently spelt folder was treated as outside
  // the catalog.
  QVERIFY(folder.Dialogs->Log()
              .at(folder.Dialogs->Log().size() - 1)
              .startsWith("ask: <msgNotCatalogPath>"));
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::openingOutsideTheCatalogOffersACopy() {
  TKeeperFolder folder;
  TfrmParent w;
  // The page is written outside the catalog, so opening it offers a copy. Yes leads to a file
  // request and to the catalog question, also answered Yes.
  const std::string outside = folder.WritePage("elsewhere/cat.wbx", "Cat");
  folder.Dialogs->ExpectOpenFile(QString::fromStdString(outside));
  folder.Dialogs->ExpectAsk(TAnswer::Yes);
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(folder.CatalogFolder() + "cat.wbx"));
  folder.Dialogs->ExpectAsk(TAnswer::Yes);
  folder.ExpectCatalogOk();
  w.Action("actFileOpen")->trigger();
  KEEPER_VERIFY_DIALOGS(folder);
  // Entry 0 of the log is the open request, so entry 1 is the copy question, which names the
  // outside path.
  QVERIFY(folder.Dialogs->Log().at(1).startsWith("ask: <msgSaveToCatalog> " +
                                                 QString::fromStdString(outside)));
  // The save request proposes the opened file's own name.
  QCOMPARE(folder.Dialogs->LastFileRequest().FileName, QString("cat.wbx"));
  QVERIFY(fs::exists(folder.CatalogFolder() + "cat.wbx"));
  QCOMPARE(folder.StoredCatalog(), std::vector<std::string>{"cat.wbx"});
  QVERIFY(!w.Editing());  // opened pages are viewed
}

void TestHuekeeper::undoNeverReachesAnotherPage() {
  TKeeperFolder folder;
  TfrmParent w;
  // Page A is 60 by 40, and B below is 80 by 50, so the width tells which page the painter holds.
  w.OpenPage(folder.WritePage("catalog/a.wbx", "A", 60, 40));
  w.SetEditing(true);
  Stroke(w.Painter(), {{5, 5}, {30, 30}});
  QVERIFY(w.Painter().CanUndo());
  // No answers the save question about the stroke on A, which is asked before B is chosen.
  folder.Dialogs->ExpectAsk(TAnswer::No);
  folder.Dialogs->ExpectOpenFile(
      QString::fromStdString(folder.WritePage("catalog/b.wbx", "B", 80, 50)));
  w.Action("actFileOpen")->trigger();
  w.SetEditing(true);
  // Opening another page leaves no history, so an undo cannot bring back A's stroke.
  QVERIFY(!w.Painter().CanUndo());
  QVERIFY(!w.Action("actEditUndo")->isEnabled());
  QCOMPARE(w.Painter().ImageWidth(), 80);
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::zoomAndKeys() {
  TKeeperFolder folder;
  TfrmParent w;
  w.show();
  w.OpenPage(folder.WritePage("catalog/moon.wbx", "Moon"));
  TypeKey(w, '+');
  // "+" does nothing while viewing.
  QCOMPARE(w.Painter().Scale(), 1);  // not while viewing
  w.SetEditing(true);
  // Each "+" doubles the scale from 1. The fourth press stays at 8, the highest scale reached.
  for (int expected : {2, 4, 8, 8}) {
    TypeKey(w, '+');
    QCOMPARE(w.Painter().Scale(), expected);
  }
  w.SetEditing(false);
  TypeKey(w, '-');
  // "-" works while viewing, halving 8 to 4.
  QCOMPARE(w.Painter().Scale(), 4);  // zooming out works while viewing
  w.SetEditing(true);
  // The key reaches a focused number box as well as the window.
  QSpinBox* size = w.ToolBar().edtMarkerSize;
  size->setFocus();
  size->selectAll();
  QTest::keyClicks(size, "1");
  TypeKey(w, '+');
  QCOMPARE(w.Painter().Scale(), 8);
  QCOMPARE(w.Painter().BrushSize(), 1);  // the size selected the marker
  // Five zoom-outs from 8 go through 4, 2 and 1, then stay at 1.
  for (int i = 0; i < 5; ++i)
    w.ZoomOut();
  QCOMPARE(w.Painter().Scale(), 1);
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::copyAndExportIncludeStrokes() {
  TKeeperFolder folder;
  TfrmParent w;
  folder.ExpectProperties("Boat");
  w.Action("actFileNew")->trigger();
  Stroke(w.Painter(), {{10, 10}, {60, 10}});
  w.Action("actEditCopy")->trigger();
  // 700 by 500 is the page size of a new page when the properties answers give only a title. (30,
  // 10) lies on the stroke, and (30, 30) is blank paper.
  const QImage copied = QApplication::clipboard()->image();
  QCOMPARE(copied.size(), QSize(700, 500));
  QCOMPARE(QColor(copied.pixel(30, 10)), QColor(Qt::black));
  QCOMPARE(QColor(copied.pixel(30, 30)), QColor(Qt::white));
  // A never-saved page proposes its title; the file is a 1-bit bitmap with the stroke.
  const std::string bmp = folder.Std("export/boat.bmp");
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(bmp));
  w.Action("actFileExportBmp")->trigger();
  // A page never saved proposes its title with the export extension.
  QCOMPARE(folder.Dialogs->LastFileRequest().FileName, QString("Boat.bmp"));
  // The filter given to the file request also lists the upper-case extension.
  QCOMPARE(QtNameFilters(folder.Dialogs->LastFileRequest().Filter),
           QStringList{"Bitmap (*.bmp *.BMP)"});
  const QImage written(QString::fromStdString(bmp));
  // The exported bitmap has a depth of 1 and keeps the stroke.
  QCOMPARE(written.depth(), 1);
  QCOMPARE(QColor(written.pixel(30, 10)), QColor(Qt::black));
  // Still editing, history untouched.
  QVERIFY(w.Editing());
  QVERIFY(w.Painter().CanUndo());
  QVERIFY(w.Modified());
  folder.Dialogs->ExpectSaveFile(QString::fromStdString(folder.Std("export/boat.gif")));
  w.Action("actFileExportGif")->trigger();
  // The GIF export proposes its name the same way and also keeps the stroke.
  QCOMPARE(folder.Dialogs->LastFileRequest().FileName, QString("Boat.gif"));
  QCOMPARE(QColor(QImage(QString::fromStdString(folder.Std("export/boat.gif"))).pixel(30, 10)),
           QColor(Qt::black));
  KEEPER_VERIFY_DIALOGS(folder);
}

void TestHuekeeper::welcomePanelAndHelp() {
  TKeeperFolder folder;
  TfrmParent w;
  w.show();
  // With no page open, the welcome panel is shown at start-up, and actHelpStart is checked to
  // match.
  QVERIFY(w.WelcomeShown());
  QVERIFY(w.WelcomeView().toPlainText().contains("Welcome, parents"));
  QVERIFY(w.Action("actHelpStart")->isChecked());
  // Triggering the checked command hides the panel.
  w.Action("actHelpStart")->trigger();
  QVERIFY(!w.WelcomeShown());
  // No help address: Help shows the parents' guide instead of asking.
  w.Action("actHelpHelp")->trigger();
  QVERIFY(w.WelcomeShown());
  // An empty web address leaves its command off; a given one stays on.
  QVERIFY(!w.Action("actHelpDownloadPics")->isEnabled());
  w.actmUpdate();
  QVERIFY(!w.Action("actHelpDownloadPics")->isEnabled());
  QVERIFY(w.Action("actHelpWebsite")->isEnabled());
  // The status bar's sbInfo label begins with the version text.
  QVERIFY(w.statusBar()->findChild<QLabel*>("sbInfo")->text().startsWith("Version 3."));
  // A picture hides the panel.
  w.OpenPage(folder.WritePage("catalog/moon.wbx", "Moon"));
  QVERIFY(!w.WelcomeShown());
  KEEPER_VERIFY_DIALOGS(folder);
}

// The language chosen in the settings (here German, with the shipped language file) names the
// menus, the commands and the tool bar's hints; Qt's key names follow when its translations are
// installed (the build installs them). Going back to English removes the translations.
void TestHuekeeper::windowInTheChosenLanguage() {
  TKeeperFolder folder;
  // The language file is copied into the test folder, where the settings created from that folder
  // are read.
  std::filesystem::copy_file(std::filesystem::path(HUE_SOURCE_DIR) / "data" / "Huekeeper_de.ini",
                             folder.Std("Huekeeper_de.ini"));
  // The steps run in this order: store the choice, drop the current settings, recreate them from
  // the folder, then install the translation. Only windows built afterwards show the new language.
  const auto chooseLanguage = [&](const char* code) {
    IniSet().AppIni.WriteString("System", "Lang", code);
    FreeIniSet();
    CreateIniSet(folder.Std("Huekeeper"));
    InstallInterfaceTranslation();
  };
  chooseLanguage("de");
  {
    TfrmParent w;
    QCOMPARE(w.Menu("File")->title(), QStringLiteral("&Datei"));
    QCOMPARE(w.Action("actFileImport")->text(), QStringLiteral("&Importieren..."));
    QCOMPARE(w.Action("actOptionsTheme")->text(), QStringLiteral("&Thema wählen ..."));
    QCOMPARE(w.ToolBar().tbMarker->toolTip(), QStringLiteral("Zeichnen"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Malbuch: Werkzeuge für Eltern"));
    // Qt's own key names are translated as well, so Ctrl shows as Strg.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText),
             QStringLiteral("Strg+N"));
  }
  chooseLanguage("en");
  TfrmParent w;
  QCOMPARE(w.Menu("File")->title(), QStringLiteral("&File"));
  // Back in English, the key name returns to Ctrl, showing that the translations were removed.
  QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText),
           QStringLiteral("Ctrl+N"));
  KEEPER_VERIFY_DIALOGS(folder);
}

HUE_TEST_MAIN(TestHuekeeper)
#include "tst_huekeeper.moc"
