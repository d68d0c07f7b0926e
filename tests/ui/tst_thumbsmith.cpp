// The gallery helper's window: its controls, the folder box and tree kept together, and GO
// driven through the real widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "GalleryStatus.h"
#include "GalleryWindow.h"
#include "SafeTestMain.h"
#include "TestLanguage.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"
#include "imaging/GifPicture.h"

using namespace hue;
namespace fs = std::filesystem;

// Turns a path into the QString form the window reports, so paths can be compared as text.
static QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

// Each test builds a new window over the folder tree that init makes, and reaches the controls by
// object name, the way the real widgets are driven.
class TstThumbsmith : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void controlsStartAsTheyShould();
  void startFolder_data();
  void startFolder();
  void missingFirstFolderIsReportedOnceShown();
  void treeMoveUpdatesBoxAndFiles();
  void leavingTheBoxMovesTheTree();
  void typingFollowsExistingFolders();
  void goMakesWhatIsSelectedAndRereadsTheList();
  void goUsesTheBoxOfTheNumberBoxes();
  void goWithNothingSelectedOnlyRereadsTheList();
  void goSkipsAnUnreadablePicture();
  void closingDuringGoStopsTheRun();
  void statusSpeaksTheChosenLanguage();
  void resultSaysWhatWasDone_data();
  void resultSaysWhatWasDone();

 private:
  // Finds a control among the window's children by object name; a missing name stops the whole run
  // through qFatal rather than failing later on a null pointer.
  template <typename T>
  T* Find(TfrmGallery& form, const char* name) {
    T* w = form.findChild<T*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
  }
  // Creates or truncates the file and writes the text unchanged; binary mode leaves line ends as
  // written.
  void Touch(const fs::path& p, const std::string& text = {}) {
    std::ofstream(p, std::ios::binary) << text;
  }
  // The texts of the file list, in the order the list shows them.
  QStringList FileList(TfrmGallery& form) {
    QStringList r;
    auto* flb = Find<QListWidget>(form, "flb");
    for (int i = 0; i < flb->count(); ++i)
      r << flb->item(i)->text();
    return r;
  }
  // Writes a real GIF of w by h pixels, so the run has a picture to scale. The low byte rises
  // along x and the next byte along y; for w = 300, x = 150 gives 127.
  void WriteGif(const fs::path& p, int w, int h) {
    TSurface32 s(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        s.SetPixel(x, y, (x * 255 / w) | ((y * 255 / h) << 8));
    WriteGifFile(p, GifFromSurface32(s));
  }
  // Selects exactly the named items and deselects every other one; names missing from the list are
  // ignored.
  void Select(TfrmGallery& form, const QStringList& names) {
    auto* flb = Find<QListWidget>(form, "flb");
    for (int i = 0; i < flb->count(); ++i)
      flb->item(i)->setSelected(names.contains(flb->item(i)->text()));
  }
  // Sorted, so the comparison does not depend on the list's order.
  QStringList Selected(TfrmGallery& form) {
    QStringList r;
    for (const QListWidgetItem* item : Find<QListWidget>(form, "flb")->selectedItems())
      r << item->text();
    r.sort();
    return r;
  }
  // A real mouse click, so GO runs through the button's guarded clicked connection.
  void ClickGO(TfrmGallery& form) {
    QTest::mouseClick(Find<QPushButton>(form, "btnGO"), Qt::LeftButton);
  }
  // The folder of the tree's current item, read through the tree's file system model.
  QString TreeFolder(TfrmGallery& form) {
    auto* dlb = Find<QTreeView>(form, "dlb");
    return static_cast<QFileSystemModel*>(dlb->model())->filePath(dlb->currentIndex());
  }

  // Held by pointer, so each init makes a new empty folder and each cleanup deletes it together
  // with whatever the run wrote.
  std::unique_ptr<QTemporaryDir> tmp_;
  fs::path root_;
  fs::path pictures_;
  // Messages the window would have shown in an error box, collected by the hook that init sets;
  // most tests expect none.
  std::vector<std::string> errors_;
};

