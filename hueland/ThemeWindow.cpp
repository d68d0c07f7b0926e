#include "ThemeWindow.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "ClickFilter.h"
#include "CursorTable.h"
#include "HintWindow.h"
#include "ThemePicture.h"
#include "imaging/ErrorReport.h"
#include "pages/Folders.h"
#include "ui/EntryGuard.h"
#include "ui/PlatformQt.h"
namespace hue {
namespace {

// The tooltip colour when the theme names none: a pale cream (red 255, green 251, blue 240).
constexpr int kDefaultHintColor = 15793151;

// The platform's tooltip font, as a theme font description.
TFontDesc DefaultHintFont() {
  const QFont f = QToolTip::font();
  TFontDesc d;
  d.Name = f.family().toStdString();
  d.Height = f.pixelSize() > 0 ? -f.pixelSize() : -std::max(1, qRound(f.pointSizeF() * 96 / 72));
  return d;
}

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

TfrmBaseGfx::TfrmBaseGfx(QWidget* owner, const std::string& formName)
    : QDialog(owner), formName_(formName) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setObjectName(QString::fromStdString(formName));
  setWindowTitle(QString::fromUtf8(kAppTitle));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFont(MakeGfxFont({.Name = "MS Sans Serif", .Height = -14}).Font);
  SetTranslateHook(IniSetTranslateHook());
  // Children double-click everything: in this program a double-click is one click.
  TSingleClickFilter::Install();
  if (!theme_.Available()) ShowErrorMsg("msgNoTheme");
  HSFormat = theme_.String(formName_, "HSFormat", "bmp");
  hintWindow_ = new THintWindow(this);
  ReadThemePointers();
  ReadHintWindow();
  ReadBackground();
  // Read once the client size is known, so that negative values count from its final edges.
  DragArea = theme_.Rect(formName_ + "DragArea", client_);
  AddGenericElements();
}

TfrmBaseGfx::~TfrmBaseGfx() = default;

void TfrmBaseGfx::ReadThemePointers() {
  // The theme's arrow and hand, also over the start screen and the boxes (the coloring window
  // reads all three pointers again when it is built).
  if (!StdCursorReplaced(TStdCursor::Arrow))
    LoadStdCursor(TStdCursor::Arrow, theme_.File("Cursors", "wb_arrow.cur"));
  if (!StdCursorReplaced(TStdCursor::HandPoint))
    LoadStdCursor(TStdCursor::HandPoint, theme_.File("Cursors", "wb_hand.cur"));
  setCursor(StdCursor(TStdCursor::Arrow));
}

void TfrmBaseGfx::ReadHintWindow() {
  TGfxFont font = MakeGfxFont(DefaultHintFont());
  theme_.Font("HintWindow", "", font);
  hintWindow_->SetHintFont(font.Font, font.Color);
  hintWindow_->SetColor(ColorFromTColor(theme_.Integer("HintWindow", "Color", kDefaultHintColor)));
}

void TfrmBaseGfx::ReadBackground() {
  const auto file = theme_.File(formName_, formName_ + "Bg.jpg");
  Background = LoadThemePicture(file);
  if (!Background.isNull())
    SetClientSize(Background.width(), Background.height());
  else
    SetClientSize(client_.Width, client_.Height);
}

void TfrmBaseGfx::AddGenericElements() {
  int i = 0;
  for (const auto& key : theme_.SectionKeys("HS_" + formName_))
    AddHotSpot(i++, key);
  i = 0;
  for (const auto& key : theme_.SectionKeys("TA_" + formName_))
    AddTextArea(i++, key);
}

THotSpot& TfrmBaseGfx::AddHotSpot(int id, const std::string& name) {
  THotSpot& s = hotSpots_.Add(this, id);
  s.Name = name;
  for (int i = 0; i < 3; ++i)
    s.ImageFiles[i] = theme_.File(formName_, name + std::to_string(i) + "." + HSFormat);
  s.LoadImages();
  const TPoint pt = theme_.Point(name, client_);
  s.Left = pt.X;
  s.Top = pt.Y;
  s.URL = theme_.Lang("URL", name);
  s.Hint = BarToLineBreaks(theme_.Lang("Hint", name));
  s.HotKey = FirstCharOf(theme_.String(name, "Key"));
  s.OnClick = [this](THotSpot& spot) { HotSpotClick(spot); };
  InvalidateRect(s.BoundsRect());
  return s;
}

TTextArea& TfrmBaseGfx::AddTextArea(int id, const std::string& name) {
  TTextArea& a = textAreas_.Add(this, id);
  a.Name = name;
  a.Rect = theme_.Rect(name, client_);
  // 9 points on a 96 dots-per-inch screen.
  a.Font = MakeGfxFont({.Name = "Courier New", .Height = -12});
  theme_.Font(name, "", a.Font);
  a.Active = theme_.Bool(name, "Active", false);
  a.HiFont = a.Font;
  // The URL is not read yet, so only an Active area gets a highlight font of its own.
  if (a.IsLink()) theme_.Font(name, "Hi", a.HiFont);
  a.Alignment = theme_.Align(name);
  a.Text = BarToLineBreaks(theme_.Lang("Text", name));
  a.URL = theme_.Lang("URL", name);
  a.Hint = BarToLineBreaks(theme_.Lang("Hint", name));
  a.HotKey = FirstCharOf(theme_.String(name, "Key"));
  a.OnClick = [this](TTextArea& area) { TextAreaClick(area); };
  InvalidateRect(a.Rect);
  return a;
}

bool OpenAddress(const std::string& target) {
  // A bare "www." address is a web address, not a file name.
  const bool bareWww = target.size() >= 4 && (target[0] | 0x20) == 'w' &&
                       (target[1] | 0x20) == 'w' && (target[2] | 0x20) == 'w' && target[3] == '.';
  return OpenDocument(bareWww ? "http://" + target : target);
}

void TfrmBaseGfx::HotSpotClick(THotSpot& spot) {
  if (!spot.URL.empty()) OpenAddress(spot.URL);
  if (spot.ModalResult != mrNone) SetModalResult(spot.ModalResult);
}

void TfrmBaseGfx::TextAreaClick(TTextArea& area) {
  if (!area.URL.empty()) OpenAddress(area.URL);
  if (area.ModalResult != mrNone) SetModalResult(area.ModalResult);
}

void TfrmBaseGfx::SetClientSize(int width, int height) {
  client_ = {width, height};
  if (!Background.isNull())
    scaledBackground_ = QPixmap::fromImage(
        Background.size() == QSize(width, height)
            ? Background
            : Background.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) resize(width, height);
  update();
}

QPoint TfrmBaseGfx::ContentOrigin() const {
  return {std::max(0, (width() - client_.Width) / 2), std::max(0, (height() - client_.Height) / 2)};
}

TPoint TfrmBaseGfx::ToClient(const QPointF& widgetPos) const {
  const QPoint p = widgetPos.toPoint() - ContentOrigin();
  return {p.x(), p.y()};
}

void TfrmBaseGfx::InvalidateRect(const TRect& r) {
  if (r.IsEmpty()) return;
  update(ToQRect(r).translated(ContentOrigin()));
}

void TfrmBaseGfx::ShowHintFor(const std::string& text, const TRect& r) {
  if (text.empty()) return;
  const QString qtext = DisplayText(text);
  const QSize size = hintWindow_->SizeFor(qtext);
  const TPoint pos = PlaceHint(r, size.width(), size.height(), client_, ElementRects());
  QPoint global = mapToGlobal(QPoint(pos.X, pos.Y) + ContentOrigin());
  if (const QScreen* scr = screen()) {
    // Keep the whole tooltip on the screen.
    const QRect avail = scr->geometry();
    global.setX(std::clamp(global.x(), avail.left(),
                           std::max(avail.left(), avail.right() + 1 - size.width())));
    global.setY(std::clamp(global.y(), avail.top(),
                           std::max(avail.top(), avail.bottom() + 1 - size.height())));
  }
  hintWindow_->ShowAt(qtext, global);
}

std::vector<TRect> TfrmBaseGfx::ElementRects() const {
  std::vector<TRect> rects;
  for (int i = 0; i < hotSpots_.Count(); ++i)
    if (!hotSpots_.Items(i).BoundsRect().IsEmpty())
      rects.push_back(hotSpots_.Items(i).BoundsRect());
  for (int i = 0; i < textAreas_.Count(); ++i)
    if (!textAreas_.Items(i).Text.empty()) rects.push_back(textAreas_.Items(i).Rect);
  // The window's own controls (the page, the palette, the mixer) are elements too.
  const QPoint origin = ContentOrigin();
  for (const QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisible()) continue;
    const QRect g = child->geometry().translated(-origin);
    rects.push_back({g.left(), g.top(), g.right() + 1, g.bottom() + 1});
  }
  return rects;
}

