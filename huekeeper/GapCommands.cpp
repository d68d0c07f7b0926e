/*
 * Runs the gap check on the line art, marks what it finds and closes gaps on request. Each check
 * reads the gap size anew from the application settings, so a value stored by ChooseGapSize
 * applies from the next check on. Found gaps go to one TGapMarks overlay on the canvas, created on
 * first use and then found again by its object name. Closing gaps on the canvas pushes one undo
 * step before drawing, marks the page modified and clears the marks. ConfirmGapsBeforeSave works
 * on the canvas while editing and on a copy of the working picture otherwise.
 */
#include "huekeeper/GapCommands.h"

#include "huekeeper/DialogSeam.h"
#include "huekeeper/GapMarks.h"
#include "huekeeper/Messages.h"
#include "huekeeper/ParentWindow.h"
#include "imaging/GapCheck.h"
#include "imaging/Painter.h"
#include "imaging/PictureEdits.h"
#include "pages/ConversionSettings.h"
#include "pages/ThemeConfig.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

int GapSize() {
  return ReadConversionSettings(IniSet().AppIni).GapSize;
}

// findChild finds the overlay by the object name that the TGapMarks constructor gives itself, so
// only one is ever made per canvas.
TGapMarks& Marks(TfrmParent& w) {
  auto* marks = w.PainterWidget().findChild<TGapMarks*>("gapMarks");
  if (!marks) marks = new TGapMarks(&w.PainterWidget());
  return *marks;
}

std::vector<TGap> FindCanvasGaps(TfrmParent& w) {
  return FindGaps(w.Painter().OutlineLayer(), GapSize());
}

void CloseCanvasGaps(TfrmParent& w, const std::vector<TGap>& gaps) {
  if (gaps.empty()) return;
  // The history step is pushed before drawing so that one Undo removes every closing stroke at
  // once.
  w.Painter().PushHistory();
  CloseGaps(w.Painter().OutlineSurface(), gaps);
  // The drawing went straight into the outline surface; this makes the canvas take it over.
  w.Painter().ReapplyOutline();
  w.SetModified(true);
  Marks(w).Clear();
}

void CheckForGaps(TfrmParent& w) {
  const std::vector<TGap> gaps = FindCanvasGaps(w);
  // The marks are replaced even when nothing is found, which hides any marks from an earlier
  // check.
  Marks(w).ShowGaps(gaps, w.Painter().Scale());
  if (gaps.empty()) {
    Dialogs().Inform(MsgFmtText("msgNoGaps", {std::int64_t{GapSize()}}));
    return;
  }
  const QString text =
      MsgFmtText("msgGapsFound", {static_cast<std::int64_t>(gaps.size()), std::int64_t{GapSize()}});
  if (Dialogs().Ask(text, TAskButtons::YesNo) == TAnswer::Yes) CloseCanvasGaps(w, gaps);
}

void ChooseGapSize() {
  const std::optional<QString> text =
      Dialogs().PromptText("Gap size", MsgFmtText("msgGapSize", {std::int64_t{kMaxGapSize}}),
                           QString::number(GapSize()));
  if (!text) return;
  bool ok = false;
  const int n = text->trimmed().toInt(&ok);
  // Input that is not a whole number, or lies outside 1..kMaxGapSize, is refused with the same
  // text the prompt showed, and the stored size stays as it was.
  if (!ok || n < 1 || n > kMaxGapSize) {
    Dialogs().Warn(MsgFmtText("msgGapSize", {std::int64_t{kMaxGapSize}}));
    return;
  }
  TConversionSettings s = ReadConversionSettings(IniSet().AppIni);
  s.GapSize = n;
  WriteConversionSettings(IniSet().AppIni, s);
}

}  // namespace

bool ConfirmGapsBeforeSave(TfrmParent& w) {
  // While editing the canvas holds the lines; otherwise a black-and-white working picture does.
  TSurface1 outline;
  if (w.Editing())
    outline = w.Painter().OutlineLayer();
  else if (w.Picture().IsOneBit())
    outline = w.Picture().Bits();
  else if (IsLineArt(w.Picture()))
    outline = OutlineOf(w.Picture().Color());
  else
    return true;  // not line art yet: the checks before saving say so
  // The gaps are searched with the current setting, for example a gap size of 3.
  const std::vector<TGap> gaps = FindGaps(outline, GapSize());
  if (gaps.empty()) return true;
  // Marks are only shown on the canvas, so outside editing the question stands alone.
  if (w.Editing()) Marks(w).ShowGaps(gaps, w.Painter().Scale());
  const QString text = MsgFmtText(
      "msgGapsBeforeSave", {static_cast<std::int64_t>(gaps.size()), std::int64_t{GapSize()}});
  switch (Dialogs().Ask(text, TAskButtons::YesNoCancel, TAskKind::Warning)) {
    case TAnswer::Yes:
      if (w.Editing()) {
        CloseCanvasGaps(w, gaps);
      } else {
        // Outside editing the strokes are drawn into the local copy, which then replaces the
        // working picture.
        CloseGaps(outline, gaps);
        w.SetPicture(TWorkPicture(std::move(outline)));
        w.SetModified(true);
      }
      return true;
    case TAnswer::No:
      return true;
    case TAnswer::Cancel:
      // Cancel falls through to false, which stops the save.
      break;
  }
  return false;
}

void InstallGapCommands(TfrmParent& w) {
  w.AddCommand({.Name = "actEditCheckGaps",
                .Caption = QT_TR_NOOP("Check for &gaps"),
                .Shortcut = QKeySequence("Ctrl+G"),
                .Menu = "Edit",
                .Rule = TEnableRule::Editing},
               [&w] { CheckForGaps(w); });
  w.AddCommand({.Name = "actEditCloseGaps",
                .Caption = QT_TR_NOOP("C&lose gaps"),
                .Menu = "Edit",
                .Rule = TEnableRule::Editing},
               [&w] {
                 const std::vector<TGap> gaps = FindCanvasGaps(w);
                 // An empty result is reported, and CloseCanvasGaps then returns at once without
                 // touching history or the modified flag.
                 if (gaps.empty())
                   Dialogs().Inform(MsgFmtText("msgNoGaps", {std::int64_t{GapSize()}}));
                 CloseCanvasGaps(w, gaps);
               });
  w.AddCommand({.Name = "actEditGapSize", .Caption = QT_TR_NOOP("Gap si&ze..."), .Menu = "Edit"},
               [] { ChooseGapSize(); });
  // Marks belong to the outline they were found in: leaving editing mode or any change that
  // adds an undo step clears them.
  QObject::connect(&w, &TfrmParent::stateChanged, &w, [&w] {
    auto* marks = w.PainterWidget().findChild<TGapMarks*>("gapMarks");
    // Marks are cleared here only once editing mode is over; while editing they stay after a state
    // change.
    if (marks && !w.Editing()) marks->Clear();
  });
}

}  // namespace hue
