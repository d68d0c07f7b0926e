// The tooltip of a skinned window: a small top-level window of ours drawn in the theme's colour
// and font, shown where the window places it and never taking the focus or the mouse.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

namespace hue {

class THintWindow : public QWidget {
 public:
  explicit THintWindow(QWidget* owner);

  void SetHintFont(const QFont& f, const QColor& textColor);
  void SetColor(const QColor& c);
  QColor Color() const { return color_; }
  QColor TextColor() const { return textColor_; }
  QString Text() const { return text_; }

  // The size the window needs for Text, its lines broken to at most maxTextWidth pixels.
  QSize SizeFor(const QString& text, int maxTextWidth = 1000) const;
  // Takes the text and the size it needs, moves to the global position and shows itself.
  void ShowAt(const QString& text, const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString text_;
  QColor color_;
  QColor textColor_ = Qt::black;
};

}  // namespace hue
