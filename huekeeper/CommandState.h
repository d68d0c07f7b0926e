// When the commands of the parent tools' main window are enabled: a pure function of a small
// document state, free of any window, so the whole table is tested without one.
//
// Every command is named by its action name ("actFileSave"). A command that is not in the table
// is always enabled, unless it is added to the window with a rule of its own
// (TfrmParent::AddCommand).
#pragma once

#include <string_view>

namespace hue {

// What the enabling rules look at.
struct TDocState {
  bool HasDocument = false;  // a page is open (New, Open, Import)
  bool Modified = false;     // it has unsaved changes
  bool Editing = false;      // the canvas is shown and takes input
  bool HasPicture = false;   // the working picture is not empty
  bool CanUndo = false;      // the canvas has undo history
};

enum class TEnableRule {
  Always,
  Document,            // HasDocument
  DocumentAndPicture,  // HasDocument and HasPicture
  Editing,             // HasDocument and Editing
  EditingWithHistory,  // HasDocument and Editing and CanUndo
  NoPicture,           // not HasPicture
};

bool IsEnabled(TEnableRule rule, const TDocState& state);

// The rule of an action name; Always for names not in the table.
TEnableRule EnableRuleFor(std::string_view actionName);

// Convenience: the rule of the name applied to the state.
inline bool CommandEnabled(std::string_view actionName, const TDocState& state) {
  return IsEnabled(EnableRuleFor(actionName), state);
}

}  // namespace hue
