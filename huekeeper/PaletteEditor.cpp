/*
 * Edits the palettes of a TPaletteEditorModel loaded from the settings. The list shows each
 * palette's name, its enabled mark and a strip of its colours, while the grid paints the current
 * palette's cells by asking the model for each colour. Every command changes the model first, then
 * either rebuilds the whole list through RefreshPalettes or, for colour changes, repaints the grid
 * and one swatch in ColorsChanged. Selection flows from the list's current row into the model, and
 * the buttons' enabled states follow it; OK saves the model and only then accepts.
 */
#include "huekeeper/PaletteEditor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "huekeeper/ColorAdjustDialog.h"
#include "huekeeper/DialogSeam.h"
#include "huekeeper/Messages.h"
#include "imaging/ColorModel.h"
#include "ui/EntryGuard.h"
#include "ui/InterfaceText.h"

namespace hue {

namespace {

QColor ToQColor(TColor c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Only red, green and blue travel between TColor and QColor; a QColor's alpha is dropped.
TColor FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

// Not an auto-default button, so a focused command button does not take Enter as the dialog's
// default.
TWBitBtn* CommandButton(const QString& caption, QWidget* parent) {
  auto* button = new TWBitBtn(parent);
  button->setText(caption);
  button->setAutoDefault(false);
  return button;
}

// Adds the style's standard arrow as a 16 by 16 glyph.
TWBitBtn* ArrowButton(const QString& caption, QStyle::StandardPixmap arrow, QWidget* parent) {
  TWBitBtn* button = CommandButton(caption, parent);
  button->SetGlyph(parent->style()->standardIcon(arrow, nullptr, parent).pixmap(16, 16));
  return button;
}

// A strip of the palette's colours beside its name in the list.
constexpr QSize kSwatchSize(80, 14);

// Divides the 80 pixels among the colours by integer edges, so the strips always end exactly at
// the right side: with 3 colours the edges fall at 0, 26, 53 and 80. An empty palette leaves a
// white strip; the faint frame is drawn one pixel in so it stays inside.
QIcon SwatchIcon(const TPaintPalette& palette) {
  QPixmap strip(kSwatchSize);
  strip.fill(Qt::white);
  QPainter p(&strip);
  const int n = palette.Count();
  for (int i = 0; i < n; ++i) {
    const int left = i * kSwatchSize.width() / n;
    const int right = (i + 1) * kSwatchSize.width() / n;
    p.fillRect(left, 0, right - left, kSwatchSize.height(), ToQColor(palette.Colors(i)));
  }
  p.setPen(QColor(0, 0, 0, 96));
  p.drawRect(strip.rect().adjusted(0, 0, -1, -1));
  return QIcon(strip);
}

}  // namespace

// The layout exists before the connections, and the scroll area may be no taller than the grid
// once its cell count is set. RefreshPalettes(0) selects the first palette, or none when the list
// is empty.
TfrmPalettes::TfrmPalettes(QWidget* parent)
    : QDialog(parent), model_(TPaletteEditorModel::LoadFromSettings()) {
  setObjectName(QStringLiteral("frmPalettes"));
  setWindowTitle(UiText("Coloring Book: Palettes"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(160, 208, 208));
  setPalette(pal);
  setAutoFillBackground(true);
  BuildLayout();
  ConnectControls();
  grdPalette->SetCellCount(model_->PaletteSize());
  grdScroll->setMaximumHeight(grdPalette->height() + 2 * grdScroll->frameWidth());
  RefreshPalettes(0);
}

TfrmPalettes::~TfrmPalettes() {
  // The children outlive this part of the dialog: the grid losing the focus as it goes must not
  // reach the handlers of a half-destroyed editor.
  grdPalette->disconnect(this);
  lbPalettes->disconnect(this);
}

void TfrmPalettes::BuildLayout() {
  lblCatalog = new QLabel(UiText("&Palettes"), this);
  lbPalettes = new QListWidget(this);
  lbPalettes->setObjectName(QStringLiteral("lbPalettes"));
  QPalette listPal = lbPalettes->palette();
  listPal.setColor(QPalette::Text, QColor(0, 128, 0));
  lbPalettes->setPalette(listPal);
  lbPalettes->setMinimumSize(240, 240);
  lbPalettes->setIconSize(kSwatchSize);
  lbPalettes->setSpacing(1);
  lblCatalog->setBuddy(lbPalettes);

  btnCopy = CommandButton(UiText("&Copy"), this);
  btnNew = CommandButton(UiText("&New"), this);
  btnRename = CommandButton(UiText("&Rename"), this);
  btnDelete = CommandButton(UiText("&Delete"), this);
  btnUp = ArrowButton(UiText("&Up"), QStyle::SP_ArrowUp, this);
  btnDown = ArrowButton(UiText("Do&wn"), QStyle::SP_ArrowDown, this);
  btnAdjust = CommandButton(UiText("&Adjust..."), this);
  auto* commands = new QVBoxLayout;
  for (TWBitBtn* b : {btnNew, btnCopy, btnRename, btnDelete})
    commands->addWidget(b);
  commands->addSpacing(12);
  commands->addWidget(btnUp);
  commands->addWidget(btnDown);
  commands->addSpacing(12);
  commands->addWidget(btnAdjust);
  commands->addStretch();

  grdPalette = new TPaletteGrid(this);
  // The grid asks for each colour when it paints, so after a model change a grid update is enough
  // to show it.
  grdPalette->CellColor = [this](int cell) { return ToQColor(model_->CellColor(cell)); };
  grdScroll = new QScrollArea(this);
  grdScroll->setWidget(grdPalette);
  grdScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // One cell column, the frame on both sides and room for the vertical scroll bar.
  grdScroll->setFixedWidth(TPaletteGrid::kCellWidth + 2 * grdScroll->frameWidth() +
                           grdScroll->verticalScrollBar()->sizeHint().width());
  // Focus given to the scroll area, as by the Colors label's mnemonic, goes on to the grid.
  grdScroll->setFocusProxy(grdPalette);
  auto* colorsLabel = new QLabel(UiText("C&olors"), this);
  colorsLabel->setBuddy(grdPalette);
  auto* colors = new QVBoxLayout;
  colors->addWidget(colorsLabel);
  colors->addWidget(grdScroll, 1);
  colors->addStretch();

  auto* list = new QVBoxLayout;
  list->addWidget(lblCatalog);
  list->addWidget(lbPalettes, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(list, 1);
  top->addLayout(commands);
  top->addSpacing(8);
  top->addLayout(colors);

  btnOK = new TWBitBtn(TBitBtnKind::bkOK, this);
  btnOK->SetModalResult(mrNone);  // OK closes only after the palettes were stored
  btnCancel = new TWBitBtn(TBitBtnKind::bkCancel, this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(520, 480);
}

void TfrmPalettes::ConnectControls() {
  // Both list signals are blocked during RefreshPalettes and ColorsChanged, so they reach these
  // handlers only for the user's own changes.
  connect(lbPalettes, &QListWidget::currentRowChanged, this,
          Guarded([this] { SelectPalette(lbPalettes->currentRow()); }));
  connect(lbPalettes, &QListWidget::itemChanged, this, Guarded([this](QListWidgetItem* item) {
            // lbPalettesClickCheck: the entry becomes current and the palette takes its mark.
            const int row = lbPalettes->row(item);
            model_->SetChecked(row, item->checkState() == Qt::Checked);
            // setCurrentRow emits currentRowChanged, which selects the palette in the model.
            if (lbPalettes->currentRow() != row) lbPalettes->setCurrentRow(row);
          }));
  // In the list, Delete deletes the current palette and F2 renames it.
  const auto listKey = [this](const QKeySequence& keys, void (TfrmPalettes::*command)()) {
    // A widget shortcut works only while the list has the focus, so Delete and F2 in other
    // controls are unaffected.
    auto* shortcut = new QShortcut(keys, lbPalettes, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this,
            Guarded([this, command] { (this->*command)(); }));
  };
  listKey(QKeySequence::Delete, &TfrmPalettes::DeletePalette);
  listKey(QKeySequence(Qt::Key_F2), &TfrmPalettes::RenamePalette);
  // New passes -1 and Copy passes the current palette's index as NewPalette's copyFrom.
  connect(btnNew, &QPushButton::clicked, this, Guarded([this] { NewPalette(-1); }));
  connect(btnCopy, &QPushButton::clicked, this,
          Guarded([this] { NewPalette(model_->CurrentIndex()); }));
  connect(btnRename, &QPushButton::clicked, this, Guarded([this] { RenamePalette(); }));
  connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { DeletePalette(); }));
  connect(btnUp, &QPushButton::clicked, this, Guarded([this] { MovePaletteUp(); }));
  connect(btnDown, &QPushButton::clicked, this, Guarded([this] { MovePaletteDown(); }));
  connect(btnAdjust, &QPushButton::clicked, this, Guarded([this] { AdjustColors(); }));
  connect(btnOK, &QPushButton::clicked, this, Guarded([this] { SavePalettes(); }));
  connect(grdPalette, &TPaletteGrid::editRequested, this, Guarded([this] { EditCurrentColor(); }));
  connect(grdPalette, &TPaletteGrid::currentCellChanged, this,
          Guarded([this](int cell) { model_->SetCurrentCell(cell); }));
  connect(grdPalette, &TPaletteGrid::colorMoved, this, Guarded([this](int from, int to) {
            // Only a move the model accepts repaints.
            if (model_->MoveColor(from, to)) ColorsChanged();
          }));
  // While the grid has the focus Enter edits the colour, so OK is not the default button.
  connect(grdPalette, &TPaletteGrid::focusChanged, this,
          Guarded([this](bool focused) { btnOK->setDefault(!focused); }));
}

// The list is rebuilt with its signals blocked, so adding items, setting marks and the current row
// call no handlers; SelectPalette then runs once for the row that ended up current. An index
// outside the list, such as 0 for an empty list, leaves no row current (-1).
void TfrmPalettes::RefreshPalettes(int index) {
  {
    const QSignalBlocker block(lbPalettes);
    lbPalettes->clear();
    const std::vector<std::string> names = model_->Names();
    for (size_t i = 0; i < names.size(); ++i) {
      auto* item = new QListWidgetItem(QString::fromStdString(names[i]), lbPalettes);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      const TPaintPalette& palette = model_->Palettes().Items(static_cast<int>(i));
      item->setCheckState(palette.Enabled() ? Qt::Checked : Qt::Unchecked);
      item->setIcon(SwatchIcon(palette));
    }
    lbPalettes->setCurrentRow(index >= 0 && index < lbPalettes->count() ? index : -1);
  }
  SelectPalette(lbPalettes->currentRow());
}

// Only the current palette's swatch is redrawn; setIcon emits itemChanged, which would otherwise
// pass the item's mark to SetChecked again.
void TfrmPalettes::ColorsChanged() {
  grdPalette->update();
  const int row = model_->CurrentIndex();
  if (QListWidgetItem* item = lbPalettes->item(row)) {
    const QSignalBlocker block(lbPalettes);
    item->setIcon(SwatchIcon(*model_->Palette()));
  }
}

void TfrmPalettes::SelectPalette(int index) {
  model_->SelectPalette(index);
  grdPalette->update();
  UpdateButtons();
}

// With 3 palettes and the third current (index 2), Up is enabled and Down is not, since 2 is not
// below 3 - 1; with none current, Copy, Rename, Delete, Adjust, Up, Down and the grid are
// disabled.
void TfrmPalettes::UpdateButtons() {
  const int current = model_->CurrentIndex();
  const bool has = current >= 0;
  for (TWBitBtn* b : {btnCopy, btnRename, btnDelete, btnAdjust})
    b->setEnabled(has);
  btnUp->setEnabled(has && current > 0);
  btnDown->setEnabled(has && current < model_->Palettes().Count() - 1);
  grdPalette->setEnabled(has);
}

// Loops until `use` accepts a name (true) or the prompt is cancelled (false); each answer is
// trimmed before it is tried and is kept as the next prompt's text.
bool TfrmPalettes::AskName(const char* captionKey, const char* promptKey, const QString& initial,
                           const std::function<void(const std::string&)>& use) {
  QString text = initial;
  for (;;) {
    const std::optional<QString> answer =
        Dialogs().PromptText(MsgText(captionKey), MsgText(promptKey), text);
    if (!answer) return false;
    text = answer->trimmed();
    // A refused name was explained by its message; the prompt comes back with it to correct.
    if (GuardEntry([&] { use(text.toStdString()); })) return true;
  }
}

void TfrmPalettes::NewPalette(int copyFrom) {
  const bool made = AskName("capNewPalette", "msgNewPalette", QString(),
                            [&](const std::string& name) { model_->NewPalette(name, copyFrom); });
  // The list is rebuilt at whatever palette the model made current after adding.
  if (made) RefreshPalettes(model_->CurrentIndex());
}

void TfrmPalettes::RenamePalette() {
  const int index = model_->CurrentIndex();
  // With no current palette, Rename and F2 do nothing.
  if (index < 0) return;
  const QString old = QString::fromStdString(model_->Palettes().Names(index));
  if (AskName("capRenamePalette", "msgRenamePalette", old,
              [&](const std::string& name) { model_->RenameCurrent(name); }))
    RefreshPalettes(index);
}

void TfrmPalettes::DeletePalette() {
  const int index = model_->CurrentIndex();
  if (index < 0) return;
  const std::string name = model_->Palettes().Names(index);
  // Anything but Yes keeps the palette; after deleting, the list is rebuilt at the model's new
  // current index.
  if (Dialogs().Ask(MsgFmtText("msgDeletePalette", {name}), TAskButtons::YesNo) != TAnswer::Yes)
    return;
  model_->DeleteCurrent();
  RefreshPalettes(model_->CurrentIndex());
}

void TfrmPalettes::MovePaletteUp() {
  // The list is rebuilt at the index the model reports after the move.
  model_->MoveUp();
  RefreshPalettes(model_->CurrentIndex());
}

void TfrmPalettes::MovePaletteDown() {
  model_->MoveDown();
  RefreshPalettes(model_->CurrentIndex());
}

void TfrmPalettes::AdjustColors() {
  // No current palette, or a cancelled adjustment dialog, changes nothing.
  if (!model_->Palette()) return;
  TfrmColorAdjust dialog(this);
  if (Dialogs().Exec(dialog) != QDialog::Accepted) return;
  model_->Adjust(dialog.Adjustment());
  ColorsChanged();
}

void TfrmPalettes::EditCurrentColor() {
  if (!model_->Palette()) return;
  const int cell = grdPalette->CurrentCell();
  const std::optional<QColor> chosen =
      Dialogs().ChooseColor(UiText("Palette Color"), ToQColor(model_->CellColor(cell)));
  // A cancelled chooser or an invalid colour leaves the cell as it was.
  if (!chosen || !chosen->isValid()) return;
  model_->SetCellColor(cell, FromQColor(*chosen));
  ColorsChanged();
}

void TfrmPalettes::SavePalettes() {
  // accept is reached only when Save returns normally, so a failed save keeps the dialog open with
  // its changes.
  model_->Save();
  accept();
}

// The editor is a local object; the result is true only when OK saved the palettes.
bool ShowPaletteEditor(QWidget* parent) {
  TfrmPalettes editor(parent);
  return Dialogs().Exec(editor) == QDialog::Accepted;
}

}  // namespace hue
