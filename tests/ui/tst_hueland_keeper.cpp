// The coloring window's saving, printing and leaving on a small theme made by the test: numbered
// saved pictures and their pixels, the parents' password, the stay-colored files through page
// turns, closing and starting again, the close question, printing into a PDF file and the
// printing box. Every themed box is answered by a watcher that records what it showed.
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GfxTestTheme.h"
#include "SafeTestMain.h"
#include "hueland/CloseBox.h"
#include "hueland/InfoBox.h"
#include "hueland/PageKeeper.h"
#include "hueland/PasswordBox.h"
#include "imaging/FileIO.h"
#include "pages/ParentPassword.h"
#include "pages/SettingsStore.h"
#include "ui/PainterPrinter.h"
#include "ui/SafeApplication.h"

using namespace hue;
using namespace hue::test;
namespace fs = std::filesystem;

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kWhite = 0xFFFFFF;

// The page: white paper with one black line down the middle.
const TGrid kPage = {"..#..",  //
                     "..#..",  //
                     "..#.."};
// The page after a fill left of the line.
const TGrid kLeftRed = {"rr#..",  //
                        "rr#..",  //
                        "rr#.."};

TSurface32 PageSurface() {
  TSurface32 s(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      s.SetPixel(x, y, kPage[y][x] == '#' ? 0 : kWhite);
  return s;
}

// A paint layer as text: '#' black, '.' white, 'r' red, '?' anything else.
TGrid AsGrid(const TSurface32& s) {
  TGrid grid;
  for (int y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int x = 0; x < s.Width(); ++x) {
      const TColor c = s.Pixel(x, y);
      row += c == 0 ? '#' : c == kWhite ? '.' : c == kRed ? 'r' : '?';
    }
    grid.push_back(row);
  }
  return grid;
}

// A picture file's pixels as text, read back through the painter.
TGrid FileGrid(const fs::path& file) {
  TPainter p;
  p.LoadFromFile(file, true);
  return AsGrid(p.PaintLayer());
}

std::string Head(const fs::path& file, std::size_t n) {
  std::ifstream f(file, std::ios::binary);
  std::string s(n, '\0');
  f.read(s.data(), static_cast<std::streamsize>(n));
  s.resize(static_cast<std::size_t>(f.gcount()));
  return s;
}

// The visible modeless information box, if any.
TdlgInfo* OpenInfoBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TdlgInfo*>(w); d && d->isVisible()) return d;
  return nullptr;
}

int InfoBoxCount() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TdlgInfo*>(w)) ++n;
  return n;
}

// A print device into a PDF file; `during` runs while the page is being printed.
struct TPdfPrinter {
  explicit TPdfPrinter(const QString& file) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(file);
  }
  QPrinter Printer;
};
class TPdfDevice : private TPdfPrinter, public TQtPrintDevice {
 public:
  TPdfDevice(const QString& file, std::function<void()> during)
      : TPdfPrinter(file), TQtPrintDevice(Printer), during_(std::move(during)) {}
  TPoint BeginDoc(const std::string& title, TPrintOrientation o) override {
    if (during_) during_();
    return TQtPrintDevice::BeginDoc(title, o);
  }

 private:
  std::function<void()> during_;
};

}  // namespace

