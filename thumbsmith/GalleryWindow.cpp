#include "GalleryWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <system_error>

#include "GalleryStatus.h"
#include "imaging/ErrorReport.h"
#include "pages/GalleryJob.h"
#include "ui/EntryGuard.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

QString ToQ(const fs::path& p) {
  return QString::fromStdString(p.string());
}
fs::path FromQ(const QString& s) {
  return fs::path(s.toStdString());
}

// An absolute folder name without "." or ".." parts and without a separator at its end.
fs::path CleanFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec).lexically_normal();
  if (ec) p = folder.lexically_normal();
  if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
  return p;
}

QSpinBox* NewBoxSide(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(kThumbBoxMin, kThumbBoxMax);
  box->setValue(kThumbBoxDefault);
  box->setAlignment(Qt::AlignRight);
  box->setAccelerated(true);
  return box;
}

QLabel* NewCaption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

}  // namespace

TfrmGallery::TfrmGallery(std::vector<std::string> folders, fs::path picturesFolder, QWidget* parent)
    : QWidget(parent), picturesFolder_(std::move(picturesFolder)) {
  setObjectName("frmGallery");
  setWindowTitle(kTitle);
  BuildControls();
  FormCreate(folders);
}

TfrmGallery::~TfrmGallery() = default;

void TfrmGallery::BuildControls() {
  cboDir = new QComboBox(this);
  cboDir->setObjectName("cboDir");
  cboDir->setEditable(true);
  cboDir->setInsertPolicy(QComboBox::NoInsert);
  cboDir->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  dirModel = new QFileSystemModel(this);
  dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  dirModel->setRootPath("/");
  dlb = new QTreeView(this);
  dlb->setObjectName("dlb");
  dlb->setModel(dirModel);
  for (int c = 1; c < dirModel->columnCount(); ++c)
    dlb->hideColumn(c);
  dlb->setHeaderHidden(true);
  dlb->setUniformRowHeights(true);
  dlb->setAnimated(false);

  flb = new QListWidget(this);
  flb->setObjectName("flb");
  flb->setSelectionMode(QAbstractItemView::ExtendedSelection);
  flb->setUniformItemSizes(true);

  auto* treePane = new QWidget(this);
  auto* treeLayout = new QVBoxLayout(treePane);
  treeLayout->setContentsMargins(0, 0, 0, 0);
  treeLayout->addWidget(NewCaption(UiText("Folders"), dlb, treePane));
  treeLayout->addWidget(dlb);
  auto* listPane = new QWidget(this);
  auto* listLayout = new QVBoxLayout(listPane);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(NewCaption(UiText("GIF pictures"), flb, listPane));
  listLayout->addWidget(flb);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(treePane);
  split->addWidget(listPane);
  split->setChildrenCollapsible(false);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(NewCaption(UiText("Folder:"), cboDir, this));
  top->addWidget(cboDir, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(12, 12, 12, 12);
  main->setSpacing(10);
  main->addLayout(top);
  main->addWidget(split, 1);
  main->addWidget(BuildOptionsRow());
  resize(820, 560);
  setMinimumSize(560, 380);

  QWidget* order[] = {cboDir, dlb, flb, chkMakeThumbs, edtW, edtH, chkMakeHTML, btnGO};
  for (size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);
  cboDir->setFocus();

  // Every slot runs inside GuardEntry: nothing thrown reaches Qt.
  connect(dlb->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Guarded([this](const QModelIndex& current) { dlbChange(current); }));
  connect(dirModel, &QFileSystemModel::directoryLoaded, this, Guarded([this](const QString& path) {
            if (FromQ(path) == folder_ || ToQ(folder_).startsWith(path)) ScrollTreeToFolder();
          }));
  connect(cboDir, qOverload<int>(&QComboBox::activated), this, Guarded([this] { cboDirExit(); }));
  connect(cboDir->lineEdit(), &QLineEdit::editingFinished, this, Guarded([this] { cboDirExit(); }));
  connect(cboDir->lineEdit(), &QLineEdit::textEdited, this,
          Guarded([this](const QString& text) { cboDirEdited(text); }));
  connect(flb, &QListWidget::itemSelectionChanged, this, Guarded([this] { UpdateStatus(); }));
  connect(btnGO, &QPushButton::clicked, this, Guarded([this] { btnGOClick(); }));
}

// The options, GO and, below them, the status line with the progress bar of a running GO.
QWidget* TfrmGallery::BuildOptionsRow() {
  auto* row = new QWidget(this);
  chkMakeThumbs = new QCheckBox(UiText("Make thumbnails"), row);
  chkMakeThumbs->setObjectName("chkMakeThumbs");
  chkMakeThumbs->setChecked(true);
  edtW = NewBoxSide("edtW", row);
  Label1 = new QLabel("x", row);
  Label1->setObjectName("Label1");
  edtH = NewBoxSide("edtH", row);
  Label2 = new QLabel(UiText("max"), row);
  Label2->setObjectName("Label2");
  chkMakeHTML = new QCheckBox(UiText("Make HTML"), row);
  chkMakeHTML->setObjectName("chkMakeHTML");
  btnGO = new QPushButton(UiText("GO"), row);
  btnGO->setObjectName("btnGO");
  btnGO->setMinimumWidth(96);
  QFont f = btnGO->font();
  f.setBold(true);
  btnGO->setFont(f);
  prgGO = new QProgressBar(row);
  prgGO->setObjectName("prgGO");
  prgGO->setFormat("%v / %m");
  prgGO->setVisible(false);
  lblStatus = new QLabel(row);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setTextFormat(Qt::PlainText);
  // The status line keeps the progress bar's height, so nothing jumps when a run starts.
  lblStatus->setMinimumHeight(prgGO->sizeHint().height());

  auto* options = new QHBoxLayout;
  options->setSpacing(6);
  options->addWidget(chkMakeThumbs);
  options->addSpacing(6);
  options->addWidget(edtW);
  options->addWidget(Label1);
  options->addWidget(edtH);
  options->addWidget(Label2);
  options->addSpacing(24);
  options->addWidget(chkMakeHTML);
  options->addStretch(1);
  options->addWidget(btnGO);
  auto* status = new QHBoxLayout;
  status->addWidget(lblStatus, 1);
  status->addWidget(prgGO, 1);
  auto* layout = new QVBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(options);
  layout->addLayout(status);
  return row;
}

// FormCreate: the folder box offers the folders of the list, the first one is chosen and the
// folder list moves there. Without any folder the lists start at the pictures folder.
void TfrmGallery::FormCreate(const std::vector<std::string>& folders) {
  for (const std::string& f : folders)
    cboDir->addItem(QString::fromStdString(f));
  const fs::path start = folders.empty() ? picturesFolder_ : fs::path(folders.front());
  std::error_code ec;
  if (fs::is_directory(start, ec)) {
    if (!folders.empty()) cboDir->setCurrentIndex(0);
    MoveTree(start, true);
    return;
  }
  // The chosen folder is gone: show where the lists really are, and say why once the window
  // is up.
  MoveTree(fs::is_directory(picturesFolder_, ec) ? picturesFolder_ : fs::current_path(ec), true);
  if (!folders.empty()) {
    QMetaObject::invokeMethod(this, Guarded([this, start] { SetFolder(start); }),
                              Qt::QueuedConnection);
  }
}

void TfrmGallery::SetFolder(const fs::path& folder) {
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec))
    throw EHueError(UiText("The folder \"%1\" does not exist.").arg(ToQ(folder)).toStdString());
  MoveTree(folder, true);
}