// Builds root/Pictures with mine.gif, and root/gal with cat.gif, Bird.GIF, notes.txt and the
// subfolder sub holding deep.gif. The .gif files stay empty until a test writes real pictures into
// them.
void TstThumbsmith::init() {
  tmp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(tmp_->isValid());
  // canonical resolves links in the temporary path, so it equals the cleaned absolute folder the
  // window reports.
  root_ = fs::canonical(tmp_->path().toStdString());
  pictures_ = root_ / "Pictures";
  fs::create_directories(pictures_);
  fs::create_directories(root_ / "gal" / "sub");
  Touch(root_ / "gal" / "cat.gif");
  Touch(root_ / "gal" / "Bird.GIF");
  Touch(root_ / "gal" / "notes.txt");
  Touch(root_ / "gal" / "sub" / "deep.gif");
  Touch(pictures_ / "mine.gif");
  errors_.clear();
  // The hook collects error messages in errors_, so the tests can check them as text.
  SetShowErrorHook([this](const std::string& text) { errors_.push_back(text); });
}

void TstThumbsmith::cleanup() {
  // The hook goes first, so nothing pushes into errors_ once this test is over.
  SetShowErrorHook({});
  tmp_.reset();
}

void TstThumbsmith::controlsStartAsTheyShould() {
  // Without a folder list the window starts in the pictures folder.
  TfrmGallery form({}, pictures_);
  QCOMPARE(form.windowTitle(), QString("Thumbsmith"));
  QVERIFY(Find<QComboBox>(form, "cboDir")->isEditable());
  QVERIFY(Find<QCheckBox>(form, "chkMakeThumbs")->isChecked());
  QCOMPARE(Find<QCheckBox>(form, "chkMakeThumbs")->text(), QString("Make thumbnails"));
  QVERIFY(!Find<QCheckBox>(form, "chkMakeHTML")->isChecked());
  QCOMPARE(Find<QCheckBox>(form, "chkMakeHTML")->text(), QString("Make HTML"));
  // Both sides of the thumbnail box start at 120 and are held between 1 and 4000.
  for (const char* name : {"edtW", "edtH"}) {
    auto* box = Find<QSpinBox>(form, name);
    QCOMPARE(box->value(), 120);
    QCOMPARE(box->minimum(), 1);
    QCOMPARE(box->maximum(), 4000);
  }
  QCOMPARE(Find<QLabel>(form, "Label1")->text(), QString("x"));
  QCOMPARE(Find<QLabel>(form, "Label2")->text(), QString("max"));
  QCOMPARE(Find<QPushButton>(form, "btnGO")->text(), QString("GO"));
  QCOMPARE(Find<QListWidget>(form, "flb")->selectionMode(), QAbstractItemView::ExtendedSelection);
  // isVisibleTo the form, because the form is never shown here and isVisible would be false in any
  // case.
  QVERIFY(!Find<QProgressBar>(form, "prgGO")->isVisibleTo(&form));
}

void TstThumbsmith::startFolder_data() {
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QString>("expected");  // relative to the temporary root
  QTest::addColumn<QStringList>("files");
  QTest::newRow("first of the list")
      << QStringList{"gal", "Pictures"} << "gal" << QStringList{"Bird.GIF", "cat.gif"};
  QTest::newRow("no folder: pictures folder")
      << QStringList{} << "Pictures" << QStringList{"mine.gif"};
}

void TstThumbsmith::startFolder() {
  QFETCH(QStringList, folders);
  QFETCH(QString, expected);
  QFETCH(QStringList, files);
  std::vector<std::string> list;
  for (const QString& f : folders)
    list.push_back((root_ / f.toStdString()).string());
  TfrmGallery form(list, pictures_);
  const fs::path want = root_ / expected.toStdString();
  QCOMPARE(Q(form.Folder()), Q(want));
  QCOMPARE(TreeFolder(form), Q(want));
  auto* cbo = Find<QComboBox>(form, "cboDir");
  QCOMPARE(cbo->currentText(), Q(want));
  // The box holds exactly the folders passed in; with none it is empty, although its text shows
  // the pictures folder.
  QCOMPARE(cbo->count(), folders.size());
  QCOMPARE(FileList(form), files);
  QVERIFY(errors_.empty());
}

void TstThumbsmith::missingFirstFolderIsReportedOnceShown() {
  const fs::path gone = root_ / "gone";
  TfrmGallery form({gone.string(), (root_ / "gal").string()}, pictures_);
  // The missing first folder is not replaced by the second entry: the lists open in the pictures
  // folder.
  QCOMPARE(Q(form.Folder()), Q(pictures_));
  QCOMPARE(Find<QComboBox>(form, "cboDir")->currentText(), Q(pictures_));
  // No message yet: the report is queued until the event loop runs.
  QVERIFY(errors_.empty());
  // QTRY_COMPARE runs the event loop until the queued SetFolder fails and its message reaches the
  // hook, exactly once.
  QTRY_COMPARE(errors_.size(), size_t(1));
  QVERIFY2(errors_[0].find(gone.string()) != std::string::npos, errors_[0].c_str());
  // The failed queued move leaves the window in the folder it already showed.
  QCOMPARE(Q(form.Folder()), Q(pictures_));
}