class TstKeeper : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void numberedSaves();
  void saveModes_data();
  void saveModes();
  void password_data();
  void password();
  void passwordBoxHidesInput_data();
  void passwordBoxHidesInput();
  void stayColored_data();
  void stayColored();
  void changedLayers_data();
  void changedLayers();
  void closeNoChangesNothing_data();
  void closeNoChangesNothing();
  void hostileEntries();
  void closeWithUnwritableSaveFolder();
  void stayColoredIsExact();
  void stayFilesLiveApartFromSavedPictures();
  void longEntryNamesStayApart();
  void replacedPageSetsColoringAside();
  void oldGifFilesAreReadOnce();
  void fullStateFolderKeepsColoringInMemory();
  void pageTurnWritesBehind_data();
  void pageTurnWritesBehind();
  void unwritableSaveFolderSaysSoKindly();
  void printToPdf_data();
  void printToPdf();
  void printFailureFreesBox();
  void noPrinter_data();
  void noPrinter();
  void pageInfo_data();
  void pageInfo();

 private:
  // What the watcher answered: "info|title|prompt|subtitle" (+ "|link"), or "close".
  void Watch();
  std::unique_ptr<TPageKeeper> NewKeeper();
  // Colors the page left of the line, as a fill click would, and sets the flag as the window.
  void FillLeft();
  // Shows the page fresh (as turning to it does) and restores its stay-colored files.
  void ShowPageAgain(TPageKeeper& keeper);
  fs::path Save(const char* name) const { return save_ / name; }
  // A stay-colored file of ours in the user's state folder.
  fs::path Stay(const std::string& name) const {
    return state_dir_ / "hueland/stay-colored" / name;
  }
  void SetPrintHook(std::function<void()> during);

  TTestTheme theme_;
  QTemporaryDir home_;
  QTimer watcher_;
  QStringList boxes_;
  bool closeYes_ = true;
  int hideHints_ = 0;
  fs::path save_;
  fs::path state_dir_;
  fs::path pdf_;
  TWBGraphic graphic_;
  std::vector<std::string> catalog_{"dog.wbx", "cat.wbx"};
  TPainter painter_;
  TPageState state_;
};

void TstKeeper::Watch() {
  QWidget* w = QApplication::activeModalWidget();
  if (auto* info = qobject_cast<TdlgInfo*>(w)) {
    QString box = QString::fromStdString("info|" + info->TitleArea->Text + "|" +
                                         info->PromptArea->Text + "|" + info->SubtitleArea->Text);
    if (info->SubtitleArea->IsLink()) box += "|link";
    boxes_ << box;
    info->SetModalResult(mrOk);
  } else if (auto* close = qobject_cast<TdlgClose*>(w)) {
    boxes_ << "close";
    close->SetModalResult(closeYes_ ? mrYes : mrNo);
  }
}

void TstKeeper::initTestCase() {
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.filePath("home").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  save_ = fs::path(home_.filePath("saved").toStdString());
  state_dir_ = fs::path(home_.filePath("state").toStdString());
  qputenv("XDG_STATE_HOME", QByteArray::fromStdString(state_dir_.string()));
  pdf_ = fs::path(home_.filePath("page.pdf").toStdString());
  TTestTheme& t = theme_;
  t.Text("theme/theme.ini", TTestTheme::DialogBoxLines());
  t.DialogBoxPictures();
  t.Text("Hueland_en.ini", {"[Message]",
                            "capSave=Saved!",
                            "msgSave=%s is in %s",
                            "capPrint=Printing",
                            "msgPrint=%s goes to the printer",
                            "msgPrintWait=Wait",
                            "msgPrintDone=Done",
                            "msgAnon=Anonymous",
                            "msgNoPrinter=No printer",
                            "capNotFound=Gone",
                            "msgNotFound=%s is gone",
                            "capNotKept=Oh dear",
                            "msgNotKept=Not kept|%s",
                            "msgSaveFailed=Not saved|%s",
                            "msgWrongPassword=Wrong!",
                            "[Text]",
                            "dlgPasswordCaption=Grown-ups",
                            "dlgPasswordPrompt=Password?",
                            "[ExitDlg]",
                            "Title=Bye",
                            "Description=See you|soon",
                            "DescriptionNotKept=Some was lost"});
  graphic_.AssignPicture(PageSurface());
  graphic_.SetTitle("Dog");
  graphic_.SaveToFile(t.StdPath("catalog/dog.wbx"));
  connect(&watcher_, &QTimer::timeout, this, &TstKeeper::Watch);
  watcher_.start(5);
}

void TstKeeper::init() {
  theme_.Text("Hueland.ini", {"[System]", "Lang=en", "Theme=theme"});
  theme_.Open();
  WBIni().SetSavePath(save_.string());
  WBIni().SetShowSaveDlg(false);
  WBIni().SetShowPrintDlg(false);
  fs::remove_all(save_);
  fs::remove_all(state_dir_);
  fs::remove(pdf_);
  fs::remove_all(home_.filePath("config").toStdString());
  boxes_.clear();
  closeYes_ = true;
  hideHints_ = 0;
  painter_.AssignPicture(PageSurface(), true);
  painter_.SetPaintColor(kRed);
  state_ = {&graphic_, &catalog_, 0, false, false};
}

