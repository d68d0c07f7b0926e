// The coloring window's pages: choosing, loading and laying out the page, zoom and undo.
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>

#include "PaintWindow.h"
#include "imaging/ColoringState.h"
#include "pages/Folders.h"
#include "pages/SettingsStore.h"
#include "pages/StrUtil.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

constexpr int kMaxScale = 8;

}  // namespace

int TfrmPaint::CurrentPictureIndex() const {
  const std::string current = WBIni().CurrentPicture();
  for (size_t i = 0; i < catalog_.size(); ++i)
    if (SameText(catalog_[i], current)) return static_cast<int>(i);
  return 0;
}

void TfrmPaint::GoToPage(int index) {
  if (catalog_.empty()) return;
  keeper_->SaveStayColored();
  state_.PageIndex = WrapIndex(index, static_cast<int>(catalog_.size()));
  if (ready_) Play(TSoundEffect::PageTurn);
  const std::string entry = catalog_[state_.PageIndex];
  // Only a plain file name is joined to the catalog folder; anything else counts as missing.
  const std::filesystem::path file = WBIni().CatalogPath() + entry;
  std::error_code ec;
  if (!IsCatalogEntry(entry) || !std::filesystem::is_regular_file(file, ec)) ShowMissingPage(entry);
  LoadPage(file.string());
}

void TfrmPaint::ShowMissingPage(const std::string& entry) {
  HidePage();
  keeper_->ShowMessageBox("capNotFound", "msgNotFound", {entry});
  RemoveMissingPage();
  throw EAbort();
}

void TfrmPaint::HidePage() {
  sbPainter_->hide();
  state_.PaintChanged = false;
  state_.OutlineChanged = false;
}

void TfrmPaint::LoadPage(const std::string& fileName) {
  try {
    graphic_.LoadFromFile(fileName);
  } catch (...) {
    // The canvas still holds the page left behind: it must not be saved as this entry's
    // coloring on the next page turn, nor be colored on under this entry's name.
    HidePage();
    titleArea_->SetText("");
    authorArea_->SetText("");
    throw;
  }
  titleArea_->SetText(graphic_.Title());
  authorArea_->SetText(graphic_.Author());
  Painter().AssignPicture(graphic_.Picture(), true);
  sbPainter_->show();
  LayoutPainter();
  if (WBIni().StayColored() != 0) keeper_->RestoreStayColored();
  Painter().ClearHistory();
  state_.PaintChanged = false;
  state_.OutlineChanged = false;
}

void TfrmPaint::RemoveMissingPage() {
  if (state_.PageIndex < 0 || state_.PageIndex >= static_cast<int>(catalog_.size())) return;
  catalog_.erase(catalog_.begin() + state_.PageIndex);
  WBIni().WriteCatalog(catalog_);
  if (state_.PageIndex >= static_cast<int>(catalog_.size())) --state_.PageIndex;
  if (catalog_.empty()) {
    titleArea_->SetText("");
    authorArea_->SetText("");
  }
  GoToPage(state_.PageIndex);
}

void TfrmPaint::LayoutPainter() {
  int w = Painter().ScaledWidth();
  int h = Painter().ScaledHeight();
  FitScrollBox(w, h, pageRect_.Width(), pageRect_.Height());
  const QPoint origin = ContentOrigin();
  sbPainter_->setGeometry(origin.x() + pageRect_.Left + (pageRect_.Width() - w) / 2,
                          origin.y() + pageRect_.Top + (pageRect_.Height() - h) / 2, w, h);
}

void TfrmPaint::UndoPaint() {
  if (!Painter().CanUndo()) return;
  Play(TSoundEffect::Undo);
  Painter().Undo();
  state_.PaintChanged = true;
  state_.OutlineChanged = true;
}

void TfrmPaint::ZoomTo(int scale) {
  // The point in the middle of the view stays there.
  TPainter& painter = Painter();
  QScrollBar* hs = sbPainter_->horizontalScrollBar();
  QScrollBar* vs = sbPainter_->verticalScrollBar();
  QSize view = sbPainter_->viewport()->size();
  const double cx = (hs->value() + view.width() / 2.0) / std::max(1, painter.ScaledWidth());
  const double cy = (vs->value() + view.height() / 2.0) / std::max(1, painter.ScaledHeight());
  painter.SetScale(scale);
  LayoutPainter();
  view = sbPainter_->viewport()->size();
  hs->setValue(static_cast<int>(cx * painter.ScaledWidth()) - view.width() / 2);
  vs->setValue(static_cast<int>(cy * painter.ScaledHeight()) - view.height() / 2);
}

void TfrmPaint::ZoomIn() {
  if (Painter().Scale() < kMaxScale) ZoomTo(Painter().Scale() * 2);
}

void TfrmPaint::ZoomOut() {
  if (Painter().Scale() > 1) ZoomTo(Painter().Scale() / 2);
}

}  // namespace hue
