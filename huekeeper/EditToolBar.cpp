/*
 * Builds the editing-mode tool bar and turns clicks and setting changes into its three signals.
 * The constructor lays out buttons and spin boxes through AddButton and AddSize, then wires them:
 * a tool button's click reports toolChanged directly, while a change of marker size, eraser size
 * or colour goes through SelectTool, which presses the matching tool button first. Tool reads the
 * chosen tool back from which button is down, so the buttons' down state is the only record of the
 * current tool. The zoom buttons are created here but not connected.
 */
#include "huekeeper/EditToolBar.h"

#include <QLabel>

#include "huekeeper/ToolIcons.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

// Group index shared by the marker, eraser and fill buttons; the other buttons get group 0 and
// stay out of that group.
constexpr int kToolGroup = 1;

}  // namespace

TEditToolBar::TEditToolBar(QWidget* parent) : QToolBar(UiText("Editing"), parent) {
  setObjectName(QStringLiteral("tbar"));
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(24, 24));
  tbMarker = AddButton(int(TToolIcon::Marker), UiText("Draw"), kToolGroup);
  edtMarkerSize = AddSize(3, UiText("Marker size"));
  addSeparator();
  tbEraser = AddButton(int(TToolIcon::Eraser), UiText("Erase"), kToolGroup);
  edtEraserSize = AddSize(8, UiText("Eraser size"));
  addSeparator();
  tbPaint = AddButton(int(TToolIcon::Fill), UiText("Fill"), kToolGroup);
  cboColor = new TColorBox(this);
  cboColor->setObjectName(QStringLiteral("cboColor"));
  cboColor->setFocusPolicy(Qt::ClickFocus);
  addWidget(cboColor);
  addSeparator();
  tbWash = AddButton(int(TToolIcon::Wash), UiText("Wash"), 0);
  tbBorder = AddButton(int(TToolIcon::Border), UiText("Draw border"), 0);
  addSeparator();
  tbZoomIn = AddButton(int(TToolIcon::ZoomIn), UiText("Zoom in"), 0);
  tbZoomOut = AddButton(int(TToolIcon::ZoomOut), UiText("Zoom out"), 0);
  // Marker is the tool in force when the bar is first shown.
  tbMarker->SetDown(true);

  for (TWSpdBtn* b : {tbMarker, tbEraser, tbPaint})
    connect(b, &QAbstractButton::clicked, this, &TEditToolBar::toolChanged);
  // The lambdas ignore the new value; the canvas reads the sizes and colour itself when
  // toolChanged arrives.
  connect(edtMarkerSize, &QSpinBox::valueChanged, this, [this] { SelectTool(TEditTool::Marker); });
  connect(edtEraserSize, &QSpinBox::valueChanged, this, [this] { SelectTool(TEditTool::Eraser); });
  connect(cboColor, &TColorBox::colorChanged, this, [this] { SelectTool(TEditTool::Fill); });
  connect(tbWash, &QAbstractButton::clicked, this, &TEditToolBar::washClicked);
  connect(tbBorder, &QAbstractButton::clicked, this, &TEditToolBar::borderClicked);
}

TWSpdBtn* TEditToolBar::AddButton(int icon, const QString& hint, int groupIndex) {
  auto* b = new TWSpdBtn(this);
  b->setIcon(ToolIcon(static_cast<TToolIcon>(icon)));
  b->setIconSize(QSize(24, 24));
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  b->SetGroupIndex(groupIndex);
  // Tool buttons never take keyboard focus.
  b->setFocusPolicy(Qt::NoFocus);
  addWidget(b);
  return b;
}

QSpinBox* TEditToolBar::AddSize(int value, const QString& hint) {
  auto* box = new QSpinBox(this);
  box->setRange(1, 200);
  box->setValue(value);
  box->setToolTip(hint);
  box->setAccessibleName(hint);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setMinimumWidth(64);
  addWidget(box);
  return box;
}

TEditTool TEditToolBar::Tool() const {
  // Eraser is checked before fill, and marker is the fallback when neither is down.
  if (tbEraser->Down()) return TEditTool::Eraser;
  if (tbPaint->Down()) return TEditTool::Fill;
  return TEditTool::Marker;
}

void TEditToolBar::SelectTool(TEditTool tool) {
  TWSpdBtn* b = tool == TEditTool::Eraser ? tbEraser : tool == TEditTool::Fill ? tbPaint : tbMarker;
  // The button is pressed before the signal goes out, so a handler that calls Tool sees the new
  // tool.
  b->SetDown(true);
  emit toolChanged();
}

}  // namespace hue
