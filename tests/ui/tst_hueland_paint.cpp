// The coloring window's pages and commands on a small theme and catalog made by the test: the
// deferred start-up and the remembered page, page turning with wrapping, missing pages, the page
// layout and zoom, and the shipped default theme.
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <fstream>

#include "PaintTestFolder.h"
#include "SafeTestMain.h"
#include "hueland/PageScrollBox.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "pages/FileLock.h"
#include "pages/ScreenMode.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

using namespace hue;
using namespace hue::test;

// Each private slot is a test that QtTest runs in the order it is declared. init runs before every
// test, and each _data slot fills the rows that its namesake then runs once per row.
class TstPaint : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void startupIsDeferred();
  void startupShowsRememberedPage_data();
  void startupShowsRememberedPage();
  void pageTurningWraps_data();
  void pageTurningWraps();
  void missingPage_data();
  void missingPage();
  void missingRememberedPageStillStarts();
  void unreadablePage_data();
  void unreadablePage();
  void emptyCatalogDoesNothing();
  void runOfMissingPagesIsOneTurn();
  void missingCatalogFolderChangesNothing();
  void catalogOnDiskWins();
  void unwritableCatalogGivesNoTechnicalBox();
  void brokenPageSaysWhich_data();
  void brokenPageSaysWhich();
  void emptyCatalogSaysSo_data();
  void emptyCatalogSaysSo();
  void zoomAndScrollBox_data();
  void zoomAndScrollBox();
  void zoomedPageMovesByRightDragAndShiftWheel();
  void newPageStartsAtNormalSizeFromTheTop();
  void chosenColourIsMarked();
  void minimizingTakesTheProgramAlong();
  void undo();
  void stopAsksFirst_data();
  void stopAsksFirst();
  void shippedThemeShowsFirstPage_data();
  void shippedThemeShowsFirstPage();

 private:
  // Made once in initTestCase and shared by every test; init rewrites its settings, pages and
  // catalog before each test, so no test sees another's changes.
  std::unique_ptr<TPaintFolder> folder_;
};

void TstPaint::initTestCase() {
  // The theme is written once; each test starts from fresh settings, pages and catalog.
  folder_ = std::make_unique<TPaintFolder>();
}

// Every test starts with three pages written in the order a, b, c and titled "Title a" to "Title
// c". The catalog names them in that order and no page is remembered.
void TstPaint::init() {
  folder_->Settings();
  for (const char* p : {"a.wbx", "b.wbx", "c.wbx"})
    folder_->Page(p, std::string("Title ") + p[0]);
  folder_->Catalog({"a.wbx", "b.wbx", "c.wbx"});
  folder_->Open();
  // With no remembered page, start-up shows index 0 unless a test sets a name again before it
  // starts the window.
  WBIni().SetCurrentPicture("");
}

// The window is built directly rather than through StartWindow, so its state can be checked before
// it becomes ready.
void TstPaint::startupIsDeferred() {
  TfrmPaint w(nullptr);
  // Constructed: no page, not ready, silent.
  QCOMPARE(w.PageIndex(), -1);
  QVERIFY(!w.Ready());
  QVERIFY(w.ScrollBox().isHidden());
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::ToolChange), 0);
  // QTRY_VERIFY keeps processing events until the window reports Ready or the timeout runs out.
  // Readiness therefore arrives through the event loop after construction, not inside the
  // constructor.
  QTRY_VERIFY(w.Ready());
  QCOMPARE(w.PageIndex(), 0);
  QVERIFY(!w.ScrollBox().isHidden());
  QCOMPARE(w.Painter().PaintMode(), pmFill);
  // Exactly one ToolChange sound: choosing the fill tool at start-up is heard once, after Ready.
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::ToolChange), 1);
  // Palette and page changes before Ready make no sound.
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::PageTurn), 0);
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::GetPaint), 0);
  // The start-up palette state is slot 0 painting red, with an empty dropper holding no colour.
  QCOMPARE(w.ColorSlot(), 0);
  QCOMPARE(w.Painter().PaintColor(), kRed);
  QCOMPARE(w.DropperLevel(), 0);
  QCOMPARE(w.DropperColor(), clNoColor);
  // By the time the window is ready, the global DialogOwner points at this window.
  QVERIFY(DialogOwner == &w);
  // The fill tool's hot spot is the active one.
  QVERIFY(w.HotSpots().ById(pcFill)->Active);
  // pcFill + 1 is only the neighbouring hot spot id, checked so that the fill spot is not the one
  // active spot merely because every spot is active.
  QVERIFY(!w.HotSpots().ById(pcFill + 1)->Active);
}

