/*
 * Builds the help dialog from the theme. The constructor adds the OK hot spot and the text areas,
 * then ReadTools gathers each listed tool's resting picture and hint from the coloring window's
 * theme entries. paintEvent lays the collected tools out in a two-column grid inside the tools
 * text area, with a scaled picture followed by its wrapped hint in each cell.
 */
#include "HelpBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ThemePicture.h"
#include "ui/PlatformQt.h"

namespace hue {
namespace {

// The buttons of the coloring window that the help shows, in reading order.
const char* const kHelpTools[] = {"Fill",   "Brush", "MBrush", "Dropper", "Marker",
                                  "Eraser", "Tap",   "Undo",   "ZoomIn",  "Save"};
constexpr int kColumns = 2;

}  // namespace

TdlgHelp::TdlgHelp(QWidget* owner) : TfrmGraphicDlg(owner, "dlgHelp") {
  DefaultSpot = &AddHotSpot(0, "dlgHelpBtnOK");
  DefaultSpot->ModalResult = mrOk;
  AddTextArea(0, "dlgHelpTitle");
  toolsArea_ = &AddTextArea(1, "dlgHelpTools");
  AddTextArea(2, "dlgHelpOK").ModalResult = mrOk;
  ReadTools();
}

void TdlgHelp::ReadTools() {
  const std::string format = Theme().String("frmPaint", "HSFormat", "bmp");
  for (const char* tool : kHelpTools) {
    const std::string name = std::string("frmPaint") + tool;
    TTool t;
    // A damaged picture leaves its place empty; the help still shows the text.
    try {
      t.Picture = LoadThemePicture(Theme().File("frmPaint", name + "0." + format));
    } catch (const std::exception&) {
      t.Picture = QImage();
    }
    t.Text = Theme().Lang("Hint", name);
    // A tool with neither a picture nor a hint is dropped, so the grid closes up rather than
    // leaving a blank cell.
    if (!t.Picture.isNull() || !t.Text.empty()) tools_.push_back(std::move(t));
  }
}

void TdlgHelp::paintEvent(QPaintEvent* e) {
  TfrmGraphicDlg::paintEvent(e);
  const TRect area = toolsArea_->Rect;
  if (area.IsEmpty() || tools_.empty()) return;
  QPainter p(this);
  p.translate(ContentOrigin());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setFont(toolsArea_->Font.Font);
  p.setPen(toolsArea_->Font.Color);
  // Rows are the ceiling of the count over two: 7 tools give (7+1)/2 = 4 rows, the last holding
  // one cell.
  const int rows = (static_cast<int>(tools_.size()) + kColumns - 1) / kColumns;
  const int cellW = area.Width() / kColumns, cellH = area.Height() / rows;
  // The icon is square, six pixels shorter than its cell but never below 8; a 30-pixel cell gives
  // a 24-pixel icon placed 3 pixels down.
  const int side = std::max(8, cellH - 6);
  for (int i = 0; i < static_cast<int>(tools_.size()); ++i) {
    const TTool& t = tools_[i];
    const QRect cell(area.Left + (i % kColumns) * cellW, area.Top + (i / kColumns) * cellH, cellW,
                     cellH);
    const QRect icon(cell.left(), cell.top() + (cellH - side) / 2, side, side);
    if (!t.Picture.isNull()) {
      const QSize fit = t.Picture.size().scaled(icon.size(), Qt::KeepAspectRatio);
      p.drawImage(
          QRect(icon.topLeft() + QPoint((side - fit.width()) / 2, (side - fit.height()) / 2), fit),
          t.Picture);
    }
    const QRect text = cell.adjusted(side + 10, 0, -6, 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, DisplayText(t.Text));
  }
}

void ShowHelpDlg(QWidget* owner) {
  TdlgHelp dlg(owner);
  dlg.exec();
}

}  // namespace hue