void TstKeeper::cleanup() {
  hue::SetPrintHook({});
  FreeWBIni();
}

std::unique_ptr<TPageKeeper> TstKeeper::NewKeeper() {
  auto keeper = std::make_unique<TPageKeeper>(painter_, state_);
  keeper->HideHint = [this] { ++hideHints_; };
  keeper->PasswordBox = [](const std::string&, const std::string&,
                           const std::string&) -> std::string {
    qFatal("unexpected password question");
  };
  return keeper;
}

void TstKeeper::FillLeft() {
  painter_.PushHistory();
  painter_.FillAt({0, 2});
  state_.PaintChanged = true;
}

void TstKeeper::ShowPageAgain(TPageKeeper& keeper) {
  painter_.AssignPicture(PageSurface(), true);
  state_.PaintChanged = state_.OutlineChanged = false;
  keeper.RestoreStayColored();
}

void TstKeeper::SetPrintHook(std::function<void()> during) {
  hue::SetPrintHook([this, during] {
    return std::make_unique<TPdfDevice>(QString::fromStdString(pdf_.string()), during);
  });
}

void TstKeeper::numberedSaves() {
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SavePicture();
  keeper->SavePicture();
  QVERIFY(fs::exists(Save("dog.001.gif")));
  QVERIFY(fs::exists(Save("dog.002.gif")));
  QCOMPARE(FileGrid(Save("dog.001.gif")), kLeftRed);
  fs::remove(Save("dog.001.gif"));
  keeper->SavePicture();
  QVERIFY(fs::exists(Save("dog.001.gif")));
  QVERIFY(!fs::exists(Save("dog.003.gif")));
  // Saving leaves the flags and the stay-colored files alone.
  QVERIFY(state_.PaintChanged);
  QVERIFY(!fs::exists(Save("dog.gif")));
  QVERIFY(!fs::exists(state_dir_));
  QCOMPARE(boxes_, QStringList());  // "ShowSaveDlg" off: nothing shown
}

void TstKeeper::saveModes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("confirm");
  QTest::addColumn<QString>("file");
  QTest::newRow("GIF, no box") << 0 << false << "dog.001.gif";
  QTest::newRow("BMP, confirmed") << 1 << true << "dog.001.bmp";
}

void TstKeeper::saveModes() {
  QFETCH(int, mode);
  QFETCH(bool, confirm);
  QFETCH(QString, file);
  WBIni().SetSaveMode(mode);
  WBIni().SetShowSaveDlg(confirm);
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SavePicture();
  const fs::path saved = Save(file.toStdString().c_str());
  QCOMPARE(FileGrid(saved), kLeftRed);
  QCOMPARE(Head(saved, 2), std::string(mode == 1 ? "BM" : "GI"));
  const QString text = QString("info|Saved!|Dog is in %1|").arg(QString::fromStdString(saved));
  QCOMPARE(boxes_, confirm ? QStringList{text} : QStringList{});
  QCOMPARE(hideHints_, confirm ? 1 : 0);
}

void TstKeeper::password_data() {
  QTest::addColumn<bool>("print");      // guarding printing, else saving
  QTest::addColumn<QString>("stored");  // "#hash:" + plain stores the hash of plain
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<bool>("done");
  QTest::newRow("plain, right") << false << "Secret" << QStringList{"Secret"} << true;
  QTest::newRow("plain, wrong then right")
      << false << "Secret" << QStringList{"secret", "Secret"} << true;
  QTest::newRow("plain, empty gives up") << false << "Secret" << QStringList{""} << false;
  QTest::newRow("plain, wrong then cancel") << false << "Secret" << QStringList{"x", ""} << false;
  QTest::newRow("hash, wrong then right")
      << false << "#hash:Secret" << QStringList{"x", "Secret"} << true;
  QTest::newRow("hash typed as answer")
      << false << "#hash:Secret" << QStringList{"#hash", ""} << false;
  QTest::newRow("none stored, empty answer") << false << "" << QStringList{""} << true;
  QTest::newRow("print, wrong then right")
      << true << "#hash:Secret" << QStringList{"x", "Secret"} << true;
  QTest::newRow("print, empty gives up") << true << "Secret" << QStringList{""} << false;
  QTest::newRow("print, none stored, empty answer") << true << "" << QStringList{""} << true;
}