// Each row gives the remembered name and the index expected at start-up. "C.WBX" must still find
// c.wbx at index 2, so matching ignores letter case. An unknown name or an empty one falls back to
// index 0.
void TstPaint::startupShowsRememberedPage_data() {
  QTest::addColumn<QString>("remembered");
  QTest::addColumn<int>("shown");
  QTest::newRow("second") << "b.wbx" << 1;
  QTest::newRow("last, other letter case") << "C.WBX" << 2;
  QTest::newRow("not in the catalog") << "zebra.wbx" << 0;
  QTest::newRow("none") << "" << 0;
}

void TstPaint::startupShowsRememberedPage() {
  QFETCH(QString, remembered);
  QFETCH(int, shown);
  WBIni().SetCurrentPicture(remembered.toStdString());
  // StartWindow is used as returning a window that already shows its page: the checks follow at
  // once, with no waiting.
  auto w = folder_->StartWindow();
  QCOMPARE(w->PageIndex(), shown);
  // For shown = 2 this expects 'a' + 2 = 'c', so "Title c". The author line is expected to be
  // "Author of " followed by that title.
  QCOMPARE(w->TitleArea().Text, "Title " + std::string(1, char('a' + shown)));
  QCOMPARE(w->AuthorArea().Text, "Author of Title " + std::string(1, char('a' + shown)));
}

// There are three pages, so turning wraps. From 2, Page Down gives (2 + 1) mod 3 = 0, and from 0,
// Page Up gives 2. The hot spot rows repeat the cases for NextPic and PrevPic.
void TstPaint::pageTurningWraps_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("expected");
  QTest::newRow("Page Down on the last") << 2 << "PgDn" << 0;
  QTest::newRow("Page Up on the first") << 0 << "PgUp" << 2;
  QTest::newRow("Page Down in the middle") << 1 << "PgDn" << 2;
  QTest::newRow("NextPic on the last") << 2 << "NextPic" << 0;
  QTest::newRow("PrevPic on the first") << 0 << "PrevPic" << 2;
  QTest::newRow("PrevPic in the middle") << 1 << "PrevPic" << 0;
}

void TstPaint::pageTurningWraps() {
  QFETCH(int, start);
  QFETCH(QString, how);
  QFETCH(int, expected);
  auto w = folder_->StartWindow();
  w->GoToPage(start);
  // The count is taken after GoToPage, so the jump to the start page is not counted and exactly
  // one turn sound must follow the key or click.
  const int turns = w->Sounds().PlayCount(TSoundEffect::PageTurn);
  // Keys reach the window through keyClick, while NextPic and PrevPic go through hot spot clicks,
  // so both ways of turning are covered.
  if (how == "PgDn")
    QTest::keyClick(w.get(), Qt::Key_PageDown);
  else if (how == "PgUp")
    QTest::keyClick(w.get(), Qt::Key_PageUp);
  else
    w->HotSpotClick(*w->HotSpots().ById(how == "NextPic" ? pcNextPic : pcPrevPic));
  QCOMPARE(w->PageIndex(), expected);
  QCOMPARE(w->Graphic().Title(), "Title " + std::string(1, char('a' + expected)));
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::PageTurn), turns + 1);
  // A page just turned to has nothing to undo and no paint change.
  QCOMPARE(w->Painter().CanUndo(), false);
  QVERIFY(!w->PaintChanged());
}

// Each row names the file deleted, the start index, the key, and the index and title expected once
// the catalog has shrunk to two. Removing b and pressing Page Down from a lands on c, now index 1.
// With c removed, Page Down from b and Page Up from a both end on b, index 1 of [a, b].
void TstPaint::missingPage_data() {
  QTest::addColumn<QString>("missing");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("shown");
  QTest::addColumn<QString>("title");
  QTest::newRow("second of three, Page Down")
      << "b.wbx" << 0 << int(Qt::Key_PageDown) << 1 << "Title c";
  QTest::newRow("last of three, Page Down")
      << "c.wbx" << 1 << int(Qt::Key_PageDown) << 1 << "Title b";
  QTest::newRow("last of three, Page Up from the first")
      << "c.wbx" << 0 << int(Qt::Key_PageUp) << 1 << "Title b";
}

void TstPaint::missingPage() {
  QFETCH(QString, missing);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, shown);
  QFETCH(QString, title);
  auto w = folder_->StartWindow();
  w->GoToPage(from);
  // The file is deleted after the window has shown its page, so the loss is only found on the
  // turn. CatalogFolder ends in a separator, as this plain concatenation relies on.
  QVERIFY(QFile::remove(QString::fromStdString(folder_->CatalogFolder()) + missing));
  // The answerer is made after StartWindow, so only boxes raised by the turn are recorded.
  TBoxAnswerer boxes;
  QTest::keyClick(w.get(), Qt::Key(key));
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QCOMPARE(boxes.Boxes[0].Title, std::string("Missing"));
  QCOMPARE(boxes.Boxes[0].Prompt, "Page " + missing.toStdString() + " is gone");
  std::vector<std::string> rest = {"a.wbx", "b.wbx", "c.wbx"};
  // std::erase removes the deleted name, leaving the catalog expected both in the window and on
  // disk.
  std::erase(rest, missing.toStdString());
  QCOMPARE(w->CatalogList(), rest);
  QCOMPARE(folder_->StoredCatalog(), rest);  // for good
  QCOMPARE(w->PageIndex(), shown);
  QCOMPARE(w->TitleArea().Text, title.toStdString());
  QVERIFY(!w->ScrollBox().isHidden());
  // The window goes on working.
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  // Two pages are left, so the next turn goes to (shown + 1) mod 2; from index 1 it wraps to 0.
  QCOMPARE(w->PageIndex(), (shown + 1) % 2);
}