void TfrmBaseGfx::HideHint() {
  if (hintWindow_ && hintWindow_->isVisible()) hintWindow_->hide();
  tracker_.HintHidden();
  SetHandCursor(false);
}

void TfrmBaseGfx::SetHandCursor(bool hand) {
  if (hand == handCursor_) return;
  handCursor_ = hand;
  setCursor(StdCursor(hand ? TStdCursor::HandPoint : TStdCursor::Arrow));
}

void TfrmBaseGfx::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QPoint origin = ContentOrigin();
  const QRect content(origin, QSize(client_.Width, client_.Height));
  // Around the theme's area (full screen): black.
  const QRegion outside = QRegion(e->rect()) - QRegion(content);
  for (const QRect& r : outside)
    p.fillRect(r, Qt::black);
  const QRect clip = e->rect().intersected(content);
  if (clip.isEmpty()) return;
  p.setClipRect(clip);
  p.translate(origin);
  PaintContent(p, clip.translated(-origin));
}

void TfrmBaseGfx::PaintContent(QPainter& p, const QRect& clip) {
  if (!scaledBackground_.isNull())
    p.drawPixmap(clip, scaledBackground_, clip);
  else
    p.fillRect(clip, palette().window());
  const TRect tclip{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
  for (int i = 0; i < hotSpots_.Count(); ++i) {
    const THotSpot& s = hotSpots_.Items(i);
    if (!IntersectRect(s.BoundsRect(), tclip).IsEmpty()) s.Draw(p);
  }
  for (int i = 0; i < textAreas_.Count(); ++i) {
    const TTextArea& a = textAreas_.Items(i);
    if (!IntersectRect(a.Rect, tclip).IsEmpty()) a.Draw(p);
  }
}

void TfrmBaseGfx::keyPressEvent(QKeyEvent* e) {
  GuardEntry([&] {
    // Not QDialog's handling: Escape must not close a themed window behind its owner's back.
    QWidget::keyPressEvent(e);
    const std::u32string typed = e->text().toStdU32String();
    if (!typed.empty() && tracker_.KeyPress(typed[0])) e->accept();
  });
}

QPoint KeepOnScreen(const QRect& frame, const QRect& screen) {
  // Right and bottom first, so that a window larger than the screen keeps its top-left corner
  // (and so its title and buttons there) on the screen.
  QPoint p = frame.topLeft();
  p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - frame.width())));
  p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - frame.height())));
  return p;
}