void TstKeeper::password() {
  QFETCH(bool, print);
  QFETCH(QString, stored);
  QFETCH(QStringList, answers);
  QFETCH(bool, done);
  std::string value = stored.toStdString();
  if (stored.startsWith("#hash:")) value = HashPassword(stored.mid(6).toStdString());
  WBIni().SetParentPassword(value);
  WBIni().SetPasswordSave(!print);
  WBIni().SetPasswordPrint(print);
  SetPrintHook({});
  auto keeper = NewKeeper();
  QStringList asked;
  keeper->PasswordBox = [&](const std::string& caption, const std::string& prompt,
                            const std::string& notice) {
    asked << QString::fromStdString(caption + "|" + prompt + "|" + notice);
    const QString a = asked.size() <= answers.size() ? answers[asked.size() - 1] : QString();
    return a == "#hash" ? value : a.toStdString();
  };
  if (print)
    keeper->PrintPicture();
  else
    keeper->SavePicture();
  // Each answer after a wrong one is asked for with the notice.
  QStringList expected(answers.size(), "Grown-ups|Password?|Wrong!");
  if (!expected.isEmpty()) expected[0] = "Grown-ups|Password?|";
  QCOMPARE(asked, expected);
  QCOMPARE(fs::exists(print ? pdf_ : Save("dog.001.gif")), done);
  QCOMPARE(boxes_, QStringList());  // giving up shows no message
}

void TstKeeper::passwordBoxHidesInput_data() {
  QTest::addColumn<bool>("byEnter");  // else by a double-click on the OK button
  QTest::newRow("Enter") << true;
  QTest::newRow("double-click OK") << false;
}

void TstKeeper::passwordBoxHidesInput() {
  QFETCH(bool, byEnter);
  std::string answer;
  QTimer::singleShot(0, [byEnter] {
    auto* box = qobject_cast<hue::TdlgPassword*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("Hueland"));
    QCOMPARE(box->TitleArea->Text, std::string("Grown-ups"));
    QCOMPARE(box->PromptArea->Text, std::string("Password?"));
    QCOMPARE(box->NoticeArea->Text, std::string("Wrong!"));
    QCOMPARE(box->Edit()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(box->Edit(), "Secret");
    if (byEnter) {
      QTest::keyClick(box->Edit(), Qt::Key_Return);
    } else {
      const hue::TRect r = box->DefaultSpot->BoundsRect();
      const QPoint c =
          box->ContentOrigin() + QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
      // As the platform sends a double-click: a click, then the double-click and its release.
      QTest::mouseClick(box, Qt::LeftButton, {}, c);
      QTest::mouseDClick(box, Qt::LeftButton, {}, c);
      QTest::mouseRelease(box, Qt::LeftButton, {}, c);
    }
  });
  answer = ShowPasswordBox("Grown-ups", "Password?", "Wrong!");
  QCOMPARE(answer, std::string("Secret"));
}

void TstKeeper::stayColored_data() {
  QTest::addColumn<int>("stay");
  QTest::addColumn<bool>("afterTurn");     // colored again after turning the page and back
  QTest::addColumn<bool>("afterRestart");  // colored again after closing and starting again
  QTest::newRow("0 don't stay") << 0 << false << false;
  QTest::newRow("1 until closed") << 1 << true << false;
  QTest::newRow("2 until cleaned") << 2 << true << true;
}