// The remembered page is deleted before start-up. The answerer is made first so that the start-up
// box is caught, and the window must still come up ready on c, now index 1 of [a, c].
void TstPaint::missingRememberedPageStillStarts() {
  WBIni().SetCurrentPicture("b.wbx");
  QVERIFY(QFile::remove(QString::fromStdString(folder_->CatalogFolder()) + "b.wbx"));
  TBoxAnswerer boxes;
  auto w = folder_->StartWindow();
  QVERIFY(w->Ready());
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QCOMPARE(w->PageIndex(), 1);
  QCOMPARE(w->Graphic().Title(), std::string("Title c"));
  QCOMPARE(w->Painter().PaintMode(), pmFill);
  QVERIFY(w->HotSpots().ById(pcFill)->Active);
}

void TstPaint::unreadablePage_data() {
  QTest::addColumn<bool>("remembered");
  QTest::newRow("the remembered page at start-up") << true;
  QTest::newRow("Page Down onto it") << false;
}

void TstPaint::unreadablePage() {
  // The page file is there but is no page: the child is told in one themed box which page it
  // is, the next good page is shown, and the window is ready, with its tool, and goes on. No
  // technical box is shown.
  QFETCH(bool, remembered);
  // The stream is a temporary, so the text is written and the file closed by the end of this
  // statement. b.wbx then exists but holds no page.
  std::ofstream(folder_->CatalogFolder() + "b.wbx", std::ios::binary) << "not a page";
  if (remembered) WBIni().SetCurrentPicture("b.wbx");
  std::vector<std::string> reports;
  // The same recorder feeds both the application report hook and the show-error hook. Any
  // technical message from either path lands in reports, which must stay empty.
  const auto record = [&](const std::string& text) { reports.push_back(text); };
  const auto old = TSafeApplication::SetReportHook(record);
  const auto oldShow = SetShowErrorHook(record);
  TBoxAnswerer boxes;
  auto w = folder_->StartWindow();
  if (!remembered) QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(reports, std::vector<std::string>());
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  // Index 2 shows that the unreadable page stays in the catalog, unlike a missing file, whose
  // removal would have made c index 1.
  QCOMPARE(w->PageIndex(), 2);
  QCOMPARE(w->Graphic().Title(), std::string("Title c"));
  QVERIFY(!w->ScrollBox().isHidden());
  QCOMPARE(w->Painter().PaintMode(), pmFill);
  QVERIFY(w->HotSpots().ById(pcFill)->Active);
  // Ready: a new colour is heard, and the next page is shown.
  const int paints = w->Sounds().PlayCount(TSoundEffect::GetPaint);
  // The Period key takes the next colour. Its GetPaint sound is only heard once the window is
  // ready, which proves start-up finished despite the bad page.
  QTest::keyClick(w.get(), Qt::Key_Period);
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::GetPaint), paints + 1);
  // Page Down from c, the last page, wraps to a.
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(w->Graphic().Title(), std::string("Title a"));
  QVERIFY(!w->ScrollBox().isHidden());
  // The previous hooks are put back so that later tests report as before.
  TSafeApplication::SetReportHook(old);
  SetShowErrorHook(oldShow);
  QCOMPARE(reports, std::vector<std::string>());
}

void TstPaint::emptyCatalogDoesNothing() {
  // The catalog names only a file that was never written, so start-up finds nothing to show.
  folder_->Catalog({"gone.wbx"});
  TBoxAnswerer boxes;
  auto w = folder_->StartWindow();
  // The only page was missing: reported once, the catalog is empty, nothing is shown.
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QVERIFY(w->CatalogList().empty());
  QVERIFY(folder_->StoredCatalog().empty());
  QCOMPARE(w->PageIndex(), -1);
  QVERIFY(w->ScrollBox().isHidden());
  QCOMPARE(w->TitleArea().Text, std::string());
  const int turns = w->Sounds().PlayCount(TSoundEffect::PageTurn);
  // Neither key nor the NextPic hot spot may turn, make a sound or raise another box while the
  // catalog is empty.
  for (int key : {Qt::Key_PageDown, Qt::Key_PageUp})
    QTest::keyClick(w.get(), Qt::Key(key));
  w->HotSpotClick(*w->HotSpots().ById(pcNextPic));
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::PageTurn), turns);
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QCOMPARE(w->PageIndex(), -1);
}

