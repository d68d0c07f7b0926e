// The themed boxes and the start screen on a small theme made by the test: link detection of the
// information box, the Yes/No question, Enter on the default hot spot, the start screen's buttons
// and what "Play", "Help", "Parent" and "Quit" do, and the start screen switched off.
#include <QApplication>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "GfxTestTheme.h"
#include "SafeTestMain.h"
#include "hueland/CloseBox.h"
#include "hueland/ErrorBox.h"
#include "hueland/HelpBox.h"
#include "hueland/InfoBox.h"
#include "hueland/StartScreen.h"
#include "imaging/ErrorReport.h"
#include "pages/Folders.h"

using namespace hue;
using namespace hue::test;

namespace {

// Runs `f` on the modal window as soon as the event loop of its exec() runs.
void WhenModal(std::function<void(QWidget*)> f) {
  // The zero-delay timer fires only once an event loop runs, which is the modal box's own exec(),
  // so WhenModal must be called before the blocking call that shows the box.
  QTimer::singleShot(0, [f] {
    QWidget* w = QApplication::activeModalWidget();
    // On failure QVERIFY only returns from this lambda, so f is skipped and the close below does
    // not run either.
    QVERIFY(w);
    f(w);
    if (w->isVisible()) w->close();  // a failed check must not leave the test waiting
  });
}

// Integer halves of the spot's size, e.g. dlgCloseYes at x=40, y=80, w=40, h=15 gives (60, 87).
QPoint Centre(const THotSpot& s) {
  return {s.Left + s.Width / 2, s.Top + s.Height / 2};
}

// Names in index order, so comparing the lists checks both which buttons the start screen kept and
// their order.
QStringList SpotNames(TfrmBaseGfx& w) {
  QStringList names;
  for (int i = 0; i < w.HotSpots().Count(); ++i)
    names << QString::fromStdString(w.HotSpots().Items(i).Name);
  return names;
}

}  // namespace

// QtTest runs initTestCase once, then init, each slot and cleanup for every slot and every data
// row.
class TstDialogs : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void webAddress_data();
  void webAddress();
  void infoBoxSubtitleLink_data();
  void infoBoxSubtitleLink();
  void modelessInfoBox();
  void errorsShowTheThemedBox();
  void closeQuestion_data();
  void closeQuestion();
  void startScreenButtons();
  void enterStartsColoring();
  void playWithoutColoringWindow();
  void quitHelpAndParent();
  void helpWithoutAddressShowsTheTools();
  void startScreenSwitchedOff();

 private:
  void WriteSettings(bool showSplash, bool webUrl, bool helpUrl = true);

  TTestTheme theme_;
  // Arguments passed to the open-document hook, in call order; init empties it.
  std::vector<std::string> opened_;
  // Arguments passed to the run-program hook, in call order.
  std::vector<std::string> started_;
  // Count of coloring-window runs made by the factory set in init.
  int paintRuns_ = 0;
};

// Rewrites both settings files; a switched-off address becomes an empty line, so its key is simply
// absent.
void TstDialogs::WriteSettings(bool showSplash, bool webUrl, bool helpUrl) {
  theme_.Text("Hueland.ini",
              {"[System]", "Lang=en", "Theme=theme", showSplash ? "ShowSplash=1" : "ShowSplash=0"});
  theme_.Text("Hueland_en.ini", {"[Message]", "msgGotoWebHelp=Open %s?", "capProblem=Oh dear!",
                                 "msgProblem=Something went wrong.|Ask a grown-up.|%s", "[Text]",
                                 "frmWBSplashMotto=Color it!", "dlgClosePrompt=Stop coloring?",
                                 "[Hint]", "frmPaintFill=Bucket fills", "frmPaintUndo=Oops",
                                 "[URL]", helpUrl ? "Help=http://help.example.org/" : "",
                                 webUrl ? "frmWBSplashWeb=http://www.example.org/" : ""});
  // Called last, after both files are written.
  theme_.Open();
}