void TstKeeper::stayColored() {
  QFETCH(int, stay);
  QFETCH(bool, afterTurn);
  QFETCH(bool, afterRestart);
  WBIni().SetStayColored(stay);
  WriteFileAtomic(Stay("cat.wbx.paint.png"), std::string("another page's coloring"));
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SaveStayColored();  // turning to another page
  QCOMPARE(state_.PaintChanged, true);
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), afterTurn ? kLeftRed : kPage);

  FillLeft();
  QVERIFY(keeper->CloseQuery());
  QCOMPARE(boxes_, (QStringList{"close", "info|Bye|See you\r\nsoon|"}));
  QCOMPARE(WBIni().CurrentPicture(), std::string("dog.wbx"));
  QCOMPARE(fs::exists(Stay("cat.wbx.paint.png")), stay != 1);  // 1 cleans every entry's files

  keeper = NewKeeper();  // starting again
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), afterRestart ? kLeftRed : kPage);

  state_.PaintChanged = true;  // the magic hand washed the page
  keeper->ClearStayColored();
  QVERIFY(!state_.PaintChanged);
  QVERIFY(!fs::exists(Stay("dog.wbx.paint.png")));
  QVERIFY(!fs::exists(Stay("dog.wbx.outline.png")));
  QVERIFY(!fs::exists(save_));  // nothing of ours among the saved pictures
}

void TstKeeper::changedLayers_data() {
  QTest::addColumn<bool>("marker");
  QTest::addColumn<bool>("undone");  // the marker line was taken back again
  QTest::addColumn<bool>("fill");
  QTest::addColumn<bool>("paintFile");
  QTest::addColumn<bool>("outlineFile");
  QTest::newRow("marker and fill") << true << false << true << true << true;
  QTest::newRow("marker undone: the lines are the page's") << true << true << true << true << false;
  QTest::newRow("fill only") << false << false << true << true << false;
  QTest::newRow("nothing") << false << false << false << false << false;
}

void TstKeeper::changedLayers() {
  QFETCH(bool, marker);
  QFETCH(bool, undone);
  QFETCH(bool, fill);
  QFETCH(bool, paintFile);
  QFETCH(bool, outlineFile);
  auto keeper = NewKeeper();
  if (marker) {  // a line across the top row, drawn as the marker would
    painter_.PushHistory();
    for (int x = 0; x < 5; ++x)
      painter_.OutlineSurface().SetWhite(x, 0, false);
    painter_.ReapplyOutline();
    state_.PaintChanged = state_.OutlineChanged = true;
  }
  if (undone) painter_.Undo();
  if (fill) FillLeft();
  keeper->SaveStayColored();
  QCOMPARE(fs::exists(Stay("dog.wbx.paint.png")), paintFile);
  QCOMPARE(fs::exists(Stay("dog.wbx.outline.png")), outlineFile);
  if (!marker || undone) return;
  ShowPageAgain(*keeper);  // the outline comes back first, then the paint over it
  QCOMPARE(AsGrid(painter_.PaintLayer()), (TGrid{"#####", "rr#..", "rr#.."}));
  QVERIFY(!painter_.OutlineLayer().IsWhite(0, 0));
}

void TstKeeper::closeNoChangesNothing_data() {
  QTest::addColumn<int>("stay");
  QTest::newRow("1 until closed") << 1;
  QTest::newRow("2 until cleaned") << 2;
}

void TstKeeper::closeNoChangesNothing() {
  QFETCH(int, stay);
  WBIni().SetStayColored(stay);
  WBIni().SetCurrentPicture("cat.wbx");
  WriteFileAtomic(Stay("dog.wbx.paint.png"), std::string("old coloring"));
  closeYes_ = false;
  auto keeper = NewKeeper();
  FillLeft();
  QVERIFY(!keeper->CloseQuery());
  QCOMPARE(boxes_, QStringList{"close"});
  QCOMPARE(hideHints_, 1);
  QCOMPARE(Head(Stay("dog.wbx.paint.png"), 100), std::string("old coloring"));
  QCOMPARE(WBIni().CurrentPicture(), std::string("cat.wbx"));
}