void TstPaint::runOfMissingPagesIsOneTurn() {
  // Each missing page used to start the next turn from inside its own message: a long run of
  // them nested one box and one turn per page.
  std::vector<std::string> entries = {"a.wbx"};
  // 300 missing names sit between a and c, and a single Page Down from a must pass them all.
  for (int i = 0; i < 300; ++i)
    entries.push_back("gone" + std::to_string(i) + ".wbx");
  entries.push_back("c.wbx");
  folder_->Catalog(entries);
  auto w = folder_->StartWindow();
  // Made after start-up so that only the box from the turn is counted; start-up itself showed a at
  // index 0.
  TBoxAnswerer boxes;
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QVERIFY(boxes.Boxes[0].Prompt.starts_with("Pages gone0.wbx, gone1.wbx"));
  // The prompt names gone0 and gone1 first and ends by counting 294 more, so of the 300 missing
  // pages six are named and the other 294 (300 - 6) are only counted.
  QVERIFY(boxes.Boxes[0].Prompt.ends_with("(+294) are gone"));
  QCOMPARE(w->Graphic().Title(), std::string("Title c"));
  QCOMPARE(w->CatalogList(), (std::vector<std::string>{"a.wbx", "c.wbx"}));
  QCOMPARE(folder_->StoredCatalog(), (std::vector<std::string>{"a.wbx", "c.wbx"}));
}

void TstPaint::missingCatalogFolderChangesNothing() {
  const QString catalog = QString::fromStdString(folder_->CatalogFolder());
  // chopped(1) drops the trailing separator, so the rename moves the folder itself to a sibling
  // named "-moved".
  const QString moved = catalog.chopped(1) + "-moved";
  QVERIFY(QDir().rename(catalog, moved));
  TBoxAnswerer boxes;
  auto w = folder_->StartWindow();
  // One clear message, no page, and the stored catalog as it was.
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  // 11 is the length of "No folder" (9) plus CR and LF (2), so only the first line of the prompt
  // is compared.
  QCOMPARE(boxes.Boxes[0].Prompt.substr(0, 11), std::string("No folder\r\n"));
  QVERIFY(w->ScrollBox().isHidden());
  const std::vector<std::string> all = {"a.wbx", "b.wbx", "c.wbx"};
  QCOMPARE(w->CatalogList(), all);
  // An absent folder is not taken to mean that every page is gone: neither the window's list nor
  // the stored catalog loses an entry.
  QCOMPARE(folder_->StoredCatalog(), all);
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  // Each turn while the folder is away raises one more box and still leaves the stored catalog
  // alone.
  QCOMPARE(boxes.Boxes.size(), size_t(2));
  QCOMPARE(folder_->StoredCatalog(), all);
  // The folder comes back: the book is whole again.
  QVERIFY(QDir().rename(moved, catalog));
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  // Once the folder is back, the turn succeeds without a further box and the page box shows again.
  QCOMPARE(boxes.Boxes.size(), size_t(2));
  QVERIFY(!w->ScrollBox().isHidden());
  QCOMPARE(w->Graphic().Title(), std::string("Title c"));
}

void TstPaint::catalogOnDiskWins() {
  auto w = folder_->StartWindow();
  // Meanwhile the parent adds a page and a hand-written line, and a page file goes.
  folder_->Page("d.wbx", "Title d");
  folder_->Catalog({"a.wbx", "b.wbx", "c.wbx", "d.wbx", "sub/e.wbx"});
  QVERIFY(QFile::remove(QString::fromStdString(folder_->CatalogFolder()) + "b.wbx"));
  TBoxAnswerer boxes;
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  // b is dropped as gone and d is taken up, while sub/e.wbx is left out of the list the window
  // keeps.
  QCOMPARE(folder_->StoredCatalog(), (std::vector<std::string>{"a.wbx", "c.wbx", "d.wbx"}));
  // The line naming sub/e.wbx is still in the catalog file's text after the rewrite, even though
  // it is not in the stored list.
  QVERIFY(WBIni().CatalogFile().ReadText().Find("Catalog", "sub/e.wbx").has_value());
}