void TstThumbsmith::treeMoveUpdatesBoxAndFiles() {
  TfrmGallery form({(root_ / "gal").string()}, pictures_);
  auto* dlb = Find<QTreeView>(form, "dlb");
  auto* model = static_cast<QFileSystemModel*>(dlb->model());
  const fs::path sub = root_ / "gal" / "sub";
  // Moving the tree's current item stands in for a user's click; the box and the file list follow
  // it.
  dlb->setCurrentIndex(model->index(Q(sub)));
  QCOMPARE(Q(form.Folder()), Q(sub));
  QCOMPARE(Find<QComboBox>(form, "cboDir")->currentText(), Q(sub));
  QCOMPARE(FileList(form), QStringList{"deep.gif"});
}

void TstThumbsmith::leavingTheBoxMovesTheTree() {
  TfrmGallery form({(root_ / "gal").string()}, pictures_);
  auto* edit = Find<QComboBox>(form, "cboDir")->lineEdit();
  // The separator at the end is dropped, so the folder compares equal to pictures_.
  edit->setText(QString::fromStdString((root_ / "Pictures/").string()));
  // Emitting editingFinished by hand stands in for leaving the box, without needing focus.
  emit edit->editingFinished();
  QCOMPARE(Q(form.Folder()), Q(pictures_));
  QCOMPARE(TreeFolder(form), Q(pictures_));
  QCOMPARE(FileList(form), QStringList{"mine.gif"});
  QVERIFY(errors_.empty());

  const fs::path gone = root_ / "gone";
  edit->setText(QString::fromStdString(gone.string()));
  emit edit->editingFinished();
  // A folder that does not exist is reported once, by its path, and the window stays in Pictures
  // with the same files.
  QCOMPARE(errors_.size(), size_t(1));
  QVERIFY2(errors_[0].find(gone.string()) != std::string::npos, errors_[0].c_str());
  QCOMPARE(Q(form.Folder()), Q(pictures_));
  QCOMPARE(FileList(form), QStringList{"mine.gif"});
}

void TstThumbsmith::typingFollowsExistingFolders() {
  TfrmGallery form({(root_ / "gal").string()}, pictures_);
  auto* edit = Find<QComboBox>(form, "cboDir")->lineEdit();
  // Cleared first, so keyClicks types the whole path into an empty box.
  edit->clear();
  const std::string typed = (root_ / "gal" / "su").string();
  QTest::keyClicks(edit, QString::fromStdString(typed));
  // ".../gal/su" names no folder, so the window stays in gal; the final "b" makes it sub, the
  // lists follow, and the box keeps the text as typed.
  QCOMPARE(Q(form.Folder()), Q(root_ / "gal"));
  QTest::keyClicks(edit, "b");
  QCOMPARE(Q(form.Folder()), Q(root_ / "gal" / "sub"));
  QCOMPARE(edit->text(), QString::fromStdString(typed + "b"));
  QCOMPARE(FileList(form), QStringList{"deep.gif"});
  QVERIFY(errors_.empty());
}

void TstThumbsmith::goMakesWhatIsSelectedAndRereadsTheList() {
  const fs::path gal = root_ / "gal";
  // cat is 300x200, Bird 200x300 and dog 50x50, and only Bird and dog are selected.
  WriteGif(gal / "cat.gif", 300, 200);
  WriteGif(gal / "Bird.GIF", 200, 300);
  WriteGif(gal / "dog.gif", 50, 50);
  TfrmGallery form({gal.string()}, pictures_);
  Find<QCheckBox>(form, "chkMakeHTML")->setChecked(true);
  Select(form, {"Bird.GIF", "dog.gif"});
  ClickGO(form);
  QVERIFY(errors_.empty());
  QVERIFY(fs::exists(gal / "Bird.tn.gif"));
  QVERIFY(fs::exists(gal / "dog.tn.gif"));
  QVERIFY(fs::exists(gal / "Bird.html"));
  QVERIFY(fs::exists(gal / "dog.html"));
  QVERIFY(!fs::exists(gal / "cat.tn.gif"));
  QVERIFY(!fs::exists(gal / "cat.html"));
  QCOMPARE(FileList(form),
           (QStringList{"Bird.GIF", "cat.gif", "dog.gif"}));  // own thumbnails hidden
  // The selection survives the rereading of the list.
  QCOMPARE(Selected(form), (QStringList{"Bird.GIF", "dog.gif"}));
  QCOMPARE(Find<QLabel>(form, "lblStatus")->text(),
           QString("Done: 2 thumbnails written, 2 HTML files made"));
  QVERIFY(Find<QPushButton>(form, "btnGO")->isEnabled());
  QVERIFY(!form.Running());
  const TGifPicture bird = ReadGifFile(gal / "Bird.tn.gif");
  // Bird, 200x300, in the default 120x120 box: the long side 300 becomes 120, so the width becomes
  // 200 * 120 / 300 = 80.
  QCOMPARE(bird.Width, 80);
  QCOMPARE(bird.Height, 120);

  // A second GO over the same selection writes nothing new, and the status line says so.
  ClickGO(form);
  QCOMPARE(Find<QLabel>(form, "lblStatus")->text(), QString("Done: nothing new to write"));
}

