// The coloring window: construction, start-up, the command hot spots and closing.
#include "PaintWindow.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "InfoBox.h"
#include "StartScreen.h"
#include "TaskbarGuard.h"
#include "hueland/CursorTable.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

namespace hue {

const char* const kPaintCommandNames[kPaintCommandCount] = {
    "Stop",    "PrevPic", "NextPic", "PrevPal", "NextPal", "Save",   "Print", "Info",  "Undo",
    "ZoomOut", "ZoomIn",  "Size0",   "Size1",   "Size2",   "Size3",  "Size4", "Size5", "Size6",
    "Fill",    "Brush",   "MBrush",  "Dropper", "Marker",  "Eraser", "Tap"};

namespace {

constexpr const char* kFormName = "frmPaint";

std::string Element(const std::string& suffix) {
  return kFormName + suffix;
}

}  // namespace

void TfrmPaint::Install() {
  SetPaintWindowFactory([](QWidget* owner) -> std::unique_ptr<QDialog> {
    return std::make_unique<TfrmPaint>(owner);
  });
}

TfrmPaint::TfrmPaint(QWidget* owner) : TfrmBaseGfx(owner, kFormName) {
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint);
  const TScreenMode screen = IniSet().ReadScreenMode();
  if (screen.Width > 0 && screen.Height > 0) SetClientSize(screen.Width, screen.Height);
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  taskbarGuard_ = std::make_unique<TTaskbarGuard>(*this, TTaskbarGuard::ReadHideTaskbarOption());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  // The canvas in its scroll box, hidden until a page is shown.
  sbPainter_ = new QScrollArea(this);
  sbPainter_->setFrameShape(QFrame::NoFrame);
  sbPainter_->setFocusPolicy(Qt::NoFocus);
  sbPainter_->setWidgetResizable(false);
  sbPainter_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The bars follow a drag at once and never take the keyboard from the window (they would eat
  // the arrow and page keys).
  for (QScrollBar* bar : {sbPainter_->horizontalScrollBar(), sbPainter_->verticalScrollBar()}) {
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::NoFocus);
  }
  painterWidget_ = new TPainterWidget;
  painterWidget_->setFocusPolicy(Qt::NoFocus);
  sbPainter_->setWidget(painterWidget_);
  sbPainter_->hide();
  TPainter& p = Painter();
  p.SetAutoSize(true);
  p.MaxHistory = 10;
  p.SetBrushSize(12);
  p.SetPaintColor(1);
  p.SetPaintMode(pmFill);
  p.SetMixMode(mmOver);
  p.SetScale(1);
  palette_ = new TPaintBlobs(this);
  palette_->SetAutoSize(true);
  mixer_ = new TPaintBlobs(this);
  mixer_->SetAutoSize(true);
  for (QWidget* w : {static_cast<QWidget*>(palette_), static_cast<QWidget*>(mixer_)})
    w->setFocusPolicy(Qt::NoFocus);

  state_.Graphic = nullptr;  // set while a page is shown
  state_.CatalogList = &catalog_;
  keeper_ = std::make_unique<TPageKeeper>(Painter(), state_);
  keeper_->HideHint = [this] { HideHint(); };

  cursors_.Create(Theme());
  sounds_.Create(Theme(), this);
  CreateCommandSpots();
  titleArea_ = &AddTextArea(0, Element("Title"));
  authorArea_ = &AddTextArea(0, Element("Author"));

  palSize_ = WBIni().PalSize();
  palette_->SetPaletteSize(palSize_);
  mixSize_ = WBIni().MixSize();
  mixer_->SetPaletteSize(mixSize_);
  palettes_ = std::make_unique<TPaintPalettes>(palSize_);
  WBIni().LoadPalettes(*palettes_, true);
  SetUpBlobs(*palette_, "Pal.gif", "Pal");
  SetUpBlobs(*mixer_, "Mix.gif", "Mix");
  palettePos_ = Theme().Point(Element("Pal"), ClientSize());
  mixerPos_ = Theme().Point(Element("Mix"), ClientSize());
  pageRect_ = Theme().Rect(Element("Page"), ClientSize());
  WBIni().ReadCatalog(catalog_);
  p.MaxHistory = WBIni().MaxHistory();
  ConnectPainter();
  PlaceControls();
  QMetaObject::invokeMethod(this, &TfrmPaint::Startup, Qt::QueuedConnection);
}

TfrmPaint::~TfrmPaint() {
  // The taskbar first; then the painter's events must not reach a half-destroyed window.
  taskbarGuard_.reset();
  TPainter& p = Painter();
  p.OnClickAt = nullptr;
  p.OnSetPaintColor = nullptr;
  p.OnSetPaintMode = nullptr;
  if (DialogOwner == this) DialogOwner = nullptr;
}