void TstPaint::unwritableCatalogGivesNoTechnicalBox() {
  // The catalog's lock cannot be made (as with a read-only program folder): the missing page is
  // still reported in the friendly way, once, and the rest of the book goes on.
  const std::filesystem::path lock = TFileLock::LockFileOf(WBIni().CatalogFile().FileName());
  // A directory made where the lock file would go stops the lock from being created as a file. Any
  // old lock is removed first so that the directory can be made.
  std::filesystem::remove(lock);
  std::filesystem::create_directories(lock);
  QVERIFY(QFile::remove(QString::fromStdString(folder_->CatalogFolder()) + "b.wbx"));
  std::vector<std::string> shown;
  const auto previous = SetShowErrorHook([&](const std::string& t) { shown.push_back(t); });
  TBoxAnswerer boxes;
  WBIni().SetCurrentPicture("b.wbx");
  auto w = folder_->StartWindow();
  // The hook is restored straight after start-up, so only start-up messages are watched, and the
  // lock directory is removed so that later tests can lock the catalog.
  SetShowErrorHook(previous);
  std::filesystem::remove(lock);
  QCOMPARE(shown, std::vector<std::string>());
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QCOMPARE(boxes.Boxes[0].Prompt, std::string("Page b.wbx is gone"));
  QCOMPARE(w->Graphic().Title(), std::string("Title c"));
  // The catalog could not be rewritten without its lock, so b stays listed even though the window
  // moved on to c.
  QCOMPARE(folder_->StoredCatalog(), (std::vector<std::string>{"a.wbx", "b.wbx", "c.wbx"}));
}

// Each row gives the damage, the key, the name the box must give and the title shown after. A junk
// file has no readable title, so it is named by its file name; cut and oversized pages are named
// by "Title b". Page Up from c passes b to a.
void TstPaint::brokenPageSaysWhich_data() {
  QTest::addColumn<QString>("damage");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("named");
  QTest::addColumn<QString>("shown");
  QTest::newRow("picture cut off, Page Down") << "cut" << int(Qt::Key_PageDown) << "Title b"
                                              << "Title c";
  QTest::newRow("picture cut off, Page Up") << "cut" << int(Qt::Key_PageUp) << "Title b"
                                            << "Title a";
  QTest::newRow("not a page at all") << "junk" << int(Qt::Key_PageDown) << "b.wbx"
                                     << "Title c";
  QTest::newRow("picture too large for a page") << "huge" << int(Qt::Key_PageDown) << "Title b"
                                                << "Title c";
}

void TstPaint::brokenPageSaysWhich() {
  QFETCH(QString, damage);
  QFETCH(int, key);
  QFETCH(QString, named);
  QFETCH(QString, shown);
  const std::string file = folder_->CatalogFolder() + "b.wbx";
  if (damage == "cut") {
    // The whole file is read, capped at kMaxPageFileBytes, and written back without its last 12
    // bytes.
    const auto bytes = ReadFileBytes(file, kMaxPageFileBytes);
    WriteFileAtomic(file, bytes.data(), bytes.size() - 12);
  } else if (damage == "junk") {
    WriteFileAtomic(file, std::string("this is no coloring page at all"));
  } else {
    // The picture is 9000 by 2 with 18000 = 9000 × 2 indices, all set to palette entry 1. It is
    // saved with a title as a well-formed page whose picture is too large.
    TWBGraphic g;
    TGifPicture huge;
    huge.Width = 9000;
    huge.Height = 2;
    huge.Palette = {0, 0xFFFFFF};
    huge.Indices.assign(18000, 1);
    g.AssignPicture(huge);
    g.SetTitle("Title b");
    g.SaveToFile(file);
  }
  // Start-up shows the page before b in the direction of the key, a for Page Down and c for Page
  // Up, so the one key lands on b.
  WBIni().SetCurrentPicture(key == Qt::Key_PageDown ? "a.wbx" : "c.wbx");
  auto w = folder_->StartWindow();
  std::vector<std::string> technical;
  const auto previous = SetShowErrorHook([&](const std::string& t) { technical.push_back(t); });
  TBoxAnswerer boxes;
  QTest::keyClick(w.get(), Qt::Key(key));
  SetShowErrorHook(previous);
  QCOMPARE(technical, std::vector<std::string>());
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  const std::string prompt = boxes.Boxes[0].Prompt;
  // The prompt must begin with "Torn", CR LF, the name and CR LF. QVERIFY2 prints the whole prompt
  // if this fails.
  QVERIFY2(prompt.starts_with("Torn\r\n" + named.toStdString() + "\r\n"), prompt.c_str());
  QVERIFY2(prompt.find("b.wbx") != std::string::npos, prompt.c_str());  // the detail names it
  QCOMPARE(w->Graphic().Title(), shown.toStdString());
  QVERIFY(!w->ScrollBox().isHidden());
  // A damaged page stays in the catalog for the parent to mend.
  QCOMPARE(folder_->StoredCatalog(), (std::vector<std::string>{"a.wbx", "b.wbx", "c.wbx"}));
}

void TstPaint::emptyCatalogSaysSo_data() {
  QTest::addColumn<bool>("tooLarge");
  QTest::newRow("empty") << false;
  QTest::newRow("catalog file too large") << true;
}