// Moves the tree's current item to the folder (when the tree can show it) and fills the file list.
void TfrmGallery::MoveTree(const fs::path& folder, bool echoToBox) {
  folder_ = CleanFolder(folder);
  if (echoToBox) cboDir->setEditText(ToQ(folder_));
  const QModelIndex index = dirModel->index(ToQ(folder_));
  if (index.isValid() && index != dlb->currentIndex()) {
    movingTree_ = true;
    dlb->setCurrentIndex(index);
    movingTree_ = false;
  }
  ScrollTreeToFolder();
  FillFileList();
}

// The tree loads folders in the background; once the folders on the way down are read, the
// current folder is brought into view again.
void TfrmGallery::ScrollTreeToFolder() {
  const QModelIndex index = dirModel->index(ToQ(folder_));
  if (!index.isValid()) return;
  // Every folder on the way down is opened, so the chosen one is in view from the first paint
  // instead of the tree starting at the top of the disk.
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
    dlb->expand(up);
  dlb->expand(index);
  dlb->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TfrmGallery::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ScrollTreeToFolder();
}

// dlbChange: the user moved in the folder list; the box shows that folder and the file list
// its pictures.
void TfrmGallery::dlbChange(const QModelIndex& current) {
  if (movingTree_ || !current.isValid()) return;
  GuardEntry([&] {
    folder_ = CleanFolder(FromQ(dirModel->filePath(current)));
    cboDir->setEditText(ToQ(folder_));
    FillFileList();
  });
}

// cboDirExit: a folder picked from the box or the box left; the folder list moves to its text.
void TfrmGallery::cboDirExit() {
  const fs::path wanted = FromQ(cboDir->currentText().trimmed());
  if (CleanFolder(wanted) == folder_) return;
  GuardEntry([&] { SetFolder(wanted); });
}

