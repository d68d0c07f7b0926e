// The image view of the parent tools' main window: shows the working picture at its own size,
// straight from the picture's memory (full colour or 1 bit per pixel), painting only the exposed
// rectangle.
#pragma once

#include <QImage>
#include <QWidget>

#include "imaging/WorkPicture.h"

namespace hue {

// The picture as a QImage over its own memory (no copy); valid while the picture is unchanged.
QImage WrapPicture(const TWorkPicture& picture);

class TImageView : public QWidget {
  Q_OBJECT

 public:
  explicit TImageView(QWidget* parent = nullptr);

  // Shows the picture (which must outlive the view or be replaced first) and takes its size.
  void SetPicture(const TWorkPicture* picture);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace hue