void TstKeeper::hostileEntries() {
  // Entries from a settings file someone edited: none may reach outside the save folder.
  std::vector<std::string> hostile{"../x.wbx", "/tmp/x.wbx", "a/../../x.wbx"};
  state_.CatalogList = &hostile;
  const fs::path outside = save_.parent_path() / "x.gif";
  WriteFileAtomic(outside, std::string("not ours"));
  auto keeper = NewKeeper();
  for (int i = 0; i < 3; ++i) {
    QVERIFY(keeper->StayFileNames(i).IsEmpty());
    state_.PageIndex = i;
    FillLeft();
    state_.OutlineChanged = true;
    keeper->SaveStayColored();
    keeper->ClearStayColored();
  }
  WBIni().SetStayColored(1);
  QVERIFY(keeper->CloseQuery());
  QVERIFY(fs::exists(outside));
  QCOMPARE(Head(outside, 100), std::string("not ours"));
  QVERIFY(!fs::exists(save_));
  QVERIFY(!fs::exists(Stay("")));
}

void TstKeeper::closeWithUnwritableSaveFolder() {
  // The stay-colored folder is a file: the stay-colored files cannot be written, the child is
  // told kindly, can still leave, and the goodbye box does not promise what was lost. The rest
  // of the state folder (the current page) stays writable.
  fs::create_directories(state_dir_ / "hueland");
  WriteFileAtomic(state_dir_ / "hueland" / "stay-colored", std::string("a file, not a folder"));
  WBIni().SetStayColored(2);
  QStringList reports;
  const auto old = TSafeApplication::SetReportHook(
      [&](const std::string& text) { reports << QString::fromStdString(text); });
  auto keeper = NewKeeper();
  FillLeft();
  const bool closed = keeper->CloseQuery();
  TSafeApplication::SetReportHook(old);
  QVERIFY(closed);
  QCOMPARE(reports, QStringList());
  QCOMPARE(WBIni().CurrentPicture(), std::string("dog.wbx"));
  QCOMPARE(boxes_.size(), 3);
  QCOMPARE(boxes_[0], "close");
  QVERIFY2(boxes_[1].startsWith("info|Oh dear|Not kept\r\n"), qPrintable(boxes_[1]));
  QCOMPARE(boxes_[2], "info|Bye|Some was lost|");
}

void TstKeeper::stayColoredIsExact() {
  // A page of more than 256 colours, dark ones among them (channels of 47 and less): every
  // colour comes back exactly, none turns into line black.
  WBIni().SetStayColored(2);
  TSurface32 paper(24, 24);
  paper.Fill(kWhite);
  painter_.AssignPicture(paper, true);
  TSurface32 colored(24, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      colored.SetPixel(x, y, static_cast<TColor>(0x010101 + x + 47 * y + (x * y << 16)));
  painter_.LoadBitmap(colored, false);
  const TSurface32 before = painter_.PaintLayer();
  state_.PaintChanged = true;
  auto keeper = NewKeeper();
  keeper->SaveStayColored();
  painter_.AssignPicture(paper, true);
  keeper->RestoreStayColored();
  QVERIFY(painter_.PaintLayer() == before);
  painter_.AssignPicture(PageSurface(), true);
}

void TstKeeper::stayFilesLiveApartFromSavedPictures() {
  // The page "cat.001.wbx" and the picture "cat.001.gif" saved of the page "cat.wbx".
  std::vector<std::string> catalog = {"cat.001.wbx"};
  state_.CatalogList = &catalog;
  WBIni().SetStayColored(2);
  WriteFileAtomic(Save("cat.001.gif"), std::string("the child's saved picture"));
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SaveStayColored();
  keeper->ClearStayColored();  // washing the page
  QCOMPARE(Head(Save("cat.001.gif"), 100), std::string("the child's saved picture"));
  state_.CatalogList = &catalog_;
}

void TstKeeper::longEntryNamesStayApart() {
  // Two page names of 250 bytes that differ only at their end: derived names fit a file name
  // and stay apart.
  const std::string stem(240, 'p');
  std::vector<std::string> catalog = {stem + "1.wbx", stem + "2.wbx"};
  state_.CatalogList = &catalog;
  WBIni().SetStayColored(2);
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SaveStayColored();
  QVERIFY(!keeper->NotKept());
  QVERIFY(fs::exists(keeper->StayFileNames(0).Paint));
  QVERIFY(!fs::exists(keeper->StayFileNames(1).Paint));
  QVERIFY(keeper->StayFileNames(0).Paint.filename().string().size() <= 255);
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kLeftRed);
  state_.PageIndex = 1;
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kPage);
  state_.CatalogList = &catalog_;
}

