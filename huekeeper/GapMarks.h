// The marks of the gap check over the canvas: a ring in a strong colour around every gap and the
// stroke that would close it, drawn at the canvas's zoom. The marks do not take the mouse.
#pragma once

#include <QWidget>
#include <vector>

#include "imaging/GapCheck.h"

namespace hue {

class TGapMarks : public QWidget {
  Q_OBJECT

 public:
  // Covers `canvas` (a child of it, following its size).
  explicit TGapMarks(QWidget* canvas);

  void ShowGaps(std::vector<TGap> gaps, int scale);
  void Clear();
  const std::vector<TGap>& Gaps() const { return gaps_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<TGap> gaps_;
  int scale_ = 1;
};

}  // namespace hue