void TstThumbsmith::goUsesTheBoxOfTheNumberBoxes() {
  const fs::path gal = root_ / "gal";
  WriteGif(gal / "cat.gif", 300, 200);
  TfrmGallery form({gal.string()}, pictures_);
  // A 50x20 box on a 300x200 picture: the width limit gives 50x33 and the height limit gives
  // 30x20; the smaller scale wins, so 30x20.
  Find<QSpinBox>(form, "edtW")->setValue(50);
  Find<QSpinBox>(form, "edtH")->setValue(20);
  Select(form, {"cat.gif"});
  ClickGO(form);
  const TGifPicture cat = ReadGifFile(gal / "cat.tn.gif");
  QCOMPARE(cat.Width, 30);
  QCOMPARE(cat.Height, 20);
}

void TstThumbsmith::goWithNothingSelectedOnlyRereadsTheList() {
  const fs::path gal = root_ / "gal";
  WriteGif(gal / "cat.gif", 30, 20);
  TfrmGallery form({gal.string()}, pictures_);
  Find<QCheckBox>(form, "chkMakeHTML")->setChecked(true);
  Touch(gal / "new.gif");
  // Counts the folder's entries before GO: with nothing selected GO writes no file, but it reads
  // the list again, so new.gif appears.
  const auto before = std::distance(fs::directory_iterator(gal), fs::directory_iterator());
  ClickGO(form);
  QCOMPARE(std::distance(fs::directory_iterator(gal), fs::directory_iterator()), before);
  QCOMPARE(FileList(form), (QStringList{"Bird.GIF", "cat.gif", "new.gif"}));
  QVERIFY(errors_.empty());
}

void TstThumbsmith::goSkipsAnUnreadablePicture() {
  const fs::path gal = root_ / "gal";
  WriteGif(gal / "a.gif", 30, 20);
  // The file starts like a GIF but holds no picture, so reading it fails.
  Touch(gal / "b.gif", "GIF89a, and then nothing");
  WriteGif(gal / "c.gif", 30, 20);
  TfrmGallery form({gal.string()}, pictures_);
  Select(form, {"a.gif", "b.gif", "c.gif"});
  ClickGO(form);
  // The unreadable picture is skipped without an error box: the status line names it and the
  // tooltip holds its full path.
  QVERIFY(errors_.empty());
  QVERIFY(fs::exists(gal / "a.tn.gif"));
  QVERIFY(fs::exists(gal / "c.tn.gif"));
  QVERIFY(!fs::exists(gal / "b.tn.gif"));
  QLabel* status = Find<QLabel>(form, "lblStatus");
  QCOMPARE(status->text(),
           QString("Done: 2 thumbnails written, 1 picture could not be read: b.gif"));
  QVERIFY(status->toolTip().contains(QString::fromStdString((gal / "b.gif").string())));
  // After the run the progress bar is hidden and GO is enabled again.
  QVERIFY(!Find<QProgressBar>(form, "prgGO")->isVisibleTo(&form));
  QVERIFY(Find<QPushButton>(form, "btnGO")->isEnabled());
}