void TstDialogs::initTestCase() {
  TTestTheme& t = theme_;
  std::vector<std::string> lines = TTestTheme::DialogBoxLines();
  // Geometry of every themed area; frmWBSplashQuit's "Key=x" is the hot key pressed in
  // quitHelpAndParent, and frmWBSplashVersion's negative y is expected to end up at Top 100 on the
  // 120-pixel-high background (120 - 20).
  for (const char* l : {"[dlgInfoOK]",
                        "x=40",
                        "y=60",
                        "w=40",
                        "h=15",
                        "[dlgClosePrompt]",
                        "x=10",
                        "y=10",
                        "w=180",
                        "h=20",
                        "[dlgCloseYes]",
                        "x=40",
                        "y=80",
                        "w=40",
                        "h=15",
                        "[dlgCloseNo]",
                        "x=130",
                        "y=80",
                        "w=40",
                        "h=15",
                        "[frmWBSplashPlay]",
                        "x=10",
                        "y=10",
                        "[frmWBSplashHelp]",
                        "x=40",
                        "y=10",
                        "[frmWBSplashParent]",
                        "x=70",
                        "y=10",
                        "[frmWBSplashWeb]",
                        "x=100",
                        "y=10",
                        "[frmWBSplashQuit]",
                        "x=130",
                        "y=10",
                        "Key=x",
                        "[frmWBSplashVersion]",
                        "x=10",
                        "y=-20",
                        "w=150",
                        "h=15",
                        "[frmWBSplashMotto]",
                        "x=10",
                        "y=50",
                        "w=150",
                        "h=15"})
    lines.push_back(l);
  t.Text("theme/theme.ini", lines);
  t.DialogBoxPictures();
  t.SolidJpeg("theme/frmWBSplashBg.jpg", 200, 120, Qt::white);
  for (const char* name : {"frmWBSplashPlay", "frmWBSplashHelp", "frmWBSplashParent",
                           "frmWBSplashWeb", "frmWBSplashQuit", "frmPaintFill"})
    t.ButtonPictures(name);
  // Both hooks only record their argument and report success, so nothing is opened or started
  // during the tests.
  SetOpenDocumentHook([this](const std::string& s) {
    opened_.push_back(s);
    return true;
  });
  SetRunProgramHook([this](const std::string& s) {
    started_.push_back(s);
    return true;
  });
}

void TstDialogs::init() {
  WriteSettings(true, false);
  opened_.clear();
  started_.clear();
  paintRuns_ = 0;
  // A stand-in for the coloring window: it records its run and closes at once.
  SetPaintWindowFactory([this](QWidget* owner) {
    auto dlg = std::make_unique<QDialog>(owner);
    // The timer is parented to the dialog, so it is dropped if the dialog goes first, and it fires
    // inside the dialog's own exec loop.
    QTimer::singleShot(0, dlg.get(), [this, d = dlg.get(), owner] {
      ++paintRuns_;
      QVERIFY(!owner->isVisible());  // the start screen hides while coloring
      d->done(0);
    });
    return dlg;
  });
}

void TstDialogs::cleanup() {
  // Clears the factory so nothing still holds a lambda bound to this test object after the slot.
  SetPaintWindowFactory({});
}

void TstDialogs::webAddress_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("web");
  QTest::newRow("www") << "www.example.org" << true;
  QTest::newRow("WWW upper case") << "WWW.EXAMPLE.ORG" << true;
  QTest::newRow("http") << "http://example.org" << true;
  QTest::newRow("Http mixed case") << "Http://example.org" << true;
  QTest::newRow("www after other words") << "Visit www.example.org" << false;
  QTest::newRow("leading blank") << " www.example.org" << false;
  QTest::newRow("www without dot") << "wwwexample" << false;
  QTest::newRow("empty") << "" << false;
}

void TstDialogs::webAddress() {
  QFETCH(QString, text);
  QFETCH(bool, web);
  QCOMPARE(IsWebAddress(text.toStdString()), web);
}

void TstDialogs::infoBoxSubtitleLink_data() {
  QTest::addColumn<QString>("subtitle");
  QTest::addColumn<bool>("link");
  QTest::newRow("web address") << "www.example.org" << true;
  QTest::newRow("plain text") << "Visit www.example.org" << false;
}

void TstDialogs::infoBoxSubtitleLink() {
  QFETCH(QString, subtitle);
  QFETCH(bool, link);
  bool checked = false;
  WhenModal([&, this](QWidget* w) {
    auto* dlg = qobject_cast<TdlgInfo*>(w);
    QVERIFY(dlg);
    QCOMPARE(dlg->TitleArea->Text, std::string("Saved"));
    QCOMPARE(dlg->PromptArea->Text, std::string("Your picture is saved."));
    QCOMPARE(dlg->SubtitleArea->IsLink(), link);
    // (20, 45) lies in the test theme's subtitle area; hovering lights it only when it is a link.
    QTest::mouseMove(dlg, {20, 45});
    QCOMPARE(dlg->SubtitleArea->Highlighted, link);
    QTest::mouseClick(dlg, Qt::LeftButton, {}, {20, 45});
    // A bare "www." address opens as a web address.
    QCOMPARE(opened_, link ? std::vector<std::string>{"http://www.example.org"}
                           : std::vector<std::string>{});
    checked = true;
    QTest::keyClick(dlg, Qt::Key_Return);  // Enter clicks OK
  });
  // Blocks until the box closes; `checked` shows that the lambda actually ran inside it.
  ShowInfoDlg("Saved", "Your picture is saved.", subtitle.toStdString());
  QVERIFY(checked);
}

