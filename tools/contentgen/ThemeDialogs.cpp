/*
 * Writes the theme's splash window and four dialogs for one screen variant. Each function paints a
 * background in design units through a painter scaled by v.Scale(), hands it to a TThemeWindow
 * together with the ini writer, then registers hot spots, text areas and a drag strip, converting
 * each rectangle with v.Rect. The dialogs share a framed card background and a helper that places
 * a button's label on its pill. All but the help dialog also save a preview built from sample
 * texts when previews are on.
 */
#include <QPainter>

#include "Scenery.h"
#include "Style.h"
#include "ThemeParts.h"
#include "ThemeWindow.h"

namespace hue::content {

namespace {

// A dialog card: a bright frame around a cream card with coloured dots along the frame.
QImage DialogBackground(const TVariant& v, double w, double h, const QColor& frame) {
  // The image is sized in pixels by v.Px, while everything drawn after the scale call is in design
  // units.
  QImage bg(v.Px(w), v.Px(h), QImage::Format_RGB32);
  bg.fill(frame);  // also the last pixel row and column, which rounding may leave uncovered
  QPainter p(&bg);
  Smooth(p);
  p.scale(v.Scale(), v.Scale());
  p.fillRect(QRectF(0, 0, w, h), frame);
  const QColor dots[] = {ink::kYellow, ink::kPink, ink::kTeal, ink::kBlue, ink::kGreen};
  p.setPen(Qt::NoPen);
  int k = 0;
  // Dots every 28 units from x = 14 while x < w - 6, set 7 units in from the top and bottom edges;
  // w = 560 gives 20 dots per row, with colours cycling through the five.
  for (double x = 14; x < w - 6; x += 28) {
    p.setBrush(dots[k++ % 5]);
    p.drawEllipse(QPointF(x, 7), 4, 4);
    p.drawEllipse(QPointF(x, h - 7), 4, 4);
  }
  // The card is inset 14 units, leaving a frame-coloured border wide enough for the dots, whose
  // radius of 4 keeps them between 3 and 11 units in.
  const QPainterPath card = Rounded(QRectF(14, 14, w - 28, h - 28), 22);
  SoftShadow(p, card, 0, 2, 3, 80);
  // This 2-unit outline is the pen FillGradient strokes the card with.
  p.setPen(QPen(ink::kOutline, 2));
  FillGradient(p, card, QColor(0xff, 0xfd, 0xf4), ink::kPanel);
  p.end();
  return bg;
}

// A label over the free part of a pill button, its text centred on the pill's height.
QRect PillLabel(const TVariant& v, const QRectF& pill, double fontSize) {
  // Skips the left part of the pill, 0.85 of its height wide, and takes the rest minus 14 units at
  // the right; the box is 1.45 font sizes high, with its top set so a 1.35-font-size line is
  // centred, then raised 2 units. A 190 x 72 pill at size 30 gives a pad of 61.2, a width of 114.8
  // and a height of 43.5.
  const double pad = pill.height() * 0.85;
  const double top = pill.top() + (pill.height() - fontSize * 1.35) / 2 - 2;
  return v.Rect(pill.left() + pad, top, pill.width() - pad - 14, fontSize * 1.45);
}

}  // namespace

void WriteSplashWindow(const TOutput& out, const TVariant& v, TIniWriter& ini) {
  const double w = 800, h = 560;
  QImage bg(v.Px(w), v.Px(h), QImage::Format_RGB32);
  bg.fill(ink::kGrass);
  {
    // The painter lives in this block, so painting has ended before bg is handed to TThemeWindow.
    QPainter p(&bg);
    Smooth(p);
    p.scale(v.Scale(), v.Scale());
    // Drawn back to front: the hills go over the rainbow, whose arcs reach down to y = 400 while
    // the hills start at 330, and the logo, ribbon and frame go on top.
    DrawSky(p, QRectF(0, 0, w, h));
    DrawRainbow(p, QPointF(w / 2, 400), 330, 22);
    DrawSun(p, 90, 80, 36);
    DrawCloud(p, 640, 80, 130);
    DrawCloud(p, 220, 200, 90);
    DrawCloud(p, 690, 260, 80);
    DrawHills(p, QRectF(0, 330, w, 230));
    DrawLogo(p, QRectF(120, 90, 560, 110), "Hueland");
    // A ribbon under the motto, so it reads well over the rainbow.
    const QPainterPath ribbon = Rounded(QRectF(110, 202, 580, 46), 23);
    SoftShadow(p, ribbon, 0, 2, 3, 60);
    p.setPen(QPen(ink::kPink, 3));
    p.setBrush(QColor(0xff, 0xfd, 0xf6));
    p.drawPath(ribbon);
    // A frame, so the window stands out from the desktop.
    p.setPen(QPen(ink::kOrange, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, w - 8, h - 8));
  }
  TThemeWindow win(out, v, ini, "frmWBSplash", bg);
  win.HotSpot("Play", v.Rect(320, 250, 160, 160), TileArt(EPicto::Play, 0.8), 'P');
  // A bottom row of 84-unit tiles 10 apart: Help at x = 40 and Parent at 134 on the left, Web at
  // 582 and Quit at 676 on the right, so Quit ends 40 units from the right edge.
  const double row = 452, side = 84;
  win.HotSpot("Help", v.Rect(40, row, side, side), TileArt(EPicto::Help), 'H');
  win.HotSpot("Parent", v.Rect(134, row, side, side), TileArt(EPicto::Parent), 0);
  win.HotSpot("Web", v.Rect(w - 40 - 2 * side - 10, row, side, side), TileArt(EPicto::Web), 0);
  win.HotSpot("Quit", v.Rect(w - 40 - side, row, side, side), TileArt(EPicto::Stop), 'Q');
  // The motto's area (120..680 by 204..246) lies inside the ribbon drawn above (110..690 by
  // 202..248).
  win.TextArea("Motto", v.Rect(120, 204, 560, 42), {v.Scale() * 30, true, ink::kText, 'C'});
  win.TextArea("Version", v.Rect(250, 506, 300, 26),
               {v.Scale() * 16, false, QColor(0x2c, 0x5e, 0x2a), 'C'});
  win.DragArea(v.Rect(0, 0, w, 96));
  // The preview's callback returns out.SampleText for a given name; it is built only when previews
  // are on.
  if (out.PreviewsOn())
    out.Preview("look_frmWBSplash_" + v.name,
                win.Look([&out](const std::string& n) { return out.SampleText(n); }));
}

void WriteInfoDialog(const TOutput& out, const TVariant& v, TIniWriter& ini) {
  const double w = 560, h = 400;
  TThemeWindow win(out, v, ini, "dlgInfo", DialogBackground(v, w, h, ink::kTeal));
  // Centred, 190 x 72, with its bottom at h - 32 = 368, inside the card, which ends at h - 14.
  const QRectF pill(w / 2 - 95, h - 104, 190, 72);
  win.HotSpot("BtnOK", v.Rect(pill), PillArt(EPicto::Check), 'O');
  win.TextArea("Title", v.Rect(36, 30, w - 72, 46), {v.Scale() * 32, true, ink::kText, 'C'});
  win.TextArea("Prompt", v.Rect(40, 82, w - 80, 140), {v.Scale() * 22, false, ink::kOutline, 'C'});
  win.TextArea("Subtitle", v.Rect(40, 222, w - 80, 30),
               {v.Scale() * 18, false, QColor(0x7a, 0x5c, 0x96), 'C'});
  win.TextArea("OK", PillLabel(v, pill, 30), {v.Scale() * 30, true, ink::kOutline, 'C'});
  win.DragArea(v.Rect(0, 0, w, 30));
  if (out.PreviewsOn())
    out.Preview("look_dlgInfo_" + v.name,
                win.Look([&out](const std::string& n) { return out.SampleText(n); }));
}

void WriteCloseDialog(const TOutput& out, const TVariant& v, TIniWriter& ini) {
  const double w = 540, h = 300;
  TThemeWindow win(out, v, ini, "dlgClose", DialogBackground(v, w, h, ink::kOrange));
  // Two 200 x 78 pills 40 units apart and symmetric about the centre: for w = 540, yes spans
  // 50..250 and no spans 290..490.
  const QRectF yes(w / 2 - 220, h - 112, 200, 78), no(w / 2 + 20, h - 112, 200, 78);
  win.HotSpot("BtnYes", v.Rect(yes), PillArt(EPicto::Check), 'Y');
  win.HotSpot("BtnNo", v.Rect(no), PillArt(EPicto::Cross), 'N');
  win.TextArea("Prompt", v.Rect(40, 44, w - 80, 120), {v.Scale() * 34, true, ink::kText, 'C'});
  win.TextArea("Yes", PillLabel(v, yes, 32), {v.Scale() * 32, true, ink::kOutline, 'C'});
  win.TextArea("No", PillLabel(v, no, 32), {v.Scale() * 32, true, ink::kOutline, 'C'});
  win.DragArea(v.Rect(0, 0, w, 30));
  if (out.PreviewsOn())
    out.Preview("look_dlgClose_" + v.name,
                win.Look([&out](const std::string& n) { return out.SampleText(n); }));
}

void WritePasswordDialog(const TOutput& out, const TVariant& v, TIniWriter& ini) {
  const double w = 600, h = 400;
  TThemeWindow win(out, v, ini, "dlgPassword", DialogBackground(v, w, h, ink::kPurple));
  const QRectF ok(w / 2 - 220, h - 112, 200, 78), cancel(w / 2 + 20, h - 112, 200, 78);
  win.HotSpot("BtnOK", v.Rect(ok), PillArt(EPicto::Check), 0);
  win.HotSpot("BtnCancel", v.Rect(cancel), PillArt(EPicto::Cross), 0);
  win.TextArea("Title", v.Rect(36, 28, w - 72, 46), {v.Scale() * 32, true, ink::kText, 'C'});
  win.TextArea("Prompt", v.Rect(40, 80, w - 80, 36), {v.Scale() * 22, false, ink::kOutline, 'C'});
  // The typed password (hidden characters) on a white field, and under it what went wrong.
  win.Element("dlgPasswordEdit", v.Rect(90, 124, w - 180, 56));
  win.TextArea("Notice", v.Rect(40, 188, w - 80, 34), {v.Scale() * 22, true, ink::kRed, 'C'});
  win.TextArea("OK", PillLabel(v, ok, 30), {v.Scale() * 30, true, ink::kOutline, 'C'});
  win.TextArea("Cancel", PillLabel(v, cancel, 30), {v.Scale() * 30, true, ink::kOutline, 'C'});
  win.DragArea(v.Rect(0, 0, w, 30));
  if (out.PreviewsOn())
    out.Preview("look_dlgPassword_" + v.name,
                win.Look([&out](const std::string& n) { return out.SampleText(n); }));
}

// Same card and OK pill as the info dialog, but this one writes no preview.
void WriteHelpDialog(const TOutput& out, const TVariant& v, TIniWriter& ini) {
  const double w = 760, h = 560;
  TThemeWindow win(out, v, ini, "dlgHelp", DialogBackground(v, w, h, ink::kBlue));
  const QRectF pill(w / 2 - 95, h - 100, 190, 70);
  win.HotSpot("BtnOK", v.Rect(pill), PillArt(EPicto::Check), 'O');
  win.TextArea("Title", v.Rect(36, 26, w - 72, 46), {v.Scale() * 32, true, ink::kText, 'C'});
  // The tools' own pictures with their hints, in two columns, with the text font of "Tools".
  win.TextArea("Tools", v.Rect(40, 80, w - 80, h - 190),
               {v.Scale() * 19, true, ink::kOutline, 'L'});
  win.TextArea("OK", PillLabel(v, pill, 30), {v.Scale() * 30, true, ink::kOutline, 'C'});
  win.DragArea(v.Rect(0, 0, w, 30));
}

}  // namespace hue::content