void TstKeeper::replacedPageSetsColoringAside() {
  WBIni().SetStayColored(2);
  auto keeper = NewKeeper();
  ShowPageAgain(*keeper);  // the page as it is now
  FillLeft();
  keeper->SaveStayColored();
  // The parent replaces the page file by another drawing.
  TWBGraphic other;
  TSurface32 wide(7, 3);
  wide.Fill(kWhite);
  other.AssignPicture(wide);
  other.SetTitle("Another dog");
  other.SaveToFile(graphic_.FileName());
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kPage);
  QVERIFY(!fs::exists(Stay("dog.wbx.paint.png")));
  QVERIFY(fs::exists(Stay("set-aside/1-dog.wbx.paint.png")));
  graphic_.SaveToFile(graphic_.FileName());
}

void TstKeeper::oldGifFilesAreReadOnce() {
  WBIni().SetStayColored(2);
  FillLeft();
  painter_.SaveToFile(Save("dog.gif"), false);  // as older versions kept it
  auto keeper = NewKeeper();
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kLeftRed);
  QVERIFY(fs::exists(Stay("dog.wbx.paint.png")));
  // Washed clean: the old file is not read again.
  keeper->ClearStayColored();
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kPage);
  QVERIFY(fs::exists(Save("dog.gif")));  // never deleted: it may be a picture of the child's
}

void TstKeeper::fullStateFolderKeepsColoringInMemory() {
  WriteFileAtomic(state_dir_ / "hueland", std::string("a file, not a folder"));
  WBIni().SetStayColored(2);
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SaveStayColored();  // the page turn goes on
  keeper->SaveStayColored();
  QCOMPARE(boxes_.size(), 1);  // told once
  QVERIFY(boxes_[0].startsWith("info|Oh dear|Not kept\r\n"));
  QVERIFY(keeper->NotKept());
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kLeftRed);
  // Washing cannot delete what was never written, and the colours do not come back.
  keeper->ClearStayColored();
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), kPage);
  QCOMPARE(boxes_.size(), 1);
}

void TstKeeper::pageTurnWritesBehind_data() {
  QTest::addColumn<bool>("blocked");  // the state folder cannot be made
  QTest::addColumn<bool>("wash");     // the page is washed right after the turn
  QTest::addColumn<TGrid>("shown");   // the page when it is shown again
  QTest::addColumn<bool>("file");     // its paint file is there
  QTest::newRow("turn and back") << false << false << kLeftRed << true;
  QTest::newRow("washed at once") << false << true << kPage << false;
  QTest::newRow("folder blocked") << true << false << kLeftRed << false;
}

void TstKeeper::pageTurnWritesBehind() {
  // Whatever the background write is doing when the page is shown again or washed, the child
  // sees the newest coloring, and a write that fails keeps the coloring in memory.
  QFETCH(bool, blocked);
  QFETCH(bool, wash);
  QFETCH(TGrid, shown);
  QFETCH(bool, file);
  if (blocked) WriteFileAtomic(state_dir_ / "hueland", std::string("a file, not a folder"));
  WBIni().SetStayColored(2);
  auto keeper = NewKeeper();
  FillLeft();
  keeper->StartSaveStayColored();
  if (wash) {
    state_.PaintChanged = true;
    keeper->ClearStayColored();
  }
  ShowPageAgain(*keeper);
  QCOMPARE(AsGrid(painter_.PaintLayer()), shown);
  keeper->FinishStayWrites();
  QCOMPARE(fs::exists(Stay("dog.wbx.paint.png")), file);
  QCOMPARE(keeper->NotKept(), blocked);
  QCOMPARE(boxes_.size(), blocked ? 1 : 0);
  if (blocked) fs::remove(state_dir_ / "hueland");
}

