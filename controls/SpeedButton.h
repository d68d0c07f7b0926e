// TWSpdBtn: a flat tool button with a down state and a group index.
//
// GroupIndex 0 makes a plain button that springs back. Buttons with the same non-zero GroupIndex
// and the same parent widget form one group: pressing one puts it down and every other one of
// the group up. With AllowAllUp a click on the button that is down puts it up, so the whole group
// may be up; without it the button that is down stays down. Setting Down by code follows the
// same group rule. The glyph strip works as on TWBitBtn (up, disabled, pressed, down).
#pragma once

#include <QPixmap>
#include <QToolButton>

namespace hue {

class TWSpdBtn : public QToolButton {
  Q_OBJECT

 public:
  explicit TWSpdBtn(QWidget* parent = nullptr);

  int GroupIndex() const { return groupIndex_; }
  // A non-zero index makes the button keep its down state; 0 makes it spring back (and up).
  void SetGroupIndex(int index);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

  bool Down() const { return isChecked(); }
  // Puts the button down (the rest of its group up) or up. Ignored for GroupIndex 0. Emits
  // downChanged only when the state changes.
  void SetDown(bool down);

  bool Flat() const { return autoRaise(); }
  void SetFlat(bool flat) { setAutoRaise(flat); }

  // A strip of NumGlyphs pictures (up, disabled, pressed, down), guessed from a row of squares.
  void SetGlyph(const QPixmap& strip);
  int NumGlyphs() const { return numGlyphs_; }

 signals:
  void downChanged(bool down);

 protected:
  void nextCheckState() override;

 private:
  void ReleaseOthers();
  void UpdateIcon();

  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  int numGlyphs_ = 1;
  QPixmap glyph_;
};

}  // namespace hue