void TstPaint::emptyCatalogSaysSo() {
  QFETCH(bool, tooLarge);
  // An empty catalog is written. For the too-large row it is then overwritten by text that names
  // a.wbx but is padded to 100 bytes past kMaxSettingsFileBytes.
  folder_->Catalog({});
  if (tooLarge) {
    std::string text = "[Catalog]\r\na.wbx=\r\n";
    text.resize(kMaxSettingsFileBytes + 100, ';');
    WriteFileAtomic(WBIni().CatalogFile().FileName(), text);
  }
  TBoxAnswerer boxes;
  auto w = folder_->StartWindow();
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  // The too-large case must say "No pages", then CR LF and a quote opening a detail that mentions
  // the size. The empty case must say exactly "No pages".
  if (tooLarge)
    QVERIFY2(boxes.Boxes[0].Prompt.starts_with("No pages\r\n\"") &&
                 boxes.Boxes[0].Prompt.find("too large") != std::string::npos,
             boxes.Boxes[0].Prompt.c_str());
  else
    QCOMPARE(boxes.Boxes[0].Prompt, std::string("No pages"));
  QVERIFY(w->ScrollBox().isHidden());
  // The page information says there is no page; saving does nothing.
  QTest::keyClick(w.get(), Qt::Key_F2);
  QCOMPARE(boxes.Boxes.size(), size_t(2));
  QCOMPARE(boxes.Boxes[1].Prompt, std::string("No page"));
}

void TstPaint::zoomAndScrollBox_data() {
  QTest::addColumn<QString>("steps");  // "+" zoom in, "-" zoom out
  QTest::addColumn<int>("scale");
  QTest::addColumn<QRect>("box");  // theme client coordinates
  QTest::addColumn<bool>("bars");
  // The theme's page area, converted from its rectangle to a QRect.
  const QRect pageArea(kPageArea.Left, kPageArea.Top, kPageArea.Width(), kPageArea.Height());
  // 60 x 40 centred in 100 x 80.
  const QRect small(70, 60, 60, 40);
  QTest::newRow("start") << "" << 1 << small << false;
  QTest::newRow("out at 1") << "-" << 1 << small << false;
  // At scale 2 the 60 by 40 page becomes 120 by 80, wider than the 100-wide area, so the box fills
  // the area and bars appear.
  QTest::newRow("in: 120 x 80 fills the area") << "+" << 2 << pageArea << true;
  // Each zoom-in doubles the scale, 1, 2, 4, 8, so three steps reach 8 and a fourth stays at 8,
  // just as a zoom-out at 1 stays at 1.
  QTest::newRow("in to 8") << "+++" << 8 << pageArea << true;
  QTest::newRow("in at 8") << "++++" << 8 << pageArea << true;
  QTest::newRow("in and out") << "+-" << 1 << small << false;
}

void TstPaint::zoomAndScrollBox() {
  QFETCH(QString, steps);
  QFETCH(int, scale);
  QFETCH(QRect, box);
  QFETCH(bool, bars);
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // Every character of steps is one hot spot click: "+" zooms in and any other character zooms
  // out.
  for (QChar c : steps)
    w->HotSpotClick(*w->HotSpots().ById(c == '+' ? pcZoomIn : pcZoomOut));
  QCOMPARE(w->Painter().Scale(), scale);
  // Subtracting ContentOrigin brings the box into the theme's client coordinates used by the rows.
  QCOMPARE(w->ScrollBox().geometry().translated(-w->ContentOrigin()), box);
  // QTRY_COMPARE waits for the bars' visibility to settle after layout; the vertical bar is then
  // checked once.
  QTRY_COMPARE(w->ScrollBox().horizontalScrollBar()->isVisible(), bars);
  QCOMPARE(w->ScrollBox().verticalScrollBar()->isVisible(), bars);
  // A maximum above 0 shows that the bars really scroll rather than being merely visible.
  if (bars) QCOMPARE(w->ScrollBox().horizontalScrollBar()->maximum() > 0, true);
}

