// Shared utilities: the standard folders and their placeholders, error reporting, opening
// documents and starting programs, and a few size calculations.
//
// The platform services (opening a document, starting a program, the scroll bar sizes) are
// reached through hooks that the programs fill with Qt and tests with recorders. The error
// reporting (ShowError*, TranslateMsg, the translation hook, EAbort) and RoundDiv come from the
// imaging core and are available through this header.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "imaging/Basics.h"
#include "imaging/ErrorReport.h"

namespace hue {

// The folder of the running program file, with a trailing "/".
inline std::string ProgramFolder;
// The user's pictures and documents folders, without a trailing separator.
inline std::string MyPicturesFolder;
inline std::string MyDocumentsFolder;

// Sets the three folders (at program start) and empties them (at the end).
void InitFolders();
void ClearFolders();

// Full name of the running program file ("/proc/self/exe" resolved); empty when it cannot be
// told.
std::string ProgramFileName();

// The shell folder ids the programs ask for.
inline constexpr int CSIDL_PERSONAL = 0x0005;    // documents
inline constexpr int CSIDL_MYPICTURES = 0x0027;  // pictures

// A user folder without a trailing separator: the XDG user directory ("user-dirs.dirs" in
// $XDG_CONFIG_HOME or ~/.config) when it names an existing folder other than the home folder,
// else ~/Pictures or ~/Documents (also when it does not exist yet), and the current directory
// only when no home folder can be found. Never fails.
std::string GetSpecialFolder(int csidl);

// Replaces, in this order, every "[ProgramFolder]" (ProgramFolder without its trailing
// separator), "[DataFolder]" (the folder of the coloring book's own pages and palettes: the
// program folder in a build folder, $XDG_DATA_HOME/hueland when installed; see DataPlaces.h),
// "[MyPicturesFolder]" and "[MyDocumentsFolder]", each found in any letter case.
std::string ExpandFolders(std::string_view text);
// Replaces, in this order, every occurrence (any letter case) of ProgramFolder without its
// trailing separator, of the installed data folder, of MyPicturesFolder and of
// MyDocumentsFolder by its placeholder. An empty folder is not looked for.
std::string CollapseFolders(std::string_view text);

// When the file does not exist: shows "File not found" and the full file name in double
// quotation marks (a fixed, untranslated text) and aborts silently.
void CheckFileExists(const std::string& fileName);

// Opens a document or web address with its associated program. False when the name is empty
// (the hook is then not called), when no hook is installed, or when opening fails.
bool OpenDocument(const std::string& target);
// Starts a program file (or opens a file) with its default action, without waiting. True when it
// started.
bool RunProgram(const std::string& fileName);

using TOpenDocumentHook = std::function<bool(const std::string& target)>;
using TRunProgramHook = std::function<bool(const std::string& fileName)>;
// Install a hook; an empty function removes it. Each returns the previous hook.
TOpenDocumentHook SetOpenDocumentHook(TOpenDocumentHook hook);
TRunProgramHook SetRunProgramHook(TRunProgramHook hook);

// The thickness of the platform's scroll bars in pixels.
struct TScrollBarSizes {
  int HorzHeight = 16;  // height of a horizontal scroll bar
  int VertWidth = 16;   // width of a vertical scroll bar
};
using TScrollBarSizesHook = std::function<TScrollBarSizes()>;
TScrollBarSizesHook SetScrollBarSizesHook(TScrollBarSizesHook hook);
// The installed hook's answer, or 16 by 16 without one.
TScrollBarSizes GetScrollBarSizes();

// The largest size of the source's proportions inside the box (which may enlarge a small
// source); each side rounded to the nearest integer, halves to even. A source without area
// leaves the box as it is.
void FitSize(int srcWidth, int srcHeight, int& boxWidth, int& boxHeight);

// The size a scroll box needs to show content of w by h in an area of availWidth by availHeight:
// a side that does not fit is cut to the area and the other side grows by a scroll bar; the width
// is cut to the area again at the end.
void FitScrollBox(int& width, int& height, int availWidth, int availHeight);
// The same with scroll bars of the given thickness (a window that draws its own).
void FitScrollBox(int& width, int& height, int availWidth, int availHeight, TScrollBarSizes bars);

// Shows or hides the desktop's separate start button. A Linux desktop has none: does nothing.
void ShowStartButton(bool show);

}  // namespace hue
