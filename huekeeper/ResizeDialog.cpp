/*
 * Builds the Picture Size dialog, whose two side boxes are tied together while the lock button is
 * down. A change to one box sets the other through the TAspectLock fixed at opening. Every change
 * rechecks the size limit, which enables OK or shows the warning. AskPictureSize runs the dialog
 * and hands back the sides only on OK with a possible size.
 */
#include "huekeeper/ResizeDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

#include "huekeeper/DialogSeam.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

// A chain link, the picture of the lock button.
QIcon LinkIcon() {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(45, 55, 72), 2));
  p.drawRoundedRect(QRectF(6, 2, 8, 8), 3, 3);
  p.drawRoundedRect(QRectF(6, 10, 8, 8), 3, 3);
  return QIcon(pixmap);
}

QSpinBox* SideBox(QWidget* parent, int value) {
  auto* box = new QSpinBox(parent);
  box->setRange(kMinPictureSide, kMaxSizeDialogSide);
  box->setSingleStep(10);
  box->setValue(value);
  box->setMinimumWidth(90);
  return box;
}

}  // namespace

TfrmResize::TfrmResize(int width, int height, QWidget* parent)
    : QDialog(parent), lock_(width, height) {
  setObjectName(QStringLiteral("frmResize"));
  setWindowTitle(UiText("Picture Size"));
  edtWidth = SideBox(this, width);
  edtWidth->setObjectName(QStringLiteral("edtWidth"));
  edtHeight = SideBox(this, height);
  edtHeight->setObjectName(QStringLiteral("edtHeight"));
  btnLockProportions = new TWSpdBtn(this);
  btnLockProportions->setObjectName(QStringLiteral("btnLockProportions"));
  btnLockProportions->SetGroupIndex(1);
  btnLockProportions->SetAllowAllUp(true);
  btnLockProportions->SetDown(true);
  btnLockProportions->setIcon(LinkIcon());
  btnLockProportions->setToolTip(UiText("Keep proportions"));
  lblLimit = new QLabel(this);
  lblLimit->setStyleSheet(QStringLiteral("color: #a00000;"));
  btnOK = new TWBitBtn(TBitBtnKind::bkOK, this);
  btnCancel = new TWBitBtn(TBitBtnKind::bkCancel, this);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(UiText("Width (pixels):"), this), 0, 0);
  grid->addWidget(edtWidth, 0, 1);
  grid->addWidget(new QLabel(UiText("Height (pixels):"), this), 1, 0);
  grid->addWidget(edtHeight, 1, 1);
  grid->addWidget(btnLockProportions, 0, 2, 2, 1, Qt::AlignVCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* all = new QVBoxLayout(this);
  all->addLayout(grid);
  all->addWidget(lblLimit);
  all->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(edtWidth, &QSpinBox::valueChanged, this, &TfrmResize::edtWidthChange);
  connect(edtHeight, &QSpinBox::valueChanged, this, &TfrmResize::edtHeightChange);
  connect(btnLockProportions, &QAbstractButton::clicked, this,
          &TfrmResize::btnLockProportionsClick);
  // From here on a change in one box may drive the other box.
  updating_ = false;
  CheckLimit();
}

void TfrmResize::edtWidthChange() {
  // updating_ stops the other box's handler from answering back, so one edit sets the other side
  // exactly once. With an empty text nothing is derived. Example: opened at 700 x 500, a width of
  // 350 gives a height of 250.
  if (!updating_ && btnLockProportions->Down() && !edtWidth->text().isEmpty()) {
    updating_ = true;
    edtHeight->setValue(lock_.HeightForWidth(edtWidth->value()));
    updating_ = false;
  }
  CheckLimit();
}

void TfrmResize::edtHeightChange() {
  if (!updating_ && btnLockProportions->Down() && !edtHeight->text().isEmpty()) {
    updating_ = true;
    edtWidth->setValue(lock_.WidthForHeight(edtHeight->value()));
    updating_ = false;
  }
  CheckLimit();
}

void TfrmResize::btnLockProportionsClick() {
  // When the button goes down, the height is derived again from the current width. When it goes
  // up, Down() is false and only the limit is rechecked.
  edtWidthChange();
}

void TfrmResize::CheckLimit() {
  // The boxes already keep each side within 1..16384, so in practice this tests the area limit.
  const bool ok = PictureSizePossible(edtWidth->value(), edtHeight->value());
  btnOK->setEnabled(ok);
  lblLimit->setText(ok ? QString() : UiText("This picture would be too large."));
  lblLimit->setVisible(!ok);
}

bool AskPictureSize(int& width, int& height) {
  TfrmResize dialog(width, height);
  if (Dialogs().Exec(dialog) != QDialog::Accepted) return false;
  // A dialog accepted with an impossible size, as a dialog script can return, counts as cancelled
  // and leaves width and height unchanged.
  if (!PictureSizePossible(dialog.edtWidth->value(), dialog.edtHeight->value())) return false;
  width = dialog.edtWidth->value();
  height = dialog.edtHeight->value();
  return true;
}

}  // namespace hue
