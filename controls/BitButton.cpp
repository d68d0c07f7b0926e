/*
 * A push button that draws its own glyph and caption on the style's bevel and, when clicked,
 * closes the nearest enclosing dialog with its modal result. SetKind fills caption, glyph and
 * result from a standard kind, while SetGlyph and SetNumGlyphs take a strip of one to four equal
 * pieces, of which GlyphIndex picks one per button state. LayoutBitBtn places glyph and text
 * inside the style's content rectangle from the layout, margin and spacing. sizeHint and
 * paintEvent both measure the caption with mnemonics shown, so the hint and the drawing agree.
 */
#include "controls/BitButton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "ui/InterfaceText.h"

namespace hue {
namespace {

// Caption, standard icon and modal result of one standard kind.
struct TKindInfo {
  QString Caption;
  QStyle::StandardPixmap Icon;
  int Result;
};

// The captions of the standard kinds are those of Qt's own dialog buttons, in Qt's translation
// of the chosen language; Close and Help keep an access key, so they are this program's texts.
QString StandardCaption(const char* english) {
  // The "QPlatformTheme" context reuses Qt's translations of its dialog buttons; with no matching
  // translator the English text comes back unchanged.
  return QCoreApplication::translate("QPlatformTheme", english);
}

// bkCustom, and any value outside the switch, yields an empty caption, SP_CustomBase and mrNone;
// SetKind returns before asking for bkCustom.
TKindInfo KindInfo(TBitBtnKind kind) {
  switch (kind) {
    case TBitBtnKind::bkOK:
      return {StandardCaption("OK"), QStyle::SP_DialogOkButton, mrOk};
    case TBitBtnKind::bkCancel:
      return {StandardCaption("Cancel"), QStyle::SP_DialogCancelButton, mrCancel};
    case TBitBtnKind::bkYes:
      return {StandardCaption("&Yes"), QStyle::SP_DialogYesButton, mrYes};
    case TBitBtnKind::bkNo:
      return {StandardCaption("&No"), QStyle::SP_DialogNoButton, mrNo};
    case TBitBtnKind::bkClose:
      return {UiText("&Close"), QStyle::SP_DialogCloseButton, mrClose};
    case TBitBtnKind::bkHelp:
      // mrNone makes HandleClick return at once, so Help never closes its dialog.
      return {UiText("&Help"), QStyle::SP_DialogHelpButton, mrNone};
    case TBitBtnKind::bkCustom:
      break;
  }
  return {QString(), QStyle::SP_CustomBase, mrNone};
}

constexpr int kGlyphSide = 16;  // the side of a kind's glyph

}  // namespace

// A margin of -1 centres the pair, and a spacing of -1 spreads it out; offsets are computed from
// the glyph's edge and mirrored afterwards for right or bottom glyphs.
TBitBtnGeometry LayoutBitBtn(const QRect& client, QSize glyph, QSize text, TButtonLayout layout,
                             int margin, int spacing) {
  const bool horizontal =
      layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
  const auto along = [horizontal](QSize s) { return horizontal ? s.width() : s.height(); };
  const auto across = [horizontal](QSize s) { return horizontal ? s.height() : s.width(); };
  const int room = horizontal ? client.width() : client.height();
  const int crossRoom = horizontal ? client.height() : client.width();
  const bool hasGlyph = !glyph.isEmpty(), hasText = !text.isEmpty();
  // The gap is 0 when glyph or text is missing, otherwise the spacing, which may be -1.
  const int gap = hasGlyph && hasText ? spacing : 0;

  // Offsets along the direction, measured from the edge the glyph sits at.
  int glyphAt = 0, textAt = 0;
  // Centring: with room 100, glyph 16, text 40 and gap 4, total is 60, glyphAt 20 and textAt 40.
  if (margin < 0) {
    const int total = along(glyph) + along(text) + std::max(gap, 0);
    glyphAt = (room - total) / 2;
    textAt = glyphAt + along(glyph) + std::max(gap, 0);
  } else {
    glyphAt = margin;
    const int afterGlyph = margin + along(glyph);
    // With spacing -1 the text is centred in the room after the glyph: margin 4, glyph 16, room
    // 100 and text 40 give afterGlyph 20 and textAt 20 + (100 - 20 - 40) / 2 = 40.
    textAt = gap >= 0 ? afterGlyph + gap : afterGlyph + (room - afterGlyph - along(text)) / 2;
  }
  // Both -1: the free space is cut into thirds, so 100 - 16 - 40 = 44 gives glyphAt 14 and textAt
  // 44, and the last gap takes the division remainder.
  if (margin < 0 && gap < 0) {
    glyphAt = (room - along(glyph) - along(text)) / 3;
    textAt = glyphAt + along(glyph) + glyphAt;
  }
  const bool reversed =
      layout == TButtonLayout::blGlyphRight || layout == TButtonLayout::blGlyphBottom;
  const auto place = [&](int at, QSize s) {
    // Mirroring from the far edge: at 20 with size 16 in room 100 starts at 64.
    const int start = reversed ? room - at - along(s) : at;
    const int cross = (crossRoom - across(s)) / 2;
    return horizontal ? QRect(client.left() + start, client.top() + cross, s.width(), s.height())
                      : QRect(client.left() + cross, client.top() + start, s.width(), s.height());
  };
  TBitBtnGeometry g;
  if (hasGlyph) g.Glyph = place(glyphAt, glyph);
  // Text alone is centred and ignores the margin.
  if (hasText) g.Text = place(hasGlyph ? textAt : (room - along(text)) / 2, text);
  return g;
}

// The state's numeric value is the piece index; a strip with fewer pieces falls back to piece 0.
int GlyphIndex(TButtonState state, int numGlyphs) {
  const int index = static_cast<int>(state);
  return index < numGlyphs ? index : 0;
}

TWBitBtn::TWBitBtn(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &TWBitBtn::HandleClick);
}

