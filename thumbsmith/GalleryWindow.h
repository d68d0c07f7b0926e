// TfrmGallery, the one window of the gallery helper: pick a folder, select GIF pictures, press
// "GO", and thumbnails (and, on request, empty HTML files) appear beside them.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pages/GalleryJob.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace hue {

class TfrmGallery : public QWidget {
  Q_OBJECT

 public:
  // folders: the folders the folder box offers, in order (the key names of section "Path" of
  // the program's ini file); the first one is chosen. picturesFolder: where the folder list
  // starts when that list names no folder.
  TfrmGallery(std::vector<std::string> folders, std::filesystem::path picturesFolder,
              QWidget* parent = nullptr);
  ~TfrmGallery() override;

  // The title of the window and of its boxes.
  static constexpr const char* kTitle = "Thumbsmith";

  // The folder the folder list shows (absolute, no separator at its end).
  const std::filesystem::path& Folder() const { return folder_; }
  // Moves the folder list, the folder box and the file list to a folder. Throws EHueError naming
  // the folder when it does not exist; nothing moves then.
  void SetFolder(const std::filesystem::path& folder);

  // The two operations of GO on one picture, with the box of the number boxes. Each returns
  // true when it wrote a file; an existing target is left untouched.
  bool MakeThumbnail(const std::filesystem::path& folder, const std::string& name);
  bool MakeHtml(const std::filesystem::path& folder, const std::string& name);

  // True while a GO runs (the controls are disabled then).
  bool Running() const { return running_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void btnGOClick();
  void dlbChange(const QModelIndex& current);
  void cboDirExit();
  void cboDirEdited(const QString& text);

 private:
  void BuildControls();
  QWidget* BuildOptionsRow();
  void FormCreate(const std::vector<std::string>& folders);
  void MoveTree(const std::filesystem::path& folder, bool echoToBox);
  void ScrollTreeToFolder();
  void FillFileList();
  void UpdateStatus();
  void SetBusy(bool busy);
  void Progress(int done, int total, const std::string& name);
  void ShowResult(const TGalleryResult& result);
  // Skipped pictures named in the status line; the rest are counted only.
  static constexpr size_t kListedFailures = 5;

  QComboBox* cboDir = nullptr;
  QFileSystemModel* dirModel = nullptr;
  QTreeView* dlb = nullptr;
  QListWidget* flb = nullptr;
  QCheckBox* chkMakeThumbs = nullptr;
  QSpinBox* edtW = nullptr;
  QLabel* Label1 = nullptr;
  QSpinBox* edtH = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* chkMakeHTML = nullptr;
  QPushButton* btnGO = nullptr;
  QProgressBar* prgGO = nullptr;
  QLabel* lblStatus = nullptr;

  std::filesystem::path folder_;
  std::filesystem::path picturesFolder_;
  bool running_ = false;
  bool cancelRequested_ = false;
  bool closeAfterRun_ = false;
  bool movingTree_ = false;  // the tree is being moved by code: no echo into the box
};

}  // namespace hue
