// The gap check in editing mode: "Check for gaps" marks every place where the lines almost
// close, "Close gaps" draws the closing strokes into the outline as one undo step, and before a
// page is saved the parent is asked when gaps are found.
#pragma once

namespace hue {

class TfrmParent;

// The question before saving: true when the save goes on (no gaps, or the parent chose to save
// anyway or to close them first, which is then done).
bool ConfirmGapsBeforeSave(TfrmParent& window);

}  // namespace hue
