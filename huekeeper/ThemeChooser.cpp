/*
 * Builds the theme dialog by hand and drives it through TThemeChoice. The constructor loads the
 * choice, fills the list with signals blocked, then shows the current theme once itself. Selecting
 * a row calls ShowTheme, which selects the theme in the choice and rebuilds the resolution
 * buttons, description and preview. Clicking a radio button passes its id, the item index, to the
 * choice, and OK applies the choice and accepts. ShowThemeDialog runs the dialog through the
 * dialog seam, so a scripted seam decides its result.
 */
#include "huekeeper/ThemeChooser.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <filesystem>

#include "huekeeper/DialogSeam.h"
#include "imaging/FileIO.h"
#include "imaging/JpegCodec.h"
#include "ui/EntryGuard.h"
#include "ui/InterfaceText.h"
#include "ui/PlatformQt.h"

namespace hue {

// The error_code overload makes a filesystem failure return false instead of throwing.
QImage LoadJpegPreview(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec)) return {};
  try {
    const TSurface32 s = DecodeJpeg(ReadFileBytes(fileName, kMaxPictureFileBytes), fileName);
    // copy() is needed because this QImage only wraps the memory of s, which is destroyed when the
    // function returns.
    return QImage(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(), s.BytesPerLine(),
                  QImage::Format_RGB32)
        .copy();
  } catch (const std::exception&) {
    // A preview that cannot be read leaves the preview empty, without a message.
    return {};
  }
}

TfrmWBTheme::TfrmWBTheme(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWBTheme"));
  setWindowTitle(UiText("Coloring Book: Theme"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  QPalette pal = palette();
  // The lilac window color only shows because autoFillBackground is switched on below.
  pal.setColor(QPalette::Window, QColor(224, 192, 224));
  setPalette(pal);
  setAutoFillBackground(true);

  lbThemes = new QListWidget(this);
  lbThemes->setObjectName(QStringLiteral("lbThemes"));
  lbThemes->setFixedWidth(220);
  rgThemeRes = new QGroupBox(this);
  themeRes = new QButtonGroup(rgThemeRes);
  resLayout_ = new QVBoxLayout(rgThemeRes);
  auto* left = new QVBoxLayout;
  auto* themesLabel = new QLabel(UiText("&Themes"), this);
  themesLabel->setBuddy(lbThemes);
  left->addWidget(themesLabel);
  left->addWidget(lbThemes, 1);
  left->addWidget(rgThemeRes);

  imgPreviewTheme = new QLabel(this);
  imgPreviewTheme->setFixedSize(kPreviewWidth, kPreviewHeight);
  imgPreviewTheme->setFrameShape(QFrame::Box);
  imgPreviewTheme->setAlignment(Qt::AlignCenter);
  lblThemeDescr = new QLabel(this);
  lblThemeDescr->setWordWrap(true);
  lblThemeDescr->setFixedWidth(kPreviewWidth);
  lblThemeDescr->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* right = new QVBoxLayout;
  // The space above the preview equals the "Themes" label's height plus the layout spacing, so the
  // preview's top lines up with the list's top.
  right->addSpacing(themesLabel->sizeHint().height() + left->spacing());
  right->addWidget(imgPreviewTheme);
  right->addWidget(lblThemeDescr, 1);

  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addSpacing(8);
  top->addLayout(right);

  btnOK = new TWBitBtn(TBitBtnKind::bkOK, this);
  // Because OK does not close the dialog by itself, ApplyTheme calls accept only after Apply
  // returns; if Apply throws, accept is not reached and the dialog stays open.
  btnOK->SetModalResult(mrNone);  // OK closes after the theme was stored
  btnCancel = new TWBitBtn(TBitBtnKind::bkCancel, this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  setFixedSize(540, 400);

  connect(lbThemes, &QListWidget::currentRowChanged, this,
          Guarded([this](int row) { ShowTheme(row); }));
  connect(themeRes, &QButtonGroup::idClicked, this,
          Guarded([this](int id) { choice_.ClickResolution(id); }));
  connect(btnOK, &QPushButton::clicked, this, Guarded([this] { ApplyTheme(); }));

  GuardEntry([this] { choice_.Load(); });
  {
    // With signals blocked, adding items and setting the current row do not call ShowTheme for
    // each item; it is called once, explicitly, after the block ends.
    const QSignalBlocker block(lbThemes);
    for (int i = 0; i < choice_.Count(); ++i)
      lbThemes->addItem(DisplayText(choice_.DisplayName(i)));
    lbThemes->setCurrentRow(choice_.CurrentTheme());
  }
  ShowTheme(choice_.CurrentTheme());
}

void TfrmWBTheme::ShowTheme(int index) {
  choice_.SelectTheme(index);
  FillResolutions();
  lblThemeDescr->setText(DisplayText(choice_.Description()));
  const QImage preview = LoadJpegPreview(choice_.PreviewFile());
  imgPreviewTheme->setPixmap(
      preview.isNull()
          ? QPixmap()
          : QPixmap::fromImage(preview.scaled(imgPreviewTheme->contentsRect().size(),
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Buttons of the previous theme are removed from the group and deleted before the new theme's
// buttons are added.
void TfrmWBTheme::FillResolutions() {
  for (QAbstractButton* b : themeRes->buttons()) {
    themeRes->removeButton(b);
    delete b;
  }
  const std::vector<std::string>& items = choice_.ResolutionItems();
  for (size_t i = 0; i < items.size(); ++i) {
    // "Automatic" is stored in English and shown in the chosen language.
    const QString shown =
        items[i] == kAutomaticRes ? UiText("Automatic") : QString::fromStdString(items[i]);
    auto* button = new QRadioButton(shown, rgThemeRes);
    // The id is the item's index, so idClicked hands ClickResolution that index. Example: items
    // "Automatic" and "800x600" get ids 0 and 1.
    themeRes->addButton(button, static_cast<int>(i));
    resLayout_->addWidget(button);
  }
  // button() returns null for an id with no button, for example when the theme lists no
  // resolutions; then no button is checked.
  if (QAbstractButton* chosen = themeRes->button(choice_.ChosenResolution()))
    chosen->setChecked(true);
  // The group box is hidden when the theme lists no resolutions.
  rgThemeRes->setVisible(!items.empty());
}

void TfrmWBTheme::ApplyTheme() {
  choice_.Apply();
  accept();
}

bool ShowThemeDialog(QWidget* parent) {
  TfrmWBTheme dialog(parent);
  // The dialog runs through the seam's Exec, so a scripted seam in a test returns the result code
  // instead of showing it.
  return Dialogs().Exec(dialog) == QDialog::Accepted;
}

}  // namespace hue
