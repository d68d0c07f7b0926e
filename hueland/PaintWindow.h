// TfrmPaint: the coloring window.
//
// One coloring page of the catalog at a time in a painter canvas inside a scroll box centred in
// the theme's page area, a palette of ready colours and a mixer in which the child mixes colours
// with a dropper, 25 command hot spots and a keyboard table that lets the whole window be used
// without a mouse. Saving, printing, the stay-colored files and closing belong to TPageKeeper;
// pointers and sounds to TPaintCursors and TSoundEffects. The window finishes its start-up once
// its event loop runs (a queued call), so that the first page is chosen with the window on
// screen.
//
// The rules of colours, tools and keys live in TColoringState; the window runs its commands,
// forwards the painter's and the blobs' events to it and draws what it holds. A command that
// meets a missing page ends silently (EAbort); every entry point of the window goes through
// GuardEntry, so it ends such a command and stays usable.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "ThemeWindow.h"
#include "hueland/PageKeeper.h"
#include "hueland/PaintCursors.h"
#include "hueland/SoundEffects.h"
#include "imaging/ColoringState.h"
#include "imaging/Palette.h"
#include "pages/PageFile.h"

class QScrollArea;

namespace hue {

class TPainterWidget;
class TPaintBlobs;
class TPageScrollBox;
class TTaskbarGuard;
struct TCatalogWalk;

class TfrmPaint : public TfrmBaseGfx {
  Q_OBJECT

 public:
  explicit TfrmPaint(QWidget* owner);
  ~TfrmPaint() override;

  // Installs this window as the one the start screen's "Play" opens.
  static void Install();

  // --- Pages ----------------------------------------------------------------------------
  // Shows catalog entry Index (wrapped: below 0 the last, at or past the count the first),
  // walking on in one loop (WalkCatalog) past pages that cannot be shown. Missing pages are
  // removed from the catalog file (just those entries) and from the list; damaged pages are
  // passed over in the direction of the turn; a catalog folder that cannot be reached changes
  // nothing stored. One themed box for each kind met in the turn says which pages.
  void GoToPage(int index);
  void MovePage(int delta) { GoToPage(state_.PageIndex + delta); }
  // The position of the remembered page ("CurrentPicture") in the catalog; 0 when absent.
  int CurrentPictureIndex() const;
  // Sizes the scroll box to the painter (cut to the page area, with scroll bars where it does
  // not fit) and centres it in the page area.
  void LayoutPainter();
  void UndoPaint();
  void ZoomIn();
  void ZoomOut();

  // --- Keyboard -------------------------------------------------------------------------
  // Moves the pointer by (DX, DY) steps of 1 pixel (8 when Fast) and remembers the direction.
  void KeyMoveMouse(int dx, int dy, bool fast);
  // A left button press (Down) or release at the pointer, delivered to the widget under it.
  void SendMouseButton(bool down);
  // Moves the pointer by the offset (a held space bar drags along).
  void MovePointer(TPoint by);

  // --- Colours and tools (the rules are TColoringState's) -----------------------------------
  void SelectPalette(int index) { coloring_->SelectPalette(index); }
  void SelectColorSlot(int index) { coloring_->SelectColorSlot(index); }
  void PickUpPaint(TColor c) { coloring_->PickUpPaint(c); }
  void SetDropper(int level, TColor color) { coloring_->SetDropper(level, color); }
  // Spot may be null (no size shown).
  void SelectSizeSpot(THotSpot* spot);
  void NextPaintMode();
  // Paint over, darken, lighten; the pointers of the paint tools show the mode.
  void NextMixMode();
  void SetCursor(int index);
  void PaletteClickIndex(int index) { coloring_->PaletteClickIndex(index); }
  void MixerClickIndex(int index);