void TstKeeper::unwritableSaveFolderSaysSoKindly() {
  WriteFileAtomic(save_, std::string("a file, not a folder"));
  QStringList reports;
  const auto old = TSafeApplication::SetReportHook(
      [&](const std::string& text) { reports << QString::fromStdString(text); });
  auto keeper = NewKeeper();
  FillLeft();
  keeper->SavePicture();
  TSafeApplication::SetReportHook(old);
  fs::remove(save_);
  QCOMPARE(reports, QStringList());
  QCOMPARE(boxes_.size(), 1);
  QVERIFY2(boxes_[0].startsWith("info|Oh dear|Not saved\r\n"), qPrintable(boxes_[0]));
}

void TstKeeper::printToPdf_data() {
  QTest::addColumn<bool>("box");
  QTest::addColumn<bool>("okWhilePrinting");
  QTest::addColumn<QStringList>("modalBoxes");
  QTest::newRow("box waits for OK") << true << false
                                    << QStringList{
                                           "info|Printing|Dog goes to "
                                           "the printer|Done"};
  QTest::newRow("OK while printing") << true << true << QStringList{};
  QTest::newRow("no box") << false << false << QStringList{};
}

void TstKeeper::printToPdf() {
  QFETCH(bool, box);
  QFETCH(bool, okWhilePrinting);
  QFETCH(QStringList, modalBoxes);
  WBIni().SetShowPrintDlg(box);
  bool printed = false;
  SetPrintHook([&] {
    printed = true;
    TdlgInfo* open = OpenInfoBox();
    QCOMPARE(open != nullptr, box);  // shown, and drawn, before printing starts
    if (!open) return;
    QCOMPARE(open->SubtitleArea->Text, std::string("Wait"));
    QVERIFY(!open->isModal());
    if (okWhilePrinting) open->SetModalResult(mrOk);
  });
  auto keeper = NewKeeper();
  FillLeft();
  keeper->PrintPicture();
  QVERIFY(printed);
  QCOMPARE(boxes_, modalBoxes);
  QCOMPARE(Head(pdf_, 5), std::string("%PDF-"));
  QCOMPARE(InfoBoxCount(), 0);  // the box is freed
}

void TstKeeper::printFailureFreesBox() {
  WBIni().SetShowPrintDlg(true);
  SetPrintHook([] { throw EHueError("The printer ran out of paper."); });
  auto keeper = NewKeeper();
  QVERIFY_THROWS_EXCEPTION(EHueError, keeper->PrintPicture());
  QCOMPARE(InfoBoxCount(), 0);
  QCOMPARE(boxes_, QStringList());
}

void TstKeeper::noPrinter_data() {
  QTest::addColumn<bool>("qtHook");
  QTest::newRow("hook without printer") << false;
  QTest::newRow("the programs' Qt hook") << true;
}

void TstKeeper::noPrinter() {
  QFETCH(bool, qtHook);
  if (qtHook) {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed here");
    InstallQtPrintHook();
  } else {
    hue::SetPrintHook(
        []() -> std::unique_ptr<IPrintDevice> { throw EHueError("No printer is installed."); });
  }
  auto keeper = NewKeeper();
  keeper->PrintPicture();
  QCOMPARE(boxes_, QStringList{"info|Printing|No printer|"});
}

void TstKeeper::pageInfo_data() {
  QTest::addColumn<QString>("author");
  QTest::addColumn<QString>("shown");
  QTest::newRow("author") << "Ann"
                          << "Ann";
  QTest::newRow("blank author") << "  "
                                << "Anonymous";
  QTest::newRow("web address") << "www.example.org"
                               << "www.example.org|link";
}

void TstKeeper::pageInfo() {
  QFETCH(QString, author);
  QFETCH(QString, shown);
  TWBGraphic page;
  page.SetTitle("Dog");
  page.SetDescription("A dog\r\nwith a bone");
  page.SetAuthor(author.toStdString());
  state_.Graphic = &page;
  auto keeper = NewKeeper();
  keeper->ShowPageInfo();
  keeper->ShowMessageBox("capNotFound", "msgNotFound", {std::string("cat.wbx")});
  QCOMPARE(boxes_,
           (QStringList{"info|Dog|A dog\r\nwith a bone|" + shown, "info|Gone|cat.wbx is gone|"}));
  QCOMPARE(hideHints_, 2);
}

HUE_TEST_MAIN(TstKeeper)
#include "tst_hueland_keeper.moc"
