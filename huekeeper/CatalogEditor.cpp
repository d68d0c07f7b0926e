/*
 * Shows the catalog editor over a TCatalogModel loaded from the stored catalog entries, the
 * catalog folder path and the page area of the current settings. Every change follows one round
 * trip: TakeSelection copies the widgets' selection and current rows into the model, the model
 * makes the change, and ShowLists rebuilds both lists from the model. The widgets therefore never
 * hold state of their own that outlives a click. OK writes the model's catalog entries back and
 * accepts. Cancel rejects and writes nothing. ShowCatalogEditor runs the dialog modally through
 * the dialog seam, after optionally adding one page by file name.
 */
#include "huekeeper/CatalogEditor.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/Messages.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

// Text colours of the Available list, the Catalog list and of pages that could not be read.
const QColor kMaroon(128, 0, 0), kGreen(0, 128, 0), kUnreadable(128, 128, 128);

// A fixed-size icon button for the arrows; parent must not be null, since its style supplies the
// standard icon.
QPushButton* ArrowButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                         const QString& hint) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setIconSize(QSize(20, 20));
  b->setFixedSize(40, 32);
  b->setToolTip(hint);
  return b;
}

}  // namespace

// The order matters: the model is loaded before BuildLayout, which reads model_.Area() for the
// page-size label, and ShowLists runs last because it fills the widgets BuildLayout creates.
TfrmCatalog::TfrmCatalog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmCatalog");
  setWindowTitle(UiText("Coloring Book: Catalog"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 238, 170));
  setPalette(pal);
  // The stored catalog entries, read into a vector that the model takes together with the catalog
  // folder path and the page area.
  std::vector<std::string> catalog;
  WBIni().ReadCatalog(catalog);
  model_.Load(WBIni().CatalogPath(), catalog, CurrentPageArea(IniSet()));
  BuildLayout();
  ShowLists();
}

// Extended selection lets shift- and ctrl-clicks pick several pages, so that Add and Remove move
// them together.
QListWidget* TfrmCatalog::MakeList(const QString& name, const QColor& text) {
  auto* list = new QListWidget(this);
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setMinimumSize(240, 320);
  QPalette pal = list->palette();
  pal.setColor(QPalette::Text, text);
  list->setPalette(pal);
  return list;
}