void TstDialogs::modelessInfoBox() {
  // Returns without waiting, with the box still open, so its fields can be read and changed
  // afterwards.
  const auto dlg = OpenInfoDlg("Printing", "Please wait", "www.example.org");
  QVERIFY(dlg->isVisible());
  QVERIFY(!dlg->isModal());
  QVERIFY(!dlg->SubtitleArea->IsLink());  // no link detection without waiting
  dlg->SetSubtitle("page 2");
  QCOMPARE(dlg->SubtitleArea->Text, std::string("page 2"));
}

void TstDialogs::errorsShowTheThemedBox() {
  // The 200-character folder makes the error far longer than the 160-character limit checked
  // below, so the box has to shorten the middle.
  const std::string folder = "/home/someone/" + std::string(200, 'f') + "/";
  const std::string error = "Cannot read the GIF picture \"" + folder + "cat.wbx\": damaged";
  int plainBoxes = 0;
  // The previous hook is kept and restored after the call; counting its calls shows the plain box
  // was never used.
  const TShowErrorHook before = SetShowErrorHook([&](const std::string&) { ++plainBoxes; });
  InstallThemedErrorBox();
  bool checked = false;
  WhenModal([&](QWidget* w) {
    auto* dlg = qobject_cast<TdlgInfo*>(w);
    QVERIFY(dlg);
    QCOMPARE(dlg->TitleArea->Text, std::string("Oh dear!"));
    const QString prompt = QString::fromStdString(dlg->PromptArea->Text);
    // The friendly words first; the detail last, its start and its end kept.
    QVERIFY2(prompt.startsWith("Something went wrong."), qPrintable(prompt));
    QVERIFY2(prompt.endsWith("cat.wbx\": damaged"), qPrintable(prompt));
    QVERIFY2(prompt.contains("Cannot read the GIF picture"), qPrintable(prompt));
    QVERIFY2(prompt.size() < 160, qPrintable(prompt));
    checked = true;
    QTest::keyClick(dlg, Qt::Key_Return);
  });
  // EAbort is swallowed so that the checks after the box still run.
  try {
    ShowError(error);
  } catch (const EAbort&) {
  }
  SetShowErrorHook(before);
  QVERIFY(checked);
  QCOMPARE(plainBoxes, 0);
}

void TstDialogs::closeQuestion_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("yes");
  QTest::newRow("Enter") << "enter" << true;
  QTest::newRow("Yes button") << "yes button" << true;
  QTest::newRow("Yes label") << "yes label" << true;
  QTest::newRow("No button") << "no button" << false;
  QTest::newRow("Escape, then closed") << "escape" << false;
}

void TstDialogs::closeQuestion() {
  QFETCH(QString, answer);
  QFETCH(bool, yes);
  WhenModal([answer](QWidget* w) {
    auto* dlg = qobject_cast<TdlgClose*>(w);
    QVERIFY(dlg);
    QCOMPARE(dlg->TextAreas().Items(0).Text, std::string("Stop coloring?"));
    // Hot spot 0 is Yes and 1 is No in this box.
    const QPoint yesSpot = Centre(*dlg->HotSpots().ById(0));
    const QPoint noSpot = Centre(*dlg->HotSpots().ById(1));
    if (answer == "enter") QTest::keyClick(dlg, Qt::Key_Return);
    if (answer == "yes button") QTest::mouseClick(dlg, Qt::LeftButton, {}, yesSpot);
    // (45, 85) lies inside the dlgCloseYes area, x 40 to 80 and y 80 to 95.
    if (answer == "yes label") QTest::mouseClick(dlg, Qt::LeftButton, {}, {45, 85});
    if (answer == "no button") QTest::mouseClick(dlg, Qt::LeftButton, {}, noSpot);
    if (answer == "escape") {
      QTest::keyClick(dlg, Qt::Key_Escape);
      QVERIFY(dlg->isVisible());  // Escape does not close a themed box
      dlg->close();
    }
  });
  // True only for the rows that answer Yes.
  QCOMPARE(AskClose(), yes);
}

