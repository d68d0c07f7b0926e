/*
 * Maps action names to enabling rules through a fixed table and evaluates a rule against a
 * TDocState. Lookup scans the thirteen rows in order, and any name not listed gets Always. Every
 * rule except NoPicture and Always also requires an open document.
 */
#include "huekeeper/CommandState.h"

#include <array>
#include <utility>

namespace hue {
namespace {

using R = TEnableRule;

// One row per command that is not always enabled.
constexpr std::array<std::pair<std::string_view, TEnableRule>, 13> kEnableRules{{
    {"actFileSave", R::Document},
    {"actFileSaveAs", R::Document},
    {"actFileClose", R::Document},
    {"actFileProperties", R::Document},
    {"actFileExportBmp", R::DocumentAndPicture},
    {"actFileExportGif", R::DocumentAndPicture},
    {"actEditEdit", R::Document},
    {"actEditUndo", R::EditingWithHistory},
    {"actEditCopy", R::DocumentAndPicture},
    {"actEditPaste", R::Document},
    {"actEditResize", R::DocumentAndPicture},
    {"actEditZoomIn", R::Editing},
    {"actHelpStart", R::NoPicture},
}};

}  // namespace

// NoPicture alone ignores HasDocument, e.g. no document and an empty picture gives true. Modified
// is read by no rule here. Always leaves the switch and reaches the final true.
bool IsEnabled(TEnableRule rule, const TDocState& s) {
  switch (rule) {
    case R::Document:
      return s.HasDocument;
    case R::DocumentAndPicture:
      return s.HasDocument && s.HasPicture;
    case R::Editing:
      return s.HasDocument && s.Editing;
    case R::EditingWithHistory:
      return s.HasDocument && s.Editing && s.CanUndo;
    case R::NoPicture:
      return !s.HasPicture;
    case R::Always:
      break;
  }
  return true;
}

// Names are compared exactly, including case; the first matching row wins.
TEnableRule EnableRuleFor(std::string_view actionName) {
  for (const auto& [name, rule] : kEnableRules)
    if (name == actionName) return rule;
  return R::Always;
}

}  // namespace hue