// Grid columns: 0 is Available, 1 is Add and Remove, 2 is Catalog, 3 is Up and Down; row 2 holds
// each side's info label under its list.
void TfrmCatalog::BuildLayout() {
  lbAvailable = MakeList("lbAvailable", kMaroon);
  lbCatalog = MakeList("lbCatalog", kGreen);
  lblInfoAvailable = new QLabel(this);
  lblInfoCatalog = new QLabel(this);
  btnAdd = ArrowButton(this, "btnAdd", QStyle::SP_ArrowRight, UiText("Add to the catalog"));
  btnRemove =
      ArrowButton(this, "btnRemove", QStyle::SP_ArrowLeft, UiText("Remove from the catalog"));
  btnUp = ArrowButton(this, "btnUp", QStyle::SP_ArrowUp, UiText("Move up"));
  btnDown = ArrowButton(this, "btnDown", QStyle::SP_ArrowDown, UiText("Move down"));
  const TPageArea area = model_.Area();
  lblPageSize = new QLabel(UiText("Current theme allows pages up to %1 x %2 without scrolling")
                               .arg(area.Width)
                               .arg(area.Height),
                           this);
  lblPageSize->setWordWrap(true);
  // Qt's own OK and Cancel, in the chosen language.
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnOK = box->button(QDialogButtonBox::Ok);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = box->button(QDialogButtonBox::Cancel);
  btnCancel->setObjectName("btnCancel");

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(UiText("Available"), this), 0, 0);
  grid->addWidget(new QLabel(UiText("Catalog"), this), 0, 2);
  grid->addWidget(lbAvailable, 1, 0);
  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(btnAdd);
  middle->addWidget(btnRemove);
  middle->addStretch();
  grid->addLayout(middle, 1, 1);
  grid->addWidget(lbCatalog, 1, 2);
  auto* side = new QVBoxLayout;
  side->addStretch();
  side->addWidget(btnUp);
  side->addWidget(btnDown);
  side->addStretch();
  grid->addLayout(side, 1, 3);
  grid->addWidget(lblInfoAvailable, 2, 0);
  grid->addWidget(lblInfoCatalog, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblPageSize, 1);
  buttons->addSpacing(12);
  buttons->addWidget(box);
  auto* main = new QVBoxLayout(this);
  main->addLayout(grid);
  main->addSpacing(8);
  main->addLayout(buttons);
  // The dialog takes the layout's size and cannot be resized by the user.
  main->setSizeConstraint(QLayout::SetFixedSize);

  // A double-click acts like the arrow button: it moves the whole current selection, not just the
  // item clicked.
  connect(btnAdd, &QPushButton::clicked, this,
          [this] { MoveSelected(TCatalogSide::Available, TCatalogSide::Catalog); });
  connect(btnRemove, &QPushButton::clicked, this,
          [this] { MoveSelected(TCatalogSide::Catalog, TCatalogSide::Available); });
  connect(lbAvailable, &QListWidget::itemDoubleClicked, this,
          [this] { MoveSelected(TCatalogSide::Available, TCatalogSide::Catalog); });
  connect(lbCatalog, &QListWidget::itemDoubleClicked, this,
          [this] { MoveSelected(TCatalogSide::Catalog, TCatalogSide::Available); });
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveCurrent(true); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveCurrent(false); });
  // A user's row change updates only the model's current row and that side's info label; ShowLists
  // blocks these signals while it rebuilds.
  connect(lbAvailable, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SetCurrent(TCatalogSide::Available, row);
    lblInfoAvailable->setText(QString::fromStdString(model_.InfoText(TCatalogSide::Available)));
  });
  connect(lbCatalog, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SetCurrent(TCatalogSide::Catalog, row);
    lblInfoCatalog->setText(QString::fromStdString(model_.InfoText(TCatalogSide::Catalog)));
  });
  connect(btnOK, &QPushButton::clicked, this, &TfrmCatalog::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs before every model operation, so the model acts on what the widgets show. currentRow() is
// -1 when a list has no current item.
void TfrmCatalog::TakeSelection() {
  for (auto [side, list] : {std::pair{TCatalogSide::Available, lbAvailable},
                            std::pair{TCatalogSide::Catalog, lbCatalog}}) {
    for (int i = 0; i < list->count(); ++i)
      model_.SetSelected(side, i, list->item(i)->isSelected());
    model_.SetCurrent(side, list->currentRow());
  }
}

// Pages the model reports as oversize are shown in italics. Unreadable pages get the message
// appended, grey text and a tooltip. Selection flags are read by index, so l.Selected must have an
// entry for every page.
void TfrmCatalog::ShowLists() {
  for (auto [side, list] : {std::pair{TCatalogSide::Available, lbAvailable},
                            std::pair{TCatalogSide::Catalog, lbCatalog}}) {
    const TCatalogList& l = model_.List(side);
    // Without the blocker, clear, setCurrentRow and setSelected would fire currentRowChanged and
    // write half-built rows back into the model.
    const QSignalBlocker block(list);
    list->clear();
    for (const TCatalogPage& p : l.Pages) {
      auto* item = new QListWidgetItem(QString::fromStdString(model_.DisplayText(p)), list);
      QFont f = list->font();
      f.setItalic(model_.Oversize(p));
      item->setFont(f);
      if (p.Unreadable) {
        item->setText(item->text() + "  " + MsgText("msgCatalogUnreadable"));
        item->setForeground(kUnreadable);
        item->setToolTip(MsgText("msgCatalogUnreadable"));
      }
    }
    // NoUpdate moves the current row without selecting it, so selection comes only from the
    // model's flags in the next loop.
    list->setCurrentRow(l.Current, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < list->count(); ++i)
      list->item(i)->setSelected(l.Selected[i]);
  }
  // Set here because the blocked signals did not update the labels.
  lblInfoAvailable->setText(QString::fromStdString(model_.InfoText(TCatalogSide::Available)));
  lblInfoCatalog->setText(QString::fromStdString(model_.InfoText(TCatalogSide::Catalog)));
}

void TfrmCatalog::MoveSelected(TCatalogSide from, TCatalogSide to) {
  TakeSelection();
  model_.MoveSelected(from, to);
  ShowLists();
}

// The lists are redrawn only when the model reports that a page moved; otherwise the widgets stay
// untouched.
void TfrmCatalog::MoveCurrent(bool up) {
  TakeSelection();
  if (up ? model_.MoveUp() : model_.MoveDown()) ShowLists();
}

void TfrmCatalog::AddPageByName(const std::string& fileName) {
  // Nothing changes when the model refuses the page.
  if (!model_.AddPageByName(fileName)) return;
  ShowLists();
  // The added page stands out in the catalog, where Up and Down move it.
  if (QListWidgetItem* item = lbCatalog->currentItem()) item->setSelected(true);
  // Called before the dialog is shown, so the catalog list has focus when it opens.
  lbCatalog->setFocus();
}

// Only this path stores the catalog; Cancel goes straight to reject.
void TfrmCatalog::btnOKClick() {
  WBIni().WriteCatalog(model_.CatalogEntries());
  accept();
}

// An empty name adds no page; the dialog runs through Dialogs() so a replaced dialog seam also
// governs it.
void ShowCatalogEditor(const std::string& fileName) {
  TfrmCatalog editor(QApplication::activeWindow());
  if (!fileName.empty()) editor.AddPageByName(fileName);
  Dialogs().Exec(editor);
}

}  // namespace hue
