// The coloring window: construction, start-up, the command hot spots and closing.
#include "PaintWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "InfoBox.h"
#include "PageScrollBox.h"
#include "StartScreen.h"
#include "TaskbarGuard.h"
#include "hueland/CursorTable.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/EntryGuard.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

namespace hue {

namespace {

// Prefix of every theme element this window reads: Element("Title") gives "frmPaintTitle".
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

// The order of the steps below matters: sizes and theme points depend on the client size set
// first, and the helpers take references to members set up before them.
TfrmPaint::TfrmPaint(QWidget* owner) : TfrmBaseGfx(owner, kFormName) {
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint);
  const TScreenMode screen = IniSet().ReadScreenMode();
  // A stored width or height of zero or less keeps the default client size.
  if (screen.Width > 0 && screen.Height > 0) SetClientSize(screen.Width, screen.Height);
  // Drops any maximized or full-screen state so the client size just set holds.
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
  // Built after setWidget, because the scroll box watches the page widget already inside it.
  pageBox_ = new TPageScrollBox(*sbPainter_, TScrollBarLook::FromTheme(Theme()));
  TPainter& p = Painter();
  p.SetAutoSize(true);
  // Overwritten further down by the settings' MaxHistory, once the settings have been read.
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
  // The keeper holds the painter and state_, so state_'s fields are set before it is built.
  keeper_ = std::make_unique<TPageKeeper>(Painter(), state_);
  keeper_->HideHint = [this] { HideHint(); };

  cursors_.Create(Theme());
  sounds_.Create(Theme(), this);
  CreateCommandSpots();
  titleArea_ = &AddTextArea(0, Element("Title"));
  authorArea_ = &AddTextArea(0, Element("Author"));

