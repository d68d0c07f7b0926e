#include "huekeeper/ImportDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/SvgImport.h"
#include "imaging/ErrorReport.h"
#include "imaging/ImportPicture.h"
#include "imaging/PictureFit.h"
#include "ui/InterfaceText.h"
#include "ui/PlatformQt.h"
#include "ui/SafeApplication.h"

namespace hue {
namespace {

constexpr int kPreviewSide = 220;

// The picture a preview shows, no larger than the preview needs (a photo is decoded at a reduced
// scale), and its own size in width x height.
TSurface32 PreviewPicture(const std::string& fileName, TPageArea area, int& width, int& height) {
  if (UpperExtension(fileName) == ".SVG") {
    TSurface32 drawing = LoadSvgPicture(fileName, area);
    width = drawing.Width();
    height = drawing.Height();
    return drawing;
  }
  return LoadImportPictureFitted(fileName, kPreviewSide, kPreviewSide, width, height);
}

QImage PreviewImage(const TSurface32& s) {
  const QImage view(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(),
                    s.BytesPerLine(), QImage::Format_RGB32);
  return view.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QString ImportFilter() {
  const auto kind = [](const char* name, const char* patterns) {
    return UiText(name) + QStringLiteral(" (%1)|%1").arg(QString::fromLatin1(patterns));
  };
  return QStringList(
             {kind(QT_TR_NOOP("All"), "*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.ico;*.svg;*.emf;*.wmf"),
              kind(QT_TR_NOOP("GIF image"), "*.gif"),
              kind(QT_TR_NOOP("JPEG Image File"), "*.jpg;*.jpeg"),
              kind(QT_TR_NOOP("Bitmaps"), "*.bmp"),
              kind(QT_TR_NOOP("Portable Network Graphics"), "*.png"),
              kind(QT_TR_NOOP("Icons"), "*.ico"), kind(QT_TR_NOOP("SVG Drawings"), "*.svg"),
              kind(QT_TR_NOOP("Enhanced Metafiles"), "*.emf")})
      .join(QLatin1Char('|'));
}

TImportFileDialog::TImportFileDialog(QWidget* parent, const QString& folder, TPageArea area)
    : QFileDialog(parent, UiText("Import Graphic File"), folder), area_(area) {
  setObjectName("dlgImport");
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
  setNameFilters(QtNameFilters(ImportFilter()));

  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  lblPreview = new QLabel(side);
  lblPreview->setObjectName("lblPreview");
  lblPreview->setFixedSize(kPreviewSide + 8, kPreviewSide + 8);
  lblPreview->setAlignment(Qt::AlignCenter);
  lblPreview->setFrameShape(QFrame::StyledPanel);
  lblSize = new QLabel(side);
  lblSize->setObjectName("lblSize");
  lblSize->setWordWrap(true);
  chkFit = new QCheckBox(UiText("Fit to the page area of the current theme (%1 x %2)")
                             .arg(area.Width)
                             .arg(area.Height),
                         side);
  chkFit->setObjectName("chkFit");
  chkFit->setEnabled(area.Width > 0 && area.Height > 0);
  column->addWidget(lblPreview);
  column->addWidget(lblSize);
  column->addWidget(chkFit);
  column->addStretch();
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
  connect(this, &QFileDialog::currentChanged, this, &TImportFileDialog::ShowPreview);
  // A name typed or chosen in the name box shows too, before the folder's list has loaded.
  if (auto* name = findChild<QLineEdit*>("fileNameEdit"))
    connect(name, &QLineEdit::textChanged, this, [this](const QString& text) {
      const QString file = QDir::isAbsolutePath(text) ? text : directory().filePath(text);
      if (QFileInfo(file).isFile() && file != shown_) ShowPreview(file);
    });
}

bool TImportFileDialog::FitToPageArea() const {
  return chkFit->isEnabled() && chkFit->isChecked();
}

void TImportFileDialog::ShowPreview(const QString& fileName) {
  shown_ = fileName;
  lblPreview->clear();
  lblSize->clear();
  if (!QFileInfo(fileName).isFile()) return;
  try {
    int width = 0, height = 0;
    const TSurface32 picture = PreviewPicture(fileName.toStdString(), area_, width, height);
    lblPreview->setPixmap(QPixmap::fromImage(PreviewImage(picture)));
    lblSize->setText(UiText("%1 x %2 pixels").arg(width).arg(height));
    chkFit->setChecked(ExceedsArea(width, height, area_.Width, area_.Height));
  } catch (const EHueError& e) {
    lblSize->setText(ErrorText(e));
  } catch (const std::bad_alloc&) {
    lblSize->setText(UiText("The picture is too large."));
  }
}

}  // namespace hue