// While a folder name is typed the lists follow it as soon as it names an existing folder; the
// box keeps the text as typed.
void TfrmGallery::cboDirEdited(const QString& text) {
  const fs::path wanted = FromQ(text.trimmed());
  std::error_code ec;
  if (wanted.empty() || !fs::is_directory(wanted, ec) || CleanFolder(wanted) == folder_) return;
  try {
    MoveTree(wanted, false);
  } catch (const std::exception&) {
    // A folder that cannot be read says so in the status line; no box in the middle of typing.
  }
}

void TfrmGallery::FillFileList() {
  QStringList keep;
  for (const QListWidgetItem* item : flb->selectedItems())
    keep << item->text();
  flb->clear();
  const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
  std::vector<std::string> names;
  try {
    names = ListGifFiles(folder_);
  } catch (const EHueError&) {
    // Said in the chosen language, with the system's reason when the folder still refuses.
    std::error_code ec;
    const fs::directory_iterator probe(folder_, ec);
    const QString text = ec ? UiText("The folder \"%1\" cannot be read: %2")
                                  .arg(ToQ(folder_), QString::fromStdString(ec.message()))
                            : UiText("The folder \"%1\" cannot be read.").arg(ToQ(folder_));
    lblStatus->setText(text);
    throw EHueError(text.toStdString());
  }
  for (const std::string& name : names) {
    auto* item = new QListWidgetItem(icon, QString::fromStdString(name), flb);
    item->setSelected(keep.contains(item->text()));
  }
  UpdateStatus();
}

void TfrmGallery::UpdateStatus() {
  if (running_) return;
  lblStatus->setToolTip({});
  const int n = flb->count();
  const int selected = static_cast<int>(flb->selectedItems().size());
  lblStatus->setText(FileCountText(n, selected));
}

bool TfrmGallery::MakeThumbnail(const fs::path& folder, const std::string& name) {
  return hue::MakeThumbnail(folder, name, edtW->value(), edtH->value());
}

bool TfrmGallery::MakeHtml(const fs::path& folder, const std::string& name) {
  return hue::MakeHtml(folder, name);
}

// GO: every selected picture of the file list, in list order, gets its thumbnail, then its
// HTML file; then the file list is read again (also after a failure, so it shows what exists).
void TfrmGallery::btnGOClick() {
  if (running_) return;
  std::vector<std::string> names;
  for (int i = 0; i < flb->count(); ++i) {
    if (flb->item(i)->isSelected()) names.push_back(flb->item(i)->text().toStdString());
  }
  const TGalleryOptions options{chkMakeThumbs->isChecked(), chkMakeHTML->isChecked(), edtW->value(),
                                edtH->value()};
  const fs::path folder = folder_;
  std::optional<TGalleryResult> result;
  SetBusy(true);
  GuardEntry([&] {
    result = RunGallery(
        folder, names, options,
        [this](int done, int total, const std::string& name) { Progress(done, total, name); });
  });
  SetBusy(false);
  GuardEntry([&] { FillFileList(); });
  if (result && !names.empty()) {
    ShowResult(*result);
  }
  if (closeAfterRun_) close();
}

// The status line after a run: what was made and, when pictures were skipped, which ones (their
// reasons in the tooltip).
void TfrmGallery::ShowResult(const TGalleryResult& result) {
  QString reasons;
  for (size_t i = 0; i < result.Reasons.size(); ++i)
    reasons += (i == 0 ? "" : "\n") + QString::fromStdString(result.Reasons[i]);
  lblStatus->setText(ResultText(result, kListedFailures));
  lblStatus->setToolTip(reasons);
}

// Between two files of a GO: show how far it got and let the window repaint and move. A close
// request ends the run here.
void TfrmGallery::Progress(int done, int total, const std::string& name) {
  prgGO->setMaximum(std::max(total, 1));
  prgGO->setValue(done);
  if (!name.empty()) {
    lblStatus->setText(ProgressText(name, done, total));
  }
  QCoreApplication::processEvents();
  if (cancelRequested_) throw EAbort();
}

void TfrmGallery::SetBusy(bool busy) {
  running_ = busy;
  cancelRequested_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{cboDir, dlb, flb, chkMakeThumbs, edtW, edtH,
                                                    chkMakeHTML, btnGO}) {
    w->setEnabled(!busy);
  }
  prgGO->setValue(0);
  prgGO->setVisible(busy);
  if (busy) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
    UpdateStatus();
  }
}

// Closing during a GO stops the run after the file in hand; the window closes when it ended.
void TfrmGallery::closeEvent(QCloseEvent* event) {
  if (running_) {
    cancelRequested_ = true;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace hue
