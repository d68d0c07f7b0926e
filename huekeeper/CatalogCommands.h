// The catalog menu of the parent tools' main window.
#pragma once

namespace hue {

class TfrmParent;

}  // namespace hue