void TstThumbsmith::closingDuringGoStopsTheRun() {
  const fs::path gal = root_ / "gal";
  for (const char* n : {"a.gif", "b.gif", "c.gif"})
    WriteGif(gal / n, 30, 20);
  TfrmGallery form({gal.string()}, pictures_);
  // Shown, so that isVisible means something and close really hides the window.
  form.show();
  Select(form, {"a.gif", "b.gif", "c.gif"});
  bool progressShown = false;
  bool goDisabled = false;
  // Runs inside the first pause of the run, like a user closing the window.
  QMetaObject::invokeMethod(
      &form,
      [&] {
        // This queued call runs from the processEvents inside the run's first progress pause,
        // while the bar is visible and GO is disabled.
        progressShown = Find<QProgressBar>(form, "prgGO")->isVisible();
        goDisabled = !Find<QPushButton>(form, "btnGO")->isEnabled();
        // close is ignored during the run but sets the cancel request; Progress then throws the
        // silent EAbort, and the window closes once the run has ended.
        form.close();
      },
      Qt::QueuedConnection);
  ClickGO(form);
  QVERIFY(progressShown);
  QVERIFY(goDisabled);
  QVERIFY(!form.isVisible());
  // The run stopped in its first pause, before a.tn.gif was written.
  QVERIFY(!fs::exists(gal / "a.tn.gif"));
  QVERIFY(errors_.empty());
}

// In French the status line counts with whole singular and plural texts and a skipped picture is
// named after the French colon; a missing folder is reported in French.
void TstThumbsmith::statusSpeaksTheChosenLanguage() {
  const fs::path gal = root_ / "gal";
  WriteGif(gal / "cat.gif", 30, 20);
  // The interface texts are French for as long as this object lives.
  const test::TTestLanguage french("Thumbsmith", "fr");
  TfrmGallery form({gal.string()}, pictures_);
  QLabel* status = Find<QLabel>(form, "lblStatus");
  // The status line counts both GIF files, cat.gif and the still empty Bird.GIF.
  QCOMPARE(status->text(), QString("2 images GIF, 0 sélectionnée(s)"));
  QCOMPARE(Find<QPushButton>(form, "btnGO")->text(), QString("LANCER"));
  Select(form, {"Bird.GIF", "cat.gif"});
  // Bird.GIF is still the empty file from init, so it cannot be read, while cat.gif gets its
  // thumbnail.
  ClickGO(form);
  QCOMPARE(status->text(),
           QString("Terminé : 1 miniature écrite, 1 image n'a pas pu être lue : Bird.GIF"));
  try {
    // Called directly, SetFolder throws instead of showing a box, so the French message can be
    // checked.
    form.SetFolder(root_ / "gone");
    QFAIL("a missing folder was accepted");
  } catch (const EHueError& e) {
    QCOMPARE(QString::fromStdString(e.what()),
             QString("Le dossier « %1 » n'existe pas.").arg(Q(root_ / "gone")));
  }
  // Nothing reached the hook, because the exception was caught here.
  QVERIFY(errors_.empty());
}

void TstThumbsmith::resultSaysWhatWasDone_data() {
  QTest::addColumn<int>("thumbnails");
  QTest::addColumn<int>("html");
  QTest::addColumn<int>("failed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("some failed")
      << 10 << 0 << 1 << "Done: 10 thumbnails written, 1 picture could not be read: x0.gif";
  QTest::newRow("one") << 1 << 0 << 0 << "Done: 1 thumbnail written";
  // When nothing was made but some pictures failed, the zero thumbnail count is still shown.
  QTest::newRow("all failed") << 0 << 0 << 2
                              << "Done: 0 thumbnails written, 2 pictures could not be read: "
                                 "x0.gif, x1.gif";
  QTest::newRow("nothing") << 0 << 0 << 0 << "Done: nothing new to write";
  QTest::newRow("html only") << 0 << 1 << 0 << "Done: 1 HTML file made";
  // Four failures against a limit of three: three names, then "...".
  QTest::newRow("both, names cut")
      << 2 << 3 << 4
      << "Done: 2 thumbnails written, 3 HTML files made, 4 pictures could not be read: x0.gif, "
         "x1.gif, x2.gif, ...";
}

// The status line after a run, in English: singular and plural, HTML files only when some were
// made, and the first names of the pictures that could not be read.
void TstThumbsmith::resultSaysWhatWasDone() {
  QFETCH(int, thumbnails);
  QFETCH(int, html);
  QFETCH(int, failed);
  QFETCH(QString, shown);
  // The failures are named x0.gif, x1.gif and so on, in order; ResultText names at most three of
  // them.
  TGalleryResult r{thumbnails, html, {}, {}};
  for (int i = 0; i < failed; ++i)
    r.Failed.push_back("x" + std::to_string(i) + ".gif");
  QCOMPARE(ResultText(r, 3), shown);
}

HUE_TEST_MAIN(TstThumbsmith)
#include "tst_thumbsmith.moc"