  // --- Accessors for tests and for the helpers ------------------------------------------
  TPainter& Painter();
  TPainterWidget& PainterWidget() { return *painterWidget_; }
  QScrollArea& ScrollBox() { return *sbPainter_; }
  TPageScrollBox& PageBox() { return *pageBox_; }
  TPaintBlobs& Palette() { return *palette_; }
  TPaintBlobs& Mixer() { return *mixer_; }
  TPaintPalettes& Palettes() { return *palettes_; }
  TSoundEffects& Sounds() { return sounds_; }
  TPaintCursors& Cursors() { return cursors_; }
  TPageKeeper& Keeper() { return *keeper_; }
  const TWBGraphic& Graphic() const { return graphic_; }
  const std::vector<std::string>& CatalogList() const { return catalog_; }
  TTextArea& TitleArea() { return *titleArea_; }
  TTextArea& AuthorArea() { return *authorArea_; }
  TRect PageRect() const { return pageRect_; }
  int PageIndex() const { return state_.PageIndex; }
  TColoringState& Coloring() { return *coloring_; }
  int PaletteIndex() const { return coloring_->PaletteIndex(); }
  int ColorSlot() const { return coloring_->ColorSlot(); }
  int PalSize() const { return coloring_->PalSize(); }
  int MixSize() const { return coloring_->MixSize(); }
  int DropperLevel() const { return coloring_->DropperLevel(); }
  TColor DropperColor() const { return coloring_->DropperColor(); }
  int DropperCursor() const { return coloring_->DropperCursor(); }
  bool PaintChanged() const { return state_.PaintChanged; }
  bool OutlineChanged() const { return state_.OutlineChanged; }
  bool Ready() const { return ready_; }
  bool SpaceDown() const { return coloring_->SpaceDown(); }

  // The start-up steps that follow construction (normally run by the queued call).
  void Startup();
  void HotSpotClick(THotSpot& spot) override;
  // Off a hot spot the window shows the theme's arrow, not the platform's.
  void SetHandCursor(bool hand) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Minimized (by the desktop's key or button), the window takes the whole program along.
  void changeEvent(QEvent* e) override;

 private:
  // Construction steps.
  void CreateCommandSpots();
  void SetUpBlobs(TPaintBlobs& blobs, const std::string& picture, const std::string& element);
  void ConnectPainter();
  void PlaceControls();
  void ConnectColoring();
  // Runs a command of the hot spot or key tables.
  void RunCommand(const TCommandCall& call);

  // Page steps.
  // Shows the page file; the reason when it cannot be shown (the page is then cleared).
  std::string LoadPage(const std::string& fileName);
  void ReportWalk(const TCatalogWalk& walk, const std::string& folder,
                  const std::vector<std::string>& brokenNotes);
  void HidePage();
  // HidePage and empty title and author.
  void ClearPage();
  // The friendly box of a book without pages (and why, when the catalog file is too large).
  void ShowNoPages();
  void ZoomTo(int scale);

  // Keyboard: true when the key belongs to the table.
  bool FormKeyDown(QKeyEvent* e);
  bool FormKeyUp(QKeyEvent* e);

  // Painter events.
  void PainterClickAt(const TPoint& pt);
  void PainterSetPaintColor(TColor color);
  void PainterSetPaintMode(TPaintMode mode);
  void PainterMouseUp();

  // Drawing the model: the dropper's pointer, the lit tool and size hot spots.
  void ShowDropper(int level, TColor color);
  void ShowSpots();
  // Rings the palette drop or mixer dish whose colour is in use (TColoringState::ChosenSlot).
  void ShowChosenColor();
  // Puts the mix mode's badge on the pointers of the tools that lay paint.
  void ShowMixMode();

  void Play(TSoundEffect e) { sounds_.Play(e); }
  void NudgePointer();

  TWBGraphic graphic_;
  std::vector<std::string> catalog_;
  TPageState state_;
  std::unique_ptr<TPaintPalettes> palettes_;
  TPaintCursors cursors_;
  TSoundEffects sounds_;

  // Child widgets (Qt owns them).
  QScrollArea* sbPainter_ = nullptr;
  TPageScrollBox* pageBox_ = nullptr;  // the bars' look and the page's drag and wheel
  TPainterWidget* painterWidget_ = nullptr;
  TPaintBlobs* palette_ = nullptr;
  TPaintBlobs* mixer_ = nullptr;

  std::unique_ptr<TPageKeeper> keeper_;
  TTextArea* titleArea_ = nullptr;
  TTextArea* authorArea_ = nullptr;
  TRect pageRect_;
  TPoint palettePos_, mixerPos_;
  std::unique_ptr<TColoringState> coloring_;
  bool ready_ = false;
  QPointer<QWidget> pressTarget_;                   // the widget the simulated press went to
  std::vector<QPointer<QWidget>> minimizedWithMe_;  // the program's windows minimized along

  // Last member: restores the window from full screen before anything else goes.
  std::unique_ptr<TTaskbarGuard> taskbarGuard_;
};

}  // namespace hue
