// TfrmBaseGfx: the frameless, theme-drawn window every window of the coloring program grows from.
//
// The window reads its look from the theme by its form name: a background picture stretched over
// the client area, hot spots and text areas (the generic ones of the sections "HS_" and "TA_" +
// form name first, then those its descendant adds), a tooltip in the theme's colour and font, and
// a drag area by which the child moves the window. Hover, press, click and hot key rules live in
// TGfxTracker; this class turns Qt's events into its calls and paints what the elements hold.
//
// All element coordinates are theme client coordinates. When the window is larger than the
// theme's client area (full screen), that area is centred and the rest painted black.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ElementHost.h"
#include "Hotspots.h"
#include "PointerTracker.h"
#include "TextAreas.h"
#include "WindowTheme.h"

namespace hue {

class THintWindow;

// The program's title: the text of its taskbar button and the title of each of its windows.
inline constexpr const char* kAppTitle = "Hueland";

// Opens a web address or document (OpenDocument); an address that begins with "www." (any letter
// case) is opened as "http://" + address.
bool OpenAddress(const std::string& target);

// The top-left corner that keeps a window's frame on the screen's available area; a frame larger
// than the screen keeps its top-left corner there.
QPoint KeepOnScreen(const QRect& frame, const QRect& screen);

class TfrmBaseGfx : public QDialog, public TGfxHost {
  Q_OBJECT

 public:
  // Builds the window from the theme. Without a theme: the "msgNoTheme" box, then EAbort (the
  // window is not created).
  TfrmBaseGfx(QWidget* owner, const std::string& formName);
  ~TfrmBaseGfx() override;

  const std::string& FormName() const { return formName_; }
  THotSpot& AddHotSpot(int id, const std::string& name);
  TTextArea& AddTextArea(int id, const std::string& name);

  // The click actions: open the element's URL when it has one, then close a modal window with
  // the element's ModalResult when it has one.
  virtual void HotSpotClick(THotSpot& spot);
  virtual void TextAreaClick(TTextArea& area);

  // Ends a modal run of the window with this result (QDialog::done).
  void SetModalResult(int mr) { done(mr); }

  // TGfxHost
  void InvalidateRect(const TRect& r) override;
  void ShowHintFor(const std::string& text, const TRect& r) override;
  void HideHint() override;
  void SetHandCursor(bool hand) override;

  // The theme and language files as they were when the window was built.
  const TGfxTheme& Theme() const { return theme_; }
  THotSpots& HotSpots() { return hotSpots_; }
  TTextAreas& TextAreas() { return textAreas_; }
  TGfxTracker& Tracker() { return tracker_; }
  THintWindow& HintWindow() { return *hintWindow_; }
  TClientSize ClientSize() const { return client_; }
  // Sets the theme client area's size; the window takes that size unless it is full screen.
  void SetClientSize(int width, int height);
  // Top-left corner of the theme client area in widget coordinates.
  QPoint ContentOrigin() const;
  // A widget position in theme client coordinates.
  TPoint ToClient(const QPointF& widgetPos) const;

  TRect DragArea;
  QImage Background;  // null when the theme has none
  std::string HSFormat = "bmp";

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void childEvent(QChildEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // Places the window when it is first shown (not full screen): centred on its screen, kept on
  // it.
  virtual void PlaceWindow();
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ReadThemePointers();
  void ReadHintWindow();
  void ReadBackground();
  void AddGenericElements();
  void PaintContent(QPainter& p, const QRect& themeClip);
  // The rectangles of the elements and controls a tooltip should not cover, in client
  // coordinates.
  std::vector<TRect> ElementRects() const;

  std::string formName_;
  TGfxTheme theme_;
  TClientSize client_{640, 480};
  THotSpots hotSpots_;
  TTextAreas textAreas_;
  TGfxTracker tracker_{*this, hotSpots_, textAreas_};
  THintWindow* hintWindow_ = nullptr;  // a child QObject; Qt frees it
  QPixmap scaledBackground_;           // Background at the client size
  bool handCursor_ = false;
  bool placed_ = false;
  std::optional<QPoint> dragOffset_;  // while the child drags the window: pointer - frame corner
};

}  // namespace hue