  // The palette size read once feeds the blobs, the palette set and the coloring state, so all
  // three agree.
  const int palSize = WBIni().PalSize();
  palette_->SetPaletteSize(palSize);
  const int mixSize = WBIni().MixSize();
  mixer_->SetPaletteSize(mixSize);
  palettes_ = std::make_unique<TPaintPalettes>(palSize);
  WBIni().LoadPalettes(*palettes_, true);
  coloring_ = std::make_unique<TColoringState>(Painter(), palSize, mixSize);
  ConnectColoring();
  // After SetPaletteSize, because SetUpBlobs gives one rectangle to each of PaletteSize() blobs.
  SetUpBlobs(*palette_, "Pal.gif", "Pal");
  SetUpBlobs(*mixer_, "Mix.gif", "Mix");
  // Theme points and rectangles are resolved against ClientSize(), so they come after
  // SetClientSize.
  palettePos_ = Theme().Point(Element("Pal"), ClientSize());
  mixerPos_ = Theme().Point(Element("Mix"), ClientSize());
  pageRect_ = Theme().Rect(Element("Page"), ClientSize());
  WBIni().ReadCatalog(catalog_);
  p.MaxHistory = WBIni().MaxHistory();
  ConnectPainter();
  PlaceControls();
  // Queued, Startup runs only once the event loop turns, with the window already shown; Guarded
  // wraps it like any other entry point.
  QMetaObject::invokeMethod(this, Guarded([this] { Startup(); }), Qt::QueuedConnection);
}

TfrmPaint::~TfrmPaint() {
  // The taskbar first; then the painter's events must not reach a half-destroyed window.
  taskbarGuard_.reset();
  TPainter& p = Painter();
  p.OnClickAt = nullptr;
  p.OnSetPaintColor = nullptr;
  p.OnSetPaintMode = nullptr;
  // Cleared only if it still points to this window, so another window's ownership is kept.
  if (DialogOwner == this) DialogOwner = nullptr;
}

TPainter& TfrmPaint::Painter() {
  return painterWidget_->Painter();
}

void TfrmPaint::CreateCommandSpots() {
  // One hot spot per command, id equal to the command number; e.g. a command named "Undo" reads
  // element "frmPaintUndo".
  for (int id = 0; id < kPaintCommandCount; ++id)
    AddHotSpot(id, Element(kPaintCommandNames[id]));
}

void TfrmPaint::SetUpBlobs(TPaintBlobs& blobs, const std::string& picture,
                           const std::string& element) {
  // The template comes from the theme folder, e.g. "frmPaintPal.gif"; blob n takes the rectangle
  // "frmPaintPal" followed by n.
  blobs.LoadTemplate(std::filesystem::path(IniSet().ThemeFolder) / (kFormName + picture));
  for (int n = 0; n < blobs.PaletteSize(); ++n)
    blobs.SetBlobRect(n, Theme().Rect(Element(element) + std::to_string(n), ClientSize()));
}

void TfrmPaint::ConnectPainter() {
  TPainter& p = Painter();
  p.OnClickAt = [this](TPainter&, const TPoint& pt) { PainterClickAt(pt); };
  p.OnSetPaintColor = [this](TPainter&, TColor c) { PainterSetPaintColor(c); };
  p.OnSetPaintMode = [this](TPainter&, TPaintMode& m) { PainterSetPaintMode(m); };
  connect(painterWidget_, &TPainterWidget::mouseReleased, this,
          Guarded([this] { PainterMouseUp(); }));
  palette_->OnClickIndex = [this](TPaintBlobs&, int i) { PaletteClickIndex(i); };
  mixer_->OnClickIndex = [this](TPaintBlobs&, int i) { MixerClickIndex(i); };
}

// Theme positions are relative to the content, so ContentOrigin is added to each.
void TfrmPaint::PlaceControls() {
  const QPoint origin = ContentOrigin();
  palette_->move(origin + QPoint(palettePos_.X, palettePos_.Y));
  mixer_->move(origin + QPoint(mixerPos_.X, mixerPos_.Y));
  LayoutPainter();
}

void TfrmPaint::changeEvent(QEvent* e) {
  TfrmBaseGfx::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  // Restored: only windows still alive (the QPointer is not null) are brought back, then the list
  // is emptied.
  if (!isMinimized()) {
    // Back from the taskbar: the windows that went along come back too.
    for (const QPointer<QWidget>& w : minimizedWithMe_)
      if (w) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    minimizedWithMe_.clear();
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    // Only visible, not yet minimized top-level windows and dialogs go along; each is remembered
    // for the restore.
    if (w == this || !w->isVisible() || w->isMinimized() ||
        (type != Qt::Window && type != Qt::Dialog))
      continue;
    minimizedWithMe_.emplace_back(w);
    w->showMinimized();
  }
}

void TfrmPaint::resizeEvent(QResizeEvent* e) {
  TfrmBaseGfx::resizeEvent(e);
  // Resize events can arrive during construction before the child widgets exist, hence the null
  // checks.
  if (sbPainter_ && palette_ && mixer_) GuardEntry([this] { PlaceControls(); });
}

void TfrmPaint::Startup() {
  // A second call does nothing, so an explicit call followed by the queued call cannot start
  // twice.
  if (ready_) return;
  DialogOwner = this;
  setCursor(StdCursor(TStdCursor::Arrow));
  // Dropper, palette and colour slot are reset before any page is shown.
  SetDropper(0, clNoColor);
  SelectPalette(0);
  SelectColorSlot(0);
  // A remembered page that is missing or unreadable (reported, the next good one shown) still
  // leaves a window with its tool that is ready for the child; a book without pages says so.
  GuardEntry([this] {
    if (catalog_.empty())
      ShowNoPages();
    else
      GoToPage(CurrentPictureIndex());
  });
  // The fill tool is set after the page, whatever the page step left behind.
  Painter().SetPaintMode(pmFill);
  ready_ = true;
  coloring_->Ready = true;
}

void TfrmPaint::HotSpotClick(THotSpot& spot) {
  GuardEntry([&] { RunCommand(HotSpotCommand(spot.Id)); });
}

void TfrmPaint::RunCommand(const TCommandCall& call) {
  using C = TColoringCommand;
  TColoringState& c = *coloring_;
  switch (call.What) {
    case C::None:
      return;
    case C::Stop:
      close();
      return;
    case C::PrevPage:
      MovePage(-1);
      return;
    case C::NextPage:
      MovePage(1);
      return;
    case C::PrevPalette:
      c.SelectPalette(c.PaletteIndex() - 1);
      return;
    case C::NextPalette:
      c.SelectPalette(c.PaletteIndex() + 1);
      return;
    case C::Save:
      keeper_->SavePicture();
      return;
    case C::Print:
      keeper_->PrintPicture();
      return;
    case C::Info:
      keeper_->ShowPageInfo();
      return;
    case C::Undo:
      UndoPaint();
      return;
    case C::ZoomOut:
      ZoomOut();
      return;
    case C::ZoomIn:
      ZoomIn();
      return;
    case C::SizeSpot:
      // Only a size hot spot the theme has can be chosen.
      if (HotSpots().ById(pcSize0 + call.Arg)) c.SelectSizeSpot(call.Arg);
      return;
    case C::Tool:
      // Arg carries the tool's TPaintMode value.
      Painter().SetPaintMode(static_cast<TPaintMode>(call.Arg));
      return;
    case C::NextTool:
      NextPaintMode();
      return;
    case C::PressSpace:
      // The button is sent only when TColoringState reports the space press or release as taking
      // effect.
      if (c.PressSpace()) SendMouseButton(true);
      return;
    case C::ReleaseSpace:
      if (c.ReleaseSpace()) SendMouseButton(false);
      return;
    case C::MoveLeft:
    case C::MoveUp:
    case C::MoveRight:
    case C::MoveDown:
    case C::StopLeftRight:
    case C::StopUpDown:
      MovePointer(c.ArrowCommand(call));
      return;
    case C::PrevColor:
      c.SelectColorSlot(c.ColorSlot() - 1);
      return;
    case C::NextColor:
      c.SelectColorSlot(c.ColorSlot() + 1);
      return;
    case C::NextMixMode:
      NextMixMode();
      return;
  }
}

void TfrmPaint::SetHandCursor(bool hand) {
  TfrmBaseGfx::SetHandCursor(hand);
  // The theme's arrow replaces the hand only after Startup.
  if (!hand && ready_) setCursor(StdCursor(TStdCursor::Arrow));
}

void TfrmPaint::closeEvent(QCloseEvent* e) {
  bool canClose = false;
  // If CloseQuery throws, canClose stays false and the close is ignored, keeping the window open.
  GuardEntry([&] { canClose = keeper_->CloseQuery(); });
  if (!canClose) {
    e->ignore();
    return;
  }
  TfrmBaseGfx::closeEvent(e);
}

}  // namespace hue