void TstDialogs::startScreenButtons() {
  {
    // Default settings: there is no web address and no Huekeeper file, so neither Parent nor Web
    // is offered.
    TfrmWBSplash splash;
    QVERIFY(splash.Start());
    QCOMPARE(SpotNames(splash),
             (QStringList{"frmWBSplashPlay", "frmWBSplashHelp", "frmWBSplashQuit"}));
    QCOMPARE(splash.VersionArea->Text, std::string("Version 3.7.0.0"));
    QCOMPARE(splash.VersionArea->Rect.Top, 100);
    QCOMPARE(splash.TextAreas().Items(1).Text, std::string("Color it!"));
    QCOMPARE(splash.DefaultSpot, splash.HotSpots().ById(0));
  }
  WriteSettings(true, true);
  // An existing Huekeeper file brings the Parent button; it is removed right after Start, once the
  // buttons have been chosen.
  theme_.Text("Huekeeper", {"#!/bin/sh"});
  TfrmWBSplash splash;
  splash.Start();
  QFile::remove(theme_.Path("Huekeeper"));
  QCOMPARE(SpotNames(splash),
           (QStringList{"frmWBSplashPlay", "frmWBSplashHelp", "frmWBSplashParent", "frmWBSplashWeb",
                        "frmWBSplashQuit"}));
  // (105, 15) is just right of Web's x of 100.
  QTest::mouseClick(&splash, Qt::LeftButton, {}, {105, 15});  // "Web" opens its address
  QCOMPARE(opened_, std::vector<std::string>{"http://www.example.org/"});
}

void TstDialogs::enterStartsColoring() {
  TfrmWBSplash splash;
  QVERIFY(splash.Start());
  // Waiting for the window to be shown lets the key press reach it.
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  // The program ends when the start screen reports it finished (main connects it to quit).
  QSignalSpy finished(&splash, &QDialog::finished);
  // Enter acts on DefaultSpot, the Play button, so the factory's dialog runs once.
  QTest::keyClick(&splash, Qt::Key_Return);
  QCOMPARE(paintRuns_, 1);
  QVERIFY(!splash.isVisible());
  QCOMPARE(finished.count(), 1);  // closing the coloring window ends the program
}

void TstDialogs::playWithoutColoringWindow() {
  // With no factory, Play has nothing to run and the start screen stays up.
  SetPaintWindowFactory({});
  TfrmWBSplash splash;
  splash.Start();
  QTest::keyClick(&splash, Qt::Key_Return);
  QVERIFY(splash.isVisible());
}

void TstDialogs::quitHelpAndParent() {
  TfrmWBSplash splash;
  splash.Start();
  // Help asks first, in the theme's own question box; No opens nothing, Yes the help address.
  for (const int answer : {mrNo, mrYes}) {
    WhenModal([answer](QWidget* w) {
      auto* box = qobject_cast<TdlgClose*>(w);
      QVERIFY(box);
      QCOMPARE(box->TextAreas().Items(0).Text, std::string("Open http://help.example.org/?"));
      box->SetModalResult(answer);
    });
    // (45, 15) hits Help, placed at x=40.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, {45, 15});
  }
  QCOMPARE(opened_, std::vector<std::string>{"http://help.example.org/"});

  splash.ParentPath = theme_.StdPath("Huekeeper");
  // Called directly with spot 0; the start screen runs whatever ParentPath names.
  splash.ParentClick(*splash.HotSpots().ById(0));
  QCOMPARE(started_, std::vector<std::string>{theme_.StdPath("Huekeeper")});
  QVERIFY(splash.isVisible());  // the start screen does not wait for the parent tools

  // Shift+X is sent for the theme's "Key=x".
  QTest::keyClick(&splash, 'X', Qt::ShiftModifier);  // "Quit" by its hot key
  QVERIFY(!splash.isVisible());
}

void TstDialogs::helpWithoutAddressShowsTheTools() {
  // With no Help address, the Help button shows the tools box instead of asking to open a page.
  WriteSettings(true, false, false);
  TfrmWBSplash splash;
  splash.Start();
  int shown = 0;
  WhenModal([&shown](QWidget* w) {
    auto* help = qobject_cast<TdlgHelp*>(w);
    QVERIFY(help);
    // The tools with a picture or a hint, in the coloring window's order.
    QCOMPARE(help->Tools().size(), size_t{2});
    QVERIFY(!help->Tools()[0].Picture.isNull());
    QCOMPARE(help->Tools()[0].Text, std::string("Bucket fills"));
    QVERIFY(help->Tools()[1].Picture.isNull());
    QCOMPARE(help->Tools()[1].Text, std::string("Oops"));
    ++shown;
    QTest::keyClick(w, Qt::Key_Return);  // OK
    QVERIFY(!w->isVisible());
  });
  // The help box is modal, so the click returns only after the watcher lambda pressed OK.
  QTest::mouseClick(&splash, Qt::LeftButton, {}, {45, 15});
  QCOMPARE(shown, 1);
  QVERIFY(opened_.empty());
  QVERIFY(splash.isVisible());
}

void TstDialogs::startScreenSwitchedOff() {
  WriteSettings(false, false);
  TfrmWBSplash splash;
  // With ShowSplash=0, Start runs the coloring window itself and returns false.
  QVERIFY(!splash.Start());  // the coloring window ran inside, and the program is done
  QCOMPARE(paintRuns_, 1);
  QVERIFY(!splash.isVisible());
}

HUE_TEST_MAIN(TstDialogs)
#include "tst_hueland_dialogs.moc"