namespace {

// Sends a mouse event straight to the widget, without queueing, at a local point and its global
// position. button is the one that changed and held is the set held down afterwards.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QPoint at) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// Zoomed in, the bars are as wide as the theme says, the right button drags the page along
// without colouring, and Shift with the wheel scrolls sideways; at normal size the right button
// colours as before.
void TstPaint::zoomedPageMovesByRightDragAndShiftWheel() {
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QWidget* page = &w->PainterWidget();
  // At normal size a right click at (5, 5) still paints; the change is undone so that the zoomed
  // checks start clean.
  SendMouse(page, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {5, 5});
  SendMouse(page, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {5, 5});
  QVERIFY(w->PaintChanged());
  w->Painter().Undo();
  // Three zoom-ins reach scale 8, large enough for both bars to show.
  for (int i = 0; i < 3; ++i)
    w->ZoomIn();
  QScrollBar& across = *w->ScrollBox().horizontalScrollBar();
  QScrollBar& down = *w->ScrollBox().verticalScrollBar();
  QTRY_VERIFY(down.isVisible());
  QCOMPARE(down.width(), w->PageBox().BarSizes().VertWidth);
  QCOMPARE(across.height(), w->PageBox().BarSizes().HorzHeight);
  const int x0 = across.value(), y0 = down.value();
  const QPoint at = page->mapFrom(w->ScrollBox().viewport(), QPoint(40, 30));
  // At scale 8 each image pixel covers 8 widget pixels, so dividing by 8 gives the image point
  // under the cursor.
  const TColor before = w->Painter().ColorAt({(at.x()) / 8, at.y() / 8});
  SendMouse(page, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
  QVERIFY(w->PageBox().Panning());
  // Moving the cursor by (-12, -7) with the right button held drags the page, which must raise the
  // scroll values by 12 and 7.
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, at - QPoint(12, 7));
  SendMouse(page, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at - QPoint(12, 7));
  QVERIFY(!w->PageBox().Panning());
  QCOMPARE(across.value(), x0 + 12);
  QCOMPARE(down.value(), y0 + 7);
  // The colour under the cursor is unchanged, so the drag did not paint.
  QCOMPARE(w->Painter().ColorAt({at.x() / 8, at.y() / 8}), before);
  // One wheel notch (-120) with Shift held must scroll sideways, moving the horizontal bar further
  // while the vertical value stays put.
  QWheelEvent wheel(QPointF(10, 10),
                    QPointF(w->ScrollBox().viewport()->mapToGlobal(QPoint(10, 10))), {}, {0, -120},
                    Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->ScrollBox().viewport(), &wheel);
  QVERIFY(across.value() > x0 + 12);
  QCOMPARE(down.value(), y0 + 7);
}

void TstPaint::newPageStartsAtNormalSizeFromTheTop() {
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // Scale 8 gives both bars room to move.
  for (int i = 0; i < 3; ++i)
    w->ZoomIn();
  QScrollBar& down = *w->ScrollBox().verticalScrollBar();
  QScrollBar& across = *w->ScrollBox().horizontalScrollBar();
  down.setValue(down.maximum());
  across.setValue(across.maximum());
  QVERIFY(down.value() > 0 && across.value() > 0);
  // Turning to the next page must reset the scale to 1 and both scroll values to 0, after which
  // the bars hide.
  w->MovePage(1);
  QCOMPARE(w->Painter().Scale(), 1);
  QCOMPARE(down.value(), 0);
  QCOMPARE(across.value(), 0);
  QTRY_VERIFY(!across.isVisible());
  QVERIFY(!down.isVisible());
}

// The drop or dish in use is ringed, and the ring follows the keys and the clicks.
void TstPaint::chosenColourIsMarked() {
  auto w = folder_->StartWindow();
  QCOMPARE(w->Palette().MarkedBlob(), 0);
  // Period moves the ring from drop 0 to drop 1, and clicking drop 0 moves it back.
  QTest::keyClick(w.get(), Qt::Key_Period);
  QCOMPARE(w->Palette().MarkedBlob(), 1);
  w->PaletteClickIndex(0);
  QCOMPARE(w->Palette().MarkedBlob(), 0);
  QTest::keyClick(w.get(), Qt::Key_Comma);  // back past the empty mixer to the last drop
  // Comma from drop 0 wraps to the last drop, PalSize() - 1, and no mixer dish is ringed (-1).
  QCOMPARE(w->Palette().MarkedBlob(), w->PalSize() - 1);
  QCOMPARE(w->Mixer().MarkedBlob(), -1);
  // A mixed colour taken up with the brush: the dish is ringed and the drops are not.
  w->Coloring().SetMixerColor(0, kRed);
  w->MixerClickIndex(0);
  QCOMPARE(w->Mixer().MarkedBlob(), 0);
  QCOMPARE(w->Palette().MarkedBlob(), -1);
  // Washed out with the tap: no dish holds the paint any more.
  w->Painter().SetPaintMode(pmTap);
  w->MixerClickIndex(0);
  QCOMPARE(w->Mixer().MarkedBlob(), -1);
}

// Minimized, the coloring window takes the program's other windows along (not its tooltip), and
// brings them back when it comes back.
void TstPaint::minimizingTakesTheProgramAlong() {
  // A plain top-level widget serves as another window of the program, which must follow the
  // coloring window into and out of the minimized state.
  QWidget start;
  start.show();
  QVERIFY(QTest::qWaitForWindowExposed(&start));
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  w->showMinimized();
  QTRY_VERIFY(start.isMinimized());
  w->showNormal();
  QTRY_VERIFY(!start.isMinimized());
  QVERIFY(start.isVisible());
}

void TstPaint::undo() {
  auto w = folder_->StartWindow();
  // Nothing to undo: no sound.
  QTest::keyClick(w.get(), Qt::Key_Escape);
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::Undo), 0);
  // The fill paints with the start-up colour, red, as checked just below.
  w->Painter().ClickAt({5, 5});  // a fill
  QCOMPARE(w->Painter().ColorAt({5, 5}), kRed);
  QVERIFY(w->PaintChanged());
  QVERIFY(!w->OutlineChanged());
  // The undo hot spot restores white and plays its sound once; the outline is then expected to
  // count as changed.
  w->HotSpotClick(*w->HotSpots().ById(pcUndo));
  QCOMPARE(w->Painter().ColorAt({5, 5}), kWhite);
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::Undo), 1);
  QVERIFY(w->OutlineChanged());
}