void TfrmBaseGfx::mousePressEvent(QMouseEvent* e) {
  GuardEntry([&] {
    const TPoint pt = ToClient(e->position());
    THotSpot* spot = tracker_.MouseDown(pt);
    const TTextArea* area = textAreas_.AreaAt(pt.X, pt.Y);
    if (!spot && !(area && area->IsLink()) && e->button() == Qt::LeftButton &&
        DragArea.Contains(pt) && !(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
      HideHint();
      // The window follows the pointer itself, so it can be kept on the screen. Where a program
      // may not move its own windows (Wayland), the desktop moves it.
      if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle())
        windowHandle()->startSystemMove();
      else
        dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }
  });
}

void TfrmBaseGfx::mouseMoveEvent(QMouseEvent* e) {
  GuardEntry([&] {
    if (dragOffset_) {
      const QPoint wanted = e->globalPosition().toPoint() - *dragOffset_;
      const QScreen* scr = screen();
      move(scr ? KeepOnScreen(QRect(wanted, frameGeometry().size()), scr->availableGeometry())
               : wanted);
      return;
    }
    tracker_.MouseMove(ToClient(e->position()));
  });
}

void TfrmBaseGfx::mouseReleaseEvent(QMouseEvent* e) {
  GuardEntry([&] {
    if (dragOffset_) {
      dragOffset_.reset();
      return;
    }
    tracker_.MouseUp(ToClient(e->position()));
  });
}

void TfrmBaseGfx::childEvent(QChildEvent* e) {
  QDialog::childEvent(e);
  if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
}

bool TfrmBaseGfx::eventFilter(QObject* watched, QEvent* e) {
  // The pointer went from the window onto one of its controls, which takes the mouse from then
  // on: for the window's own elements that is leaving them, however fast it happened.
  if (e->type() == QEvent::Enter && watched != hintWindow_ && watched->parent() == this)
    GuardEntry([&] { tracker_.MouseLeave(); });
  return QDialog::eventFilter(watched, e);
}

void TfrmBaseGfx::leaveEvent(QEvent* e) {
  GuardEntry([&] {
    tracker_.MouseLeave();
    QDialog::leaveEvent(e);
  });
}

void TfrmBaseGfx::PlaceWindow() {
  // In the middle of a screen larger than the window; a window larger than the screen shows its
  // top-left part.
  const QScreen* scr = screen();
  if (!scr) return;
  const QRect avail = scr->availableGeometry();
  const QRect frame(QPoint(), frameGeometry().size());
  move(KeepOnScreen(frame.translated(avail.center() - frame.center()), avail));
}

void TfrmBaseGfx::showEvent(QShowEvent* e) {
  if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) && !placed_) {
    placed_ = true;
    PlaceWindow();
  }
  QDialog::showEvent(e);
  // A window that opens under a resting pointer lights the button there at once, as if the
  // pointer had moved onto it; once the window is placed.
  QTimer::singleShot(0, this, [this] {
    GuardEntry([&] {
      if (!isVisible()) return;
      const QPoint local = mapFromGlobal(QCursor::pos());
      if (rect().contains(local) && !childAt(local)) tracker_.MouseMove(ToClient(local));
    });
  });
}

void TfrmBaseGfx::hideEvent(QHideEvent* e) {
  HideHint();
  QDialog::hideEvent(e);
}

void TfrmBaseGfx::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  update();
}

}  // namespace hue
