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

#include "ThumbsmithFRM.h"
#include "imaging/ErrorReport.h"

using namespace hue;
namespace fs = std::filesystem;

static QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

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

 private:
  template <typename T>
  T* Find(TfrmGallery& form, const char* name) {
    T* w = form.findChild<T*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
  }
  void Touch(const fs::path& p, const std::string& text = {}) {
    std::ofstream(p, std::ios::binary) << text;
  }
  QStringList FileList(TfrmGallery& form) {
    QStringList r;
    auto* flb = Find<QListWidget>(form, "flb");
    for (int i = 0; i < flb->count(); ++i)
      r << flb->item(i)->text();
    return r;
  }
  QString TreeFolder(TfrmGallery& form) {
    auto* dlb = Find<QTreeView>(form, "dlb");
    return static_cast<QFileSystemModel*>(dlb->model())->filePath(dlb->currentIndex());
  }

  std::unique_ptr<QTemporaryDir> tmp_;
  fs::path root_;
  fs::path pictures_;
  std::vector<std::string> errors_;
};

void TstThumbsmith::init() {
  tmp_ = std::make_unique<QTemporaryDir>();
  QVERIFY(tmp_->isValid());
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
  SetShowErrorHook([this](const std::string& text) { errors_.push_back(text); });
}

void TstThumbsmith::cleanup() {
  SetShowErrorHook({});
  tmp_.reset();
}

void TstThumbsmith::controlsStartAsTheyShould() {
  TfrmGallery form({}, pictures_);
  QCOMPARE(form.windowTitle(), QString("Gallery Helper"));
  QVERIFY(Find<QComboBox>(form, "cboDir")->isEditable());
  QVERIFY(Find<QCheckBox>(form, "chkMakeThumbs")->isChecked());
  QCOMPARE(Find<QCheckBox>(form, "chkMakeThumbs")->text(), QString("Make thumbnails"));
  QVERIFY(!Find<QCheckBox>(form, "chkMakeHTML")->isChecked());
  QCOMPARE(Find<QCheckBox>(form, "chkMakeHTML")->text(), QString("Make HTML"));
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
  QCOMPARE(cbo->count(), folders.size());
  QCOMPARE(FileList(form), files);
  QVERIFY(errors_.empty());
}

void TstThumbsmith::missingFirstFolderIsReportedOnceShown() {
  const fs::path gone = root_ / "gone";
  TfrmGallery form({gone.string(), (root_ / "gal").string()}, pictures_);
  QCOMPARE(Q(form.Folder()), Q(pictures_));
  QCOMPARE(Find<QComboBox>(form, "cboDir")->currentText(), Q(pictures_));
  QVERIFY(errors_.empty());
  QTRY_COMPARE(errors_.size(), size_t(1));
  QVERIFY2(errors_[0].find(gone.string()) != std::string::npos, errors_[0].c_str());
  QCOMPARE(Q(form.Folder()), Q(pictures_));
}

void TstThumbsmith::treeMoveUpdatesBoxAndFiles() {
  TfrmGallery form({(root_ / "gal").string()}, pictures_);
  auto* dlb = Find<QTreeView>(form, "dlb");
  auto* model = static_cast<QFileSystemModel*>(dlb->model());
  const fs::path sub = root_ / "gal" / "sub";
  dlb->setCurrentIndex(model->index(Q(sub)));
  QCOMPARE(Q(form.Folder()), Q(sub));
  QCOMPARE(Find<QComboBox>(form, "cboDir")->currentText(), Q(sub));
  QCOMPARE(FileList(form), QStringList{"deep.gif"});
}

void TstThumbsmith::leavingTheBoxMovesTheTree() {
  TfrmGallery form({(root_ / "gal").string()}, pictures_);
  auto* edit = Find<QComboBox>(form, "cboDir")->lineEdit();
  edit->setText(QString::fromStdString((root_ / "Pictures/").string()));
  emit edit->editingFinished();
  QCOMPARE(Q(form.Folder()), Q(pictures_));
  QCOMPARE(TreeFolder(form), Q(pictures_));
  QCOMPARE(FileList(form), QStringList{"mine.gif"});
  QVERIFY(errors_.empty());

  const fs::path gone = root_ / "gone";
  edit->setText(QString::fromStdString(gone.string()));
  emit edit->editingFinished();
  QCOMPARE(errors_.size(), size_t(1));
  QVERIFY2(errors_[0].find(gone.string()) != std::string::npos, errors_[0].c_str());
  QCOMPARE(Q(form.Folder()), Q(pictures_));
  QCOMPARE(FileList(form), QStringList{"mine.gif"});
}

void TstThumbsmith::typingFollowsExistingFolders() {
  TfrmGallery form({(root_ / "gal").string()}, pictures_);
  auto* edit = Find<QComboBox>(form, "cboDir")->lineEdit();
  edit->clear();
  const std::string typed = (root_ / "gal" / "su").string();
  QTest::keyClicks(edit, QString::fromStdString(typed));
  QCOMPARE(Q(form.Folder()), Q(root_ / "gal"));
  QTest::keyClicks(edit, "b");
  QCOMPARE(Q(form.Folder()), Q(root_ / "gal" / "sub"));
  QCOMPARE(edit->text(), QString::fromStdString(typed + "b"));
  QCOMPARE(FileList(form), QStringList{"deep.gif"});
  QVERIFY(errors_.empty());
}

QTEST_MAIN(TstThumbsmith)
#include "tst_thumbsmith.moc"