TPainter& TfrmPaint::Painter() {
  return painterWidget_->Painter();
}

void TfrmPaint::CreateCommandSpots() {
  for (int id = 0; id < kPaintCommandCount; ++id)
    AddHotSpot(id, Element(kPaintCommandNames[id]));
  brushSizeSpot_ = HotSpots().ById(pcSize0 + 4);
  markerSizeSpot_ = HotSpots().ById(pcSize0);
  eraserSizeSpot_ = HotSpots().ById(pcSize0 + 2);
}

void TfrmPaint::SetUpBlobs(TPaintBlobs& blobs, const std::string& picture,
                           const std::string& element) {
  blobs.LoadTemplate(std::filesystem::path(IniSet().ThemeFolder) / (kFormName + picture));
  for (int n = 0; n < blobs.PaletteSize(); ++n)
    blobs.SetBlobRect(n, Theme().Rect(Element(element) + std::to_string(n), ClientSize()));
}

void TfrmPaint::ConnectPainter() {
  TPainter& p = Painter();
  p.OnClickAt = [this](TPainter&, const TPoint& pt) { PainterClickAt(pt); };
  p.OnSetPaintColor = [this](TPainter&, TColor c) { PainterSetPaintColor(c); };
  p.OnSetPaintMode = [this](TPainter&, TPaintMode& m) { PainterSetPaintMode(m); };
  connect(painterWidget_, &TPainterWidget::mouseReleased, this, [this] { PainterMouseUp(); });
  palette_->OnClickIndex = [this](TPaintBlobs&, int i) { PaletteClickIndex(i); };
  mixer_->OnClickIndex = [this](TPaintBlobs&, int i) { MixerClickIndex(i); };
}

void TfrmPaint::PlaceControls() {
  const QPoint origin = ContentOrigin();
  palette_->move(origin + QPoint(palettePos_.X, palettePos_.Y));
  mixer_->move(origin + QPoint(mixerPos_.X, mixerPos_.Y));
  LayoutPainter();
}

void TfrmPaint::resizeEvent(QResizeEvent* e) {
  TfrmBaseGfx::resizeEvent(e);
  if (sbPainter_ && palette_ && mixer_) PlaceControls();
}

void TfrmPaint::Startup() {
  if (ready_) return;
  DialogOwner = this;
  setCursor(StdCursor(TStdCursor::Arrow));
  SetDropper(0, clNoColor);
  SelectPalette(0);
  SelectColorSlot(0);
  try {
    if (catalog_.empty())
      ShowNoPages();
    else
      GoToPage(CurrentPictureIndex());
  } catch (const EAbort&) {
    // Reported where it happened; the window still gets its tool and becomes ready.
  }
  Painter().SetPaintMode(pmFill);
  ready_ = true;
}

void TfrmPaint::HotSpotClick(THotSpot& spot) {
  try {
    RunHotSpotCommand(spot.Id);
  } catch (const EAbort&) {
    // Reported where it happened; the command just ends.
  }
}

void TfrmPaint::RunHotSpotCommand(int id) {
  switch (id) {
    case pcStop:
      close();
      return;
    case pcPrevPic:
      MovePage(-1);
      return;
    case pcNextPic:
      MovePage(1);
      return;
    case pcPrevPal:
      SelectPalette(paletteIndex_ - 1);
      return;
    case pcNextPal:
      SelectPalette(paletteIndex_ + 1);
      return;
    case pcSave:
      keeper_->SavePicture();
      return;
    case pcPrint:
      keeper_->PrintPicture();
      return;
    case pcInfo:
      keeper_->ShowPageInfo();
      return;
    case pcUndo:
      UndoPaint();
      return;
    case pcZoomOut:
      ZoomOut();
      return;
    case pcZoomIn:
      ZoomIn();
      return;
    default:
      break;
  }
  if (id >= pcSize0 && id < pcFill)
    SelectSizeSpot(HotSpots().ById(id));
  else if (id >= pcFill && id <= pcTap)
    Painter().SetPaintMode(static_cast<TPaintMode>(id - pcFill));
}

void TfrmPaint::SetHandCursor(bool hand) {
  TfrmBaseGfx::SetHandCursor(hand);
  if (!hand && ready_) setCursor(StdCursor(TStdCursor::Arrow));
}

void TfrmPaint::closeEvent(QCloseEvent* e) {
  bool canClose = false;
  try {
    canClose = keeper_->CloseQuery();
  } catch (const EAbort&) {
    canClose = false;
  }
  if (!canClose) {
    e->ignore();
    return;
  }
  TfrmBaseGfx::closeEvent(e);
}

}  // namespace hue
