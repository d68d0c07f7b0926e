// TWBitBtn: a push button with a glyph strip beside its caption.
//
// The glyph is a strip of NumGlyphs equal pictures side by side: up, disabled, pressed and down
// (missing ones fall back to the up picture; a missing disabled picture is drawn greyed). Kind
// gives the standard buttons of a dialog (OK, Cancel, Yes, No, Close, Help) their caption, a glyph
// from the style and the dialog result that a click hands to the dialog the button sits in.
// Layout, Margin and Spacing place the glyph and the caption as TBitBtnGeometry computes them.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSize>

namespace hue {

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkYes, bkNo, bkClose, bkHelp };
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// Which picture of the strip a button shows.
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// The dialog results the kinds carry (QDialog::done codes); 0 is none.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7, mrClose = 8;

// Where the glyph and the caption of a button go inside its client rectangle.
struct TBitBtnGeometry {
  QRect Glyph;
  QRect Text;
};
// Margin -1 centres glyph and caption together along the layout's direction; a margin of 0 or
// more puts the glyph that many pixels from the edge named by the layout. Spacing -1 centres the
// caption in the room left beside the glyph; 0 or more is the gap between them. Across the
// direction both are centred. A glyph or caption of no size takes no room and no spacing.
TBitBtnGeometry LayoutBitBtn(const QRect& client, QSize glyph, QSize text, TButtonLayout layout,
                             int margin, int spacing);

// The picture of the strip for a state: index 0 up, 1 disabled, 2 pressed, 3 down; a state past
// NumGlyphs gives the up picture.
int GlyphIndex(TButtonState state, int numGlyphs);

class TWBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TWBitBtn(QWidget* parent = nullptr);
  TWBitBtn(TBitBtnKind kind, QWidget* parent = nullptr);

  TBitBtnKind Kind() const { return kind_; }
  // Sets caption, glyph, dialog result and (for OK) the default button of the kind; bkCustom
  // keeps them.
  void SetKind(TBitBtnKind kind);

  const QPixmap& Glyph() const { return glyph_; }
  // The strip; NumGlyphs is guessed from its proportions when it is a row of squares.
  void SetGlyph(const QPixmap& strip);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);  // 1..4

  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);

  // The dialog result a click hands to the enclosing dialog (mrNone: none).
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void HandleClick();
  QPixmap CurrentGlyph() const;
  QSize GlyphSize() const;

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  QPixmap glyph_;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  int modalResult_ = mrNone;
};

}  // namespace hue
