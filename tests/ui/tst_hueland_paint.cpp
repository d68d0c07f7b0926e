// The coloring window's pages and commands on a small theme and catalog made by the test: the
// deferred start-up and the remembered page, page turning with wrapping, missing pages, the page
// layout and zoom, and the shipped default theme.
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <fstream>

#include "PaintTestFolder.h"
#include "SafeTestMain.h"
#include "imaging/ErrorReport.h"
#include "pages/ScreenMode.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

using namespace hue;
using namespace hue::test;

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
  void zoomAndScrollBox_data();
  void zoomAndScrollBox();
  void undo();
  void stopAsksFirst_data();
  void stopAsksFirst();
  void shippedThemeShowsFirstPage();

 private:
  std::unique_ptr<TPaintFolder> folder_;
};

void TstPaint::initTestCase() {
  // The theme is written once; each test starts from fresh settings, pages and catalog.
  folder_ = std::make_unique<TPaintFolder>();
}

void TstPaint::init() {
  folder_->Settings();
  for (const char* p : {"a.wbx", "b.wbx", "c.wbx"})
    folder_->Page(p, std::string("Title ") + p[0]);
  folder_->Catalog({"a.wbx", "b.wbx", "c.wbx"});
  folder_->Open();
  WBIni().SetCurrentPicture("");
}

void TstPaint::startupIsDeferred() {
  TfrmPaint w(nullptr);
  // Constructed: no page, not ready, silent.
  QCOMPARE(w.PageIndex(), -1);
  QVERIFY(!w.Ready());
  QVERIFY(w.ScrollBox().isHidden());
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::ToolChange), 0);
  QTRY_VERIFY(w.Ready());
  QCOMPARE(w.PageIndex(), 0);
  QVERIFY(!w.ScrollBox().isHidden());
  QCOMPARE(w.Painter().PaintMode(), pmFill);
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::ToolChange), 1);
  // Palette and page changes before Ready make no sound.
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::PageTurn), 0);
  QCOMPARE(w.Sounds().PlayCount(TSoundEffect::GetPaint), 0);
  QCOMPARE(w.ColorSlot(), 0);
  QCOMPARE(w.Painter().PaintColor(), kRed);
  QCOMPARE(w.DropperLevel(), 0);
  QCOMPARE(w.DropperColor(), clNoColor);
  QVERIFY(DialogOwner == &w);
  // The fill tool's hot spot is the active one.
  QVERIFY(w.HotSpots().ById(pcFill)->Active);
  QVERIFY(!w.HotSpots().ById(pcFill + 1)->Active);
}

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
  auto w = folder_->StartWindow();
  QCOMPARE(w->PageIndex(), shown);
  QCOMPARE(w->TitleArea().Text, "Title " + std::string(1, char('a' + shown)));
  QCOMPARE(w->AuthorArea().Text, "Author of Title " + std::string(1, char('a' + shown)));
}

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
  const int turns = w->Sounds().PlayCount(TSoundEffect::PageTurn);
  if (how == "PgDn")
    QTest::keyClick(w.get(), Qt::Key_PageDown);
  else if (how == "PgUp")
    QTest::keyClick(w.get(), Qt::Key_PageUp);
  else
    w->HotSpotClick(*w->HotSpots().ById(how == "NextPic" ? pcNextPic : pcPrevPic));
  QCOMPARE(w->PageIndex(), expected);
  QCOMPARE(w->Graphic().Title(), "Title " + std::string(1, char('a' + expected)));
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::PageTurn), turns + 1);
  QCOMPARE(w->Painter().CanUndo(), false);
  QVERIFY(!w->PaintChanged());
}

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
  QVERIFY(QFile::remove(QString::fromStdString(folder_->CatalogFolder()) + missing));
  TBoxAnswerer boxes;
  QTest::keyClick(w.get(), Qt::Key(key));
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QCOMPARE(boxes.Boxes[0].Title, std::string("Missing"));
  QCOMPARE(boxes.Boxes[0].Prompt, "Page " + missing.toStdString() + " is gone");
  std::vector<std::string> rest = {"a.wbx", "b.wbx", "c.wbx"};
  std::erase(rest, missing.toStdString());
  QCOMPARE(w->CatalogList(), rest);
  QCOMPARE(folder_->StoredCatalog(), rest);  // for good
  QCOMPARE(w->PageIndex(), shown);
  QCOMPARE(w->TitleArea().Text, title.toStdString());
  QVERIFY(!w->ScrollBox().isHidden());
  // The window goes on working.
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(w->PageIndex(), (shown + 1) % 2);
}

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
  // The page file is there but is no page: its error is shown once by the entry point that met
  // it, and the window is ready, with its tool, and goes on.
  QFETCH(bool, remembered);
  std::ofstream(folder_->CatalogFolder() + "b.wbx", std::ios::binary) << "not a page";
  if (remembered) WBIni().SetCurrentPicture("b.wbx");
  // Errors by message key and any other error: each is shown once, whichever way.
  std::vector<std::string> reports;
  const auto record = [&](const std::string& text) { reports.push_back(text); };
  const auto old = TSafeApplication::SetReportHook(record);
  const auto oldShow = SetShowErrorHook(record);
  auto w = folder_->StartWindow();
  if (!remembered) QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(reports.size(), size_t(1));
  QVERIFY(!reports[0].empty());
  QCOMPARE(w->PageIndex(), 1);
  QVERIFY(w->ScrollBox().isHidden());
  QCOMPARE(w->Painter().PaintMode(), pmFill);
  QVERIFY(w->HotSpots().ById(pcFill)->Active);
  // Ready: a new colour is heard, and the next page is shown.
  const int paints = w->Sounds().PlayCount(TSoundEffect::GetPaint);
  QTest::keyClick(w.get(), Qt::Key_Period);
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::GetPaint), paints + 1);
  QTest::keyClick(w.get(), Qt::Key_PageDown);
  QCOMPARE(w->Graphic().Title(), std::string("Title c"));
  QVERIFY(!w->ScrollBox().isHidden());
  TSafeApplication::SetReportHook(old);
  SetShowErrorHook(oldShow);
  QCOMPARE(reports.size(), size_t(1));
}

