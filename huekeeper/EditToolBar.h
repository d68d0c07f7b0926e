// The tool bar of editing mode: marker and its size, eraser and its size, test fill and its
// colour, wash, border, zoom in and zoom out. The three tools form one group of speed buttons, so
// exactly one is down. Changing a size or the colour also selects that tool.
#pragma once

#include <QSpinBox>
#include <QToolBar>

#include "controls/SpeedButton.h"
#include "huekeeper/ColorBox.h"

namespace hue {

enum class TEditTool { Marker, Eraser, Fill };

class TEditToolBar : public QToolBar {
  Q_OBJECT

 public:
  explicit TEditToolBar(QWidget* parent = nullptr);

  TEditTool Tool() const;
  // Presses the tool's button (tbToolClick) and reports toolChanged.
  void SelectTool(TEditTool tool);

  TWSpdBtn* tbMarker;
  QSpinBox* edtMarkerSize;  // 1..200, start 3
  TWSpdBtn* tbEraser;
  QSpinBox* edtEraserSize;  // 1..200, start 8
  TWSpdBtn* tbPaint;
  TColorBox* cboColor;  // starts purple
  TWSpdBtn* tbWash;
  TWSpdBtn* tbBorder;
  TWSpdBtn* tbZoomIn;   // runs actEditZoomIn
  TWSpdBtn* tbZoomOut;  // runs actEditZoomOut

 signals:
  // The tool or one of its settings changed; the canvas takes them over.
  void toolChanged();
  void washClicked();
  void borderClicked();

 private:
  TWSpdBtn* AddButton(int icon, const QString& hint, int groupIndex);
  QSpinBox* AddSize(int value, const QString& hint);
};

}  // namespace hue