TWBitBtn::TWBitBtn(TBitBtnKind kind, QWidget* parent) : TWBitBtn(parent) {
  SetKind(kind);
}

void TWBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  // For a custom kind only the kind is recorded, and caption, glyph and result keep their previous
  // values.
  if (kind == TBitBtnKind::bkCustom) return;
  const TKindInfo info = KindInfo(kind);
  setText(info.Caption);
  modalResult_ = info.Result;
  glyph_ = style()->standardIcon(info.Icon, nullptr, this).pixmap(kGlyphSide, kGlyphSide);
  numGlyphs_ = 1;
  // An OK button becomes the default button, so Enter in a dialog presses it.
  if (kind == TBitBtnKind::bkOK) setDefault(true);
  updateGeometry();
  update();
}

void TWBitBtn::SetGlyph(const QPixmap& strip) {
  glyph_ = strip;
  const int h = strip.height();
  // The strip must be one to four squares wide, e.g. 64 x 16 gives 4 pieces; any other shape keeps
  // the old piece count with the new picture.
  if (h > 0 && strip.width() % h == 0 && strip.width() / h >= 1 && strip.width() / h <= 4)
    numGlyphs_ = strip.width() / h;
  updateGeometry();
  update();
}

void TWBitBtn::SetNumGlyphs(int n) {
  // The count is not checked against the strip's width.
  numGlyphs_ = std::clamp(n, 1, 4);
  updateGeometry();
  update();
}

void TWBitBtn::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  updateGeometry();
  update();
}

void TWBitBtn::SetMargin(int margin) {
  // Anything below -1 becomes the automatic value -1; sizeHint does not read the margin, so no
  // geometry update is needed.
  margin_ = std::max(margin, -1);
  update();
}

void TWBitBtn::SetSpacing(int spacing) {
  spacing_ = std::max(spacing, -1);
  updateGeometry();
  update();
}

void TWBitBtn::HandleClick() {
  if (modalResult_ == mrNone) return;
  // The first QDialog among all ancestors is closed; without one the click does nothing here.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->done(modalResult_);
      return;
    }
}

QSize TWBitBtn::GlyphSize() const {
  if (glyph_.isNull()) return {};
  const qreal dpr = glyph_.devicePixelRatio();
  // Logical size of one piece: a 128 x 32 strip at ratio 2 with 4 pieces gives 16 x 16.
  return QSize(qRound(glyph_.width() / dpr) / numGlyphs_, qRound(glyph_.height() / dpr));
}

QPixmap TWBitBtn::CurrentGlyph() const {
  if (glyph_.isNull()) return {};
  TButtonState state = TButtonState::bsUp;
  // Disabled wins over pressed, and pressed over checked.
  if (!isEnabled())
    state = TButtonState::bsDisabled;
  else if (isDown())
    state = TButtonState::bsDown;
  else if (isChecked())
    state = TButtonState::bsExclusive;
  const int index = GlyphIndex(state, numGlyphs_);
  // The copy works in device pixels, so the raw width is split, and the ratio is then set so the
  // piece draws at the size GlyphSize reports.
  const int w = glyph_.width() / numGlyphs_;
  QPixmap piece = glyph_.copy(index * w, 0, w, glyph_.height());
  piece.setDevicePixelRatio(glyph_.devicePixelRatio());
  // Only a disabled button that falls back to piece 0 is greyed by the style; a strip with its own
  // disabled piece shows that piece as drawn.
  if (state == TButtonState::bsDisabled && index == 0) {
    // The style greys the picture with the button's palette (it reads the option's palette).
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, piece, &option);
  }
  return piece;
}

QSize TWBitBtn::sizeHint() const {
  const QSize glyph = GlyphSize();
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
  const bool horizontal =
      layout_ == TButtonLayout::blGlyphLeft || layout_ == TButtonLayout::blGlyphRight;
  // In the hint the gap is at least 4, even when the spacing is -1.
  const int gap = glyph.isEmpty() || text.isEmpty() ? 0 : std::max(spacing_, 4);
  QSize content =
      horizontal
          ? QSize(glyph.width() + gap + text.width(), std::max(glyph.height(), text.height()))
          : QSize(std::max(glyph.width(), text.width()), glyph.height() + gap + text.height());
  QStyleOptionButton option;
  option.initFrom(this);
  option.features = isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
  QSize hint = style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this);
  // The style adds the bevel and padding, and the width is then raised to at least 75.
  hint.setWidth(std::max(hint.width(), 75));
  return hint;
}

void TWBitBtn::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Text and icon are cleared so the style draws only the bevel; glyph and caption are drawn below
  // at the positions LayoutBitBtn returns.
  option.text.clear();
  option.icon = QIcon();
  p.drawControl(QStyle::CE_PushButtonBevel, option);

  const QRect client = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
  TBitBtnGeometry g = LayoutBitBtn(client, GlyphSize(), text, layout_, margin_, spacing_);
  // A pressed button shifts its content by the style's offsets, as a native push button does.
  if (isDown()) {
    const int shift = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    const int shiftV = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    g.Glyph.translate(shift, shiftV);
    g.Text.translate(shift, shiftV);
  }
  if (!g.Glyph.isEmpty()) p.drawPixmap(g.Glyph, CurrentGlyph());
  // Passing isEnabled() lets the style grey a disabled caption; the mnemonic is underlined.
  if (!g.Text.isEmpty())
    p.drawItemText(g.Text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                   this->text(), QPalette::ButtonText);
}

}  // namespace hue