void TstPaint::stopAsksFirst_data() {
  // Each row gives the answer to the close question and whether the window must then have closed.
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closed");
  QTest::newRow("No: nothing changes") << int(mrNo) << false;
  QTest::newRow("Yes: the page is remembered") << int(mrYes) << true;
}

void TstPaint::stopAsksFirst() {
  QFETCH(int, answer);
  QFETCH(bool, closed);
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // Page c, index 2, is the one that must be remembered if the answer is yes.
  w->GoToPage(2);
  TBoxAnswerer boxes;
  // CloseAnswer is the reply given to the one question asked.
  boxes.CloseAnswer = answer;
  w->HotSpotClick(*w->HotSpots().ById(pcStop));
  QCOMPARE(boxes.Questions, 1);
  QCOMPARE(w->isVisible(), !closed);
  // With No, the remembered page stays the empty one set by init; with Yes it becomes c.wbx.
  QCOMPARE(WBIni().CurrentPicture(), closed ? std::string("c.wbx") : std::string());
  QCOMPARE(boxes.Boxes.size(), size_t(closed ? 1 : 0));  // the closing box
}

void TstPaint::shippedThemeShowsFirstPage_data() {
  QTest::addColumn<QByteArray>("locale");
  QTest::addColumn<QString>("lang");
  QTest::newRow("no language asked for") << QByteArray("C") << "en";
  QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "de";
  QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << "fr";
  QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << "es";
}

void TstPaint::shippedThemeShowsFirstPage() {
  QFETCH(QByteArray, locale);
  QFETCH(QString, lang);
  // The real program folder beside the built programs, with the user's folders of the test, in
  // the language of the locale.
  FreeWBIni();
  // All four variables are cleared except LC_ALL, which gets the row's locale, so the locale alone
  // decides the language; "C" must give "en". The old values are saved to be put back after
  // loading.
  const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<QByteArray> saved;
  for (const char* v : vars) {
    saved.push_back(qgetenv(v));
    qputenv(v, v == std::string("LC_ALL") ? locale : QByteArray());
  }
  // The theme variant is chosen for the screen.
  const auto oldScreen = SetScreenModeHook([] { return TScreenMode{1366, 768, 24, 60}; });
  CreateIniSet(std::string(HUE_PROGRAM_DIR) + "/Hueland");
  SetScreenModeHook(oldScreen);
  for (size_t i = 0; i < saved.size(); ++i)
    qputenv(vars[i], saved[i]);
  QCOMPARE(IniSet().Lang, lang.toStdString());
  std::vector<std::string> catalog;
  // The shipped catalog must list at least one page, and the window must open on the first of
  // them.
  WBIni().ReadCatalog(catalog);
  QVERIFY(!catalog.empty());
  auto w = folder_->StartWindow();
  QCOMPARE(w->PageIndex(), 0);
  QVERIFY(!w->Graphic().Title().empty());
  QCOMPARE(w->TitleArea().Text, w->Graphic().Title());
  // The shipped sample page speaks the language: its title and author are the language file's.
  const TIniFile texts(std::string(HUE_PROGRAM_DIR) + "/Hueland_" + lang.toStdString() + ".ini");
  QCOMPARE(w->TitleArea().Text, texts.ReadString("SamplePages", catalog[0], "?"));
  QCOMPARE(w->AuthorArea().Text, texts.ReadString("SamplePages", "Author", "?"));
  QVERIFY(w->Painter().ImageWidth() > 0);
  QVERIFY(!w->ScrollBox().isHidden());
  // The box lies inside the page area of the theme.
  const QRect box = w->ScrollBox().geometry().translated(-w->ContentOrigin());
  const TRect page = w->PageRect();
  // PageRect is converted to a QRect and must contain the whole box in client coordinates.
  QVERIFY(QRect(page.Left, page.Top, page.Width(), page.Height()).contains(box));
  QCOMPARE(w->Palettes().Count() > 0, true);
  QVERIFY(w->Palette().BlobColor(0) != clNoColor);
  // The program folder's settings loaded above are released at the end of the test.
  FreeIniSet();
}

HUE_TEST_MAIN(TstPaint)
#include "tst_hueland_paint.moc"
