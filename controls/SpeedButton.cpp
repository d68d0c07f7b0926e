/*
 * Builds group behaviour for speed buttons on top of QToolButton's checkable state: the checked
 * state is the down state. The toggled connection releases the other down buttons of the group and
 * re-emits the change as downChanged, and nextCheckState decides what a click does. SetGlyph cuts
 * the strip into pictures that UpdateIcon puts into the icon's modes and states.
 */
#include "controls/SpeedButton.h"

#include <QIcon>

#include "controls/BitButton.h"

namespace hue {

TWSpdBtn::TWSpdBtn(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setFocusPolicy(Qt::TabFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  // toggled fires for clicks and for setChecked from code alike, and only on a real change, so
  // SetDown and clicks share one group rule and one signal.
  connect(this, &QAbstractButton::toggled, this, [this](bool down) {
    if (down) ReleaseOthers();
    emit downChanged(down);
  });
}

void TWSpdBtn::SetGroupIndex(int index) {
  groupIndex_ = index;
  // The button is put up while it is still checkable, so the change goes through setChecked and
  // the toggled handler.
  if (index == 0 && isChecked()) setChecked(false);
  setCheckable(index != 0);
  // A button that joins a group while down releases that group's other down buttons, so at most
  // one stays down.
  if (isChecked()) ReleaseOthers();
}

void TWSpdBtn::SetDown(bool down) {
  // Returning early means no toggled and so no downChanged when the state would not change.
  if (groupIndex_ == 0 || isChecked() == down) return;
  setChecked(down);
}

// Replaces the plain toggle on a click: group 0 never goes down, an up button always goes down,
// and a down button goes up only with AllowAllUp.
void TWSpdBtn::nextCheckState() {
  if (groupIndex_ == 0) return;
  if (!isChecked())
    setChecked(true);
  else if (allowAllUp_)
    setChecked(false);
}

void TWSpdBtn::ReleaseOthers() {
  // Only direct children of the same parent are searched, so a button without a parent has no
  // group to release.
  if (groupIndex_ == 0 || !parentWidget()) return;
  const auto siblings =
      parentWidget()->findChildren<TWSpdBtn*>(QString(), Qt::FindDirectChildrenOnly);
  for (TWSpdBtn* other : siblings)
    if (other != this && other->groupIndex_ == groupIndex_ && other->isChecked())
      other->setChecked(false);
}

void TWSpdBtn::SetGlyph(const QPixmap& strip) {
  glyph_ = strip;
  const int h = strip.height();
  // A height of 0 is tested first to avoid dividing by zero. A 64 x 16 strip gives 4 glyphs. An 80
  // x 16 strip gives 5, which is out of range, so it becomes 1. A 50 x 16 strip is not a whole
  // multiple, so it also becomes 1.
  numGlyphs_ = (h > 0 && strip.width() % h == 0 && strip.width() / h >= 1 && strip.width() / h <= 4)
                   ? strip.width() / h
                   : 1;
  UpdateIcon();
}

void TWSpdBtn::UpdateIcon() {
  if (glyph_.isNull()) {
    setIcon(QIcon());
    return;
  }
  const int w = glyph_.width() / numGlyphs_;
  const auto piece = [&](TButtonState state) {
    return glyph_.copy(GlyphIndex(state, numGlyphs_) * w, 0, w, glyph_.height());
  };
  QIcon icon;
  icon.addPixmap(piece(TButtonState::bsUp), QIcon::Normal, QIcon::Off);
  // Without a disabled or pressed picture in the strip, no pixmap is added for that mode and QIcon
  // derives one from the normal picture.
  if (numGlyphs_ > 1) icon.addPixmap(piece(TButtonState::bsDisabled), QIcon::Disabled);
  if (numGlyphs_ > 2) icon.addPixmap(piece(TButtonState::bsDown), QIcon::Active);
  // The down (checked) state uses the bsExclusive picture, which GlyphIndex turns into the up
  // picture when the strip has fewer than four.
  icon.addPixmap(piece(TButtonState::bsExclusive), QIcon::Normal, QIcon::On);
  setIcon(icon);
  setIconSize(QSize(w, glyph_.height()));
}

}  // namespace hue
