// TfrmCatalog, the catalog editor: the pages of the catalog folder that the child sees, in order
// ("Catalog"), beside those that are not in the catalog ("Available"). The rules live in
// TCatalogModel; this dialog shows its two lists and forwards the parent's clicks.
#pragma once

#include <QDialog>
#include <string>

#include "pages/CatalogModel.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace hue {

class TfrmCatalog : public QDialog {
  Q_OBJECT

 public:
  // Reads the catalog and the headers of the catalog folder's pages.
  explicit TfrmCatalog(QWidget* parent = nullptr);

  void AddPageByName(const std::string& fileName);
  const TCatalogModel& Model() const { return model_; }

  QListWidget* lbAvailable = nullptr;
  QListWidget* lbCatalog = nullptr;
  QLabel* lblInfoAvailable = nullptr;
  QLabel* lblInfoCatalog = nullptr;
  QLabel* lblPageSize = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void BuildLayout();
  QListWidget* MakeList(const QString& name, const QColor& text);
  // The widgets' selection and current rows into the model, and the model back into them.
  void TakeSelection();
  void ShowLists();
  void MoveSelected(TCatalogSide from, TCatalogSide to);
  void MoveCurrent(bool up);
  void btnOKClick();

  TCatalogModel model_;
};

// Opens the editor; with a full page file name, that page is moved to the top of the catalog
// first (when it is available). OK stores the catalog, Cancel nothing.
void ShowCatalogEditor(const std::string& fileName = {});

}  // namespace hue
