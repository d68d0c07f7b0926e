/*
 * Builds the Properties dialog and moves a page's title, author, description and, for a page
 * without a picture, its size between the page and the boxes. EditPageProperties runs Load, then
 * the modal run through Dialogs(), and calls Store only on OK. The page keeps its description with
 * CR LF after every line. DescriptionFromLines and DescriptionToLines translate between that and
 * the box's plain lines.
 */
#include "huekeeper/PropertiesDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/PictureSizeRules.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

// These are the start values and range of the size boxes for a new page. Load widens the range
// only when the boxes show an existing picture.
constexpr int kNewWidth = 700, kNewHeight = 500;
constexpr int kNewMin = 100, kNewMax = 1800;

QSpinBox* SizeBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(kNewMin, kNewMax);
  box->setSingleStep(10);
  box->setMinimumWidth(80);
  return box;
}

}  // namespace

std::string DescriptionFromLines(const QString& text) {
  // An empty box stores an empty description rather than a lone CR LF, which the split of an empty
  // text would give.
  if (text.isEmpty()) return {};
  std::string out;
  // Every line, the last included, gets CR LF: "a\nb" becomes "a\r\nb\r\n".
  for (const QString& line : text.split('\n'))
    out += line.toStdString() + "\r\n";
  return out;
}

QString DescriptionToLines(const std::string& description) {
  QString text = QString::fromStdString(description);
  // CR LF is replaced before a lone CR, so each pair becomes a single line break, not two.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace('\r', '\n');
  // Only one trailing newline is dropped, the one the final CR LF produced: "a\r\nb\r\n" gives
  // "a\nb".
  if (text.endsWith('\n')) text.chop(1);
  return text;
}

TfrmProperties::TfrmProperties(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProperties"));
  setWindowTitle(UiText("Properties"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 240, 208));
  setPalette(pal);
  setAutoFillBackground(true);

  edtTitle = new QLineEdit(this);
  edtTitle->setMaxLength(40);
  edtAuthor = new QLineEdit(this);
  edtAuthor->setMaxLength(80);
  memDescription = new QPlainTextEdit(this);
  memDescription->setTabChangesFocus(true);
  memDescription->setMinimumSize(320, 100);
  edtWidth = SizeBox(this);
  edtHeight = SizeBox(this);
  btnOK = new TWBitBtn(TBitBtnKind::bkOK, this);
  btnCancel = new TWBitBtn(TBitBtnKind::bkCancel, this);

  auto* size = new QHBoxLayout;
  size->addWidget(edtWidth);
  size->addWidget(new QLabel(UiText("by"), this));
  size->addWidget(edtHeight);
  size->addStretch();
  auto* form = new QFormLayout;
  const auto label = [this](const char* text, QWidget* buddy) {
    auto* l = new QLabel(UiText(text), this);
    l->setBuddy(buddy);
    return l;
  };
  form->addRow(label(QT_TR_NOOP("&Title:"), edtTitle), edtTitle);
  form->addRow(label(QT_TR_NOOP("&Author:"), edtAuthor), edtAuthor);
  form->addRow(label(QT_TR_NOOP("&Description:"), memDescription), memDescription);
  form->addRow(label(QT_TR_NOOP("&Size:"), edtWidth), size);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* all = new QVBoxLayout(this);
  all->addLayout(form);
  all->addLayout(buttons);
  all->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmProperties::Load(const TWBGraphic& page, QSize pictureSize) {
  edtTitle->setText(QString::fromStdString(page.Title()));
  edtAuthor->setText(QString::fromStdString(page.Author()));
  memDescription->setPlainText(DescriptionToLines(page.Description()));
  // The sizes are editable only when neither the window's picture nor the page's own picture
  // exists.
  const bool editable = pictureSize.isEmpty() && page.Picture().IsEmpty();
  // With no picture shown in the window, the page's stored picture supplies the size.
  if (pictureSize.isEmpty() && !page.Picture().IsEmpty())
    pictureSize = QSize(page.Picture().Width, page.Picture().Height);
  // Read-only boxes get the full side range, so a picture outside 100..1800 shows its real size
  // instead of being clamped by setValue.
  for (QSpinBox* box : {edtWidth, edtHeight}) {
    box->setReadOnly(!editable);
    box->setButtonSymbols(editable ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    // A picture of any size shows as it is.
    if (!editable) box->setRange(kMinPictureSide, kMaxSizeDialogSide);
  }
  edtWidth->setValue(editable ? kNewWidth : pictureSize.width());
  edtHeight->setValue(editable ? kNewHeight : pictureSize.height());
  edtTitle->setFocus();
}

void TfrmProperties::Store(TWBGraphic& page) const {
  page.SetTitle(edtTitle->text().toStdString());
  page.SetAuthor(edtAuthor->text().toStdString());
  page.SetDescription(DescriptionFromLines(memDescription->toPlainText()));
  // Width and height are written only for a page that had no picture when it was loaded.
  if (SizeEditable()) {
    page.SetWidth(edtWidth->value());
    page.SetHeight(edtHeight->value());
  }
}

bool EditPageProperties(TWBGraphic& page, QSize pictureSize) {
  TfrmProperties dialog;
  dialog.Load(page, pictureSize);
  // The run goes through Dialogs(), so an installed TScriptedDialogs can answer it. Cancel leaves
  // the page untouched.
  if (Dialogs().Exec(dialog) != QDialog::Accepted) return false;
  dialog.Store(page);
  return true;
}

}  // namespace hue
