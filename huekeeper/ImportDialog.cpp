#include "huekeeper/ImportDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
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

// The words of a text, a size "w x h" kept as one.
QStringList WrapUnits(const QString& text) {
  QStringList units;
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < words.size(); ++i) {
    if (words[i] == QLatin1String("x") && !units.isEmpty() && i + 1 < words.size())
      units.back() += QLatin1String(" x ") + words[++i];
    else
      units << words[i];
  }
  return units;
}

// The text with line breaks between words so that no line is wider than `width` pixels (a word
// longer than that stays whole on its own line).
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
  QString wrapped, line;
  for (const QString& word : WrapUnits(text)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      wrapped += line + QLatin1Char('\n');
      line = word;
    } else {
      line = longer;
    }
  }
  return wrapped + line;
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
  // The column is as wide as the preview, whatever the language: the fit option wraps.
  side->setFixedWidth(lblPreview->width() + column->contentsMargins().left() +
                      column->contentsMargins().right());
  chkFit = new QCheckBox(side);
  chkFit->setObjectName("chkFit");
  const int box = chkFit->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, chkFit) +
                  chkFit->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, chkFit);
  chkFit->setText(WrapToWidth(UiText("Fit to the page area of the current theme (%1 x %2)")
                                  .arg(area.Width)
                                  .arg(area.Height),
                              chkFit->fontMetrics(), lblPreview->width() - box));
  chkFit->setEnabled(area.Width > 0 && area.Height > 0);
  column->addWidget(lblPreview);
  column->addWidget(lblSize);
  column->addWidget(chkFit);
  column->addStretch();
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
  // Room for the folders, the file list and the preview side by side, within the screen.
  const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : QSize(800, 600);
  resize(sizeHint().expandedTo(QSize(kPreviewSide * 4, kPreviewSide * 2 + 80)).boundedTo(room));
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