void TstPaint::emptyCatalogDoesNothing() {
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
  for (int key : {Qt::Key_PageDown, Qt::Key_PageUp})
    QTest::keyClick(w.get(), Qt::Key(key));
  w->HotSpotClick(*w->HotSpots().ById(pcNextPic));
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::PageTurn), turns);
  QCOMPARE(boxes.Boxes.size(), size_t(1));
  QCOMPARE(w->PageIndex(), -1);
}

void TstPaint::zoomAndScrollBox_data() {
  QTest::addColumn<QString>("steps");  // "+" zoom in, "-" zoom out
  QTest::addColumn<int>("scale");
  QTest::addColumn<QRect>("box");  // theme client coordinates
  QTest::addColumn<bool>("bars");
  const QRect pageArea(kPageArea.Left, kPageArea.Top, kPageArea.Width(), kPageArea.Height());
  // 60 x 40 centred in 100 x 80.
  const QRect small(70, 60, 60, 40);
  QTest::newRow("start") << "" << 1 << small << false;
  QTest::newRow("out at 1") << "-" << 1 << small << false;
  QTest::newRow("in: 120 x 80 fills the area") << "+" << 2 << pageArea << true;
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
  for (QChar c : steps)
    w->HotSpotClick(*w->HotSpots().ById(c == '+' ? pcZoomIn : pcZoomOut));
  QCOMPARE(w->Painter().Scale(), scale);
  QCOMPARE(w->ScrollBox().geometry().translated(-w->ContentOrigin()), box);
  QTRY_COMPARE(w->ScrollBox().horizontalScrollBar()->isVisible(), bars);
  QCOMPARE(w->ScrollBox().verticalScrollBar()->isVisible(), bars);
  if (bars) QCOMPARE(w->ScrollBox().horizontalScrollBar()->maximum() > 0, true);
}

void TstPaint::undo() {
  auto w = folder_->StartWindow();
  // Nothing to undo: no sound.
  QTest::keyClick(w.get(), Qt::Key_Escape);
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::Undo), 0);
  w->Painter().ClickAt({5, 5});  // a fill
  QCOMPARE(w->Painter().ColorAt({5, 5}), kRed);
  QVERIFY(w->PaintChanged());
  QVERIFY(!w->OutlineChanged());
  w->HotSpotClick(*w->HotSpots().ById(pcUndo));
  QCOMPARE(w->Painter().ColorAt({5, 5}), kWhite);
  QCOMPARE(w->Sounds().PlayCount(TSoundEffect::Undo), 1);
  QVERIFY(w->OutlineChanged());
}

void TstPaint::stopAsksFirst_data() {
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
  w->GoToPage(2);
  TBoxAnswerer boxes;
  boxes.CloseAnswer = answer;
  w->HotSpotClick(*w->HotSpots().ById(pcStop));
  QCOMPARE(boxes.Questions, 1);
  QCOMPARE(w->isVisible(), !closed);
  QCOMPARE(WBIni().CurrentPicture(), closed ? std::string("c.wbx") : std::string());
  QCOMPARE(boxes.Boxes.size(), size_t(closed ? 1 : 0));  // the closing box
}

void TstPaint::shippedThemeShowsFirstPage() {
  // The real program folder beside the built programs, with the user's folders of the test.
  FreeWBIni();
  // The theme variant is chosen for the screen.
  const auto oldScreen = SetScreenModeHook([] { return TScreenMode{1366, 768, 24, 60}; });
  CreateIniSet(std::string(HUE_PROGRAM_DIR) + "/Hueland");
  SetScreenModeHook(oldScreen);
  std::vector<std::string> catalog;
  WBIni().ReadCatalog(catalog);
  QVERIFY(!catalog.empty());
  auto w = folder_->StartWindow();
  QCOMPARE(w->PageIndex(), 0);
  QVERIFY(!w->Graphic().Title().empty());
  QCOMPARE(w->TitleArea().Text, w->Graphic().Title());
  QVERIFY(w->Painter().ImageWidth() > 0);
  QVERIFY(!w->ScrollBox().isHidden());
  // The box lies inside the page area of the theme.
  const QRect box = w->ScrollBox().geometry().translated(-w->ContentOrigin());
  const TRect page = w->PageRect();
  QVERIFY(QRect(page.Left, page.Top, page.Width(), page.Height()).contains(box));
  QCOMPARE(w->Palettes().Count() > 0, true);
  QVERIFY(w->Palette().BlobColor(0) != clNoColor);
  FreeIniSet();
}

HUE_TEST_MAIN(TstPaint)
#include "tst_hueland_paint.moc"
